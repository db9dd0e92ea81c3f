/*
 * Builds the learner's message for a failed save. WriteFailureReason maps an error number to a
 * clause, and UnsavedFileNotice sets that clause in a full notice naming the file. System error
 * numbers are positive and the program's own codes negative, so one switch can serve both without
 * a clash.
 */
#include "base/write_failure.h"

#include <cerrno>
#include <cstring>

#include "base/paths.h"

namespace base {

// The clause carries no closing full stop, because UnsavedFileNotice adds it.
std::string WriteFailureReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "磁盘空间不足";
        case EFBIG: return "文件超出了系统允许的大小";
        case EACCES:
        case EPERM:
        case EROFS: return "文件所在的文件夹不允许写入";
        case ENOENT:
        case ENOTDIR: return "文件所在的文件夹不存在";
        case kErrorNotReadWhole: return "这个文件打开时没有完整读出，改写它会丢失没有读出的内容";
        case kErrorChangedOnDisk: return "它在程序之外被修改过，为了不丢失那些修改，没有改写它";
        case kErrorDamagedOnDisk:
            return "它在程序之外被改动过，现在已不能完整读出（可能被截断或损坏），改写它会丢失读不出的内容，所以没有改写它";
        case kErrorRemovedOnDisk: return "它在程序之外被删除了，程序没有重新建立它";
        case kErrorSentenceReplaced:
            return "它在程序之外被改动过，你改动的那一句已被换成了另一句（英文和中文都不同了），为了不把改动放到别的句子上，没有改写它";
        case kErrorLessonReplaced:
            return "它在程序之外被换成了另一份内容（原来的句子一句也不在了），为了不把改动放到别的句子上，没有改写它";
        case kErrorReplacedByLink: return "它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，没有改写它";
        case kErrorFolderAtName:
        case EISDIR: return "那里现在是一个同名的文件夹，不是文件";
        case kErrorOutsideFolder: return "文件在程序文件夹之外（或是指向文件夹之外的链接）";
        // Only a positive number is passed to strerror; 0 or a negative code without a case reads
        // "未知原因".
        default: return std::string("写入出错（") + (error > 0 ? std::strerror(error) : "未知原因") + "）";
    }
}

std::string UnsavedFileNotice(std::string_view programPath, int error) {
    // A folder at the name is what stays as it was: there is no file; a file removed has
    // no state to keep.
    const bool folder = error == kErrorFolderAtName || error == EISDIR;
    // ENOSPC gives "文件保持原样，", while EISDIR gives the folder wording.
    const char* kept = error == kErrorRemovedOnDisk ? "" : folder ? "文件夹保持原样，" : "文件保持原样，";
    return "文件“" + std::string(ShownProgramPath(programPath)) + "”没有保存：" + WriteFailureReason(error) + "。" +
           kept + "这次的改动没有写入。";
}

}  // namespace base
