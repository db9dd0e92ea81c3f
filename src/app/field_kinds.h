#pragma once
// The kinds of settings field: how start-up puts a field's text into its target and how
// the writer makes the text from it again. A row of the field table is a kind applied to
// the target's accessor (app/field_targets.h), so each field names its target once, with
// its name and its first-start default.
//
// Each kind says which stored texts it can hold (app/settings_file.h); start-up reads the
// field's first-start default in place of any other. A text the target still refuses is
// not put back: the target keeps its value.
#include <optional>
#include <string>
#include <string_view>

#include "app/field_takes.h"
#include "app/settings_fields.h"
#include "app/settings_file.h"
#include "base/text.h"
#include "ui/control.h"
#include "ui/guarded.h"
#include "ui/menu.h"

namespace app::settings {

// The writer only reads its targets; the accessors are shared with the restores.
inline MainForm& Reading(const MainForm& m) { return const_cast<MainForm&>(m); }

using WholeTarget = int& (*)(MainForm&);
using NumberTarget = double& (*)(MainForm&);
using TextTarget = std::string& (*)(MainForm&);
using TickTarget = ui::Menu& (*)(MainForm&);
using ControlTarget = ui::Control& (*)(MainForm&);
using ColourTarget = long& (*)(MainForm&);

// A whole number (the leading number, halves to even).
template <WholeTarget get>
void RestoreWhole(MainForm& m, std::string_view t) {
    if (const auto v = AsWhole(t)) get(m) = *v;
}
template <WholeTarget get>
std::string SourceWhole(const MainForm& m) {
    return NumberText(get(Reading(m)));
}
template <WholeTarget get>
constexpr FieldRow WholeRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreWhole<get>, SourceWhole<get>, TakesWhole};
}

// A number as read, fraction kept.
template <NumberTarget get>
void RestoreNumber(MainForm& m, std::string_view t) {
    get(m) = AsNumber(t);
}
template <NumberTarget get>
std::string SourceNumber(const MainForm& m) {
    return NumberText(get(Reading(m)));
}
template <NumberTarget get>
constexpr FieldRow NumberRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreNumber<get>, SourceNumber<get>, TakesNumber};
}

// A text, unchanged.
template <TextTarget get>
void RestoreText(MainForm& m, std::string_view t) {
    get(m) = std::string(t);
}
template <TextTarget get>
std::string SourceText(const MainForm& m) {
    return get(Reading(m));
}
template <TextTarget get>
constexpr FieldRow TextRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreText<get>, SourceText<get>};
}

// The tick of a menu item as a truth value; a text that is none leaves the tick.
template <TickTarget get>
void RestoreTick(MainForm& m, std::string_view t) {
    if (const auto ticked = AsTruth(t)) get(m).SetChecked(*ticked);
}
template <TickTarget get>
std::string SourceTick(const MainForm& m) {
    return TruthText(get(Reading(m)).Checked());
}
template <TickTarget get>
constexpr FieldRow TickRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreTick<get>, SourceTick<get>, TakesTruth};
}

// A colour variable, the field read as a number and taken as a whole number.
template <ColourTarget get>
void RestoreColour(MainForm& m, std::string_view t) {
    if (const auto c = ColourValue(AsNumber(t))) get(m) = *c;
}
template <ColourTarget get>
std::string SourceColour(const MainForm& m) {
    return NumberText(double(get(Reading(m))));
}
template <ColourTarget get>
constexpr FieldRow ColourRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreColour<get>, SourceColour<get>, TakesColourNumber};
}

// A control's back colour, the field read as a number and taken as a whole number (an
// empty field is black).
template <ControlTarget get>
void RestoreBackColour(MainForm& m, std::string_view t) {
    if (const auto c = ColourValue(AsNumber(t))) get(m).SetBackColor(*c);
}
template <ControlTarget get>
std::string SourceBackColour(const MainForm& m) {
    return NumberText(double(get(Reading(m)).BackColor()));
}
template <ControlTarget get>
constexpr FieldRow BackColourRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreBackColour<get>, SourceBackColour<get>, TakesColourNumber};
}

// A control's back colour read as a whole number itself: a text that is no number at all
// (the empty text too) leaves the colour.
template <ControlTarget get>
void RestoreWholeBackColour(MainForm& m, std::string_view t) {
    if (const auto c = AsColour(t)) get(m).SetBackColor(*c);
}
template <ControlTarget get>
constexpr FieldRow WholeBackColourRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreWholeBackColour<get>, SourceBackColour<get>, TakesColour};
}

// A font's face name and size. A size below a point shows no text, and a name longer than
// any font family's is no face: the field cannot hold them.
inline constexpr double kSmallestFontSize = 1;
inline constexpr int kLongestFontName = 64;  // UTF-16 code units
inline bool TakesFontSize(std::string_view t) {
    if (!TakesNumber(t)) return false;
    const double size = AsNumber(t);
    return size >= kSmallestFontSize && size <= ui::Control::kMaxFontSize;
}
inline bool TakesFontName(std::string_view t) { return !t.empty() && base::Len(t) <= kLongestFontName; }
template <ControlTarget get>
void RestoreFontName(MainForm& m, std::string_view t) {
    ui::Guarded([&] { get(m).SetFontName(t); });
}
template <ControlTarget get>
std::string SourceFontName(const MainForm& m) {
    return get(Reading(m)).Font().Name;
}
template <ControlTarget get>
constexpr FieldRow FontNameRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreFontName<get>, SourceFontName<get>, TakesFontName};
}
template <ControlTarget get>
void RestoreFontSize(MainForm& m, std::string_view t) {
    ui::Guarded([&] { get(m).SetFontSize(AsNumber(t)); });
}
template <ControlTarget get>
std::string SourceFontSize(const MainForm& m) {
    return NumberText(get(Reading(m)).Font().Size);
}
template <ControlTarget get>
constexpr FieldRow FontSizeRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreFontSize<get>, SourceFontSize<get>, TakesFontSize};
}

// A control's top in twips.
template <ControlTarget get>
void RestoreTop(MainForm& m, std::string_view t) {
    ui::Guarded([&] { get(m).SetTop(AsNumber(t)); });
}
template <ControlTarget get>
std::string SourceTop(const MainForm& m) {
    return NumberText(get(Reading(m)).Top());
}
template <ControlTarget get>
constexpr FieldRow TopRow(std::string_view holds, std::string_view firstStart) {
    return {holds, firstStart, RestoreTop<get>, SourceTop<get>, TakesNumber};
}

}  // namespace app::settings
