#pragma once
// The content subsystem's procedures, run against the main window's state.
namespace app {
class MainForm;
}

namespace content {

class Content {
public:
    explicit Content(app::MainForm& form) : m(form) {}
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

private:
    app::MainForm& m;
};

}  // namespace content
