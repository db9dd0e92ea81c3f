// The menu walk: in the real window under openbox, on a copy of the demo folder, every item
// of every settings menu of every study mode, of the panels' right-click menu and of the
// title bar's link, and every control that opens a panel, is chosen the learner's way in
// both window states. What it opens (a panel of the window, a message box or dialog, a
// window of its own) must show designed content on the screen and close by its own close
// control (a box or dialog by Escape), leaving nothing standing; a window of the program's
// own is audited like a panel. A shot of each is kept in
// test-artifacts/menu-walk/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/controls/mode_panels.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "content/content_elements.h"
#include "demo_window.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "scores/scores_elements.h"
#include "screen_actor.h"
#include "support/audit_walk.h"
#include "support/screen_audit.h"
#include "ui/menu.h"

namespace qt_test {
namespace menu_walk_screen_test {

using M = app::MainControls;
namespace fs = std::filesystem;

// Items the walk does not choose, by caption, with the reason.
struct LeftOut {
    const char* caption;
    const char* why;
};
constexpr LeftOut kLeftOut[] = {
    {"删除当前句子", "removes the sentence from the lesson the walk goes on with (the editing tests cover it)"},
    {"删除句子", "removes the sentence from the lesson the walk goes on with (the editing tests cover it)"},
    {"将当前句与上一句合并", "merges away the sentence the walk goes on with (the editing tests cover it)"},
    {"将当前句与下一句合并", "merges away the sentence the walk goes on with (the editing tests cover it)"},
    {"拆分句子", "rewrites the lesson the walk goes on with (the add-sentence screen test covers its window)"},
    {"退出", "ends the program"},
};

// Menus reached otherwise than by a mode's settings icon, and the ones left out.
//   - the word panel's menu: its arrow is not drawn yet (its own issue), so no click reaches it;
//   - the mini player's menu: its items follow the sentence one step late (its own issue);
//   - the video mode's menus: the video mode needs the player window of a video course, whose
//     screen audit is its own test.
//   - the title bar's "更多": its items open pages outside the program or download from the net.
constexpr const char* kNotWalked[] = {"WordMenu", "MiniSet", "VideoModeSet", "VideoWin", "MoreSoftware"};

const LeftOut* LeftOutItem(const std::vector<std::string>& path) {
    for (const LeftOut& l : kLeftOut)
        if (path.back() == l.caption) return &l;
    return nullptr;
}

// A file name of the step: its words kept, the path's marks and blanks made dashes.
std::string FileSafe(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c))) c = '-';
    for (const std::string mark : {"›", "：", "，", "（", "）"})
        for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark)) s.replace(at, mark.size(), "-");
    return s;
}

std::string Joined(const std::vector<std::string>& path) {
    std::string s;
    for (const std::string& p : path) s += (s.empty() ? "" : " › ") + p;
    return s;
}

// The leaf items of a popup menu as a learner sees it: visible, enabled, each as the items
// from the menu down to it. Captions are read when the menu opens: some change with the state.
using ItemPath = std::vector<const ui::Menu*>;
void Leaves(const ui::Menu& menu, ItemPath& path, std::vector<ItemPath>& out) {
    for (const ui::Menu* item : menu.VisibleChildren()) {
        if (item->IsSeparator() || !item->Enabled()) continue;
        path.push_back(item);
        if (item->HasChildren()) Leaves(*item, path, out);
        else out.push_back(path);
        path.pop_back();
    }
}

std::vector<std::string> Captions(const ItemPath& path) {
    std::vector<std::string> captions;
    for (const ui::Menu* item : path) captions.push_back(item->Caption());
    return captions;
}

QAction* ActionOf(QMenu& menu, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    for (QAction* a : menu.actions()) {
        QString shown = a->text();
        shown.remove(QLatin1Char('&'));
        if (a->isVisible() && (a->text() == text || shown == text)) return a;
    }
    return nullptr;
}

void PressOn(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

void ShotOfScreen(const fs::path& file) {
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(QString::fromStdString(file.string()));
}

// Follows a caption path through the popup menus as they open, by the keyboard, and
// chooses its last item; `atLeaf` runs while the menus are still open.
class MenuChooser {
public:
    MenuChooser(ItemPath path, std::function<void()> atLeaf)
        : path_(std::move(path)), atLeaf_(std::move(atLeaf)), poll_(new QTimer(&App())) {
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] { Poll(); });
        poll_->start(10);
        clock_.start();
    }
    // A poll already due must not reach a chooser that is gone.
    ~MenuChooser() {
        poll_->stop();
        poll_->deleteLater();
    }
    MenuChooser(const MenuChooser&) = delete;
    MenuChooser& operator=(const MenuChooser&) = delete;
    bool Chosen() const { return chosen_; }
    bool Missing() const { return missing_; }

private:
    void Poll() {
        if (clock_.elapsed() > kGiveUpMs) {  // a submenu that never opened
            missing_ = true;
            poll_->stop();
            while (QWidget* open = QApplication::activePopupWidget()) open->close();
            return;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu == last_ || depth_ >= path_.size()) return;
        QAction* action = ActionOf(*menu, path_[depth_]->Caption());
        // An item that an earlier one greyed out is not there to choose.
        if (!action || !action->isEnabled()) {
            missing_ = !action;
            poll_->stop();
            while (QWidget* open = QApplication::activePopupWidget()) open->close();
            return;
        }
        menu->setActiveAction(action);
        last_ = menu;
        if (++depth_ < path_.size()) {
            PressOn(menu, Qt::Key_Right);
            return;
        }
        poll_->stop();
        if (atLeaf_) atLeaf_();
        chosen_ = true;
        PressOn(menu, Qt::Key_Return);
    }

    ItemPath path_;
    std::function<void()> atLeaf_;
    QTimer* poll_;
    static constexpr int kGiveUpMs = 5000;
    QElapsedTimer clock_;
    QMenu* last_ = nullptr;
    std::size_t depth_ = 0;
    bool chosen_ = false, missing_ = false;
};

// While it lives, every modal box or dialog that opens is shot, checked to lie on the screen
// and closed by Escape; a window of the program's own that opens modal is closed by its
// window frame's close button.
class ModalCloser {
public:
    ModalCloser(std::function<void(QWidget*)> seen, std::function<void(const std::string&)> finding)
        : seen_(std::move(seen)), finding_(std::move(finding)), poll_(new QTimer(&App())) {
        QObject::connect(poll_, &QTimer::timeout, poll_, [this] { Poll(); });
        poll_->start(10);
    }
    ~ModalCloser() {
        poll_->stop();
        poll_->deleteLater();
    }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;
    int Count() const { return count_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal != current_) {
            current_ = modal;
            ++count_;
            seen_(modal);
            clock_.start();
            const bool ownWindow = qobject_cast<qt::FormWindow*>(modal) != nullptr;
            if (ownWindow) modal->close();
            else PressOn(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
            return;
        }
        if (clock_.elapsed() > 3000) {
            finding_("\"" + modal->windowTitle().toStdString() + "\" did not close by Escape");
            modal->close();
            clock_.start();
        }
    }

    std::function<void(QWidget*)> seen_;
    std::function<void(const std::string&)> finding_;
    QTimer* poll_;
    QWidget* current_ = nullptr;
    QElapsedTimer clock_;
    int count_ = 0;
};

// The close controls of the panels a walk step may open.
struct PanelClose {
    ui::Control& (*panel)(app::MainForm&);
    ui::Control& (*close)(app::MainForm&);
};
const PanelClose kPanelCloses[] = {
    {[](app::MainForm& m) -> ui::Control& { return m.audioElements.VoiceAdjustPicture(); },
     [](app::MainForm& m) -> ui::Control& {
         return m.popupButtons.Command12[audio::AudioElements::kVoiceAdjustCloseCommand];
     }},
    {[](app::MainForm& m) -> ui::Control& { return m.engine.EnginePicture; },
     [](app::MainForm& m) -> ui::Control& {
         return m.popupButtons.Command12[audio::AudioElements::kEngineCloseCommand];
     }},
    {[](app::MainForm& m) -> ui::Control& { return m.contentElements.NoteImportTip(); },
     [](app::MainForm& m) -> ui::Control& {
         return m.popupButtons.Command12[audio::AudioElements::kNoteImportCloseCommands[1]];
     }},
    {[](app::MainForm& m) -> ui::Control& { return m.scoresElements.StatPicture(); },
     [](app::MainForm& m) -> ui::Control& {
         return m.popupButtons.Command12[audio::AudioElements::kStatCloseCommands[1]];
     }},
    {[](app::MainForm& m) -> ui::Control& { return m.contentElements.NotePicture(); },
     [](app::MainForm& m) -> ui::Control& {
         return m.popupButtons.Command12[audio::AudioElements::kNoteCloseCommand];
     }},
    {[](app::MainForm& m) -> ui::Control& { return m.resultsAndReverseInput.ResultsPicture; },
     [](app::MainForm& m) -> ui::Control& { return m.resultsPage.ResultsSetCommand[2]; }},
};

// Parts of a page that an item switches on and that stay by design, with what takes them away.
struct View {
    const char* path;
    const char* why;
};
constexpr View kViews[] = {
    {"Picture7(27)", "the test progress row stands while test mode is on; the practice item takes it away"},
    {"Picture7(45)", "the word list's reset button stands while a word study mode is on; 浏览模式 takes it away"},
};

// Faults the walk finds that are known and reported, not yet mended: told, not failed.
struct Known {
    const char* text;
    const char* why;
};
constexpr std::array<Known, 0> kKnown{};

class MenuWalk : public DemoWindow {
protected:
    MenuWalk() {
        onCopy = true;
        withWindowManager = true;
    }

    app::MainForm& Form() { return session->Form(); }
    std::string shotFolder = "menu-walk";
    static bool IsView(const ui::Control& c) {
        return std::any_of(std::begin(kViews), std::end(kViews), [&](const View& v) { return c.Path() == v.path; });
    }

    std::set<const ui::Control*> ShownPanels() {
        std::set<const ui::Control*> shown;
        for (const auto& c : Form().Controls())
            if ((c->kind() == ui::Kind::PictureBox || c->kind() == ui::Kind::Frame) && c->IsShown())
                shown.insert(c.get());
        return shown;
    }
    std::set<const QWidget*> ShownWindows() {
        std::set<const QWidget*> shown;
        for (const QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !qobject_cast<const QMenu*>(t) && t != w) shown.insert(t);
        return shown;
    }

    fs::path Shot(const std::string& name) {
        const fs::path folder = ArtifactFolder() / shotFolder;
        fs::create_directories(folder);
        return folder / (std::to_string(++shots) + "-" + FileSafe(name) + ".png");
    }

    void Find(const std::string& where, const std::vector<std::string>& found) {
        for (const std::string& f : found) findings.push_back(where + ": " + f);
    }

    // Runs `open` (which may block in a menu or a box); then checks and closes what it opened.
    void Step(const std::string& where, const std::function<void()>& open, int closeWith = -1) {
        app::MainForm& m = Form();
        const int mode = m.ModeIndex;
        const auto panelsBefore = ShownPanels();
        const auto windowsBefore = ShownWindows();
        int modals = 0;
        // A box may come from the step's own action or from a close control that asks first.
        const auto closingModals = [&] {
            return std::make_unique<ModalCloser>(
                [&](QWidget* modal) {
                    const QRect screen = QGuiApplication::primaryScreen()->geometry();
                    if (!screen.contains(modal->frameGeometry()))
                        findings.push_back(where + ": the box \"" + modal->windowTitle().toStdString() +
                                           "\" reaches outside the screen");
                    ShotOfScreen(Shot(where + " box " + std::to_string(++modals)));
                },
                [&](const std::string& f) { findings.push_back(where + ": " + f); });
        };
        {
            const auto closer = closingModals();
            open();
            SettleUntil([] { return !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); });
            Settle(60);
        }
        if (m.ModeIndex != mode) return;  // a mode switch: the mode's own audit covers it
        // The main window as a box or dialog that the step opened leaves it, at once.
        if (modals > 0) Find(where + ", its box closed", testing_support::AuditScreen(m));
        // The outermost panels it opened.
        std::vector<const ui::Control*> opened;
        const auto panelsAfter = ShownPanels();
        for (const ui::Control* c : panelsAfter)
            if (!panelsBefore.count(c) &&
                (!c->Container() || !panelsAfter.count(c->Container()) || panelsBefore.count(c->Container())))
                opened.push_back(c);
        for (const ui::Control* panel : opened) {
            Find(where, testing_support::AuditPanel(m, *panel));
            Find(where, testing_support::AuditScreen(m));
            ShotOfScreen(Shot(where + " " + panel->Path()));
            const PanelClose* close = nullptr;
            for (const PanelClose& pc : kPanelCloses)
                if (&pc.panel(m) == panel) close = &pc;
            if (!close) {
                // A tip or banner inside the mode's panel comes and goes with what the learner
                // does; a view of the page stays.
                if (panel->Container() || IsView(*panel)) continue;
                findings.push_back(where + ": " + panel->Path() + " opened with no close control");
                continue;
            }
            ui::Control& b = closeWith >= 0 ? m.popupButtons.Command12[closeWith] : close->close(m);
            if (!b.IsShown()) {
                findings.push_back(where + ": the close button " + b.Path() + " of " + panel->Path() + " is not shown");
                const_cast<ui::Control*>(panel)->SetVisible(false);
                continue;
            }
            {
                const auto closer = closingModals();
                actor->Click(b, ui::button::Left);
            }
            if (!SettleUntil([&] { return !panel->IsShown() && !w->WidgetOf(*panel)->isVisible(); }, 3000))
                findings.push_back(where + ": " + b.Path() + " did not close " + panel->Path());
        }
        bool windowClosed = false;
        for (const QWidget* t : ShownWindows()) {
            if (windowsBefore.count(t)) continue;
            windowClosed = true;
            // Until the window manager has placed a window just shown and the server shows it,
            // the window may still report an earlier place: it is looked at once it is exposed.
            SettleUntil([&] { return t->windowHandle() && t->windowHandle()->isExposed(); }, 3000);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            if (!screen.contains(t->frameGeometry()))
                findings.push_back(where + ": the window \"" + t->windowTitle().toStdString() +
                                   "\" reaches outside the screen");
            if (const auto* own = qobject_cast<const qt::FormWindow*>(t))
                Find(where, testing_support::AuditWindow(*own->Model()));
            ShotOfScreen(Shot(where + " window " + t->windowTitle().toStdString()));
            const_cast<QWidget*>(t)->close();
            if (!SettleUntil([&] { return !t->isVisible(); }, 3000))
                findings.push_back(where + ": the window \"" + t->windowTitle().toStdString() + "\" did not close");
        }
        // The main window as the dialog leaves it, at once.
        if (windowClosed) Find(where + ", closed", testing_support::AuditScreen(m));
        // Nothing it opened on the window stays.
        for (const ui::Control* c : ShownPanels())
            if (!panelsBefore.count(c) && !c->Container() && !IsView(*c))
                findings.push_back(where + ": " + c->Path() + " still stands after closing");
    }

    // Every item of `menu`, opened by `open` each time.
    void WalkMenu(const std::string& where, ui::Menu& menu, const std::function<void()>& open) {
        ItemPath path;
        std::vector<ItemPath> leaves;
        Leaves(menu, path, leaves);
        const int mode = Form().ModeIndex;
        for (const auto& leaf : leaves) {
            if (LeftOutItem(Captions(leaf))) continue;
            const std::string at = where + " › " + Joined(Captions(leaf));
            bool missing = false;
            Step(at, [&] {
                MenuChooser chooser(leaf, [&] {
                    QApplication::processEvents();
                    ShotOfScreen(Shot(at + " menu"));
                });
                open();
                missing = chooser.Missing();
            });
            // Opening the menu may hide or grey an item for the state an earlier one left.
            if (missing) std::cout << at << ": not offered when the menu opened\n";
            ++items;
            // An item that left the mode (a sub-mode, the next lesson's first mode) is
            // followed by the mode again.
            if (Form().ModeIndex != mode) testing_support::EnterMode(Form(), *actor, mode);
        }
    }

    // Reverse dictation's sentence-complete banner, brought by typing every covered word,
    // closed by Space, which goes on to the next sentence.
    void DoneBanner(const std::string& where) {
        app::MainForm& m = Form();
        const std::string at = where + " › every word typed";
        for (int k = 1; k <= m.presenter.SenWordCount; ++k)
            if (m.wordRows.SenWordLabel.Exists(k) && m.wordRows.SenWordLabel[k].MousePointer() == 99)
                actor->Type(m.wordRows.SenWordLabel[k].Caption() + " ");
        ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
        if (!SettleUntil([&] { return banner.IsShown(); }, 3000)) {
            findings.push_back(at + ": the sentence-complete banner never showed");
            return;
        }
        Settle(100);
        Find(at, testing_support::AuditPanel(m, banner));
        Find(at, testing_support::AuditScreen(m));
        const ui::Label& text = m.dictationElements.BackSenDoneText();
        // The sentence-complete text, or in test mode the verdict that takes its place.
        if (!text.IsShown() ||
            (text.Caption().rfind("句子拼写完成", 0) != 0 && text.Caption().rfind("您的本句得分为", 0) != 0))
            findings.push_back(at + ": the banner says \"" + text.Caption() + "\"");
        ShotOfScreen(Shot(at));
        actor->Key(ui::key::Space);
        if (!SettleUntil([&] { return !banner.IsShown(); }, 3000))
            findings.push_back(at + ": Space left the banner standing");
    }

    ui::Image* SettingsIcon() {
        auto& icons = Form().windowLayout.Image10;
        for (int k = 0; k <= icons.UBound(); ++k)
            if (icons.Exists(k) && icons[k].IsShown()) return &icons[k];
        return nullptr;
    }

    // What lies over a tab that a click did not open: how often a click reached the tabs'
    // handler since `clicksBefore` and the mode it left, the widget the click reached, the
    // pop-ups and boxes still open, and the shown controls over the tab's centre.
    std::string WhatCoversTab(int mode, int clicksBefore) {
        const ui::Control& tab = Form().tabs.TabImage[mode];
        const QPoint centre =
            w->ClientPosition(tab) + QPoint(w->PixelRect(tab).width() / 2, w->PixelRect(tab).height() / 2);
        std::ostringstream s;
        s << "the tabs' handler took " << tabClicks - clicksBefore << " clicks";
        if (tabClicks > clicksBefore) s << ", the last left mode " << modeAfterTabClick;
        s << "; ";
        const QWidget* hit = w->childAt(centre);
        s << "the click reached " << (hit ? hit->metaObject()->className() : "the window");
        if (hit && !hit->objectName().isEmpty()) s << " \"" << hit->objectName().toStdString() << "\"";
        if (const ui::Control* c = hit ? w->ControlOfWidget(hit) : nullptr) s << " of " << c->Path();
        if (const QWidget* popup = QApplication::activePopupWidget())
            s << "; a pop-up is open: " << popup->metaObject()->className();
        if (const QWidget* modal = QApplication::activeModalWidget())
            s << "; a box is open: \"" << modal->windowTitle().toStdString() << "\"";
        const ui::Point at = tab.FormPosition();
        const double x = at.X + tab.Width() / 2, y = at.Y + tab.Height() / 2;
        for (const auto& c : Form().Controls()) {
            if (!c->IsShown() || c.get() == &tab || c->kind() == ui::Kind::Timer || c->kind() == ui::Kind::Menu)
                continue;
            const ui::Point p = c->FormPosition();
            if (x >= p.X && x < p.X + c->Width() && y >= p.Y && y < p.Y + c->Height()) s << "; over it: " << c->Path();
        }
        for (const QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isVisible() && t->geometry().contains(w->mapToGlobal(centre)))
                s << "; window over it: " << t->metaObject()->className() << " \"" << t->windowTitle().toStdString()
                  << "\"";
        return s.str();
    }

    void WalkInState(bool maximised);

    std::unique_ptr<ScreenActor> actor;
    std::vector<std::string> findings;
    int items = 0, shots = 0;
    int tabClicks = 0, modeAfterTabClick = 0;  // clicks that reached the tabs' handler
};

// The walk in one window state; each state is a test of its own, so the two run side by side.
void MenuWalk::WalkInState(bool maximised) {
    app::MainForm& m = Form();
    actor = std::make_unique<ScreenActor>(*w);
    // Counted, so a mode that does not open tells whether its clicks were lost on the way to
    // the program or the program did not follow them.
    m.tabs.TabImage.Click = [this, handler = m.tabs.TabImage.Click](int index) {
        ++tabClicks;
        handler(index);
        modeAfterTabClick = Form().ModeIndex;
    };
    {
        const std::string state = maximised ? "maximised" : "normal";
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        Settle(200);
        for (int mode : testing_support::AuditedModes()) {
            if (mode == modes::ModeMini) continue;  // its menu is not walked (above)
            const std::string where = state + ", mode " + std::to_string(mode);
            const int clicksBefore = tabClicks;
            testing_support::EnterMode(m, *actor, mode);
            if (m.ModeIndex != mode) {
                // Told in the log; a second click decides.
                std::cout << where << ": the first click on the tab left mode " << m.ModeIndex << "; "
                          << WhatCoversTab(mode, clicksBefore) << "\n";
                testing_support::EnterMode(m, *actor, mode);
            }
            if (m.ModeIndex != mode) {
                ShotOfScreen(Shot(where + " not entered"));
                findings.push_back(where + ": the mode never opened (mode " + std::to_string(m.ModeIndex) + " shows; " +
                                   WhatCoversTab(mode, clicksBefore) + ")");
                // Its menu is walked all the same, the mode entered as the program enters it.
                ASSERT_NO_FATAL_FAILURE(DemoWindow::Enter(mode));
            }
            // Translation practice opens its menu by its option button, the others by their icon.
            ui::Control* icon = mode == modes::ModeText ? static_cast<ui::Control*>(&m.windowLayout.OptionCommand)
                                                        : static_cast<ui::Control*>(SettingsIcon());
            if (!icon || !icon->IsShown()) {
                findings.push_back(where + ": no settings icon shows");
                continue;
            }
            if (mode == modes::ModeBack) DoneBanner(where);
            ui::Menu* menu = modes::Row(mode).settingsMenu(m);
            ASSERT_NE(menu, nullptr) << where;
            WalkMenu(where + " › 设置", *menu, [&] { actor->Click(*icon, ui::button::Left); });
            if (mode == modes::ModeSen)
                WalkMenu(where + " › 朗读 (right button)", m.form2.audio.RightMenu,
                         [&] { actor->Click(m.sentenceNoteRow.SenPlayCommand, ui::button::Right); });
            // Controls that open a panel of their own in this mode.
            if (mode == modes::ModeAll) {
                Step(
                    where + " › Shift+click on a word",
                    [&] {
                        for (int k = 1; k <= m.fullTextWords.AllWordTextLabel.UBound(); ++k)
                            if (m.fullTextWords.AllWordTextLabel.Exists(k) &&
                                m.fullTextWords.AllWordTextLabel[k].IsShown() &&
                                std::isalpha(
                                    static_cast<unsigned char>(m.fullTextWords.AllWordTextLabel[k].Caption()[0]))) {
                                actor->ShiftClick(m.fullTextWords.AllWordTextLabel[k]);
                                break;
                            }
                    },
                    audio::AudioElements::kNoteImportCloseCommands[0]);
                const std::string link = m.windowLayout.RegLabel.Caption();
                m.windowLayout.RegLabel.SetCaption("语音");  // as before any lesson is loaded
                Step(where + " › the title bar's link 语音",
                     [&] { actor->Click(m.windowLayout.RegLabel, ui::button::Left); });
                m.windowLayout.RegLabel.SetCaption(link);
            }
        }
    }
    std::vector<std::string> faults;
    for (const std::string& f : findings) {
        const bool known = std::any_of(std::begin(kKnown), std::end(kKnown),
                                       [&](const Known& k) { return f.find(k.text) != std::string::npos; });
        if (known) std::cout << "known: " << f << "\n";
        else faults.push_back(f);
    }
    findings = faults;
    std::string leftOut;
    for (const LeftOut& l : kLeftOut) leftOut += std::string("  ") + l.caption + ": " + l.why + "\n";
    for (const char* menu : kNotWalked) leftOut += std::string("  the menu ") + menu + "\n";
    for (const Known& k : kKnown) leftOut += std::string("  known: ") + k.text + ": " + k.why + "\n";
    EXPECT_GT(items, 100) << "the walk chose too few items";
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings in " << items << " items:\n"
                                  << testing_support::AuditReport(findings) << "left out:\n"
                                  << leftOut;
}

TEST_F(MenuWalk, EveryItemAndPanelOpensDesignedOnTheScreenAndClosesLeavingNothingInTheNormalWindow) {
    WalkInState(false);
}

TEST_F(MenuWalk, EveryItemAndPanelOpensDesignedOnTheScreenAndClosesLeavingNothingInTheMaximisedWindow) {
    WalkInState(true);
}

// The walk under a tiling window manager (i3) and under xfwm4, in the normal window: every
// dialog, box and panel opens whole on the screen there too.
class MenuWalkUnder : public MenuWalk, public ::testing::WithParamInterface<support::WindowManagerKind> {
protected:
    MenuWalkUnder() {
        windowManagerKind = GetParam();
        shotFolder = std::string("menu-walk-") + support::NameOf(GetParam());
    }
    void SetUp() override {
        const std::string name = support::NameOf(GetParam());
        if (!Installed(name)) GTEST_SKIP() << name << " is not installed";
        MenuWalk::SetUp();
        if (!HasFatalFailure() && !IsSkipped()) ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    }
};

TEST_P(MenuWalkUnder, EveryItemAndPanelOpensDesignedOnTheScreenAndClosesLeavingNothingInTheNormalWindow) {
    WalkInState(false);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MenuWalkUnder,
                         ::testing::Values(support::WindowManagerKind::kI3, support::WindowManagerKind::kXfwm4),
                         [](const auto& info) { return std::string(support::NameOf(info.param)); });

}  // namespace menu_walk_screen_test
}  // namespace qt_test
