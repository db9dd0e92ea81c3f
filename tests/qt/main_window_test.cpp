// The program's main window on the demo folder, started as the executable starts it,
// with the real services in silent mode.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "layout/layout_elements.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "qt/fonts.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/lesson_step_controls.h"
#include "video/video_elements.h"

namespace qt_test {
namespace main_window_test {

const ui::Control& Outermost(const ui::Control& c) {
    const ui::Control* top = &c;
    while (top->Container()) top = top->Container();
    return *top;
}

// Every control a learner can see lies in the tab strip, the tree, a mode panel or the
// window's frame (caption buttons, option strip, skin, progress row), and
// the only mode panel shown is the current mode's.
void ExpectOnlyPlacedPanelsShow(app::MainForm& m) {
    std::set<const ui::Control*> placed = {&m.course.TreeView1,
                                           &m.tabs.VideoTabCaption,
                                           &m.modesElements.TitleIcon(),
                                           &m.windowFrame.ExitCommand,
                                           &m.windowFrame.MaxCommand,
                                           &m.windowFrame.NormalCommand,
                                           &m.windowFrame.MiniCommand,
                                           &m.layoutElements.OptionPicture(),
                                           &m.windowFrame.VersionLabel,
                                           &m.videoElements.VideoPaneEdgeLabel(),
                                           &m.dictationElements.TestProgressPicture()};
    // The skin of the frame.
    for (const ui::ControlArrayBase* skin : {static_cast<const ui::ControlArrayBase*>(&m.windowLayout.FaceImage),
                                             static_cast<const ui::ControlArrayBase*>(&m.windowLayout.Image5),
                                             static_cast<const ui::ControlArrayBase*>(&m.windowLayout.Image6),
                                             static_cast<const ui::ControlArrayBase*>(&m.windowLayout.Image8),
                                             static_cast<const ui::ControlArrayBase*>(&m.windowFrame.Image14),
                                             static_cast<const ui::ControlArrayBase*>(&m.windowFrame.Image9)})
        for (int k = 0; k <= skin->UBound(); ++k)
            if (const ui::Control* c = skin->ElementAt(k)) placed.insert(c);
    for (const modes::ModeRow& row : modes::Rows()) {
        if (row.tab) placed.insert(row.tab(m));
        const ui::PictureBox* panel = row.panel(m);
        if (panel) placed.insert(panel);
        if (row.mode != modes::ModeMini) {
            EXPECT_EQ(panel->IsShown(), row.mode == m.ModeIndex) << panel->Path();
        }
    }
    for (const auto& c : m.Controls()) {
        if (c->kind() == ui::Kind::Timer || c->kind() == ui::Kind::Menu || !c->IsShown()) continue;
        const ui::Control& top = Outermost(*c);
        const bool onTabStrip = top.Name() == "TabCaptionLabel" || top.Name() == "ModeShape";
        EXPECT_TRUE(placed.count(&top) || onTabStrip) << c->Path() << " shows outside the placed panels";
    }
}

// The shown words of sentence `sentence` (1-based) of the full-text page, in order.
std::string ShownSentence(const app::MainForm& m, int sentence) {
    std::string text;
    int ends = 0;
    for (int i = 1; i <= m.AllWordCount; ++i) {
        const ui::Label& l = m.fullTextWords.AllWordTextLabel[i];
        if (!l.Caption().empty() && l.Caption().front() == '#') {
            if (++ends > sentence) break;
            continue;
        }
        if (ends + 1 == sentence && l.IsShown()) text += l.Caption();
    }
    return text;
}

// The program started on the demo folder as the executable starts it.
class MainWindow : public DemoWindow {};

TEST_F(MainWindow, StartsOnTheDemoFolderWithTheCoursesAndTheFirstLessonOnItsPage) {
    app::MainForm& m = session->Form();
    ASSERT_TRUE(w->isVisible());

    // Courses of three and four lessons, a video course of two, the ten notebooks and three
    // custom books of 100, the first lesson chosen.
    ASSERT_EQ(m.course.TreeView1.NodeCount(), 326);
    EXPECT_EQ(m.course.TreeView1.NodeAt(1).Text(), "英语口语8000句");
    EXPECT_EQ(m.course.TreeView1.NodeAt(1).ChildCount(), 3);
    EXPECT_EQ(m.course.TreeView1.NodeAt(5).ChildCount(), 4);
    EXPECT_EQ(m.course.TreeView1.NodeAt(13).Text(), "我的笔记本");
    EXPECT_EQ(m.course.TreeView1.NodeAt(13).ChildCount(), 10);
    EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
    EXPECT_TRUE(m.course.TreeView1.NodeAt(1).Expanded()) << "the chosen lesson's course stays closed";

    // The window fits the screen; the tree sits left of the page, both inside it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "window off the screen";
    const QRect client = w->rect();
    const QRect tree = w->PixelRect(m.course.TreeView1);
    // The page lies on the full-text panel: its place in the window's client area.
    const QRect page(w->ClientPosition(m.fullTextView.AllWordTextPicture),
                     w->PixelRect(m.fullTextView.AllWordTextPicture).size());
    EXPECT_TRUE(client.contains(tree));
    EXPECT_TRUE(client.contains(page));
    EXPECT_LT(tree.right(), page.left());
    EXPECT_GT(page.width(), client.width() / 2);
    EXPECT_GT(tree.height(), client.height() / 2);

    // The lesson's first sentence is on the page, underlined as the current one.
    ASSERT_GE(m.AllSenCount, 3);
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(ShownSentence(m, 1), m.lessonTexts.EnglishTextLabel[1].Caption());
    EXPECT_NE(ShownSentence(m, 1), "");
    for (int i = 1; i <= m.presenter.AllSenOffset + 1; ++i) {
        const ui::Label& word = m.fullTextWords.AllWordTextLabel[i];
        if (!word.IsShown()) continue;
        const QPoint at = w->ClientPosition(word);
        EXPECT_TRUE(page.contains(at)) << i << " '" << word.Caption() << "' off the page";
    }
    const ui::Label& first = m.fullTextWords.AllWordTextLabel[1];
    EXPECT_TRUE(first.IsShown());
    EXPECT_TRUE(m.fullTextWords.AllWordLine[1].IsShown()) << "the current sentence is not underlined";
    ExpectOnlyPlacedPanelsShow(m);

    // ... and it is being played from the lesson's recording.
    const platform::MediaPlayer* player = m.audio.LessonMediaPlayer();
    ASSERT_NE(player, nullptr) << "no lesson player";
    EXPECT_NE(player->Url().find("Sound"), std::string::npos) << player->Url();
    EXPECT_TRUE(std::filesystem::is_regular_file(player->Url())) << player->Url();
    // Still playing, or on a slow machine already paused past the sentence's start.
    EXPECT_TRUE(player->GetPlayState() == platform::PlayState::Playing ||
                player->CurrentPosition() > m.StretchStart.Seconds())
        << "the first sentence was not played";

    // Ink where the first word is drawn.
    const QImage shot = w->grab().toImage();
    const QRect word(w->ClientPosition(first), w->PixelRect(first).size());
    int dark = 0;
    for (int y = word.top(); y <= word.bottom(); ++y)
        for (int x = word.left(); x <= word.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 10) << "no text drawn for '" << first.Caption() << "'";
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
        QString::fromStdString((ArtifactFolder() / "qt-main-window.png").string()));

    // Another lesson chosen in the tree takes the page, still tidy.
    const std::string firstSentence = ShownSentence(m, 1);
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(3));
    ASSERT_TRUE(SettleUntil([&] { return m.NodeIndex == 3 && ShownSentence(m, 1) != firstSentence; }))
        << "node " << m.NodeIndex << " shows '" << ShownSentence(m, 1) << "'";
    EXPECT_EQ(m.NodeIndex, 3);
    EXPECT_NE(ShownSentence(m, 1), firstSentence);
    EXPECT_EQ(ShownSentence(m, 1), m.lessonTexts.EnglishTextLabel[1].Caption());
    EXPECT_TRUE(page.contains(w->ClientPosition(m.fullTextWords.AllWordTextLabel[1])));
    ExpectOnlyPlacedPanelsShow(m);

    // The page's next-lesson button, clicked on the screen, opens the lesson after it.
    const std::string secondLesson = ShownSentence(m, 1);
    QWidget* next = w->WidgetOf(m.lessonSteps.NextLessonCommand);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->property("text").toString(), QString::fromUtf8("下一课"));
    const QPoint centre(next->width() / 2, next->height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(centre), QPointF(centre), QPointF(next->mapToGlobal(centre)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(next, &e);
    }
    ASSERT_TRUE(SettleUntil([&] { return m.NodeIndex == 4 && ShownSentence(m, 1) != secondLesson; }))
        << "node " << m.NodeIndex << " shows '" << ShownSentence(m, 1) << "'";
    EXPECT_EQ(m.NodeIndex, 4);
    EXPECT_NE(ShownSentence(m, 1), secondLesson);
    EXPECT_NE(ShownSentence(m, 1), "");
    ExpectOnlyPlacedPanelsShow(m);
}

// The lesson on the page is always the one selected in the tree, also when the
// selection moves with the arrow keys.
TEST_F(MainWindow, ArrowKeysInTheCourseTreeOpenTheLessonTheySelect) {
    app::MainForm& m = session->Form();
    auto* tree = qobject_cast<QTreeWidget*>(w->WidgetOf(m.course.TreeView1));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
    m.course.TreeView1.SetFocus();
    ASSERT_TRUE(SettleUntil([&] { return w->focusWidget() == tree; }));

    struct Step {
        int key;
        int node;
    };
    std::string shown = ShownSentence(m, 1);
    for (const Step step : {Step{Qt::Key_Down, 3}, Step{Qt::Key_Down, 4}, Step{Qt::Key_Up, 3}}) {
        SCOPED_TRACE(step.node);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, step.key, Qt::NoModifier);
            QApplication::sendEvent(w->focusWidget(), &e);
        }
        EXPECT_TRUE(SettleUntil([&] { return m.NodeIndex == step.node; })) << "lesson of node " << m.NodeIndex;
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(step.node));
        EXPECT_EQ(m.course.TreeView1.NodeAt(step.node).Text(), m.course.AllLessonTitleLabel.Caption());
        EXPECT_NE(ShownSentence(m, 1), shown);
        EXPECT_EQ(ShownSentence(m, 1), m.lessonTexts.EnglishTextLabel[1].Caption());
        shown = ShownSentence(m, 1);
    }
}

// A press and release of the left button at a point of the window's client area, sent to
// the widget there as the window system would.
void ClickAt(QWidget& window, QPoint at) {
    QWidget* target = window.childAt(at);
    if (!target) target = &window;
    const QPoint local = target->mapFrom(&window, at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}

// A key pressed and released on the focused widget.
void PressKey(QWidget& window, int qtKey, const QString& text = QString()) {
    QWidget* focused = window.focusWidget() ? window.focusWidget() : &window;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(focused, &e);
    }
}

// The dictation tab clicked on the screen opens free spelling with its panel and its box;
// keys reach the window's keyboard map with their codes before the box, so Page Down
// moves the sentence while the box keeps the focus, and a letter typed then lands in it.
TEST_F(MainWindow, ATabClickShowsItsPanelAndKeysReachTheWindowBeforeTheBox) {
    app::MainForm& m = session->Form();
    ASSERT_GE(m.AllSenCount, 3);
    m.dictation.WriteMode = 1;
    const ui::Image& tab = m.tabs.TabImage[modes::ModeWriteWord];
    ASSERT_TRUE(tab.IsShown());
    ClickAt(*w, w->ClientPosition(tab) + QPoint(w->PixelRect(tab).width() / 2, w->PixelRect(tab).height() / 2));
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeWrite; })) << "mode " << m.ModeIndex;
    EXPECT_TRUE(m.spelling.WriteModePicture.IsShown());
    EXPECT_FALSE(m.tabs.AllWordModePicture.IsShown());
    QWidget* box = w->WidgetOf(m.spelling.WriteText);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    ASSERT_TRUE(SettleUntil([&] { return w->focusWidget() == box; })) << "the focus is not in the spelling box";
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-tab-click.png").string()));

    std::vector<std::string> arrived;
    auto windowKeys = m.KeyDown;
    m.KeyDown = [&](int& code, int shift) {
        arrived.push_back("window " + std::to_string(code));
        windowKeys(code, shift);
    };
    m.spelling.WriteText.KeyDown = [&](int& code, int) { arrived.push_back("box " + std::to_string(code)); };

    const int before = m.CurrentSentence;
    PressKey(*w, Qt::Key_PageDown);
    EXPECT_TRUE(SettleUntil([&] { return m.CurrentSentence == before + 1; })) << "sentence " << m.CurrentSentence;
    EXPECT_EQ(w->focusWidget(), box);
    PressKey(*w, Qt::Key_A, "a");
    EXPECT_TRUE(SettleUntil([&] { return m.spelling.WriteText.Text() == "a"; }))
        << "'" << m.spelling.WriteText.Text() << "'";
    EXPECT_EQ(arrived, (std::vector<std::string>{"window 34", "box 34", "window 65", "box 65"}));
    EXPECT_EQ(m.CurrentSentence, before + 1);
    m.KeyDown = windowKeys;
}

// Word dictation typed into on the screen: the word typed and a space reveal it and move
// the box on; free spelling with its English shown marks a wrong letter red and
// underlined in the sentence box itself.
TEST_F(MainWindow, TypingRevealsDictationWordsAndFreeSpellingMarksTheWrongLetter) {
    app::MainForm& m = session->Form();
    m.dictation.WriteMode = 2;
    const ui::Image& tab = m.tabs.TabImage[modes::ModeWriteWord];
    ASSERT_TRUE(tab.IsShown());
    const QPoint tabCentre =
        w->ClientPosition(tab) + QPoint(w->PixelRect(tab).width() / 2, w->PixelRect(tab).height() / 2);
    ClickAt(*w, tabCentre);
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeWriteWord; })) << "mode " << m.ModeIndex;
    QWidget* box = w->WidgetOf(m.wordDictation.WriteWordText);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return w->focusWidget() == box; })) << "the focus is not in the dictation box";
    const int first = m.presenter.WriteWordIndex;
    ASSERT_GE(first, 1);
    const QPoint before = box->pos();
    for (char c : m.wordDictationRow.WriteWordLabel[first].Caption())
        PressKey(*w, std::toupper(static_cast<unsigned char>(c)), QString(QChar(c)));
    PressKey(*w, Qt::Key_Space, " ");
    ASSERT_TRUE(SettleUntil(
        [&] { return m.presenter.WriteWordIndex != first || m.dictationElements.WriteSenDoneTip().Visible(); }));
    EXPECT_EQ(m.wordDictationRow.WriteWordLabel[first].ForeColor(), ui::color::Black);
    EXPECT_FALSE(m.wordDictationRow.WriteWordLine[first].Visible());
    if (!m.dictationElements.WriteSenDoneTip().Visible()) {
        EXPECT_TRUE(SettleUntil([&] { return box->pos() != before; })) << "the box stayed on the word typed";
    }
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-word-dictation.png").string()));

    m.presenter.WriteEnglishCheck = 1;
    m.dictation.WriteMode = 1;
    ClickAt(*w, tabCentre);
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeWrite; })) << "mode " << m.ModeIndex;
    m.presenter.ShowCurrentSen();
    QWidget* spell = w->WidgetOf(m.spelling.WriteText);
    ASSERT_NE(spell, nullptr);
    m.modes.SetModeFocus();
    ASSERT_TRUE(SettleUntil([&] { return w->focusWidget() == spell; })) << "the focus is not in the spelling box";
    PressKey(*w, Qt::Key_Q, "q");
    PressKey(*w, Qt::Key_Return, "\r");
    ASSERT_TRUE(SettleUntil([&] { return m.presenter.PenWrongFound; }));
    const int at = m.presenter.PenWrongPos - 1;
    EXPECT_EQ(m.spellingLines.RichTextBox2.FormatAt(at).color, 255);
    EXPECT_TRUE(m.spellingLines.RichTextBox2.FormatAt(at).font.Underline);
    auto* edit = qobject_cast<QTextEdit*>(w->WidgetOf(m.spellingLines.RichTextBox2));
    ASSERT_NE(edit, nullptr);
    auto shownAt = [&](int unit) {
        QTextCursor cur(edit->document());
        cur.setPosition(unit + 1);
        return cur.charFormat();
    };
    EXPECT_TRUE(SettleUntil([&] { return shownAt(at).fontUnderline(); })) << "no underline on screen";
    EXPECT_EQ(shownAt(at).foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(shownAt(at + 1).fontUnderline());
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-free-spelling-wrong-letter.png").string()));
}

// Free spelling's sentence box, shown with its English: it draws no caret, and a right
// click on a word, as the window system delivers it (a move, then the press and release on
// the box's viewport), finds the word under the pointer and opens the word panel on it.
TEST_F(MainWindow, ARightClickOnTheSpellingSentenceFindsTheWordUnderIt) {
    app::MainForm& m = session->Form();
    m.presenter.WriteEnglishCheck = 1;
    m.dictation.WriteMode = 1;
    const ui::Image& tab = m.tabs.TabImage[modes::ModeWriteWord];
    ClickAt(*w, w->ClientPosition(tab) + QPoint(w->PixelRect(tab).width() / 2, w->PixelRect(tab).height() / 2));
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeWrite; })) << "mode " << m.ModeIndex;
    m.presenter.ShowCurrentSen();
    auto* edit = qobject_cast<QTextEdit*>(w->WidgetOf(m.spellingLines.RichTextBox2));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(m.spellingLines.RichTextBox2.CaretHidden());
    EXPECT_EQ(edit->cursorWidth(), 0);
    const std::string text = m.spellingLines.RichTextBox2.Text();
    ASSERT_TRUE(SettleUntil([&] { return edit->toPlainText() == QString::fromStdString(text); }));

    // The longest word of the box's first line on the screen, and the middle of its middle letter.
    auto rectAt = [&](int unit) {
        QTextCursor cur(edit->document());
        cur.setPosition(unit);
        return edit->cursorRect(cur);
    };
    std::string word;
    int wordStart = 0;
    for (size_t i = 0; i < text.size();) {
        size_t j = i;
        while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i && j - i > word.size() && rectAt(int(j)).top() == rectAt(0).top()) {
            word = text.substr(i, j - i);
            wordStart = int(i);
        }
        i = j > i ? j : i + 1;
    }
    ASSERT_GE(word.size(), 3u) << text;
    const int middle = wordStart + int(word.size()) / 2;
    const QPoint local((rectAt(middle).left() + rectAt(middle + 1).left()) / 2, rectAt(middle).center().y());
    QWidget* viewport = edit->viewport();
    const QPointF global(viewport->mapToGlobal(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(local), global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(local), QPointF(local), global, Qt::RightButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    }
    ASSERT_TRUE(SettleUntil([&] { return m.wordPanel.WordPicture.Visible(); }))
        << "no word panel for \"" << word << "\"";
    const int chosen = m.presenter.ChosenWordIndex;
    ASSERT_GE(chosen, 1);
    EXPECT_EQ(m.wordRows.SenWordLabel[chosen].Caption(), word);
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-free-spelling-right-click.png").string()));
    m.wordPanel.WordPicture.SetVisible(false);
}

// The hint box on the screen under word dictation's blank: F1 opens it under the blank's
// word with the real fonts, and each further row it opens keeps or widens it.
TEST_F(MainWindow, TheHintBoxOpensUnderTheDictationBlankAndWidensAsRowsOpen) {
    app::MainForm& m = session->Form();
    m.dictation.WriteMode = 2;
    const ui::Image& tab = m.tabs.TabImage[modes::ModeWriteWord];
    ClickAt(*w, w->ClientPosition(tab) + QPoint(w->PixelRect(tab).width() / 2, w->PixelRect(tab).height() / 2));
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeWriteWord; })) << "mode " << m.ModeIndex;
    QWidget* box = w->WidgetOf(m.wordDictation.WriteWordText);
    ASSERT_TRUE(SettleUntil([&] { return w->focusWidget() == box; })) << "the focus is not in the dictation box";
    const int blank = m.presenter.WriteWordIndex;
    ASSERT_GE(blank, 1);
    PressKey(*w, Qt::Key_F1);
    ASSERT_TRUE(SettleUntil([&] { return m.hintBoxFrame.WordCuePicture.IsShown(); })) << "no hint box";
    const ui::Label& word = m.recallRow.ClickWordLabel[blank];
    EXPECT_DOUBLE_EQ(m.hintBoxFrame.WordCuePicture.Top(), word.Top() + word.Height() + 1700 * m.DpiRatio);
    EXPECT_LE(m.hintBoxFrame.WordCuePicture.Left() + m.hintBoxFrame.WordCuePicture.Width(),
              m.Width() - 180 * m.DpiRatio + 1);
    EXPECT_NE(m.hintBox.CueChineseLabel.Caption(), "(F1)");
    double width = m.hintBoxFrame.WordCuePicture.Width();
    EXPECT_GE(width, 1860 * m.DpiRatio - 1);
    for (int key : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F2}) {
        PressKey(*w, key);
        Settle(50);
        EXPECT_GE(m.hintBoxFrame.WordCuePicture.Width(), width) << "the box narrowed on key " << key;
        width = m.hintBoxFrame.WordCuePicture.Width();
        const ui::Label& pron = m.hintBox.CuePronLabel;
        if (key == Qt::Key_F4) {
            EXPECT_GE(m.hintBox.CueOrderPicture[4].Width(), pron.Left() + pron.Width());
        }
    }
    // Every revealed value fits inside its row on the screen.
    for (const ui::Label* value : {&m.hintBox.CueChineseLabel, &m.hintBox.CuePronLabel, &m.hintBox.CueWordTextLabel}) {
        const ui::Control* row = value->Container();
        ASSERT_NE(row, nullptr);
        EXPECT_LE(value->Left() + value->Width(), row->Width()) << value->Name();
    }
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-hint-box.png").string()));
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
}

// The word panel's phonetic with the real fonts: it stands on the brackets' baseline, so it
// reads between them and not above them.
TEST_F(MainWindow, TheWordPanelsPhoneticSitsBetweenItsBrackets) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeSen));
    int word = 0;
    for (int k = 1; k <= m.presenter.SenWordCount && !word; ++k)
        if (m.wordRows.SenWordLabel[k].IsShown() && m.wordRows.SenWordLabel[k].MousePointer() == 99) word = k;
    ASSERT_GE(word, 1);
    const ui::Label& label = m.wordRows.SenWordLabel[word];
    ClickAt(*w, w->ClientPosition(label) + QPoint(w->PixelRect(label).width() / 2, w->PixelRect(label).height() / 2));
    ASSERT_TRUE(SettleUntil([&] { return m.wordPanel.WordPicture.IsShown(); })) << "no word panel";
    ASSERT_FALSE(m.wordPanel.WordPronTextLabel.Caption().empty());
    auto baseline = [&](const ui::Label& l) {
        return w->ClientPosition(l).y() + QFontMetrics(qt::QFontFor(l.Font())).ascent();
    };
    for (const ui::Label* bracket : {&m.dictionaryElements.PronOpenLabel(), &m.dictionaryElements.PronCloseLabel()})
        EXPECT_NEAR(baseline(*bracket), baseline(m.wordPanel.WordPronTextLabel), 2) << bracket->Caption();
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-word-panel.png").string()));
    m.wordPanel.WordPicture.SetVisible(false);
}

// The engine that opens a recording too late for the program leaves a box at start that no
// test answers: it is closed at once and the test fails, saying why, rather than waiting for
// CTest's timeout.
TEST_F(MainWindow, TheBoxOfARecordingOpenedTooLateFailsTheTestAtOnce) {
    app::MainForm& m = session->Form();
    ASSERT_FALSE(m.GetCurrentPath.empty());
    EXPECT_NONFATAL_FAILURE(m.audio.NoteLateOpenFailure(m.GetCurrentPath),
                            "could not open the lesson's recording in time");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(SettleUntil([&] { return w->isVisible(); }));
}

}  // namespace main_window_test
}  // namespace qt_test
