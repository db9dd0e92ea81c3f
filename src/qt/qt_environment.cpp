#include "qt/qt_environment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "qt/translations.h"

namespace qt {

double ScreenDpi() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96.0;
}

QtEnvironment::QtEnvironment() : QtParts(), ui::Environment(QtParts::loop, QtParts::services, QtParts::metrics) {
    SpeakProgramLanguage();
    front_ = std::make_unique<FrontEnd>(*this, scale);
    services.SetFrontEnd(front_.get());
    pump_ = std::make_unique<LoopPump>(loop);
}

QtEnvironment::~QtEnvironment() {
    // The windows of forms that went as the program ended wait for an event loop that no
    // longer runs: they go now, while their front end is here. Left over, they would outlive
    // the application, whose input method plugin then tends them with no event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pump_.reset();
    services.SetFrontEnd(nullptr);
    front_.reset();
}

}  // namespace qt
