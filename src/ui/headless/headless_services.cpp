/*
 * Answers desktop requests from queues filled beforehand and keeps a record of the boxes, dialogs
 * and popups asked for. A box or dialog is recorded first, then KeepOpen lets virtual time pass,
 * and only then is its answer taken from the front of its queue. A timer that fires meanwhile can
 * therefore still see the record and supply the answer. Popup menus follow the same script but let
 * no time pass.
 */
#include "ui/headless/headless_services.h"

#include "ui/event_loop.h"
#include "ui/menu.h"

namespace ui {

void HeadlessServices::KeepOpen() {
    // A box is modal: while it is open the loop keeps running timers.
    if (boxOpenMs > 0 && loop_.IsVirtual()) loop_.Advance(boxOpenMs);
}

static int FirstButton(int style) {
    // Only the low four bits select the set of buttons, so icon bits in the style don't affect the
    // default answer.
    switch (style & 0x0F) {
        case mb::AbortRetryIgnore: return mb::Abort;
        case mb::YesNoCancel:
        case mb::YesNo: return mb::Yes;
        case mb::RetryCancel: return mb::Retry;
        default: return mb::Ok;
    }
}

int HeadlessServices::MsgBox(std::string_view prompt, int style, std::string_view title) {
    boxes.push_back({std::string(prompt), style, std::string(title)});
    KeepOpen();
    if (msgBoxAnswers.empty()) return FirstButton(style);
    int a = msgBoxAnswers.front();
    msgBoxAnswers.pop_front();
    return a;
}

std::string HeadlessServices::InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    inputs.push_back({std::string(prompt), 0, std::string(title)});
    KeepOpen();
    // This has to come before Take, which returns nullopt both for an empty queue and for a
    // scripted Cancel. An empty queue gives the default text, Cancel an empty string.
    if (inputAnswers.empty()) return std::string(defaultText);
    auto a = Take(inputAnswers);
    return a ? *a : std::string();
}

std::optional<Font> HeadlessServices::ChooseFont(const Font& initial, int flags) {
    ++fontDialogs;
    fontDialogRequests.push_back({initial, flags});
    KeepOpen();
    return Take(fontAnswers);
}

std::optional<long> HeadlessServices::ChooseColor(long) {
    ++colorDialogs;
    KeepOpen();
    return Take(colorAnswers);
}

std::optional<std::string> HeadlessServices::OpenFileName(const FileDialogRequest& r) {
    fileDialogs.push_back(r);
    KeepOpen();
    return Take(openAnswers);
}

std::optional<std::string> HeadlessServices::SaveFileName(const FileDialogRequest& r) {
    fileDialogs.push_back(r);
    KeepOpen();
    return Take(saveAnswers);
}

Menu* HeadlessServices::ShowPopupMenu(Form&, Menu& menu, double x, double y) {
    popups.push_back({menu.Path(), x, y});
    if (popupChoices.empty()) return nullptr;
    Menu* m = popupChoices.front();
    popupChoices.pop_front();
    if (!m) return nullptr;
    bool inside = false;
    // Climbs from the chosen item through its parents, so an item of a nested submenu is accepted
    // too. The choice has already left the queue when a wrong one throws.
    for (Menu* p = m; p; p = p->ParentMenu())
        if (p == &menu) inside = true;
    if (!inside) throw Error("Scripted popup choice " + m->Path() + " is not in menu " + menu.Path());
    return m;
}

int HeadlessServices::TaskbarHeight() const {
    if (!workAreaPx) return taskbarHeightPx;
    // The strip below a work area of its own; a panel elsewhere leaves none.
    const double below = screenHeightPx - (workAreaPx->Top + workAreaPx->Height);
    return below > 0 ? int(below) : 0;
}

std::int64_t HeadlessServices::NativeWindowOf(Control& c) {
    auto [it, made] = nativeWindows.try_emplace(&c, 0);
    // The size already counts the new entry, so the first control gets kFirstNativeWindow itself
    // and the next one more. Asking again returns the stored id, and ids stay distinct as long as
    // no entry is removed.
    if (made) it->second = kFirstNativeWindow + std::int64_t(nativeWindows.size()) - 1;
    return it->second;
}

std::optional<Point> HeadlessServices::PictureSize(std::string_view path) const {
    const auto it = pictureSizes.find(path);
    if (it == pictureSizes.end()) return std::nullopt;
    return it->second;
}

}  // namespace ui
