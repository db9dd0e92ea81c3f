/*
 * Derives file paths from a course title and a lesson number. VideoCourseRule sorts the title into
 * a kind and settles extension and file number; IsVideoLesson and LessonAudioPath both ask it, so
 * they cannot disagree. The other paths need no rule, only a title that passes the file name
 * check. Nothing here looks at the disk.
 */
#include "content/recording_rule.h"

#include <array>

#include "base/paths.h"
#include "content/catalogue.h"

namespace content {

namespace {

// The array size must equal the number of titles: a spare slot would be an empty view, and an
// empty title would then match it.
constexpr std::array<std::string_view, 6> kNamedVideoCourses = {"走遍美国",       "纵横美国",   "英语900句视频版",
                                                                "[电影]阿甘正传", "傲慢与偏见", "实用英语情景会话"};

constexpr std::string_view kFriendsPrefix = "老友记";
constexpr std::string_view kVideoBookSuffix = "册视频版";
constexpr std::string_view kMixedCourse = "365天口语大全";
constexpr int kMixedVideoLimit = 297;

// A film counts by its whole title: an empty title or a piece of one is no film.
bool IsFilmTitle(std::string_view title) {
    std::string_view rest = FilmTitleList();
    while (!rest.empty()) {
        const size_t blank = rest.find(' ');
        // Titles are cut at blanks, so one that holds a blank itself could not be found.
        if (rest.substr(0, blank) == title && !title.empty()) return true;
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return false;
}

bool IsNamedVideoCourse(std::string_view title) {
    for (const auto named : kNamedVideoCourses) {
        if (title == named) return true;
    }
    return IsFilmTitle(title);
}

std::optional<std::string> UnderCourseFolder(std::string_view top, std::string_view course, std::string_view leaf) {
    // Only the course is checked; top and leaf must come from the program itself.
    if (!base::IsSafeFileName(course)) return std::nullopt;
    std::string path = "\\";
    path += top;
    path += "\\";
    path += course;
    path += "\\";
    path += leaf;
    return path;
}

std::optional<std::string> SettingFile(std::string_view folder, std::string_view course) {
    if (!base::IsSafeFileName(course)) return std::nullopt;
    return "\\SETTING\\" + std::string(folder) + "\\" + std::string(course) + ".dat";
}

}  // namespace

std::string_view FilmTitleList() {
    // Each piece needs its closing blank, or its last title would run into the first of the next
    // piece.
    return "[电影]哈利波特与魔法石 [电影]泰坦尼克号 [电影]肖申克的救赎 [电影]费城故事 "
           "[电影]电子情书 [电影]BJ单身日记 [电影]老爸向前冲 [电影]傲慢与偏见 [电影]公主日记 "
           "[电影]玩具总动员 [电影]冰河世纪1 [电影]冰河世纪2 [电影]冰河世纪3 [电影]功夫熊猫1 "
           "[电影]功夫熊猫2 [电影]怪物史莱克1 [电影]怪物史莱克2 [电影]怪物史莱克3 [电影]海底总动员 "
           "[电影]蒙娜丽莎的微笑 [电影]逃跑的新娘 [电影]居家男人 [电影]美丽心灵 [电影]奔腾年代 "
           "[电影]马达加斯加1 [电影]马达加斯加2 [电影]马达加斯加3 [电影]狮子王1 [电影]狮子王2 "
           "[电影]狮子王3 ";
}

RecordingName VideoCourseRule(std::string_view title, int n) {
    // Comparing UTF-8 prefixes and suffixes byte-wise is the same as comparing the
    // first three or last four characters.
    if (title.starts_with(kFriendsPrefix)) {
        // Rounds n / 3 up: lessons 4, 5 and 6 all give file 2.
        const int file = n % 3 == 0 ? n / 3 : n / 3 + 1;
        return {RecordingKind::FriendsSeries, std::string(kWmv), file};
    }
    if (title.ends_with(kVideoBookSuffix) || IsNamedVideoCourse(title)) {
        return {RecordingKind::VideoCourse, std::string(kWmv), n};
    }
    if (title == kMixedCourse) {
        // Even lessons below the limit are video: 296 gives ".wmv", while 295, 297 and 298 give
        // ".mp3".
        const bool video = n < kMixedVideoLimit && n % 2 == 0;
        return {RecordingKind::MixedCourse, std::string(video ? kWmv : kMp3), n};
    }
    if (IsNoteBook(title)) return {RecordingKind::NoteBook, "", 0};
    return {RecordingKind::OrdinaryAudio, std::string(kMp3), n};
}

bool IsVideoLesson(std::string_view title, int n) { return VideoCourseRule(title, n).extension == kWmv; }

std::optional<std::string> LessonAudioPath(std::string_view title, int n) {
    const RecordingName name = VideoCourseRule(title, n);
    // The notebook's file number 0 and empty extension must not reach the path.
    if (name.kind == RecordingKind::NoteBook) return std::nullopt;
    return UnderCourseFolder("Sound", title, std::to_string(name.fileNumber) + name.extension);
}

std::optional<std::string> LessonFilePath(std::string_view title, int n) {
    // Takes the lesson number itself, not the rule's file number: lessons sharing one video still
    // have a text file each.
    return UnderCourseFolder("Book", title, std::to_string(n) + ".dat");
}

std::optional<std::string> BookListPath(std::string_view title) { return SettingFile("BookList", title); }

std::optional<std::string> ResultsPath(std::string_view title) { return SettingFile("Results", title); }

std::string NoteFilePath(int notebook) {
    // The folder is a fixed name and the leaf a number, so there is no title to refuse.
    return "\\Book\\" + std::string(kNoteBook) + "\\" + std::to_string(notebook) + ".dat";
}

}  // namespace content
