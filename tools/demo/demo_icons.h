#pragma once
// The demo folder's own icons, drawn here as small pictures and saved as GIF files.
#include <filesystem>
#include <string>

// Writes the bytes of a picture, its folder made first; an error when it cannot.
void SaveDemoPicture(const std::filesystem::path& file, const std::string& bytes);

// Writes under `out`: Bitmap/Point.gif, Pen.gif, Read_0.gif and Read_1.gif, WordAdd.gif,
// SenRead.gif, Setting.gif, the frame's skin pictures Skin*.gif and the grammar tree's
// GrammarItem.gif and GrammarTopic.gif, the scroll bars' ScrollThumb.gif, ScrollUp.gif and
// ScrollDown.gif, the word panel's WordMore.gif, dictation's RightTick.gif and Results.gif, the help icons' Help.gif and the tab
// strip's Tab1.gif to Tab9.gif.
void WriteDemoIcons(const std::filesystem::path& out);
