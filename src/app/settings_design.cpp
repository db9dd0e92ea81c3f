// The design of the controls the saved settings reach: the fonts, colours and captions
// they have before start-up restores anything, which a value that cannot be applied leaves.
#include "app/main_form.h"
#include "video/subtitle_window.h"

namespace app {

namespace {

constexpr double kTemplateSize = 18;  // the word templates of the exercise panels

void Measuring(ui::Label& l, std::string_view caption) {
    l.SetAutoSize(true);
    l.SetCaption(caption);
    l.SetVisible(false);
}

}  // namespace

void MainForm::DesignSettingsControls() {
    // The elements of the shared arrays that the settings reach and no panel has made yet.
    for (int k : {kSubtitleMeasureLabel, kVideoSenTipLabel, kInputMeasureLabel, kMinInputWidthLabel,
                  kBackInputMeasureLabel, kMiniEnglishMeasureLabel, kMiniChineseMeasureLabel, kRecordCurrentWordLabel,
                  kRecordWordPronLabel, kRecordWordChineseLabel, kWordListMeasureLabel, kSenChineseCoverLabel,
                  kWriteChineseCoverLabel, kBackChineseLabel, kBackChineseCoverLabel, kCurrentWordChineseLabel,
                  kCurrentWordChineseCoverLabel, kOrderChineseLabel, kOrderChineseCoverLabel, kClickChineseCoverLabel,
                  kRecordChineseCoverLabel, kChineseCoverColorLabel, kWordListHeadLabel})
        Label1.LoadIfMissing(k);
    for (int k : {kWriteWordTickPicture, kWordListResetPicture}) Picture7.LoadIfMissing(k);
    IconImage.LoadIfMissing(kTabMarkerIcon);
    Text1.LoadIfMissing(kRecordCopyText);
    for (int k : kModePanelShapes) ModeShape.LoadIfMissing(k);
    for (int i = 0; i <= 3; ++i) CurrentWordTextLabel.LoadIfMissing(i);

    // The six font masters.
    SenWordLabel[0].SetFont({"新宋体", 18});
    SenChineseLabel.SetFont({"新宋体", 10.5});
    Form15.Label1[0].SetFont({"Arial", 36, true});
    Form15.Label2.SetFont({"新宋体", 24, true});
    MiniEnglishTextLabel[0].SetFont({"宋体", 14.25});
    MiniChineseTextLabel.SetFont({"新宋体", 10.5});
    // Word templates size themselves to their caption (the subtitle overlay designs its own).
    for (auto* words : {&SenWordLabel, &RecordWordLabel, &MiniEnglishTextLabel}) (*words)[0].SetAutoSize(true);
    for (auto* words : {&BackLabel, &ShowClickLabel, &WriteWordLabel, &OrderLabel, &ClickWordLabel, &CurrentWordSenLabel})
        (*words)[0].SetFontSize(kTemplateSize);

    // Measuring labels: hidden, sized to their caption.
    for (ui::Label* l : {&SenChineseMeasureLabel, &SubtitleMeasureLabel(), &SenEnglishMeasureLabel, &InputMeasureLabel(),
                         &MiniEnglishMeasureLabel(), &MiniChineseMeasureLabel(), &WordListMeasureLabel()})
        Measuring(*l, "点击");
    Measuring(MinInputWidthLabel(), "A");
    Measuring(Label4[0], "w");
    Measuring(BackInputMeasureLabel(), "点击");
    BackInputMeasureLabel().SetFontSize(kTemplateSize);
    WordListMeasureLabel().SetFontSize(12);

    // Word-in-sentence study's stack sizes itself; its phonetic is the phonetic face.
    for (ui::Label* l : {&RecordCurrentWordLabel(), &RecordWordPronLabel(), &RecordWordChineseLabel()}) l->SetAutoSize(true);
    RecordWordPronLabel().SetFont({"pron", 9.75, true});
    CurrentWordTextLabel[2].SetFont({"pron", 9.75, true});
    CueWordTextLabel.SetFontSize(9);
    VideoSenTipLabel().SetFontSize(10.5);
    VideoSenTipLabel().SetAutoSize(true);
    SenNumLabel[0].SetFontSize(14.25);
    SenNoteText.SetFontName("新宋体");
    for (ui::TextBox* box : {&BackText, &WriteWholeWordText(), &RecordCopyText()}) box->SetFontSize(kTemplateSize);

    // The full-text fonts, as the font menu's reset gives them back.
    for (ui::Control* english : {static_cast<ui::Control*>(&AllWordTextLabel[0]), static_cast<ui::Control*>(&EnglishTextLabel[0]),
                                 static_cast<ui::Control*>(&Text2[0]), static_cast<ui::Control*>(&WordEnglishLabel[0])})
        english->SetFont({"Times New Roman", 14.25});
    for (ui::Control* chinese : {static_cast<ui::Control*>(&AllChineseLabel[0]), static_cast<ui::Control*>(&ChineseTextLabel[0]),
                                 static_cast<ui::Control*>(&WordChineseLabel[0])})
        chinese->SetFont({"新宋体", 10.5});
    WordPronLabel[0].SetFont({"pron", 9.75});
    ChineseTextLabel[0].SetAutoSize(true);
    ChineseTextLabel[0].SetTop(-135);

    // Colours before any scheme: blue and red covers, the word list's light header.
    EnglishCoverColorLabel().SetBackColor(ui::RGB(0, 0, 255));
    ChineseCoverColorLabel().SetBackColor(ui::RGB(255, 0, 0));
    WordListHeadLabel().SetBackColor(ui::RGB(245, 245, 245));
    AllWordTextPicture.SetBackColor(ui::color::White);
}

}  // namespace app
