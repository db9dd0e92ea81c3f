/*
 * Runs an input method of the tests' own: a private home under /tmp, a D-Bus session bus, and ibus
 * or fcitx5 on that bus. Start makes them in this order, because the daemon's environment names
 * the home and the bus address, and RunDaemon then polls Ready until the daemon answers. After
 * that the session is steered by short commands (dbus-send, ibus, xdotool), whose output or exit
 * status gives the result. These methods share home_, bus_, engine_ and display_, so they are of
 * use only between a Start that returned true and Stop.
 */
#include "support/input_method_session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/build_paths.h"
#include "support/child_environment.h"
#include "support/process_end.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The child keeps the other descriptors it inherits (the bus writes its address into one).
pid_t Launch(const std::vector<std::string>& args, const std::vector<std::string>& variables, int out, int errorFd) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (const std::string& v : variables) {
        // Split at the first '=' only: "XMODIFIERS=@im=ibus" gives the name XMODIFIERS and the
        // value "@im=ibus".
        const size_t eq = v.find('=');
        settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    }
    ChildEnvironment environment(settings);
    // Built before the fork, like the environment: in the child of a threaded process the
    // allocator's lock may be held by a thread that does not exist there. The pointers reach into
    // `args`, which must outlive the exec.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    // The parent leaves here, with -1 when the fork failed, so callers check for a pid above 0.
    if (pid != 0) return pid;
    // A test that crashes takes its bus and its input method with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(out >= 0 ? out : devnull, 1);
    dup2(errorFd >= 0 ? errorFd : devnull, 2);
    execvpe(argv[0], argv.data(), environment.Get());
    // Reached only when the exec failed; 127 is the shell's code for a command not found. _exit
    // leaves out the exit handlers and buffered output copied from the parent.
    _exit(127);
}

// A line read from `fd` within `deadlineMs`; empty when none came.
std::string ReadLine(int fd, int deadlineMs) {
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    for (;;) {
        // Worked out anew each turn, so a signal does not lengthen the wait: interrupted after 300
        // of 1000 ms, poll gets the remaining 700.
        const long left = long(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        pollfd ready{fd, POLLIN, 0};
        const int n = left > 0 ? poll(&ready, 1, int(left)) : 0;
        if (n == 0) return {};
        if (n < 0) continue;  // interrupted by a signal
        char c;
        // One byte at a time, so nothing after the newline is taken from the pipe. An end of file
        // before the newline gives an empty text, dropping the part read so far.
        if (read(fd, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line += c;
    }
}

void End(pid_t& pid) {
    if (pid <= 0) return;
    EndWithin5s(pid, pid, SIGTERM);
    pid = -1;
}

// Asks without waiting. A pid of 0 or less, as a failed fork leaves it, counts as ended; a child
// found ended is reaped by this same call.
bool Ended(pid_t pid) { return pid <= 0 || waitpid(pid, nullptr, WNOHANG) == pid; }

// What a command writes on its output, once it has ended.
std::string OutputOf(const std::vector<std::string>& args, const std::vector<std::string>& variables) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = Launch(args, variables, out[1], -1);
    // The parent's copy of the writing end has to go, or the loop below would never meet the end
    // of file.
    close(out[1]);
    std::string reply;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, size_t(n));
    close(out[0]);
    // Only after the output is drained: a command that fills the pipe would wait for a reader
    // while this waited for its end.
    if (pid > 0) waitpid(pid, nullptr, 0);
    return reply;
}

}  // namespace

// Builds the session step by step; true means the daemon answers with its pinyin engine loaded. On
// false, why_ tells which step failed.
bool InputMethodSession::Start(const std::string& display, Engine engine, int deadlineMs) {
    // A session still running is ended first, since its pids and its home are about to be
    // overwritten.
    Stop();
    why_.clear();
    display_ = display;
    engine_ = engine;
    // An array and not a pointer to a literal: mkdtemp writes the name it chose over the six X.
    char folder[] = "/tmp/tavrilo-input-method-XXXXXX";
    if (!mkdtemp(folder)) {
        why_ = "no private home could be made";
        return false;
    }
    home_ = folder;
    std::error_code ec;
    fs::create_directories(fs::path(home_) / "config", ec);
    fs::create_directories(fs::path(home_) / "data", ec);
    fs::create_directories(fs::path(home_) / "runtime", ec);
    // The XDG rules want the runtime folder open to its owner alone, mode 0700.
    fs::permissions(fs::path(home_) / "runtime", fs::perms::owner_all, ec);
    const fs::path data = testing_support::TestDataDir() / "input_method";
    fs::copy(data / "fcitx5", fs::path(home_) / "config" / "fcitx5", fs::copy_options::recursive, ec);
    if (ec) {
        why_ = "the fcitx5 profile could not be copied: " + ec.message();
        return false;
    }

    int address[2];
    if (pipe(address) != 0) {
        why_ = "no pipe for the bus address";
        return false;
    }
    // The bus inherits the pipe's writing end and is told its number. With --nofork it stays the
    // process launched here, so busPid_ is the one to end later.
    busPid_ = Launch({"dbus-daemon", "--config-file=" + (data / "session-bus.conf").string(), "--nofork",
                      "--print-address=" + std::to_string(address[1])},
                     {}, -1, -1);
    // With this copy closed, a bus that dies at once ends the pipe, and ReadLine returns without
    // waiting out its deadline.
    close(address[1]);
    bus_ = ReadLine(address[0], deadlineMs);
    close(address[0]);
    if (bus_.empty()) {
        why_ =
            "no session D-Bus: dbus-daemon " + std::string(Ended(busPid_) ? "is missing or ended" : "said no address");
        End(busPid_);
        return false;
    }

    if (engine_ == Engine::Ibus) {
        // Its settings in memory (no desktop's settings store here), no panel and no emoji picker;
        // libpinyin made its engine once the daemon lists it.
        const fs::path memoryConfig = "/usr/libexec/ibus-memconf";
        if (!fs::exists(memoryConfig)) {
            why_ = "ibus is missing (no " + memoryConfig.string() + ")";
            Stop();
            return false;
        }
        return RunDaemon(
            {"ibus-daemon", "--panel=disable", "--emoji-extension=disable", "--config=" + memoryConfig.string()},
            deadlineMs, "ibus did not take libpinyin", [this] {
                // Runs on each turn of RunDaemon's wait: the engine is chosen only once it is
                // listed, and the next Ready tells whether the choice took hold.
                if (AskIbus({"list-engine"}).find("libpinyin") != std::string::npos) AskIbus({"engine", "libpinyin"});
            });
    }
    // The add-ons a test has no use for: the clipboard history watches (and would keep) what the
    // tests put on the X clipboard; the others look for a desktop this session has not.
    std::string unused;
    // Only the first line of the file counts; it is passed whole as the one argument of --disable.
    std::getline(std::ifstream(data / "unused-addons"), unused);
    return RunDaemon({"fcitx5", "-D", "--disable", unused}, deadlineMs, "fcitx5 did not answer on the session bus",
                     nullptr);
}

// Starts the daemon with its output and errors in a log inside the home, then asks Ready about
// every 50 ms until it is up, has ended or is late. `meanwhile`, which may be empty, runs between
// two questions.
bool InputMethodSession::RunDaemon(const std::vector<std::string>& args, int deadlineMs, const std::string& late,
                                   const std::function<void()>& meanwhile) {
    const std::string log = home_ + "/input-method.log";
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> variables = Variables();
    variables.push_back("DISPLAY=" + display_);
    daemonPid_ = Launch(args, variables, logFd, logFd);
    if (logFd >= 0) close(logFd);
    const auto deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    // The deadline is looked at between turns only. Ready waits for a command to end, and
    // dbus-send may wait 5 s for its reply, so the whole can take longer than deadlineMs.
    while (!Ready()) {
        if (Ended(daemonPid_)) {
            // Ended has reaped the daemon already, so its pid is given up before Stop could signal
            // it.
            daemonPid_ = -1;
            // The reason is put together before Stop, which removes the home and the log in it.
            why_ = args[0] + " is missing or ended at its start; it said: " + Log();
            Stop();
            return false;
        }
        if (Clock::now() > deadline) {
            why_ = late + " within " + std::to_string(deadlineMs) + " ms; it said: " + Log();
            Stop();
            return false;
        }
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Ends the daemon before the bus it talks on, and removes the home once neither writes there. Each
// step leaves its member cleared, so a second call does nothing.
void InputMethodSession::Stop() {
    End(daemonPid_);
    End(busPid_);
    bus_.clear();
    if (!home_.empty()) {
        std::error_code ec;
        fs::remove_all(home_, ec);
        home_.clear();
    }
}

// What a program needs to reach this session. DISPLAY is not among them: RunDaemon and AskIbus add
// it themselves.
std::vector<std::string> InputMethodSession::Variables() const {
    const std::string name = engine_ == Engine::Ibus ? "ibus" : "fcitx";
    return {"QT_IM_MODULE=" + name,
            "XMODIFIERS=@im=" + name,
            "DBUS_SESSION_BUS_ADDRESS=" + bus_,
            "HOME=" + home_,
            "XDG_CONFIG_HOME=" + home_ + "/config",
            "XDG_DATA_HOME=" + home_ + "/data",
            "XDG_RUNTIME_DIR=" + home_ + "/runtime"};
}

// Changes the calling process's own environment, and Stop does not change it back. Qt picks its
// input method when the application object is made, so this has to come before.
void InputMethodSession::Export() const {
    for (const std::string& v : Variables()) {
        const size_t eq = v.find('=');
        setenv(v.substr(0, eq).c_str(), v.substr(eq + 1).c_str(), 1);
    }
}

// The caller gives the interface and method, then typed arguments such as "string:Default". An
// error goes to dbus-send's error output, which is thrown away, so a failed call shows only as a
// reply without the expected text.
std::string InputMethodSession::Ask(const std::vector<std::string>& dbusSendArgs) const {
    std::vector<std::string> args = {
        "dbus-send", "--session", "--print-reply", "--reply-timeout=5000", "--dest=org.fcitx.Fcitx5", "/controller"};
    args.insert(args.end(), dbusSendArgs.begin(), dbusSendArgs.end());
    return OutputOf(args, {"DBUS_SESSION_BUS_ADDRESS=" + bus_});
}

std::string InputMethodSession::AskIbus(const std::vector<std::string>& args) const {
    std::vector<std::string> command = {"ibus"};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<std::string> variables = Variables();
    variables.push_back("DISPLAY=" + display_);
    return OutputOf(command, variables);
}

// fcitx5 answers method calls once it has started whole, its input methods loaded; ibus once
// libpinyin is its engine.
bool InputMethodSession::Ready() const {
    if (engine_ == Engine::Ibus) return AskIbus({"engine"}).find("libpinyin") != std::string::npos;
    // Searched with its quotes, so that a longer name that merely contains pinyin does not count.
    return Ask({"org.fcitx.Fcitx.Controller1.InputMethodGroupInfo", "string:Default"}).find("\"pinyin\"") !=
           std::string::npos;
}

// Gives 2 when the pinyin engine is on and 1 when it is not, for ibus; fcitx5's own number
// otherwise, or -1 without a readable reply. In "int32 2" the number starts 6 characters after the
// match.
int InputMethodSession::State() const {
    if (engine_ == Engine::Ibus) return Ready() ? 2 : 1;
    const std::string reply = Ask({"org.fcitx.Fcitx.Controller1.State"});
    const size_t at = reply.find("int32 ");
    return at == std::string::npos ? -1 : std::atoi(reply.c_str() + at + 6);
}

namespace {
// True only when xdotool ended by itself with status 0; a missing xdotool ends with Launch's 127
// and gives false.
bool XdoTool(const std::string& display, std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    pid_t pid = Launch(args, {"DISPLAY=" + display}, -1, -1);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

// Under fcitx5 this presses the real shortcut, so the focused window takes part; under ibus the
// other engine is set by name. True for ibus means only that the command was run: State tells the
// outcome.
bool InputMethodSession::Toggle() const {
    if (engine_ == Engine::Ibus) {
        AskIbus({"engine", State() == 2 ? "xkb:us::eng" : "libpinyin"});
        return true;
    }
    return XdoTool(display_, {"key", "--clearmodifiers", "ctrl+space"});
}

bool InputMethodSession::SwitchByController(bool on) const {
    if (engine_ == Engine::Ibus) {
        AskIbus({"engine", on ? "libpinyin" : "xkb:us::eng"});
        return true;
    }
    // dbus-send begins a printed reply with "method return", so true means that fcitx5 answered
    // the call, not that the state was checked.
    return Ask({on ? "org.fcitx.Fcitx.Controller1.Activate" : "org.fcitx.Fcitx.Controller1.Deactivate"})
               .find("method return") != std::string::npos;
}

bool InputMethodSession::Type(const std::string& letters) const {
    // The keys go to whichever window has the focus, 40 ms apart; modifiers held down are lifted
    // meanwhile, so that letters do not turn into shortcuts.
    return XdoTool(display_, {"type", "--clearmodifiers", "--delay", "40", letters});
}

bool InputMethodSession::Commit() const { return XdoTool(display_, {"key", "--clearmodifiers", "space"}); }

std::string InputMethodSession::Log() const {
    std::ifstream in(home_ + "/input-method.log");
    std::ostringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    // Keeps the end, where the last words before a failure stand: of 5000 bytes, those from byte
    // 3000 on.
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

}  // namespace support
