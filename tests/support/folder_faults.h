#pragma once
// A folder that takes no file for real, not through a seam of the program, for the tests that
// the learner's change survives it: made read-only, or put on a small file system of its own
// that is full. Each is undone when the object goes, or earlier by Mend.
//
//   std::string why;
//   auto fault = testing_support::MakeFolderReadOnly(folder, &why);
//   if (!fault) GTEST_SKIP() << why;
//   ... a save there fails with fault->Error() ...
//   fault->Mend();  // writes go through again
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

class FolderFault {
public:
    virtual ~FolderFault() = default;
    // The system error a write into the folder meets (EROFS, EACCES, ENOSPC).
    virtual int Error() const = 0;
    // Lets writes into the folder go through again; what was written there stays readable
    // until the object goes.
    virtual void Mend() = 0;
};

// Root, whom no permission bit stops, gets the folder bound read-only onto itself (a mount,
// seen by every process of the machine while it lasts); any other user, its write bits
// removed. Nothing, `why` saying why, when neither can be had.
std::unique_ptr<FolderFault> MakeFolderReadOnly(const std::filesystem::path& folder, std::string* why);

// The folder's entries moved onto a small tmpfs mounted over it and the rest of that file
// system filled; Mend removes the filling. Root only; nothing, `why` saying why, otherwise. When
// the object goes, the tmpfs with what was written there goes too, the folder's entries coming
// back as they were before.
std::unique_ptr<FolderFault> FillFolderDisk(const std::filesystem::path& folder, std::string* why);

}  // namespace testing_support
