#pragma once
// The Qt application of the executable, seen without Qt headers: the connection to the
// window system, the real environment whose forms appear on screen, and the event loop.
#include <filesystem>
#include <functional>
#include <memory>

namespace ui {
class Environment;
class Form;
}

namespace qt {

class Application {
public:
    // `argc` and `argv` must outlive the application (those of main do).
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Forms made with it get a real window.
    ui::Environment& Env();
    // The folder that holds the executable.
    std::filesystem::path ExecutableFolder() const;
    // Runs the event loop until Quit() or until the last window closes; the exit code.
    int Run();
    void Quit();
    // Called when the event loop is about to end, before the windows go; it may be called
    // more than once.
    void SetOnEnding(std::function<void()> ending);
    // Called when the desktop session ends (its session manager asks the program to save).
    void SetOnSessionEnding(std::function<void()> ending);
    // The program is asked to end: every box, dialog and popup menu open is answered by its
    // default, and those opened later at once (QtServices::AnswerOpenBoxes). Whether any was open.
    bool AnswerOpenBoxes();
    // Runs `then` from the event loop once no box or dialog's loop is running any more: the
    // handlers that opened the boxes open now have had their answers and returned.
    void WhenUnwound(std::function<void()> then);
    // Called when the program is ended by exit() on the window's thread while the
    // application lives: the window system's connection broke, and Qt's platform plugin
    // ends the program at once. Nothing can be shown any more: a message box is written to
    // the standard error and answered by its default button.
    void SetOnEndWithoutWindows(std::function<void()> ending);
    // Runs `then` once, from the event loop, after the first window's first frame has been
    // drawn: for work that need not hold that frame back.
    void AfterFirstFrame(std::function<void()> then);
    // Runs `then` from the event loop whenever the descriptor `fd` has something to read.
    void WhenReadable(int fd, std::function<void()> then);
    // Brings the window of `form` to the front with the keyboard, where the desktop lets it;
    // a window that is not shown stays as it is.
    void BringToFront(const ui::Form& form);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace qt
