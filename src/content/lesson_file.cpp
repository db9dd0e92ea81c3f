// The loaded lesson written back to its file, and the two small readers of records.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/kept_change.h"
#include "base/stored_file.h"
#include "base/unread_refusal.h"
#include "base/write_failure.h"
#include "content/content.h"
#include "content/kept_change_notice.h"
#include "content/learner_changes.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/recording_rule.h"
#include "reading/full_text_menu.h"

namespace content {

namespace {

constexpr std::string_view kFilterOnCaption = "显示全文";

// A file that another party left readable to the end: what it holds is theirs to keep, and
// the page can show it. Read without taking it as what memory holds.
bool OnDiskWhole(const std::filesystem::path& path) {
    return base::WholeDocumentAt(path, app::kLessonFileBound).has_value();
}

}  // namespace

base::StoredDocument Inside::ReadStored(const std::optional<std::string>& relative, std::uintmax_t bound) const {
    if (!relative) return {};
    return base::ReadStoredDocument(m.programFolder, *relative, bound);
}

bool Inside::FileExists(const std::optional<std::string>& relative) const {
    if (!relative) return false;
    const auto path = m.programFolder.Resolve(*relative);
    // A link out of the folder is there too: it is refused, with its name, when read.
    if (path.empty()) return true;
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool Inside::KeySenFilterOn() const { return reading::FullTextMenuOf(m.form2).PointSen.Caption() == kFilterOnCaption; }

std::vector<std::string> Inside::WholeLessonRecords() const {
    std::vector<std::string> records;
    if (KeySenFilterOn()) {
        // Label2 only grows: elements past the lesson's own records belong to an earlier one.
        const int last = KeySenAllCount > 0 ? std::min(KeySenAllCount, m.lessonRecords.Label2.UBound())
                                            : m.lessonRecords.Label2.UBound();
        for (int i = 1; i <= last; ++i) records.push_back(m.lessonRecords.Label2[i].Caption());
    } else {
        for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i) {
            records.push_back(m.lessonRecords.BasicLabel[i].Caption());
        }
    }
    return records;
}

bool Inside::SaveData() { return SaveLesson(OnConflict::Refuse); }

bool Inside::SaveLesson(OnConflict onConflict) {
    if (!WriteLessonText(JoinRecords(WholeLessonRecords()), onConflict)) return false;
    if (KeySenFilterOn()) {
        // A reload under the filter (a font, a colour) reads the key sentences as saved.
        std::vector<std::string> shown;
        for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i)
            shown.push_back(m.lessonRecords.BasicLabel[i].Caption());
        KeySenText = JoinRecords(shown);
    }
    return true;
}

bool Inside::FileHoldsLessonInMemory() const {
    if (!inMemory_) return false;
    const base::StoredDocument file =
        ReadStored(LessonFilePath(inMemory_->book, inMemory_->lesson), app::kLessonFileBound);
    if (!file.HasText()) return false;
    const std::string lesson = NormaliseLessonText(file.text);
    const std::vector<std::string_view> onDisk = SplitRecords(lesson);
    const std::vector<std::string> inMemory = WholeLessonRecords();
    return std::equal(onDisk.begin(), onDisk.end(), inMemory.begin(), inMemory.end());
}

bool Inside::WriteLessonRecords(const std::vector<std::string>& records) {
    return WriteLessonText(JoinRecords(records));
}

void Inside::NameLessonInMemory() {
    if (GetNodeLesson() && m.CurrentBook == inMemory_->book && m.LessonIndex == inMemory_->lesson) return;
    m.CurrentBook = inMemory_->book;
    m.LessonIndex = inMemory_->lesson;
    DownLoadBook();
}

std::optional<std::string> Inside::FileOfLessonInMemory() {
    if (!inMemory_) return std::nullopt;
    NameLessonInMemory();
    const auto relative = LessonFilePath(inMemory_->book, inMemory_->lesson);
    if (!relative) return std::nullopt;
    // What memory lacks of that file would be lost, even once the file reads whole again.
    if (!inMemory_->readWhole) {
        TellUnsaved(base::UnsavedFileNotice(*relative, base::kErrorNotReadWhole));
        return std::nullopt;
    }
    return relative;
}

void Inside::TellUnsaved(const std::string& notice) {
    m.env.Desktop().MsgBox(notice, ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
}

bool Inside::WriteLessonText(std::string text, OnConflict onConflict) {
    fileAheadOfMemory_ = false;
    // The file written is that of the lesson the records were read from: in every path
    // a learner takes it is the lesson selected in the tree, and should the two part,
    // another lesson's file is never written over with these records.
    const auto relative = FileOfLessonInMemory();
    if (!relative) return false;
    const auto tell = [&](const std::string& notice) {
        TellUnsaved(notice);
        return false;
    };
    const std::string document = base::MakeRtf(text);
    if (const auto notice = UnloadableEditNotice(text, document.size())) return tell(*notice);
    int error = 0;
    std::string written;
    const std::filesystem::path path = m.programFolder.Resolve(*relative);
    // The file keeps its old contents on a failure (a path leading out of the folder
    // included); the learner must know the edit is not in it.
    if (base::WriteStoredDocument(m.programFolder, *relative, text, &error, base::MergeRule::Records, &written)) {
        fileAheadOfMemory_ = written != text;
        DropUnkeptCarriedBy(*relative, text);
        m.LessonText = std::move(text);
        KeepUnkeptChanges(UnkeptTelling::WhatIsKept);
        return true;
    }
    // A file removed, left cut, damaged, or replaced by a link or a folder is neither read nor
    // written through: the page keeps what the learner made, and the lesson with the change is
    // kept beside it too. So it is when the file, whole, could not take the change.
    const bool pageKeeps = error == base::kErrorRemovedOnDisk || base::UnreadOnDisk(error);
    const bool fileTakesNoChange = error == base::kErrorChangedOnDisk || error == base::kErrorSentenceReplaced ||
                                   error == base::kErrorLessonReplaced;
    if (onConflict != OnConflict::KeepAside || !(pageKeeps || (fileTakesNoChange && OnDiskWhole(path)))) {
        KeepUnkeptChanges(UnkeptTelling::WhatIsKept);
        return tell(base::UnsavedFileNotice(*relative, error));
    }
    int keepError = 0;
    const auto kept = base::KeepChangeBeside(path, text, &keepError);
    DropUnkeptCarriedBy(*relative, text);
    if (!kept) {
        // Nowhere to write it: the page keeps it, and so does memory beyond the page.
        KeepUnkeptChanges(UnkeptTelling::WhatIsKept);
        const std::string changes = LearnerChangesText(m.LessonText, text);
        unkept_.push_back({*relative, m.LessonText, std::move(text), keepError});
        return tell(
            UnkeptChangeNotice(*relative, error, base::KeptChangeName(path.filename().string()), keepError, changes));
    }
    KeepUnkeptChanges(UnkeptTelling::WhatIsKept);
    if (pageKeeps) return tell(KeptUnwrittenNotice(*relative, error, kept->filename().string()));
    // Told once the page shows what the file kept, as the notice says.
    fileAheadOfMemory_ = true;
    const bool shown = CanShowLessonAsOnDisk();
    ShowLessonAsOnDisk();
    return tell(KeptChangeNotice(*relative, error, kept->filename().string(), shown));
}

void Inside::DropUnkeptCarriedBy(const std::string& relative, std::string_view text) {
    std::erase_if(
        unkept_, [&](const UnkeptChange& u) { return u.relative == relative && CarriesChanges(u.read, u.text, text); });
}

void Inside::KeepUnkeptChanges(UnkeptTelling telling) {
    // Only beside its file: the file itself did not take it, and may be on the page again.
    std::vector<std::string> told;
    std::erase_if(unkept_, [&](UnkeptChange& u) {
        const auto kept = base::KeepChangeBeside(m.programFolder.Resolve(u.relative), u.text, &u.keepError);
        if (kept) told.push_back(KeptLaterNotice(u.relative, kept->filename().string()));
        return kept.has_value();
    });
    if (telling == UnkeptTelling::WhatIsKeptAndLeft && !unkept_.empty()) {
        std::vector<UnkeptAtExit> left;
        for (const UnkeptChange& u : unkept_)
            left.push_back({u.relative, u.keepError, LearnerChangesText(u.read, u.text)});
        told.push_back(UnkeptAtExitNotice(left));
    }
    // Told once the list is settled: a message's wait may run another write.
    if (telling == UnkeptTelling::Nothing) return;
    for (const std::string& notice : told) TellUnsaved(notice);
}

bool Inside::CanShowLessonAsOnDisk() const { return loadDepth_ == 0 && !KeySenFilterOn(); }

void Inside::ShowLessonAsOnDisk() {
    if (!fileAheadOfMemory_ || !CanShowLessonAsOnDisk()) return;
    fileAheadOfMemory_ = false;
    LoadDataAt(m.CurrentSentence);
}

bool Inside::GetTokenWord() {
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return false;
    const TokenWordResult r = FindTokenWord(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), TokenIndex);
    if (r.tokenPos == 0) return false;
    TokenPos = r.tokenPos;
    if (!r.tokenWord) return false;
    TokenWord = *r.tokenWord;
    return true;
}

bool Inside::IsSentenceWord(int tokenIndex) const {
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return false;
    return FindTokenWord(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), tokenIndex).tokenWord.has_value();
}

void Inside::GetLonggestSen() {
    std::vector<std::string_view> records;
    for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i) {
        records.push_back(m.lessonRecords.BasicLabel[i].Caption());
    }
    LongestSenTokenCount = LongestTokenCount(records);
}

}  // namespace content
