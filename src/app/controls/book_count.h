#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/form.h"
#include "ui/label.h"

namespace app {

class BookCountControls {
    ui::Form& window_;

public:
    explicit BookCountControls(ui::Form& window) : window_(window) {}
    BookCountControls(const BookCountControls&) = delete;
    BookCountControls& operator=(const BookCountControls&) = delete;

    // The number of lessons of the current course, counted from its results file.
    ui::Label& BookLessonCountLabel = window_.Add<ui::Label>("BookLessonCountLabel");
};

}  // namespace app
