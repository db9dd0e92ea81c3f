#include "qt/phonetic_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace qt {

bool RegisterPhoneticFont() {
    static const bool embedded = [] {
        // Checked before adding ours, which would make the family appear installed.
        if (QFontDatabase::hasFamily(QStringLiteral("pron"))) return false;
        bool added = false;
        // The resource is missing when the build had no fontTools: the fallback faces draw then.
        for (const char* file : {":/fonts/pron.ttf", ":/fonts/pron-Bold.ttf"}) {
            const QString path = QString::fromLatin1(file);
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) added = true;
        }
        return added;
    }();
    return embedded;
}

}  // namespace qt
