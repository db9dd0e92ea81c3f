#pragma once
// Opens addresses with the desktop's opener program, started directly (never through a
// shell) with the address as its one argument.
#include <string>

#include "platform/shell.h"

namespace platform::real {

class XdgShell final : public Shell {
public:
    explicit XdgShell(std::string program = "xdg-open") : program_(std::move(program)) {}
    // False when the address is empty or begins with "-" (the opener would take it for
    // an option of its own), when the opener could not be started, or when it gave up
    // unsuccessfully within a moment (it found nothing to open the address with). An opener
    // still running after that moment counts as success; it is not waited for longer.
    bool Open(const std::string& address) override;

private:
    std::string program_;
};

}  // namespace platform::real
