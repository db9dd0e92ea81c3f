// Text conversions from a hook that exit() runs on the thread that called it, after that
// thread's own objects are gone: the save at a lost window system runs so. In a child process,
// which exit() ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "base/encoding.h"

namespace conversions_at_exit_test {

bool Converts() {
    return base::CodePageToUtf8("\xA4\xA4", 950) == "中" && base::CodePageToUtf8("caf\xE9", 1252) == "café";
}

TEST(ConversionsAtExit, ThePagesConvertFromAHookExitRunsAfterTheThreadsOwnObjectsWent) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!Converts()) ::_exit(2);  // the thread's own converters are made here
        std::atexit([] { ::_exit(Converts() ? 0 : 3); });
        std::exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no conversion at all, 3: none from the hook, 4: the hook never ran";
}

}  // namespace conversions_at_exit_test
