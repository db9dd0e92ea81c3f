#pragma once
// What the program asks of the desktop besides windows: message and input
// boxes, the font, colour and file dialogs, popup menus, the cursor, the screen
// and the clipboard. The front end implements them with real dialogs;
// HeadlessServices (headless/headless_services.h) records and scripts them for tests.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/types.h"

namespace ui {

class Control;
class Form;
class Menu;

// Message box styles (add one button set, one icon and one default button).
namespace mb {
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
// Answers.
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

// Options of the font dialog, by the classic flag values.
namespace cdl {
constexpr int ScreenFonts = 1;  // list the screen fonts
constexpr int ShowHelp = 4;     // a Help button
constexpr int Effects = 256;    // the effects section (colour, underline, strikeout)
}  // namespace cdl

struct FileDialogRequest {
    std::string title;
    // "Text (*.txt)|*.txt|All (*.*)|*.*" as the classic dialogs take it.
    std::string filter;
    std::string initialDir;
    std::string fileName;
};

class Services {
public:
    virtual ~Services() = default;

    // Shows a message box; returns the answer (mb::Ok, mb::Yes, ...). Modal: timers
    // keep firing while it is open.
    virtual int MsgBox(std::string_view prompt, int style = mb::OkOnly, std::string_view title = "") = 0;
    // Returns the typed text, or "" when cancelled (as the classic InputBox).
    virtual std::string InputBox(std::string_view prompt, std::string_view title = "",
                                 std::string_view defaultText = "") = 0;
    // The font dialog opened on `initial` with the cdl options; nullopt when cancelled.
    virtual std::optional<Font> ChooseFont(const Font& initial, int flags = cdl::ScreenFonts | cdl::Effects) = 0;
    virtual std::optional<long> ChooseColor(long initial) = 0;
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& r) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& r) = 0;

    // Shows a popup menu of `owner` at form point (x, y) (negative: at the cursor)
    // and returns the chosen item, or nullptr when dismissed. Form::PopupMenu
    // raises the item's Click.
    virtual Menu* ShowPopupMenu(Form& owner, Menu& menu, double x, double y) = 0;

    // The cursor position on the screen, in pixels.
    virtual Point CursorPosition() const = 0;
    // Screen size in twips.
    virtual double ScreenWidth() const = 0;
    virtual double ScreenHeight() const = 0;
    // Work area (the screen less the taskbar) in pixels.
    virtual Rect WorkArea() const = 0;
    virtual int TaskbarHeight() const = 0;  // pixels
    virtual int Dpi() const = 0;            // 96 at 100 %
    // A desktop that tells no dpi is taken at 96, as the window's scale factor takes it.
    double TwipsPerPixel() const { return Dpi() > 0 ? 1440.0 / Dpi() : 15.0; }

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // The size in pixels of a picture file; nothing when it cannot be read.
    virtual std::optional<Point> PictureSize(std::string_view path) const = 0;

    // A native window of the platform standing at the control's place and clipped by its
    // window, for another engine (a video output) to draw into; the mouse over it still
    // reaches the control as its events. The same id for the same control while it lives;
    // 0 when there is none. An id, never an address of the program's.
    virtual std::int64_t NativeWindowOf(Control& c) = 0;

    // Ends the program once the handler that asks has returned (its windows unloaded).
    virtual void EndProgram() = 0;
};

}  // namespace ui
