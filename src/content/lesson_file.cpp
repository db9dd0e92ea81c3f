// The loaded lesson written back to its file, and the two small readers of records.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/write_failure.h"
#include "content/content.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/recording_rule.h"
#include "menus/form2.h"
#include "reading/full_text_menu.h"

namespace content {

namespace {

constexpr std::string_view kFilterOnCaption = "显示全文";

}  // namespace

std::optional<std::string> Inside::ReadDocument(const std::optional<std::string>& relative) const {
    if (!relative) return std::nullopt;
    const auto path = m.programFolder.Resolve(*relative);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return base::ReadDocumentText(path);
}

bool Inside::FileExists(const std::optional<std::string>& relative) const {
    if (!relative) return false;
    const auto path = m.programFolder.Resolve(*relative);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool Inside::KeySenFilterOn() const {
    return m.form2.fullText.PointSen.Caption() == kFilterOnCaption;
}

std::vector<std::string> Inside::WholeLessonRecords() const {
    std::vector<std::string> records;
    if (KeySenFilterOn()) {
        // Label2 only grows: elements past the lesson's own records belong to an earlier one.
        const int last = KeySenAllCount > 0 ? std::min(KeySenAllCount, m.records.Label2.UBound()) : m.records.Label2.UBound();
        for (int i = 1; i <= last; ++i) records.push_back(m.records.Label2[i].Caption());
    } else {
        for (int i = 1; i <= m.AllSenCount && m.records.BasicLabel.Exists(i); ++i) {
            records.push_back(m.records.BasicLabel[i].Caption());
        }
    }
    return records;
}

bool Inside::SaveData() {
    if (!WriteLessonRecords(WholeLessonRecords())) return false;
    if (KeySenFilterOn()) {
        // A reload under the filter (a font, a colour) reads the key sentences as saved.
        std::vector<std::string> shown;
        for (int i = 1; i <= m.AllSenCount && m.records.BasicLabel.Exists(i); ++i) shown.push_back(m.records.BasicLabel[i].Caption());
        KeySenText = JoinRecords(shown);
    }
    return true;
}

bool Inside::FileHoldsLessonInMemory() const {
    const auto text = ReadDocument(LessonFilePath(m.CurrentBook, m.LessonIndex));
    if (!text) return false;
    const std::string lesson = NormaliseLessonText(*text);
    const std::vector<std::string_view> onDisk = SplitRecords(lesson);
    const std::vector<std::string> inMemory = WholeLessonRecords();
    return std::equal(onDisk.begin(), onDisk.end(), inMemory.begin(), inMemory.end());
}

bool Inside::WriteLessonRecords(const std::vector<std::string>& records) {
    return WriteLessonText(JoinRecords(records));
}

bool Inside::WriteLessonText(std::string text) {
    // The file written is always that of the lesson selected in the tree.
    if (!GetNodeLesson()) return false;
    const auto relative = LessonFilePath(m.CurrentBook, m.LessonIndex);
    if (!relative) return false;
    const auto path = m.programFolder.Resolve(*relative);
    if (path.empty()) return false;
    const std::string document = base::MakeRtf(text);
    if (const auto notice = UnloadableEditNotice(text, document.size())) {
        m.env.Desktop().MsgBox(*notice, ui::mb::OkOnly | ui::mb::Exclamation, "提示");
        return false;
    }
    int error = 0;
    if (!base::AtomicWriteFile(path, document, &error)) {
        // The file keeps its old contents; the learner must know the edit is not in it.
        m.env.Desktop().MsgBox(base::UnsavedFileNotice(*relative, error), ui::mb::OkOnly | ui::mb::Exclamation, "提示");
        return false;
    }
    m.LessonText = std::move(text);
    return true;
}

bool Inside::GetTokenWord() {
    if (!m.records.BasicLabel.Exists(m.CurrentSentence)) return false;
    const TokenWordResult r = FindTokenWord(m.records.BasicLabel[m.CurrentSentence].Caption(), TokenIndex);
    if (r.tokenPos == 0) return false;
    TokenPos = r.tokenPos;
    if (!r.tokenWord) return false;
    TokenWord = *r.tokenWord;
    return true;
}

bool Inside::IsSentenceWord(int tokenIndex) const {
    if (!m.records.BasicLabel.Exists(m.CurrentSentence)) return false;
    return FindTokenWord(m.records.BasicLabel[m.CurrentSentence].Caption(), tokenIndex).tokenWord.has_value();
}

void Inside::GetLonggestSen() {
    std::vector<std::string_view> records;
    for (int i = 1; i <= m.AllSenCount && m.records.BasicLabel.Exists(i); ++i) {
        records.push_back(m.records.BasicLabel[i].Caption());
    }
    LongestSenTokenCount = LongestTokenCount(records);
}

}  // namespace content
