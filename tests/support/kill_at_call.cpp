#include "support/kill_at_call.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <vector>

namespace testing_support {

const char* KilledAtName(KilledAt at) { return at == KilledAt::Sync ? "at its fsync" : "at its rename"; }

int KillSignal() { return SIGSYS; }

bool KillAtNext(KilledAt at) {
    std::vector<long> calls;
    if (at == KilledAt::Sync) calls = {SYS_fsync, SYS_fdatasync};
    else calls = {SYS_renameat, SYS_renameat2};
#ifdef SYS_rename
    if (at == KilledAt::Rename) calls.push_back(SYS_rename);  // not on every architecture
#endif
    // One test per call: jump to the kill when it matches, else on to the next.
    std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (std::size_t k = 0; k < calls.size(); ++k)
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(calls[k]),
                                  static_cast<unsigned char>(calls.size() - k), 0));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // The kill is expected: no core file of it.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) == 0;
}

}  // namespace testing_support
