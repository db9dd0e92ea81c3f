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

// An uncompressed GIF of width x height pixels, each pixel one of the palette's first three
// colours as `pixel(x, y)` says: every pixel a literal 9-bit code, the code table cleared
// often enough that the code width never grows.
using Palette = std::uint8_t[3][3];
constexpr Palette kIconColours = {{255, 255, 255}, {31, 73, 125}, {237, 125, 49}};

std::string Gif(int width, int height, const Palette& colours, const std::function<int(int x, int y)>& pixel) {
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

// The skin of the window's frame, at the pixel sizes its images are designed with: a dark
// band with a lighter line along its lower edge, and thin edge lines.
constexpr Palette kSkinColours = {{31, 73, 125}, {68, 114, 176}, {214, 226, 240}};

std::string Band(int width, int height) {
    return Gif(width, height, kSkinColours, [=](int, int y) { return y >= height - 2 ? 2 : y >= height - 6 ? 1 : 0; });
}

std::string Plain(int width, int height, int colour) {
    return Gif(width, height, kSkinColours, [=](int, int) { return colour; });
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
    SaveDemoPicture(bitmap / "SkinTitle.gif", Band(87, 111));
    SaveDemoPicture(bitmap / "SkinBottom.gif", Plain(210, 27, 0));
    SaveDemoPicture(bitmap / "SkinColumn.gif", Plain(22, 69, 2));
    SaveDemoPicture(bitmap / "SkinEdge.gif", Plain(1, 71, 0));
    SaveDemoPicture(bitmap / "SkinCornerLeft.gif", Plain(16, 33, 0));
    SaveDemoPicture(bitmap / "SkinCornerRight.gif", Plain(25, 31, 0));
    SaveDemoPicture(bitmap / "SkinCornerTop.gif", Plain(1, 27, 0));
    // The book's cover in the ink colour, its pages white.
    SaveDemoPicture(bitmap / "GrammarItem.gif", Gif(kPage));
    SaveDemoPicture(bitmap / "GrammarTopic.gif", Gif(kBook, 1, 1));
}
