#pragma once
// Opens a web page, an e-mail address or a folder with the desktop's own program.
#include <string>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // The address is handed over as it is, as one argument; false when nothing could be started.
    virtual bool Open(const std::string& address) = 0;
};

// Nothing at all, or an address the opener would take for one of its own options, is refused.
inline bool IsOpenableAddress(const std::string& address) { return !address.empty() && address.front() != '-'; }

}  // namespace platform
