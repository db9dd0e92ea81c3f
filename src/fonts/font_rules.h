#pragma once
// A font command as data: rows of (members, face or size, where the value comes from,
// factor), applied in order. The members of a row are one control, element 0 of an array,
// or every loaded element of an array after element 0 (left over from a longer lesson too).
#include <optional>
#include <vector>

#include "app/main_form.h"

namespace fonts {

using Members = std::vector<ui::Control*> (*)(app::MainForm& m);
using ControlOf = ui::Control& (*)(app::MainForm& m);

enum class Part { Face, Size };
enum class From {
    Chosen,   // the face or size the dialog gave (a face left empty is not given)
    Control,  // the face or size `of` has at the moment the row runs
    Fixed,    // the row's own face or size
};

struct FontRule {
    Members members;
    Part part;
    From from;
    ControlOf of = nullptr;
    double factor = 1;      // a size is the source's times this
    const char* face = "";  // From::Fixed
    double size = 0;        // From::Fixed
};

constexpr FontRule ChosenFace(Members m) { return {m, Part::Face, From::Chosen}; }
constexpr FontRule ChosenSize(Members m, double factor = 1) { return {m, Part::Size, From::Chosen, nullptr, factor}; }
constexpr FontRule FaceOf(Members m, ControlOf of) { return {m, Part::Face, From::Control, of}; }
constexpr FontRule SizeOf(Members m, ControlOf of, double factor = 1) {
    return {m, Part::Size, From::Control, of, factor};
}
constexpr FontRule FixedFace(Members m, const char* face) { return {m, Part::Face, From::Fixed, nullptr, 1, face}; }
constexpr FontRule FixedSize(Members m, double size) { return {m, Part::Size, From::Fixed, nullptr, 1, "", size}; }

// Applies the rows in order, each member in turn. The first assignment the ui refuses
// ends it with that failure: a font command stops there, its later steps undone.
template <class Rules>
void ApplyRules(app::MainForm& m, const Rules& rules, const ui::Font& chosen = {});
void ApplyRule(app::MainForm& m, const FontRule& rule, const ui::Font& chosen);

template <class Rules>
void ApplyRules(app::MainForm& m, const Rules& rules, const ui::Font& chosen) {
    for (const FontRule& rule : rules) ApplyRule(m, rule, chosen);
}

// The font dialog opened on the master's size, then its face, with the screen fonts and a
// Help button and no effects; only the face and the size of the answer are taken.
// Nothing when the learner cancels.
std::optional<ui::Font> AskFont(app::MainForm& m, const ui::Control& master);

// Asks the font dialog on the master and applies the rules with the answer; false when the
// learner cancels.
template <class Rules>
bool AskAndApply(app::MainForm& m, const ui::Control& master, const Rules& rules) {
    const auto chosen = AskFont(m, master);
    if (!chosen) return false;
    ApplyRules(m, rules, *chosen);
    return true;
}

// The object that holds the member a member pointer names: the window itself, or the
// group of controls the member belongs to.
inline app::MainControls& Holder(app::MainForm& m, app::MainControls*) { return m; }
#define TAVRILO_GROUP(Namespace, Type, member) \
    inline Namespace::Type& Holder(app::MainForm& m, Namespace::Type*) { return m.member; }
#include "app/control_groups.def"
#undef TAVRILO_GROUP
template <class Owner, class T>
Owner& HolderOf(app::MainForm& m, T Owner::*) {
    return Holder(m, static_cast<Owner*>(nullptr));
}
// The array a member pointer names, on the window: a list of arrays from several groups
// holds these.
template <auto Array>
auto& ArrayOf(app::MainForm& m) {
    return HolderOf(m, Array).*Array;
}

// Members: one element of an array, the elements after element 0, a single control.
template <auto Array, int Index>
std::vector<ui::Control*> Element(app::MainForm& m) {
    return {&ArrayOf<Array>(m)[Index]};
}
template <auto Array>
std::vector<ui::Control*> Zero(app::MainForm& m) {
    return Element<Array, 0>(m);
}
template <auto Array>
std::vector<ui::Control*> Further(app::MainForm& m) {
    std::vector<ui::Control*> out;
    const auto& array = ArrayOf<Array>(m);
    for (int i = 1; i <= array.UBound(); ++i)
        if (array.Exists(i)) out.push_back(&array[i]);
    return out;
}
template <auto Accessor>
std::vector<ui::Control*> One(app::MainForm& m) {
    return {&(HolderOf(m, Accessor).*Accessor)()};
}
template <int... Indices>
std::vector<ui::Control*> Label1s(app::MainForm& m) {
    return {&m.Label1[Indices]...};
}

}  // namespace fonts
