#pragma once
// The error the ui layer raises for a value the windowing platform would refuse
// (a negative width, an element beyond UBound, focus to a hidden control).
// The form is left exactly as it was, so a caller may guard one step and go on.
#include <stdexcept>
#include <string>

namespace ui {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace ui
