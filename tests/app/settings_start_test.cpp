// The settings file at start-up and in SetDat: a missing or damaged file starts on the
// defaults, rows not yet put back pass through unchanged, and the three files are written
// each on its own and whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>

#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "base/atomic_file.h"
#include "scores/face.h"
#include "support/disk_faults.h"
#include "support/recordings.h"
#include "support/unread_files.h"

namespace app_test {
namespace settings_start_test {

using app::settings::kFieldCount;
using testing_support::ProgramFixture;

constexpr std::string_view kSetFile = "\\SETTING\\SetFile.dat";

std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = char(gen() & 0xFF);
    return s;
}

// Whatever the file holds, start-up reads each field it has and takes the others from the
// defaults; the program opens a lesson, and the next save writes 152 fields. A file that
// was not read whole (beyond its bound, or damaged) is kept as it was under a name of its
// own, and the save writes a new one.
TEST(SettingsAtStartUp, AMissingOrDamagedFileStartsOnTheDefaultsForWhatItLacks) {
    const Fields defaults = DefaultFields();
    std::string big = "5/";
    big.resize(20 * 1024 * 1024, 'x');  // 20 MB with one mark at the front
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file
        bool document;                     // saved as a document, else raw bytes
        int fieldsRead;                    // leading fields taken from the file
        bool kept = false;                 // kept as it was beside the new one
    } cases[] = {
        {"no file", std::nullopt, false, 0},
        {"an empty file", std::string(), false, 0},
        {"cut after its fourth mark", "3/1/1/0/25", true, 4},
        {"binary bytes", RandomBytes(4096, 7), false, -1, true},
        {"20 MB", big, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        if (c.bytes) {
            if (c.document) {
                fx.WriteDocument(kSetFile, *c.bytes);
            } else {
                fx.WriteBytes(kSetFile, *c.bytes);
            }
        }
        const auto before = fx.ReadBytes(kSetFile);
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_GT(m.AllSenCount, 0) << "a lesson is open";
        if (c.fieldsRead >= 0) {
            for (int k = c.fieldsRead; k < kFieldCount; ++k)
                EXPECT_EQ(m.SettingsFieldsRead[std::size_t(k)], defaults[std::size_t(k)]) << k;
        }
        if (c.fieldsRead == 4) {
            EXPECT_EQ(m.SettingsFieldsRead[0], "3");
            EXPECT_EQ(m.SettingsFieldsRead[3], "0");
        }
        m.SetDat();
        const auto copies = testing_support::DamagedCopiesOf(fx.Path(kSetFile));
        ASSERT_EQ(copies.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_TRUE(base::ReadWholeFile(copies[0]) == before);
        }
        const Fields written = WrittenFields(fx);
        if (c.fieldsRead == 4) {
            EXPECT_EQ(written[0], "3");
            EXPECT_EQ(written[4], defaults[4]) << "field 4 was cut: its default is written";
        }
    }
}

// A row not yet put back by start-up writes the text it read, whatever it is; the
// reserved fields are always "0".
TEST(SettingsAtStartUp, RowsNotPutBackAreWrittenAsTheyWereRead) {
    std::map<int, std::string> odd;
    const std::string samples[] = {"", " 1", "-0.50", "值k", "True ", "0x10", "1E3", "Times New Roman"};
    for (int k = 0; k < kFieldCount; ++k) odd[k] = samples[std::size_t(k) % std::size(samples)] + std::to_string(k);
    ProgramFixture fx;
    fx.WriteDocument(kSetFile, SettingsLineWith(odd));
    app::MainForm& m = fx.Form();
    m.Load();
    m.SetDat();
    const Fields written = WrittenFields(fx);
    const auto rows = app::settings::FieldTable();
    for (int k = 0; k < kFieldCount; ++k) {
        if (rows[std::size_t(k)].PassedThrough()) {
            EXPECT_EQ(written[std::size_t(k)], odd[k]) << k;
        }
    }
    for (int k : {45, 47, 118}) EXPECT_EQ(written[std::size_t(k)], "0") << k;
}

TEST(SettingsAtStartUp, TextAfterTheLastFieldIsDroppedOnTheNextSave) {
    ProgramFixture fx;
    fx.WriteDocument(kSetFile, SettingsLineWith({{0, "9"}}) + "\r\ntrailing/text");
    app::MainForm& m = fx.Form();
    m.Load();
    m.SetDat();
    EXPECT_EQ(WrittenFields(fx)[0], "9");
}

TEST(SetDat, WritesTheSettingsTheStudyDataAndTheWordData) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    m.scores.StudyDataText = "*英语口语8000句~1~1*新概念~2~3*";
    m.scores.WordDataText = "*hello*world*";
    m.SetDat();
    WrittenFields(fx);
    EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), m.scores.StudyDataText);
    EXPECT_EQ(fx.ReadDocument("\\SETTING\\WordData.dat"), m.scores.WordDataText);
    // The text in memory is the line just written, its marks located again.
    EXPECT_EQ(fx.ReadDocument(kSetFile), m.SettingsText);
    EXPECT_EQ(m.SetSlashPos, app::settings::SetSlashPos(m.SettingsText));
}

// One file that cannot be written does not stop the others; one the disk fails keeps
// its old contents whole.
TEST(SetDat, EachFileIsWrittenOnItsOwnAndWhole) {
    {
        SCOPED_TRACE("the settings file cannot be replaced");
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.Load();
        std::filesystem::create_directories(fx.Path(kSetFile));  // a folder in its place
        m.scores.StudyDataText = "*a*";
        m.scores.WordDataText = "*b*";
        m.SetDat();
        EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), "*a*");
        EXPECT_EQ(fx.ReadDocument("\\SETTING\\WordData.dat"), "*b*");
    }
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        ProgramFixture fx;
        const std::string oldSettings = SettingsLineWith({{1, "4"}});
        fx.WriteDocument(kSetFile, oldSettings);
        fx.WriteDocument("\\SETTING\\StudyData.dat", "*old*");
        app::MainForm& m = fx.Form();
        m.Load();
        m.scores.StudyDataText = std::string(200000, 'n');
        const std::filesystem::path folder = fx.Path("\\SETTING");
        const std::size_t entries = testing_support::EntryCount(folder);
        {
            const auto fault = kind.start(folder);
            m.SetDat();
        }
        EXPECT_EQ(fx.ReadDocument(kSetFile), oldSettings);
        EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), "*old*");
        EXPECT_EQ(testing_support::EntryCount(folder), entries) << "no temporary file left";
    }
}

// A save that fails is told in one message naming each file that kept its old contents; a
// save that goes through says nothing. The exit's save is told the same way.
TEST(SetDat, AFailedSaveIsToldOnceNamingEachFileNotSaved) {
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.Load();
        m.scores.StudyDataText = std::string(20000, 's');
        m.scores.WordDataText = std::string(20000, 'w');
        const auto& boxes = fx.env.services.boxes;
        fx.env.services.boxes.clear();
        {
            const auto fault = kind.start(fx.Path("\\SETTING"));
            m.SetDat();
        }
        ASSERT_EQ(boxes.size(), 1u);
        for (const char* file : {"SETTING\\SetFile.dat", "SETTING\\StudyData.dat", "SETTING\\WordData.dat"})
            EXPECT_NE(boxes[0].prompt.find(file), std::string::npos) << file;
        EXPECT_EQ(std::count(boxes[0].prompt.begin(), boxes[0].prompt.end(), '\n'), 2) << "one line a file";
        m.SetDat();
        EXPECT_EQ(boxes.size(), 1u);
        {
            const auto fault = kind.start(fx.Path("\\SETTING"));
            m.ExitCommand_Click();
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NE(boxes[1].prompt.find("SETTING\\SetFile.dat"), std::string::npos);
    }
}

TEST(SetDat, NoSettingFolderIsToldOnceAndNothingIsMade) {
    ProgramFixture fx;
    testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");  // start-up opens it
    app::MainForm& m = fx.Form();
    m.Load();
    std::filesystem::remove_all(fx.Path("\\SETTING"));
    fx.env.services.boxes.clear();
    m.SetDat();
    EXPECT_FALSE(std::filesystem::exists(fx.Path(kSetFile)));
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("文件所在的文件夹不存在"), std::string::npos);
}

}  // namespace settings_start_test
}  // namespace app_test
