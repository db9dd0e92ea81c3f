// Start-up steps 28 to 31, 37 and 38 and the parts of 33 to 35 that belong to the first
// lesson: the course tree, the saved lesson opened at the saved sentence, the key-sentence
// filter, the scroll positions, the first full-text row, the course's lesson count, the
// word of word dictation, the video player and the last placements.
#include <algorithm>

#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/mode_panels.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "app/stored_file_bounds.h"
#include "audio/engine_chooser.h"
#include "audio/face.h"
#include "base/number.h"
#include "base/stored_file.h"
#include "content/face.h"
#include "content/recording_rule.h"
#include "content/results_count.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/spelling_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "editing/face.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "layout/thumb_rule.h"
#include "modes/mode_index.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"
#include "video/face.h"

namespace app {

// Step 28: the course tree, the saved node as course and lesson, its selection and
// colours, the flags the lesson load reads, then the saved lesson (or the first lesson of
// the tree) loaded, shown and played.
void StartUp::OpenFirstLesson() {
    m.content.FillCourseTree();
    m.content.GetNodeLesson();
    if (m.NodeIndex >= 1 && m.NodeIndex <= m.course.TreeView1.NodeCount()) {
        m.course.TreeView1.SetSelectedItem(&m.course.TreeView1.NodeAt(m.NodeIndex));
    }
    // Black on white; the Qt front end draws the tree's own background in its back colour.
    for (const auto& node : m.course.TreeView1.Nodes()) {
        node->SetForeColor(ui::color::Black);
        node->SetBackColor(ui::color::White);
    }
    m.course.TreeView1.SetBackColor(ui::color::White);
    Restore(6);
    Restore(5);
    m.layout.MaxDone = m.WindowsMode;
    Restore(105);
    m.content.CurrentVideoSize = m.content.VideoSizeIndex;
    // The dictation sub-mode before the lesson's mode switch, which turns a saved dictation
    // mode into the panel of the sub-mode: so each sub-mode reopens on its own panel.
    Restore(32);
    m.content.OpenStartLesson();
}

// Step 29: what the lesson load put back to its start is restored, then the scroll bars
// and the deferred step.
void StartUp::StartDeferredStep() {
    Restore(40);
    Restore(3, 4);
    KeepRowsOnPage();
    ShowFreeSpellingLines();
    m.layout.SetVScroll();
    m.windowFrame.WinTimer.SetEnabled(true);
}

// The saved scroll position of the translation rows belongs to the page saved with it: on a
// shorter page (the saved lesson gone, another one opened) it would leave every row out
// of sight. It is kept within the page, the thumb within its track.
void StartUp::KeepRowsOnPage() {
    const layout::PageScroll s =
        layout::BarScroll(m.translationPage.MainPicture.Height(), m.translationPage.TextPicture.Height(),
                          m.windowLayout.DownCommand.Top(), m.windowLayout.UpCommand.Top(),
                          m.translationPage.MoveImage.Height(), m.DpiRatio);
    const double lowest = std::min(0.0, s.viewHeight - s.pageHeight);
    const double top = m.translationPage.MainPicture.Top();
    const double thumb = m.translationPage.MoveImage.Top();
    const bool pageKept = top >= lowest && top <= 0;
    const bool thumbKept = thumb >= s.thumbMargin && thumb <= s.thumbMargin + std::max(0.0, s.trackLength);
    if (pageKept && thumbKept) return;
    const double kept = std::clamp(top, lowest, 0.0);
    m.translationPage.MainPicture.SetTop(kept);
    m.translationPage.MoveImage.SetTop(layout::ThumbTop(kept, s));
}

// Step 30.
void StartUp::ScrollToSentence() {
    m.wordPanel.WordPicture.ZOrder(0);
    ui::Guarded([&] { m.wordPanel.WordEnglishTextLabel.SetFontName("Times New Roman"); });
    m.layout.MainSen();
    m.layout.AllSen();
    Restore(32);
    if (m.ModeIndex == modes::ModeWrite) {
        m.spelling.WriteModePicture.SetVisible(true);
        m.modePanels.WriteWordModePicture.SetVisible(false);
    } else if (m.ModeIndex == modes::ModeWriteWord) {
        m.spelling.WriteModePicture.SetVisible(false);
        m.modePanels.WriteWordModePicture.SetVisible(true);
    }
    // Word fill-in: the recording stands at the sentence's start, paused, unheard.
    if (m.ModeIndex == modes::ModeCurrentWord) {
        m.audio.VoiceSetPosition();
        m.audio.VoicePlay();
        m.audio.VoicePause();
    }
}

// Step 31: the saved key-sentence filter applied (it loads the lesson again).
void StartUp::AlignFirstRow() {
    m.reading.AlignFirstSentenceIcons();
    if (m.content.KeySenOnly == 1) m.reading.ToggleKeySentenceFilter();
}

// Part of step 33: the course's lessons as its results file lists them, up to its bound;
// what could not be read counts no lessons, and the reading keeps the file from writes.
// Such a file is told here, unless the first lesson's opening told it already.
void StartUp::CountCourseLessons() {
    m.bookCount.BookLessonCountLabel.SetCaption("0");
    const auto path = content::ResultsPath(m.CurrentBook);
    if (!path) return;
    base::StoredDocument results = base::ReadStoredDocument(m.programFolder, *path, kResultsFileBound);
    m.dictation.TellResultsNotReadOnce(results);
    m.content.LessonResultsData = results.HasText() ? std::move(results.text) : std::string();
    m.bookCount.BookLessonCountLabel.SetCaption(
        std::to_string(content::ResultsLessonCount(m.content.LessonResultsData)));
}

// Part of step 34: word dictation's word is the word under its first blank; a sentence
// without a blank has no current word.
void StartUp::TakeCurrentDictationWord() {
    if (m.ModeIndex != modes::ModeWriteWord) return;
    m.fillin.CueWordIndex = m.presenter.WriteWordIndex;
    if (m.fillin.CueWordIndex < 1) {
        m.dictionary.CurrentWord.clear();
        return;
    }
    m.content.TokenIndex = m.fillin.CueWordIndex;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
}

// Step 37.
void StartUp::PlaceVideoPlayer() {
    m.video.PlacePlayerInNormalWindow();
    m.video.EnableVideoSizeMenu();
}

// Step 38.
void StartUp::SizePanels() {
    m.dictationElements.WriteWordTickPicture().SetHeight(m.wordRows.SenWordLabel[0].Height());
    m.editing.LoadForm6();
    audio::PlaceEngineChooser(m);
}

}  // namespace app
