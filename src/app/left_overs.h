#pragma once
// What writes cut off by a kill or a power cut left in the program folder, removed at start.
#include "base/paths.h"

namespace app {

// Sweeps the folders the program writes into (the program folder itself, SETTING, its
// Results and BookList, each folder of Book and of Sound) of the temporary files of writes
// whose process has ended (base/left_overs.h); nothing else of the folder is looked at.
void RemoveLeftOverTemporaries(const base::ProgramFolder& folder);

}  // namespace app
