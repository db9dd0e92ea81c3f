// The screen audit at the ends of each font menu's range, in the real window under openbox:
// the full text's, the sentence panels' and the mini player's fonts, English and Chinese,
// set through their menus' font dialogs to the smallest and then to the largest size the
// panels are laid out for; every mode that shows those fonts is walked in brief and
// audited, a screenshot kept at every stop. (The subtitles' font menu is walked by the
// video audit.)
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "demo_window.h"
#include "font_menus.h"
#include "fonts/menu_entries.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/mini_player_menu.h"
#include "screen_actor.h"
#include "support/audit_walk.h"
#include "support/screen_audit.h"

namespace qt_test {
namespace font_sizes_audit_screen_test {

class FontSizesOnScreen : public DemoWindow {
protected:
    FontSizesOnScreen() {
        onCopy = true;
        withWindowManager = true;
    }
};

TEST_F(FontSizesOnScreen, EveryPanelHoldsItsTextsAtBothEndsOfEachFontMenu) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    std::vector<std::string> findings;
    for (const FontMenuRange& range : FontMenuRanges()) {
        for (const double size : {range.smallest, range.largest}) {
            const std::string state = std::string(range.name) + " fonts at " + std::to_string(int(size)) + " pt";
            // The mini player's menu is reached from its strip; the others from the window.
            if (m.ModeIndex == modes::ModeMini) m.form2.miniPlayer.MiniExit.Click(1);
            Settle(200);
            if (!SetFontSizes(range.menu(m), size)) {
                findings.push_back(state + ": the font dialog never opened");
                continue;
            }
            for (int mode : range.modes) {
                const auto found =
                    testing_support::WalkModeBriefly(m, actor, mode, state, [&](const std::string& where) {
                        Settle(100);
                        w->grab().toImage().save(QString::fromStdString(
                            (ArtifactFolder() / ("font-sizes-" + FileSafe(where) + ".png")).string()));
                    });
                findings.insert(findings.end(), found.begin(), found.end());
            }
        }
        if (m.ModeIndex == modes::ModeMini) m.form2.miniPlayer.MiniExit.Click(1);
        range.menu(m).Click(kDefaultFontsItem);
        Settle(200);
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

}  // namespace font_sizes_audit_screen_test
}  // namespace qt_test
