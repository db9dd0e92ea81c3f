#pragma once
// The inside of the tutorials subsystem: the grammar tutorial, the phonetic chart, the
// document viewer with the help pages, and the commands of the "更多" menu, for
// tutorials's own files and tests. Other subsystems call it through tutorials/face.h.
#include <memory>

#include "tutorials/face.h"

namespace tutorials {

class Inside final : public Tutorials {
public:
    explicit Inside(app::MainForm& form);
    ~Inside() override;

    // The face's procedures.
    void tsn_Click() override;
    void DownLoadLesson_Click() override;
    void WebSite_Click() override;
    void ShowGrammarTutorial() override;

private:
    // The windows the face names, built before it (tutorials.cpp).
    struct Windows;
    Inside(app::MainForm& form, std::unique_ptr<Windows> windows);

    std::unique_ptr<Windows> windows_;
    app::MainForm& m;
};

// The inside of `tutorials`, which MakeTutorials built (for tutorials's own tests).
inline Inside& InsideOf(Tutorials& tutorials) { return static_cast<Inside&>(tutorials); }

}  // namespace tutorials
