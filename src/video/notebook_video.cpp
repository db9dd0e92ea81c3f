// The notebook's video: a notebook sentence from a video lesson shows its picture in the
// preview pane, as an ordinary video course does, on the default engine only.
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/recording_rule.h"
#include "layout/face.h"
#include "modes/mode_index.h"
#include "ui/guarded.h"
#include "video/video.h"
#include "video/video_form.h"

namespace video {

bool Inside::NoteSentenceHasVideo() const {
    return content::IsVideoLesson(m.NoteCurrentBook, int(base::Val(m.NoteLessonIndex)));
}

void Inside::SetNoteVideo() {
    if (!content::IsNoteBook(m.CurrentBook) || m.audio.BackupEngine()) return;
    if (m.ModeIndex == modes::ModeMini) {
        ui::Guarded([&] { HidePlayerWindow(); });
        return;
    }
    // Without video the window is left as it is: the tree sizing after this hides it.
    if (!NoteSentenceHasVideo()) return;
    ui::Guarded([&] { m.audio.videoForm.Show(false, &m); });
    if (m.WindowsMode == "1") {
        ui::Guarded([&] { VideoSizeZoom(); });
    } else {
        ui::Guarded([&] { m.layout.PlaceVideoPaneNormal(); });
        ui::Guarded([&] { PlacePlayerInNormalWindow(); });
    }
}

void Inside::SetNoteTreeView() {
    if (!content::IsNoteBook(m.CurrentBook)) return;
    const bool defaultEngine = !m.audio.BackupEngine();
    FitTreeUnderPane(defaultEngine && NoteSentenceHasVideo(), defaultEngine);
}

}  // namespace video
