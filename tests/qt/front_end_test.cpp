#include <gtest/gtest.h>

#include <filesystem>

#include <QActionGroup>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>

#include "front_end_fixture.h"
#include "qt/colors.h"
#include "qt/fonts.h"
#include "qt/surface.h"

namespace qt_test {
namespace front_end_test {

// Pixels of a region that differ clearly from its background colour.
int InkPixels(const QImage& img, const QRect& r, const QColor& background) {
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                120)
                ++ink;
        }
    return ink;
}

TEST_F(FrontEndTest, WindowShowsTheModelAtItsSizeAndTheScreenshotHoldsTheText) {
    qt::FormWindow& w = Window(*form);
    const qt::TwipScale& s = env->scale;
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(s.ToPixels(form->ScaleWidth()), s.ToPixels(form->ScaleHeight())));
    EXPECT_EQ(w.pos(), QPoint(s.ToPixels(form->Left()), s.ToPixels(form->Top())));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tavrilo"));

    // The tip window: borderless, topmost, outside the taskbar, at its model place.
    form->tip.ShowWord("morning", "ˈmɔːnɪŋ", "早晨；上午", 1800, 9000);
    ASSERT_TRUE(SettleUntil([&] { return Exposed(form->tip); }));
    qt::FormWindow& tip = Window(form->tip);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_TRUE(tip.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(tip.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tip.windowFlags() & Qt::Tool);
    EXPECT_EQ(tip.geometry().topLeft(), QPoint(s.ToPixels(1800), s.ToPixels(9000)));
    EXPECT_EQ(tip.width(), s.ToPixels(form->tip.Width()));
    EXPECT_FALSE(QApplication::activeWindow() == &tip) << "the tip must not take the keyboard";

    const QImage shot = Grab(*form);
    const QColor page = qt::ToQColor(form->MainPicture.BackColor());
    const QColor back = qt::ToQColor(form->BackColor());
    // Chinese and English captions are drawn (dark ink on their background).
    auto rectOf = [&](const ui::Control& c) { return QRect(w.ClientPosition(c), w.PixelRect(c).size()); };
    EXPECT_GT(InkPixels(shot, rectOf(form->ChineseLabel), back), 60);
    EXPECT_GT(InkPixels(shot, rectOf(form->TitleLabel), back), 60);
    EXPECT_GT(InkPixels(shot, rectOf(form->WordLabel[3]), page), 20);
    // The template word stays hidden: its place on the page is blank apart from word 1 drawn over it.
    EXPECT_FALSE(form->WordLabel[0].Visible());

    // The tip is on the desktop picture, above the main window, in its own colour, once
    // the X server has drawn it.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint inTip = tip.geometry().topLeft() + QPoint(tip.width() - 4, tip.height() / 2);
    QImage desktop;
    EXPECT_TRUE(SettleUntil([&] {
        desktop = screen->grabWindow(0).toImage();
        return desktop.pixelColor(inTip) == qt::ToQColor(form->tip.BackColor());
    })) << "the tip never reached the screen";
    const auto artifacts = ArtifactFolder();
    ASSERT_TRUE(desktop.save(QString::fromStdString((artifacts / "qt-fixture.png").string())));
    EXPECT_GT(InkPixels(desktop, tip.geometry().adjusted(2, 2, -2, -2), qt::ToQColor(form->tip.BackColor())), 50);
}

TEST_F(FrontEndTest, AClickOnAWordReachesThatLabelWithTwipCoordinates) {
    double downX = -1, downY = -1;
    int downButton = 0;
    form->WordLabel[5].MouseDown = [&](int button, int, double x, double y) {
        downButton = button;
        downX = x;
        downY = y;
    };
    const QPoint centre = CentreOf(form->WordLabel[5]);
    Click(*form, centre);
    EXPECT_EQ(form->lastClickedWord, 5);
    EXPECT_EQ(downButton, 1);
    EXPECT_NEAR(downX, form->WordLabel[5].Width() / 2, 15.0);
    EXPECT_NEAR(downY, form->WordLabel[5].Height() / 2, 15.0);
    EXPECT_EQ(form->StatusLabel.Caption(), "点击了单词：" + form->WordLabel[5].Caption());

    // A hidden word lets the click through to the page behind it.
    form->lastClickedWord = 0;
    form->WordLabel[7].SetVisible(false);
    Click(*form, CentreOf(form->WordLabel[7]));
    EXPECT_EQ(form->lastClickedWord, 0);
    // A right click raises the mouse events but no Click.
    Click(*form, CentreOf(form->WordLabel[5]), Qt::RightButton);
    EXPECT_EQ(downButton, 2);
    EXPECT_EQ(form->lastClickedWord, 0);
}

TEST_F(FrontEndTest, AnOptionIsChosenAsTheMouseGoesDownSoItsMouseUpSeesTheChoice) {
    auto& first = form->Add<ui::OptionButton>("FirstOption");
    auto& second = form->Add<ui::OptionButton>("SecondOption");
    first.Move(300, 300, 1500, 300);
    second.Move(300, 700, 1500, 300);
    first.SetValue(true);
    std::vector<std::string> seen;
    second.Click = [&] { seen.push_back("click"); };
    second.MouseUp = [&](int, int, double, double) {
        seen.push_back(std::string("up, chosen ") + (second.Value() ? "second" : "") + (first.Value() ? "first" : ""));
    };
    // The click goes to the widget under the point: the new option's, once it stands there.
    ASSERT_TRUE(SettleUntil([&] {
        QWidget* option = Window(*form).WidgetOf(second);
        return option && option->isVisible() && Window(*form).childAt(CentreOf(second)) == option;
    })) << "the new option is not under its centre";
    Click(*form, CentreOf(second));
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "up, chosen second"}));
    EXPECT_FALSE(first.Value());
}

TEST_F(FrontEndTest, DrawnWordsShowTheirPointerAndToolTip) {
    ui::Label& word = form->WordLabel[3];
    word.SetToolTipText("早上");
    qt::FormWindow& w = Window(*form);
    qt::Surface* page = w.HomeOf(word);
    ASSERT_NE(page, nullptr);
    const QPoint inPage = page->mapFrom(&w, CentreOf(word));
    QMouseEvent move(QEvent::MouseMove, inPage, page->mapToGlobal(inPage), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    move.setTimestamp(999);
    QApplication::sendEvent(page, &move);
    EXPECT_EQ(page->cursor().shape(), Qt::PointingHandCursor);
    QHelpEvent help(QEvent::ToolTip, inPage, page->mapToGlobal(inPage));
    QApplication::sendEvent(page, &help);
    EXPECT_TRUE(SettleUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("早上"));
    // The page itself has the arrow.
    const QPoint blank(page->width() - 3, page->height() - 3);
    QMouseEvent away(QEvent::MouseMove, blank, page->mapToGlobal(blank), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    away.setTimestamp(1000);
    QApplication::sendEvent(page, &away);
    EXPECT_EQ(page->cursor().shape(), Qt::ArrowCursor);
}

// A button without a caption shows its picture as its face, and its events carry
// the button, the shift state and the point.
TEST_F(FrontEndTest, APictureOnlyButtonShowsItsPictureAndReportsItsMouse) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("tavrilo_button_face_" + std::to_string(QCoreApplication::applicationPid()) + ".png");
    QImage face(40, 20, QImage::Format_RGB32);
    face.fill(QColor(200, 0, 0));
    ASSERT_TRUE(face.save(QString::fromStdString(file.string())));
    auto& b = form->Add<ui::Button>("FaceButton");
    b.Move(150, 150, 600, 300);
    b.SetPicture(file.string());
    std::vector<int> downs;
    b.MouseDown = [&](int button, int shift, double x, double y) {
        downs.insert(downs.end(), {button, shift, x > 0 && x<b.Width(), y> 0 && y < b.Height()});
    };
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    ASSERT_TRUE(SettleUntil([&] {
        QWidget* button = Window(*form).WidgetOf(b);
        return button && button->isVisible();
    })) << "the new button never showed";
    ASSERT_NE(Window(*form).WidgetOf(b), nullptr);
    const QImage shot = Grab(*form);
    const QRect area(Window(*form).WidgetOf(b)->geometry());
    EXPECT_GT(InkPixels(shot, area, QColor(255, 255, 255)), area.width() * area.height() / 4);
    Click(*form, CentreOf(b), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(downs, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(clicks, 1);
    std::filesystem::remove(file);
}

// An image whose picture file is missing is still seen: a plain face where it stands. One
// that names no picture stays a bare click area.
TEST_F(FrontEndTest, AnImageWhosePictureFileIsMissingShowsAFace) {
    const auto missing = std::filesystem::temp_directory_path() / "tavrilo_no_such_picture.gif";
    std::filesystem::remove(missing);
    ASSERT_TRUE(SettleUntil([&] { return Exposed(*form); }));
    Settle(50);
    const QImage before = Grab(*form);
    auto& lost = form->Add<ui::Image>("LostPicture");
    lost.Move(150, 150, 240, 555);
    lost.SetPicture(missing.string());
    auto& bare = form->Add<ui::Image>("ClickArea");
    bare.Move(600, 150, 240, 555);
    Settle(50);
    const QImage shot = Grab(*form);
    const QRect lostArea(CentreOf(lost) - QPoint(8, 18), QSize(16, 37));
    const QRect bareArea(CentreOf(bare) - QPoint(8, 18), QSize(16, 37));
    EXPECT_NE(shot.pixelColor(lostArea.center()), before.pixelColor(lostArea.center()))
        << "nothing stands where the picture is missing";
    EXPECT_GT(InkPixels(shot, lostArea, shot.pixelColor(lostArea.center())), 0) << "the face has no edge";
    EXPECT_EQ(shot.copy(bareArea), before.copy(bareArea)) << "a bare click area is drawn";
}

// A bordered picture box shows its border on all four sides, on a white box (a tip) as on
// a grey one: each side has a pixel that stands apart from the box's inside.
TEST_F(FrontEndTest, ABorderedPictureBoxShowsEachSideOfItsBorderOnWhiteAndOnGrey) {
    ASSERT_TRUE(SettleUntil([&] { return Exposed(*form); }));
    const struct {
        const char* name;
        long back;
        double top;
    } boxes[] = {{"WhiteTip", ui::color::White, 150}, {"GreyTip", ui::RGB(212, 208, 200), 900}};
    for (const auto& [name, back, top] : boxes) {
        auto& box = form->Add<ui::PictureBox>(name);
        box.Move(150, top, 3000, 600);
        box.SetBackColor(back);
        box.SetVisible(true);
        QWidget* widget = nullptr;
        ASSERT_TRUE(SettleUntil([&] { return (widget = Window(*form).WidgetOf(box)) && widget->isVisible(); }));
        Settle(50);
        const QImage shot = Grab(*form);
        const QRect r = widget->geometry();
        const QColor inside = qt::ToQColor(back);
        auto apart = [&](const QColor& c) {
            return std::abs(c.red() - inside.red()) + std::abs(c.green() - inside.green()) +
                       std::abs(c.blue() - inside.blue()) >
                   30;
        };
        // Each side's two rings, read across its middle.
        const struct {
            const char* side;
            QPoint outer, inner;
        } sides[] = {{"top", {r.center().x(), r.top()}, {r.center().x(), r.top() + 1}},
                     {"left", {r.left(), r.center().y()}, {r.left() + 1, r.center().y()}},
                     {"bottom", {r.center().x(), r.bottom()}, {r.center().x(), r.bottom() - 1}},
                     {"right", {r.right(), r.center().y()}, {r.right() - 1, r.center().y()}}};
        for (const auto& side : sides)
            EXPECT_TRUE(apart(shot.pixelColor(side.outer)) || apart(shot.pixelColor(side.inner)))
                << "the " << side.side << " border does not show on " << name;
    }
}

// A label of a fixed size two lines high (a long Chinese sentence given its wrapped
// height) breaks its text at its width: ink in its second line, none right of it.
TEST_F(FrontEndTest, AFixedLabelTwoLinesHighBreaksItsTextAtItsWidth) {
    ASSERT_TRUE(SettleUntil([&] { return Exposed(*form); }));
    ui::Label& chinese = form->Add<ui::Label>("LongChineseLabel");
    chinese.SetFont({"新宋体", 10.5});
    chinese.SetBackStyle(ui::Transparent);
    chinese.SetCaption(
        "当我们经过穿越群山的漫长旅程终于到达老港口附近的小车站时，我们发现开往城里的最后一班火车已经开走了。");
    const double lineHeight = env->metrics.TextHeight(chinese.Font());
    chinese.Move(240, 5850, 3000, 2 * lineHeight);
    ASSERT_FALSE(chinese.AutoSize());
    Settle(50);
    qt::FormWindow& w = Window(*form);
    const QImage shot = Grab(*form);
    const QRect r(w.ClientPosition(chinese), w.PixelRect(chinese).size());
    const int second = env->scale.ToPixels(lineHeight);
    const QColor back = qt::ToQColor(form->BackColor());
    EXPECT_GT(InkPixels(shot, QRect(r.left(), r.top() + second, r.width(), r.height() - second), back), 20)
        << "nothing in the second line";
    EXPECT_EQ(InkPixels(shot, QRect(r.right() + 1, r.top(), 200, r.height()), back), 0)
        << "the text runs past the right edge";
}

// A bordered box keeps its inside size free of its border: children placed against each
// edge of the inside (a tip pushed to the page's foot) are drawn whole, and the border
// still shows around them.
TEST_F(FrontEndTest, ChildrenAgainstABorderedBoxsInsideEdgesAreDrawnWhole) {
    ASSERT_TRUE(SettleUntil([&] { return Exposed(*form); }));
    ui::PictureBox& box = form->Add<ui::PictureBox>("BorderedBox");
    ASSERT_EQ(box.BorderStyle(), 1);
    box.SetBackColor(ui::RGB(200, 230, 200));
    box.Move(600, 600, 2400, 1500);
    const QColor inks[] = {QColor(255, 0, 0), QColor(0, 0, 255)};
    std::vector<ui::PictureBox*> corners;
    for (int k = 0; k < 2; ++k) {
        ui::PictureBox& c = form->Add<ui::PictureBox>("Corner" + std::to_string(k));
        c.SetBorderStyle(0);
        c.SetBackColor(ui::RGB(inks[k].red(), inks[k].green(), inks[k].blue()));
        c.SetContainer(&box);
        const double width = 600, height = 300;
        // The first against the top left corner, the second against the bottom right one.
        if (k == 0) c.Move(0, 0, width, height);
        else c.Move(box.ScaleWidth() - width, box.ScaleHeight() - height, width, height);
        corners.push_back(&c);
    }
    Settle(50);
    qt::FormWindow& w = Window(*form);
    const QImage shot = Grab(*form);
    const QRect outer(w.ClientPosition(box), w.PixelRect(box).size());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "top left" : "bottom right");
        const QRect r(w.ClientPosition(*corners[k]), w.PixelRect(*corners[k]).size());
        ASSERT_TRUE(outer.adjusted(1, 1, -1, -1).contains(r)) << "the child lies on the border";
        int wrong = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) wrong += shot.pixelColor(x, y).rgb() != inks[k].rgb();
        EXPECT_EQ(wrong, 0) << "pixels of the child not drawn in " << r.width() << " x " << r.height();
    }
    // The border: its sunken line along the top and the light one along the bottom.
    ASSERT_TRUE(QRect(QPoint(0, 0), shot.size()).contains(outer));
    EXPECT_EQ(shot.pixelColor(outer.center().x(), outer.top()).rgb(), QColor(128, 128, 128).rgb());
    EXPECT_EQ(shot.pixelColor(outer.center().x(), outer.bottom()).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(shot.pixelColor(outer.right(), outer.bottom() - 2).rgb(), QColor(255, 255, 255).rgb());
}

TEST_F(FrontEndTest, WordsMovedByTheModelAreHitAtTheirNewPlace) {
    // The drawn word a click at the centre of `c` reaches: the one its page has there.
    auto drawnUnder = [&](const ui::Control& c) -> const ui::Control* {
        qt::FormWindow& w = Window(*form);
        qt::Surface* page = w.HomeOf(c);
        if (!page || w.childAt(CentreOf(c)) != page) return nullptr;
        return page->DrawnAt(page->mapFrom(&w, CentreOf(c)));
    };
    ui::Label& word = form->WordLabel[3];
    word.Move(0, form->MainPicture.Height() - word.Height());  // bottom of the page
    form->TextPicture.SetTop(form->TextPicture.Top() + 150);
    ASSERT_TRUE(SettleUntil([&] { return drawnUnder(word) == &word; })) << "the word is not at its new place";
    Click(*form, CentreOf(word));
    EXPECT_EQ(form->lastClickedWord, 3);
    // Brought to the front over another word, the clicked one is the front one.
    ui::Label& other = form->WordLabel[10];
    other.Move(word.Left(), word.Top());
    other.ZOrder(0);
    ASSERT_TRUE(SettleUntil([&] { return drawnUnder(other) == &other; })) << "the word is not in front";
    Click(*form, CentreOf(other));
    EXPECT_EQ(form->lastClickedWord, 10);
    other.ZOrder(1);  // to the back: the word it covered is on top again
    ASSERT_TRUE(SettleUntil([&] { return drawnUnder(other) == &word; })) << "the word is not at the back";
    Click(*form, CentreOf(other));
    EXPECT_EQ(form->lastClickedWord, 3);
}

TEST_F(FrontEndTest, TypedAndComposedTextReachTheTextBox) {
    form->WriteText.SetFocus();
    // Keys go to the focused widget: the box's, once the focus has moved there.
    ASSERT_TRUE(SettleUntil([&] { return Window(*form).focusWidget() == Window(*form).WidgetOf(form->WriteText); }))
        << "the focus never reached the box";
    auto* edit = qobject_cast<QLineEdit*>(Window(*form).focusWidget());
    ASSERT_NE(edit, nullptr);
    Type(*form, QStringLiteral("Hi there"));
    Commit(*form, QStringLiteral("你好"));
    EXPECT_EQ(form->WriteText.Text(), "Hi there你好");
    EXPECT_EQ(edit->text(), QStringLiteral("Hi there你好"));
    EXPECT_EQ(form->WriteText.SelStart(), 10);
    EXPECT_EQ(form->StatusLabel.Caption(), "输入：Hi there你好");
    Press(*form, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(form->WriteText.Text(), "Hi there你");
    // Editing keys the widget does itself come back to the model as well.
    Press(*form, Qt::Key_Home);
    Press(*form, Qt::Key_Delete);
    EXPECT_EQ(form->WriteText.Text(), "i there你");
    EXPECT_EQ(form->WriteText.SelStart(), 0);
    // The program changes the text: the widget follows.
    form->WriteText.SetText("set by code");
    EXPECT_EQ(edit->text(), QStringLiteral("set by code"));
}

TEST_F(FrontEndTest, AKeyWithCtrlReachesTheFormBeforeTheTextBox) {
    form->WriteText.SetFocus();
    ASSERT_TRUE(SettleUntil([&] { return Window(*form).focusWidget() == Window(*form).WidgetOf(form->WriteText); }))
        << "the focus never reached the box";
    std::vector<std::string> order;
    form->KeyDown = [&](int& key, int shift) {
        order.push_back("form " + std::to_string(key) + "/" + std::to_string(shift));
    };
    form->WriteText.KeyDown = [&](int& key, int shift) {
        order.push_back("box " + std::to_string(key) + "/" + std::to_string(shift));
    };
    Press(*form, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    Press(*form, Qt::Key_F1);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], "form 83/2");
    EXPECT_EQ(order[1], "box 83/2");
    EXPECT_EQ(order[2], "form 112/0");
    EXPECT_EQ(order[3], "box 112/0");
    EXPECT_EQ(form->WriteText.Text(), "") << "Ctrl+S types nothing";
}

TEST_F(FrontEndTest, ATreeClickChoosesTheNode) {
    auto* tree = qobject_cast<QTreeWidget*>(Window(*form).WidgetOf(form->BookTree));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* lesson = tree->topLevelItem(0)->child(0);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->text(0), QStringLiteral("第一课 问候"));
    const QRect r = tree->visualItemRect(lesson);
    const QPoint at = tree->viewport()->mapTo(&Window(*form), r.center());
    Click(*form, at);
    EXPECT_EQ(form->lastNode, "l1");
    ASSERT_NE(form->BookTree.SelectedItem(), nullptr);
    EXPECT_EQ(form->BookTree.SelectedItem()->Key(), "l1");
    // Nodes the program adds appear at once.
    form->BookTree.Add("more", ui::tvw::Child, "m1", "第一单元");
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 1);
}

// The tree's items as text, one line per item, indented by depth: what the widget shows
// and what the model holds, to compare.
std::string ShownTree(const QTreeWidgetItem* item, int depth) {
    std::string text = std::string(std::size_t(depth) * 2, ' ') + item->text(0).toStdString() +
                       (item->isExpanded() && item->childCount() > 0 ? " +" : "") +
                       (item->font(0).bold() ? " (bold)" : "") + "\n";
    for (int i = 0; i < item->childCount(); ++i) text += ShownTree(item->child(i), depth + 1);
    return text;
}
std::string ShownTree(const QTreeWidget& tree) {
    std::string text;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) text += ShownTree(tree.topLevelItem(i), 0);
    return text;
}
std::string ModelTree(const ui::TreeNode& node, int depth) {
    std::string text = std::string(std::size_t(depth) * 2, ' ') + node.Text() +
                       (node.Expanded() && node.ChildCount() > 0 ? " +" : "") + (node.Bold() ? " (bold)" : "") + "\n";
    for (const ui::TreeNode* c : node.Children()) text += ModelTree(*c, depth + 1);
    return text;
}
std::string ModelTree(const ui::TreeView& tree) {
    std::string text;
    for (const ui::TreeNode* root : tree.Roots()) text += ModelTree(*root, 0);
    return text;
}

// A node added keeps the items of the nodes already shown (a long course list filled one
// node at a time is not remade for each); every kind of change still shows at once.
TEST_F(FrontEndTest, TheTreeKeepsTheItemsOfItsNodesAndShowsEachChangeAtOnce) {
    auto* tree = qobject_cast<QTreeWidget*>(Window(*form).WidgetOf(form->BookTree));
    ASSERT_NE(tree, nullptr);
    ui::TreeView& model = form->BookTree;
    QTreeWidgetItem* book = tree->topLevelItem(0);
    QTreeWidgetItem* lesson = book->child(0);
    model.Add("more", ui::tvw::Child, "m1", "第一单元");
    EXPECT_EQ(tree->topLevelItem(0), book) << "the book's item was made again";
    EXPECT_EQ(book->child(0), lesson);
    EXPECT_EQ(ShownTree(*tree), ModelTree(model));
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a node first among its siblings", [&] { model.Add("l1", ui::tvw::First, "l0", "第零课"); }},
        {"a node after another", [&] { model.Add("l1", ui::tvw::Next, "l1b", "第一课补充"); }},
        {"a node before another", [&] { model.Add("more", ui::tvw::Previous, "mid", "中间"); }},
        {"a root first", [&] { model.Add(static_cast<ui::TreeNode*>(nullptr), ui::tvw::First, "top", "最前"); }},
        {"a renamed node", [&] { model.Node("l2")->SetText("第二课 改名"); }},
        {"a bold node", [&] { model.Node("l1")->SetBold(true); }},
        {"an expanded node", [&] { model.Node("more")->SetExpanded(true); }},
        {"a removed node with children", [&] { model.Remove("book"); }},
        {"a node added where one was removed", [&] { model.Add("more", ui::tvw::Child, "m2", "第二单元"); }},
        {"a cleared tree", [&] { model.Clear(); }},
        {"a new root after clearing",
         [&] { model.Add(static_cast<ui::TreeNode*>(nullptr), ui::tvw::Last, "again", "重来"); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(ShownTree(*tree), ModelTree(model));
    }
}

// What changed while the tree was off screen shows as it comes back, the chosen node current.
TEST_F(FrontEndTest, ATreeChangedWhileHiddenShowsItsNodesOnceShown) {
    auto* tree = qobject_cast<QTreeWidget*>(Window(*form).WidgetOf(form->BookTree));
    ASSERT_NE(tree, nullptr);
    ui::TreeView& model = form->BookTree;
    model.SetVisible(false);
    ASSERT_FALSE(tree->isVisible());
    model.Add("more", ui::tvw::Child, "m1", "第一单元");
    model.Node("l2")->SetText("第二课 改名");
    model.Node("book")->SetBold(true);
    model.SetSelectedItem(model.Node("m1"));
    model.SetVisible(true);
    ASSERT_TRUE(tree->isVisible());
    // Qt opens the chosen node's parent to show it; the model hears of it from the event loop.
    EXPECT_TRUE(SettleUntil([&] { return model.Node("more")->Expanded(); }));
    EXPECT_EQ(ShownTree(*tree), ModelTree(model));
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("第一单元"));
}

// Moving the selection with the arrow keys chooses the node as a click does.
TEST_F(FrontEndTest, ArrowKeysInTheTreeChooseTheNode) {
    auto* tree = qobject_cast<QTreeWidget*>(Window(*form).WidgetOf(form->BookTree));
    ASSERT_NE(tree, nullptr);
    const QRect r = tree->visualItemRect(tree->topLevelItem(0)->child(0));
    Click(*form, tree->viewport()->mapTo(&Window(*form), r.center()));
    ASSERT_EQ(form->lastNode, "l1");
    ASSERT_EQ(Window(*form).focusWidget(), tree);
    struct Step {
        int key;
        const char* node;
    };
    const Step steps[] = {{Qt::Key_Down, "l2"}, {Qt::Key_Down, "more"}, {Qt::Key_Up, "l2"}, {Qt::Key_Home, "book"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.node);
        Press(*form, step.key);
        EXPECT_TRUE(SettleUntil([&] { return form->lastNode == step.node; })) << "last chosen: " << form->lastNode;
        ASSERT_NE(form->BookTree.SelectedItem(), nullptr);
        EXPECT_EQ(form->BookTree.SelectedItem()->Key(), step.node);
        EXPECT_EQ(form->StatusLabel.Caption(), "课程：" + form->BookTree.SelectedItem()->Text());
    }
}

TEST_F(FrontEndTest, TheRadioBulletPopupReturnsTheChosenItem) {
    bool seen = false;
    // The popup runs its own loop; this looks for it there until it has opened.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll.stop();
        seen = true;
        const QList<QAction*> actions = menu->actions();
        EXPECT_EQ(actions.size(), 3);
        for (QAction* a : actions) {
            EXPECT_TRUE(a->isCheckable());
            ASSERT_NE(a->actionGroup(), nullptr);
            EXPECT_TRUE(a->actionGroup()->isExclusive()) << "drawn with a bullet";
        }
        EXPECT_TRUE(actions[0]->isChecked());
        EXPECT_FALSE(actions[2]->isChecked());
        const QImage desktop = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        desktop.save(QString::fromStdString((ArtifactFolder() / "qt-popup-menu.png").string()));
        // The learner picks the third item with the keyboard.
        menu->setActiveAction(actions[2]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    poll.start(10);
    // A right click on the window surface opens the menu; it returns with the choice made.
    Click(*form, QPoint(Window(*form).width() - 10, Window(*form).height() - 10), Qt::RightButton);
    ASSERT_TRUE(seen);
    EXPECT_EQ(form->chosenSpeed, 2);
    EXPECT_TRUE(form->menus.PlaySpeedSet[2].Checked());
    EXPECT_FALSE(form->menus.PlaySpeedSet[0].Checked());
}

TEST_F(FrontEndTest, ModelChangesReachTheWindow) {
    qt::FormWindow& w = Window(*form);
    const qt::TwipScale& s = env->scale;
    form->Move(600, 450, 7500, 6000);
    const QPoint place(s.ToPixels(600), s.ToPixels(450));
    const QSize size(s.ToPixels(7500), s.ToPixels(6000));
    SettleUntil([&] { return w.pos() == place && w.size() == size; });
    EXPECT_EQ(w.pos(), place);
    EXPECT_EQ(w.size(), size);
    form->SetCaption("第二课");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("第二课"));
    QWidget* box = w.WidgetOf(form->WriteText);
    form->WriteText.SetVisible(false);
    EXPECT_FALSE(box->isVisible());
    form->WriteText.SetVisible(true);
    form->WriteText.SetEnabled(false);
    EXPECT_FALSE(box->isEnabled());
    form->WriteText.SetToolTipText("在这里输入");
    EXPECT_EQ(box->toolTip(), QStringLiteral("在这里输入"));
    form->Hide();
    EXPECT_FALSE(w.isVisible());
    form->Show();
    EXPECT_TRUE(w.isVisible());
    // A window of a form that goes away goes with it.
    auto extra = std::make_unique<qt::DemoTipForm>(*env);
    extra->Show();
    EXPECT_NE(env->Front().WindowOf(*extra), nullptr);
    const ui::Form* gone = extra.get();
    extra.reset();
    EXPECT_EQ(env->Front().WindowOf(*gone), nullptr);
    Settle(10);
}

TEST_F(FrontEndTest, AFormTheProgramHidKeepsItsFocusWhateverItsWindowStillReports) {
    // Its window lags behind the program: Qt may still move the focus inside it, or deliver
    // a click queued before the program hid it. Neither focuses the hidden form's control.
    qt::FormWindow& w = Window(*form);
    ASSERT_TRUE(SettleUntil([&] { return Exposed(*form); }));
    form->BookTree.SetFocus();
    QWidget* box = w.WidgetOf(form->WriteText);
    ASSERT_NE(box, nullptr);
    form->Hide();
    ::testing::internal::CaptureStderr();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(box, &focusIn);
    const QPointF inside(box->width() / 2.0, box->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, box->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(1u << 30);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, box->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    release.setTimestamp((1u << 30) + 1);
    QApplication::sendEvent(box, &release);
    const std::string failures = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(failures.find("an event handler failed"), std::string::npos) << failures;
    EXPECT_EQ(form->ActiveControl(), &form->BookTree);
    form->Show();
}

TEST_F(FrontEndTest, TimersRunOnTheSteadyClockAndDoEventsPaints) {
    ui::Timer& timer = form->menus.Add<ui::Timer>("WatchTimer");
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.SetInterval(20);
    timer.Start();
    const auto start = env->NowMs();
    // A loaded machine may run it late, never early: five ticks take at least 100 ms.
    EXPECT_TRUE(SettleUntil([&] { return ticks >= 5; }));
    timer.Stop();
    const auto elapsed = env->NowMs() - start;
    EXPECT_GE(elapsed, 5 * 20 - 1);
    EXPECT_LE(ticks, elapsed / 20 + 1);
    // DoEvents runs window events too: a posted Qt call happens inside it.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    env->loop.DoEvents();
    EXPECT_TRUE(ran);
}

TEST_F(FrontEndTest, LabelsMeasureWithTheFontsThatDrawThem) {
    ui::Label& l = form->ChineseLabel;
    const double wide = env->metrics.TextWidth(l.Font(), "中文");
    const double narrow = env->metrics.TextWidth(l.Font(), "ab");
    EXPECT_GT(wide, narrow * 1.5);
    EXPECT_GT(env->metrics.TextHeight(l.Font()), 12 * 15.0);  // 12 pt is at least 16 px high
    // Auto-size follows the caption in the real font.
    const double before = l.Width();
    l.SetCaption(l.Caption() + "再见");
    EXPECT_NEAR(l.Width() - before, env->metrics.TextWidth(l.Font(), "再见"), 30.0);
    // A wrapped label draws its lines where the model measured them: ink in the
    // last measured line, none below the label.
    ui::Label& note = form->Add<ui::Label>("NoteLabel");
    note.SetFont({"新宋体", 12});
    note.SetBackStyle(ui::Transparent);
    note.Move(240, 5850, 3000, 300);
    note.SetWordWrap(true);
    note.SetAutoSize(true);
    note.SetCaption("这是一个很长的中文句子，它应该在标签里换行，一共有好几行。");
    const double lineHeight = env->metrics.TextHeight(note.Font());
    ASSERT_GE(note.Height(), 3 * lineHeight);
    Settle(20);
    qt::FormWindow& w = Window(*form);
    const QImage shot = Grab(*form);
    const QRect r(w.ClientPosition(note), w.PixelRect(note).size());
    const int lastLine = env->scale.ToPixels(note.Height() - lineHeight);
    const QColor back = qt::ToQColor(form->BackColor());
    EXPECT_GT(InkPixels(shot, QRect(r.left(), r.top() + lastLine, r.width(), r.height() - lastLine), back), 20);
    EXPECT_EQ(InkPixels(shot, QRect(r.left(), r.bottom() + 2, r.width(), 12), back), 0);

    // The phonetic font is the installed one or a stand-in with IPA glyphs.
    EXPECT_FALSE(qt::ResolveFamily(QStringLiteral("pron")).isEmpty());
    EXPECT_NE(qt::ResolveFamily(QStringLiteral("新宋体")).indexOf(QStringLiteral("CJK")), -1);
}

}  // namespace front_end_test
}  // namespace qt_test

namespace qt_test {
namespace front_end_test {

// The subtitle overlay: a borderless topmost window whose blue background is a
// colour key, so only the white words are on screen and catch the mouse.
class Overlay : public ui::Form {
public:
    explicit Overlay(ui::Environment& env) : ui::Form(env, "Overlay") {
        SetBorderStyle(0);
        SetShowInTaskbar(false);
        SetTopMost(true);
        SetBackColor(ui::RGB(0, 0, 255));
        SetTransparentColor(ui::RGB(0, 0, 255));
        Move(1500, 9000, 9000, 1200);
        Word.SetFont({"Arial", 36, true});
        Word.SetForeColor(ui::color::White);
        Word.SetBackStyle(ui::Transparent);
        Word.SetAutoSize(true);
        Word.SetCaption("Hello");
        Word.Move(90, 0);
    }
    ui::Label& Word = Add<ui::Label>("Word");
};

TEST_F(FrontEndTest, AColourKeyedOverlayKeepsOnlyItsTextOnScreen) {
    Overlay overlay(*env);
    overlay.Show();
    qt::FormWindow& w = Window(overlay);
    // The shape is cut once the loop has turned (it follows every change of the window).
    ASSERT_TRUE(SettleUntil([&] { return !w.mask().isEmpty(); })) << "the window was never shaped";
    ASSERT_FALSE(w.mask().isEmpty());
    const QImage picture = w.grab().toImage();
    const QRect word(w.ClientPosition(overlay.Word), w.PixelRect(overlay.Word).size());
    int inkKept = 0, inkPixels = 0;
    for (int y = word.top(); y <= word.bottom(); ++y)
        for (int x = word.left(); x <= word.right(); ++x) {
            if (picture.pixelColor(x, y) != QColor(0, 0, 255)) {
                ++inkPixels;
                if (w.mask().contains(QPoint(x, y))) ++inkKept;
            }
        }
    EXPECT_GT(inkPixels, 200);
    EXPECT_EQ(inkKept, inkPixels);
    EXPECT_FALSE(w.mask().contains(QPoint(w.width() - 5, w.height() - 5))) << "background is see-through";
    // The shape follows the text: the word moved right leaves its old place see-through.
    const QPoint oldInk = [&] {
        for (int x = word.left(); x <= word.right(); ++x)
            if (picture.pixelColor(x, word.center().y()) != QColor(0, 0, 255)) return QPoint(x, word.center().y());
        return QPoint();
    }();
    overlay.Word.SetLeft(6000);
    ASSERT_TRUE(SettleUntil([&] { return !w.mask().contains(oldInk); })) << "the old place stays in the shape";
    EXPECT_FALSE(w.mask().contains(oldInk));
    // No colour key: the whole window again.
    overlay.SetTransparentColor(-1);
    ASSERT_TRUE(SettleUntil([&] { return w.mask().isEmpty(); })) << "the shape stayed";
    EXPECT_TRUE(w.mask().isEmpty());
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    (void)shot;
}

}  // namespace front_end_test
}  // namespace qt_test

namespace qt_test {
namespace front_end_test {

class MenuWindow : public ui::Form {
public:
    explicit MenuWindow(ui::Environment& env) : ui::Form(env, "MenuWindow") {
        Move(600, 600, 6000, 4500);
        Hidden.SetVisible(false);
        Open.Click = [this] { ++opened; };
    }
    ui::Menu& File = AddMenu("FileMenu", "文件");
    ui::Menu& Open = AddMenu("OpenItem", "打开", &File);
    ui::Menu& Line = AddMenu("Sep", "-", &File);
    ui::Menu& Quit = AddMenu("QuitItem", "退出", &File);
    ui::Menu& Hidden = AddMenu("HiddenMenu", "隐藏");
    ui::Menu& Inside = AddMenu("InsideItem", "里面", &Hidden);
    int opened = 0;
};

TEST_F(FrontEndTest, VisibleTopMenusMakeAMenuBarAboveTheClientArea) {
    MenuWindow win(*env);
    win.Show();
    qt::FormWindow& w = Window(win);
    // The bar is built once the loop has turned (a menu's handler may change its menus).
    ASSERT_TRUE(SettleUntil([&] {
        auto* built = w.findChild<QMenuBar*>();
        return built && !built->actions().isEmpty();
    })) << "no menu bar was built";
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1) << "the hidden menu has no entry";
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("文件"));
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    // The client area is what the model says; the bar comes on top of it.
    const qt::TwipScale& s = env->scale;
    EXPECT_EQ(w.Root()->height(), s.ToPixels(win.ScaleHeight()));
    EXPECT_EQ(w.Root()->y(), bar->height());
    EXPECT_NEAR(win.Height() - win.ScaleHeight(), s.ToTwips(bar->height()), 1.0);
    file->actions()[0]->trigger();
    EXPECT_EQ(win.opened, 1);
    // A caption changed by the program shows after the next turn of the loop.
    win.Quit.SetCaption("关闭");
    win.Quit.SetEnabled(false);
    ASSERT_TRUE(SettleUntil([&] {
        QMenu* rebuilt = bar->actions().isEmpty() ? nullptr : bar->actions()[0]->menu();
        return rebuilt && rebuilt->actions().size() == 3 && rebuilt->actions()[2]->text() == QStringLiteral("关闭") &&
               !rebuilt->actions()[2]->isEnabled();
    })) << "the menu was not built again";
    file = bar->actions()[0]->menu();
    EXPECT_EQ(file->actions()[2]->text(), QStringLiteral("关闭"));
    EXPECT_FALSE(file->actions()[2]->isEnabled());
}

// A program ticks menu items at every sentence: each change builds the bar again, and what
// the last build made must go, submenus, items and separators alike.
TEST_F(FrontEndTest, MenuBarBuiltAgainKeepsNoOldEntries) {
    MenuWindow win(*env);
    win.Show();
    qt::FormWindow& w = Window(win);
    auto built = [&] {
        auto* bar = w.findChild<QMenuBar*>();
        QMenu* file = bar && !bar->actions().isEmpty() ? bar->actions()[0]->menu() : nullptr;
        return file && file->actions().size() == 3 && file->actions()[2]->text() == win.Quit.Caption().c_str();
    };
    ASSERT_TRUE(SettleUntil(built)) << "no menu bar was built";
    const auto menus = w.findChildren<QMenu*>().size();
    const auto actions = w.findChildren<QAction*>().size();
    for (int i = 0; i < 20; ++i) {
        win.Quit.SetCaption(i % 2 ? "退出" : "关闭");
        win.Open.SetChecked(i % 2 == 0);
        ASSERT_TRUE(SettleUntil(built)) << "the bar was not built again after change " << i;
    }
    EXPECT_EQ(w.findChildren<QMenu*>().size(), menus);
    EXPECT_EQ(w.findChildren<QAction*>().size(), actions);
    // What remains is the bar as the model has it now, and it still works.
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_EQ(bar->actions().size(), 1);
    bar->actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(win.opened, 1);
}

// The hidden window that owns the popup menus has visible top menus and is never shown:
// its bar is not built, however its items change, until the window is shown.
TEST_F(FrontEndTest, HiddenWindowBuildsItsMenuBarWhenShown) {
    MenuWindow win(*env);
    qt::FormWindow& w = Window(win);
    for (int i = 0; i < 5; ++i) {
        win.Quit.SetCaption(i % 2 ? "退出" : "关闭");
        Settle(10);
    }
    EXPECT_EQ(w.findChild<QMenuBar*>(), nullptr) << "a bar was built for a hidden window";
    EXPECT_TRUE(w.findChildren<QAction*>().isEmpty());
    win.Show();
    // Shown with its bar, the client area under it as the model has it.
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_EQ(file->actions()[2]->text(), QStringLiteral("关闭"));
    EXPECT_EQ(w.Root()->y(), bar->height());
    EXPECT_EQ(w.Root()->height(), env->scale.ToPixels(win.ScaleHeight()));
}

}  // namespace front_end_test
}  // namespace qt_test
