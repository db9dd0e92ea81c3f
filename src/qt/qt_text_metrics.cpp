#include "qt/qt_text_metrics.h"

#include <QFontMetricsF>
#include <unordered_map>

#include "qt/fonts.h"

namespace qt {
namespace {

// One metrics object per font: a page of labels measures thousands of words in a few fonts.
const QFontMetricsF& MetricsFor(const ui::Font& font) {
    static std::unordered_map<const QFont*, QFontMetricsF> cache;
    const QFont& qfont = QFontFor(font);  // cached, so its address names the font
    auto it = cache.find(&qfont);
    if (it == cache.end()) it = cache.emplace(&qfont, QFontMetricsF(qfont)).first;
    return it->second;
}

}  // namespace

double QtTextMetrics::TextWidth(const ui::Font& font, std::string_view line) const {
    const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    return scale_.ToTwips(MetricsFor(font).horizontalAdvance(text));
}

double QtTextMetrics::TextHeight(const ui::Font& font) const { return scale_.ToTwips(MetricsFor(font).height()); }

double QtTextMetrics::TextAscent(const ui::Font& font) const { return scale_.ToTwips(MetricsFor(font).ascent()); }

}  // namespace qt
