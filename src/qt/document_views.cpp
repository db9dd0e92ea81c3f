#include "qt/native_view_kinds.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <type_traits>

#include "qt/colors.h"
#include "qt/composition_ends_at_a_point.h"
#include "qt/edit_answers.h"
#include "qt/fonts.h"
#include "qt/form_window.h"
#include "qt/input_method_use.h"
#include "qt/view_support.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"

namespace qt {
namespace {

// The model keeps "\r\n" line breaks and counts them as two units; a text
// document holds one paragraph break. These map positions between the two.
int ModelToDocument(const QString& model, int unit) {
    int pos = 0;
    for (int i = 0; i < unit && i < model.size(); ++i) {
        if (model[i] == u'\r' && i + 1 < model.size() && model[i + 1] == u'\n') continue;
        ++pos;
    }
    return pos;
}

int DocumentToModel(const QString& model, int pos) {
    int i = 0;
    for (int p = 0; p < pos && i < model.size(); ++p) {
        if (model[i] == u'\r' && i + 1 < model.size() && model[i + 1] == u'\n') i += 2;
        else ++i;
    }
    return i;
}

QString DocumentText(const QString& model) {
    QString t = model;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

QString ModelText(const QString& document) {
    QString t = document;
    t.replace(QChar(0x2029), u'\n');
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

// A document editor that pastes and drops plain text only. An X clipboard or selection that
// nobody owns gives Qt a mime object with no formats, which its own insertion cannot take (a
// first paste of a session crashed there); an image or markup alone has no text to give.
template <class Edit>
class TextOnlyInsertion : public Edit {
public:
    using Edit::Edit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override {
        if (!canInsertFromMimeData(source)) return;
        QMimeData text;
        text.setText(source->text());
        Edit::insertFromMimeData(&text);
    }
};

// Qt's middle-button paste moves the caret to the point, dropping the selection, but says so
// only when the caret moved: pasting nothing where the caret stood already, the selection went
// without a word. Then the editor says it.
template <class Edit>
class SelectionToldAfterAMiddleButtonPaste final : public Edit {
public:
    using Edit::Edit;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool hadSelection = this->textCursor().hasSelection();
        Edit::mouseReleaseEvent(e);
        if (e->button() == Qt::MiddleButton && hadSelection && !this->textCursor().hasSelection())
            emit this->selectionChanged();
    }
};

// A multi-line box: plain text or rich text, both on a QTextEdit document.
template <class Box, class Edit>
class DocumentView final : public ControlView {
public:
    DocumentView(FormWindow& w, Box& box, QWidget* parent) : w_(w), box_(box) {
        edit_ = new SelectionToldAfterAMiddleButtonPaste<TextOnlyInsertion<CompositionEndsAtAPoint<InputMethodAware<Edit>>>>(
            parent);
        edit_->setTabChangesFocus(true);
        QObject::connect(edit_, &Edit::textChanged, edit_, [this] {
            if (syncing_) return;
            const QString text = ModelText(edit_->toPlainText());
            const int caret = DocumentToModel(text, edit_->textCursor().position());
            answers_.FromWidget([&] {
                RunFromWidget(w_, [&] {
                    box_.SetText(text.toStdString());
                    box_.SetSelStart(caret);
                });
            });
        });
        // Select all with the caret already at the end moves no caret: the selection is
        // taken when it changes too, so that typing then replaces it.
        QObject::connect(edit_, &Edit::selectionChanged, edit_, [this] { TakeSelection(); });
        QObject::connect(edit_, &Edit::cursorPositionChanged, edit_, [this] { TakeSelection(); });
    }
    QWidget* Widget() override { return edit_; }
    bool FitsModel() const override {
        if constexpr (std::is_same_v<Box, ui::TextBox>) return box_.MultiLine();
        return true;
    }
    void Sync(ui::Prop p) override {
        if (answers_.Defers(edit_, p, [this](ui::Prop due) { Sync(due); })) return;
        syncing_ = true;
        const QString model = QText(box_.Text());
        if (p == ui::Prop::Text && edit_->toPlainText() != DocumentText(model)) {
            edit_->setPlainText(DocumentText(model));
            ApplyFormat(model);
        }
        if (p == ui::Prop::Format) ApplyFormat(model);
        if (p == ui::Prop::Text || p == ui::Prop::Selection || p == ui::Prop::Format) {
            QTextCursor cur = edit_->textCursor();
            cur.setPosition(DocumentPosition(model, box_.SelStart()));
            cur.setPosition(DocumentPosition(model, box_.SelStart() + box_.SelLength()), QTextCursor::KeepAnchor);
            edit_->setTextCursor(cur);
        }
        if (p == ui::Prop::Appearance) {
            edit_->setReadOnly(box_.Locked());
            edit_->setLineWrapMode(box_.ScrollBars() & 1 ? Edit::NoWrap : Edit::WidgetWidth);
            if constexpr (requires { box_.ContextMenuSuppressed(); })
                edit_->setContextMenuPolicy(box_.ContextMenuSuppressed() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
            if constexpr (requires { box_.BorderStyle(); }) {
                edit_->setFrameShape(box_.BorderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
                // A borderless box is a bare text surface: its text laid out from its corner,
                // as the model's character-from-point query does, and scroll bars only where
                // it asks for them (1 horizontal, 2 vertical).
                const bool bare = box_.BorderStyle() == 0;
                edit_->document()->setDocumentMargin(bare ? 0 : 4);
                auto policy = [&](int bar) {
                    return bare && !(box_.ScrollBars() & bar) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
                };
                edit_->setHorizontalScrollBarPolicy(policy(1));
                edit_->setVerticalScrollBarPolicy(policy(2));
            }
            edit_->setCursorWidth(box_.CaretHidden() ? 0 : 1);
            if constexpr (requires { box_.InputMethodUse(); })
                ApplyInputMethodUse(edit_, !edit_->isReadOnly(), box_.InputMethodUse());
        }
        syncing_ = false;
    }

private:
    void ApplyFormat(const QString& model);
    // Where a unit of the model's text stands in the document, never past its end.
    int DocumentPosition(const QString& model, int unit) const {
        return std::clamp(ModelToDocument(model, unit), 0, edit_->document()->characterCount() - 1);
    }
    void TakeSelection() {
        if (syncing_) return;
        const QString model = QText(box_.Text());
        const QTextCursor cur = edit_->textCursor();
        const int start = DocumentToModel(model, cur.selectionStart());
        const int end = DocumentToModel(model, cur.selectionEnd());
        if (start == box_.SelStart() && end - start == box_.SelLength()) return;
        answers_.FromWidget([&] {
            RunFromWidget(w_, [&] {
                box_.SetSelStart(start);
                box_.SetSelLength(end - start);
            });
        });
    }

    FormWindow& w_;
    Box& box_;
    Edit* edit_;
    bool syncing_ = false;
    AnswersAfterEdit answers_;
};

template <>
void DocumentView<ui::TextBox, QPlainTextEdit>::ApplyFormat(const QString&) {}

// Rich text: runs of equal character format become one formatted range.
template <>
void DocumentView<ui::RichTextBox, QTextEdit>::ApplyFormat(const QString& model) {
    const int n = box_.TextLength();
    QTextCursor cur(edit_->document());
    int runStart = 0;
    for (int i = 1; i <= n; ++i) {
        if (i < n && box_.FormatAt(i) == box_.FormatAt(runStart)) continue;
        const ui::CharFormat& f = box_.FormatAt(runStart);
        QTextCharFormat fmt;
        fmt.setFont(QFontFor(f.font));
        fmt.setForeground(ToQColor(f.color));
        cur.setPosition(DocumentPosition(model, runStart));
        cur.setPosition(DocumentPosition(model, i), QTextCursor::KeepAnchor);
        cur.setCharFormat(fmt);
        runStart = i;
    }
}

}  // namespace

std::unique_ptr<ControlView> MakeMultiLineView(FormWindow& w, ui::TextBox& box, QWidget* parent) {
    return std::make_unique<DocumentView<ui::TextBox, QPlainTextEdit>>(w, box, parent);
}

std::unique_ptr<ControlView> MakeRichTextView(FormWindow& w, ui::RichTextBox& box, QWidget* parent) {
    return std::make_unique<DocumentView<ui::RichTextBox, QTextEdit>>(w, box, parent);
}

}  // namespace qt
