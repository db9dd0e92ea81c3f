#pragma once

namespace platform::real {

class LibraryEntries;

// On a machine without a sound card the sound system (ALSA) prints a page of complaints
// each time a device is looked for; the services report their own clear failure instead.
// `engine` is an engine's library just opened, which may bring the sound system with it.
// Safe to call any number of times.
void QuietSoundSystemMessages(const LibraryEntries& engine);

}  // namespace platform::real
