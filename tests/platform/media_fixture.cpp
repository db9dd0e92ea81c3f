/*
 * Runs espeak-ng and lame as child processes to make recordings for tests, and keeps a scratch
 * folder for their files. A tool that is missing or fails gives false, and lame runs only after
 * espeak-ng has succeeded.
 */
#include "media_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace platform::testing {

namespace {
bool Run(std::vector<std::string> args) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

ScratchFolder::ScratchFolder(const std::string& name) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // With an error code the removal does not throw file system errors out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

bool MakeSpokenRecording(const std::string& text, const std::filesystem::path& wav, const std::filesystem::path& mp3) {
    if (!Run({"espeak-ng", "-s", "130", "-w", wav.string(), text})) return false;
    return mp3.empty() || Run({"lame", "--quiet", wav.string(), mp3.string()});
}

}  // namespace platform::testing
