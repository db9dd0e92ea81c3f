#include "app/main_form.h"
#include "audio/audio.h"
#include "reading/reading.h"

namespace reading {

// The common replay of the current sentence: the count starts again at 0.
void Reading::SenPlayCommand_Click() {
    m.CurrentReadCount = 0;
    m.audio.VoiceSetPosition();
    m.audio.VoicePlay();
    m.ReadTimer.SetEnabled(true);
    m.audio.CloseTimer();
}

}  // namespace reading
