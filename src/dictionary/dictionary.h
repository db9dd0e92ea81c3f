#pragma once
// The dictionary subsystem's procedures, run against the main window's state.
namespace app {
class MainForm;
}

namespace dictionary {

class Dictionary {
public:
    explicit Dictionary(app::MainForm& form) : m(form) {}
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

private:
    app::MainForm& m;
};

}  // namespace dictionary
