#include "qt/qt_environment.h"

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
    pump_.reset();
    services.SetFrontEnd(nullptr);
    front_.reset();
}

}  // namespace qt
