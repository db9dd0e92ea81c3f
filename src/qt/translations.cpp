/*
 * Loads Qt's Chinese catalogue at most once per application object. The mark is set before
 * loading, so a failed load is not retried; a call made before the application exists leaves no
 * mark.
 */
#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qt {

void SpeakProgramLanguage() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    static const char kInstalled[] = "tavriloTranslations";
    if (app->property(kInstalled).toBool()) return;
    app->setProperty(kInstalled, true);
    auto* translator = new QTranslator(app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else delete translator;
}

}  // namespace qt
