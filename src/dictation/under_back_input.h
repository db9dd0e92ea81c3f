#pragma once
// Where the boxes that open under reverse dictation's input box stand: the word panel of a
// word spelt right and the hint box.
namespace app {
class MainForm;
}

namespace dictation {

// In the main window: at the input box's left, and 2160 twips under the input area's top as
// designed, or just under the area when a large font has made it taller than that leaves
// room for, so that the box never covers what is typed.
struct UnderBackInputPlace {
    double left = 0, top = 0;
};
UnderBackInputPlace UnderBackInput(const app::MainForm& m);

}  // namespace dictation
