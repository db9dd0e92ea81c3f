// Reading the dictionary at start-up, FindCurrentWord, and the word panel's
// headword rules.
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "base/write_failure.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/headword_rules.h"
#include "dictionary/word_panel_controls.h"
#include "reading/full_text_word_labels.h"
#include "ui/environment.h"

namespace dictionary {

namespace {

double RightOf(const ui::Control& c) { return c.Left() + c.Width(); }

}  // namespace

// Clearing LastLookupWord makes FindCurrentWord treat a non-empty CurrentWord as new, even if it
// was the word shown last.
void Inside::LoadWordData() {
    file_.Load(m.programFolder.Root(), m.programFolder.Resolve(kDictionaryPath), WordData, &m.programFolder.Seen());
    // A word looked up in the previous data must be looked up again in the new.
    LastLookupWord.clear();
}

// True means the whole of WordData reached the file. On false the user has already been told
// through TellNotSaved, and the change stays in WordData because nothing is rolled back here.
bool Inside::SaveWordData() {
    if (file_.Save(WordData)) return true;
    TellNotSaved();
    return false;
}

// A writable file whose save failed is reported on each call. A file that cannot be written is
// reported only when TakeUnreadableNotice grants it, the same gate TakeUnreadNotice asks, so the
// two share that notice.
void Inside::TellNotSaved() {
    if (file_.CanWrite()) {
        m.env.Desktop().MsgBox(base::UnsavedFileNotice(kDictionaryPath, file_.SaveError()),
                               ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
    } else if (file_.TakeUnreadableNotice()) {
        m.env.Desktop().MsgBox(file_.UnreadableNotice(), ui::mb::OkOnly | ui::mb::Information, app::kTipTitle);
    }
}

std::string Inside::TakeUnreadNotice() {
    return file_.TakeUnreadableNotice() ? file_.UnreadableNotice() : std::string();
}

// Leaves its result in EntryStart and EntryEnd, where EntryStart > 0 means found. Each call
// overwrites the span of the one before, so a caller must take its text before looking up another
// word.
void Inside::Lookup(std::string_view word) {
    EntrySpan span = WordData.Find(word);
    EntryStart = span.start;
    EntryEnd = span.end;
}

// LayOutWordMeaning compares this value with a character's right edge, so it is a limit position
// and not a count of characters. With a template 240 wide and DpiRatio 1 it is 5373.6.
// StackWordPanelRows must have sized the template first.
void Inside::SetStandardRowWidth() { WordRowWidth = m.wordPanel.Label5[0].Width() * 22.39 * m.DpiRatio; }

void Inside::FindCurrentWord() {
    // The panel is laid out for the full-text font: after a change of it, the word looked up
    // last is laid out again too.
    const double size = reading::FullTextWordLabels(m)[0].Font().Size;
    if (CurrentWord != LastLookupWord || size != LastLookupSize) {
        const double d = m.DpiRatio;
        // The meaning template takes that font first: its width sets the row width.
        StackWordPanelRows();
        Lookup(CurrentWord);
        // The order matters: LayOutWordMeaning reads the meaning back from WordChineseTextLabel
        // and breaks rows at WordRowWidth, so both are set before it runs.
        if (EntryStart > 0) {
            WordMid = WordData.EntryText({EntryStart, EntryEnd});
            EntryFields fields = SplitEntry(WordMid);
            // The dictionary's own spelling, not the case CurrentWord came in.
            m.wordPanel.WordEnglishTextLabel.SetCaption(fields.headWord);
            m.wordPanel.WordPronTextLabel.SetCaption(fields.phonetic);
            m.wordPanel.WordChineseTextLabel.SetCaption(fields.meaning);
            SetStandardRowWidth();
            LayOutWordMeaning();
            m.dictionaryElements.WordChineseEditText().SetText(fields.meaning);
        } else {
            m.wordPanel.WordEnglishTextLabel.SetCaption(CurrentWord);
            m.wordPanel.WordMoreImage.SetLeft(RightOf(m.wordPanel.WordEnglishTextLabel) + 90 * d);
            ui::Image& moreIcon = m.dictionaryElements.WordMoreIcon();
            // The icon is stretched to end 60 past the "more" image. With that image's right edge
            // at 1290, the icon's left at 300 and d = 1, the width is 1050. A negative result
            // leaves the old width in place.
            const double iconWidth = RightOf(m.wordPanel.WordMoreImage) + 60 * d - moreIcon.Left();
            if (iconWidth >= 0) moreIcon.SetWidth(iconWidth);
            m.wordPanel.WordPronTextLabel.SetCaption("");
            m.dictionaryElements.PronCloseLabel().SetLeft(RightOf(m.wordPanel.WordPronTextLabel) + 30 * d);
            // Only the two failures are told to the user. Whatever the result, the panel shows
            // kUnknownMeaning, and EntryStart still reads as a miss even when the word was just
            // added.
            switch (AddUnknownWord(WordData, file_, CurrentWord)) {
                case AddResult::NotWritable:
                case AddResult::NotSaved: TellNotSaved(); break;
                case AddResult::Added:
                case AddResult::Refused: break;
            }
            m.wordPanel.WordChineseTextLabel.SetCaption(kUnknownMeaning);
            m.dictionaryElements.WordChineseEditText().SetText(kUnknownMeaning);
            SetStandardRowWidth();
            LayOutWordMeaning();
            m.audio.WordSoundStop();
        }
    }
    // Recorded last, so if an exception leaves the work above, the next call does the lookup
    // again.
    LastLookupWord = CurrentWord;
    LastLookupSize = size;
}

// On a hit StemWord takes the dictionary's spelling. On a miss StemPron and StemMeaning keep the
// values of an earlier word, so callers must test EntryStart before using them.
void Inside::LookUpStemWord() {
    Lookup(StemWord);
    if (EntryStart == 0) return;
    WordMid = WordData.EntryText({EntryStart, EntryEnd});
    EntryFields fields = SplitEntry(WordMid);
    StemWord = fields.headWord;
    StemPron = fields.phonetic;
    StemMeaning = fields.meaning;
}

// The caller sets InflectedWord first. The first candidate found in the dictionary wins, so the
// order StemCandidates gives them in decides between several matches.
void Inside::FindWinWord() {
    for (const std::string& candidate : StemCandidates(InflectedWord, StemOrder::WordPanel)) {
        StemWord = candidate;
        LookUpStemWord();
        if (EntryStart > 0) return;
    }
    // Set here as well so that an empty candidate list, for which no Lookup runs, also reads as a
    // miss. StemWord goes back to the form asked for because the loop left the last candidate in
    // it.
    EntryStart = 0;
    StemWord = InflectedWord;
}

}  // namespace dictionary
