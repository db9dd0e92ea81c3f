#pragma once
// The tutorials' material of the demo folder: grammar texts for a few topics and items, the
// help pages with their link phrases, the question page, and the chart's recordings.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// SETTING/Grammar/*.txt, SETTING/word.rtf, download.rtf, sound.rtf, 1.txt, 2.txt (the
// samples in the Chinese code page) and question.htm.
void WriteDemoTutorialPages(const std::filesystem::path& out);

// SETTING/Sound/pron/<sound>.mp3, the 47 sounds spoken by espeak-ng and encoded by lame
// through `run` (a program and its arguments, never a shell line); `work` holds the WAV files.
void WriteDemoPhoneticRecordings(const std::filesystem::path& out, const std::filesystem::path& work,
                                 const std::function<bool(const std::vector<std::string>&)>& run);
