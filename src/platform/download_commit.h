#pragma once
// The last step every downloader shares: the received body checked, then moved into place
// only while no file stands at the destination.
#include <string>

#include "base/atomic_file.h"
#include "platform/downloader.h"

namespace platform {

inline constexpr const char* kRefusedByCheck = "the received file was refused by its check";
inline constexpr const char* kDestinationTaken = "a file already stands at the destination";

// Empty when the body now stands at the destination; otherwise why not (the temporary file
// is then gone, and whatever stands at the destination is left as it is).
std::string CommitDownload(base::AtomicFileWriter& file, const DownloadCheckFn& check);

}  // namespace platform
