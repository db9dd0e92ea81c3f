// The texts of the window's fixed captions, tips, notices and marks, each in its panel
// and the panel sized to its text. Applied once every subsystem has loaded the elements
// it uses, so an element loaded after the designed layout still finds its place; start-up
// scales the result with everything else.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "layout/layout.h"
#include "modes/modes_elements.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_note_row_controls.h"
#include "ui/text_metrics.h"

namespace layout {
namespace {

using M = app::MainControls;

constexpr double kTextLeft = 120, kTextTop = 90;  // a tip's text inside its border
const ui::Font kTipFont{"新宋体", 9};

// Fixed captions of the panels, the designed texts of the window.
struct FixedCaption {
    const char* name;
    int index;
    const char* text;
};
constexpr FixedCaption kFixedCaptions[] = {
    {"Label1", 38, "点击句中单词可以查词并朗读"},
    {"Label1", 41, "左键点击单词可显示或隐藏，右键点击提示，双击显示整句"},
    {"Label1", 42, "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
    {"Label1", 48, "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
    {"Label1", 65, "点击乱序的的单词，将其按句子顺序排列"},
    {"Label1", fillin::FillInElements::kRecordWordHead, "当前单词："},
    {"Label1", fillin::FillInElements::kRecordCopyHead, "抄写单词："},
    {"Label1", 26, "完成："},
    {"SenShowChineseLabel", -1, "中文"},
    {"AllChineseCheckLabel", -1, "   显示中文句子"},
    {"WriteSetLabel", -1, "设置"},
};

// A tip or mark and the label that carries its text; nullptr text: its subsystem writes it.
// A tip the design gives no size takes its text's size; the others keep their designed
// size unless the text needs more.
struct TipText {
    ui::PictureBox& (*tip)(app::MainForm&);
    ui::Label& (*text)(app::MainForm&);
    const char* caption;
    bool sizedByText = false;
};
template <int K>
ui::PictureBox& Pic7(app::MainForm& m) {
    return m.Picture7.LoadIfMissing(K);
}
template <int K>
ui::Label& Lab1(app::MainForm& m) {
    return m.Label1.LoadIfMissing(K);
}
// The tips below hold no text label of their own in the design; they take Label1
// elements past every element the other subsystems use.
constexpr int kFirstSenNoticeText = 240, kRecordFirstWordText = 241, kCurrentWordFirstText = 242,
              kCueAutoFillText = 243, kPhraseCueText = 244, kAllDblClickText = 245, kWriteSenDoneMarkText = 246,
              kBackSenDoneMarkText = 247, kAllRightClickText = 248;
const TipText kTipTexts[] = {
    {Pic7<modes::ModesElements::kFirstSenNotice>, Lab1<kFirstSenNoticeText>, "当前已是第1句"},
    {Pic7<fillin::FillInElements::kRecordFirstWordNotice>, Lab1<kRecordFirstWordText>, "当前已是第1词"},
    {[](app::MainForm& m) -> ui::PictureBox& { return m.firstWordNotice.CurrentWordFirstNotice; },
     Lab1<kCurrentWordFirstText>, "当前已是第1词"},
    {Pic7<fillin::FillInElements::kCueAutoFillTip>, Lab1<kCueAutoFillText>, "再次点击或直接双击将自动进行填写"},
    {Pic7<fillin::FillInElements::kPhraseCueTip>, Lab1<kPhraseCueText>, "右键点击可查看词组单词解释"},
    {[](app::MainForm& m) -> ui::PictureBox& { return m.fullTextPage.AllDblClickTip; }, Lab1<kAllDblClickText>,
     "双击英语句子查看译文"},
    {Pic7<dictation::DictationElements::kWriteSenDonePicture>, Lab1<kWriteSenDoneMarkText>, "本句已听写完成"},
    {Pic7<dictation::DictationElements::kBackSenDonePicture>, Lab1<kBackSenDoneMarkText>, "本句已听写完成"},
    {Pic7<content::ContentElements::kAllRightClickTip>, Lab1<kAllRightClickText>,
     "右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"},
    {[](app::MainForm& m) -> ui::PictureBox& { return m.sentenceNoteRow.NoneNotePicture; },
     [](app::MainForm& m) -> ui::Label& { return m.sentenceNoteRow.NoneNoteLabel; }, "[点此添加注释]"},
    {Pic7<content::ContentElements::kNextLessonTip>, Lab1<content::ContentElements::kNextLessonTipLabel>,
     "继续点击将进入下一课，点击“■”返回首句"},
    {Pic7<content::ContentElements::kBackToFirstTip>, Lab1<modes::ModesElements::kBackToFirstText>, nullptr},
    {[](app::MainForm& m) -> ui::PictureBox& { return m.changeEngineTip.ChangeEngineTip; },
     Lab1<reading::ReadingElements::kChangeEngineText>, nullptr, true},
};

// A link that stands in the blank gap of its tip's text, after `before`.
struct GapLink {
    int text, link;
    const char* before;
};
constexpr GapLink kGapLinks[] = {
    {modes::ModesElements::kBackToFirstText, modes::ModesElements::kBackToFirstLink, "点击"},
    {reading::ReadingElements::kChangeEngineText, reading::ReadingElements::kChangeEngineLink, "如果不能朗读请点击"},
};

// Where the gap of blanks after `before` ends in a caption (its start: before's length).
std::size_t GapEnd(const std::string& caption, std::string_view before) {
    return std::min(caption.find_first_not_of(' ', before.size()), caption.size());
}

// The link in its tip's font, its caption set by its subsystem.
ui::Label& StyleLink(app::MainForm& m, const GapLink& g) {
    ui::Label& text = m.Label1.LoadIfMissing(g.text);
    ui::Label& link = m.Label1.LoadIfMissing(g.link);
    link.SetFont(kTipFont);
    link.SetFontUnderline(true);
    link.SetForeColor(ui::RGB(0, 0, 255));
    link.SetBackStyle(ui::Transparent);
    link.SetAutoSize(true);
    // The gap's blanks are as wide as the link in the design's font only: in another font
    // they are widened until the link fits between the words.
    const std::string caption = text.Caption();
    const std::string_view before = g.before;
    if (caption.compare(0, before.size(), before) != 0) return link;
    const std::size_t end = GapEnd(caption, before);
    const ui::TextMetrics& metrics = m.env.Metrics();
    std::string gap(end - before.size(), ' ');
    while (metrics.TextWidth(kTipFont, gap) < metrics.TextWidth(kTipFont, link.Caption())) gap += ' ';
    text.SetCaption(std::string(before) + gap + caption.substr(end));
    return link;
}

// The link centred in its text's gap, drawn over the text.
void PlaceLink(app::MainForm& m, const GapLink& g, ui::Label& link) {
    const ui::Label& text = m.Label1[g.text];
    const ui::TextMetrics& metrics = m.env.Metrics();
    const std::string_view caption = text.Caption();
    const std::string_view before = g.before;
    const double gapLeft = text.Left() + metrics.TextWidth(kTipFont, before);
    const double gapRight =
        text.Left() + metrics.TextWidth(kTipFont, caption.substr(0, GapEnd(text.Caption(), before)));
    link.SetContainer(text.Container());
    link.Move(gapLeft + (gapRight - gapLeft - link.Width()) / 2, text.Top());
    link.SetVisible(true);
    link.ZOrder(0);
}

}  // namespace

void Inside::FillTipTexts() {
    for (const FixedCaption& c : kFixedCaptions) {
        ui::Control* control = m.Find(c.name, c.index);
        if (!control)
            control = c.index >= 0 && std::string_view(c.name) == "Label1" ? &m.Label1.LoadIfMissing(c.index) : nullptr;
        if (control && control->Caption().empty()) control->SetCaption(c.text);
    }
    std::vector<ui::Label*> links;
    for (const GapLink& g : kGapLinks) links.push_back(&StyleLink(m, g));
    for (const TipText& t : kTipTexts) {
        ui::PictureBox& tip = t.tip(m);
        ui::Label& text = t.text(m);
        text.SetContainer(&tip);
        text.SetFont(kTipFont);
        text.SetBackStyle(ui::Transparent);
        text.SetAutoSize(true);
        if (t.caption && text.Caption().empty()) text.SetCaption(t.caption);
        text.Move(kTextLeft, kTextTop);
        text.SetVisible(true);
        const double width = text.Width() + 2 * kTextLeft, height = text.Height() + 2 * kTextTop;
        tip.SetWidth(t.sizedByText ? width : std::max(tip.Width(), width));
        tip.SetHeight(t.sizedByText ? height : std::max(tip.Height(), height));
    }
    for (std::size_t i = 0; i < links.size(); ++i) PlaceLink(m, kGapLinks[i], *links[i]);
    PlaceDblClickTip();  // grown to its text
    // The full text's tips stand by the clicked word, on the page.
    for (ui::Control* pageTip : {static_cast<ui::Control*>(&m.contentElements.AllRightClickTip()),
                                 static_cast<ui::Control*>(&m.changeEngineTip.ChangeEngineTip)})
        pageTip->SetContainer(&m.fullTextView.AllWordMainPicture);
}

}  // namespace layout
