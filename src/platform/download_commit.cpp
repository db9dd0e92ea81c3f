/*
 * Folds the check and the no-replace commit into one error text, empty on success.
 */
#include "platform/download_commit.h"

#include <cerrno>

namespace platform {

std::string CommitDownload(base::AtomicFileWriter& file, const DownloadCheckFn& check) {
    if (!file.IsOpen()) return file.Error().empty() ? std::string("the download file is not open") : file.Error();
    if (check && !check(file.TemporaryPath())) {
        file.Abandon();
        return kRefusedByCheck;
    }
    // With Keep, an occupied destination fails the commit, and EEXIST selects its own message.
    if (file.Commit(base::AtomicFileWriter::Existing::Keep)) return {};
    return file.ErrorNumber() == EEXIST ? std::string(kDestinationTaken) : file.Error();
}

}  // namespace platform
