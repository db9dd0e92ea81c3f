#include "editing/bulk_import_form.h"

#include <algorithm>
#include <optional>

#include "app/main_form.h"
#include "app/settings_slots.h"
#include "audio/face.h"
#include "base/number.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_rules.h"
#include "editing/dialog_controls.h"
#include "editing/document_files.h"
#include "editing/editing.h"
#include "editing/editing_texts.h"
#include "editing/settings_write_hold.h"
#include "layout/face.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "ui/guarded.h"

namespace editing {
namespace {

constexpr int kImportOrderSlot = 5;  // TM5: "0" English line first, "1" Chinese line first
constexpr const char* kEnglishFirstText = "文本格式：一行英文，一行中文，英文在上，中文在下";
constexpr const char* kChineseFirstText = "文本格式：一行中文，一行英文，中文在上，英文在下";
constexpr std::string_view kBadFormat = "格式不正确！";
constexpr std::string_view kOddLines = "文本的行数为单数：每一行英文都需要一行对应的中文，请检查后再添加。";
constexpr std::string_view kPleaseWait =
    "课文转换需要一定时间，请耐心等待，在此期间软件将会自动最小化，您可以进行其他工作，转换完成后自动恢复界面。";
constexpr long kOptionBack = 0xFFF7F0;

}  // namespace

BulkImportForm::BulkImportForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form10"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face01.jpg", 12000, 9000, app::ScalingRule::TypeBased}) {
    app::BuildDialogTitle(IconImage, Label1, "批量添加句子", {90, 135, 390, 150});
    app::PlaceCloseButton(ExitCommand, 11340);
    PlaceCaption(Label2, kEnglishFirstText, 180, 615);
    PlaceLink(Label7, Line1, "查看示例文本", 10635, 600, 10620, 11745, 795);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(2);
    Text1.SetFontName("新宋体");
    Text1.SetFontSize(10.5);
    Text1.Move(105, 930, 11775, 7485);
    PlaceCaption(Label3, "格式选择：", 255, 8595);
    Option1.SetCaption("英上中下");
    Option1.Move(1320, 8505, 1170, 390);
    Option2.SetCaption("中上英下");
    Option2.Move(2625, 8520, 1215, 345);
    for (ui::OptionButton* o : {&Option1, &Option2}) {
        o->SetBackColor(kOptionBack);
        o->SetFontName("新宋体");
        o->SetFontSize(9);
    }
    PlaceButton(Command1, "确定", {9075, 8505, 1365, 390});
    PlaceButton(Command2, "取消", {10485, 8505, 1380, 390});
    SenCountLabel.Move(0, 9300);
    ImportProgress.Move(4080, 8550, 4800, 300);
    ImportProgress.SetVisible(false);

    OnLoad = [this] { Form_Load(); };
    OnQueryUnload = [this](int& cancel, int) {
        if (importing_) cancel = 1;
    };
    OnUnload = [this](int&) { m.audio.InputLoad = 0; };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Label7.Click = [this] { Label7_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Unload(); };
    ExitCommand.Click = [this] { Unload(); };
}

void BulkImportForm::Form_Load() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    m.audio.InputLoad = 1;
    Text1.SetText("");
    if (app::settings::Slot(m, kImportOrderSlot) == "0") Option1.SetValue(true);
    else Option2.SetValue(true);
    ShowOrder();
}

void BulkImportForm::ShowOrder() { Label2.SetCaption(EnglishFirst() ? kEnglishFirstText : kChineseFirstText); }

void BulkImportForm::Option1_Click() {
    ShowOrder();
    app::settings::Slot(m, kImportOrderSlot) = "0";
}

void BulkImportForm::Option2_Click() {
    ShowOrder();
    app::settings::Slot(m, kImportOrderSlot) = "1";
}

void BulkImportForm::Label7_Click() {
    m.tutorials.Form11.ShowPage("示例文本", EnglishFirst() ? "\\SETTING\\1.txt" : "\\SETTING\\2.txt");
}

// The window comes back in the layout it had before it was minimised: a learner who works in
// the normal window is not handed a maximised one.
void BulkImportForm::RestoreMainWindow(bool wasMaximised) {
    ui::Guarded([&] { m.SetWindowState(ui::WindowState::Normal); });
    ui::Guarded([&] {
        if (wasMaximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
    });
}

// The pairs go into the lesson in memory and the lesson is written and opened once, at the
// end; the files are those that adding them one by one leaves. When that one write cannot
// be made, the pairs are added one by one after all, each saved as it goes, so that those
// before a failure stay in the lesson and the learner is told why the rest are not.
BulkTally BulkImportForm::AddPairs(const std::vector<std::string>& lines) {
    AddSentenceForm& add = m.editing.Form8();
    std::optional<AddSentenceForm::Batch> batch;
    const BulkTally tally = EachPair(lines, [&] { return add.AddPairTo(batch); });
    if (tally.stoppedAt < lines.size() || !batch || add.SaveBatch(*batch)) return tally;
    const SettingsWriteHold settingsOnce(m);  // every pair's opening saves the settings
    return EachPair(lines, [&] { return add.AddPair(AddSentenceForm::SizeNotice::Counted); });
}

BulkTally BulkImportForm::EachPair(const std::vector<std::string>& lines, const std::function<AddResult()>& addBoxes) {
    AddSentenceForm& add = m.editing.Form8();
    BulkTally tally;
    // The bar starts again from 0 before it takes this run's length: a run stopped part way
    // leaves its value, which may pass a shorter run's length.
    ImportProgress.SetValue(0);
    ImportProgress.SetMax(double(std::max<size_t>(1, lines.size() / 2)));
    ImportProgress.SetVisible(true);
    for (tally.stoppedAt = 0; tally.stoppedAt + 1 < lines.size(); tally.stoppedAt += 2) {
        const size_t i = tally.stoppedAt;
        add.Text2.SetText(EnglishFirst() ? lines[i] : lines[i + 1]);
        add.Text3.SetText(EnglishFirst() ? lines[i + 1] : lines[i]);
        switch (addBoxes()) {
            case AddResult::Added: ++tally.added; break;
            case AddResult::Refused: ++tally.noEnglish; break;
            case AddResult::TooLarge: ++tally.tooLarge; break;
            case AddResult::NotSaved: ImportProgress.SetVisible(false); return tally;
        }
        ShowProgress(i / 2 + 1);
    }
    ImportProgress.SetVisible(false);
    tally.stoppedAt = lines.size();
    return tally;
}

// The bar moves and the windows answer (drawn again, input taken) every so many pairs.
void BulkImportForm::ShowProgress(size_t pairsDone) {
    constexpr size_t kPairsBetweenLooks = 50;
    if (pairsDone % kPairsBetweenLooks != 0) return;
    ImportProgress.SetValue(double(pairsDone));
    Env().Loop().DoEvents();
}

void BulkImportForm::Command1_Click() {
    if (importing_) return;
    ui::Services& desk = Env().Desktop();
    if (!HasLineBreak(Text1.Text())) {
        desk.MsgBox(kBadFormat, ui::mb::Information, kTipTitle);
        return;
    }
    const std::string normalised = NormaliseBulkText(Text1.Text());
    const std::vector<std::string> lines = BulkLines(normalised);
    // A last line without its partner: nothing is added, and the box keeps the text to mend.
    if (lines.size() % 2 != 0) {
        desk.MsgBox(kOddLines, ui::mb::Information, kTipTitle);
        return;
    }
    if (!CheckPickTarget(m)) return;
    desk.MsgBox(kPleaseWait, ui::mb::Information, kTipTitle);
    const bool wasMaximised = m.WindowsMode == "1";
    ui::Guarded([&] { m.layout.MiniCommand_Click(); });
    Text1.SetText(normalised);
    SenCountLabel.SetCaption(std::to_string(lines.size()));
    AddSentenceForm& add = m.editing.Form8();
    const BulkTally tally = [&] {
        importing_ = true;
        const struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{importing_};
        return AddPairs(lines);
    }();
    if (tally.stoppedAt < lines.size()) {
        // The pairs before it are in the lesson and the learner has been told why this one
        // is not; the box keeps the lines not added, one a line, to be added later.
        Text1.SetText(JoinBulkLines(lines, tally.stoppedAt));
        desk.MsgBox(BulkStoppedText(tally, (lines.size() - tally.stoppedAt) / 2), ui::mb::Information, kTipTitle);
        RestoreMainWindow(wasMaximised);
        return;
    }
    Text1.SetText("");
    desk.MsgBox(BulkDoneText(tally), ui::mb::Information, kTipTitle);
    RestoreMainWindow(wasMaximised);
    Unload();
    add.Unload();
}

}  // namespace editing
