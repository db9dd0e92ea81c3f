// Every stored file the program writes, changed on disk by somebody else after the program
// read it, then each write of the learner's that replaces it: afterwards the change from
// outside is still in the file and the program's change too, or the file is as the outside
// left it and the learner was told by the file's name.
//
// One row is a file, a change from outside and a write; all of them headless.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program_writes.h"
#include "app/settings_fields.h"
#include "app/settings_file.h"
#include "base/document.h"
#include "scores/study_counts.h"
#include "support/in_place_write.h"

namespace app_test {
namespace changed_on_disk_test {

using namespace program_writes;

// What somebody else did to the file.
// InPlace: a record changed to as many bytes, written into the file itself with its old
// times put back; AddedUnclosed: a record added without its closing mark, as a hand edit
// leaves the last one.
enum class Outside { RecordAdded, RecordChanged, OlderCopy, Removed, InPlace, AddedUnclosed };
constexpr Outside kEveryOutside[] = {Outside::RecordAdded, Outside::RecordChanged, Outside::OlderCopy,
                                     Outside::Removed,     Outside::InPlace,       Outside::AddedUnclosed};

const char* OutsideName(Outside o) {
    switch (o) {
        case Outside::RecordAdded: return "RecordAdded";
        case Outside::RecordChanged: return "RecordChanged";
        case Outside::OlderCopy: return "OlderCopy";
        case Outside::Removed: return "Removed";
        case Outside::InPlace: return "ChangedInPlaceTimesKept";
        case Outside::AddedUnclosed: return "RecordAddedWithoutItsMark";
    }
    return "";
}

// The settings line with field `k` set to `value`.
std::string WithField(const std::string& line, int k, const std::string& value) {
    auto fields = app::settings::FieldsOrFallback(line, "");
    fields.at(std::size_t(k)) = value;
    return app::settings::SettingsLine(fields);
}
constexpr int kCloseWordField = 63;     // a switch nothing in these rows changes
constexpr int kWordAutoModeField = 66;  // likewise

struct ChangedKind {
    const char* id;  // for the row's name
    std::string path;
    std::vector<const Write*> writes;
    // The file's text as the outside leaves it, from the text the program read; nothing
    // when this kind has no such change.
    std::function<std::optional<std::string>(Outside, const std::string&)> change;
    // Whether the text on disk afterwards still shows the outside's change (the text is
    // nothing when there is no file).
    std::function<bool(Outside, const std::optional<std::string>&)> outsideKept;
    // The step that opens or shows the file before the outside changes it.
    std::function<void(Session&)> open = {};
    // The program's change before the write, and whether the file shows it; by default the
    // write's own check.
    std::function<void(Session&)> beforeWrite = {};
    std::function<std::string(Session&)> programKept = {};
    // A missing file that the write, by its own rule, leaves missing (a course has no
    // results file, a custom book no list): afterwards it must still be missing.
    bool staysMissing = false;
    bool hasRecords = true;  // a line of fields has none to add
};

// A record file ("*", "^", "$" marks): the outside adds `added` (with its closing mark, or
// without), changes `from` to `to` in a record the write does not touch (in place: to
// `inPlace`, of as many bytes), or puts back an older copy that lacks `older`.
ChangedKind RecordKind(const char* id, std::string path, std::vector<const Write*> writes, std::string added,
                       std::string from, std::string to, std::string older, std::string inPlace) {
    ChangedKind kind{id, std::move(path), std::move(writes)};
    const std::string unclosed = added.substr(0, added.size() - 1);
    kind.change = [=](Outside o, const std::string& text) -> std::optional<std::string> {
        std::string changed = text;
        switch (o) {
            case Outside::RecordAdded: return changed + added;
            case Outside::AddedUnclosed: return changed + unclosed;
            case Outside::RecordChanged:
            case Outside::InPlace:
                if (changed.find(from) == std::string::npos) return std::nullopt;
                return changed.replace(changed.find(from), from.size(), o == Outside::InPlace ? inPlace : to);
            case Outside::OlderCopy:
                if (changed.find(older) == std::string::npos) return std::nullopt;
                return changed.erase(changed.find(older), older.size());
            case Outside::Removed: return std::nullopt;
        }
        return std::nullopt;
    };
    kind.outsideKept = [=](Outside o, const std::optional<std::string>& text) {
        switch (o) {
            case Outside::RecordAdded: return text && text->find(added) != std::string::npos;
            case Outside::RecordChanged: return text && text->find(to) != std::string::npos;
            case Outside::InPlace: return text && text->find(inPlace) != std::string::npos;
            // A record of its own: closed, or the last.
            case Outside::AddedUnclosed:
                return text && (text->find(added) != std::string::npos || text->ends_with(unclosed));
            case Outside::OlderCopy: return text && text->find(older) == std::string::npos;
            // A file made anew by the write holds nothing of the one removed.
            case Outside::Removed: return !text || text->find(older) == std::string::npos;
        }
        return false;
    };
    return kind;
}

// A set of keys written at exit: the session studies `key`; the outside adds, replaces or
// loses keys, or the file. A file removed outside takes the session's keys anew.
ChangedKind KeySetKind(const char* id, std::string path, std::string key, std::string kept, std::string other,
                       std::string otherInPlace) {
    ChangedKind kind =
        RecordKind(id, path, {&kExit}, "外加" + key + "*", other, "改" + other, kept + "*", otherInPlace);
    kind.beforeWrite = [=](Session& s) {
        std::string& keys = id == std::string("StudyData") ? s.m.scores.StudyDataText : s.m.scores.WordDataText;
        scores::AddDataEntry(keys, key);
    };
    kind.programKept = [=](Session& s) {
        const std::string text = s.Document(path);
        return text.find("*" + key + "*") != std::string::npos ? "" : "the session's key is not in " + text;
    };
    return kind;
}

// The settings file: the outside changes a field, or puts back a copy with another; every
// field the session changed is its own afterwards, the rest as on disk. Removed outside,
// the session's settings are the file.
ChangedKind SettingsKind() {
    const std::string path = "\\SETTING\\SetFile.dat";
    ChangedKind kind{"SetFile", path, {&kExit}};
    kind.hasRecords = false;
    // A field changed in place keeps its length: "0" becomes "1".
    const auto fieldOf = [](Outside o) {
        return o == Outside::RecordChanged || o == Outside::InPlace ? kCloseWordField : kWordAutoModeField;
    };
    const auto outsideValue = [](Outside o) {
        return o == Outside::RecordChanged || o == Outside::InPlace ? "1" : "False";
    };
    kind.change = [=](Outside o, const std::string& text) -> std::optional<std::string> {
        return WithField(text, fieldOf(o), outsideValue(o));
    };
    kind.outsideKept = [=](Outside o, const std::optional<std::string>& text) {
        if (o == Outside::Removed) return text.has_value();
        return text && app::settings::FieldsOrFallback(*text, "").at(std::size_t(fieldOf(o))) == outsideValue(o);
    };
    static std::string read;  // the line as the session read it
    kind.beforeWrite = [=](Session& s) { read = s.m.SettingsText; };
    kind.programKept = [=](Session& s) -> std::string {
        const auto written = app::settings::FieldsOrFallback(s.Document(path), "");
        const auto before = app::settings::FieldsOrFallback(read, "");
        const auto ours = app::settings::FieldsOrFallback(AtExit().settings, "");
        for (std::size_t k = 0; k < ours.size(); ++k)
            if (ours[k] != before[k] && written[k] != ours[k])
                return "field " + std::to_string(k) + " is \"" + written[k] + "\", not the session's \"" + ours[k] +
                       "\"";
        return "";
    };
    return kind;
}

const std::string kAddedSentence = "^Added$added$$$$$^.^#外加#0#0#######*";

const std::vector<ChangedKind>& Kinds() {
    static const std::vector<ChangedKind> kinds = [] {
        std::vector<ChangedKind> k;
        k.push_back(RecordKind("Lesson", kLesson, {&kNote, &kKeyMark, &kPass, &kSentenceEdit, &kExitWithNote},
                               kAddedSentence, "嗨3。", "嗨三。", HiRecord(3, true) + "*", "嗨3！"));
        ChangedKind custom = RecordKind("CustomLesson", kCustomLesson, {&kSentenceAdded}, kAddedSentence, "乙", "乙改",
                                        std::string(kSecondCustomRecord) + "*", "甲");
        custom.open = [](Session& s) { InTheCustomLesson(s); };
        custom.programKept = [](Session& s) {
            for (const std::string& r : s.Records(kCustomLesson))
                if (r.starts_with("^I$")) return std::string();
            return std::string("the custom lesson holds no sentence added");
        };
        k.push_back(custom);
        ChangedKind list = RecordKind("CustomList", "\\SETTING\\BookList\\[自建]课本1.dat", {&kRename}, "外加课^",
                                      "第2课^", "第二课^", "第3课^", "第4课^");
        list.open = [](Session& s) { InTheCustomLesson(s); };
        list.staysMissing = true;
        k.push_back(list);
        ChangedKind notebook = RecordKind(
            "Notebook", "\\Book\\我的笔记本\\1.dat", {&kFiling}, kAddedSentence, "早上好。", "早上好！",
            "^Good$good$$$$$^ ^morning$morning$◆$$$$^.^#早上好。#0.5#1.8#####英语口语8000句~1#*", "早上好！");
        notebook.programKept = [](Session& s) {
            for (const std::string& r : s.Records("\\Book\\我的笔记本\\1.dat"))
                if (r.starts_with("^Hi$")) return std::string();
            return std::string("notebook 1 holds no sentence filed");
        };
        k.push_back(notebook);
        ChangedKind results =
            RecordKind("Results", "\\SETTING\\Results\\英语口语8000句.dat", {&kPassAndStar, &kLessonClear}, "☆外加^",
                       "☆问路^", "★问路^", "☆点餐^", "★问路^");
        results.open = [](Session& s) { s.m.dictation.ShowResults(); };
        results.staysMissing = true;
        k.push_back(results);
        ChangedKind customResults = RecordKind("CustomResults", "\\SETTING\\Results\\[自建]课本1.dat", {&kRename},
                                               "☆外加^", "☆第5课^", "★第5课^", "☆第9课^", "★第5课^");
        customResults.open = [](Session& s) {
            InTheCustomLesson(s);
            s.m.dictation.ShowResults();
        };
        customResults.staysMissing = true;
        k.push_back(customResults);
        k.push_back(RecordKind("Dictionary", "\\SETTING\\lib.dll", {&kWordLookedUp, &kMeaningEdited}, "tea[ti:]茶$",
                               "什么$", "什么东西$", "hi[hai]你好$", "怎么$"));
        k.push_back(SettingsKind());
        k.push_back(KeySetKind("StudyData", "\\SETTING\\StudyData.dat", "会话~9~9", "英语900句~1~1",
                               "英语口语8000句~1~1", "英语口语8000句~1~2"));
        k.push_back(KeySetKind("WordData", "\\SETTING\\WordData.dat", "session", "tea", "world", "words"));
        return k;
    }();
    return kinds;
}

struct Row {
    std::size_t kind;
    Outside outside;
    std::size_t write;
};
void PrintTo(const Row& row, std::ostream* os) {
    *os << Kinds()[row.kind].path << ", " << OutsideName(row.outside) << ", "
        << Kinds()[row.kind].writes[row.write]->name;
}

std::string WriteId(const Write* w) {
    std::string id;
    bool upper = true;
    for (const char c : std::string(w->name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            id += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return id;
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        for (const Outside o : kEveryOutside)
            for (std::size_t w = 0; w < Kinds()[k].writes.size(); ++w)
                if ((o != Outside::RecordAdded && o != Outside::AddedUnclosed) || Kinds()[k].hasRecords)
                    rows.push_back({k, o, w});
    return rows;
}

std::string NameOf(const std::string& programPath) { return programPath.substr(programPath.find_first_not_of('\\')); }

class ChangedOnDisk : public testing::TestWithParam<Row> {};

TEST_P(ChangedOnDisk, NeitherChangeIsLostSilently) {
    const ChangedKind& kind = Kinds()[GetParam().kind];
    const Outside outside = GetParam().outside;
    const Write& write = *kind.writes[GetParam().write];

    ProgramFixture fx;
    Prepare(fx, write);
    Session s(fx);
    s.m.Load();
    s.m.Show();
    fx.env.Advance(kStartUpTimersMs);
    if (kind.open) kind.open(s);

    const std::optional<std::string> read = fx.ReadDocument(kind.path);
    ASSERT_TRUE(read) << kind.path;
    std::optional<std::string> left;  // the file as the outside leaves it
    if (outside == Outside::Removed) {
        fx.Remove(kind.path);
    } else {
        left = kind.change(outside, *read);
        ASSERT_TRUE(left) << "the outside's change finds nothing to change in " << *read;
        if (outside == Outside::InPlace)
            ASSERT_EQ(testing_support::WriteInPlaceKeepingTimes(fx.Path(kind.path), base::MakeRtf(*left)), "");
        else fx.WriteDocument(kind.path, *left);
        if (outside == Outside::OlderCopy) {
            std::error_code ec;
            std::filesystem::last_write_time(
                fx.Path(kind.path), std::filesystem::file_time_type::clock::now() - std::chrono::hours(24), ec);
        }
    }

    if (kind.beforeWrite) kind.beforeWrite(s);
    const std::size_t boxesBefore = fx.env.services.boxes.size();
    const Attempt attempt = write.run(s);
    ASSERT_TRUE(attempt.made) << attempt.why;

    const std::optional<std::string> after = fx.ReadDocument(kind.path);
    const std::string programMissing = kind.programKept ? kind.programKept(s) : write.reached(s);
    bool told = false;
    for (std::size_t b = boxesBefore; b < fx.env.services.boxes.size(); ++b)
        told = told || fx.env.services.boxes[b].prompt.find(NameOf(kind.path)) != std::string::npos;
    const bool bothStand = kind.outsideKept(outside, after) && programMissing.empty();
    const bool keptAndTold = after == left && (told || (outside == Outside::Removed && kind.staysMissing));
    EXPECT_TRUE(bothStand || keptAndTold)
        << "the file afterwards: " << after.value_or("<none>")
        << "\nthe program's change: " << (programMissing.empty() ? "in it" : programMissing)
        << "\nthe learner told by the file's name: " << told;
}

INSTANTIATE_TEST_SUITE_P(EveryFileEveryChangeEveryWrite, ChangedOnDisk, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             const ChangedKind& kind = Kinds()[info.param.kind];
                             return std::string(kind.id) + "_" + OutsideName(info.param.outside) + "_Then" +
                                    WriteId(kind.writes[info.param.write]);
                         });

}  // namespace changed_on_disk_test
}  // namespace app_test
