#pragma once
// Opening a web page, an e-mail address or a folder with the desktop's own program, for every
// subsystem that hands one over: when nothing could open it (no opener, no browser), the
// learner is told rather than left wondering why nothing happened.
#include <string>

namespace app {

class MainForm;

// The address as one argument to the desktop's opener; false, after an information box
// titled "提示" that names the address, when nothing opened it.
bool OpenWithDesktop(MainForm& m, const std::string& address);

// The box's text for an address nothing could open.
std::string NothingOpenedText(const std::string& address);

}  // namespace app
