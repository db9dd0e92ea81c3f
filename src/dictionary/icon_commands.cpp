// What a release of the mouse over one of the main window's icons does: the word panel's
// and word-in-sentence study's commands, clearing a dictation answer, the results page and
// the key-sentence notice. The layout's one binding of the icon array forwards releases here.
#include <filesystem>

#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "audio/word_audio_path.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "presenter/presenter_elements.h"
#include "ui/guarded.h"

namespace dictionary {

namespace {

using M = app::MainControls;

}  // namespace

void Inside::IconImage_MouseUp(int index) {
    switch (index) {
        case fillin::FillInElements::kWordHelpIcon:
            ui::Guarded([&] { m.audio.VoicePause(); });
            m.fillin.WordHelp();
            return;
        case dictation::DictationElements::kBackClearIcon:
            if (!m.dictationElements.BackWordRightTip().Visible()) return;
            m.resultsAndReverseInput.BackText.SetText("");
            m.dictationElements.BackTargetMarker().SetVisible(false);
            return;
        case dictation::DictationElements::kWriteWordTickIcon:
            m.wordDictation.WriteWordText.SetText("");
            m.dictation.WordRightCount = 0;
            m.dictationElements.WriteWordTickPicture().SetVisible(false);
            return;
        case dictionary::DictionaryElements::kWordMoreIcon: WordMoreSet(); return;
        case dictation::DictationElements::kResultsIcon: m.dictation.ShowResults(); return;
        case presenter::PresenterElements::kKeySenIcon:
            m.env.Desktop().MsgBox("当前句为重点句", ui::mb::Information, app::kTipTitle);
            return;
        case fillin::FillInElements::kRecordReadIcon: {
            const std::filesystem::path rest = m.programFolder.Resolve("\\Bitmap\\Read_0.gif");
            std::error_code ec;
            if (std::filesystem::is_regular_file(rest, ec)) m.IconImage[index].SetPicture(rest.string());
            ui::Guarded([&] { m.audio.VoicePause(); });
            m.audio.ReadWord();
            return;
        }
        default: break;
    }
    for (int k = 0; k < 3; ++k) {
        if (index != dictionary::DictionaryElements::kWordSoundIcons[k]) continue;
        // A part whose name could leave the word folder is never played.
        const auto file = audio::WordAudioFile(
            m.programFolder, m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]].Caption());
        if (file && !file->empty()) ui::Guarded([&] { m.audio.PlayWordFile(file->string()); });
    }
}

}  // namespace dictionary
