#include "qt/native_views.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "qt/colors.h"
#include "qt/drawing.h"
#include "qt/fonts.h"
#include "qt/form_window.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/lists.h"
#include "ui/range_controls.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"
#include "ui/tree_view.h"

namespace qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment AlignOf(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right: return Qt::AlignRight;
        case ui::Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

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

// Runs program code from a widget's signal.
template <class F>
void Run(FormWindow& w, F&& f) {
    w.Guarded(std::forward<F>(f));
}

// ---- text boxes ---------------------------------------------------------------

// A text box's own edit (a key, a paste, a drop, an input method's commit) goes into the model
// from inside Qt's handling of it, and the model's handlers may answer at once: rewrite the
// box's text, move its caret. Those answers reach the widget once Qt is done with the edit:
// its text set meanwhile would change the document under the paste still running.
class AnswersAfterEdit {
public:
    // Runs `f`, the edit going into the model.
    template <class F>
    void FromWidget(F&& f) {
        struct Depth {
            int& depth;
            explicit Depth(int& d) : depth(++d) {}
            ~Depth() { --depth; }
        } inEdit(depth_);  // ends with the edit, whichever way it leaves
        f();
    }
    // Whether `p` waits for the edit to end; `apply` then runs for each waiting property.
    bool Defers(QObject* widget, ui::Prop p, std::function<void(ui::Prop)> apply) {
        if (depth_ == 0) return false;
        if (std::find(due_.begin(), due_.end(), p) == due_.end()) due_.push_back(p);
        if (due_.size() == 1) {
            QMetaObject::invokeMethod(
                widget,
                [this, alive = std::weak_ptr<bool>(alive_), apply = std::move(apply)] {
                    if (alive.expired()) return;
                    for (ui::Prop due : std::exchange(due_, {})) apply(due);
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    int depth_ = 0;
    std::vector<ui::Prop> due_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Whether an input method composes in `w`, a box that Qt would let compose (editable, its
// text shown), and which letters it offers first.
void ApplyInputMethodUse(QWidget* w, bool composes, ui::InputMethodUse use) {
    w->setAttribute(Qt::WA_InputMethodEnabled, composes && use != ui::InputMethodUse::Off);
    const Qt::InputMethodHints latin = use == ui::InputMethodUse::Off           ? Qt::ImhLatinOnly
                                       : use == ui::InputMethodUse::PreferLatin ? Qt::ImhPreferLatin
                                                                                : Qt::ImhNone;
    w->setInputMethodHints((w->inputMethodHints() & ~(Qt::ImhLatinOnly | Qt::ImhPreferLatin)) | latin);
}

// An input method asks the focused widget whether it takes one (Qt::ImEnabled), and Qt's edits
// answer from their being editable alone: these answer no too where their attribute says so.
template <class Edit>
class InputMethodAware : public Edit {
public:
    using Edit::Edit;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled && !this->testAttribute(Qt::WA_InputMethodEnabled)) return false;
        return Edit::inputMethodQuery(query);
    }
};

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
    // text may use that room instead. Roomy boxes keep the usual margins.
    void FitTextMargins() {
        const int give = Needed(text()) > width() - 2 * Margin() ? -Margin() : 0;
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
    // The frame and the inner margin on each side.
    int Margin() const {
        return kInnerMargin + (hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0);
    }
    // The width `shown` takes: the caret and the glyphs' overhangs too, as the line edit counts them.
    int Needed(const QString& shown) const {
        const QFontMetrics metrics = fontMetrics();
        return metrics.horizontalAdvance(shown) + 1 + std::max(0, -metrics.minLeftBearing()) +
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
                Run(w_, [&] {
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
        if (p == ui::Prop::Text && edit_->text() != Q(box_.Text())) edit_->setText(Q(box_.Text()));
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
            Run(w_, [&] {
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

// A document editor that pastes and drops plain text only. An X clipboard or selection that
// nobody owns gives Qt a mime object with no formats, which its own insertion cannot take (a
// first paste of a session crashed there); an image or markup alone has no text to give.
template <class Edit>
class TextOnlyInsertion final : public Edit {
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

// A multi-line box: plain text or rich text, both on a QTextEdit document.
template <class Box, class Edit>
class DocumentView final : public ControlView {
public:
    DocumentView(FormWindow& w, Box& box, QWidget* parent) : w_(w), box_(box) {
        edit_ = new TextOnlyInsertion<InputMethodAware<Edit>>(parent);
        edit_->setTabChangesFocus(true);
        QObject::connect(edit_, &Edit::textChanged, edit_, [this] {
            if (syncing_) return;
            const QString text = ModelText(edit_->toPlainText());
            const int caret = DocumentToModel(text, edit_->textCursor().position());
            answers_.FromWidget([&] {
                Run(w_, [&] {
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
        const QString model = Q(box_.Text());
        if (p == ui::Prop::Text && edit_->toPlainText() != DocumentText(model)) {
            edit_->setPlainText(DocumentText(model));
            ApplyFormat(model);
        }
        if (p == ui::Prop::Format) ApplyFormat(model);
        if (p == ui::Prop::Text || p == ui::Prop::Selection || p == ui::Prop::Format) {
            QTextCursor cur = edit_->textCursor();
            cur.setPosition(ModelToDocument(model, box_.SelStart()));
            cur.setPosition(ModelToDocument(model, box_.SelStart() + box_.SelLength()), QTextCursor::KeepAnchor);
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
    void TakeSelection() {
        if (syncing_) return;
        const QString model = Q(box_.Text());
        const QTextCursor cur = edit_->textCursor();
        const int start = DocumentToModel(model, cur.selectionStart());
        const int end = DocumentToModel(model, cur.selectionEnd());
        if (start == box_.SelStart() && end - start == box_.SelLength()) return;
        answers_.FromWidget([&] {
            Run(w_, [&] {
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
        cur.setPosition(ModelToDocument(model, runStart));
        cur.setPosition(ModelToDocument(model, i), QTextCursor::KeepAnchor);
        cur.setCharFormat(fmt);
        runStart = i;
    }
}

// ---- trees and lists ----------------------------------------------------------

// A tree widget that tells whether its current item is moving by a key.
class KeyedTreeWidget final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    bool InKeyPress() const { return inKeyPress_; }
    std::function<void()> OnShow;  // runs as the tree comes on screen, before it is drawn

protected:
    void keyPressEvent(QKeyEvent* e) override {
        inKeyPress_ = true;
        QTreeWidget::keyPressEvent(e);
        inKeyPress_ = false;
    }
    void showEvent(QShowEvent* e) override {
        if (OnShow) OnShow();
        QTreeWidget::showEvent(e);
    }

private:
    bool inKeyPress_ = false;
};

class TreeViewView final : public ControlView {
public:
    TreeViewView(FormWindow& w, ui::TreeView& tree, QWidget* parent) : w_(w), tree_(tree) {
        widget_ = new KeyedTreeWidget(parent);
        widget_->setHeaderHidden(true);
        widget_->setColumnCount(1);
        // A node wider than the tree ends in "…" at the tree's edge, so that the learner sees
        // there is more, and its tip shows it whole: the column is as wide as the tree.
        widget_->setTextElideMode(Qt::ElideRight);
        widget_->header()->setStretchLastSection(true);
        widget_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(widget_, &QTreeWidget::itemClicked, widget_, [this](QTreeWidgetItem* item) {
            ui::TreeNode* node = NodeOf(item);
            if (!node) return;
            Run(w_, [&] {
                tree_.SetSelectedItem(node);
                if (tree_.NodeClick) tree_.NodeClick(*node);
                tree_.RaiseClick();
            });
        });
        QObject::connect(widget_, &QTreeWidget::currentItemChanged, widget_, [this](QTreeWidgetItem* item) {
            ui::TreeNode* node = NodeOf(item);
            if (syncing_ || !node || node == tree_.SelectedItem()) return;
            Run(w_, [&] { tree_.SetSelectedItem(node); });
            if (widget_->InKeyPress()) ChooseByKey(node);
        });
        // Qt expands items inside its own paint and scroll code (e.g. to show the
        // current item): the model, whose change rebuilds the items, hears it later.
        auto expand = [this](QTreeWidgetItem* item, bool open) {
            ui::TreeNode* node = NodeOf(item);
            if (syncing_ || !node || node->Expanded() == open) return;
            QMetaObject::invokeMethod(
                widget_,
                [this, node, open] {
                    if (items_.count(node) == 0 || node->Expanded() == open) return;
                    Run(w_, [&] { node->SetExpanded(open); });
                },
                Qt::QueuedConnection);
        };
        QObject::connect(widget_, &QTreeWidget::itemExpanded, widget_,
                         [expand](QTreeWidgetItem* i) { expand(i, true); });
        QObject::connect(widget_, &QTreeWidget::itemCollapsed, widget_,
                         [expand](QTreeWidgetItem* i) { expand(i, false); });
        widget_->OnShow = [this] { SyncDue(true); };
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop p) override {
        if (p == ui::Prop::Appearance) {
            widget_->setIndentation(w_.Scale().ToPixels(tree_.Indentation()));
            widget_->setRootIsDecorated(tree_.HasLines() || tree_.LineStyle() == 1);
        }
        rebuildDue_ = rebuildDue_ || p == ui::Prop::Items || p == ui::Prop::Format || p == ui::Prop::Appearance;
        selectionDue_ = selectionDue_ || p == ui::Prop::Items || p == ui::Prop::Selection;
        // A tree off screen follows its nodes once it comes on: a long course list filled one
        // node at a time before the window is first shown would otherwise be gone over for each.
        if (widget_->isVisible()) SyncDue(false);
    }

private:
    // Coming on screen, the tree scrolls to a current item chosen off screen and opens the
    // nodes above it, as Qt does; the model hears of those it opens.
    void SyncDue(bool comingOnScreen) {
        if (!rebuildDue_ && !selectionDue_) return;
        syncing_ = true;
        if (rebuildDue_) Rebuild();
        if (selectionDue_) {
            auto it = items_.find(tree_.SelectedItem());
            syncing_ = !comingOnScreen;
            widget_->setCurrentItem(it == items_.end() ? nullptr : it->second);
        }
        rebuildDue_ = selectionDue_ = false;
        syncing_ = false;
    }
    // A node reached with the keyboard is chosen as a click chooses it. NodeClick may
    // rebuild the items, so it runs once the widget has finished with the key.
    void ChooseByKey(ui::TreeNode* node) {
        QMetaObject::invokeMethod(
            widget_,
            [this, node] {
                if (tree_.SelectedItem() != node) return;  // moved on, or removed, meanwhile
                Run(w_, [&] {
                    if (tree_.NodeClick) tree_.NodeClick(*node);
                });
            },
            Qt::QueuedConnection);
    }
    ui::TreeNode* NodeOf(QTreeWidgetItem* item) const {
        auto it = nodes_.find(item);
        return it == nodes_.end() ? nullptr : it->second;
    }
    // The item of `node` at place `at` under `parent` (the tree's top when null), made or moved
    // there, showing the node as it is now; then its children the same way.
    void Place(ui::TreeNode* node, QTreeWidgetItem* parent, int at) {
        QTreeWidgetItem*& item = items_[node];
        QTreeWidgetItem* there = parent ? parent->child(at) : widget_->topLevelItem(at);
        if (!item || item != there) {
            if (!item) {
                item = new QTreeWidgetItem();
                nodes_[item] = node;
            } else if (QTreeWidgetItem* was = item->parent()) {
                was->removeChild(item);
            } else if (const int top = widget_->indexOfTopLevelItem(item); top >= 0) {
                widget_->takeTopLevelItem(top);
            }
            if (parent) parent->insertChild(at, item);
            else widget_->insertTopLevelItem(at, item);
        }
        Show(*node, *item);
        int child = 0;
        for (ui::TreeNode* c : node->Children()) Place(c, item, child++);
        item->setExpanded(node->Expanded());
    }
    void Show(const ui::TreeNode& node, QTreeWidgetItem& item) {
        item.setText(0, Q(node.Text()));
        item.setToolTip(0, Q(node.Text()));
        item.setForeground(0, ToQColor(node.ForeColor()));
        item.setData(0, Qt::BackgroundRole,
                     node.BackColor() != ui::color::Window ? QVariant(QBrush(ToQColor(node.BackColor()))) : QVariant());
        const auto& pictures = tree_.ImageList();
        const bool pictured = node.Image() >= 1 && node.Image() <= int(pictures.size());
        if (pictured) item.setIcon(0, QIcon(PictureFor(pictures[node.Image() - 1])));
        else item.setData(0, Qt::DecorationRole, QVariant());
        if (node.Bold()) {
            QFont f = widget_->font();
            f.setBold(true);
            item.setFont(0, f);
        } else {
            item.setData(0, Qt::FontRole, QVariant());
        }
    }
    static void Collect(const ui::TreeNode* node, std::unordered_set<const ui::TreeNode*>& live) {
        live.insert(node);
        for (const ui::TreeNode* c : node->Children()) Collect(c, live);
    }
    // The items follow the model's nodes: those of nodes still there are kept (a tree of
    // many nodes filled one by one would otherwise be remade for each), new ones are made,
    // and those of removed nodes go. (A new node where a removed one was gets its item.)
    void Rebuild() {
        std::unordered_set<const ui::TreeNode*> live;
        for (const ui::TreeNode* root : tree_.Roots()) Collect(root, live);
        std::vector<QTreeWidgetItem*> gone;
        for (auto it = items_.begin(); it != items_.end();) {
            if (live.count(it->first)) {
                ++it;
                continue;
            }
            gone.push_back(it->second);
            nodes_.erase(it->second);
            it = items_.erase(it);
        }
        int at = 0;
        for (ui::TreeNode* root : tree_.Roots()) Place(root, nullptr, at++);
        // What is left under a removed node's item is removed too; each goes once.
        for (QTreeWidgetItem* item : gone) item->takeChildren();
        for (QTreeWidgetItem* item : gone) delete item;
    }

    FormWindow& w_;
    ui::TreeView& tree_;
    KeyedTreeWidget* widget_;
    std::unordered_map<const ui::TreeNode*, QTreeWidgetItem*> items_;
    std::unordered_map<const QTreeWidgetItem*, ui::TreeNode*> nodes_;
    bool syncing_ = false;
    bool rebuildDue_ = false;    // the nodes changed while the tree was off screen
    bool selectionDue_ = false;  // so did the selection
};

// A click on an item: a new item selects it (which raises Click), the current
// one raises Click again.
void ChooseListItem(ui::ListControl& list, int index) {
    if (index < 0 || index >= list.ListCount()) return;
    if (list.ListIndex() == index) list.RaiseClick();
    else list.SetListIndex(index);
}

class ListBoxView final : public ControlView {
public:
    ListBoxView(FormWindow& w, ui::ListBox& list, QWidget* parent) : w_(w), list_(list) {
        widget_ = new QListWidget(parent);
        QObject::connect(widget_, &QListWidget::currentRowChanged, widget_, [this](int row) {
            if (syncing_ || row < 0 || row == list_.ListIndex()) return;
            choseOnPress_ = QApplication::mouseButtons() != Qt::NoButton;
            Run(w_, [&] { list_.SetListIndex(row); });
        });
        QObject::connect(widget_, &QListWidget::itemClicked, widget_, [this](QListWidgetItem* item) {
            if (choseOnPress_) {
                choseOnPress_ = false;  // the press already chose it
                return;
            }
            Run(w_, [&] { ChooseListItem(list_, widget_->row(item)); });
        });
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop p) override {
        syncing_ = true;
        if (p == ui::Prop::Items) {
            widget_->clear();
            for (int i = 0; i < list_.ListCount(); ++i) widget_->addItem(Q(list_.List(i)));
        }
        if (p == ui::Prop::Items || p == ui::Prop::Selection) {
            widget_->setCurrentRow(list_.ListIndex());
            if (list_.TopIndex() >= 0 && list_.TopIndex() < widget_->count())
                widget_->scrollToItem(widget_->item(list_.TopIndex()), QAbstractItemView::PositionAtTop);
        }
        syncing_ = false;
    }

private:
    FormWindow& w_;
    ui::ListBox& list_;
    QListWidget* widget_;
    bool syncing_ = false;
    bool choseOnPress_ = false;
};

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(FormWindow& w, ui::ComboBox& combo, QWidget* parent) : w_(w), combo_(combo) {
        widget_ = new QComboBox(parent);
        widget_->setEditable(combo.Style() != 2);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
            if (!syncing_) Run(w_, [&] { ChooseListItem(combo_, index); });
        });
    }
    QWidget* Widget() override { return widget_; }
    QWidget* FocusWidget() override {
        return widget_->lineEdit() ? static_cast<QWidget*>(widget_->lineEdit()) : widget_;
    }
    void Sync(ui::Prop p) override {
        syncing_ = true;
        if (p == ui::Prop::Appearance) widget_->setEditable(combo_.Style() != 2);
        if (p == ui::Prop::Items) {
            widget_->clear();
            for (int i = 0; i < combo_.ListCount(); ++i) widget_->addItem(Q(combo_.List(i)));
        }
        if (p == ui::Prop::Items || p == ui::Prop::Selection) widget_->setCurrentIndex(combo_.ListIndex());
        if (widget_->lineEdit() && widget_->lineEdit()->text() != Q(combo_.Text()))
            widget_->lineEdit()->setText(Q(combo_.Text()));
        syncing_ = false;
    }

private:
    FormWindow& w_;
    ui::ComboBox& combo_;
    QComboBox* widget_;
    bool syncing_ = false;
};

// ---- ranges -------------------------------------------------------------------

class SliderView final : public ControlView {
public:
    SliderView(FormWindow& w, ui::Slider& slider, QWidget* parent) : w_(w), slider_(slider) {
        widget_ = new QSlider(parent);
        QObject::connect(widget_, &QSlider::sliderMoved, widget_, [this](int) {
            if (!syncing_) Run(w_, [&] { slider_.RaiseScroll(); });
        });
        QObject::connect(widget_, &QSlider::valueChanged, widget_, [this](int v) {
            if (!syncing_ && v != slider_.Value()) Run(w_, [&] { slider_.SetValue(v); });
        });
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop p) override {
        syncing_ = true;
        widget_->setOrientation(slider_.Orientation() == 1 ? Qt::Vertical : Qt::Horizontal);
        widget_->setRange(slider_.Min(), slider_.Max());
        widget_->setValue(slider_.Value());
        widget_->setSingleStep(slider_.SmallChange());
        widget_->setPageStep(slider_.LargeChange());
        widget_->setTickInterval(slider_.TickFrequency());
        widget_->setTickPosition(QSlider::TicksBelow);
        syncing_ = false;
    }

private:
    FormWindow& w_;
    ui::Slider& slider_;
    QSlider* widget_;
    bool syncing_ = false;
};

class ProgressBarView final : public ControlView {
public:
    ProgressBarView(ui::ProgressBar& bar, QWidget* parent) : bar_(bar) {
        widget_ = new QProgressBar(parent);
        widget_->setTextVisible(false);
        widget_->setRange(0, kSteps);
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop) override {
        const double span = bar_.Max() - bar_.Min();
        const double part = span > 0 ? (bar_.Value() - bar_.Min()) / span : 0;
        widget_->setValue(int(part * kSteps + 0.5));
    }

private:
    static constexpr int kSteps = 10000;
    ui::ProgressBar& bar_;
    QProgressBar* widget_;
};

// ---- buttons ------------------------------------------------------------------

template <class W, class Model>
class ButtonLikeView final : public ControlView {
public:
    ButtonLikeView(Model& model, QWidget* parent) : model_(model) {
        widget_ = new W(parent);
        widget_->setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* Widget() override { return widget_; }
    bool ConsumesMouse() const override { return true; }
    void Sync(ui::Prop p) override;

private:
    Model& model_;
    ::QAbstractButton* widget_;
};

template <>
void ButtonLikeView<QPushButton, ui::Button>::Sync(ui::Prop p) {
    widget_->setText(Q(model_.Caption()));
    widget_->setDown(model_.IsPressed());
    // A button may show a picture only: its face is the picture, filling the button.
    if (p == ui::Prop::Picture || p == ui::Prop::Geometry) {
        const QPixmap& face = PictureFor(model_.Picture());
        widget_->setIcon(face.isNull() ? QIcon() : QIcon(face));
        widget_->setIconSize(widget_->size());
    }
}
template <>
void ButtonLikeView<QRadioButton, ui::OptionButton>::Sync(ui::Prop) {
    widget_->setText(Q(model_.Caption()));
    static_cast<QRadioButton*>(widget_)->setAutoExclusive(false);
    widget_->setChecked(model_.Value());
}
template <>
void ButtonLikeView<QCheckBox, ui::CheckBox>::Sync(ui::Prop) {
    widget_->setText(Q(model_.Caption()));
    auto* box = static_cast<QCheckBox*>(widget_);
    box->setTristate(true);
    box->setCheckState(model_.Value() == ui::check::Checked  ? Qt::Checked
                       : model_.Value() == ui::check::Grayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked);
}

}  // namespace

std::unique_ptr<ControlView> MakeNativeView(FormWindow& w, ui::Control& c, QWidget* parent) {
    switch (c.kind()) {
        case ui::Kind::TextBox: {
            auto& box = static_cast<ui::TextBox&>(c);
            if (box.MultiLine()) return std::make_unique<DocumentView<ui::TextBox, QPlainTextEdit>>(w, box, parent);
            return std::make_unique<LineEditView>(w, box, parent);
        }
        case ui::Kind::RichTextBox:
            return std::make_unique<DocumentView<ui::RichTextBox, QTextEdit>>(w, static_cast<ui::RichTextBox&>(c),
                                                                              parent);
        case ui::Kind::TreeView: return std::make_unique<TreeViewView>(w, static_cast<ui::TreeView&>(c), parent);
        case ui::Kind::ListBox: return std::make_unique<ListBoxView>(w, static_cast<ui::ListBox&>(c), parent);
        case ui::Kind::ComboBox: return std::make_unique<ComboBoxView>(w, static_cast<ui::ComboBox&>(c), parent);
        case ui::Kind::Slider: return std::make_unique<SliderView>(w, static_cast<ui::Slider&>(c), parent);
        case ui::Kind::ProgressBar: return std::make_unique<ProgressBarView>(static_cast<ui::ProgressBar&>(c), parent);
        case ui::Kind::Button:
            return std::make_unique<ButtonLikeView<QPushButton, ui::Button>>(static_cast<ui::Button&>(c), parent);
        case ui::Kind::OptionButton:
            return std::make_unique<ButtonLikeView<QRadioButton, ui::OptionButton>>(static_cast<ui::OptionButton&>(c),
                                                                                    parent);
        case ui::Kind::CheckBox:
            return std::make_unique<ButtonLikeView<QCheckBox, ui::CheckBox>>(static_cast<ui::CheckBox&>(c), parent);
        default: return nullptr;
    }
}

}  // namespace qt
