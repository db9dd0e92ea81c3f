/*
 * Carries out one row of a font command on its members, and runs the dialog that supplies a chosen
 * face and size. AskFont's answer reaches ApplyRule as `chosen`, which matters only to rows marked
 * From::Chosen; other rows take their value from themselves or from a control.
 */
#include "fonts/font_rules.h"

#include "fonts/font_factors.h"
#include "ui/services.h"

namespace fonts {

void ApplyRule(app::MainForm& m, const FontRule& rule, const ui::Font& chosen) {
    if (rule.part == Part::Face) {
        const std::string face = rule.from == From::Chosen  ? chosen.Name
                                 : rule.from == From::Fixed ? std::string(rule.face)
                                                            : rule.of(m).Font().Name;
        // The ui refuses a face without a name; the members keep theirs.
        if (face.empty()) return;
        for (ui::Control* c : rule.members(m)) c->SetFontName(face);
        return;
    }
    const double source = rule.from == From::Chosen  ? chosen.Size
                          : rule.from == From::Fixed ? rule.size
                                                     : rule.of(m).Font().Size;
    // A factor of 1 passes the size on without FactorSize's rounding to single precision; size 20
    // with factor 0.55 gives about 11.
    const double size = rule.factor == 1 ? source : FactorSize(source, rule.factor);
    for (ui::Control* c : rule.members(m)) c->SetFontSize(size);
}

std::optional<ui::Font> AskFont(app::MainForm& m, const ui::Control& master) {
    ui::Font preset;
    preset.Size = master.Font().Size;
    preset.Name = master.Font().Name;
    const auto answer = m.env.Desktop().ChooseFont(preset, ui::cdl::ScreenFonts | ui::cdl::ShowHelp);
    if (!answer) return std::nullopt;
    ui::Font chosen;
    chosen.Name = answer->Name;
    chosen.Size = answer->Size;
    return chosen;
}

}  // namespace fonts
