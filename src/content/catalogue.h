// The fixed list of courses, in the order the course tree shows them, and the title
// conventions other code tests. A course is known by its title alone, compared exactly.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kNoteBook = "我的笔记本";
inline constexpr std::string_view kFirstCourse = "英语口语8000句";
inline constexpr std::string_view kCustomBookMark = "自建";
inline constexpr std::string_view kCustomBookPrefix = "[自建]";
inline constexpr int kCatalogueSize = 88;
inline constexpr int kBuiltInCourseCount = 85;  // positions 1 to 85, the notebook included
inline constexpr int kNotebookCount = 10;
inline constexpr int kCustomBookLessons = 100;

// Default titles of the three custom books (a stored "0" stands for these).
inline constexpr std::array<std::string_view, 3> kDefaultCustomBooks = {"[自建]课本1", "[自建]课本2", "[自建]课本3"};

// Positions 1 to 85: 35 audio courses, 49 video courses, then the notebook course.
const std::array<std::string_view, kBuiltInCourseCount>& BuiltInCourses();

// All 88 positions: the built-in courses, then the three custom book titles.
std::vector<std::string> CourseCatalogue(std::string_view newBook1, std::string_view newBook2,
                                         std::string_view newBook3);

// A title holding "自建" anywhere is a custom book.
bool IsCustomBook(std::string_view title);
bool IsNoteBook(std::string_view title);

// The full-text page lays a lesson out as running text when the current course occurs
// anywhere in this caption (a plain substring test, as the page has always done).
std::string_view AllTextStyleBooks();
bool IsRunningTextBook(std::string_view currentBook);

}  // namespace content
