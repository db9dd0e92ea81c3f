#include "editing/sentence_edit_form.h"

#include "app/controls/lesson_records.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "content/face.h"
#include "content/record_edits.h"
#include "dictionary/face.h"
#include "editing/dialog_controls.h"
#include "editing/editing_texts.h"
#include "editing/record_rules.h"
#include "editing/sentence_encoder.h"
#include "reading/sentence_chinese_text.h"

namespace editing {

SentenceEditForm::SentenceEditForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form6"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face03.jpg", 6450, 4005, app::ScalingRule::NameBased}) {
    Move(0, -8550);
    app::BuildDialogTitle(IconImage, Label1, "句子修改", {105, 150, 420, 165});
    app::PlaceCloseButton(ExitCommand, 5790);
    PlaceCaption(Label2, "英文：", 165, 600);
    PlaceEditBox(Text2, {210, 930, 6015, 1020}, ModeShape.LoadIfMissing(1), {120, 855, 6180, 1140}, "Arial", 10.5);
    ui::EnglishOnly(Text2);  // the English, beside a box of Chinese: Latin letters only
    PlaceCaption(Label3, "中文：", 135, 2115);
    PlaceEditBox(Text3, {210, 2505, 6060, 795}, ModeShape[0], {105, 2400, 6180, 960}, "新宋体", 9);
    PlaceCaption(Label4, "正在生成句子文件，请稍候...", 195, 3555);
    Label4.SetFontBold(true);
    Label4.SetVisible(false);
    PlaceButton(Command1, "确定", {3480, 3450, 1365, 390});
    PlaceButton(Command2, "取消", {4890, 3450, 1380, 390});

    OnLoad = [this] { Form_Load(); };
    OnActivate = [this] { TypeAfterTheText(Text2); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void SentenceEditForm::Form_Load() {
    frame_.LoadPicture();
    Fill(m.spokenText.SenEnglishTextLabel.Caption(), reading::SentenceChinese(m));
    frame_.ScaleForScreen();
}

void SentenceEditForm::Fill(const std::string& english, const std::string& chinese) {
    Text2.SetText(english);
    Text3.SetText(chinese);
}

void SentenceEditForm::Command1_Click() {
    // A note still in its box goes into the record the edit starts from.
    m.content.StorePendingNote();
    if (RefusedUnderKeySentenceFilter(m)) return;
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    Label4.SetVisible(true);
    const std::string old = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    const std::string tokens = EncodeSentence(content::CleanFieldText(Text2.Text()), m.dictionary.WordData);
    const auto edited = EditedRecord(old, tokens, content::CleanFieldText(Text3.Text()));
    if (!edited) {
        Label4.SetVisible(false);
        return;
    }
    // The record changes in memory only for as long as the file takes it.
    m.content.SetRecord(m.CurrentSentence, *edited);
    if (!m.content.SaveData()) {
        m.content.SetRecord(m.CurrentSentence, old);
        Label4.SetVisible(false);
        return;
    }
    m.content.LoadData();
    Hide();
    Label4.SetVisible(false);
    Env().Desktop().MsgBox(kSentenceEdited, ui::mb::Information, kTipTitle);
}

void SentenceEditForm::Command2_Click() { Unload(); }

// Hidden as well as parked: a window manager keeps a shown window from leaving the screen
// wholly, and would leave a strip of the dialog at the screen's top edge. Hidden first, so the
// move is never shown.
void SentenceEditForm::ExitCommand_Click() {
    Hide();
    SetTop(kParkedTop);
}

}  // namespace editing
