// The start-up steps that need no setting: pictures, the study and word data, the answer
// boxes, the start values, the normal window size, the recording device, two panel colours.
#include <filesystem>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "app/startup_rules.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_entry_controls.h"
#include "fonts/face.h"
#include "modes/face.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/sentence_note_controls.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "scores/study_counts.h"
#include "ui/guarded.h"

namespace app {

namespace {

constexpr double kNormalWidth = 12255, kNormalHeight = 9115;  // twips at 96 dpi
constexpr double kWordListHeight = 360;

}  // namespace

// Step 1: the film courses are the catalogue's own list (content::FilmTitleList), which
// the video-course rule reads; there is nothing to set.
void StartUp::SetFilmTitles() {}

// Step 2: a picture file that is missing leaves its icon empty.
void StartUp::LoadPictures() {
    const struct {
        ui::ControlArray<ui::Image>& images;
        int index;
        const char* file;
    } pictures[] = {
        {m.IconImage, 31, "\\Bitmap\\Point.gif"},
        {m.IconImage, 32, "\\Bitmap\\Pen.gif"},
        {m.IconImage, 33, "\\Bitmap\\Read_0.gif"},
        {m.wordListSpeakers.WordReadImage, 0, "\\Bitmap\\Read_0.gif"},
        {m.wordList.WordAddImage, 0, "\\Bitmap\\WordAdd.gif"},
        {m.IconImage, 14, "\\Bitmap\\Point.gif"},
        {m.IconImage, 13, "\\Bitmap\\Pen.gif"},
        {m.lessonTexts.AllVoiceImage, 0, "\\Bitmap\\SenRead.gif"},
        {m.lessonTexts.HornImage, 0, "\\Bitmap\\SenRead.gif"},
    };
    for (const auto& p : pictures) {
        const std::filesystem::path file = m.programFolder.Resolve(p.file);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) p.images.LoadIfMissing(p.index).SetPicture(file.string());
    }
}

// Step 6.
void StartUp::SetWordListStart() {
    m.wordList.WordListPicture.SetHeight(SinglePrecision(kWordListHeight * m.DpiRatio));
    m.NoteReadSen = true;
    m.content.LastWordCount = 0;
    m.content.LastSenCount = 0;
}

// Step 7: the keys studied so far and their totals, as a well-formed list. A file missing or
// not readable counts as the empty list; one read only in part gives the keys read, which
// are counted but never written back over it.
void StartUp::LoadStudyAndWordData() {
    m.scores.StudyDataText = scores::WellFormedDataText(ReadKeptFile("\\SETTING\\StudyData.dat", kStudyDataFileBound));
    m.statCounters.StatNewSenTotal.SetCaption(std::to_string(scores::DataKeyCount(m.scores.StudyDataText)));
    m.scores.WordDataText = scores::WellFormedDataText(ReadKeptFile("\\SETTING\\WordData.dat", kWordDataFileBound));
    m.statCounters.StatNewWordsTotal.SetCaption(std::to_string(scores::DataKeyCount(m.scores.WordDataText)));
}

// Step 8: the answer boxes keep every behaviour but their context menu (the row boxes
// the lesson load makes from Text2(0) too).
void StartUp::TakeAnswerBoxMenus() {
    for (ui::TextBox* box :
         {&m.fillInEntry.CurrentWordWriteText, &m.wordDictation.WriteWordText, &m.resultsAndReverseInput.BackText,
          &m.Text1.LoadIfMissing(dictation::DictationElements::kWriteWholeWordText), &m.lessonTexts.Text2[0],
          &m.spelling.WriteText})
        box->SetContextMenuSuppressed(true);
}

// Step 10. The lesson loader's last-record hash and the token search's caret count are
// state that our loader and search do not keep, so they have no variable to set.
void StartUp::SetWorkingVariables() {
    m.fillin.KeyWordCursor = 0;
    m.presenter.CaretStartPos = 1;
    m.presenter.CaretEndPos = 1;
    m.content.TokenPos = 0;
    m.modes.SenSetWord = false;
    m.modes.AllSetWord = false;
    m.modes.CtrlDown = false;
    m.dictation.BackTargetFixed = false;
}

// Step 11.
void StartUp::SetBackCaption() { m.dictation.BackCaption(); }

// Step 13: the normal window size (its position stays), the show flags the settings
// overwrite and the full-text step count.
void StartUp::SetNormalSize() {
    m.Move(m.Left(), m.Top(), SinglePrecision(kNormalWidth * m.DpiRatio), SinglePrecision(kNormalHeight * m.DpiRatio));
    m.presenter.WriteEnglishCheck = 0;
    m.presenter.WriteChineseCheck = 1;
    m.reading.AllChineseCheck = "1";
    m.presenter.SenChineseCheck = 1;
    m.fonts.AllFontStep = 0;
}

// Step 14.
void StartUp::OpenRecordingDevice() { m.audio.OpenRecordingDevice(); }

// Step 15.
void StartUp::SetPanelColours() {
    m.translationPage.MainPicture.SetBackColor(m.translationPage.TextPicture.BackColor());
    m.sentenceNote.SenNoteText.SetBackColor(m.translationPage.TextPicture.BackColor());
}

}  // namespace app
