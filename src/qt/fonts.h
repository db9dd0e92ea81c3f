#pragma once
// Font names of the program mapped to fonts this machine has. The phonetic font
// "pron" is used when installed, otherwise the one the build embeds (phonetic_font.h);
// a build without it falls back to a font with IPA glyphs. Chinese face names fall back
// to the Noto CJK fonts.
#include <QFont>
#include <QString>

#include "ui/types.h"

namespace qt {

struct FontRequest {
    QString name;
    double sizePoints = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// The family that will draw `name` here (the name itself when installed).
QString ResolveFamily(const QString& name);
QFont MakeFont(const FontRequest& request);
// The family's plain style: upright, of normal weight and width ("Book", "Regular");
// empty when the family has none.
QString PlainStyle(const QString& family);
// The model's font as a Qt font; cached, because a page of labels shares a few fonts.
const QFont& QFontFor(const ui::Font& font);
ui::Font UiFontFrom(const QFont& font);

}  // namespace qt
