/*
 * Describes the phonetic chart as a fixed table of click areas, each with the name of its
 * recording, and builds a recording's program path from that name. The chart window creates one
 * image control per entry and later uses the control's index to find the entry again, so the order
 * of the table ties each place on the picture to its sound.
 */
#include "tutorials/phonetic_cells.h"

namespace tutorials {
namespace {

// Columns lie about 600 apart, so neighbours do not overlap: in row 1 the first cell ends at 2835
// + 570 = 3405 and the next starts at 3435; in row 8 a wide cell ends at 2820 + 585 = 3405 and the
// next starts at 3420.
constexpr double kNarrow = 570, kWide = 585, kHigh = 525;

}  // namespace

// Places are design values for the unscaled picture. The array has a fixed size: an entry too many
// does not compile, but one too few does, and leaves a last cell of zero size without a sound
// name, so change kPhoneticCellCount together with the rows.
const std::array<PhoneticCell, kPhoneticCellCount>& PhoneticCells() {
    static constexpr std::array<PhoneticCell, kPhoneticCellCount> cells = {{
        // Row 1: voiceless consonants.
        {2835, 1410, kNarrow, kHigh, "p"},
        {3435, 1410, kNarrow, kHigh, "t"},
        {4020, 1410, kNarrow, kHigh, "k"},
        {4620, 1410, kNarrow, kHigh, "f"},
        {5235, 1410, kNarrow, kHigh, "si"},
        {5835, 1410, kNarrow, kHigh, "s"},
        {6435, 1410, kNarrow, kHigh, "ss"},
        {7065, 1410, kNarrow, kHigh, "h"},
        // Row 2.
        {2820, 1965, kNarrow, kHigh, "tss"},
        {3435, 1965, kNarrow, kHigh, "ts"},
        {4005, 1965, kNarrow, kHigh, "tr"},
        // Row 3: voiced consonants.
        {2835, 2595, kNarrow, kHigh, "b"},
        {3420, 2595, kNarrow, kHigh, "d"},
        {4020, 2595, kNarrow, kHigh, "g"},
        {4620, 2595, kNarrow, kHigh, "v"},
        {5235, 2595, kNarrow, kHigh, "qq"},
        {5835, 2595, kNarrow, kHigh, "z"},
        {6435, 2595, kNarrow, kHigh, "n3"},
        {7065, 2595, kNarrow, kHigh, "r"},
        // Row 4.
        {2820, 3180, kNarrow, kHigh, "d3"},
        {3405, 3165, kNarrow, kHigh, "dz"},
        {4005, 3180, kNarrow, kHigh, "dr"},
        // Row 5.
        {2820, 3735, kNarrow, kHigh, "j"},
        {3405, 3735, kNarrow, kHigh, "w"},
        {4005, 3735, kNarrow, kHigh, "m"},
        {4620, 3720, kNarrow, kHigh, "n"},
        {5220, 3735, kNarrow, kHigh, "ng"},
        {5820, 3735, kNarrow, kHigh, "l"},
        // Row 6: long vowels.
        {2820, 4605, kNarrow, kHigh, "i-sound2"},
        {3420, 4575, kNarrow, kHigh, "er-sound"},
        {4035, 4575, kNarrow, kHigh, "a-sound2"},
        {4650, 4575, kNarrow, kHigh, "o-sound2"},
        {5235, 4590, kNarrow, kHigh, "u-sound2"},
        // Row 7: short vowels; cells 35 and 37 share their recording.
        {2820, 5250, kNarrow, kHigh, "i-sound"},
        {3420, 5250, kNarrow, kHigh, "e-sound"},
        {4020, 5250, kNarrow, kHigh, "an-sound"},
        {4635, 5250, kNarrow, kHigh, "e-sound"},
        {5235, 5250, kNarrow, kHigh, "^-sound"},
        {5835, 5250, kNarrow, kHigh, "o-sound"},
        {6435, 5250, kNarrow, kHigh, "u-sound"},
        // Row 8: diphthongs, the wide cells.
        {2820, 5865, kWide, kHigh, "ei"},
        {3420, 5865, kWide, kHigh, "ai"},
        {4020, 5865, kWide, kHigh, "oi"},
        {4620, 5865, kWide, kHigh, "eu"},
        {5235, 5865, kWide, kHigh, "ao"},
        {5835, 5865, kWide, kHigh, "ir"},
        {6435, 5865, kWide, kHigh, "er"},
        {7035, 5865, kWide, kHigh, "uer"},
    }};
    return cells;
}

// Builds the path without looking for the file: "ei" gives "\SETTING\Sound\pron\ei.mp3".
std::string PhoneticSoundFile(std::string_view sound) {
    return "\\SETTING\\Sound\\pron\\" + std::string(sound) + ".mp3";
}

}  // namespace tutorials
