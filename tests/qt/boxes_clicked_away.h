#pragma once
// Every message box the program shows, once it is on the screen with its text drawn,
// photographed into the test artifacts and closed by a click on its button through the X
// server, as the learner would:
//
//   BoxesClickedAway boxes("cut-lesson-box");
//   ... EXPECT_TRUE(SettleUntil([&] { return !boxes.seen.empty() && boxes.NoneOpen(); }));
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "qt_test_app.h"
#include "x_tools.h"

namespace qt_test {

// A message box the program showed: its text, its screenshot, and whether the click on its
// button was sent.
struct SeenBox {
    std::string text;
    std::string shot;
    bool dismissed = false;
};

class BoxesClickedAway {
public:
    // Screenshots are named "<shotPrefix>-<n>.png".
    explicit BoxesClickedAway(std::string shotPrefix) : prefix_(std::move(shotPrefix)) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { Look(); });
        watch_.start(20);
    }
    void Stop() { watch_.stop(); }
    static bool NoneOpen() { return QApplication::activeModalWidget() == nullptr; }

    std::vector<SeenBox> seen;

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == handled_ || !box->windowHandle() || !box->windowHandle()->isExposed() ||
            !box->isActiveWindow())
            return;
        const QList<QAbstractButton*> buttons = box->buttons();
        if (buttons.isEmpty()) return;
        QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (!Drawn(image.copy(box->geometry()))) return;  // not painted yet: the next tick looks again
        SeenBox box_seen;
        box_seen.text = box->text().toStdString();
        box_seen.shot = prefix_ + "-" + std::to_string(seen.size() + 1) + ".png";
        image.save(QString::fromStdString((ArtifactFolder() / box_seen.shot).string()));
        const QPoint at = buttons.front()->mapToGlobal(buttons.front()->rect().center());
        handled_ = box;
        box_seen.dismissed =
            Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
        seen.push_back(box_seen);
    }
    // Whether a box's picture shows its text: dark pixels on its light face.
    static bool Drawn(const QImage& face) {
        int dark = 0;
        for (int y = 0; y < face.height(); y += 2)
            for (int x = 0; x < face.width(); x += 2)
                if (qGray(face.pixel(x, y)) < 96) ++dark;
        return dark > 20;
    }

    std::string prefix_;
    QTimer watch_;
    QMessageBox* handled_ = nullptr;
};

}  // namespace qt_test
