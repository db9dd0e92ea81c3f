#pragma once

namespace platform::real {

// On a machine without a sound card the sound system (ALSA) prints a page of complaints
// each time a device is looked for; the services report their own clear failure instead.
// Safe to call any number of times.
void QuietSoundSystemMessages();

}  // namespace platform::real
