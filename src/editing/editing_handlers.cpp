// The Click handlers of the tools and sentence-edit menus.
#include "app/dialog_frame.h"
#include "app/main_form.h"
#include "audio/engine_chooser.h"
#include "audio/face.h"
#include "content/face.h"
#include "editing/add_sentence_form.h"
#include "editing/course_edit_form.h"
#include "editing/editing.h"
#include "editing/editing_texts.h"
#include "editing/menu_entries.h"
#include "editing/record_rules.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"

namespace editing {
namespace {

constexpr std::string_view kNoVolumeOnBackupEngine =
    "您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。";
constexpr double kSentenceEditRight = 360;

enum Tools {
    kVolume = 1,
    kVoiceEngine = 2,
    kAddSentences = 6,
    kElectronicVoice = 7,
    kRealVoice = 8,
    kCourseEdit = 10,
    kDeleteCurrent = 11
};
enum SentenceEdit { kEditSentence = 0, kSplitSentence = 1, kDeleteSentence = 3 };

}  // namespace

void Inside::BindHandlers() {
    EditingMenusOf(m.form2).ytg.Click = [this](int i) { ytg_Click(i); };
    EditingMenusOf(m.form2).SenEdit.Click = [this](int i) { SenEdit_Click(i); };
}

void Inside::ytg_Click(int index) {
    switch (index) {
        case kVolume:
            if (m.audio.BackupEngine()) m.env.Desktop().MsgBox(kNoVolumeOnBackupEngine, ui::mb::Information, kTipTitle);
            else m.audio.ShowVolumeDialog(&m);
            break;
        case kVoiceEngine: audio::ShowEngineChooser(m); break;
        case kAddSentences: Form8().Show(false, &m); break;
        case kElectronicVoice: ShowEnglishVoiceSettings(); break;
        case kRealVoice: Form9().Show(false, &m); break;
        case kCourseEdit: Form14().Show(false, &m); break;
        case kDeleteCurrent: m.content.PickDel(); break;
        default: break;
    }
}

void Inside::SenEdit_Click(int index) {
    switch (index) {
        case kEditSentence: {
            SentenceEditForm& dialog = Form6();
            // Loaded first, so that its size is the scaled one; placed before it shows, in one
            // move: shown at its parked place above the screen, the window manager would take it
            // there and pull a strip of it onto the screen before the move came.
            dialog.Load();
            // Placed over the main window as if it stood maximised at the screen's corner, and
            // kept on the screen whatever the main window's size (the mini player's strip).
            app::MoveInsideWorkArea(
                dialog, static_cast<double>(half(m.Width()) - half(dialog.Width())) + kSentenceEditRight * m.DpiRatio,
                static_cast<double>(half(m.Height()) - half(dialog.Height())));
            dialog.Show(false, &m);
            break;
        }
        case kSplitSentence: Form12().Show(false, &m); break;
        case kDeleteSentence: m.content.SenDel(); break;
        default: break;
    }
}

}  // namespace editing
