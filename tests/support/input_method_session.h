#pragma once
// A desktop's Chinese input method on an X display, as a learner's session has it: a session
// D-Bus and fcitx5 with its pinyin engine, the second input method of its profile
// (tests/data/input_method), or ibus with libpinyin, in a private home. Programs started after
// Export() find it as they find it on a desktop (QT_IM_MODULE=fcitx or ibus, XMODIFIERS, the
// bus address).
//
//   support::InputMethodSession im;
//   if (!im.Start(display)) GTEST_SKIP() << im.Why();
//   im.Export();                       // before the program's QApplication is made
//   im.Toggle();  im.Type("nihao");  im.Commit();
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

class InputMethodSession {
public:
    enum class Engine { Fcitx5, Ibus };

    InputMethodSession() = default;
    InputMethodSession(const InputMethodSession&) = delete;
    InputMethodSession& operator=(const InputMethodSession&) = delete;
    ~InputMethodSession() { Stop(); }

    // Starts the bus and the input method on `display` and waits (up to `deadlineMs`) until it
    // answers with pinyin loaded (ibus: made its engine); false with Why() when it cannot.
    bool Start(const std::string& display, Engine engine = Engine::Fcitx5, int deadlineMs = 60'000);
    void Stop();
    const std::string& Why() const { return why_; }

    // Puts the desktop's variables into this process's environment, for what it starts now.
    void Export() const;
    // The variables, as "NAME=value".
    std::vector<std::string> Variables() const;

    // The input method's state in the input context that has the keyboard: 0 when no window
    // of a program has it (none reached fcitx5), 1 off (English), 2 on (pinyin); -1 unknown.
    // ibus keeps one engine for every window: 2 while it is libpinyin, else 1.
    int State() const;
    // The on/off key (Ctrl+Space) through the X server, for the window with the keyboard; for
    // ibus, its engine switched between libpinyin and the English keyboard.
    bool Toggle() const;
    // The input method switched on or off by its controller (fcitx5-remote -o / -c), in the
    // input context fcitx5 last saw focused; for ibus, its engine set.
    bool SwitchByController(bool on) const;
    // Letters typed through the X server, one key each.
    bool Type(const std::string& letters) const;
    // Space: the first candidate is committed.
    bool Commit() const;
    // What the input method wrote on its error output so far.
    std::string Log() const;

private:
    std::string Ask(const std::vector<std::string>& dbusSendArgs) const;
    // What the ibus command says to `args`.
    std::string AskIbus(const std::vector<std::string>& args) const;
    bool Ready() const;
    // The input method's daemon started with `args` and waited for until Ready(), `meanwhile`
    // run between the looks; false with Why() saying `late` or that it ended.
    bool RunDaemon(const std::vector<std::string>& args, int deadlineMs, const std::string& late,
                   const std::function<void()>& meanwhile);

    std::string display_;
    std::string home_;
    std::string bus_;
    pid_t busPid_ = -1;
    pid_t daemonPid_ = -1;  // the input method's daemon
    Engine engine_ = Engine::Fcitx5;
    std::string why_;
};

}  // namespace support
