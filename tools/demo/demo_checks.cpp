/*
 * Draws the demo's check boxes, subtitle buttons, stars and dialog backgrounds and encodes them
 * with its own small JPEG writer. Character drawings become grey levels in Grey or StarGrey, while
 * backgrounds are filled directly; Jpeg turns either into the bytes of a whole file, which
 * SaveDemoPicture receives with a path under "Bitmap". Within Jpeg the headers and the coded
 * blocks go to the same string, so the headers must be complete before the first block is written,
 * and the end marker may follow only after the last bits are flushed.
 */
#include "demo_checks.h"

#include "demo_icons.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two 8 by 8 blocks each way. A drawing must have 16 rows of 16 characters: Art holds plain
// pointers, so the compiler does not check the length of a row, and Grey reads all 16 places.
constexpr int kSide = 16;
using Art = const char* [kSide];

// '.' paper, '#' ink, '+' box edge; "shown" pictures are dark with light ink.
constexpr Art kBox = {
    "................", ".++++++++++++++.", ".+............+.", ".+............+.",
    ".+............+.", ".+............+.", ".+............+.", ".+............+.",
    ".+............+.", ".+............+.", ".+............+.", ".+............+.",
    ".+............+.", ".+............+.", ".++++++++++++++.", "................",
};
// The same frame as kBox with a tick inside, so swapping the two pictures changes only the inside.
constexpr Art kTickedBox = {
    "................", ".++++++++++++++.", ".+............+.", ".+..........#.+.",
    ".+.........##.+.", ".+........##..+.", ".+.#.....##...+.", ".+.##...##....+.",
    ".+..##.##.....+.", ".+...###......+.", ".+....#.......+.", ".+............+.",
    ".+............+.", ".+............+.", ".++++++++++++++.", "................",
};
constexpr Art kLetterE = {
    "................", ".++++++++++++++.", ".+............+.", ".+...######...+.",
    ".+...##.......+.", ".+...##.......+.", ".+...##.......+.", ".+...#####....+.",
    ".+...##.......+.", ".+...##.......+.", ".+...##.......+.", ".+...######...+.",
    ".+............+.", ".+............+.", ".++++++++++++++.", "................",
};
constexpr Art kLetterZhong = {
    "................", ".++++++++++++++.", ".+.....##.....+.", ".+.....##.....+.",
    ".+.##########.+.", ".+.##..##..##.+.", ".+.##..##..##.+.", ".+.##..##..##.+.",
    ".+.##########.+.", ".+.....##.....+.", ".+.....##.....+.", ".+.....##.....+.",
    ".+.....##.....+.", ".+............+.", ".++++++++++++++.", "................",
};
// Has no '+' edge, as StarGrey knows only ink and paper.
constexpr Art kStar = {
    "................", ".......##.......", ".......##.......", "......####......",
    "......####......", "##############..", ".############...", "..##########....",
    "...########.....", "...#########....", "..#####.#####...", "..####...####...",
    ".####.....####..", ".###.......###..", ".##.........##..", "................",
};

// --- A baseline JPEG of one grey channel, with the standard tables of the format ---

constexpr std::array<int, 64> kZigzag = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                         12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                         35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                         58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
// The luminance table in natural order, at a high quality (a fifth of the standard steps).
constexpr std::array<int, 64> kStandardQuant = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
// Entry i counts the codes of length i + 1. The counts must add up to the size of the value table,
// here 12, because CodesOf walks the values by them.
constexpr std::array<std::uint8_t, 16> kDcBits = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 12> kDcValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The same layout: the counts add up to 162, of which 0x7d, or 125, are codes of the full 16 bits.
constexpr std::array<std::uint8_t, 16> kAcBits = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr std::array<std::uint8_t, 162> kAcValues = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

// The code sits in the lowest length bits. A length of 0 marks a symbol that the table does not
// have, and Put would write nothing for it.
struct Code {
    std::uint16_t bits = 0;
    int length = 0;
};

// The canonical codes of a table given by its count of codes per length.
std::array<Code, 256> CodesOf(const std::uint8_t* counts, const std::uint8_t* values) {
    // Indexed by symbol and not by position in the table, so the encoder can look a code up
    // directly.
    std::array<Code, 256> codes{};
    std::uint16_t code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        // Codes of one length count upwards, and the shift below makes room for the next length.
        // In the DC table symbol 0 gets 00, symbols 1 to 5 get 010 to 110, and symbol 6 gets 1110.
        for (int i = 0; i < counts[length - 1]; ++i) codes[values[k++]] = {code++, length};
        code = std::uint16_t(code << 1);
    }
    return codes;
}

// Packs bits into bytes, highest bit first, and appends them to the caller's string, which must
// outlive it. Up to seven bits wait in byte_ until Finish is called.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void Put(std::uint32_t bits, int length) {
        // A length of 0 writes nothing, which is what a value of category 0 needs.
        for (int i = length - 1; i >= 0; --i) {
            byte_ = std::uint8_t((byte_ << 1) | ((bits >> i) & 1));
            if (++count_ == 8) Flush();
        }
    }
    // The last byte is padded with ones.
    void Finish() {
        while (count_ != 0) Put(1, 1);
    }

private:
    void Flush() {
        out_ += char(byte_);
        if (byte_ == 0xFF) out_ += '\0';  // a marker byte in the data is stuffed
        byte_ = 0;
        count_ = 0;
    }
    std::string& out_;
    std::uint8_t byte_ = 0;
    int count_ = 0;
};

// Bits of the magnitude category of v and the value bits that go with it.
int Category(int v) {
    // Counts the binary digits of the absolute value: 5 and -5 both give 3, and 0 gives 0.
    int n = 0;
    for (int a = v < 0 ? -v : v; a != 0; a >>= 1) ++n;
    return n;
}
// Negative values are moved up so that their first bit is 0: with category 3, 5 is written as 101
// and -5 as -5 + 8 - 1 = 2, or 010. The decoder tells the sign from that bit.
std::uint32_t ValueBits(int v, int category) { return std::uint32_t(v < 0 ? v + (1 << category) - 1 : v); }

// The length is stored high byte first and counts its own two bytes but not the marker, so a body
// of 14 bytes gives 16. Two bytes limit the body to 65533.
void Marker(std::string& out, int marker, const std::string& body) {
    out += char(0xFF);
    out += char(marker);
    const int length = int(body.size()) + 2;
    out += char(length >> 8);
    out += char(length & 0xFF);
    out += body;
}

// Expects width times height levels from 0 to 255, row by row from the top. Nothing here checks
// the vector's size.
std::string Jpeg(const std::vector<int>& grey, int width, int height) {
    std::array<int, 64> quant{};
    // Adding 2 before dividing by 5 rounds to the nearest step: 16 becomes 3 and 99 becomes 20.
    // The lower limit of 1 keeps a step from being a zero divisor.
    for (int i = 0; i < 64; ++i) quant[std::size_t(i)] = std::max(1, (kStandardQuant[std::size_t(i)] + 2) / 5);

    std::string out = "\xFF\xD8";
    // The size of 14 is given because the text contains zero bytes and would otherwise end at the
    // first one.
    Marker(out, 0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    std::string dqt(1, '\0');
    // The file wants the steps in zigzag order, while quant is in natural order like the
    // coefficients it divides.
    for (int i = 0; i < 64; ++i) dqt += char(quant[std::size_t(kZigzag[std::size_t(i)])]);
    Marker(out, 0xDB, dqt);
    // 8 bits a sample, then the height before the width, then one component with id 1, no
    // subsampling and quantisation table 0.
    Marker(out, 0xC0,
           std::string{char(8), char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF), char(1),
                       char(1), char(0x11), char(0)});
    // The leading byte names the table that follows: 0x00 is DC table 0 and 0x10 is AC table 0.
    // Both travel in one segment.
    std::string dht(1, '\x00');
    dht.append(kDcBits.begin(), kDcBits.end());
    dht.append(kDcValues.begin(), kDcValues.end());
    dht += '\x10';
    dht.append(kAcBits.begin(), kAcBits.end());
    dht.append(kAcValues.begin(), kAcValues.end());
    Marker(out, 0xC4, dht);
    // One component, id 1, using DC and AC table 0, with coefficients 0 to 63 in a single pass.
    Marker(out, 0xDA, std::string{char(1), char(1), char(0), char(0), char(63), char(0)});

    const auto dc = CodesOf(kDcBits.data(), kDcValues.data());
    const auto ac = CodesOf(kAcBits.data(), kAcValues.data());
    BitWriter bits(out);
    // Carried from block to block over the whole picture, because the file stores differences.
    // Resetting it for each row of blocks would shift the brightness.
    int previousDc = 0;
    // cos((2x + 1) u pi / 16), made once: the dialogs' pictures have thousands of blocks.
    static const auto kCos = [] {
        std::array<std::array<double, 8>, 8> t{};
        const double pi = std::acos(-1.0);
        for (int x = 0; x < 8; ++x)
            for (int u = 0; u < 8; ++u) t[std::size_t(x)][std::size_t(u)] = std::cos((2 * x + 1) * u * pi / 16);
        return t;
    }();
    // Steps past the edge when a side is not a multiple of 8: a width of 379 takes 48 blocks, or
    // 384 samples, and the decoder cuts it back to the size in the header.
    for (int by = 0; by < height; by += 8) {
        for (int bx = 0; bx < width; bx += 8) {
            // The block's samples, the edge repeated past the picture, level-shifted.
            double f[8][8];
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    f[y][x] =
                        grey[std::size_t(std::min(by + y, height - 1) * width + std::min(bx + x, width - 1))] - 128;
            std::array<int, 64> coefficient{};
            for (int v = 0; v < 8; ++v) {
                for (int u = 0; u < 8; ++u) {
                    double sum = 0;
                    for (int y = 0; y < 8; ++y)
                        for (int x = 0; x < 8; ++x)
                            sum +=
                                f[y][x] * kCos[std::size_t(x)][std::size_t(u)] * kCos[std::size_t(y)][std::size_t(v)];
                    // A flat block shows the scaling: grey 238 gives samples of 110 and a sum of
                    // 7040, times 0.25 and 0.5 is 880, and divided by the step 3 it rounds to 293.
                    const double cu = u == 0 ? std::sqrt(0.5) : 1, cv = v == 0 ? std::sqrt(0.5) : 1;
                    const int at = v * 8 + u;
                    coefficient[std::size_t(at)] = int(std::lround(0.25 * cu * cv * sum / quant[std::size_t(at)]));
                }
            }
            const int diff = coefficient[0] - previousDc;
            previousDc = coefficient[0];
            // In a flat area the difference is 0, so a block costs the two bits of category 0, no
            // value bits, and the end code.
            const int dcCategory = Category(diff);
            bits.Put(dc[std::size_t(dcCategory)].bits, dc[std::size_t(dcCategory)].length);
            bits.Put(ValueBits(diff, dcCategory), dcCategory);
            int zeros = 0;
            for (int i = 1; i < 64; ++i) {
                const int c = coefficient[std::size_t(kZigzag[std::size_t(i)])];
                if (c == 0) {
                    ++zeros;
                    continue;
                }
                // One symbol holds at most 15 zeros in its upper half, so 0xF0 stands for 16 at a
                // time: 35 zeros give two of them and leave 3. It is written only ahead of a
                // nonzero value; trailing zeros are left to the end code.
                for (; zeros >= 16; zeros -= 16) bits.Put(ac[0xF0].bits, ac[0xF0].length);
                const int category = Category(c);
                // The run goes in the upper four bits and the category in the lower: a 5 after
                // three zeros is symbol 0x33.
                const Code& code = ac[std::size_t((zeros << 4) | category)];
                bits.Put(code.bits, code.length);
                bits.Put(ValueBits(c, category), category);
                zeros = 0;
            }
            // The end code replaces the remaining zeros. When the last coefficient is nonzero the
            // block is already full and the code must be left out.
            if (zeros > 0) bits.Put(ac[0x00].bits, ac[0x00].length);
        }
    }
    // Has to come before the end marker, or the last bits would still be waiting in the writer.
    bits.Finish();
    // Appended directly, as the writer would put a zero byte after the 0xFF and spoil the marker.
    out += "\xFF\xD9";
    return out;
}

// Grey levels of a picture: paper, box edge and ink; a "shown" picture is dark.
std::vector<int> Grey(const Art& art, bool shown) {
    std::vector<int> grey;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const char c = art[y][x];
            // The area within the frame, which runs along rows and columns 1 and 14. Only this
            // part turns dark, so the outermost ring of paper stays at 250 in both states.
            const bool inside = x >= 2 && x <= 13 && y >= 2 && y <= 13;
            if (c == '#') {
                // The contrast turns round with the state: ink 90 on paper 250 when off, ink 255
                // on 60 when on.
                grey.push_back(shown ? 255 : 90);
            } else if (c == '+') {
                grey.push_back(shown ? 40 : 120);
            } else {
                grey.push_back(shown && inside ? 60 : 250);
            }
        }
    }
    return grey;
}

// A star on paper: solid when lit, faint when not.
std::vector<int> StarGrey(bool lit) {
    std::vector<int> grey;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) grey.push_back(kStar[y][x] == '#' ? (lit ? 40 : 200) : 250);
    return grey;
}

}  // namespace

void WriteDemoCheckPictures(const fs::path& out) {
    const fs::path bitmap = out / "Bitmap";
    // The panels' check box: empty while the text is hidden, ticked while it is shown.
    SaveDemoPicture(bitmap / "check_0.jpg", Jpeg(Grey(kBox, false), kSide, kSide));
    // Drawn light like the empty box, since the tick alone carries the state; the subtitle buttons
    // below keep their drawing and change its shades.
    SaveDemoPicture(bitmap / "check_1.jpg", Jpeg(Grey(kTickedBox, false), kSide, kSide));
    // The video toolbar's subtitle buttons: light while off, dark while on.
    SaveDemoPicture(bitmap / "EnglishCheck_0.jpg", Jpeg(Grey(kLetterE, false), kSide, kSide));
    SaveDemoPicture(bitmap / "EnglishCheck_1.jpg", Jpeg(Grey(kLetterE, true), kSide, kSide));
    SaveDemoPicture(bitmap / "ChineseCheck_0.jpg", Jpeg(Grey(kLetterZhong, false), kSide, kSide));
    SaveDemoPicture(bitmap / "ChineseCheck_1.jpg", Jpeg(Grey(kLetterZhong, true), kSide, kSide));
    // The statistics page's stars: pale while unlit, dark while lit.
    SaveDemoPicture(bitmap / "Star_0.jpg", Jpeg(StarGrey(false), kSide, kSide));
    SaveDemoPicture(bitmap / "Star_1.jpg", Jpeg(StarGrey(true), kSide, kSide));
}

void WriteDemoDialogBackgrounds(const fs::path& out) {
    struct Face {
        const char* name;
        // Both sides go straight to Jpeg, so no face needs a multiple of 8.
        int width, height;  // pixels: the dialog's twips / 15
    };
    constexpr Face kFaces[] = {{"face01.jpg", 800, 600}, {"face02.jpg", 379, 211}, {"face03.jpg", 430, 267},
                               {"face04.jpg", 531, 367}, {"face05.jpg", 642, 439}, {"face06.jpg", 378, 151}};
    // The band holds the title row (its label reaches 420 twips down); the dialogs start below 450.
    constexpr int kTitleBand = 30, kBandGrey = 70, kPageGrey = 238;
    for (const Face& f : kFaces) {
        // The whole page is filled first and the band then overwrites its top rows. A face must be
        // at least kTitleBand high, because the loop does not check; the lowest here is 151.
        std::vector<int> grey(std::size_t(f.width) * std::size_t(f.height), kPageGrey);
        for (int y = 0; y < kTitleBand; ++y)
            for (int x = 0; x < f.width; ++x) grey[std::size_t(y * f.width + x)] = kBandGrey;
        // The band's 30 rows end inside the fourth row of blocks, rows 24 to 31, so those blocks
        // hold both greys and need AC values; the others are flat and very short.
        SaveDemoPicture(out / "Bitmap" / f.name, Jpeg(grey, f.width, f.height));
    }
}
