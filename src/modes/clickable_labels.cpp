// The elements of Label1 that act as links or switches: the "更多" help links, the engine
// link, the Chinese lines and their covers, the back-to-first link, the word panel's and
// word list's labels and the phonetic keypad. A click on any other element does nothing.
#include <array>
#include <string>

#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_chinese_controls.h"
#include "modes/help_texts.h"
#include "modes/mode_index.h"
#include "modes/modes.h"
#include "modes/modes_elements.h"
#include "practice/face.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/face.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"
#include "ui/guarded.h"

namespace modes {
namespace {

using M = app::MainControls;

// Height before scaling; it is multiplied by DpiRatio where it is used.
constexpr double kVoiceAdjustOpenHeight = 2370;

// A Chinese line and its cover: a click on `clicked` hides it and shows `shown`.
struct Swap {
    int clicked;
    // The labels are fetched through functions at the time of the click, so the table needs no
    // form when it is built and can be shared.
    ui::Label& (*hidden)(app::MainForm&);
    ui::Label& (*shown)(app::MainForm&);
};
// A line with two rows goes both ways: BackChineseLabel and its cover each hide themselves and
// show the other. The write, click, record and sentence covers have one row only, from cover to
// text, with no way back here. Each clicked index may appear once, since Label1_Click stops at the
// first match.
const std::array<Swap, 10> kSwaps = {{
    {dictation::DictationElements::kWriteChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.dictationElements.WriteChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.wordDictationChinese.WriteWordChineseLabel; }},
    {dictation::DictationElements::kBackChineseLabel,
     [](app::MainForm& m) -> ui::Label& { return m.dictationElements.BackChineseLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.dictationElements.BackChineseCoverLabel(); }},
    {dictation::DictationElements::kBackChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.dictationElements.BackChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.dictationElements.BackChineseLabel(); }},
    {fillin::FillInElements::kCurrentWordChineseLabel,
     [](app::MainForm& m) -> ui::Label& { return m.fillInElements.CurrentWordChineseLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.fillInElements.CurrentWordChineseCoverLabel(); }},
    {fillin::FillInElements::kCurrentWordChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.fillInElements.CurrentWordChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.fillInElements.CurrentWordChineseLabel(); }},
    {practice::PracticeElements::kOrderChineseLabel,
     [](app::MainForm& m) -> ui::Label& { return m.practiceElements.OrderChineseLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.practiceElements.OrderChineseCoverLabel(); }},
    {practice::PracticeElements::kOrderChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.practiceElements.OrderChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.practiceElements.OrderChineseLabel(); }},
    {practice::PracticeElements::kClickChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.practiceElements.ClickChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.recallChinese.ClickWordChineseLabel; }},
    {fillin::FillInElements::kRecordChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.fillInElements.RecordChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.wordStudyChinese.VoiceChineseTextLabel; }},
    // Sentence study's cover also brings the note back (RevealSentenceChinese).
    {reading::ReadingElements::kSenChineseCoverLabel,
     [](app::MainForm& m) -> ui::Label& { return m.readingElements.SenChineseCoverLabel(); },
     [](app::MainForm& m) -> ui::Label& { return m.sentenceChinese.SenChineseLabel; }},
}};

struct Caption {
    int index;
    const char* text;
};
// The two sentences have a gap of four blanks where the word "这里" completes them. That word is an
// element of its own, and Label1_Click treats sentence and word alike.
constexpr std::array<Caption, 6> kCaptions = {{
    {reading::ReadingElements::kChangeEngineText, "如果不能朗读请点击    更换发音引擎"},
    {reading::ReadingElements::kChangeEngineLink, "这里"},
    {modes::ModesElements::kBackToFirstText, "点击    或按Home键返回首句"},
    {modes::ModesElements::kBackToFirstLink, "这里"},
    {dictionary::DictionaryElements::kWordListResetLink, "重置"},
    {audio::AudioElements::kVoiceAdjustBatchLink, "批量调节>>"},
}};

// The digit of a key of the phonetic keypad: "1" to "9", then "0".
std::string KeypadDigit(int label) {
    // The first key gives k = 1 and so "1"; the tenth gives k = 10, and 10 % 10 turns it into "0".
    const int k = label - dictionary::DictionaryElements::kPronKeyFirst + 1;
    return std::to_string(k % 10);
}

}  // namespace

// Makes sure that the elements Label1_Click answers to exist. An element already there is kept, so
// a second call does no harm to captions changed since, as long as they are not empty.
void Inside::LoadClickableLabels() {
    auto load = [this](int index, const std::string& caption = {}) {
        ui::Label& label = m.Label1.LoadIfMissing(index);
        // The caption is only a fallback: text the label already has wins, and a call without a
        // caption leaves the label as it is.
        if (label.Caption().empty() && !caption.empty()) label.SetCaption(caption);
    };
    for (int i : modes::ModesElements::kMoreHelpLabels) load(i, "更多");
    for (const Caption& c : kCaptions) load(c.index, c.text);
    for (const Swap& s : kSwaps) load(s.clicked);
    // These get no text here. kChineseCoverColorLabel has no click of its own; it is loaded
    // because its background holds the Chinese cover colour, which ToggleRecordMeaning and the
    // colour menu read.
    for (int i : {dictionary::DictionaryElements::kWordListHeadLabel, fillin::FillInElements::kRecordWordPronLabel,
                  fillin::FillInElements::kRecordWordChineseLabel, fillin::FillInElements::kRecordWordSourceLabel,
                  dictionary::DictionaryElements::kWordFormName, dictionary::DictionaryElements::kWordFormWord,
                  modes::ModesElements::kChineseCoverColorLabel, dictionary::DictionaryElements::kSenTipChinese})
        load(i);
    for (int i = dictionary::DictionaryElements::kPronKeyFirst; i <= dictionary::DictionaryElements::kPronKeyLast; ++i)
        load(i, KeypadDigit(i));
}

// Tries the swap table first, then the keypad range, then the single cases. The first two return
// at once, so an index that belongs to them never reaches the switch, and a case added for it
// there would not run.
void Inside::Label1_Click(int index) {
    for (const Swap& s : kSwaps) {
        if (s.clicked != index) continue;
        s.hidden(m).SetVisible(false);
        s.shown(m).SetVisible(true);
        // Runs after the swap, because the sentence's note comes back together with its Chinese.
        if (index == reading::ReadingElements::kSenChineseCoverLabel) RevealSentenceChinese();
        return;
    }
    // The test needs the keypad's indices to be consecutive, with no other element between first
    // and last.
    if (index >= dictionary::DictionaryElements::kPronKeyFirst &&
        index <= dictionary::DictionaryElements::kPronKeyLast) {
        TypePronDigit(index);
        return;
    }
    switch (index) {
        // The indices are compile-time constants, so two elements given the same number in this
        // switch fail to compile.
        case modes::ModesElements::kMoreHelpLabels[0]:
        case modes::ModesElements::kMoreHelpLabels[1]:
        case modes::ModesElements::kMoreHelpLabels[2]:
        case modes::ModesElements::kMoreHelpLabels[3]: ShowHelp(index); break;
        case reading::ReadingElements::kChangeEngineText:
        case reading::ReadingElements::kChangeEngineLink: SwitchToBackupEngine(); break;
        case modes::ModesElements::kBackToFirstText:
        case modes::ModesElements::kBackToFirstLink:
            // The two word modes return to the first word through the fill-in subsystem; every
            // other mode goes to the first sentence.
            if (m.ModeIndex == ModeVoice || m.ModeIndex == ModeCurrentWord) m.fillin.WordFrist();
            else m.reading.GoToFirstSentence();
            break;
        // The header closes the word panel and the sentence tip, while a click on the tip's
        // Chinese below closes the word panel only.
        case dictionary::DictionaryElements::kWordListHeadLabel:
            dictionary::HideWordPanel(m);
            m.dictionaryElements.SenTipPicture().SetVisible(false);
            break;
        case dictionary::DictionaryElements::kSenTipChinese: dictionary::HideWordPanel(m); break;
        case fillin::FillInElements::kRecordWordPronLabel: m.tutorials.Form19.Show(false, &m); break;
        case fillin::FillInElements::kRecordWordChineseLabel: ToggleRecordMeaning(); break;
        case fillin::FillInElements::kRecordWordSourceLabel: m.fillin.WordHelp(); break;
        case dictionary::DictionaryElements::kWordListResetLink:
            m.practice.ListMode();
            m.content.WordListHover = 0;  // the list's hover reading starts afresh
            break;
        case dictionary::DictionaryElements::kWordFormName:
        case dictionary::DictionaryElements::kWordFormWord: ShowWordFormHelp(); break;
        case audio::AudioElements::kVoiceAdjustBatchLink:
            // Sets a fixed height, so a repeated click changes nothing: at a DpiRatio of 1.5 it is
            // 2370 * 1.5 = 3555 each time.
            m.audioElements.VoiceAdjustPicture().SetHeight(kVoiceAdjustOpenHeight * m.DpiRatio);
            break;
        default: break;
    }
}

// Called for the four help labels only. The fourth has no test below and keeps the initial
// FreeSpelling, so any other label passed in would show that text too.
void Inside::ShowHelp(int label) {
    // Speech is paused before the box opens, and nothing here starts it again afterwards.
    m.audio.VoicePause();
    HelpText text = HelpText::FreeSpelling;
    // Word dictation is the one topic with two texts; WriteTestMode 0 is practice, any other value
    // the test.
    if (label == modes::ModesElements::kMoreHelpLabels[0])
        text = m.WriteTestMode == 0 ? HelpText::WordDictationPractice : HelpText::WordDictationTest;
    else if (label == modes::ModesElements::kMoreHelpLabels[1]) text = HelpText::WordFillIn;
    else if (label == modes::ModesElements::kMoreHelpLabels[2]) text = HelpText::ReverseDictation;
    m.env.Desktop().MsgBox(HelpBoxText(text), ui::mb::Information, kHelpTitle);
}

// The link tests nothing: on the backup engine already it switches and says so again.
void Inside::SwitchToBackupEngine() {
    m.changeEngineTip.ChangeEngineTip.SetVisible(false);
    // ChangePlayMode takes no argument, so the engine option has to be set before it is called.
    m.engine.Option3.SetValue(true);
    m.audio.ChangePlayMode();
    m.env.Desktop().MsgBox("语音引擎更换完毕", ui::mb::Information, app::kTipTitle);
}

void Inside::RevealSentenceChinese() {
    m.sentenceNote.SenNoteText.SetVisible(true);
    // The picture stands for an empty note. It is set in both cases, so one left from a sentence
    // without a note disappears when this one has text.
    m.sentenceNoteRow.NoneNotePicture.SetVisible(m.sentenceNote.SenNoteText.Text().empty());
}

// No flag records whether the meaning is covered; the text colour itself is the state, and equal
// to the cover colour means covered. Uncovered text is pure black, which is why FaceColor_Click
// matters here: it stores a black cover as RGB(1, 1, 1), so the two states stay apart.
void Inside::ToggleRecordMeaning() {
    ui::Label& meaning = m.fillInElements.RecordWordChineseLabel();
    const long cover = m.modesElements.ChineseCoverColorLabel().BackColor();
    if (meaning.ForeColor() == cover) {
        meaning.SetForeColor(ui::color::Black);
        // The caption is replaced as well as the colour: the full meaning is read afresh from the
        // word panel, and covering puts MaskedMeaning in its place.
        meaning.SetCaption(m.wordPanel.WordChineseTextLabel.Caption());
    } else {
        meaning.SetForeColor(cover);
        meaning.SetCaption(m.fillin.MaskedMeaning);
    }
}

void Inside::ShowWordFormHelp() { m.tutorials.Form11.ShowPage("单词词形变化说明", "\\SETTING\\word.rtf"); }

// Writes through the selection of the edit box, so the digit joins the text already typed instead
// of replacing all of it.
void Inside::TypePronDigit(int label) { m.dictionaryElements.WordPronEditText().SetSelText(KeypadDigit(label)); }

}  // namespace modes
