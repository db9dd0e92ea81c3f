#include "content/kept_change_notice.h"

#include "base/paths.h"
#include "base/write_failure.h"

namespace content {
namespace {

// Where the learner's lesson is kept, in the words of every such notice (its sentence left open).
std::string KeptWhere(std::string_view keptName) {
    return "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“" + std::string(keptName) + "”里，可以打开它查看";
}

}  // namespace

std::string KeptChangeNotice(std::string_view programPath, std::string_view keptName, bool pageShowsFile) {
    std::string notice =
        "文件“" + std::string(base::ShownProgramPath(programPath)) +
        "”在程序之外被修改过，你这次的改动和那些修改改在了同一句上，无法合在一起，所以没有写进这个文件。";
    if (pageShowsFile) notice += "页面现在显示的是文件里现在的内容。";
    return notice + KeptWhere(keptName) + "，再在页面上把需要的改动重新做一次。";
}

std::string KeptUnwrittenNotice(std::string_view programPath, int error, std::string_view keptName) {
    return base::UnsavedFileNotice(programPath, error) + KeptWhere(keptName) + "。";
}

}  // namespace content
