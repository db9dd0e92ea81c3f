// The screen audit right after each change of the window's state, in the real window under
// openbox: the mini player entered, its word tip closed, the mini player left, the maximised window with one mode changed for
// another and back, and the add-phrase dialog closed. Each stop is audited as soon as the X
// server shows the change, not once the screen has had time to settle, and a screenshot is
// kept of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cctype>
#include <string>
#include <vector>

#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "dictionary/face.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_panel_shown.h"
#include "dictionary/word_tip_form.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/mini_strip_controls.h"
#include "screen_actor.h"
#include "screen_picture.h"
#include "support/audit_walk.h"
#include "support/screen_audit.h"

namespace qt_test {
namespace state_changes_audit_screen_test {

constexpr int kAddPhraseItem = 5;  // "添加词组" of the word panel's edit menu
constexpr int kWordPointer = 99;   // the pointer over a word that can be looked up

// Counts the times a widget is hidden while it lives.
class HidesCounted : public QObject {
public:
    explicit HidesCounted(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~HidesCounted() override { widget_.removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &widget_ && e->type() == QEvent::Hide) ++count;
        return false;
    }
    int count = 0;

private:
    QWidget& widget_;
};

class StateChangesOnScreen : public DemoWindow {
protected:
    StateChangesOnScreen() {
        onCopy = true;
        withWindowManager = true;
    }

    // Once the X server shows the main window at the size the program gave it.
    bool Shown() {
        return SettleUntil([&] {
            const QWindow* handle = w->windowHandle();
            const double pixel = session->Form().Env().Desktop().TwipsPerPixel();
            return handle && handle->isExposed() && std::abs(handle->width() - session->Form().Width() / pixel) <= 1 &&
                   std::abs(handle->height() - session->Form().Height() / pixel) <= 1;
        });
    }

    void Audit(const std::string& where) {
        for (const std::string& f : testing_support::AuditScreen(session->Form())) findings.push_back(where + ": " + f);
        // Nothing of the program stands on the screen beside what this state shows.
        for (const QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isVisible() && t->windowHandle() && t->windowHandle()->isExposed() && !allowed(t))
                findings.push_back(where + ": a window " + t->metaObject()->className() + " \"" +
                                   t->windowTitle().toStdString() + "\" stands at " + std::to_string(t->x()) + "," +
                                   std::to_string(t->y()) + " " + std::to_string(t->width()) + "x" +
                                   std::to_string(t->height()));
        w->grab().toImage().save(
            QString::fromStdString((ArtifactFolder() / ("state-" + FileSafe(where) + ".png")).string()));
    }

    std::vector<std::string> findings;
    std::function<bool(const QWidget*)> allowed = [](const QWidget*) { return false; };
};

TEST_F(StateChangesOnScreen, EveryTextShowsWholeRightAfterEachChangeOfState) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);

    // The mini player: the window turns into the strip where it stands, never leaving the
    // screen (hidden, it leaves the screen empty until the window manager maps it again).
    HidesCounted hides(*w);
    actor.Click(m.windowLayout.MiniLabel, ui::button::Left);
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeMini && w->windowHandle()->isExposed(); }))
        << "the mini player never showed";
    EXPECT_EQ(hides.count, 0) << "the window was hidden " << hides.count << " times on its way to the mini player";
    ASSERT_TRUE(Shown());
    Audit("the mini player entered");
    // A word's tip, opened by a right click on the word and closed by a press on the strip's
    // grip, leaves nothing of itself on the screen.
    const qt::FormWindow* tip = nullptr;
    for (int k = 1; k <= m.miniStrip.MiniEnglishTextLabel.UBound(); ++k)
        if (m.miniStrip.MiniEnglishTextLabel.Exists(k) &&
            m.miniStrip.MiniEnglishTextLabel[k].MousePointer() == kWordPointer) {
            actor.Click(m.miniStrip.MiniEnglishTextLabel[k], ui::button::Right);
            break;
        }
    ASSERT_TRUE(SettleUntil([&] {
        tip = env->Front().WindowOf(m.dictionary.Form3);
        return tip && tip->isVisible() && tip->windowHandle()->isExposed();
    })) << "no word tip";
    actor.Click(m.miniStrip.Image15, ui::button::Left);
    ASSERT_TRUE(SettleUntil([&] { return !m.dictionary.Form3.Visible(); })) << "the word tip stayed";
    Settle(300);
    Audit("the mini player's word tip closed");
    m.form2.miniPlayer.MiniExit.Click(1);
    ASSERT_TRUE(Shown());
    Audit("the mini player left");

    // The maximised window: a mode, another, and the first again.
    m.layout.MaxCommand_Click();
    ASSERT_TRUE(Shown());
    Audit("maximised");
    for (int mode : {modes::ModeSen, modes::ModeAll, modes::ModeSen}) {
        actor.Click(m.tabs.TabImage[mode], ui::button::Left);
        ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == mode; }));
        Audit("maximised, mode " + std::to_string(mode) + " entered");
    }
    m.layout.NormalCommand_Click();
    ASSERT_TRUE(Shown());
    Audit("back to the normal window");

    // The add-phrase dialog of the word panel's menu, audited with what the screen shows of
    // it, and the window right after it closed.
    testing_support::EnterMode(m, actor, modes::ModeAll);
    for (int k = 1; k <= m.fullTextWords.AllWordTextLabel.UBound(); ++k)
        if (m.fullTextWords.AllWordTextLabel.Exists(k) && m.fullTextWords.AllWordTextLabel[k].IsShown() &&
            std::isalpha(static_cast<unsigned char>(m.fullTextWords.AllWordTextLabel[k].Caption()[0]))) {
            actor.Click(m.fullTextWords.AllWordTextLabel[k], ui::button::Right);
            break;
        }
    ASSERT_TRUE(SettleUntil([&] { return dictionary::WordPanelShown(m); })) << "no word panel";
    m.form2.dictionary.EditSet.Click(kAddPhraseItem);
    ui::Form& dialog = m.editing.Form13();
    qt::FormWindow* shown = env->Front().WindowOf(dialog);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(SettleUntil([&] { return shown->isVisible() && shown->windowHandle()->isExposed(); })) << "no dialog";
    Settle(200);
    for (const std::string& f : testing_support::AuditWindow(dialog)) findings.push_back("the add-phrase dialog: " + f);
    // What the screen shows where the dialog stands is the dialog's own picture.
    const QImage own = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage onScreen = ScreenPicture().copy(shown->geometry()).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < std::min(own.height(), onScreen.height()); ++y)
        for (int x = 0; x < std::min(own.width(), onScreen.width()); ++x)
            if (own.pixel(x, y) != onScreen.pixel(x, y)) ++differing;
    onScreen.save(QString::fromStdString((ArtifactFolder() / "state-the-add-phrase-dialog.png").string()));
    // A caret blinking in its box may differ between the two pictures, no more.
    EXPECT_LE(differing, 40) << differing << " pixels of the screen over the dialog are not the dialog's own";
    shown->close();
    ASSERT_TRUE(SettleUntil([&] { return !shown->isVisible(); }));
    Audit("the add-phrase dialog closed");

    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

}  // namespace state_changes_audit_screen_test
}  // namespace qt_test
