#pragma once
// Start-up's check of the custom-book titles read from the settings file.

namespace app {

class MainForm;

// After the slot defaults: a custom-book title (TM4, TM6 to TM8) that cannot name a folder,
// such as "..\..\x" from a damaged file, takes its slot's default (TM4 the one its twin
// among TM6 to TM8 took) and is handed to the add-sentence dialog, which tells the
// learner. The empty title stays.
void RefuseUnusableBookTitles(MainForm& m);

}  // namespace app
