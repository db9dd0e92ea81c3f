// The program as it ships (its own main), with a check that random input reads on the error
// output: whenever the input has paused a moment, the text box with the keyboard shows what the
// model holds for it, the same text and the same selected text. A box that differs is named
// once per difference, with both sides, on a line that starts "the focused box and the model
// disagree".
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <set>
#include <string>

#include "qt/form_window.h"
#include "ui/form.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"

namespace {

// One way of writing line breaks on both sides: the model keeps "\r\n", a document one break.
QString Plain(QString text) {
    text.replace(QChar(0x2029), u'\n');
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

struct Side {
    QString text, selected;
};

// What the widget shows; false for a widget that is no text box.
bool Shown(const QWidget* w, Side& side) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) {
        side = {line->text(), line->selectedText()};
    } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
        side = {plain->toPlainText(), plain->textCursor().selectedText()};
    } else if (auto* rich = qobject_cast<const QTextEdit*>(w)) {
        side = {rich->toPlainText(), rich->textCursor().selectedText()};
    } else {
        return false;
    }
    side = {Plain(side.text), Plain(side.selected)};
    return true;
}

// A text on one line of the error output: its line breaks and tabs written as escapes.
std::string OneLine(const QString& text) {
    QString line = text;
    line.replace(u'\\', QLatin1String("\\\\"));
    line.replace(u'\n', QLatin1String("\\n"));
    line.replace(u'\t', QLatin1String("\\t"));
    return line.toStdString();
}

template <class Box>
Side Held(const Box& box) {
    const QString text = QString::fromStdString(box.Text());
    // Selections count UTF-16 units, as a QString does.
    return {Plain(text), Plain(text.mid(box.SelStart(), box.SelLength()))};
}

class BoxCheck final : public QObject {
public:
    BoxCheck() {
        quiet_.setSingleShot(true);
        quiet_.setInterval(20);
        connect(&quiet_, &QTimer::timeout, this, [this] { Check(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::InputMethod:
                // A composition in progress shows a preedit the model never holds.
                if (watched->isWidgetType())
                    composing_ = static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty()
                                     ? nullptr
                                     : static_cast<QWidget*>(watched);
                [[fallthrough]];
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::FocusIn: quiet_.start(); break;
            default: break;
        }
        return false;
    }

private:
    void Check() {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == composing_ || QApplication::activePopupWidget()) return;
        auto* window = qobject_cast<qt::FormWindow*>(focus->window());
        if (!window || !window->Model()) return;
        const ui::Control* control = window->ControlOfWidget(focus);
        Side shown, held;
        if (!control || !Shown(focus, shown)) return;
        if (auto* box = dynamic_cast<const ui::TextBox*>(control)) held = Held(*box);
        else if (auto* rich = dynamic_cast<const ui::RichTextBox*>(control)) held = Held(*rich);
        else return;
        if (shown.text == held.text && shown.selected == held.selected) return;
        const std::string name = window->Model()->Name() + "." + control->Name() +
                                 (control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : "");
        const std::string line = "the focused box and the model disagree: " + name + " shows '" + OneLine(shown.text) +
                                 "' with '" + OneLine(shown.selected) + "' selected, the model holds '" +
                                 OneLine(held.text) + "' with '" + OneLine(held.selected) + "' selected";
        if (told_.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
    }

    QTimer quiet_;
    QPointer<QWidget> composing_;
    std::set<std::string> told_;
};

void InstallBoxCheck() {
    auto* check = new BoxCheck;
    check->setParent(qApp);  // ends with the application
    qApp->installEventFilter(check);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallBoxCheck)
