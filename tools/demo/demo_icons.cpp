#include "demo_icons.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 16;

// '.' background (white), '#' ink (dark blue), '+' accent (orange).
using Art = const char* [kSide];

constexpr Art kPoint = {
    "................", "................", "................", "................",
    "......####......", ".....######.....", "....########....", "....########....",
    "....########....", "....########....", ".....######.....", "......####......",
    "................", "................", "................", "................",
};
constexpr Art kPen = {
    "................", "............++..", "...........+++..", "..........###+..",
    ".........###....", "........###.....", ".......###......", "......###.......",
    ".....###........", "....###.........", "...###..........", "..###...........",
    "..##............", "..#.............", "................", "................",
};
constexpr Art kSpeakerWaves = {
    "................", "...........+....", "......#......+..", ".....##..+....+.",
    "....###...+...+.", "#######....+...+", "#######.+..+...+", "#######.+..+...+",
    "#######.+..+...+", "#######....+...+", "#######...+...+.", "....###..+....+.",
    ".....##......+..", "......#....+....", "................", "................",
};
constexpr Art kAdd = {
    "................", "................", "......####......", "......#++#......",
    "......#++#......", "......#++#......", "..####.++.####..", "..#++++++++++#..",
    "..#++++++++++#..", "..####.++.####..", "......#++#......", "......#++#......",
    "......#++#......", "......####......", "................", "................",
};

// A question mark in a ring: the help lines' and the practice word's help icons.
constexpr Art kHelp = {
    "................", ".....######.....", "...##......##...", "..#..........#..",
    ".#....####....#.", ".#...##..##...#.", "#.........##...#", "#........##....#",
    "#.......##.....#", "#.......##.....#", ".#.............#", ".#......##....#.",
    "..#.....##...#..", "...##......##...", ".....######.....", "................",
};

// An uncompressed GIF of width x height pixels, each pixel one of the palette's first three
// colours as `pixel(x, y)` says: every pixel a literal 9-bit code, the code table cleared
// often enough that the code width never grows.
using Palette = std::uint8_t[3][3];
constexpr Palette kIconColours = {{255, 255, 255}, {31, 73, 125}, {237, 125, 49}};

// `transparent`, when not -1, is the palette index drawn as no colour at all.
std::string Gif(int width, int height, const Palette& colours, const std::function<int(int x, int y)>& pixel,
                int transparent = -1) {
    std::string out = "GIF89a";
    auto word = [&](int v) {
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    };
    word(width);
    word(height);
    out += char(0xF7);  // a global table of 256 colours
    out += '\0';
    out += '\0';
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k) out += char(i < 3 ? colours[i][k] : 0);
    if (transparent >= 0) {
        out += "\x21\xF9\x04\x01";  // graphic control: a transparent colour
        word(0);
        out += char(transparent);
        out += '\0';
    }
    out += ',';
    word(0);
    word(0);
    word(width);
    word(height);
    out += '\0';
    out += char(8);  // minimum code size

    std::vector<std::uint8_t> data;
    std::uint32_t bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= std::uint32_t(c) << count;
        count += 9;
        while (count >= 8) {
            data.push_back(std::uint8_t(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    constexpr int kClear = 256, kEnd = 257, kRun = 250;
    int sinceClear = kRun;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (sinceClear == kRun) {
                code(kClear);
                sinceClear = 0;
            }
            code(pixel(x, y));
            ++sinceClear;
        }
    }
    code(kEnd);
    if (count > 0) data.push_back(std::uint8_t(bits & 0xFF));
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out += char(n);
        out.append(reinterpret_cast<const char*>(data.data() + at), n);
    }
    out += '\0';
    out += ';';
    return out;
}

// An icon from its art; `ink` and `accent` choose the colours of '#' and '+'.
std::string Gif(const Art& art, int ink = 1, int accent = 2) {
    return Gif(kSide, kSide, kIconColours, [&](int x, int y) {
        const char c = art[y][x];
        return c == '#' ? ink : c == '+' ? accent : 0;
    });
}

constexpr Art kSettings = {
    "................", "......####......", "..##.######.##..", "..############..",
    "...####..####...", "..####....####..", ".####......####.", ".####......####.",
    ".####......####.", ".####......####.", "..####....####..", "...####..####...",
    "..############..", "..##.######.##..", "......####......", "................",
};

// The grammar tree's two pictures: a page for an item, a blue book for a topic.
constexpr Art kPage = {
    "................", "...#######......", "...#.....##.....", "...#.....#.#....",
    "...#.....####...", "...#........#...", "...#.####...#...", "...#........#...",
    "...#.######.#...", "...#........#...", "...#.######.#...", "...#........#...",
    "...#.####...#...", "...#........#...", "...##########...", "................",
};
constexpr Art kBook = {
    "................", "..###########...", "..#+++++++++##..", "..#+++++++++#+#.",
    "..#++#####++#+#.", "..#+++++++++#+#.", "..#++#####++#+#.", "..#+++++++++#+#.",
    "..#+++++++++#+#.", "..#+++++++++#+#.", "..#+++++++++#+#.", "..#+++++++++#+#.",
    "..#+++++++++#+#.", "..###########+#.", "...#++++++++++#.", "....###########.",
};

// The skin of the window's frame, at the pixel sizes its images are designed with: dark
// strips and thin edge lines.
constexpr Palette kSkinColours = {{31, 73, 125}, {68, 114, 176}, {214, 226, 240}};
// The title band in the window's own back under the tab strip: its tiles continue that back
// to the right edge, so the maximised window's band reads as one across it.
constexpr Palette kTitleBandColours = {{40, 62, 96}, {40, 62, 96}, {40, 62, 96}};

std::string Plain(int width, int height, int colour) {
    return Gif(width, height, kSkinColours, [=](int, int) { return colour; });
}

// The parts of the program's own scroll bars, at their pixel sizes (240 x 555 and 240 x 255
// twips): a raised thumb with three grip lines, and the two buttons' arrows.
constexpr Palette kBarColours = {{236, 233, 216}, {128, 128, 128}, {64, 64, 64}};

std::string Thumb(int width, int height) {
    return Gif(width, height, kBarColours, [=](int x, int y) {
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return 1;
        const int middle = height / 2;
        const bool grip = x >= 4 && x < width - 4 && (y == middle - 3 || y == middle || y == middle + 3);
        return grip ? 2 : 0;
    });
}

// A triangle pointing up or down in the middle of a button face.
std::string Arrow(int width, int height, bool up) {
    return Gif(width, height, kBarColours, [=](int x, int y) {
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return 1;
        const int row = (up ? y - height / 2 + 2 : height / 2 + 2 - y);  // 0 at the tip
        const int half = width / 2;
        return row >= 0 && row <= 3 && x >= half - row - 1 && x <= half + row ? 2 : 0;
    });
}

// The word panel's menu arrow: a small triangle pointing down under a bar.
constexpr Art kMenuArrow = {
    "................", "................", "................", "................",
    "....########....", "................", "...##########...", "....########....",
    ".....######.....", "......####......", ".......##.......", "................",
    "................", "................", "................", "................",
};

// The tick of a word spelt right.
constexpr Palette kTickColours = {{255, 255, 255}, {0, 150, 60}, {0, 110, 40}};
constexpr Art kTick = {
    "................", "................", "..............#+", ".............#+.",
    "............#+..", "...........#+...", "..........#+....", ".#+......#+.....",
    "..#+....#+......", "...#+..#+.......", "....#+#+........", ".....#+.........",
    "................", "................", "................", "................",
};

// The results icon of dictation's test progress row: three bars of a chart on its base line.
constexpr Art kResults = {
    "................", "................", "................", "...........##...",
    "...........##...", "...........##...", ".......##..##...", ".......##..##...",
    ".......##..##...", "...##..##..##...", "...##..##..##...", "...##..##..##...",
    "..############..", "................", "................", "................",
};

// The tab strip's pictures, one per place from the left: white and orange on the strip's
// own colour, which shows through. 67 x 56 pixels: the tab's click area above its caption.
constexpr Palette kTabColours = {{0, 0, 0}, {255, 255, 255}, {237, 125, 49}};
constexpr int kTabWidth = 67, kTabHeight = 56, kTabScale = 3;
constexpr Art kOrder = {
    "................", "................", "..+++...........", "..+++.########..",
    "................", "..+++.#####.....", "..+++...........", "................",
    "..+++.##########", "..+++...........", "................", "..+++.###.......",
    "..+++...........", "................", "................", "................",
};
constexpr Art kBubble = {
    "................", "...##########...", "..#..........#..", ".#............#.",
    ".#..++++++++..#.", ".#............#.", ".#..++++++....#.", ".#............#.",
    "..#..........#..", "...####..####...", "......#..#......", ".......#.#......",
    "........##......", "................", "................", "................",
};
constexpr Art kLink = {
    "................", "................", ".######.........", ".#....#.........",
    ".#.++.#.........", ".#....#+++......", ".######..+......", ".........+......",
    ".........+......", "......+++######.", ".........#....#.", ".........#.++.#.",
    ".........#....#.", ".........######.", "................", "................",
};
constexpr Art kPlay = {
    "................", "..############..", ".#............#.", ".#...++.......#.",
    ".#...++++.....#.", ".#...++++++...#.", ".#...++++++++.#.", ".#...++++++++.#.",
    ".#...++++++...#.", ".#...++++.....#.", ".#...++.......#.", ".#............#.",
    "..############..", "................", "................", "................",
};
constexpr Art kEar = {
    "................", ".....######.....", "....#......#....", "...#........#...",
    "..#..........#..", "..#..........#..", "..#..........#..", ".###........###.",
    ".#+#........#+#.", ".#+#........#+#.", ".#+#........#+#.", ".###........###.",
    "................", "................", "................", "................",
};

std::string TabPicture(const Art& art) {
    constexpr int left = (kTabWidth - kSide * kTabScale) / 2, top = (kTabHeight - kSide * kTabScale) / 2;
    return Gif(
        kTabWidth, kTabHeight, kTabColours,
        [&](int x, int y) {
            const int ax = (x - left) / kTabScale, ay = (y - top) / kTabScale;
            if (x < left || y < top || ax >= kSide || ay >= kSide) return 0;
            const char c = art[ay][ax];
            return c == '#' ? 1 : c == '+' ? 2 : 0;
        },
        0);
}

}  // namespace

void SaveDemoPicture(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    if (!fs::exists(file)) throw std::runtime_error("cannot write " + file.string());
}

void WriteDemoIcons(const fs::path& out) {
    const fs::path bitmap = out / "Bitmap";
    SaveDemoPicture(bitmap / "Point.gif", Gif(kPoint));
    SaveDemoPicture(bitmap / "Pen.gif", Gif(kPen));
    // The word speaker draws its sound waves in its ink, so it reads as a whole speaker
    // beside the sentence speaker's accent-coloured waves.
    SaveDemoPicture(bitmap / "Read_0.gif", Gif(kSpeakerWaves, 1, 1));
    SaveDemoPicture(bitmap / "WordAdd.gif", Gif(kAdd));
    SaveDemoPicture(bitmap / "SenRead.gif", Gif(kSpeakerWaves));
    // The word-in-sentence speaker while it is pressed: its ink in the accent colour.
    SaveDemoPicture(bitmap / "Read_1.gif", Gif(kSpeakerWaves, 2, 2));
    SaveDemoPicture(bitmap / "Setting.gif", Gif(kSettings));
    // Title band 1305 x 1665 twips, bottom strip 3150 x 405, column strip 330 x 1035, edge
    // lines 15 x 1065, corners 240 x 495, 375 x 465 and 15 x 405: pixels at 15 twips each.
    SaveDemoPicture(bitmap / "SkinTitle.gif", Gif(87, 111, kTitleBandColours, [](int, int) { return 0; }));
    SaveDemoPicture(bitmap / "SkinBottom.gif", Plain(210, 27, 0));
    SaveDemoPicture(bitmap / "SkinColumn.gif", Plain(22, 69, 2));
    SaveDemoPicture(bitmap / "SkinEdge.gif", Plain(1, 71, 0));
    SaveDemoPicture(bitmap / "SkinCornerLeft.gif", Plain(16, 33, 0));
    SaveDemoPicture(bitmap / "SkinCornerRight.gif", Plain(25, 31, 0));
    SaveDemoPicture(bitmap / "SkinCornerTop.gif", Plain(1, 27, 0));
    // The book's cover in the ink colour, its pages white.
    SaveDemoPicture(bitmap / "GrammarItem.gif", Gif(kPage));
    SaveDemoPicture(bitmap / "GrammarTopic.gif", Gif(kBook, 1, 1));
    SaveDemoPicture(bitmap / "ScrollThumb.gif", Thumb(16, 37));
    SaveDemoPicture(bitmap / "ScrollUp.gif", Arrow(16, 17, true));
    SaveDemoPicture(bitmap / "ScrollDown.gif", Arrow(16, 17, false));
    SaveDemoPicture(bitmap / "WordMore.gif", Gif(kMenuArrow));
    SaveDemoPicture(bitmap / "RightTick.gif", Gif(
                                                  16, 16, kTickColours,
                                                  [](int x, int y) {
                                                      const char c = kTick[y][x];
                                                      return c == '#' ? 1 : c == '+' ? 2 : 0;
                                                  },
                                                  0));
    SaveDemoPicture(bitmap / "Results.gif", Gif(kResults));
    SaveDemoPicture(bitmap / "Help.gif", Gif(kHelp));
    const Art* tabs[] = {&kPage, &kBook, &kSpeakerWaves, &kOrder, &kBubble, &kLink, &kPen, &kEar, &kPlay};
    for (int place = 1; place <= 9; ++place)
        SaveDemoPicture(bitmap / ("Tab" + std::to_string(place) + ".gif"), TabPicture(*tabs[place - 1]));
}
