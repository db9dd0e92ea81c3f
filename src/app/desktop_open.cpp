/*
 * Tries the desktop's opener first and falls back to a message box naming the address.
 */
#include "app/desktop_open.h"

#include "app/main_form.h"
#include "app/notice_title.h"
#include "platform/services.h"

namespace app {

std::string NothingOpenedText(const std::string& address) {
    return "无法打开“" + address + "”：没有找到可以打开它的程序，请检查系统的默认浏览器或文件管理器。";
}

bool OpenWithDesktop(MainForm& m, const std::string& address) {
    // Without a shell service nothing is called, and the box still appears.
    if (m.services.shell && m.services.shell->Open(address)) return true;
    m.env.Desktop().MsgBox(NothingOpenedText(address), ui::mb::Information, app::kTipTitle);
    return false;
}

}  // namespace app
