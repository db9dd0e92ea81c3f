#pragma once
// The X server's own picture of the screen (a grab of the widgets would lack what another
// client, such as mpv, draws) and the subtitle colour in it; an environment variable set for
// a test's time.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace qt_test {

inline QImage ScreenPicture() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// Pixels of the subtitles' pure white within `r` of the picture (a window's light grey, as
// where a video is not drawn, is no subtitle).
inline int WhitePixels(const QImage& shot, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!shot.valid(x, y)) continue;
            const QRgb c = shot.pixel(x, y);
            if (std::min({qRed(c), qGreen(c), qBlue(c)}) >= 250) ++n;
        }
    return n;
}

class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace qt_test
