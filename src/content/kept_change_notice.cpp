/*
 * Composes the Chinese messages for a change that a lesson file did not take. KeptChangeNotice
 * joins what happened to the file with where the change is kept; the notices about an unwritten
 * file begin with base::UnsavedFileNotice instead. The functions only return text, so the caller
 * must already know the outcome it reports.
 */
#include "content/kept_change_notice.h"

#include "base/paths.h"
#include "base/write_failure.h"

namespace content {
namespace {

std::string FileNamed(std::string_view programPath) {
    return "文件“" + std::string(base::ShownProgramPath(programPath)) + "”";
}

// Where the learner's lesson is kept, in the words of every such notice (its sentence left open).
std::string KeptWhere(std::string_view keptName) {
    // Ends without a full stop: the callers add one, or first a further clause, as
    // KeptChangeNotice does for kErrorChangedOnDisk.
    return "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“" + std::string(keptName) + "”里，可以打开它查看";
}

// What the outside did to the file that kept the learner's change out of it.
std::string WhatHappened(int error) {
    switch (error) {
        case base::kErrorSentenceReplaced:
            return "在程序之外被改动过：你改动的那一句在文件里已被换成了另一句（英文和中文都不同了），"
                   "你的改动不能放到别的句子上，所以没有写进这个文件。";
        case base::kErrorLessonReplaced:
            return "在程序之外被换成了另一份内容，原来的句子一句也不在了，你的改动不能放到别的句子上，"
                   "所以没有写进这个文件。";
        // Covers kErrorChangedOnDisk and every code without a case above, so a new code is told as
        // a clash on the same sentence until it gets its own case.
        default:
            return "在程序之外被修改过，你这次的改动和那些修改改在了同一句上，无法合在一起，所以没有写进这个文件。";
    }
}

}  // namespace

std::string KeptChangeNotice(std::string_view programPath, int error, std::string_view keptName, bool pageShowsFile) {
    std::string notice = FileNamed(programPath) + WhatHappened(error);
    if (pageShowsFile) notice += "页面现在显示的是文件里现在的内容。";
    // Only a sentence still in the file can take the change again.
    if (error == base::kErrorChangedOnDisk)
        return notice + KeptWhere(keptName) + "，再在页面上把需要的改动重新做一次。";
    return notice + KeptWhere(keptName) + "。";
}

std::string KeptUnwrittenNotice(std::string_view programPath, int error, std::string_view keptName) {
    return base::UnsavedFileNotice(programPath, error) + KeptWhere(keptName) + "。";
}

std::string UnkeptChangeNotice(std::string_view programPath, int error, std::string_view keptName, int keepError,
                               std::string_view changes) {
    return base::UnsavedFileNotice(programPath, error) + "你的改动也没能另存到同一文件夹的“" + std::string(keptName) +
           "”里：" + base::WriteFailureReason(keepError) +
           "。你的改动还留在程序里，程序下次保存时和退出时会再试着另存它；在那之前请先把下面你改动的内容复制下来：\n" +
           std::string(changes);
}

std::string KeptLaterNotice(std::string_view programPath, std::string_view keptName) {
    return FileNamed(programPath) + "先前没能保存的改动现在另存好了：" + KeptWhere(keptName) + "。";
}

std::string UnkeptAtExitNotice(const std::vector<UnkeptAtExit>& unkept) {
    std::string notice = "程序就要退出了，但下面的改动仍然没能保存，退出后就没有了，请先把它们复制下来：";
    // Each entry brings its own line break, so an empty list gives the opening sentence alone.
    for (const UnkeptAtExit& u : unkept)
        notice += "\n" + FileNamed(u.programPath) + "（没能另存：" + base::WriteFailureReason(u.keepError) + "）：\n" +
                  u.changes;
    return notice;
}

}  // namespace content
