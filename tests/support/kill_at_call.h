#pragma once
// Kills this process at its next call of a system function, as a crash or a power cut
// would stop it there: for the tests of what a write cut off leaves behind. Use it in a
// child process (child_steps.h) only; the child dies of SIGSYS at that call, before the
// call does anything.
//
//   RunChildSteps([&](ChildSteps& child) {
//       ... make ready ...
//       if (!testing_support::KillAtNext(testing_support::KilledAt::Sync)) child.Problem("no filter");
//       ... the write: the process ends at its first fsync ...
//   });
namespace testing_support {

enum class KilledAt {
    Sync,    // fsync or fdatasync: the bytes written, not yet made durable nor renamed
    Rename,  // rename in any form: the new file whole and synced, not yet in place
};
const char* KilledAtName(KilledAt at);

// Arms the kill for every thread of the process; false when the system refuses the filter.
bool KillAtNext(KilledAt at);

// The signal a process killed so dies of.
int KillSignal();

}  // namespace testing_support
