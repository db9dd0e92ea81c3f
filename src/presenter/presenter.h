#pragma once
// The presenter subsystem's procedures, run against the main window's state.
namespace app {
class MainForm;
}

namespace presenter {

class Presenter {
public:
    explicit Presenter(app::MainForm& form) : m(form) {}
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

private:
    app::MainForm& m;
};

}  // namespace presenter
