// The form's menus as a menu bar above the window's client area, and the frame around it.
#include <QMenuBar>
#include <QTimer>
#include <utility>

#include "qt/form_window.h"
#include "qt/menu_builder.h"
#include "qt/surface.h"
#include "ui/menu.h"

namespace qt {

void FormWindow::ScheduleMenuBar() {
    if (menuBarPending_) return;
    menuBarPending_ = true;
    // A hidden window's bar is built when it is shown: the hidden window that owns the
    // popup menus would otherwise build hundreds of entries at every tick of an item.
    if (!form_ || !form_->Visible()) return;
    // Deferred: a menu's own handler may change the menus it was chosen from.
    QTimer::singleShot(0, this, [this] {
        if (menuBarPending_) RebuildMenuBar();
    });
}

void FormWindow::RebuildMenuBar() {
    menuBarPending_ = false;
    if (!form_) return;
    std::vector<ui::Menu*> shown;
    for (ui::Menu* m : form_->MenuBar())
        if (m->Visible()) shown.push_back(m);
    if (shown.empty() && !menuBar_) return;
    if (!menuBar_) menuBar_ = new QMenuBar(this);
    menuBar_->clear();
    menuItems_.clear();
    // The bar is rebuilt whenever an item changes (a tick set for each sentence): the old
    // entries go with their submenus and connections, or every change would keep a copy.
    for (QObject* entry : std::exchange(menuEntries_, {})) delete entry;
    for (ui::Menu* m : shown) menuEntries_.push_back(AddEntry(*menuBar_, *m, menuItems_));
    for (auto& [action, item] : menuItems_) {
        QAction* a = action;
        connect(a, &QAction::triggered, this, [this, a] {
            auto it = menuItems_.find(a);
            if (it == menuItems_.end()) return;  // the item went away meanwhile
            ui::Menu* chosen = it->second;
            Guarded([&] {
                if (chosen->IsChoosable()) chosen->RaiseClick();
            });
        });
    }
    menuBar_->setVisible(!shown.empty());
    LayoutClient();
    ReportFrame();
    ReapplyGeometry();
}

int FormWindow::MenuBarHeight() const { return menuBar_ && !menuBar_->isHidden() ? menuBar_->sizeHint().height() : 0; }

void FormWindow::LayoutClient() {
    const int bar = MenuBarHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
    root_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void FormWindow::ReportFrame() {
    if (!form_) return;
    const TwipScale& s = Scale();
    const QRect frame = isVisible() ? frameGeometry() : geometry();
    form_->SetFrameSize(s.ToTwips(frame.width() - width()), s.ToTwips(frame.height() - height() + MenuBarHeight()));
}

}  // namespace qt
