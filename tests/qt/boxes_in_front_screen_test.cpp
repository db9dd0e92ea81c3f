// Message boxes in the real window, under each window manager a learner runs and with no
// window manager at all: each box
// stands in front of the window it was opened from (the X server's stacking order) and has
// the keyboard, so that Return pressed on the X server answers it. The bulk add shows its
// boxes while it minimises the main window and keeps its own windows up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "content/face.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/face.h"
#include "keyboard_wait.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "platform/media_fixture.h"
#include "settings_menu_clicks.h"
#include "x11_stacking_probe.h"
#include "x_tools.h"

namespace qt_test {
namespace boxes_in_front_screen_test {

// How long a box is given to come in front with the keyboard, and to go on Return.
constexpr qint64 kBoxDeadlineMs = 10'000;

// What became of one message box or dialog of Qt's (its text, or a dialog's title).
struct SeenBox {
    std::string text;
    bool inFront = false;      // over the window it was opened from, on the X server
    bool hadKeyboard = false;  // the active window
    bool answeredReturn = false;
    // Once the window manager gave it the keyboard, the box kept it until it went: a key the
    // learner presses on it goes nowhere else.
    bool keptKeyboard = true;
    bool xHadKeyboard = false;  // the X focus and the window manager's active window
    std::string stacking;
    std::string keyboardAfter;  // where the keyboard was when Return had not answered it
    std::string keyboardMoves;  // where the keyboard was while the box was open
};

// Answers every message box that opens with Return pressed on the X server, once the box
// stands over `opener` with the keyboard or its deadline has passed; a box Return does not
// close is closed by hand, so that the test goes on. It keeps looking while the key is on its
// way, so that the keyboard leaving the box for a moment is seen.
class BoxWatcher {
    static constexpr const char* kSeenMark = "boxWatcherSaw";

public:
    explicit BoxWatcher(const QWidget& opener) : opener_(opener) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start(20);
    }
    ~BoxWatcher() { key_.waitForFinished(); }
    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void Look() {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A box made where the last one was has its address: a mark tells them apart.
        const bool fresh = box && !box->property(kSeenMark).toBool();
        if (open_ && (fresh || !box)) {
            // The box went: by the Return pressed, unless it was closed by hand.
            if (returned_) seen_.back().answeredReturn = true;
            open_ = false;
        }
        if (fresh) {
            box->setProperty(kSeenMark, true);
            auto* message = qobject_cast<QMessageBox*>(box);
            seen_.emplace_back();
            seen_.back().text = (message ? message->text() : box->windowTitle()).toStdString();
            since_.start();
            returned_ = false;
            open_ = true;
            timeline_.clear();
            lastKeyboard_.clear();
        }
        if (!open_ || !box->isVisible()) return;
        SeenBox& s = seen_.back();
        NoteWhereTheKeyboardIs(*box);
        // By the X server and the window manager: Qt calls the box active all the while.
        if (x_.HasKeyboard(static_cast<xcb_window_t>(box->winId()))) s.xHadKeyboard = true;
        else if (s.xHadKeyboard) s.keptKeyboard = false;
        if (!s.keptKeyboard) s.keyboardMoves = timeline_;
        if (!returned_) {
            s.inFront = StackingPlacesOf(*box, opener_).UpperOver();
            // By the X server and the window manager too: Qt can call the box active while
            // the window manager still has the X focus on another window for a moment, and a
            // Return pressed then goes there.
            s.hadKeyboard = HasTheKeyboard(x_, *box);
            if (!(s.inFront && s.hadKeyboard) && since_.elapsed() < kBoxDeadlineMs) return;
            s.stacking = StackingOf(*box, "box", opener_, "window it was opened from");
            returned_ = true;
            timeline_ += " | Return at " + std::to_string(since_.elapsed()) + " ms";
            since_.start();
            key_.waitForFinished();  // the last box's key, where this box came before it ended
            key_.start("xdotool", {"key", "--clearmodifiers", "Return"});
            return;
        }
        if (since_.elapsed() > kBoxDeadlineMs) {
            returned_ = false;  // Return went elsewhere
            seen_.back().keyboardAfter = "the box is " + Named(box->winId()) + ", the window it was opened from " +
                                         Named(opener_.winId()) +
                                         "; the window manager's active window / the X focus / Qt's active window "
                                         "since the box came:" +
                                         timeline_;
            box->accept();
        }
    }

    // A window by its id, and by its title where it is one of the program's, for a failure's message.
    static std::string Named(WId id) {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id)
                return std::to_string(id) + " '" +
                       (w->windowTitle().isEmpty() ? QString(w->metaObject()->className()) : w->windowTitle())
                           .toStdString() +
                       "'";
        return std::to_string(id);
    }

    // Each change of who has the keyboard while the box is open, up to its last look, for a
    // failure's message.
    void NoteWhereTheKeyboardIs(const QWidget& box) {
        const QWidget* active = QApplication::activeWindow();
        const std::string now = Named(x_.ActiveWindow()) + "/" + Named(x_.InputFocus()) + "/" +
                                (active ? Named(active->winId()) : std::string("none"));
        if (now == lastKeyboard_) return;
        lastKeyboard_ = now;
        timeline_ += " | " + std::to_string(since_.elapsed()) + " ms: " + now + (&box == active ? " (box)" : "");
    }

    const QWidget& opener_;
    support::XFocus x_;
    std::string timeline_, lastKeyboard_;  // active window / X focus / Qt's active window
    QTimer poll_;
    QProcess key_;
    bool open_ = false;  // the last box seen is still open
    QElapsedTimer since_;
    bool returned_ = false;
    std::vector<SeenBox> seen_;
};

// The desktop a case runs on: a window manager of a learner's, or none at all.
using Desk = std::optional<support::WindowManagerKind>;

std::vector<Desk> EveryDesk() {
    std::vector<Desk> desks(std::begin(kLearnersWindowManagers), std::end(kLearnersWindowManagers));
    desks.push_back(std::nullopt);
    return desks;
}

std::string DeskName(const ::testing::TestParamInfo<Desk>& info) {
    if (!info.param) return "WithoutWindowManager";
    std::string name = support::NameOf(*info.param);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Under" + name;
}

class BoxesInFront : public DemoWindow, public ::testing::WithParamInterface<Desk> {
protected:
    BoxesInFront() {
        onCopy = true;
        withWindowManager = GetParam().has_value();
        if (withWindowManager) windowManagerKind = *GetParam();
    }
    void SetUp() override {
        if (GetParam() && !Installed(support::NameOf(*GetParam())))
            GTEST_SKIP() << support::NameOf(*GetParam()) << " is not installed";
        DemoWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (withWindowManager) ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    }
    void ClickOnScreen(ui::Form& form, ui::Control& c) { ASSERT_TRUE(ClickThroughServer(*env, form, c)); }
    bool ChooseFromSettingsMenu(const std::vector<std::string>& path) {
        return ChooseFromTheSettingsMenu(*env, session->Form(), path);
    }
};

void ExpectEachInFrontAndAnswered(const std::vector<SeenBox>& seen) {
    for (const SeenBox& s : seen) {
        SCOPED_TRACE("the box '" + s.text + "'");
        EXPECT_TRUE(s.inFront) << s.stacking;
        EXPECT_TRUE(s.hadKeyboard) << "the box never had the keyboard";
        EXPECT_TRUE(s.keptKeyboard) << "the keyboard left the box while it was open:" << s.keyboardMoves;
        EXPECT_TRUE(s.answeredReturn) << "Return did not answer it: " << s.keyboardAfter;
    }
}

// The bulk add of one pair: the wait notice and then the completion box, each in front of
// the bulk-add window with the keyboard, answered by Return; the pair is added.
TEST_P(BoxesInFront, TheBulkAddsBoxesStandInFrontAndAnswerReturn) {
    app::MainForm& m = session->Form();
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    editing::AddSentenceForm& add = m.editing.Form8();
    if (!add.Visible()) add.Show(false, &m);
    ClickOnScreen(add, add.Command2);  // "批量添加"
    editing::BulkImportForm& bulk = m.editing.Form10();
    ASSERT_TRUE(SettleUntil([&] { return bulk.Visible(); })) << "the bulk add never opened";
    qt::FormWindow* bulkWindow = env->Front().WindowOf(bulk);
    ASSERT_NE(bulkWindow, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return bulkWindow->windowHandle() && bulkWindow->windowHandle()->isExposed(); }));
    bulk.Option1.SetValue(true);  // English first
    bulk.Text1.SetText("This is one.\r\n这是一。\r\n");

    BoxWatcher watcher(*bulkWindow);
    ClickOnScreen(bulk, bulk.Command1);  // "确定"
    ASSERT_TRUE(SettleUntil([&] { return !bulk.Visible(); }, 60'000)) << "the bulk add never ended";
    Settle(100);  // the watcher sees the last box gone
    const std::vector<SeenBox>& seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 2u) << "the wait notice and the completion box";
    EXPECT_NE(seen.back().text.find("批量添加句子完成"), std::string::npos) << seen.back().text;
    ExpectEachInFrontAndAnswered(seen);
}

// The first notice of a session, opened from a popup menu chosen with the mouse: the settings
// icon's "将当前句设为重点句" tells that the sentence is marked. The notice has the keyboard
// at once, in front of the main window, and Return answers it.
TEST_P(BoxesInFront, TheFirstNoticeOfASessionFromASettingsMenuHasTheKeyboard) {
    app::MainForm& m = session->Form();
    qt::FormWindow* mainWindow = env->Front().WindowOf(m);
    ASSERT_NE(mainWindow, nullptr);
    BoxWatcher watcher(*mainWindow);
    ASSERT_TRUE(ChooseFromSettingsMenu({"将当前句设为重点句"}));
    ASSERT_TRUE(SettleUntil(
        [&] {
            return !watcher.Seen().empty() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
        },
        60'000))
        << "the notice never opened, or never closed";
    Settle(100);  // the watcher sees the box gone
    const std::vector<SeenBox>& seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen.front().text.find("已将当前句子设为重点句"), std::string::npos) << seen.front().text;
    ExpectEachInFrontAndAnswered(seen);
}

// Each item of a mode's settings menu that opens a message box or one of Qt's dialogs, in an
// order in which each opens it on the demo's first lesson (the key sentence is marked before
// the items it brings, test mode is chosen before the items it shows, the lesson is rewritten
// last); what its box says, or its dialog's title (none: a step that opens no box).
struct MenuBox {
    int mode;
    std::vector<std::string> path;
    const char* says;
};
const MenuBox kMenuBoxes[] = {
    {modes::ModeAll, {"只显示重点句"}, "当前课文中没有重点句"},
    {modes::ModeAll, {"将当前句设为重点句"}, "已将当前句子设为重点句"},
    {modes::ModeAll, {"界面设置", "设置重点句颜色"}, "选择颜色"},
    {modes::ModeAll, {"取消当前句为重点句"}, "已取消当前句子为重点句"},
    {modes::ModeAll, {"设置重点词"}, "添加重点词方法"},
    {modes::ModeAll, {"界面设置", "设置背景颜色", "自定义"}, "选择颜色"},
    {modes::ModeAll, {"界面设置", "设置重点词颜色"}, "选择颜色"},
    {modes::ModeAll, {"字体设置", "全文模式字体设置", "英文字体"}, "选择字体"},
    {modes::ModeAll, {"字体设置", "全文模式字体设置", "中文字体"}, "选择字体"},
    {modes::ModeAll, {"字体设置", "单句模式字体设置", "英文字体"}, "选择字体"},
    {modes::ModeAll, {"字体设置", "单句模式字体设置", "中文字体"}, "选择字体"},
    {modes::ModeAll, {"开启中文朗读"}, "开启中文朗读后"},
    {modes::ModeAll, {"音量调节"}, "如果您需要增大中文朗读音量"},
    {modes::ModeText, {"界面设置", "英文遮挡色"}, "选择颜色"},
    {modes::ModeText, {"界面设置", "中文遮挡色"}, "选择颜色"},
    {modes::ModeVoice, {"单词标注色"}, "选择颜色"},
    {modes::ModeCurrentWord, {"使用说明"}, "单词类型"},
    {modes::ModeWriteWord, {"听写模式", "测试模式"}, nullptr},
    {modes::ModeWriteWord, {"查看评分标准"}, "听写中使用词义、音标等提示"},
    {modes::ModeBack, {"查看评分标准"}, "听写中使用词义、音标等提示"},
    {modes::ModeAll, {"辅助功能", "句子编辑", "合并句子", "将当前句与下一句合并"}, "句子合并完成"},
    {modes::ModeAll, {"辅助功能", "句子编辑", "删除句子"}, "已将当前句从本课删除"},
};

// Every box of the table: each stands over the main window with the keyboard and Return
// answers it. A window of the program's own that an item opens beside its box is closed
// before the next item.
TEST_P(BoxesInFront, EveryBoxASettingsMenuItemOpensStandsInFrontAndAnswersReturn) {
    app::MainForm& m = session->Form();
    qt::FormWindow* mainWindow = env->Front().WindowOf(m);
    ASSERT_NE(mainWindow, nullptr);
    for (const MenuBox& item : kMenuBoxes) {
        std::string where = "mode " + std::to_string(item.mode) + " › 设置";
        for (const std::string& caption : item.path) where += " › " + caption;
        SCOPED_TRACE(where);
        if (m.ModeIndex != item.mode) {
            // The dictation modes share a panel: the tab picks which one it shows.
            m.dictation.WriteMode = modes::Row(item.mode).dictation.writeMode;
            ASSERT_NO_FATAL_FAILURE(Enter(item.mode));
        }
        std::vector<const ui::Form*> shownBefore;
        for (const ui::Form* f : env->Forms())
            if (f->Visible()) shownBefore.push_back(f);
        BoxWatcher watcher(*mainWindow);
        if (!ChooseFromSettingsMenu(item.path)) continue;
        if (!item.says) {
            Settle(100);
            EXPECT_TRUE(watcher.Seen().empty()) << "a step opened a box: " << watcher.Seen().front().text;
            continue;
        }
        EXPECT_TRUE(SettleUntil(
            [&] {
                return !watcher.Seen().empty() && !QApplication::activeModalWidget() &&
                       !QApplication::activePopupWidget();
            },
            60'000))
            << (watcher.Seen().empty() ? std::string("no box opened")
                                       : "a box never closed: '" + watcher.Seen().back().text + "'");
        Settle(100);  // the watcher sees the box gone
        // What a failed item left open goes, so that the next item starts clean.
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            box->reject();
            SettleUntil([] { return !QApplication::activeModalWidget(); });
        }
        const std::vector<SeenBox>& seen = watcher.Seen();
        if (seen.empty()) continue;
        EXPECT_NE(seen.front().text.find(item.says), std::string::npos) << seen.front().text;
        ExpectEachInFrontAndAnswered(seen);
        for (ui::Form* f : env->Forms())
            if (f->Visible() && std::find(shownBefore.begin(), shownBefore.end(), f) == shownBefore.end()) f->Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManager, BoxesInFront, ::testing::ValuesIn(EveryDesk()), DeskName);

}  // namespace boxes_in_front_screen_test
}  // namespace qt_test
