#pragma once
// The screen audit: what a learner sees on the main window now, control by control. Every
// shown label, button and banner is checked, with the text measure of the environment the
// window runs in (the fixed metric headless, the real fonts on the X server):
//   - a control whose text is given (a help line, a link, a caption) shows that text;
//   - a shown text lies inside its own box, inside every container up to the window, and
//     the window lies on the screen;
//   - no shown text lies over another shown text (a tip's link stands within the blank gap
//     of its text);
//   - a shown tip or banner panel shows some text and lies whole inside its containers;
//   - a notice that comes and goes by itself ("当前已是第1句") hides no text.
// A text drawn under an opaque panel that lies wholly over it is out of sight and is not
// checked (but for the notices). Each finding is one line naming the control and the fault.
#include <string>
#include <vector>

namespace app {
class MainForm;
}
namespace ui {
class Control;
class Form;
}

namespace testing_support {

std::vector<std::string> AuditScreen(const app::MainForm& m);

// The places of the main window's controls, part of AuditScreen:
//   - every control shown in the current mode's panel has its place in the window's design
//     and is seen there: whole inside its panel and hidden under nothing drawn over it (a tip
//     parked wholly outside its panel is out of view by design);
//   - a bar or button inside a box of that panel lies whole within the box's border;
//   - a shown text box lies whole inside its containers, and its typed text fits its height
//     (a one-line box its line, a borderless box of several lines every line);
//   - a tip or banner over a text box covers the whole box;
//   - a help line's icon and a check box show their picture beside their caption, level
//     with it.
std::vector<std::string> AuditPlaces(const app::MainForm& m);

// A panel or notice of the main window that the learner has just opened: it shows, lies
// whole on the window, and it and every container in it show designed content: none stands
// at the size its array's template gave it when it was loaded or at no size, and each holds
// a shown control, a picture or a caption. Its texts are checked by AuditScreen.
std::vector<std::string> AuditPanel(const app::MainForm& m, const ui::Control& panel);

// The video's subtitle overlay: it shows, lies on the screen along the bottom edge of the
// video it stands on, and every shown subtitle text lies whole inside it and within the
// video's left and right edges.
std::vector<std::string> AuditSubtitleOverlay(const app::MainForm& m);

// A window of its own that the learner has just opened (a dialog): it shows wholly on the
// screen, away from the screen's corner unless it fills the screen; every shown text lies in
// its box, its containers and the window, over no other text and under no box, list or
// slider, and no frame's or line's edge runs across it; and every shown container holds
// something.
std::vector<std::string> AuditWindow(const ui::Form& window);

// The findings as one text, for a test's failure message.
std::string AuditReport(const std::vector<std::string>& findings);

}  // namespace testing_support
