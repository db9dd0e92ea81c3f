/*
 * Runs the dialog that turns a bracketed part of the current sentence into one word of it. Loading
 * takes a snapshot of the sentence, its Chinese and its binding; confirming parses the brackets,
 * checks that the snapshot still holds, builds a new record and rewrites the sentence. Each
 * refusal returns before the rewrite and leaves the dialog open with the typed text.
 */
#include "editing/phrase_form.h"

#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "content/record_edits.h"
#include "dictionary/face.h"
#include "editing/dialog_controls.h"
#include "editing/editing_texts.h"
#include "editing/phrase_rules.h"
#include "editing/record_rules.h"
#include "editing/sentence_encoder.h"
#include "reading/sentence_chinese_text.h"

namespace editing {
namespace {

constexpr std::string_view kPhraseAdded =
    "词组添加完毕，请右键点击句子中新添加的词组，在弹出的查词窗口中点击箭头图标-“编辑单词”-“修改词义”为该词组释添加词义。";

}  // namespace

PhraseForm::PhraseForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form13"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face02.jpg", 5685, 3165, app::ScalingRule::NameBased}) {
    app::BuildDialogTitle(IconImage, Label1, "添加词组", {120, 150, 405, 165});
    app::PlaceCloseButton(ExitCommand, 5025);
    PlaceCaption(Label2, "请将需要添加的词组用[ ]号括起来：", 135, 615);
    PlaceEditBox(Text4, {135, 930, 5370, 1590}, ModeShape.LoadIfMissing(1), {60, 870, 5520, 1740}, "Arial", 12);
    // The frames' template is not part of the dialog: shown, its edges ran across the title strip.
    ModeShape[0].SetVisible(false);
    PlaceCaption(Label4, "正在生成句子文件，请稍候...", 135, 2790);
    Label4.SetFontBold(true);
    Label4.SetVisible(false);
    PlaceButton(Command3, "确定", {2850, 2670, 1320, 390});
    PlaceButton(Command2, "取消", {4200, 2670, 1380, 390});

    OnLoad = [this] { Form_Load(); };
    OnActivate = [this] { TypeAfterTheText(Text4); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Unload(); };
    ExitCommand.Click = [this] { Unload(); };
}

void PhraseForm::Form_Load() {
    frame_.LoadPicture();
    Text4.SetText(m.spokenText.SenEnglishTextLabel.Caption());
    chinese_ = reading::SentenceChinese(m);
    Label4.SetVisible(false);
    // Remembers which sentence the texts above belong to; the confirm step compares against it.
    opened_ = SentenceBinding::Current(m);
    // Scaled before centring, so that the centre is worked out from the final size.
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
}

void PhraseForm::Command3_Click() {
    ui::Services& desk = Env().Desktop();
    // Holds either a refusal message or the marked phrase; the std::get further down relies on the
    // refusal case having returned here.
    const auto marking = ReadPhraseMarking(Text4.Text());
    if (const auto* refused = std::get_if<std::string_view>(&marking))
        return void(desk.MsgBox(*refused, ui::mb::Information, kTipTitle));
    opened_.TakePendingNote(m);
    // The dialog is modeless, so the main window can move to another sentence while it is open,
    // and the phrase must not land there.
    if (!opened_.StillCurrent(m)) return void(desk.MsgBox(kSentenceChanged, ui::mb::Information, kTipTitle));
    if (RefusedUnderKeySentenceFilter(m)) return;
    const MarkedPhrase& marked = std::get<MarkedPhrase>(marking);
    Label4.SetVisible(true);
    // The reserved marks go only after the phrase took its brackets.
    const std::string english = EncodeSen(content::CleanFieldText(marked.before), m.dictionary.WordData) +
                                PhraseToken(content::CleanFieldText(marked.phrase)) +
                                EncodeSen(content::CleanFieldText(marked.after), m.dictionary.WordData);
    const auto record = EditedRecord(opened_.record, english, content::CleanFieldText(chinese_));
    // Without a record the rewrite is not attempted. Either failure takes the progress label away
    // and keeps the dialog open.
    if (!record || !RewriteSentence(m, opened_.sentence, {*record})) {
        Label4.SetVisible(false);
        return;
    }
    // Hidden before the message box and unloaded after it, so the learner reads the notice without
    // the finished dialog in view.
    Hide();
    Label4.SetVisible(false);
    desk.MsgBox(kPhraseAdded, ui::mb::Information, kTipTitle);
    Unload();
}

}  // namespace editing
