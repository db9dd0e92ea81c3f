#include "demo_icons.h"

#include <cstdint>
#include <fstream>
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
constexpr Art kSpeaker = {
    "................", "................", "......#.........", ".....##.........",
    "....###.........", "#######.........", "#######.........", "#######.........",
    "#######.........", "#######.........", "#######.........", "....###.........",
    ".....##.........", "......#.........", "................", "................",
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

// An uncompressed GIF: every pixel a literal 9-bit code, the code table cleared often
// enough that the code width never grows.
std::string Gif(const Art& art) {
    std::string out = "GIF89a";
    auto word = [&](int v) {
        out += char(v & 0xFF);
        out += char((v >> 8) & 0xFF);
    };
    word(kSide);
    word(kSide);
    out += char(0xF7);  // a global table of 256 colours
    out += '\0';
    out += '\0';
    const std::uint8_t colours[3][3] = {{255, 255, 255}, {31, 73, 125}, {237, 125, 49}};
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k) out += char(i < 3 ? colours[i][k] : 0);
    out += ',';
    word(0);
    word(0);
    word(kSide);
    word(kSide);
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
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (sinceClear == kRun) {
                code(kClear);
                sinceClear = 0;
            }
            const char c = art[y][x];
            code(c == '#' ? 1 : c == '+' ? 2 : 0);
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
    SaveDemoPicture(bitmap / "Read_0.gif", Gif(kSpeaker));
    SaveDemoPicture(bitmap / "WordAdd.gif", Gif(kAdd));
    SaveDemoPicture(bitmap / "SenRead.gif", Gif(kSpeakerWaves));
}
