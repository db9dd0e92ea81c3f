#include "qt/native_view_kinds.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <algorithm>

#include "qt/edit_answers.h"
#include "qt/form_window.h"
#include "qt/input_method_use.h"
#include "qt/view_support.h"
#include "ui/text_box.h"

namespace qt {
namespace {

Qt::Alignment AlignOf(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right: return Qt::AlignRight;
        case ui::Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// A line edit takes its caret width from its style; this one draws none.
class NoCaretStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// A line edit whose text keeps in sight in a narrow box, what an input method composes too.
class FittingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // A box about as wide as its text (an answer box over a blank the word's width) would
    // scroll the first letters out of sight behind the frame and the inner margin; there the
    // text may use as much of that room as it lacks. A box with room for its text and the
    // caret keeps the usual margins.
    void FitTextMargins() {
        const int lacking = fontMetrics().horizontalAdvance(text()) + kCaretWidth - (width() - 2 * Margin());
        const int give = lacking > 0 ? -std::min(Margin(), (lacking + 1) / 2) : 0;
        if (textMargins().left() != give) setTextMargins(give, 0, give, 0);
    }

protected:
    // What an input method composes shows whole: a composition wider than the box widens it
    // to the right while it lasts, as far as the box's parent reaches.
    void inputMethodEvent(QInputMethodEvent* e) override {
        QLineEdit::inputMethodEvent(e);
        if (widenedTo_ && width() != widenedTo_) widenedTo_ = 0;  // placed anew meanwhile
        if (e->preeditString().isEmpty()) {
            if (widenedTo_) resize(designedWidth_, height());
            widenedTo_ = 0;
        } else {
            if (!widenedTo_) designedWidth_ = width();
            const int reach = parentWidget() ? parentWidget()->width() - x() : designedWidth_;
            const int wanted =
                std::min(Needed(text() + e->preeditString()) + 2 * Margin(), std::max(reach, designedWidth_));
            if (wanted > designedWidth_ && wanted != width()) {
                resize(wanted, height());
                widenedTo_ = wanted;
            }
        }
        FitTextMargins();
    }

private:
    static constexpr int kInnerMargin = 2;  // the line edit's own margin on each side
    static constexpr int kCaretWidth = 1;
    // The frame and the inner margin on each side.
    int Margin() const {
        return kInnerMargin + (hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0);
    }
    // The width `shown` takes: the caret and the glyphs' overhangs too, as the line edit counts them.
    int Needed(const QString& shown) const {
        const QFontMetrics metrics = fontMetrics();
        return metrics.horizontalAdvance(shown) + kCaretWidth + std::max(0, -metrics.minLeftBearing()) +
               std::max(0, -metrics.minRightBearing());
    }

    int designedWidth_ = 0;  // the box's width before a composition widened it
    int widenedTo_ = 0;      // the width it widened to, 0 when it is not widened
};

class LineEditView final : public ControlView {
public:
    LineEditView(FormWindow& w, ui::TextBox& box, QWidget* parent) : w_(w), box_(box) {
        edit_ = new InputMethodAware<FittingLineEdit>(parent);
        QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& t) {
            if (syncing_) return;
            const int caret = edit_->cursorPosition();
            answers_.FromWidget([&] {
                RunFromWidget(w_, [&] {
                    box_.SetText(t.toStdString());
                    box_.SetSelStart(caret);
                });
            });
        });
        QObject::connect(edit_, &QLineEdit::selectionChanged, edit_, [this] { TakeSelection(); });
        QObject::connect(edit_, &QLineEdit::cursorPositionChanged, edit_, [this] { TakeSelection(); });
    }
    QWidget* Widget() override { return edit_; }
    bool FitsModel() const override { return !box_.MultiLine(); }
    void Sync(ui::Prop p) override {
        if (answers_.Defers(edit_, p, [this](ui::Prop due) { Sync(due); })) return;
        syncing_ = true;
        if (p == ui::Prop::Text && edit_->text() != QText(box_.Text())) edit_->setText(QText(box_.Text()));
        if (p == ui::Prop::Text || p == ui::Prop::Selection) {
            if (box_.SelLength() > 0) edit_->setSelection(box_.SelStart(), box_.SelLength());
            else edit_->setCursorPosition(box_.SelStart());
        }
        if (p == ui::Prop::Appearance) {
            edit_->setReadOnly(box_.Locked());
            edit_->setMaxLength(box_.MaxLength() > 0 ? box_.MaxLength() : 32767);
            // The text stands on the box's first line, however tall the box.
            edit_->setAlignment(AlignOf(box_.Alignment()) | Qt::AlignTop);
            edit_->setFrame(box_.BorderStyle() != 0);
            edit_->setEchoMode(box_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
            edit_->setContextMenuPolicy(box_.ContextMenuSuppressed() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
            ShowCaret(!box_.CaretHidden());
            ApplyInputMethodUse(edit_, !edit_->isReadOnly() && edit_->echoMode() == QLineEdit::Normal,
                                box_.InputMethodUse());
        }
        if (p == ui::Prop::Text || p == ui::Prop::Font || p == ui::Prop::Geometry || p == ui::Prop::Appearance)
            edit_->FitTextMargins();
        syncing_ = false;
    }

private:
    void ShowCaret(bool shown) {
        if (shown == !noCaret_) return;
        if (shown) {
            edit_->setStyle(nullptr);  // back to the application's style
            delete noCaret_;
            noCaret_ = nullptr;
        } else {
            noCaret_ = new NoCaretStyle();
            noCaret_->setParent(edit_);
            edit_->setStyle(noCaret_);
        }
    }
    void TakeSelection() {
        if (syncing_) return;
        const bool selected = edit_->hasSelectedText();
        const int start = selected ? edit_->selectionStart() : edit_->cursorPosition();
        const int length = selected ? int(edit_->selectedText().size()) : 0;
        if (start == box_.SelStart() && length == box_.SelLength()) return;
        answers_.FromWidget([&] {
            RunFromWidget(w_, [&] {
                box_.SetSelStart(start);
                box_.SetSelLength(length);
            });
        });
    }

    FormWindow& w_;
    ui::TextBox& box_;
    FittingLineEdit* edit_;
    NoCaretStyle* noCaret_ = nullptr;
    bool syncing_ = false;
    AnswersAfterEdit answers_;
};

}  // namespace

std::unique_ptr<ControlView> MakeLineEditView(FormWindow& w, ui::TextBox& box, QWidget* parent) {
    return std::make_unique<LineEditView>(w, box, parent);
}

}  // namespace qt
