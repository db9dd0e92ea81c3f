// Start-up steps 19 to 21: which panels show their Chinese, sentence study's advance, the
// video subtitles, the key-word colour, the hints of word fill-in, the playback engine, the
// full text's sentence numbers, the order of word ordering and reading the sentence after
// the word.
#include "app/main_form.h"
#include "app/shown_states.h"
#include "app/startup.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/menu_entries.h"
#include "practice/menu_entries.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_study_menu.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/subtitle_check_controls.h"
#include "video/subtitle_window.h"

namespace app {

namespace {

// A mode whose Chinese line a menu item shows or covers.
struct ChinesePair {
    int field;
    int& (*check)(MainForm& m);
    ui::Menu& (*item)(MainForm& m);
    ui::Label& (*chinese)(MainForm& m);
    ui::Label& (*cover)(MainForm& m);
};

const ChinesePair kChinesePairs[] = {
    {20, [](MainForm& m) -> int& { return m.presenter.ClickChineseCheck; },
     [](MainForm& m) -> ui::Menu& { return practice::PracticeMenusOf(m.form2).ClickSetChinese; },
     [](MainForm& m) -> ui::Label& { return m.recallChinese.ClickWordChineseLabel; },
     [](MainForm& m) -> ui::Label& { return m.practiceElements.ClickChineseCoverLabel(); }},
    {21, [](MainForm& m) -> int& { return m.presenter.WordChineseCheck; },
     [](MainForm& m) -> ui::Menu& { return dictation::DictationMenusOf(m.form2).SenSetChinese; },
     [](MainForm& m) -> ui::Label& { return m.wordDictationChinese.WriteWordChineseLabel; },
     [](MainForm& m) -> ui::Label& { return m.dictationElements.WriteChineseCoverLabel(); }},
    {58, [](MainForm& m) -> int& { return m.fillin.GetChineseCheck; },
     [](MainForm& m) -> ui::Menu& { return fillin::FillInMenusOf(m.form2).GetChinese; },
     [](MainForm& m) -> ui::Label& { return m.fillInElements.CurrentWordChineseLabel(); },
     [](MainForm& m) -> ui::Label& { return m.fillInElements.CurrentWordChineseCoverLabel(); }},
    {59, [](MainForm& m) -> int& { return m.presenter.OrderChineseCheck; },
     [](MainForm& m) -> ui::Menu& { return practice::PracticeMenusOf(m.form2).OrderSetChinese; },
     [](MainForm& m) -> ui::Label& { return m.practiceElements.OrderChineseLabel(); },
     [](MainForm& m) -> ui::Label& { return m.practiceElements.OrderChineseCoverLabel(); }},
    {60, [](MainForm& m) -> int& { return m.presenter.BackChineseCheck; },
     [](MainForm& m) -> ui::Menu& { return dictation::DictationMenusOf(m.form2).BackSetChinese; },
     [](MainForm& m) -> ui::Label& { return m.dictationElements.BackChineseLabel(); },
     [](MainForm& m) -> ui::Label& { return m.dictationElements.BackChineseCoverLabel(); }},
};

}  // namespace

void StartUp::RestoreDisplaySettings() {
    // Sentence study hides its note with its Chinese.
    Restore(19);
    const bool senChinese = m.presenter.SenChineseCheck != 0;
    reading::SentenceStudyMenuOf(m.form2).SenModeChinese.SetCaption(ChineseCaption(senChinese));
    ShowPictureFile(m, m.sentenceChineseCheck.SenChineseCheckImage, senChinese ? kCheckShown : kCheckHidden);
    ShowChineseOrCover(m.sentenceChinese.SenChineseLabel, m.readingElements.SenChineseCoverLabel(), senChinese);
    m.sentenceNote.SenNoteText.SetVisible(senChinese);
    m.sentenceNoteRow.NoneNotePicture.SetVisible(senChinese && m.sentenceNote.SenNoteText.Text().empty());

    // The mini player's flag reads the other way round: 0 shows its Chinese.
    Restore(44);
    reading::MiniPlayerMenuOf(m.form2).MiniChinese.SetCaption(ChineseCaption(m.reading.MiniShowChinese == 0));

    for (const ChinesePair& pair : kChinesePairs) {
        Restore(pair.field);
        const bool shown = pair.check(m) != 0;
        pair.item(m).SetCaption(ChineseCaption(shown));
        ShowChineseOrCover(pair.chinese(m), pair.cover(m), shown);
    }

    // Free spelling's pair is put on screen once its sentence is shown (step 29).
    Restore(22, 23);

    Restore(24);
    const bool autoAdvance = m.reading.PlayMode != 0;
    ui::Guarded([&] { reading::SentenceStudyMenuOf(m.form2).SenReadSet[0].SetChecked(!autoAdvance); });
    ui::Guarded([&] { reading::SentenceStudyMenuOf(m.form2).SenReadSet[1].SetChecked(autoAdvance); });

    // The subtitle words exist only once a sentence was shown; the subtitle layout then
    // follows the flag.
    Restore(25);
    const bool english = m.video.VideoEnglishCheck == 1;
    video::VideoMenusOf(m.form2).VideoSetEnglish.SetCaption(english ? "关闭英文字幕" : "显示英文字幕");
    ShowPictureFile(m, m.subtitleChecks.Image12, english ? kEnglishSubtitlesShown : kEnglishSubtitlesHidden);
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) ui::Guarded([&] { m.Form15.Label1[i].SetVisible(english); });

    Restore(26);
    const bool chinese = m.video.VideoChineseCheck != 0;
    video::VideoMenusOf(m.form2).VideoSetChinese.SetCaption(chinese ? "关闭中文字幕" : "显示中文字幕");
    ShowPictureFile(m, m.subtitleChecks.Image13, chinese ? kChineseSubtitlesShown : kChineseSubtitlesHidden);
    m.Form15.Label2.SetVisible(chinese);

    Restore(27);
    for (int field : {28, 56, 29, 30, 31}) Restore(field);
}

// Step 20: the engine of field 33; the default engine loads the player window now and
// falls back to the backup engine without a word when it cannot.
void StartUp::RestoreEngine() {
    Restore(33);
    m.ChooseSavedEngine();
}

// Step 21.
void StartUp::RestoreListSwitches() {
    Restore(34);
    reading::FullTextMenuOf(m.form2).ShowIndex.SetCaption(m.reading.ShowSenNum == 0 ? "显示句子序号" : "隐藏句子序号");
    // One of the two orders is always ticked.
    Restore(76);
    practice::PracticeMenusOf(m.form2).WordOrderTab[1].SetChecked(
        !practice::PracticeMenusOf(m.form2).WordOrderTab[0].Checked());
    Restore(77);
}

}  // namespace app
