/*
 * Checks how a word becomes the relative path of its recording, and which words get none.
 */
#include "audio/word_audio_path.h"

#include <gtest/gtest.h>

namespace audio {
namespace word_audio_path_test {

// The folder is the first whole character, not the first byte: "苹果" goes under "苹".
TEST(WordAudioPath, FolderByFirstCharacterCaseKept) {
    EXPECT_EQ(WordAudioRelativePath("Apple"), "\\Word\\A\\Apple.wav");
    EXPECT_EQ(WordAudioRelativePath("apple"), "\\Word\\a\\apple.wav");
    EXPECT_EQ(WordAudioRelativePath("don't"), "\\Word\\d\\don't.wav");
    EXPECT_EQ(WordAudioRelativePath("café"), "\\Word\\c\\café.wav");
    EXPECT_EQ(WordAudioRelativePath("苹果"), "\\Word\\苹\\苹果.wav");
}

// Separators and control characters are refused anywhere in the word.
TEST(WordAudioPath, WordsThatCouldLeaveTheFolderGiveNoPath) {
    for (const char* bad : {"", "..", "../SETTING/lib", "a/b", "a\\b", "..\\..\\x", "tab\tword", "new\nline"})
        EXPECT_FALSE(WordAudioRelativePath(bad).has_value()) << bad;
}

}  // namespace word_audio_path_test
}  // namespace audio
