#pragma once
// The front end: one real window per ui::Form of the environment, made when the
// form is created and dropped when it is destroyed, and the application-wide
// routing of keys and focus to those windows.
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qt/menu_builder.h"
#include "qt/twips.h"
#include "ui/environment.h"

namespace ui {
class Form;
}

namespace qt {

class FormWindow;
class X11Answers;

class FrontEnd : public QObject, public ui::Environment::FormsObserver {
    Q_OBJECT
public:
    FrontEnd(ui::Environment& env, TwipScale scale);
    ~FrontEnd() override;

    const TwipScale& Scale() const { return scale_; }
    ui::Environment& Env() const { return env_; }
    // The window of a form; nullptr when it has none.
    FormWindow* WindowOf(const ui::Form& f) const;
    // The window of the X window `id`; nullptr for none of the program's.
    FormWindow* WindowOfId(std::uint32_t id) const;
    // A window took the keyboard: the others waiting for it hear so.
    void WindowTookTheKeyboard(FormWindow& taker);
    // A window asks for the keyboard: the others stop waiting to ask for it.
    void WindowAsksForTheKeyboard(FormWindow& asker);

    // Sends an event to a widget past the front end's own routing.
    void Forward(QWidget* receiver, QEvent* e);
    // True the first time an input event is seen: an event a child ignores is
    // offered to its parents again, and must not reach the model twice.
    bool FirstTime(const QMouseEvent* e);

    // The items of a popup menu while it is open: the program goes on meanwhile (a sentence
    // ends, the next one comes), and what it changes in the menu shows in the open popup.
    void PopupOpened(const MenuItems& items);
    void PopupClosed(const MenuItems& items);
    void MenuItemChanged(const ui::Menu& item);

    // The window whose input handler runs now (the innermost); nullptr outside handlers.
    FormWindow* HandlingWindow() const { return handling_.empty() ? nullptr : handling_.back(); }
    void HandlerEntered(FormWindow& w) { handling_.push_back(&w); }
    void HandlerLeft() { handling_.pop_back(); }

    void FormCreated(ui::Form& f) override;
    void FormDestroyed(ui::Form& f) override;

    // A window of the program's just came up over the others: an open box or dialog of Qt's
    // goes back above it with the keyboard, as it answers for the window under it.
    void KeepOpenBoxInFront();

    // The X server's time of the learner's last click or key (0 before the first): a window
    // the learner opens asks for the keyboard with it.
    std::uint32_t LastUserTime() const { return userTime_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BringToFront(QWidget& dialog);
    static void RaiseWithTheKeyboard(QWidget& dialog);
    void BoxExposed(QObject* handle);

    ui::Environment& env_;
    TwipScale scale_;
    std::unordered_map<const ui::Form*, FormWindow*> windows_;
    struct Seen {
        const QMouseEvent* event = nullptr;
        quint64 timestamp = 0;
        int type = 0;
        int button = 0;
        QPointF global;
    } lastInput_;
    bool forwarding_ = false;
    std::uint32_t userTime_ = 0;
    quint64 lastPressTime_ = 0;
    std::vector<const MenuItems*> openPopups_;
    std::vector<FormWindow*> handling_;
    std::unique_ptr<X11Answers> answers_;
    std::vector<QPointer<QWidget>> boxesToExpose_;
};

}  // namespace qt
