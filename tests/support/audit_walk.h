#pragma once
// The screen audit's walk through one study mode: the mode entered as its tab enters it,
// then the mode's main actions (a wrong answer, a right one, a hint, the last sentence),
// the screen audited after each. The answers are read off the window, so the walk runs on
// any lesson; the actor does the clicks and keys the way its front end delivers them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class MainForm;
}
namespace ui {
class Control;
}

namespace testing_support {

class AuditActor {
public:
    virtual ~AuditActor() = default;
    virtual void Click(ui::Control& c, int button) = 0;
    virtual void DblClick(ui::Control& c) = 0;
    // The pointer moved onto the control, no button held.
    virtual void Hover(ui::Control& c) = 0;
    // A key pressed and released on the window, with its character when it makes one.
    virtual void Key(int keyCode) = 0;
    // Characters into whatever holds the focus.
    virtual void Type(std::string_view text) = 0;
    // Lets timers and the screen catch up.
    virtual void Wait(int ms) = 0;
};

// Called after each audit, with where the walk stands (for a screenshot).
using AuditStop = std::function<void(const std::string& where)>;

// Walks mode `mode` from the current window state; the findings, each prefixed with
// `state`, the mode and the step.
std::vector<std::string> WalkMode(app::MainForm& m, AuditActor& actor, int mode, const std::string& state,
                                  const AuditStop& stop = {});

// The same walk in brief: the mode entered, text typed into its boxes, its end-of-lesson
// tip at the last sentence, and in the full text the Chinese pop-up of a word and the panel
// of a right-clicked word; for the screen at another font size.
std::vector<std::string> WalkModeBriefly(app::MainForm& m, AuditActor& actor, int mode, const std::string& state,
                                         const AuditStop& stop = {});

// Enters mode `mode` the learner's way (its tab, its sub-mode's menu item, the mini
// player's link) and lets the screen catch up.
void EnterMode(app::MainForm& m, AuditActor& actor, int mode);

// The item of a dictation sub-mode in the dictation panels' settings menus (the learner's
// way into it); -1 for the other modes.
int DictationSubMode(int mode);

// The modes the walk knows, in tab order (every mode but video, which needs a video course).
std::vector<int> AuditedModes();

}  // namespace testing_support
