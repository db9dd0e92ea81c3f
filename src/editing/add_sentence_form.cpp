#include "editing/add_sentence_form.h"

#include "app/main_form.h"
#include "app/settings_slots.h"
#include "app/stored_file_bounds.h"
#include "audio/voice_windows.h"
#include "base/document.h"
#include "content/book_list.h"
#include "content/face.h"
#include "content/record_edits.h"
#include "content/recording_rule.h"
#include "dictionary/face.h"
#include "editing/dialog_controls.h"
#include "editing/document_files.h"
#include "editing/editing.h"
#include "editing/editing_texts.h"
#include "editing/record_rules.h"
#include "editing/sentence_encoder.h"
#include "ui/guarded.h"

namespace editing {
namespace {

constexpr const char* kTitle = "添加句子";
constexpr const char* kWorking = "正在生成句子文件，请稍候...";
constexpr std::string_view kNoEnglish = "请输入英文！";
constexpr std::string_view kVoiceNotice =
    "“自建课本”中的句子默认使用电子发音，如果您需要使用真人发音，请在句子添加完成后，点击“全文浏览”界面右上角“设置”，在弹出的菜单中点击“添加真人语音”。";
constexpr double kLinkPress = 15;

// The lesson the add action goes to in the main window's state.
LessonBinding PickOf(const app::MainForm& m) { return {m.PickBook, m.content.PickIndex}; }

// Line breaks in any of their forms, as an edit box may give them, taken out.
std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

AddSentenceForm::AddSentenceForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form8"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face04.jpg", 7965, 5505, app::ScalingRule::NameBased}) {
    app::BuildDialogTitle(IconImage.LoadIfMissing(24), Label1, kTitle, {120, 150, 420, 165});
    app::PlaceCloseButton(ExitCommand, 7305);
    PlaceCaption(Label2, "请输入英文句子：", 180, 600);
    PlaceLink(Label7, Line1, "设置语音", 7005, 600, 6990, 7710, 795);
    PlaceEditBox(Text2, {225, 1020, 7515, 1530}, ModeShape.LoadIfMissing(1), {135, 915, 7695, 1755}, "Arial", 14.25);
    ui::EnglishOnly(Text2);  // the English, beside a box of Chinese: Latin letters only
    PlaceCaption(Label3, "请输入中文句子：", 195, 2820);
    PlaceEditBox(Text3, {240, 3210, 7500, 1305}, ModeShape[0], {135, 3120, 7680, 1515}, "新宋体", 10.5);
    PlaceCaption(Label5, "添加至：", 195, 4755);
    for (ui::ComboBox* list : {&Combo2, &Combo1}) {
        list->SetFontName("新宋体");
        list->SetFontSize(9);
    }
    Combo2.Move(180, 5025, 1650, 300);
    Combo1.Move(1875, 5025, 3000, 300);
    PlaceButton(Command1, "确定", {4995, 4965, 1365, 390});
    PlaceButton(Command2, "批量添加", {6405, 4965, 1380, 390});
    Timer1.SetInterval(100);
    Timer1.SetEnabled(false);

    OnLoad = [this] { Form_Load(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Label7.Click = [this] { Label7_Click(); };
    Label7.MouseDown = [this](int, int, double, double) { PressLink(true); };
    Label7.MouseUp = [this](int, int, double, double) { PressLink(false); };
    ExitCommand.Click = [this] { Unload(); };
}

void AddSentenceForm::Form_Load() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    Text2.SetText("");
    Text3.SetText("");
    Label1.SetCaption(kTitle);
    FillLessonList(m.PickBook);
    Timer1.SetEnabled(true);
    const int position = m.content.PickIndex - 1;
    if (position >= 0 && position < Combo1.ListCount()) ui::Guarded([&] { Combo1.SetListIndex(position); });
    ListBooks(m.PickBook);
    shown_ = PickOf(m);
    TellRefusedBookTitles();
}

void AddSentenceForm::ListBooks(const std::string& shown) {
    Combo2.Clear();
    for (const std::string* book : {&m.content.NewBook1, &m.content.NewBook2, &m.content.NewBook3})
        Combo2.AddItem(*book);
    Combo2.SetText(shown);
}

void AddSentenceForm::TellRefusedBookTitles() {
    if (RefusedBookTitles.empty()) return;
    std::string notice;
    for (const RefusedBookTitle& title : RefusedBookTitles) {
        if (!notice.empty()) notice += "\n";
        notice += "设置文件中的自建课本名称“" + title.stored + "”不能用作文件夹名，已改用“" + title.used + "”。";
    }
    RefusedBookTitles.clear();
    Env().Desktop().MsgBox(notice, ui::mb::Information, kTipTitle);
}

void AddSentenceForm::FillLessonList(const std::string& book) {
    Combo1.Clear();
    const auto path = content::BookListPath(book);
    if (!path) return;
    const base::StoredDocument list = ReadStored(m, *path, app::kCourseListBound);
    // The titles read are shown even from a list read in part: this dialog never writes it.
    TellNotReadWhole(m, *path, list);
    if (!list.HasText()) return;
    for (const std::string& title : content::ParseBookList(list.text)) Combo1.AddItem(title);
}

void AddSentenceForm::Combo1_Click() {
    if (!Visible() || Combo1.ListIndex() < 0) return;
    m.content.PickIndex = Combo1.ListIndex() + 1;
    shown_ = PickOf(m);
}

void AddSentenceForm::Combo2_Click() {
    if (!Visible()) return;
    // The book chosen in the list: what was typed into its edit field names nothing.
    const int chosen = Combo2.ListIndex();
    if (chosen < 0 || chosen >= Combo2.ListCount()) return;
    const std::string book = Combo2.List(chosen);
    FillLessonList(book);
    m.PickBook = book;
    m.content.PickIndex = 1;
    shown_ = PickOf(m);
    if (Combo1.ListCount() > 0) ui::Guarded([&] { Combo1.SetListIndex(0); });
}

void AddSentenceForm::Timer1_Timer() {
    Timer1.SetEnabled(false);
    ui::Guarded([&] { Text2.SetFocus(); });
}

void AddSentenceForm::PreselectPick() {
    const int position = m.content.PickIndex - 1;
    if (position >= 0 && position < Combo1.ListCount()) ui::Guarded([&] { Combo1.SetListIndex(position); });
    Combo2.SetText(m.PickBook);
    shown_ = PickOf(m);
    Timer1.SetEnabled(false);
    Timer1.SetEnabled(true);
}

// Held down, the link stands a little lower and to the right; released, exactly back.
void AddSentenceForm::PressLink(bool down) {
    if (down == linkPressed_) return;
    linkPressed_ = down;
    const double step = down ? kLinkPress : -kLinkPress;
    Label7.Move(Label7.Left() + step, Label7.Top() + step);
}

void AddSentenceForm::Label7_Click() {
    m.editing.ShowEnglishVoiceSettings();
    Env().Desktop().MsgBox(kVoiceNotice, ui::mb::Information, kTipTitle);
}

void AddSentenceForm::Command2_Click() { m.editing.ShowBulkImport(*this); }

void AddSentenceForm::AimAt(const LessonBinding& target) {
    m.PickBook = target.book;
    m.content.PickIndex = target.lesson;
}

void AddSentenceForm::Command1_Click() { AddPair(); }

namespace {

// The lesson a stored file gives the add action to grow: "*" for a missing or empty file,
// nothing for a file not read whole or that is no lesson (never written over). A last
// record that a hand edit left without its closing "*" is a record all the same: it gets
// its mark, as a merge gives it, so that the new record follows it and is not glued on.
std::optional<std::string> LessonToGrow(base::StoredDocument lesson) {
    if (!lesson.Exists()) return std::string("*");
    if (!lesson.Whole()) return std::nullopt;
    std::string text = std::move(lesson.text);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    if (text.empty()) return std::string("*");
    if (!text.starts_with('*')) return std::nullopt;
    if (!text.ends_with('*')) text += '*';
    return text;
}

}  // namespace

std::optional<std::string> AddSentenceForm::CurrentLessonText() {
    const auto path = content::LessonFilePath(m.PickBook, m.content.PickIndex);
    if (!path) return std::nullopt;
    base::StoredDocument lesson = ReadStored(m, *path, app::kLessonFileBound);
    if (!lesson.MayBeWritten()) {
        TellNotReadWhole(m, *path, lesson);
        return std::nullopt;
    }
    auto text = LessonToGrow(std::move(lesson));
    if (!text) Env().Desktop().MsgBox(kLessonNotReadable, ui::mb::Information, kTipTitle);
    return text;
}

std::string AddSentenceForm::RecordOfBoxes() {
    Text2.SetText(WithoutLineBreaks(Text2.Text()));
    Text3.SetText(WithoutLineBreaks(Text3.Text()));
    if (Text3.Text().empty()) Text3.SetText(kNoChinese);
    const std::string tokens = EncodeSentence(content::CleanFieldText(Text2.Text()), m.dictionary.WordData);
    return AddedRecord(tokens, content::CleanFieldText(Text3.Text()));
}

AddSentenceForm::AddResult AddSentenceForm::AddPair(SizeNotice sizeNotice) {
    if (Text2.Text().empty()) {
        Env().Desktop().MsgBox(kNoEnglish, ui::mb::Information, kTipTitle);
        return AddResult::Refused;
    }
    AimAt(shown_);
    if (!CheckPickTarget(m)) return AddResult::Refused;
    Label1.SetCaption(kWorking);
    const std::string record = RecordOfBoxes();
    // The file is read again, so edits made meanwhile in the main window stay.
    auto lesson = CurrentLessonText();
    if (!lesson) {
        Label1.SetCaption(kTitle);
        return AddResult::NotSaved;
    }
    const std::string grown = *lesson + record + "*";
    if (const auto notice = UnloadableLessonNotice(grown)) {
        if (sizeNotice == SizeNotice::Shown)
            Env().Desktop().MsgBox(*notice, ui::mb::OkOnly | ui::mb::Exclamation, kTipTitle);
        Label1.SetCaption(kTitle);
        return AddResult::TooLarge;
    }
    if (!SaveStored(m, *content::LessonFilePath(m.PickBook, m.content.PickIndex), grown)) {
        Label1.SetCaption(kTitle);
        return AddResult::NotSaved;
    }
    Text2.SetText("");
    Text3.SetText("");
    ui::Guarded([&] { m.content.OpenPick(); });
    Label1.SetCaption(kTitle);
    return AddResult::Added;
}

// The checks, messages and records of AddPair; the lesson is read when the first pair with
// an English text comes, as AddPair reads it.
AddSentenceForm::AddResult AddSentenceForm::AddPairTo(std::optional<Batch>& batch) {
    if (Text2.Text().empty()) {
        Env().Desktop().MsgBox(kNoEnglish, ui::mb::Information, kTipTitle);
        return AddResult::Refused;
    }
    if (!batch) {
        AimAt(shown_);
        if (!CheckPickTarget(m)) return AddResult::Refused;
        auto lesson = CurrentLessonText();
        if (!lesson) return AddResult::NotSaved;
        batch.emplace(Batch{shown_, *content::LessonFilePath(m.PickBook, m.content.PickIndex), *lesson, *lesson,
                            LessonGrowth(*lesson)});
    }
    Label1.SetCaption(kWorking);
    const std::string record = RecordOfBoxes();
    Label1.SetCaption(kTitle);
    if (!batch->growth.Fits(record)) return AddResult::TooLarge;
    batch->growth.Append(record);
    batch->grown += record;
    batch->grown += '*';
    ++batch->pairs;
    Text2.SetText("");
    Text3.SetText("");
    return AddResult::Added;
}

bool AddSentenceForm::SaveBatch(const Batch& batch) {
    if (batch.pairs == 0) return true;
    // Edits made meanwhile in the main window must stay: they are not written over.
    if (LessonToGrow(ReadStored(m, batch.lessonPath, app::kLessonFileBound)) != batch.before) return false;
    const auto path = m.programFolder.Resolve(batch.lessonPath);
    if (path.empty() || !base::WriteDocumentText(&m.programFolder.Seen(), path, batch.grown)) return false;
    AimAt(batch.target);
    ui::Guarded([&] { m.content.OpenPick(); });
    return true;
}

}  // namespace editing
