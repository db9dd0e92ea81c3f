// Draws the demo's phonetic chart "Bitmap/yb.jpg": the chart window's picture at its pixel
// size at 96 dpi, each of the 48 symbols inside its cell's rectangle, a row name on the left.
// Run with QT_QPA_PLATFORM=offscreen; no display is needed.
//
// usage: tavrilo_make_chart <output jpg>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>
#include <string>

#include "demo_phonemes.h"
#include "tutorials/phonetic_cells.h"

namespace {

// An inch is 1440 twips, so 96 dpi gives 15 to a pixel. A double keeps the fractions of cell
// edges; the picture itself is a whole 544 by 479.
constexpr double kTwipsPerPixel = 15;
constexpr int kWidth = 8160 / 15, kHeight = 7185 / 15;

// Finds the symbol by the cell's sound. Cell 37 is answered first, since the search would give it
// the symbol of cell 35. A sound that is not listed draws "?".
QString SymbolOf(int cell, std::string_view sound) {
    if (cell == 37) return QString::fromUtf8("ə");  // shares its recording with cell 35
    for (const DemoPhoneme& p : kDemoPhonemes)
        if (p.sound == sound) return QString::fromUtf8(p.symbol.data(), int(p.symbol.size()));
    return QStringLiteral("?");
}

// firstCell counts from 1, and the name takes its height on the chart from that cell.
struct RowName {
    int firstCell;
    const char* name;
};
constexpr RowName kRows[] = {{1, "清辅音"},    {9, "清辅音"},  {12, "浊辅音"}, {20, "浊辅音"},
                             {23, "其他辅音"}, {29, "长元音"}, {34, "短元音"}, {41, "双元音"}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrilo_make_chart <output jpg>\n");
        return 2;
    }
    // Qt needs the application object before fonts and text can be used.
    QGuiApplication app(argc, argv);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(244, 247, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(0, 0, kWidth, 30, QColor(31, 73, 125));
    p.setPen(QColor(31, 73, 125));
    QFont heading(QStringLiteral("Noto Sans CJK SC"), 14, QFont::Bold);
    p.setFont(heading);
    p.drawText(QRect(0, 44, kWidth, 30), Qt::AlignCenter, QString::fromUtf8("英语国际音标 48 个"));

    const auto& cells = tutorials::PhoneticCells();
    QFont label(QStringLiteral("Noto Sans CJK SC"), 10);
    for (const RowName& row : kRows) {
        // Cell numbers start at 1 and the array at 0.
        const auto& c = cells[size_t(row.firstCell - 1)];
        p.setFont(label);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(40, c.top / kTwipsPerPixel, 140, c.height / kTwipsPerPixel), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(row.name));
    }
    QFont symbol(QStringLiteral("DejaVu Sans"), 13);
    for (int i = 1; i <= tutorials::kPhoneticCellCount; ++i) {
        const auto& c = cells[size_t(i - 1)];
        // One pixel in on each side, so a 40 pixel cell gets a 38 pixel box and neighbouring
        // outlines stay apart.
        const QRectF box(c.left / kTwipsPerPixel + 1, c.top / kTwipsPerPixel + 1, c.width / kTwipsPerPixel - 2,
                         c.height / kTwipsPerPixel - 2);
        p.setPen(QPen(QColor(152, 179, 205), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 5, 5);
        p.setFont(symbol);
        p.setPen(QColor(20, 40, 90));
        p.drawText(box, Qt::AlignCenter, SymbolOf(i, c.sound));
    }
    // Painting must be finished before the image is saved.
    p.end();
    // A failed save returns 1, while wrong arguments return 2.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        std::fprintf(stderr, "demo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
