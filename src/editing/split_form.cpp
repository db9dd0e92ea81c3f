/*
 * Splits the current sentence in two at a "*" typed in both languages and at a time taken from the
 * player. Loading fills the boxes and binds the dialog to the sentence as it stands. The split
 * button checks the marks, the cut time and the binding before it encodes the halves, builds two
 * records and rewrites the lesson. A refusal or a failed write leaves the dialog open with its
 * texts, and success closes it.
 */
#include "editing/split_form.h"

#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/lesson_record.h"
#include "content/record_edits.h"
#include "dictionary/face.h"
#include "editing/dialog_controls.h"
#include "editing/editing_texts.h"
#include "editing/record_rules.h"
#include "editing/sentence_encoder.h"
#include "reading/face.h"
#include "reading/sentence_chinese_text.h"
#include "ui/guarded.h"

namespace editing {
namespace {

constexpr std::string_view kNoEnglishMark = "请在英文句子中输入分隔符！";
constexpr std::string_view kNoChineseMark = "请在中文句子中输入分隔符！";
constexpr std::string_view kNoCut = "请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮";
constexpr std::string_view kCutOutside = "截取的时间需是当前句子开始点与结束点之间的秒数，请重新截取。";
constexpr std::string_view kNoTimes = "当前句子缺少开始点和结束点，无法拆分。";
constexpr long kFrameBorder = ui::RGB(152, 179, 205);

// The text before the first "*" and the text after it.
std::pair<std::string, std::string> CutAtMark(const std::string& text) {
    // The mark must be there: without it npos + 1 wraps to 0 and both halves would be the whole
    // text. A further "*" stays in the second half until CleanFieldText.
    const size_t at = text.find('*');
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

SplitForm::SplitForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form12"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face04.jpg", 7950, 5490, app::ScalingRule::NameBased}) {
    app::BuildDialogTitle(IconImage, Label1, "句子拆分", {90, 150, 375, 165});
    PlaceCaption(Label4, "（正在生成句子文件，请稍候...）", 1275, 165);
    Label4.SetForeColor(ui::color::White);
    Label4.SetFontBold(true);
    Label4.SetVisible(false);
    app::PlaceCloseButton(ExitCommand, 7290);
    PlaceCaption(Label2, "请在英文句子中需要拆分的位置插入分隔符*", 180, 630);
    PlaceEditBox(Text7, {225, 1050, 7395, 1290}, ModeShape.LoadIfMissing(1), {135, 960, 7620, 1560}, "Arial", 12);
    ui::EnglishOnly(Text7);  // the English, beside a box of Chinese: Latin letters only
    PlaceCaption(Label3, "请在中文句子中需要拆分的位置插入分隔符*", 180, 2640);
    PlaceEditBox(Text9, {255, 3060, 7320, 1365}, ModeShape[0], {150, 2955, 7605, 1560}, "新宋体", 10.5);
    Text9.SetMultiLine(false);
    PlaceCaption(Label5, "请点击“朗读”按钮，当朗读至分隔符时点击“语音截取”按钮，然后点击拆分按钮：", 210, 4650);
    PlaceButton(Command4, "朗读", {150, 4965, 1380, 390});
    PlaceButton(Command5, "语音截取", {1545, 4965, 1380, 390});
    // This shape is the visible frame of the cut time box, which gives up its own border below and
    // sits inside it.
    ui::Shape& cutFrame = ModeShape.LoadIfMissing(2);
    cutFrame.Move(2970, 4965, 1965, 390);
    cutFrame.SetFillStyle(0);
    cutFrame.SetFillColor(ui::color::White);
    cutFrame.SetBorderColor(kFrameBorder);
    cutFrame.SetVisible(true);
    Text10.SetBorderStyle(0);
    Text10.Move(3075, 5025, 1515, 285);
    PlaceButton(Command3, "拆分", {4980, 4965, 1380, 390});
    PlaceButton(Command2, "取消", {6390, 4965, 1380, 390});

    OnLoad = [this] { Form_Load(); };
    OnActivate = [this] { TypeAfterTheText(Text7); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Unload(); };
    ExitCommand.Click = [this] { Unload(); };
}

void SplitForm::Form_Load() {
    frame_.LoadPicture();
    Text7.SetText(m.spokenText.SenEnglishTextLabel.Caption());
    Text9.SetText(reading::SentenceChinese(m));
    // Command3_Click takes exactly "0" to mean that no cut was taken yet.
    Text10.SetText("0");
    Label4.SetVisible(false);
    // Bound in the same step that fills the boxes, so the record kept here belongs to the texts
    // shown.
    opened_ = SentenceBinding::Current(m);
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
}

void SplitForm::Command4_Click() {
    ui::Guarded([&] { m.reading.SenPlayCommand_Click(); });
}

// Puts the player's position into the cut box. It can still be changed by hand there, so
// CheckedCut reads it again at the split.
void SplitForm::Command5_Click() {
    m.audio.VoiceGetPosition();
    // The position is read from GetCurrentPosition after VoiceGetPosition has run; the order
    // matters.
    const audio::MediaTime at = m.audio.GetCurrentPosition;
    // The backup engine's value is cut to a whole number and divided by 1000, while the other
    // value already counts as seconds.
    const double seconds = at.unit == audio::PlayEngine::Backup ? base::Fix(at.value) / 1000 : at.value;
    Text10.SetText(SecondsText(seconds));
}

// The cut must lie strictly between the times, or one half would have no length. For a sentence
// from 3 to 8, 5.2 passes while 3 and 8 are refused. If the end is "0", any cut after the start
// passes, and SplitRecord then leaves the times as they are.
std::optional<double> SplitForm::CheckedCut() {
    const auto cut = ParseSeconds(Text10.Text());
    const double start = base::Val(content::StartField(opened_.record).value_or("0"));
    const double end = base::Val(content::EndField(opened_.record).value_or("0"));
    // Times that are not set ("0") bound nothing.
    const bool inside = cut && *cut > 0 && (start <= 0 || *cut > start) && (end <= 0 || *cut < end);
    if (inside) return cut;
    Env().Desktop().MsgBox(kCutOutside, ui::mb::Information, kTipTitle);
    return std::nullopt;
}

void SplitForm::Command3_Click() {
    ui::Services& desk = Env().Desktop();
    // The marks are checked before the pending note is stored, so a refusal up to this point
    // changes nothing in the lesson.
    if (Text7.Text().find('*') == std::string::npos)
        return void(desk.MsgBox(kNoEnglishMark, ui::mb::Information, kTipTitle));
    if (Text9.Text().find('*') == std::string::npos)
        return void(desk.MsgBox(kNoChineseMark, ui::mb::Information, kTipTitle));
    // This compares text, so "0.0" gets past it and is refused by CheckedCut, which wants a cut
    // above 0.
    if (Text10.Text() == "0") return void(desk.MsgBox(kNoCut, ui::mb::Information, kTipTitle));
    // Must come before StillCurrent: a note still in its box would change the record when stored,
    // and the split would take that for a different sentence.
    opened_.TakePendingNote(m);
    if (!opened_.StillCurrent(m)) return void(desk.MsgBox(kSentenceChanged, ui::mb::Information, kTipTitle));
    if (RefusedUnderKeySentenceFilter(m)) return;
    // A record too short to have an end field cannot be split; a field holding "0" is accepted.
    if (!content::EndField(opened_.record)) return void(desk.MsgBox(kNoTimes, ui::mb::Information, kTipTitle));
    const auto cut = CheckedCut();
    if (!cut) return;
    Label4.SetVisible(true);
    // Cut from the raw box texts, since cleaning first could take away the "*" that marks the
    // place.
    const auto [english1, english2] = CutAtMark(Text7.Text());
    const auto [chinese1, chinese2] = CutAtMark(Text9.Text());
    // The halves lose the reserved marks only once the split took its own "*".
    const SplitHalves halves{
        EncodeSen(content::CleanFieldText(english1), m.dictionary.WordData), content::CleanFieldText(chinese1),
        EncodeSen(content::CleanFieldText(english2), m.dictionary.WordData), content::CleanFieldText(chinese2)};
    // The cut goes in as SecondsText writes it, not as typed, so blanks around it never reach the
    // record.
    const auto records = SplitRecord(opened_.record, halves, SecondsText(*cut));
    // RewriteSentence runs only once both records exist. On failure the busy label goes and the
    // dialog stays for another try.
    if (!records || !RewriteSentence(m, opened_.sentence, {records->first, records->second})) {
        Label4.SetVisible(false);
        return;
    }
    // Hidden before the message, so the learner sees the result over the reloaded lesson; the form
    // is unloaded after the message is answered.
    Hide();
    Label4.SetVisible(false);
    desk.MsgBox(kSentenceEdited, ui::mb::Information, kTipTitle);
    Unload();
}

}  // namespace editing
