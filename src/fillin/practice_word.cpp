// The practice word of word fill-in and word-in-sentence study: its choice for every
// sentence shown, its set-up in both panels, the walks from key word to key word across
// the lesson, and the word buttons of both panels.
#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "base/number.h"
#include "base/text.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/back_to_first_tip.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "fillin/practice_word_rules.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_row_controls.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_word_controls.h"
#include "ui/guarded.h"

namespace fillin {
namespace {

// Chooses the word of the sentence that is practised, sets it up and walks it from key word to key
// word. GetWord starts from the sentence on show and works out the place in the lesson;
// ShowKeyWordSen starts from a place in the lesson and finds its sentence. Both meet in
// SetCurrentWord, which looks the word up, fills the hints and opens the blank. CurrentWriteIndex
// counts within the sentence, KeyWordCursor within the whole lesson, and AllSenOffset is the
// distance between them. Rank and total captions are written before the buttons that are enabled
// from them.
constexpr double kPosLabelRightMargin = 270;
constexpr double kUntickedHintWidth = 15;
constexpr std::string_view kFirstWordCaption = "首词", kNextLessonCaption = "下一课";

// The button that goes on past the last key word in the panel shown: word-in-sentence
// study's own or word fill-in's. The tip that tells of it stands under that one.
const ui::Button& LastWordButton(const app::MainForm& m) {
    return m.ModeIndex == modes::ModeVoice ? m.wordStudyButtons.VoiceModeCommand[0] : m.keyWordButtons.Command6;
}

// Setting bit 0x20 folds ASCII capitals onto small letters: 'T' (0x54) becomes 't' (0x74), while
// '7' (0x37) stays as it is and falls outside the range. The empty caption leaves first, because
// caption[0] needs a character.
bool StartsWithLetter(std::string_view caption) {
    if (caption.empty()) return false;
    const char c = char(caption[0] | 0x20);
    return c >= 'a' && c <= 'z';
}

}  // namespace

// --- Counting ---

bool Inside::IsKeyWordLabel(int i) const {
    // The walks accept a label only when its colour equals WordColor, while KeyWordsUpTo counts
    // any colour other than label 0's. Rank and walk agree as long as key words are the only
    // labels that differ from label 0.
    return m.fullTextWords.AllWordTextLabel.Exists(i) && m.fullTextWords.AllWordTextLabel[i].ForeColor() == m.WordColor;
}

// Label 0 is the uncoloured sample, so without it the count is 0. The label at `last` is counted
// too: with labels 2 and 5 coloured, KeyWordsUpTo(4) gives 1 and KeyWordsUpTo(5) gives 2, the rank
// of that key word.
int Inside::KeyWordsUpTo(int last) const {
    if (!m.fullTextWords.AllWordTextLabel.Exists(0)) return 0;
    const long plain = m.fullTextWords.AllWordTextLabel[0].ForeColor();
    int count = 0;
    for (int i = 1; i <= last && m.fullTextWords.AllWordTextLabel.Exists(i); ++i)
        if (m.fullTextWords.AllWordTextLabel[i].ForeColor() != plain) ++count;
    return count;
}

int Inside::KeyRank() const { return int(base::Val(m.fillInIndex.CurrentWordIndex.Caption())); }
int Inside::KeyTotal() const { return int(base::Val(m.course.WordCountLabel.Caption())); }

void Inside::ShowKeyWordPosition() {
    const std::string text = m.fillInIndex.CurrentWordIndex.Caption() + " / " + m.course.WordCountLabel.Caption();
    m.fillInElements.CurrentWordPosLabel().SetCaption(text);
    m.fillInElements.RecordWordPosLabel().SetCaption(text);
}

void Inside::SetStepButtons() {
    // Both captions are plain decimal numbers, so comparing the texts is enough. At 3 / 5 both
    // directions are open, at 5 / 5 only the way back, at 1 / 5 only the way on, at 0 / 0 neither.
    const bool next = m.fillInIndex.CurrentWordIndex.Caption() != m.course.WordCountLabel.Caption();
    const bool back = KeyRank() > 1;
    m.keyWordButtons.Command1.SetEnabled(next);
    m.wordStudyButtons.VoiceModeCommand[2].SetEnabled(next);
    m.keyWordButtons.Command5.SetEnabled(back);
    m.wordStudyButtons.VoiceModeCommand[1].SetEnabled(back);
}

void Inside::HideFirstWordNotices() {
    m.fillInElements.RecordFirstWordNotice().SetVisible(false);
    m.firstWordNotice.CurrentWordFirstNotice.SetVisible(false);
}

// --- The choice ---

void Inside::GetWord() {
    const int count = m.presenter.SenWordCount;
    std::vector<WordLabelFacts> words;
    words.reserve(size_t(count) + 1);
    const long plain = m.wordRows.SenWordLabel.Exists(0) ? m.wordRows.SenWordLabel[0].ForeColor() : 0;
    // The rule returns an index into `words`, so element i has to stay label i; the loop therefore
    // stops at the first missing label instead of skipping it.
    for (int i = 0; i <= count && m.wordRows.SenWordLabel.Exists(i); ++i) {
        const ui::Label& label = m.wordRows.SenWordLabel[i];
        words.push_back({i > 0 && label.ForeColor() != plain, StartsWithLetter(label.Caption()), label.Width()});
    }
    // A choice beyond the labels collected counts as no choice: with 8 entries the indexes end at
    // 7, so 9 becomes 0 and the rule picks for itself.
    const int chosen = m.presenter.ChosenWordIndex <= int(words.size()) - 1 ? m.presenter.ChosenWordIndex : 0;
    CurrentWriteIndex = ChoosePracticeWord(chosen, words);

    m.fillInElements.CurrentWordRightTip().SetVisible(false);
    m.content.TokenIndex = CurrentWriteIndex;
    SetCurrentWord();
    m.fillInButtons.Command9.SetEnabled(true);

    // Turns the place in the sentence into a place in the lesson: offset 40 and word 3 give 43.
    // IntoWordMode takes the same offset off again.
    KeyWordCursor = m.presenter.AllSenOffset + CurrentWriteIndex;
    m.fillInIndex.CurrentWordIndex.SetCaption(std::to_string(KeyWordsUpTo(KeyWordCursor)));
    m.course.WordCountLabel.SetCaption(std::to_string(KeyWordsUpTo(m.AllWordCount)));
    ShowKeyWordPosition();
    ui::Label& pos = m.fillInElements.CurrentWordPosLabel();
    // Placed from the panel's right edge by the label's own width, so the caption has to be set
    // first.
    pos.SetLeft(m.modePanels.CurrentWordModePicture.Width() - pos.Width() - kPosLabelRightMargin * m.DpiRatio);

    SetStepButtons();
    EnableWordCommand();
    m.fillInEntry.Command7[2].SetEnabled(!m.fillInEntry.CurrentWordWriteText.Text().empty());
    HideFirstWordNotices();
}

bool Inside::HasPracticeWord() const { return m.content.IsSentenceWord(CurrentWriteIndex); }

// Works on the word at CurrentWriteIndex, which the caller sets beforehand along with TokenIndex.
// The look-up runs first because the hints are read from the word panel, and the layout follows
// the hints because it depends on their widths.
void Inside::SetCurrentWord() {
    // A sentence without any word token has no practice word: nothing to look up or hint.
    const bool word = HasPracticeWord();
    if (word) {
        m.content.GetTokenWord();
        m.dictionary.CurrentWord = m.content.TokenWord;
        m.dictionary.FindCurrentWord();
    }
    ShowHintOptions();
    SetCue();
    if (word && FillInMenusOf(m.form2).CurrentWordRead.Checked() && m.ModeIndex == modes::ModeCurrentWord)
        m.audio.ReadWord();

    // The word practised before is not remembered, so the whole sentence is put back to its plain
    // state before the new word is blanked.
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        ui::Guarded([&] { m.fillInRow.CurrentWordSenLabel[i].SetVisible(true); });
        ui::Guarded([&] { m.fillInRow.CurrentWordSenLine[i].SetVisible(false); });
        ui::Guarded([&] { m.wordStudyRow.RecordWordLabel[i].SetForeColor(ui::color::Black); });
    }
    ui::TextBox& box = m.fillInEntry.CurrentWordWriteText;
    if (word) {
        const int k = CurrentWriteIndex;
        ui::Guarded([&] { m.fillInRow.CurrentWordSenLabel[k].SetVisible(false); });
        ui::Guarded([&] { m.fillInRow.CurrentWordSenLine[k].SetVisible(true); });
    }
    PlaceAnswerBox();
    box.SetVisible(word);
    // Changing the text runs the typing check, so the box is emptied only after the new word is in
    // place for that check.
    box.SetText("");
    SetCurrentNext();
    WordView();
}

void Inside::ShowHintOptions() {
    auto& hints = m.fillInHints.CurrentWordTextLabel;
    const std::string& headword = m.content.TokenWord;
    // Without a practice word the word panel still holds an earlier word: nothing is shown.
    const bool word = HasPracticeWord();
    auto row = [&](int k, const ui::Menu& option, const std::string& shown) {
        if (option.Checked()) {
            hints[k].SetCaption(word ? shown : std::string());
        } else {
            // SetCue starts each hint at the right edge of the one before, so an unticked one is
            // narrowed to leave almost no gap.
            hints[k].SetCaption("");
            hints[k].SetWidth(kUntickedHintWidth);
        }
    };
    row(1, FillInMenusOf(m.form2).CurrentWordChinese, m.wordPanel.WordChineseTextLabel.Caption() + "  ");
    row(2, FillInMenusOf(m.form2).CurrentWordPron, m.wordPanel.WordPronTextLabel.Caption() + "   ");
    row(3, FillInMenusOf(m.form2).CurrentWordFrist, base::Left(headword, 1) + "   ");
    FillInLetterCount = FillInMenusOf(m.form2).CurrentWordFrist.Checked() ? 1 : 0;
    hints[0].SetCaption(word && FillInMenusOf(m.form2).CurrentWordEnglish.Checked() ? headword + "  " : "");
    hints[4].SetCaption(word && FillInMenusOf(m.form2).CurrentWordRead.Checked() ? "复读" : "");
}

// --- Key words ---

void Inside::ShowKeyWordSen() {
    m.fillInElements.CurrentWordRightTip().SetVisible(false);
    auto endsSentence = [&](int i) { return m.fullTextWords.AllWordTextLabel[i].Caption().starts_with('#'); };
    // A caption with '#' in front closes a sentence. Take words 1 to 3, a "#" at 4, words 5 to 7
    // and a "#" at 8, with the cursor at 6: `end` runs to 8 and two marks lie up to there, so the
    // sentence is 2; `before` runs back to 4, so the word is 6 - 4 = 2 within it.
    int end = KeyWordCursor;
    while (end <= m.AllWordCount && m.fullTextWords.AllWordTextLabel.Exists(end) && !endsSentence(end)) ++end;
    int sentence = 0;
    for (int i = 1; i <= end && m.fullTextWords.AllWordTextLabel.Exists(i); ++i)
        if (m.fullTextWords.AllWordTextLabel[i].Caption().ends_with('#')) ++sentence;
    int before = KeyWordCursor;
    while (before >= 1 && !endsSentence(before)) --before;
    if (before < 0) before = 0;

    // The word count and colours read further down belong to the sentence shown, so it has to be
    // put up before the word is searched.
    m.CurrentSentence = sentence;
    m.presenter.ShowCurrentSen();
    m.audio.VoiceSetPosition();
    m.audio.VoicePause();
    m.audioTimers.ReadTimer.SetEnabled(false);

    m.content.TokenIndex = KeyWordCursor - before;
    CurrentWriteIndex = m.content.TokenIndex;
    const long plain = m.wordRows.SenWordLabel[0].ForeColor();
    // The search starts at the computed place and takes the first coloured word from there on. If
    // none is coloured, the computed place stands.
    for (int i = m.content.TokenIndex; i <= m.presenter.SenWordCount; ++i) {
        if (m.wordRows.SenWordLabel[i].ForeColor() != plain) {
            CurrentWriteIndex = i;
            break;
        }
    }
    SetCurrentWord();
    m.fillInIndex.CurrentWordIndex.SetCaption(std::to_string(KeyWordsUpTo(KeyWordCursor)));
    ShowKeyWordPosition();
    SetStepButtons();
    OrderedHintStep = 0;
    // SetStepButtons has just switched Command1 off if this is the last key word. While
    // TipHideTimer runs, HideBackToFirstTipOnMove leaves the tip up.
    if (!m.keyWordButtons.Command1.Enabled() && m.ModeIndex == modes::ModeCurrentWord) {
        ShowBackToFirstTipUnder(m, m.keyWordButtons.Command6);
        m.loaderTimers.TipHideTimer().Restart();
    }
}

void Inside::FocusAnswerBox() {
    // The guard is for a box that cannot take the focus: SetCurrentWord hides it when there is no
    // practice word.
    if (m.ModeIndex == modes::ModeCurrentWord) ui::Guarded([&] { m.fillInEntry.CurrentWordWriteText.SetFocus(); });
}

bool Inside::StepToKeyWord(std::optional<int> next) {
    // The enabling rules promise a key word that way; when the colours changed since the
    // count, the walk stops at the end and the practice word stays.
    if (!next) return false;
    KeyWordCursor = *next;
    ShowKeyWordSen();
    FocusAnswerBox();
    m.fillInButtons.Command9.SetEnabled(true);
    // SetCurrentWord has already called SetCurrentNext, but before SetStepButtons set the new
    // state; this second call brings the visible buttons in line with it.
    SetCurrentNext();
    return true;
}

void Inside::NextKeyWord() {
    m.NoteReadSen = false;
    if (!StepToKeyWord(NextKeyWordAfter(KeyWordCursor, m.AllWordCount, [&](int i) { return IsKeyWordLabel(i); })))
        return;
    HideFirstWordNotices();
    // ShowKeyWordSen gives this tip in word fill-in only; here word-in-sentence study gets it as
    // well, under that panel's own button.
    if (!m.keyWordButtons.Command1.Enabled()) {
        ShowBackToFirstTipUnder(m, LastWordButton(m));
        m.loaderTimers.FirstNoticeTimer().Restart();
    }
}

void Inside::BackKeyWord() {
    m.NoteReadSen = false;
    StepToKeyWord(KeyWordBefore(KeyWordCursor, [&](int i) { return IsKeyWordLabel(i); }));
}

bool Inside::LastWordNext() {
    m.NoteReadSen = false;
    if (content::ContentMenusOf(m.form2).AutoNextLesson.Checked()) return m.content.IntoNextLesson();
    if (m.course.WordCountLabel.Caption() != "0") WordFrist();
    return true;
}

void Inside::WordFrist() {
    m.NoteReadSen = false;
    // Cursor 0 lies before label 1, so the ordinary step forward finds the first key word. Should
    // it find none, cursor and rank stay at 0.
    KeyWordCursor = 0;
    m.fillInIndex.CurrentWordIndex.SetCaption("0");
    NextKeyWord();
    SetCurrentNext();
    HideFirstWordNotices();
}

void Inside::FirstWordSubstitute_MouseUp() {
    m.NoteReadSen = false;
    m.fillInElements.RecordFirstWordNotice().SetVisible(true);
    m.firstWordNotice.CurrentWordFirstNotice.SetVisible(true);
    m.loaderTimers.FirstNoticeTimer().Restart();
    m.modes.SetModeFocus();
    FocusAnswerBox();
}

// --- Buttons ---

void Inside::EnableWordCommand() {
    const bool any = m.course.WordCountLabel.Caption() != "0";
    for (ui::Button* b : {&m.keyWordButtons.Command6, &m.wordStudyButtons.VoiceModeCommand[0],
                          &m.fillInEntry.Command7[3], &m.fillInEntry.Command7[4]})
        b->SetEnabled(any);
    // With key words present the step buttons stay as SetStepButtons left them; only a lesson
    // without any shuts them here.
    if (any) {
        m.fillInButtons.Command8.SetEnabled(true);
        return;
    }
    for (ui::Button* b : {&m.keyWordButtons.Command1, &m.wordStudyButtons.VoiceModeCommand[2],
                          &m.keyWordButtons.Command5, &m.wordStudyButtons.VoiceModeCommand[1]})
        b->SetEnabled(false);
}

void Inside::SetCurrentNext() {
    // Visibility follows the enabled state, so SetStepButtons has to run first. With no way on,
    // the go-on buttons come up; with no way back, the two Command7 substitutes replace Command5.
    const bool next = m.keyWordButtons.Command1.Enabled();
    m.keyWordButtons.Command6.SetVisible(!next);
    m.wordStudyButtons.VoiceModeCommand[0].SetVisible(!next);
    if (!next)
        m.keyWordButtons.Command6.SetCaption(
            content::ContentMenusOf(m.form2).AutoNextLesson.Checked() ? kNextLessonCaption : kFirstWordCaption);
    const bool back = m.keyWordButtons.Command5.Enabled();
    m.keyWordButtons.Command5.SetVisible(back);
    m.fillInEntry.Command7[3].SetVisible(!back);
    m.fillInEntry.Command7[4].SetVisible(!back);
}

void Inside::IntoWordMode() {
    m.content.TokenIndex = KeyWordCursor - m.presenter.AllSenOffset;
    if (!m.content.IsSentenceWord(m.content.TokenIndex)) return;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    if (FillInMenusOf(m.form2).CurrentWordRead.Checked()) m.audio.ReadWord();
}

void Inside::ReadCurrentSen() {
    m.NoteReadSen = true;
    m.PickReadSen = true;
    // The tick is forced on for the length of the click and then put back, so reading one sentence
    // does not change the learner's setting.
    ui::Menu& readSentence = FillInMenusOf(m.form2).ReadWordSen;
    const bool wasTicked = readSentence.Checked();
    readSentence.SetChecked(true);
    m.reading.SenPlayCommand_Click();
    if (!wasTicked) readSentence.SetChecked(false);
    if (m.fillInEntry.CurrentWordWriteText.Visible())
        ui::Guarded([&] { m.fillInEntry.CurrentWordWriteText.SetFocus(); });
}

void Inside::Command8_MouseDown(int button) {
    if (button == ui::button::Right && !m.audio.BackupEngine()) m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
}

void Inside::WordHelp() {
    static constexpr std::string_view kLines[] = {
        "“词句联动”和“句子填空”模块中的单词类型：",
        "★重点词：",
        "重点词为本课单词列表中的单词，可以通过“上一词”、“下一词”按钮进行切换，如需添加重点词请在“全文浏览”界面中Ctrl+鼠标右键点击设置。",
        "★用户指定：",
        "正在进行查词或点击操作的单词，例如：“全文浏览”或“句子学习”界面中正在查词的单词；“单词排序”或“句子回想”界面中正在点击的单词等。",
        "★系统指定：",
        "如果当前句子中既没有重点词，也没有进行查词或点击操作，系统会自动指定一个单词为当前单词。注意：“系统指定”和“用户指定”的单词不能通过“上一词”、“下一词”按钮进行切换，只能通过由其他界面进入“词句联动”或“句子填空”界面时显示。",
    };
    std::string text;
    for (std::string_view line : kLines) {
        if (!text.empty()) text += base::kCrLf;
        text += line;
    }
    m.env.Desktop().MsgBox(text, ui::mb::Information, "说明");
}

}  // namespace fillin
