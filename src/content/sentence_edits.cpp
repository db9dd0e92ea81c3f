// Merging a sentence with its neighbour and deleting a sentence: both rewrite the whole
// lesson file and reload it. Records are addressed by their number, never by their text.
#include <filesystem>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/record_edits.h"
#include "content/recording_rule.h"
#include "dictation/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "ui/guarded.h"

namespace content {

namespace {

constexpr std::string_view kMerged = "句子合并完成！";
constexpr std::string_view kMergeWhileFiltered = "请切换回“显示全文”模式再合并";
constexpr std::string_view kDeleteWhileFiltered = "请切换回“显示全文”模式再删除";
constexpr std::string_view kDeletedFromLesson = "已将当前句从本课删除";
constexpr std::string_view kDeletedFromCustomBook = "已将当前句从自建课本中删除";
constexpr std::string_view kDeletedFromNoteBook = "已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）";

}  // namespace

bool Inside::RefuseWhileFiltered(std::string_view message) {
    if (!KeySenFilterOn()) return false;
    m.env.Desktop().MsgBox(message, ui::mb::Information, app::kTipTitle);
    return true;
}

void Inside::Merge(int earlier) {
    if (RefuseWhileFiltered(kMergeWhileFiltered)) return;
    StorePendingNote();
    if (earlier < 1 || earlier + 1 > m.AllSenCount || !m.lessonRecords.BasicLabel.Exists(earlier + 1)) return;
    const std::string a = m.lessonRecords.BasicLabel[earlier].Caption();
    const std::string b = m.lessonRecords.BasicLabel[earlier + 1].Caption();
    // A notebook sentence keeps the source of the earlier one, so it still plays.
    const auto source = m.CurrentBook == kNoteBook ? NoteSourceOf(a) : std::nullopt;
    const auto merged = MergedRecord(a, b, source);
    if (!merged) return;
    std::vector<std::string> records;
    for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i) {
        if (i == earlier + 1) continue;
        records.push_back(i == earlier ? *merged : m.lessonRecords.BasicLabel[i].Caption());
    }
    if (!WriteLessonRecords(records)) return;
    LoadDataAt(earlier);
    m.env.Desktop().MsgBox(kMerged, ui::mb::Information, app::kTipTitle);
}

void Inside::NextSaveAdd() { Merge(m.CurrentSentence); }
void Inside::LastSaveAdd() { Merge(m.CurrentSentence - 1); }

void Inside::TwoSen_Click(int index) {
    if (index == 0) LastSaveAdd();
    if (index == 1) NextSaveAdd();
}

void Inside::DeleteSentence(std::string_view message) {
    if (RefuseWhileFiltered(kDeleteWhileFiltered)) return;
    StorePendingNote();
    if (m.AllSenCount > 1) {
        if (m.CurrentSentence < 1 || m.CurrentSentence > m.AllSenCount) return;
        std::vector<std::string> records;
        for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i) {
            if (i != m.CurrentSentence) records.push_back(m.lessonRecords.BasicLabel[i].Caption());
        }
        if (!WriteLessonRecords(records)) return;
        if (m.CurrentSentence == m.AllSenCount) m.CurrentSentence -= 1;
        LoadData();
        // The sentence gone may have been the lesson's last one still to pass, and no
        // verdict comes for the passed ones left.
        ui::Guarded([&] { m.dictation.MarkLessonIfAllPassed(); });
    } else if (!OpenFirstCourseAfterLastSentence()) {
        return;
    }
    ui::Guarded([&] { m.audio.VoicePause(); });
    m.env.Desktop().MsgBox(message, ui::mb::Information, app::kTipTitle);
}

bool Inside::OpenFirstCourseAfterLastSentence() {
    // The file removed is the one the sentence was read from, and never one that holds
    // more than was read.
    const auto relative = FileOfLessonInMemory();
    if (!relative) return false;
    std::error_code ec;
    std::filesystem::remove(m.programFolder.Resolve(*relative), ec);
    SwitchKeySenFilterOffQuietly();
    m.NodeIndex = 2;  // lesson 1 of the first course
    ui::Guarded([&] { GetNodeLesson(); });
    m.ModeIndex = modes::ModeAll;
    ui::Guarded([&] { LoadDataAt(1); });
    ui::Guarded([&] { m.modes.SetModeFocus(); });
    ui::Guarded([&] { m.SetDat(); });
    MoveToFullTextTab();
    SelectNode(m.NodeIndex);
    return true;
}

void Inside::MoveToFullTextTab() {
    ui::Guarded([&] { m.modes.MoveTabMarker(); });
}

void Inside::SenDel() { DeleteSentence(kDeletedFromLesson); }
void Inside::PickDel() { DeleteSentence(kDeletedFromCustomBook); }
void Inside::ToDel() { DeleteSentence(kDeletedFromNoteBook); }

}  // namespace content
