// Where a lesson's recording lies and whether the lesson is a video lesson.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

inline constexpr std::string_view kMp3 = ".mp3";
inline constexpr std::string_view kWmv = ".wmv";

// The 30 film titles tested as plain text (each followed by one blank).
std::string_view FilmTitleList();

enum class RecordingKind {
    FriendsSeries,  // "老友记...": one video file per three lessons
    VideoCourse,    // named video courses, films, "...册视频版"
    MixedCourse,    // "365天口语大全": video or audio by lesson
    NoteBook,       // no recording of its own
    OrdinaryAudio,  // every other title: an MP3 per lesson, fetched when missing
};

struct RecordingName {
    RecordingKind kind = RecordingKind::OrdinaryAudio;
    std::string extension;  // ".mp3" or ".wmv"; empty for the notebook course
    int fileNumber = 0;     // 0 for the notebook course
};

// The rule's first matching row decides.
RecordingName VideoCourseRule(std::string_view courseTitle, int lessonNumber);

// A lesson is a video lesson exactly when the rule gives ".wmv".
bool IsVideoLesson(std::string_view courseTitle, int lessonNumber);

// "\Sound\<course>\<k><ext>", or nullopt when the course title could leave the folder
// or the lesson has no recording of its own.
std::optional<std::string> LessonAudioPath(std::string_view courseTitle, int lessonNumber);

// A word recording's path is the word players' (audio/word_audio_path.h).

// "\Book\<course>\<lesson>.dat", or nullopt for a course title that could leave the folder.
std::optional<std::string> LessonFilePath(std::string_view courseTitle, int lessonNumber);

// "\SETTING\BookList\<course>.dat" and "\SETTING\Results\<course>.dat", checked likewise.
std::optional<std::string> BookListPath(std::string_view courseTitle);
std::optional<std::string> ResultsPath(std::string_view courseTitle);

// "\Book\我的笔记本\<n>.dat".
std::string NoteFilePath(int notebook);

}  // namespace content
