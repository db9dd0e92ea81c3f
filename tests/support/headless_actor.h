#pragma once
// The learner's hands on a headless study window, for the screen audit's walk: the driver's
// clicks and keys, the virtual clock, the pointer where the learner clicks.
#include "support/audit_walk.h"
#include "support/study_window.h"

namespace testing_support {

class HeadlessActor : public AuditActor {
public:
    explicit HeadlessActor(StudyWindow& window) : w(window) {}
    void Click(ui::Control& c, int button) override {
        PointAt(c);
        w.d.Click(c, button);
    }
    void DblClick(ui::Control& c) override {
        PointAt(c);
        w.d.DblClick(c);
    }
    void Hover(ui::Control& c) override {
        PointAt(c);
        w.d.MouseMove(c);
    }
    void Key(int keyCode) override { w.d.PressKey(w.m, keyCode); }
    void Type(std::string_view text) override { w.d.Type(w.m, text); }
    void Wait(int ms) override { w.d.Advance(ms); }

private:
    // The pointer stands where the learner clicks: pop-ups open beside it.
    void PointAt(const ui::Control& c) {
        const ui::Point at = c.FormPosition();
        const double pixel = 15 * w.m.DpiRatio;
        w.fx.env.services.cursor = {(w.m.Left() + at.X + c.Width() / 2) / pixel,
                                    (w.m.Top() + at.Y + c.Height() / 2) / pixel};
    }
    StudyWindow& w;
};

}  // namespace testing_support
