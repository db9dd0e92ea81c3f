#pragma once
// A lesson grown at its end record by record, measured as it grows, so that each new record
// is checked as the loader would check the whole text without the whole text being read and
// encoded again for every record.
#include <cstdint>
#include <string_view>

#include "content/lesson_size.h"

namespace editing {

class LessonGrowth {
public:
    // `lessonText` begins and ends with "*", as the add action finds a lesson to grow.
    explicit LessonGrowth(std::string_view lessonText);
    // Whether the loader would still open the lesson once `record` and its closing "*" are
    // appended (what UnloadableLessonNotice finds of the whole grown text).
    bool Fits(std::string_view record) const;
    void Append(std::string_view record);

private:
    content::LessonSize size_;
    std::uintmax_t fileBytes_ = 0;
};

}  // namespace editing
