#pragma once
// The check pictures of the demo folder: the panels' show/hide boxes and the video
// toolbar's subtitle buttons, drawn here and saved as small grey JPEG pictures.
#include <filesystem>

void WriteDemoCheckPictures(const std::filesystem::path& out);
