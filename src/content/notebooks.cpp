// The ten notebooks: the notebook that imports go to, the import of the current sentence, and the
// three menu commands that import outside the notebook course and delete inside it.
#include <filesystem>

#include "app/main_form.h"
#include "audio/face.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/text.h"
#include "platform/services.h"
#include "base/write_failure.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/lesson_size.h"
#include "content/menu_entries.h"
#include "content/lesson_record.h"
#include "content/record_edits.h"
#include "content/recording_rule.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "ui/guarded.h"
#include "app/controls/lesson_records.h"
#include "content/notebook_controls.h"

namespace content {

namespace {

constexpr std::string_view kTipTitle = "提示";
constexpr std::string_view kUnreadableNoteBook = "笔记本文件无法读取，不能导入句子，文件保持原样。";
constexpr std::string_view kTooLargeNoteBook = "笔记本文件超过4 MB，不能再导入句子，文件保持原样。";
constexpr std::string_view kImportSound = "\\SETTING\\Sound\\Reg.wav";
// The loader refuses a lesson file beyond this size, so a notebook stops growing there.
constexpr std::uintmax_t kMaxNoteBookBytes = kMaxLessonFileBytes;

}  // namespace

int Inside::NoteBookNumber() const {
    return m.NoteBookIndex >= 1 && m.NoteBookIndex <= kNotebookCount ? m.NoteBookIndex : 1;
}

Inside::NoteBookText Inside::ReadNoteBookFile(int notebook) const {
    const auto relative = NoteFilePath(notebook);
    if (!FileExists(relative)) return {NoteBookState::Ready, std::string(kEmptyLesson)};  // no file: empty
    std::error_code ec;
    const auto path = m.programFolder.Resolve(relative);
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > kMaxNoteBookBytes) return {NoteBookState::TooLarge, std::string(kEmptyLesson)};
    auto text = base::ReadDocumentText(path);
    // What is not a lesson text ("*" records "*") is never appended to or written over.
    if (!text) return {NoteBookState::Unreadable, std::string(kEmptyLesson)};
    std::string lesson = NormaliseLessonText(base::Trim(*text));
    if (lesson.empty()) lesson = kEmptyLesson;
    if (!lesson.starts_with(kRecordMark)) return {NoteBookState::Unreadable, std::string(kEmptyLesson)};
    // A cut notebook keeps its cut record as a record of its own.
    if (!lesson.ends_with(kRecordMark)) lesson += kRecordMark;
    return {NoteBookState::Ready, std::move(lesson)};
}

void Inside::ReadNoteBook() {
    NoteBookText book = ReadNoteBookFile(NoteBookNumber());
    noteBookState_ = book.state;
    m.notebook.RichTextBox1.SetText(std::move(book.text));
}

bool Inside::WriteNoteBook(int notebook, const std::string& text, std::string_view refused) {
    const std::string document = base::MakeRtf(text);
    // A notebook the loader would refuse puts every sentence in it out of reach.
    if (const auto notice = UnloadableEditNotice(text, document.size())) {
        m.env.Desktop().MsgBox(std::string(refused) + *notice, ui::mb::OkOnly | ui::mb::Exclamation, kTipTitle);
        return false;
    }
    const std::string relative = NoteFilePath(notebook);
    const auto path = m.programFolder.Resolve(relative);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    int error = 0;
    if (!base::AtomicWriteFile(path, document, &error)) {
        m.env.Desktop().MsgBox(base::UnsavedFileNotice(relative, error), ui::mb::OkOnly | ui::mb::Exclamation,
                               kTipTitle);
        return false;
    }
    return true;
}

void Inside::SetNote() {
    if (noteBookState_ != NoteBookState::Ready) {
        m.env.Desktop().MsgBox(noteBookState_ == NoteBookState::TooLarge ? kTooLargeNoteBook : kUnreadableNoteBook,
                               ui::mb::Information, kTipTitle);
        return;
    }
    if (!m.records.BasicLabel.Exists(m.CurrentSentence)) return;
    const std::string note = NoteRecordOf(m.records.BasicLabel[m.CurrentSentence].Caption(), m.CurrentBook, m.LessonIndex);
    std::string text = m.notebook.RichTextBox1.Text() + note + std::string(kRecordMark);
    const int notebook = NoteBookNumber();
    if (!WriteNoteBook(notebook, text, "本句没有导入到第" + std::to_string(notebook) + "笔记本：")) return;
    m.notebook.RichTextBox1.SetText(text);
    NoteBookImportedInto = notebook;
    PlaceNoteImportTip();
    ui::Guarded([&] { m.audio.VoicePause(); });
    m.modes.ShiftDown = false;
    m.services.sounds->PlaySound(m.programFolder.Resolve(kImportSound));
}

void Inside::RenameNoteSources(const std::string& from, const std::string& to) {
    for (int notebook = 1; notebook <= kNotebookCount; ++notebook) {
        const NoteBookText book = ReadNoteBookFile(notebook);
        if (book.state != NoteBookState::Ready) continue;  // never written over
        std::vector<std::string> records;
        bool renamed = false;
        for (const std::string_view record : SplitRecords(book.text)) {
            auto moved = WithNoteSourceCourse(record, from, to);
            renamed = renamed || moved.has_value();
            records.push_back(moved ? std::move(*moved) : std::string(record));
        }
        if (!renamed) continue;
        WriteNoteBook(notebook, JoinRecords(records), "第" + std::to_string(notebook) + "笔记本中的句子没有改用新的课本名称：");
    }
    ReadNoteBook();  // the next import appends to the notebook as it now is
}

void Inside::PlaceNoteImportTip() {
    ui::PictureBox& tip = m.NoteImportTip();
    tip.SetLeft(m.Width() / 2 - tip.Width() / 2 + 760 * m.DpiRatio);
    tip.SetTop(m.Height() / 2 - tip.Height() / 2);
    tip.SetVisible(true);
    tip.ZOrder(0);
}

void Inside::CurrentNoteIndex_Click(int index) {
    if (index < 0 || index >= kNotebookCount) return;
    m.NoteBookIndex = index + 1;
    m.form2.content.CurrentNoteIndex.TickOnly(index);
    ReadNoteBook();
}

void Inside::NoteCommand(bool inMiniPlayer) {
    if (m.CurrentBook != kNoteBook) {
        SetNote();
        if (inMiniPlayer) m.NoteImportTip().SetTop(-2999);
        return;
    }
    ToDel();  // refused while the key-sentence filter is on
}

void Inside::ToNote_Click() { NoteCommand(false); }
void Inside::WordSetNote_Click() { NoteCommand(m.ModeIndex == modes::ModeMini); }
void Inside::WordListNote_Click() { NoteCommand(false); }

}  // namespace content
