#pragma once
// Which stored texts a settings field can hold, by the kind of value it carries. A stored
// text a field cannot hold (damage, or a value from outside the program) is not put into
// force: start-up reads the field's first-start default instead, so every start has a
// value the program itself could have written, and that value reads back the same at the
// next start.
#include <string_view>

namespace app::settings {

// Whether the text starts with a number, the one that AsNumber reads.
bool StartsWithNumber(std::string_view field);
// A number: a text that starts with a finite number.
bool TakesNumber(std::string_view field);
// A whole number: a number that a whole-number variable can hold once rounded.
bool TakesWhole(std::string_view field);
// A truth value as AsTruth reads one.
bool TakesTruth(std::string_view field);
// A colour read as a number (ColourValue of AsNumber), and one read as a whole number
// itself (AsColour).
bool TakesColourNumber(std::string_view field);
bool TakesColour(std::string_view field);

}  // namespace app::settings
