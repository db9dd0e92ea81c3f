// The ten notebooks: the notebook that imports go to, the import of the current sentence, and the
// three menu commands that import outside the notebook course and delete inside it.
#include <filesystem>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "base/text.h"
#include "base/write_failure.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/menu_entries.h"
#include "content/notebook_controls.h"
#include "content/record_edits.h"
#include "content/recording_rule.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/services.h"
#include "ui/guarded.h"

namespace content {

namespace {

constexpr std::string_view kImportSound = "\\SETTING\\Sound\\Reg.wav";
constexpr int kNoticeBox = ui::mb::OkOnly | ui::mb::Exclamation;

// A file read whole whose text is no lesson ("*" records "*"): it is the learner's, and no
// filing may replace it.
std::string NotANoteBookNotice(std::string_view programPath) {
    return "文件“" + std::string(programPath.substr(1)) +
           "”不是笔记本（笔记本的内容以“*”开头）。为了不丢失其中的内容，程序不会改写这个文件。";
}

std::string ImportRefused(int notebook) { return "本句没有导入到第" + std::to_string(notebook) + "笔记本："; }

}  // namespace

int Inside::NoteBookNumber() const { return NoteBookIndex >= 1 && NoteBookIndex <= kNotebookCount ? NoteBookIndex : 1; }

Inside::NoteBookText Inside::ReadNoteBookFile(int notebook) const {
    const std::string relative = NoteFilePath(notebook);
    const base::StoredDocument reading = base::ReadStoredDocument(m.programFolder, relative, app::kNoteBookFileBound);
    NoteBookText book{std::string(kEmptyLesson), base::UnreadFileNotice(relative, reading), !reading.MayBeWritten()};
    if (!reading.HasText()) return book;  // no file is an empty notebook
    std::string lesson = NormaliseLessonText(base::Trim(reading.text));
    if (lesson.empty()) lesson = kEmptyLesson;
    if (!lesson.starts_with(kRecordMark)) {
        if (book.refusal.empty()) book.refusal = NotANoteBookNotice(relative);
        return book;
    }
    // A cut notebook keeps its cut record as a record of its own.
    if (!lesson.ends_with(kRecordMark)) lesson += kRecordMark;
    book.text = std::move(lesson);
    return book;
}

void Inside::ReadNoteBook() {
    NoteBookText book = ReadNoteBookFile(NoteBookNumber());
    noteBookRefusal_ = std::move(book.refusal);
    m.notebook.RichTextBox1.SetText(std::move(book.text));
    TellNoteBookRefusalOnce();
}

void Inside::TellNoteBookRefusalOnce() {
    if (noteBookRefusal_.empty()) {
        noteBookTold_.clear();
        return;
    }
    // Inside the notebook course nothing is filed, and the notebook opened is the loader's to tell.
    if (m.CurrentBook == kNoteBook || noteBookRefusal_ == noteBookTold_) return;
    noteBookTold_ = noteBookRefusal_;
    m.env.Desktop().MsgBox(noteBookRefusal_, kNoticeBox, app::kTipTitle);
}

bool Inside::WriteNoteBook(int notebook, const std::string& text, std::string_view refused, std::string* written) {
    const std::string document = base::MakeRtf(text);
    // A notebook the loader would refuse puts every sentence in it out of reach.
    if (const auto notice = UnloadableEditNotice(text, document.size())) {
        m.env.Desktop().MsgBox(std::string(refused) + *notice, kNoticeBox, app::kTipTitle);
        return false;
    }
    const std::string relative = NoteFilePath(notebook);
    const auto path = m.programFolder.Resolve(relative);
    std::error_code ec;
    if (!path.empty()) std::filesystem::create_directories(path.parent_path(), ec);
    int error = 0;
    // A notebook another copy of the program filed into meanwhile gets this filing too.
    if (!base::WriteDocumentText(&m.programFolder.Seen(), path, text, &error, base::MergeRule::Records, written)) {
        m.env.Desktop().MsgBox(base::UnsavedFileNotice(relative, error), kNoticeBox, app::kTipTitle);
        return false;
    }
    return true;
}

void Inside::SetNote() {
    const int notebook = NoteBookNumber();
    if (!noteBookRefusal_.empty()) {
        m.env.Desktop().MsgBox(ImportRefused(notebook) + noteBookRefusal_, kNoticeBox, app::kTipTitle);
        return;
    }
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    const std::string note =
        NoteRecordOf(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), m.CurrentBook, m.LessonIndex);
    const std::string text = m.notebook.RichTextBox1.Text() + note + std::string(kRecordMark);
    std::string written;  // with what was filed into it from outside meanwhile
    if (!WriteNoteBook(notebook, text, ImportRefused(notebook), &written)) return;
    m.notebook.RichTextBox1.SetText(written);
    NoteBookImportedInto = notebook;
    PlaceNoteImportTip();
    ui::Guarded([&] { m.audio.VoicePause(); });
    m.modes.ShiftDown = false;
    m.services.sounds->PlaySound(m.programFolder.Resolve(kImportSound));
}

void Inside::RenameNoteSources(const std::string& from, const std::string& to) {
    std::string notKept;  // the notebooks that could not take the new name
    for (int notebook = 1; notebook <= kNotebookCount; ++notebook) {
        const NoteBookText book = ReadNoteBookFile(notebook);
        std::vector<std::string> records;
        bool renamed = false;
        for (const std::string_view record : SplitRecords(book.text)) {
            auto moved = WithNoteSourceCourse(record, from, to);
            renamed = renamed || moved.has_value();
            records.push_back(moved ? std::move(*moved) : std::string(record));
        }
        const std::string refused = "第" + std::to_string(notebook) + "笔记本中的句子没有改用新的课本名称：";
        if (!book.refusal.empty()) {
            // Never written over; what was not read may hold sentences of the book too.
            if (renamed || book.unread) notKept += (notKept.empty() ? "" : "\n") + refused + book.refusal;
            continue;
        }
        if (renamed) WriteNoteBook(notebook, JoinRecords(records), refused);
    }
    if (!notKept.empty()) m.env.Desktop().MsgBox(notKept, kNoticeBox, app::kTipTitle);
    ReadNoteBook();  // the next import appends to the notebook as it now is
}

void Inside::PlaceNoteImportTip() {
    ui::PictureBox& tip = m.contentElements.NoteImportTip();
    tip.SetLeft(m.Width() / 2 - tip.Width() / 2 + 760 * m.DpiRatio);
    tip.SetTop(m.Height() / 2 - tip.Height() / 2);
    tip.SetVisible(true);
    tip.ZOrder(0);
}

void Inside::CurrentNoteIndex_Click(int index) {
    if (index < 0 || index >= kNotebookCount) return;
    NoteBookIndex = index + 1;
    ContentMenusOf(m.form2).CurrentNoteIndex.TickOnly(index);
    noteBookTold_.clear();  // the learner chose it: told again
    ReadNoteBook();
}

void Inside::NoteCommand(bool inMiniPlayer) {
    if (m.CurrentBook != kNoteBook) {
        SetNote();
        if (inMiniPlayer) m.contentElements.NoteImportTip().SetTop(-2999);
        return;
    }
    ToDel();  // refused while the key-sentence filter is on
}

void Inside::ToNote_Click() { NoteCommand(false); }
void Inside::WordSetNote_Click() { NoteCommand(m.ModeIndex == modes::ModeMini); }
void Inside::WordListNote_Click() { NoteCommand(false); }

}  // namespace content
