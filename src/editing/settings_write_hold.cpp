#include "editing/settings_write_hold.h"

#include <utility>
#include <vector>

namespace editing {
namespace {

// The outermost hold of each window holding its writes now (one GUI thread). Never
// destroyed: the save at a lost window system runs from exit().
std::vector<SettingsWriteHold*>& Holds() {
    static auto& holds = *new std::vector<SettingsWriteHold*>;
    return holds;
}

}  // namespace

SettingsWriteHold::SettingsWriteHold(app::MainForm& m) : m_(m), outermost_(OutermostOf(m) == nullptr) {
    if (outermost_) Holds().push_back(this);
}

SettingsWriteHold::~SettingsWriteHold() {
    if (!outermost_) return;
    std::erase(Holds(), this);
    if (kept_) app::SaveSettingsTexts(m_, *kept_);
}

SettingsWriteHold* SettingsWriteHold::OutermostOf(const app::MainForm& m) {
    for (SettingsWriteHold* hold : Holds())
        if (&hold->m_ == &m) return hold;
    return nullptr;
}

bool SettingsWriteHold::KeepIfHeld(const app::MainForm& m, app::SettingsTexts& texts) {
    SettingsWriteHold* hold = OutermostOf(m);
    if (!hold) return false;
    hold->kept_ = std::move(texts);
    return true;
}

}  // namespace editing
