// The way out of the program: the three files written, then the windows closed in a fixed
// order, then the end. However the exit is asked for, it runs once, and every window is
// unloaded before the program ends.
#include "app/background_save.h"
#include "app/main_form.h"
#include "audio/audio_recorder.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "content/download_form.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/settings_write_hold.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"
#include "tutorials/phonetic_chart.h"
#include "ui/guarded.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"

namespace app {

// The windows of the program in the order they close. A window joins the list at its
// place once it is built: AudioRecorder after Form2, Form3 and Form4 after it, then
// Form19, Form5 and Form6 before Form7, Form8 to Form14 after it, DownLoadForm last.
// The volume dialog and the recorder's settings dialog are not in the list.
std::vector<MainForm::ExitWindow> MainForm::ExitOrder() {
    return {
        {"Form1", this},
        {"VideoForm", &audio.videoForm},
        {"Form2", &form2},
        {"AudioRecorder", &audio.audioRecorder},
        {"Form3", &dictionary.Form3},
        {"Form4", &menus.Form4},
        {"Form19", &tutorials.Form19},
        {"Form5", &tutorials.Form5},
        // Editing dialogs: the sentence edit dialog before the voice window, the others after it.
        {"Form6", &editing.Form6()},
        {"Form7", &audio.Form7},
        {"Form8", &editing.Form8()},
        {"Form9", &editing.Form9()},
        {"Form10", &editing.Form10()},
        {"Form11", &tutorials.Form11},
        {"Form12", &editing.Form12()},
        {"Form13", &editing.Form13()},
        {"Form14", &editing.Form14()},
        {"Form15", &Form15},
        {"Form16", &audio.Form16},
        {"DownLoadForm", &content.DownLoadWindow()},
    };
}

void MainForm::SaveForExit(bool tellUnkept) {
    // A note still in its box when the window closes is kept.
    ui::Guarded([&] { content.StorePendingNote(); });
    // To disk at once, held back or not: a bulk import that holds the settings writes may run
    // on long after the exit was asked for, or never return (the end at a lost window system).
    // Its hold keeps the same texts, to save them again when it ends, over none older.
    if (std::optional<SettingsTexts> texts = SettingsTextsNow()) {
        SettingsTexts kept = *texts;
        editing::SettingsWriteHold::KeepIfHeld(*this, kept);
        SaveSettingsTexts(*this, *texts);
    }
    // A change that could be written nowhere is tried once more; a learner still at the
    // window is told of what is left, with its text, once the session is saved.
    ui::Guarded([&] {
        content.KeepUnkeptChanges(tellUnkept ? content::Content::UnkeptTelling::WhatIsKeptAndLeft
                                             : content::Content::UnkeptTelling::Nothing);
    });
}

void MainForm::ExitCommand_Click() {
    if (exiting_) return;
    exiting_ = true;
    SaveForExit(true);
    for (const ExitWindow& w : ExitOrder()) {
        if (w.window->IsLoaded()) ui::Guarded([&] { w.window->Unload(); });
    }
    EndProgram();
}

// Run from exit(): nothing returns to the loop after it. The background writer may be in the
// middle of a file, which it finishes first.
void MainForm::EndWithoutWindows() {
    if (backgroundSave) backgroundSave->Wait();
    if (exiting_) return;
    exiting_ = true;
    SaveForExit(false);
}

void MainForm::EndProgram() {
    if (endRequested_) return;
    endRequested_ = true;
    env.Desktop().EndProgram();
}

}  // namespace app
