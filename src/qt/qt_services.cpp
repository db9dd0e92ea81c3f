#include "qt/qt_services.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <unordered_map>

#include "qt/colors.h"
#include "qt/fonts.h"
#include "qt/form_window.h"
#include "qt/front_end.h"
#include "qt/menu_builder.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qt {
namespace {

// Pixels a title bar gives to the window manager's icon and buttons beside the title.
constexpr int kTitleBarButtonsRoom = 120;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

struct BoxButton {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<BoxButton> ButtonsOf(int style) {
    using B = QMessageBox;
    switch (style & 0x0F) {
        case ui::mb::OkCancel: return {{B::Ok, ui::mb::Ok}, {B::Cancel, ui::mb::Cancel}};
        case ui::mb::AbortRetryIgnore:
            return {{B::Abort, ui::mb::Abort}, {B::Retry, ui::mb::Retry}, {B::Ignore, ui::mb::Ignore}};
        case ui::mb::YesNoCancel: return {{B::Yes, ui::mb::Yes}, {B::No, ui::mb::No}, {B::Cancel, ui::mb::Cancel}};
        case ui::mb::YesNo: return {{B::Yes, ui::mb::Yes}, {B::No, ui::mb::No}};
        case ui::mb::RetryCancel: return {{B::Retry, ui::mb::Retry}, {B::Cancel, ui::mb::Cancel}};
        default: return {{B::Ok, ui::mb::Ok}};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case ui::mb::Critical: return QMessageBox::Critical;
        case ui::mb::Question: return QMessageBox::Question;
        case ui::mb::Exclamation: return QMessageBox::Warning;
        case ui::mb::Information: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

QString QtFileFilter(std::string_view classic) {
    const QStringList parts = Q(classic).split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const int paren = name.lastIndexOf(u'(');
        if (paren > 0 && name.endsWith(u')')) name = name.left(paren).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

// The window the box is opened from: the one whose handler runs, else the active one; never
// a minimised window, over which a box would stand out of sight behind the windows shown.
QWidget* QtServices::DialogParent() const {
    auto onScreen = [](QWidget* w) { return w && w->isVisible() && !w->isMinimized(); };
    if (front_) {
        if (FormWindow* handling = front_->HandlingWindow(); onScreen(handling)) return handling;
    }
    if (QWidget* active = QApplication::activeWindow(); onScreen(active)) return active;
    if (!front_) return nullptr;
    for (ui::Form* f : front_->Env().Forms()) {
        if (FormWindow* w = front_->WindowOf(*f); onScreen(w) && f->IsModal()) return w;
    }
    for (ui::Form* f : front_->Env().Forms()) {
        if (FormWindow* w = front_->WindowOf(*f); onScreen(w)) return w;
    }
    return nullptr;
}

int QtServices::MsgBox(std::string_view prompt, int style, std::string_view title) {
    const auto buttons = ButtonsOf(style);
    const std::size_t def = (style & ui::mb::DefaultButton3) ? 2 : (style & ui::mb::DefaultButton2) ? 1 : 0;
    if (AnswerAtOnce()) {
        std::fprintf(stderr, "%.*s: %.*s\n", int(title.size()), title.data(), int(prompt.size()), prompt.data());
        return buttons[def < buttons.size() ? def : 0].answer;
    }
    QMessageBox box(IconOf(style), Q(title), Q(prompt), QMessageBox::NoButton, DialogParent());
    // A message may show the learner's own text that could be saved nowhere: it can be
    // selected and copied (Ctrl+C copies the whole message too).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A short text makes a narrow box, on whose title bar a window manager drops the title
    // for the icon and buttons it puts there: the box is kept wide enough to show it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarButtonsRoom;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    for (const auto& b : buttons) box.addButton(b.button);
    if (def < buttons.size()) box.setDefaultButton(buttons[def].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.button == clicked) return b.answer;
    // Closed with Escape or the title bar: Cancel where there is one, else the only button.
    for (const auto& b : buttons)
        if (b.answer == ui::mb::Cancel) return b.answer;
    return buttons.size() == 1 ? buttons.front().answer : ui::mb::Cancel;
}

bool QtServices::AnswerOpenBoxes() {
    endAsked_ = true;
    bool any = false;
    // A menu holds the pointer and keyboard above any dialog: it goes first. Each close ends
    // the menu's own loop once control is back in it.
    for (int menus = 0; menus < 16; ++menus) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
        any = true;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible() || !dialog->isModal()) continue;
        any = true;
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box && box->defaultButton()) box->defaultButton()->click();
        else dialog->reject();
    }
    return any;
}

std::string QtServices::InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    if (AnswerAtOnce()) return std::string();
    bool ok = false;
    const QString text =
        QInputDialog::getText(DialogParent(), Q(title), Q(prompt), QLineEdit::Normal, Q(defaultText), &ok);
    return ok ? text.toStdString() : std::string();
}

std::optional<ui::Font> QtServices::ChooseFont(const ui::Font& initial, int flags) {
    if (AnswerAtOnce()) return std::nullopt;
    const QFont& preset = QFontFor(initial);
    QFontDialog dialog(DialogParent());
    // Qt's own dialog, so that its sections can be shaped by the options.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // It opens on the face and size in force, as drawn, in the face's plain style: only
    // these two travel, and a style the dialog cannot match would leave it on any of them.
    QFont opening(preset.family());
    opening.setPointSizeF(preset.pointSizeF());
    if (const QString plain = PlainStyle(preset.family()); !plain.isEmpty()) opening.setStyleName(plain);
    dialog.setCurrentFont(opening);
    if (!(flags & ui::cdl::Effects)) {
        // The effects box is the one that holds the underline and strikeout checks. The
        // sample beside it takes its height from the rows the box spans: the box keeps its
        // room when hidden, or the sample is squashed to a sliver.
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
            if (!box->findChildren<QCheckBox*>().isEmpty()) {
                QSizePolicy policy = box->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                box->setSizePolicy(policy);
                box->hide();
            }
    }
    if (flags & ui::cdl::ShowHelp) {
        // Asked for, but no help is attached to it: a click does nothing.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) buttons->addButton(QDialogButtonBox::Help);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ui::Font chosen = UiFontFrom(dialog.selectedFont());
    // A face left as it opened stays the face asked for, not the installed stand-in that
    // drawing uses for it.
    if (QString::fromStdString(chosen.Name) == preset.family()) chosen.Name = initial.Name;
    return chosen;
}

std::optional<long> QtServices::ChooseColor(long initial) {
    if (AnswerAtOnce()) return std::nullopt;
    const QColor c = QColorDialog::getColor(ToQColor(initial), DialogParent());
    if (!c.isValid()) return std::nullopt;
    return long(FromQColor(c));
}

std::optional<std::string> QtServices::OpenFileName(const ui::FileDialogRequest& r) {
    if (AnswerAtOnce()) return std::nullopt;
    QString dir = Q(r.initialDir);
    if (!r.fileName.empty()) dir = dir.isEmpty() ? Q(r.fileName) : dir + u'/' + Q(r.fileName);
    const QString path = QFileDialog::getOpenFileName(DialogParent(), Q(r.title), dir, QtFileFilter(r.filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtServices::SaveFileName(const ui::FileDialogRequest& r) {
    if (AnswerAtOnce()) return std::nullopt;
    QString dir = Q(r.initialDir);
    if (!r.fileName.empty()) dir = dir.isEmpty() ? Q(r.fileName) : dir + u'/' + Q(r.fileName);
    const QString path = QFileDialog::getSaveFileName(DialogParent(), Q(r.title), dir, QtFileFilter(r.filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

ui::Menu* QtServices::ShowPopupMenu(ui::Form& owner, ui::Menu& menu, double x, double y) {
    if (AnswerAtOnce()) return nullptr;
    QMenu popup;
    MenuItems items;
    FillMenu(popup, menu, items);
    QPoint at = QCursor::pos();
    FormWindow* window = front_ ? front_->WindowOf(owner) : nullptr;
    if (window && x >= 0 && y >= 0) at = window->mapToGlobal(QPoint(scale_.ToPixels(x), scale_.ToPixels(y)));
    if (front_) front_->PopupOpened(items);
    QAction* chosen = popup.exec(at);
    if (front_) front_->PopupClosed(items);
    auto it = items.find(chosen);
    return it == items.end() ? nullptr : it->second;
}

ui::Point QtServices::CursorPosition() const {
    const QPoint p = QCursor::pos();
    return {double(p.x()), double(p.y())};
}

double QtServices::ScreenWidth() const { return Screen() ? scale_.ToTwips(Screen()->geometry().width()) : 0; }

double QtServices::ScreenHeight() const { return Screen() ? scale_.ToTwips(Screen()->geometry().height()) : 0; }

ui::Rect QtServices::WorkArea() const {
    if (!Screen()) return {};
    const QRect r = Screen()->availableGeometry();
    return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

int QtServices::TaskbarHeight() const {
    if (!Screen()) return 0;
    // The strip below the work area; a taskbar at the top or a side leaves none.
    return std::max(0, Screen()->geometry().bottom() - Screen()->availableGeometry().bottom());
}

int QtServices::Dpi() const { return int(scale_.Dpi() + 0.5); }

std::string QtServices::ClipboardText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtServices::SetClipboardText(std::string_view text) { QGuiApplication::clipboard()->setText(Q(text)); }

std::optional<ui::Point> QtServices::PictureSize(std::string_view path) const {
    const QSize size = QImageReader(Q(path)).size();
    if (!size.isValid()) return std::nullopt;
    return ui::Point{double(size.width()), double(size.height())};
}

// Queued, so the handler that asks (the exit command) finishes before the loop ends.
std::int64_t QtServices::NativeWindowOf(ui::Control& c) {
    FormWindow* window = front_ ? front_->WindowOf(c.Parent()) : nullptr;
    return window ? window->NativeWindowOf(c) : 0;
}

void QtServices::EndProgram() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

}  // namespace qt
