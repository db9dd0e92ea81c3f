// A property of the whole settings file: whatever values of their kinds the fields hold,
// and whatever garbage among them, a start on the file and its exit write each field as
// it was stored or as its first-start default; the next start reads that back and writes
// it again unchanged; and both starts show one study panel with the current sentence.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "app/field_takes.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "modes/mode_table.h"

namespace app_test {
namespace settings_property_test {

using app::settings::kFieldCount;
using app::settings::NumberText;
using testing_support::ProgramFixture;

enum class Kind { Whole, Number, Truth, Colour, FontSize, FontName, Date, Text, Reserved };

Kind KindOf(int k) {
    auto in = [k](int first, int last) { return k >= first && k <= last; };
    if (k == 45 || k == 47 || k == 118) return Kind::Reserved;
    if (k == 79 || k == 86) return Kind::Date;
    if (k == 27 || k == 39 || k == 87 || k == 106 || k == 107) return Kind::Colour;
    // Font names and sizes alternate from 88, but 92 holds the name and 93 the size.
    if (in(88, 103)) return (k % 2 == 1) != (k == 92 || k == 93) ? Kind::FontName : Kind::FontSize;
    if (in(28, 31) || in(50, 54) || k == 56 || in(64, 66) || k == 71 || k == 72 || k == 76 || k == 77)
        return Kind::Truth;
    if (in(3, 4) || in(9, 18) || in(35, 38) || k == 42 || k == 43 || k == 48 || k == 55 || k == 69 || k == 70 ||
        in(78, 83))
        return Kind::Number;  // the clocks and counts of 73 to 75, 84 and 85 are whole numbers
    if (k == 5 || k == 6 || k == 104 || k == 109 || in(111, 117) || in(119, 151)) return Kind::Text;
    return Kind::Whole;
}

class Values {
public:
    explicit Values(unsigned seed) : gen_(seed) {}

    // A value of the field's kind, or (one time in four) garbage.
    std::string For(int k) {
        if (KindOf(k) == Kind::Reserved) return "0";
        if (Pick(4) == 0) return Garbage();
        switch (KindOf(k)) {
            case Kind::Whole: return std::to_string(Pick(2) ? Between(-3, 14) : Between(-1000000, 1000000));
            case Kind::Number: return NumberText(Pick(2) ? Between(0, 100000) : Between(-100000, 100000) / 100.0);
            case Kind::Truth: return Pick(2) ? "True" : "False";
            case Kind::Colour: return std::to_string(Between(0, 0xFFFFFF));
            case Kind::FontSize: return NumberText(Between(4, 288) / 4.0);
            case Kind::FontName: {
                static const char* const names[] = {"Arial", "宋体",   "Times New Roman",
                                                    "楷体",  "Tahoma", "DejaVu Sans"};
                return Pick(2) ? names[Pick(6)] : Text(1, 30);
            }
            case Kind::Date:
                return std::to_string(Between(2000, 2030)) + "-" + std::to_string(Between(1, 12)) + "-" +
                       std::to_string(Between(1, 28));
            default: return Text(0, 16);
        }
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    int Between(int first, int last) { return std::uniform_int_distribution<int>(first, last)(gen_); }
    std::string Text(int shortest, int longest) {
        static const std::vector<std::string> letters = {"a", "Z", "0",  "7",  " ",  "-",  ".", ",", "\\",
                                                         "{", "}", "中", "文", "课", "／", "■", "'", "\""};
        std::string s;
        for (int n = Between(shortest, longest); n > 0; --n) s += letters[std::size_t(Pick(int(letters.size())))];
        return s;
    }
    std::string Garbage() {
        static const char* const garbage[] = {
            "",     "abc",   "True", "1e999",    "-1e999",  "0.01", "-1", "0", "99999999999999999999",
            " 12 ", "12abc", "NaN",  "Infinity", "{\\rtf1}"};
        if (Pick(20) == 0) return std::string(std::size_t(Between(100, 5000)), 'x');
        return garbage[Pick(int(std::size(garbage)))];
    }

    std::mt19937 gen_;
};

constexpr int kRounds = 24;

TEST(SettingsProperty, StoredValuesComeBackAsStoredOrAsTheirDefaultAndEveryStartStudies) {
    ProgramFixture plain;
    app::MainForm& pm = plain.Form();
    pm.Load();
    pm.ExitCommand_Click();
    const Fields defaultsWritten = WrittenFields(plain);

    for (unsigned round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Values values(round);
        std::map<int, std::string> stored;
        for (int k = 0; k < kFieldCount; ++k) stored[k] = values.For(k);
        // The program saves a dictation mode with the sub-mode that opens it.
        if (app::settings::TakesWhole(stored[2]))
            if (const int code = modes::Row(*app::settings::AsWhole(stored[2])).dictation.writeMode)
                stored[32] = std::to_string(code);

        ProgramFixture first;
        first.WriteSettings(stored);
        app::MainForm& m = first.Form();
        m.Load();
        first.env.Advance(Restarted::kStartUpTimersMs);
        EXPECT_TRUE(StudiesOnePanel(m)) << "first start";
        m.ExitCommand_Click();
        const Fields written = WrittenFields(first);
        for (int k = 0; k < kFieldCount; ++k) {
            const std::string& value = stored[k];
            // The value the stored text stands for, as the program writes it.
            std::string expected = value;
            const Kind kind = KindOf(k);
            if (kind == Kind::Whole && app::settings::TakesWhole(value))
                expected = NumberText(*app::settings::AsWhole(value));
            if ((kind == Kind::Number || kind == Kind::Colour || kind == Kind::FontSize) &&
                app::settings::TakesNumber(value))
                expected = NumberText(kind == Kind::Colour ? std::round(app::settings::AsNumber(value))
                                                           : app::settings::AsNumber(value));
            if (kind == Kind::Truth && app::settings::TakesTruth(value))
                expected = app::settings::TruthText(*app::settings::AsTruth(value));
            if (k == 41 && app::settings::TakesNumber(value))  // test mode by any number but 0
                expected = app::settings::AsNumber(value) == 0 ? "0" : "1";
            if (k == 46) {  // the run count counts this start
                const auto runs = app::settings::TakesWhole(value) ? app::settings::AsWhole(value) : std::nullopt;
                expected = runs && *runs < INT_MAX ? NumberText(*runs + 1) : "1";
            }
            EXPECT_TRUE(written[std::size_t(k)] == expected ||
                        written[std::size_t(k)] == defaultsWritten[std::size_t(k)])
                << "field " << k << " stored \"" << value.substr(0, 40) << "\" written \""
                << written[std::size_t(k)].substr(0, 40) << "\", its default written \""
                << defaultsWritten[std::size_t(k)] << "\"";
        }

        Restarted next(first);
        EXPECT_TRUE(StudiesOnePanel(next.m())) << "second start";
        next.m().ExitCommand_Click();
        const Fields again = WrittenFields(next.fx);
        for (int k = 0; k < kFieldCount; ++k) {
            if (k == 46) continue;
            EXPECT_EQ(again[std::size_t(k)], written[std::size_t(k)]) << "field " << k;
        }
    }
}

}  // namespace settings_property_test
}  // namespace app_test
