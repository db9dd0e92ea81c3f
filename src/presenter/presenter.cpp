// The frame of ShowCurrentSen: every step in its order, once per call.
#include "presenter/presenter.h"

#include <memory>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/word_study_button_controls.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "practice/ordering_row_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_button_controls.h"
#include "presenter/guarded.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "video/face.h"

namespace presenter {
namespace {

// Goes through LoadIfMissing, so an index may stand in more than one list, and a later caller such
// as BuildToken may ask for it again.
template <class T>
void Ensure(ui::ControlArray<T>& array, std::initializer_list<int> indices) {
    for (int i : indices) array.LoadIfMissing(i);
}

}  // namespace

// Must build an Inside, because InsideOf turns the Presenter back into one with a static_cast,
// which checks nothing at run time.
std::unique_ptr<Presenter> MakePresenter(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Runs before a sentence can be shown, because the later steps reach these elements by plain
// index, as in Command7[2] or KeySenIcon(), and take them as loaded. An element that a new step
// writes by a fixed index belongs in these lists too.
Inside::Inside(app::MainForm& form) : m(form) {
    // Elements of the shared arrays and of the panels' button arrays that showing a
    // sentence writes; their panels fill in the rest of their look.
    Ensure(m.Picture7,
           {dictation::DictationElements::kWriteSenDonePicture, dictation::DictationElements::kBackSenDonePicture});
    Ensure(m.IconImage, {presenter::PresenterElements::kKeySenIcon});
    using M = app::MainControls;
    // The first of these, kEnglishCoverColorLabel, is read rather than shown by the word label
    // builder: its BackColor is the colour that hides a blank in the recall and reverse rows.
    Ensure(m.Label1,
           {presenter::PresenterElements::kEnglishCoverColorLabel, reading::ReadingElements::kSenChineseCoverLabel,
            dictation::DictationElements::kWriteChineseCoverLabel, dictation::DictationElements::kBackChineseLabel,
            dictation::DictationElements::kBackChineseCoverLabel, fillin::FillInElements::kCurrentWordChineseLabel,
            fillin::FillInElements::kCurrentWordChineseCoverLabel, practice::PracticeElements::kOrderChineseLabel,
            practice::PracticeElements::kOrderChineseCoverLabel, practice::PracticeElements::kClickChineseCoverLabel,
            fillin::FillInElements::kRecordChineseCoverLabel});
    Ensure(m.Picture7, {dictation::DictationElements::kBackInputPicture, dictation::DictationElements::kBackSenDoneTip,
                        dictation::DictationElements::kBackWordRightTip, dictation::DictationElements::kPenSenRightTip,
                        fillin::FillInElements::kRecordFirstWordNotice, modes::ModesElements::kFirstSenNotice,
                        fillin::FillInElements::kCueAutoFillTip, fillin::FillInElements::kPhraseCueTip,
                        content::ContentElements::kBackToFirstTip, content::ContentElements::kNextLessonTip});
    Ensure(m.Text1, {dictation::DictationElements::kWriteWholeWordText});
    Ensure(m.fillInEntry.Command7, {2});
    Ensure(m.wordDictationButtons.WriteCommand, {0, 1, 2, 4, 5, 6, 9});
    Ensure(m.spellingRow.WriteModeCommand, {2, 3});
    Ensure(m.reverseRow.BackModeCommand, {0, 1, 2, 6});
    Ensure(m.orderingRow.OrderModeCommand, {0, 1, 2, 5});
    Ensure(m.recallButtons.ClickWordModeCommand, {1});
    Ensure(m.wordStudyButtons.VoiceModeCommand, {5});
}

bool Inside::BackupEngine() const { return m.audio.BackupEngine(); }

// The count is read from a caption, so that label is its source. "12" gives 12, and a caption
// without a leading number gives 0, which makes CurrentRecord return null for whatever sentence is
// current.
int Inside::LastSentence() const { return int(base::Val(m.course.SenCountLabel.Caption())); }

// Callers must expect null. ParseRecord and SetWordLabel turn it into an empty record, which gives
// no tokens, times of 0 and an empty note, while FillTexts turns it into empty captions.
const ui::Label* Inside::CurrentRecord() const {
    return m.CurrentSentence >= 1 && m.CurrentSentence <= LastSentence()
               ? At(m.lessonRecords.BasicLabel, m.CurrentSentence)
               : nullptr;
}

// The steps pass data on through members and controls, so their order matters. ParseRecord sets
// the times, the note and the pass mark that ShowNote, ShowDoneMarks and SetRepeatIntervals read,
// and FillTexts sets the English caption that FillFreeSpellingEnglish copies. Moving a reader
// ahead of its writer would show the previous sentence's data.
void Inside::ShowCurrentSen() {
    // A note typed for the sentence on screen is stored before the boxes take another's.
    m.content.StorePendingNote();
    // The current sentence is bounded first, so that no step (the strip, the record, the buttons) ever
    // reads a sentence outside the lesson.
    BoundSentence();
    SetPlayerVolumes();
    m.PickReadSen = false;
    // Opened with its notice deferred, so a pending notice waits until the last line of this
    // method.
    OpenNotebookSource();
    ResetInputState();
    ColourSentenceStrip();
    LastWord.clear();
    LastBack.clear();
    ShowTranslationUnderline();
    ParseRecord();
    // Also rebuilds the word labels of every panel through SetSenWordLabels, so the steps below
    // can count on the new tokens, SenWordCount and BlankCount.
    FillTexts();
    FillFreeSpellingEnglish();
    ShowNote();
    ResetDictationInput();
    ShowDoneMarks();

    SetRowWidths();
    PlaceFreeSpellingSentence();
    PlaceSentenceChinese();
    SetPositionCaptions();
    // Any value but 0 shows the line here, whereas ShowNote asks for exactly 1 before it shows the
    // empty-note picture.
    Guarded([&] { m.sentenceChinese.SenChineseLabel.SetVisible(SenChineseCheck != 0); });
    ResetCounters();
    PlaceChineseFollowers();
    UnderlineFullTextSentence();
    Guarded([&] {
        // Zeroed ahead of FindNextWrite, so that the place reached in the previous sentence is not
        // carried into this one. The word labels must already be built by then.
        WriteWordIndex = 0;
        m.wordDictation.WriteWordText.SetVisible(true);
        m.dictation.FindNextWrite();
    });
    Guarded([&] {
        // Reverse dictation: the banners hidden and the first covered word the target.
        m.dictationElements.BackSenDoneTip().SetVisible(false);
        m.dictationElements.BackWordRightTip().SetVisible(false);
        m.resultsAndReverseInput.BackText.SetText("");
        // Zeroed before FindNextBack for the same reason as WriteWordIndex above.
        m.dictation.BackWordIndex = 0;
        m.dictation.FindNextBack();
    });
    ScrollViews();
    SizeVideoArea();

    SetNavigationButtons();
    ResetPanels();
    ShowChineseCovers();
    ShowEndOfLessonTip();
    // Needs StretchStart and StretchEnd from ParseRecord, since each mode's pause is worked out
    // from the length of this sentence.
    SetRepeatIntervals();
    CopyToOtherPanels();
    PrepareMergePreviews();
    // BuildToken leaves the subtitle words hidden in one long row, so in video mode they still
    // have to be laid out. This comes after FillTexts, which also sets VideoWordWidth.
    if (m.ModeIndex == modes::ModeVideo) m.video.LayOutSubtitles();
    // A notice about the source recording comes once the sentence is on screen.
    if (m.content.NoSourceNoticePending) m.content.ShowNoSourceNotice();
}

// Does nothing for an ordinary book. For a notebook the recording is opened first, and the two
// video steps follow only when PointKind is 1, each in its own Guarded call.
void Inside::OpenNotebookSource() {
    if (!content::IsNoteBook(m.CurrentBook)) return;
    Guarded([&] { m.content.OpenNoteSourceRecording(/*deferNotice=*/true); });
    if (m.reading.PointKind == 1) {
        Guarded([&] { m.video.SetNoteVideo(); });
        Guarded([&] { m.video.SetNoteTreeView(); });
    }
}

}  // namespace presenter
