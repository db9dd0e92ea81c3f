#pragma once
// The desktop services of the ui layer on real dialogs, menus, the clipboard
// and the screen.
#include "qt/twips.h"
#include "ui/services.h"

class QWidget;

namespace qt {

class FrontEnd;

class QtServices final : public ui::Services {
public:
    explicit QtServices(const TwipScale& scale) : scale_(scale) {}
    // Dialogs are owned by the active form's window once the front end exists.
    void SetFrontEnd(FrontEnd* front) { front_ = front; }
    // The window system is gone (the program ends without it): a message box is written to
    // the standard error instead, and answered by its default button.
    void SetWithoutWindowSystem() { withoutWindowSystem_ = true; }
    // The program is asked to end and nothing may wait for the learner: every message box,
    // dialog and popup menu open now is answered by its default (a message box by its default
    // button, the others as if cancelled), and each one opened from now on is answered so at
    // once, without being shown (a message box's text goes to the standard error). Whether
    // any was open.
    bool AnswerOpenBoxes();

    int MsgBox(std::string_view prompt, int style, std::string_view title) override;
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) override;
    std::optional<ui::Font> ChooseFont(const ui::Font& initial,
                                       int flags = ui::cdl::ScreenFonts | ui::cdl::Effects) override;
    std::optional<long> ChooseColor(long initial) override;
    std::optional<std::string> OpenFileName(const ui::FileDialogRequest& r) override;
    std::optional<std::string> SaveFileName(const ui::FileDialogRequest& r) override;
    ui::Menu* ShowPopupMenu(ui::Form& owner, ui::Menu& menu, double x, double y) override;

    ui::Point CursorPosition() const override;
    double ScreenWidth() const override;
    double ScreenHeight() const override;
    ui::Rect WorkArea() const override;
    int TaskbarHeight() const override;
    int Dpi() const override;

    std::string ClipboardText() const override;
    void SetClipboardText(std::string_view text) override;
    std::optional<ui::Point> PictureSize(std::string_view path) const override;
    void EndProgram() override;
    std::int64_t NativeWindowOf(ui::Control& c) override;

private:
    QWidget* DialogParent() const;
    // Whether a box is answered by its default without being shown.
    bool AnswerAtOnce() const { return withoutWindowSystem_ || endAsked_; }

    const TwipScale& scale_;
    FrontEnd* front_ = nullptr;
    bool withoutWindowSystem_ = false;
    bool endAsked_ = false;
};

// "Text (*.txt)|*.txt|All (*.*)|*.*" -> "Text (*.txt);;All (*.*)".
QString QtFileFilter(std::string_view classicFilter);

}  // namespace qt
