/*
 * Runs a test's function under the permission checks that root bypasses. A forked child drops to
 * another user when needed, runs the function and hands its result back as an exit status. That
 * leaves 8 bits, so 256 would read as 0, and 125 is reserved for a child that could not change
 * user.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace testing_support {

std::optional<int> RunUnprivileged(const std::function<int()>& body, std::string* why) {
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || nobody->pw_uid == 0) {
            if (why) *why = "no unprivileged user \"nobody\" on this machine";
            return std::nullopt;
        }
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        if (why) *why = "fork failed";
        return std::nullopt;
    }
    if (child == 0) {
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. With 125 the body has not run.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(125);
        int result = 1;
        // Nothing may unwind into the child's copy of the test runner, so an exception becomes
        // 124.
        try {
            result = body();
        } catch (...) {
            result = 124;
        }
        ::_exit(result);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 125) {
        if (why) *why = "the child could not drop its privileges";
        return std::nullopt;
    }
    // A child killed by signal 9 gives 128 + 9 = 137.
    if (!WIFEXITED(status)) return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return WEXITSTATUS(status);
}

void MakeOpenToAll(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(folder, fs::perms::all, fs::perm_options::add, ec);
    // The folders above gain only search permission: for /tmp/a/b these are /tmp/a and /tmp, never
    // the root.
    for (fs::path p = fs::path(folder).parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Changing permissions follows a link, so this would alter its target, perhaps outside the
        // folder.
        if (it->is_symlink(ec)) continue;
        fs::permissions(it->path(),
                        it->is_directory(ec)
                            ? fs::perms::all
                            : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write,
                        fs::perm_options::add, ec);
    }
}

}  // namespace testing_support
