#pragma once
// The check pictures of the demo folder: the panels' show/hide boxes and the video
// toolbar's subtitle buttons, drawn here and saved as small grey JPEG pictures.
#include <filesystem>

void WriteDemoCheckPictures(const std::filesystem::path& out);

// The dialogs' background pictures face01.jpg to face06.jpg: a dark title band over a
// light page, each of its dialog's size at 96 dpi.
void WriteDemoDialogBackgrounds(const std::filesystem::path& out);
