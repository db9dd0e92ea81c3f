#pragma once
// A point of a document editor taken while an input method composes in it.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace qt {

// Qt maps a point of a document editor to a position that counts the text an input method
// is still composing, and ends the composition first only for a press of the left button:
// a middle-button paste or a drop placed the caret past the end of the document's text.
// These end it first for every button and every drop, as the left button does (the input
// method commits what it will, the rest is let go), so that a point maps into committed text.
template <class Edit>
class CompositionEndsAtAPoint : public Edit {
public:
    using Edit::Edit;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) EndComposition();
        Edit::mousePressEvent(e);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        EndComposition();
        Edit::dragEnterEvent(e);
    }

private:
    bool Composing() const {
        const QTextLayout* layout = this->textCursor().block().layout();
        return layout && !layout->preeditAreaText().isEmpty();
    }
    void EndComposition() {
        if (!Composing()) return;
        QGuiApplication::inputMethod()->commit();
        if (!Composing()) return;
        QInputMethodEvent letGo;
        QCoreApplication::sendEvent(this, &letGo);
    }
};

}  // namespace qt
