#pragma once
// The headless stand-in for the desktop: every box and dialog is recorded and
// answered from a script the test sets beforehand; screen facts are plain values.
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "ui/services.h"

namespace ui {

class EventLoop;

struct RecordedBox {
    std::string prompt;
    int style = 0;
    std::string title;
    int icon() const { return style & 0x70; }
    int buttons() const { return style & 0x0F; }
};

struct RecordedFontDialog {
    Font initial;  // the font it opened on
    int flags = 0;
};

struct RecordedPopup {
    std::string menu;  // the menu's Path()
    double x = 0, y = 0;
};

class HeadlessServices : public Services {
public:
    explicit HeadlessServices(EventLoop& loop) : loop_(loop) {}

    int MsgBox(std::string_view prompt, int style, std::string_view title) override;
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
    std::optional<Font> ChooseFont(const Font& initial, int flags = cdl::ScreenFonts | cdl::Effects) override;
    std::optional<long> ChooseColor(long initial) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& r) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& r) override;
    Menu* ShowPopupMenu(Form& owner, Menu& menu, double x, double y) override;

    Point CursorPosition() const override { return cursor; }
    double ScreenWidth() const override { return screenWidthPx * TwipsPerPixel(); }
    double ScreenHeight() const override { return screenHeightPx * TwipsPerPixel(); }
    Rect WorkArea() const override {
        return workAreaPx ? *workAreaPx : Rect{0, 0, double(screenWidthPx), double(screenHeightPx - taskbarHeightPx)};
    }
    int TaskbarHeight() const override;
    int Dpi() const override { return dpi; }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(std::string_view t) override { clipboard = t; }
    std::optional<Point> PictureSize(std::string_view path) const override;
    void EndProgram() override { ++endRequests; }
    // A stand-in id per control (kFirstNativeWindow, then on), recorded in nativeWindows.
    std::int64_t NativeWindowOf(Control& c) override;

    // Script: answers are taken in order; when none is left a box answers its
    // first button (Ok, Abort, Yes, Retry), an input box its default text, and
    // dialogs and popups are cancelled.
    std::deque<int> msgBoxAnswers;
    std::deque<std::optional<std::string>> inputAnswers;  // nullopt = Cancel
    std::deque<std::optional<Font>> fontAnswers;
    std::deque<std::optional<long>> colorAnswers;
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<Menu*> popupChoices;  // nullptr = dismissed
    // How long (virtual ms) each box or dialog stays open; timers fire meanwhile.
    std::int64_t boxOpenMs = 0;

    // Record.
    std::vector<RecordedBox> boxes;
    std::vector<RecordedBox> inputs;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<RecordedPopup> popups;
    int fontDialogs = 0;
    std::vector<RecordedFontDialog> fontDialogRequests;
    int colorDialogs = 0;
    int endRequests = 0;  // EndProgram calls
    // The stand-in native window of each control that asked for one.
    static constexpr std::int64_t kFirstNativeWindow = 0x600001;
    std::map<const Control*, std::int64_t> nativeWindows;

    // Screen facts.
    Point cursor{0, 0};
    int screenWidthPx = 1920;
    int screenHeightPx = 1080;
    int taskbarHeightPx = 40;
    // A work area of its own (panels at the top or a side); without it, the screen less
    // the taskbar at the bottom.
    std::optional<Rect> workAreaPx;
    int dpi = 96;
    std::string clipboard;
    // Picture sizes in pixels by file path; a picture not listed cannot be read.
    std::map<std::string, Point, std::less<>> pictureSizes;

private:
    void KeepOpen();
    template <class T>
    static std::optional<T> Take(std::deque<std::optional<T>>& q) {
        if (q.empty()) return std::nullopt;
        auto v = std::move(q.front());
        q.pop_front();
        return v;
    }
    EventLoop& loop_;
};

}  // namespace ui
