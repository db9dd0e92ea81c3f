#pragma once
// A damaged file is told of when it is opened, not at every read that follows: a reload of
// the lesson, or the next lesson of the same course reading the same results file, says
// nothing again. Once a read finds another file, or this one whole, the next damage is
// news again.
#include <string>
#include <string_view>

namespace content {

class DamageToldOnce {
public:
    // Whether a read of `file` that was `whole` or not is to be told.
    bool FirstTime(std::string_view file, bool whole) {
        if (whole) {
            told_.clear();
            return false;
        }
        if (told_ == file) return false;
        told_ = std::string(file);
        return true;
    }

private:
    std::string told_;  // the file last read damaged; empty since a whole read
};

}  // namespace content
