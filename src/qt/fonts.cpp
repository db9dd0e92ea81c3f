/*
 * Turns font names and sizes from the model into Qt fonts that this machine can draw, and turns Qt
 * fonts back into the model's form. A model font goes through QFontFor, which on a cache miss
 * fills a FontRequest for MakeFont, and that asks ResolveFamily which family to use. Both the
 * family choices and the finished fonts stay in function-local caches that are never emptied, so a
 * font installed later does not change an answer already given.
 */
#include "qt/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <unordered_map>

#include "qt/phonetic_font.h"

namespace qt {
namespace {

struct Fallback {
    const char* name;                     // as the program names it (lower case)
    std::array<const char*, 3> families;  // tried in order
};

// Serif Chinese faces -> Noto Serif CJK, sans faces -> Noto Sans CJK.
const std::array kFallbacks{
    Fallback{"pron", {"DejaVu Sans", "Noto Sans", "Sans Serif"}},
    Fallback{"新宋体", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"宋体", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"nsimsun", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"simsun", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"楷体", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"楷体_gb2312", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"仿宋", {"Noto Serif CJK SC", "Noto Sans CJK SC", "Sans Serif"}},
    Fallback{"黑体", {"Noto Sans CJK SC", "Noto Serif CJK SC", "Sans Serif"}},
    Fallback{"simhei", {"Noto Sans CJK SC", "Noto Serif CJK SC", "Sans Serif"}},
    Fallback{"微软雅黑", {"Noto Sans CJK SC", "Noto Serif CJK SC", "Sans Serif"}},
    Fallback{"microsoft yahei", {"Noto Sans CJK SC", "Noto Serif CJK SC", "Sans Serif"}},
    Fallback{"times new roman", {"DejaVu Serif", "Noto Serif", "Serif"}},
    Fallback{"arial", {"DejaVu Sans", "Noto Sans", "Sans Serif"}},
    Fallback{"tahoma", {"DejaVu Sans", "Noto Sans", "Sans Serif"}},
    Fallback{"verdana", {"DejaVu Sans", "Noto Sans", "Sans Serif"}},
    Fallback{"ms sans serif", {"DejaVu Sans", "Noto Sans", "Sans Serif"}},
    Fallback{"courier new", {"DejaVu Sans Mono", "Noto Sans Mono", "Monospace"}},
};

bool Installed(const QString& family) { return QFontDatabase::hasFamily(family); }

}  // namespace

QString ResolveFamily(const QString& name) {
    static QHash<QString, QString> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    // A front end made on an application of its own (the tests) gets the font as well.
    RegisterPhoneticFont();
    QString chosen = name;
    if (!Installed(name)) {
        // The table's names are lower case, so " SimSun " is looked up as "simsun" and gives Noto
        // Serif CJK SC, or Noto Sans CJK SC where the serif one is absent. When the table has no
        // entry, or none of its three families is installed, the requested name goes back
        // unchanged.
        const QString key = name.trimmed().toLower();
        for (const auto& f : kFallbacks) {
            if (key != QString::fromUtf8(f.name)) continue;
            for (const char* family : f.families) {
                if (Installed(QString::fromUtf8(family))) {
                    chosen = QString::fromUtf8(family);
                    break;
                }
            }
            break;
        }
    }
    cache.insert(name, chosen);
    return chosen;
}

// Styles of equal length keep the one listed first, since only a strictly shorter name replaces
// it.
QString PlainStyle(const QString& family) {
    QString plain;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) || QFontDatabase::weight(family, style) != QFont::Normal) continue;
        // Of the upright normal-weight styles the shortest name is the plain one ("Book",
        // not "Condensed" or "SemiCondensed").
        if (plain.isEmpty() || style.size() < plain.size()) plain = style;
    }
    return plain;
}

QFont MakeFont(const FontRequest& r) {
    QFont font(ResolveFamily(r.name));
    // Qt accepts only point sizes above zero, so a zero or negative request becomes 9.
    font.setPointSizeF(r.sizePoints > 0 ? r.sizePoints : 9);
    font.setBold(r.bold);
    font.setItalic(r.italic);
    font.setUnderline(r.underline);
    font.setStrikeOut(r.strikethrough);
    // Chinese text in a Latin face finds its glyphs in the CJK fonts.
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK SC")});
    return font;
}

const QFont& QFontFor(const ui::Font& f) {
    struct Key {
        ui::Font font;
        bool operator==(const Key&) const = default;
    };
    // The hash may skip fields of the font: equality compares them all, so fonts that differ only
    // in a skipped field share a bucket but remain separate entries.
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.font.Name) ^ std::hash<double>()(k.font.Size) * 31 ^
                   (k.font.Bold ? 1 : 0) ^ (k.font.Italic ? 2 : 0) ^ (k.font.Underline ? 4 : 0);
        }
    };
    static std::unordered_map<Key, QFont, KeyHash> cache;
    Key key{f};
    auto it = cache.find(key);
    if (it == cache.end()) {
        FontRequest r;
        r.name = QString::fromStdString(f.Name);
        r.sizePoints = f.Size;
        r.bold = f.Bold;
        r.italic = f.Italic;
        r.underline = f.Underline;
        it = cache.emplace(key, MakeFont(r)).first;
    }
    // The reference outlives later insertions: an unordered_map keeps its elements in place when
    // it rehashes, and nothing is erased here.
    return it->second;
}

// The name is the family Qt was given, so a font made by MakeFont comes back with its resolved
// family, not the name first asked for.
ui::Font UiFontFrom(const QFont& font) {
    ui::Font f;
    f.Name = font.family().toStdString();
    // pointSizeF() is -1 for a font sized in pixels; such a font is reported as 9 points.
    f.Size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    return f;
}

}  // namespace qt
