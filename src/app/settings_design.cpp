// The design of the controls the saved settings reach: the fonts, colours and captions
// they have before start-up restores anything, which a value that cannot be applied leaves.
#include "app/controls/lesson_texts.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_list_row_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/word_study_row_controls.h"
#include "modes/modes_elements.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_row_controls.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "video/subtitle_window.h"
#include "video/video_elements.h"

namespace app {

namespace {

constexpr double kTemplateSize = 18;  // the word templates of the exercise panels

// Turns a label into a ruler: with auto-size on, its size follows its caption and font, so code
// can read a text's extent from it without showing it. The font is left alone here, so a ruler
// that needs a certain size gets it separately.
void Measuring(ui::Label& l, std::string_view caption) {
    l.SetAutoSize(true);
    l.SetCaption(caption);
    l.SetVisible(false);
}

}  // namespace

// Loading comes first because the later steps reach many of these elements through accessors such
// as InputMeasureLabel(), which index the shared arrays. A control that gets a font, colour or
// caption below and belongs to a shared array needs its index in one of these lists, unless a
// panel has made it already.
void MainForm::DesignSettingsControls() {
    // The elements of the shared arrays that the settings reach and no panel has made yet.
    for (int k : {video::VideoElements::kSubtitleMeasureLabel,
                  video::VideoElements::kVideoSenTipLabel,
                  app::SettingsElements::kInputMeasureLabel,
                  app::SettingsElements::kMinInputWidthLabel,
                  dictation::DictationElements::kBackInputMeasureLabel,
                  reading::ReadingElements::kMiniEnglishMeasureLabel,
                  reading::ReadingElements::kMiniChineseMeasureLabel,
                  fillin::FillInElements::kRecordCurrentWordLabel,
                  fillin::FillInElements::kRecordWordPronLabel,
                  fillin::FillInElements::kRecordWordChineseLabel,
                  dictionary::DictionaryElements::kWordListMeasureLabel,
                  reading::ReadingElements::kSenChineseCoverLabel,
                  dictation::DictationElements::kWriteChineseCoverLabel,
                  dictation::DictationElements::kBackChineseLabel,
                  dictation::DictationElements::kBackChineseCoverLabel,
                  fillin::FillInElements::kCurrentWordChineseLabel,
                  fillin::FillInElements::kCurrentWordChineseCoverLabel,
                  practice::PracticeElements::kOrderChineseLabel,
                  practice::PracticeElements::kOrderChineseCoverLabel,
                  practice::PracticeElements::kClickChineseCoverLabel,
                  fillin::FillInElements::kRecordChineseCoverLabel,
                  modes::ModesElements::kChineseCoverColorLabel,
                  dictionary::DictionaryElements::kWordListHeadLabel})
        Label1.LoadIfMissing(k);
    for (int k :
         {dictation::DictationElements::kWriteWordTickPicture, dictionary::DictionaryElements::kWordListResetPicture})
        Picture7.LoadIfMissing(k);
    // The tab marker and the copy box are single elements of their arrays; RecordCopyText() is
    // given its font size and its letter filter further down, so it has to exist by then.
    IconImage.LoadIfMissing(app::SettingsElements::kTabMarkerIcon);
    Text1.LoadIfMissing(fillin::FillInElements::kRecordCopyText);
    for (int k : app::SettingsElements::kModePanelShapes) tabs.ModeShape.LoadIfMissing(k);
    // Both ends are included, so this makes four labels, 0 to 3; number 2 gets the phonetic face
    // below.
    for (int i = 0; i <= 3; ++i) fillInHints.CurrentWordTextLabel.LoadIfMissing(i);

    // The six font masters.
    wordRows.SenWordLabel[0].SetFont({"新宋体", 18});
    // The fonts of this group repeat the first-start texts of fields 92 to 103 in
    // settings_fields.cpp: 10.5 and 新宋体 here are fields 94 and 95. Change both places together, or
    // a value that cannot be applied leaves a different font from the one a first start gives.
    sentenceChinese.SenChineseLabel.SetFont({"新宋体", 10.5});
    Form15.Label1[0].SetFont({"Arial", 36, true});
    Form15.Label2.SetFont({"新宋体", 24, true});
    miniStrip.MiniEnglishTextLabel[0].SetFont({"宋体", 14.25});
    miniChinese.MiniChineseTextLabel.SetFont({"新宋体", 10.5});
    // Word templates size themselves to their caption (the subtitle overlay designs its own).
    for (auto* words : {&wordRows.SenWordLabel, &wordStudyRow.RecordWordLabel, &miniStrip.MiniEnglishTextLabel})
        (*words)[0].SetAutoSize(true);
    // Only the size is set for these six templates; their font names stay as they are.
    for (auto* words :
         {&reverseDictationRow.BackLabel, &orderingChoices.ShowClickLabel, &wordDictationRow.WriteWordLabel,
          &orderingSlots.OrderLabel, &recallRow.ClickWordLabel, &fillInRow.CurrentWordSenLabel})
        (*words)[0].SetFontSize(kTemplateSize);

    // Measuring labels: hidden, sized to their caption.
    for (ui::Label* l : {&sentenceMeasures.SenChineseMeasureLabel, &videoElements.SubtitleMeasureLabel(),
                         &sentenceMeasures.SenEnglishMeasureLabel, &settingsElements.InputMeasureLabel(),
                         &readingElements.MiniEnglishMeasureLabel(), &readingElements.MiniChineseMeasureLabel(),
                         &dictionaryElements.WordListMeasureLabel()})
        Measuring(*l, "点击");
    // One letter is enough here: the label's width is taken as a minimum for a box and not as the
    // measure of a text.
    Measuring(settingsElements.MinInputWidthLabel(), "A");
    Measuring(spellingMeasure.Label4[0], "w");
    Measuring(dictationElements.BackInputMeasureLabel(), "点击");
    // The same size as the BackText box gets below. A text measured at another size would come out
    // wider or narrower than it stands in the box.
    dictationElements.BackInputMeasureLabel().SetFontSize(kTemplateSize);
    // Set after the loop above, which gives this label its caption but no font size.
    dictionaryElements.WordListMeasureLabel().SetFontSize(12);

    // Word-in-sentence study's stack sizes itself; its phonetic is the phonetic face.
    for (ui::Label* l : {&fillInElements.RecordCurrentWordLabel(), &fillInElements.RecordWordPronLabel(),
                         &fillInElements.RecordWordChineseLabel()})
        l->SetAutoSize(true);
    fillInElements.RecordWordPronLabel().SetFont({"pron", 9.75, true});
    // Matches RecordWordPronLabel, so that a phonetic looks the same in the hint row and in the
    // word study stack.
    fillInHints.CurrentWordTextLabel[2].SetFont({"pron", 9.75, true});
    hintBox.CueWordTextLabel.SetFontSize(9);
    videoElements.VideoSenTipLabel().SetFontSize(10.5);
    videoElements.VideoSenTipLabel().SetAutoSize(true);
    lessonTexts.SenNumLabel[0].SetFontSize(14.25);
    // Only the font name changes; the size of the note box is not touched.
    sentenceNote.SenNoteText.SetFontName("新宋体");
    for (ui::TextBox* box :
         {&resultsAndReverseInput.BackText, &dictationElements.WriteWholeWordText(), &fillInElements.RecordCopyText()})
        box->SetFontSize(kTemplateSize);
    // The whole word and the copy are answers in English letters only.
    for (ui::TextBox* box : {&dictationElements.WriteWholeWordText(), &fillInElements.RecordCopyText()})
        ui::EnglishOnly(*box);

    // The full-text fonts, as the font menu's reset gives them back.
    for (ui::Control* english :
         {static_cast<ui::Control*>(&fullTextWords.AllWordTextLabel[0]),
          static_cast<ui::Control*>(&lessonTexts.EnglishTextLabel[0]), static_cast<ui::Control*>(&lessonTexts.Text2[0]),
          static_cast<ui::Control*>(&wordListRows.WordEnglishLabel[0])})
        english->SetFont({"Times New Roman", 14.25});
    // The casts give the braced list one element type, which a range-for needs to deduce it;
    // pointers to different control classes would not compile. The font set here is also the
    // first-start text of fields 90 and 91 for AllChineseLabel, so the two belong together.
    for (ui::Control* chinese : {static_cast<ui::Control*>(&lessonTexts.AllChineseLabel[0]),
                                 static_cast<ui::Control*>(&lessonTexts.ChineseTextLabel[0]),
                                 static_cast<ui::Control*>(&wordListRows.WordChineseLabel[0])})
        chinese->SetFont({"新宋体", 10.5});
    wordListRows.WordPronLabel[0].SetFont({"pron", 9.75});
    lessonTexts.ChineseTextLabel[0].SetAutoSize(true);
    // A negative top starts this template above the upper edge of its container.
    lessonTexts.ChineseTextLabel[0].SetTop(-135);

    // Colours before any scheme: blue and red covers, the word list's light header.
    presenterElements.EnglishCoverColorLabel().SetBackColor(ui::RGB(0, 0, 255));
    // Holds until field 107 puts its own colour on this label. That field's first-start value,
    // 15461355, is 235 in each of the three channels, a light grey, so red is not what a first
    // start ends with once the field is applied.
    modesElements.ChineseCoverColorLabel().SetBackColor(ui::RGB(255, 0, 0));
    dictionaryElements.WordListHeadLabel().SetBackColor(ui::RGB(245, 245, 245));
    // The same white as the first-start value of field 87, 16777215, which is 255 in each channel.
    fullTextView.AllWordTextPicture.SetBackColor(ui::color::White);
}

}  // namespace app
