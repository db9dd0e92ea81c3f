/*
 * Pins the rules that turn a course title, at times with a lesson number, into its recording's
 * kind and file, its paths, and its download id and address, and checks the catalogue's order and
 * the parsing of stored lesson lists. The tests call free functions and compare what they return,
 * with no form and no file on disk, so they can run in any order. Titles are the lookup keys,
 * which is why near misses such as a trailing blank are among the cases.
 */
#include "content/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "content/book_list.h"
#include "content/download_ids.h"
#include "content/recording_rule.h"

namespace content {
namespace catalogue_test {

TEST(Catalogue, HoldsEightyEightPositionsInTreeOrder) {
    const auto all = CourseCatalogue("[自建]课本1", "[自建]甲", "[自建]课本3");
    ASSERT_EQ(all.size(), 88u);
    const struct {
        int position;
        const char* title;
    } cases[] = {
        {1, "英语口语8000句"},      {2, "英语900句"},    {3, "常用英语会话"},  {8, "新概念第一册美音版"},
        {35, "新概念第四册英音版"}, {36, "走遍美国"},    {37, "纵横美国"},     {38, "[电影]阿甘正传"},
        {67, "[电影]狮子王2"},      {68, "老友记第1季"}, {77, "老友记第10季"}, {78, "英语900句视频版"},
        {84, "365天口语大全"},      {85, "我的笔记本"},  {86, "[自建]课本1"},  {87, "[自建]甲"},
        {88, "[自建]课本3"},
    };
    // Positions count from 1, so position 88 reads all[87]; the size check above has to stop the
    // test first if the list is shorter.
    for (const auto& c : cases) EXPECT_EQ(all[c.position - 1], c.title) << c.position;
    // The course tree keys its nodes by title and leaves out a second course with the same one, so
    // a repeat here would hide a course.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 88u) << "titles are distinct";
}

TEST(Catalogue, AudioAndVideoBlocksFollowTheRecordingRule) {
    const auto& courses = BuiltInCourses();
    // Index i is position i + 1: 0 to 34 are the audio courses, 35 to 82 the video ones, 83 the
    // mixed course and 84 the notebook.
    for (int i = 0; i < 35; ++i) {
        EXPECT_EQ(VideoCourseRule(courses[i], 1).kind, RecordingKind::OrdinaryAudio) << courses[i];
    }
    for (int i = 35; i < 83; ++i) EXPECT_TRUE(IsVideoLesson(courses[i], 2)) << courses[i];
    EXPECT_EQ(VideoCourseRule(courses[83], 2).kind, RecordingKind::MixedCourse);
    EXPECT_EQ(VideoCourseRule(courses[84], 1).kind, RecordingKind::NoteBook);
}

TEST(Catalogue, TitleConventions) {
    EXPECT_TRUE(IsCustomBook("[自建]课本1"));
    EXPECT_TRUE(IsCustomBook("我的自建书"));
    EXPECT_FALSE(IsCustomBook("英语900句"));
    EXPECT_TRUE(IsNoteBook("我的笔记本"));
    EXPECT_FALSE(IsNoteBook("我的笔记本 "));
    EXPECT_TRUE(IsRunningTextBook("新概念第二册英音版"));
    EXPECT_FALSE(IsRunningTextBook("新概念第一册英音版"));
    EXPECT_TRUE(IsRunningTextBook("新东方背诵美文30篇"));
    EXPECT_TRUE(IsRunningTextBook("第二册"));  // a plain substring search, as documented
}

// Three lessons of 老友记 share one recording, so the file number is (lesson + 2) / 3 in whole
// numbers: lesson 6 gives 8 / 3 = 2 and lesson 7 gives 3. In 365天口语大全 the even lessons 2 and 296
// are video but 298 is audio, so evenness alone does not decide.
TEST(VideoCourseRuleTable, ExtensionAndFileNumber) {
    const struct {
        const char* title;
        int lesson;
        const char* ext;
        int file;
    } cases[] = {
        {"老友记第3季", 7, ".wmv", 3},
        {"老友记第3季", 1, ".wmv", 1},
        {"老友记第3季", 2, ".wmv", 1},
        {"老友记第3季", 3, ".wmv", 1},
        {"老友记第3季", 6, ".wmv", 2},
        {"老友记第10季", 4, ".wmv", 2},
        {"365天口语大全", 296, ".wmv", 296},
        {"365天口语大全", 297, ".mp3", 297},
        {"365天口语大全", 295, ".mp3", 295},
        {"365天口语大全", 2, ".wmv", 2},
        {"365天口语大全", 1, ".mp3", 1},
        {"365天口语大全", 298, ".mp3", 298},
        {"[电影]傲慢与偏见", 5, ".wmv", 5},
        {"新概念第二册视频版", 12, ".wmv", 12},
        {"新概念第二册美音版", 12, ".mp3", 12},
        {"英语900句", 3, ".mp3", 3},
        {"[电影]阿甘正传", 1, ".wmv", 1},
        {"傲慢与偏见", 1, ".wmv", 1},
        // Only a whole film title counts: no piece of one, nothing spanning two, no empty title.
        {"[电影]狮子王", 1, ".mp3", 1},
        {"狮子王3", 1, ".mp3", 1},
        {"[电影]", 1, ".mp3", 1},
        {"[电影]狮子王2 [电影]狮子王3", 1, ".mp3", 1},
        {"", 1, ".mp3", 1},
        {" ", 1, ".mp3", 1},
        {"[电影]哈利波特与魔法石", 1, ".wmv", 1},  // the first of the list
        {"[电影]狮子王3", 1, ".wmv", 1},           // in the film list though not in the catalogue
        {"[自建]课本1", 4, ".mp3", 4},
        {"走遍美国x", 1, ".mp3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.lesson));
        const auto r = VideoCourseRule(c.title, c.lesson);
        EXPECT_EQ(r.extension, c.ext);
        EXPECT_EQ(r.fileNumber, c.file);
    }
    const auto note = VideoCourseRule("我的笔记本", 3);
    EXPECT_EQ(note.extension, "");
    EXPECT_FALSE(LessonAudioPath("我的笔记本", 3));
}

TEST(RecordingPaths, NamesAndFolderSafety) {
    EXPECT_EQ(LessonAudioPath("新概念第一册美音版", 12), "\\Sound\\新概念第一册美音版\\12.mp3");
    // A recording's path takes the shared file number, 3 for lesson 7, whereas the lesson file
    // below keeps the lesson number itself, 0 included.
    EXPECT_EQ(LessonAudioPath("老友记第3季", 7), "\\Sound\\老友记第3季\\3.wmv");
    EXPECT_EQ(LessonFilePath("英语900句", 3), "\\Book\\英语900句\\3.dat");
    EXPECT_EQ(LessonFilePath("英语900句", 0), "\\Book\\英语900句\\0.dat");
    EXPECT_EQ(NoteFilePath(10), "\\Book\\我的笔记本\\10.dat");
    EXPECT_EQ(BookListPath("常用英语会话"), "\\SETTING\\BookList\\常用英语会话.dat");
    EXPECT_EQ(ResultsPath("常用英语会话"), "\\SETTING\\Results\\常用英语会话.dat");
    // Titles made from the learner's text never leave their folder.
    for (const char* bad : {"[自建]a\\..\\..\\x", "[自建]a/b", "..", ""}) {
        SCOPED_TRACE(bad);
        // In the first title one ".." leads back to \Book and the next to the root, so the lesson
        // file would land outside \Book.
        EXPECT_FALSE(LessonFilePath(bad, 1));
        EXPECT_FALSE(LessonAudioPath(bad, 1));
        EXPECT_FALSE(BookListPath(bad));
        EXPECT_FALSE(ResultsPath(bad));
    }
}

TEST(DownloadIds, TableLookupAndAddress) {
    EXPECT_EQ(DownloadIdTable().size(), 28u);
    const struct {
        const char* title;
        const char* id;
    } cases[] = {
        {"新概念第一册美音版", "xgnyy1myb"},
        {"新概念第一册英音版", "xgnyy1yyb"},
        {"英语900句经典版", "yy900jdb"},
        {"疯狂英语句子速成", "fkyyjzsc"},
        {"轻松美语会话", "qsmyhh"},
        {"轻松美语会话口袋丛书", "qsmyhhkdcs"},
        {"英语900句", ""},
        {"英语口语8000句", ""},
        {"走遍美国", ""},
        {"365天口语大全", ""},
        {"我的笔记本", ""},
        {"[自建]课本1", ""},
        {"新概念第一册美音版 ", ""},
        {"从abc到流利口语", ""},  // a blank or letter case differs
    };
    for (const auto& c : cases) EXPECT_EQ(DownloadIdFor(c.title), c.id) << c.title;
    for (const auto& row : DownloadIdTable()) {
        // An id goes into the address as a path segment just as it stands, so it is held to
        // characters that need no escaping.
        EXPECT_EQ(std::string(row.id).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    }
    EXPECT_EQ(DownloadAddress("http://127.0.0.1:8080/a/", "xgnyy1myb", 12), "http://127.0.0.1:8080/a/xgnyy1myb/12.mp3");
    EXPECT_FALSE(DownloadAddress("http://127.0.0.1:8080/a/", "", 12));
}

TEST(BookList, TitlesBetweenMarks) {
    const struct {
        const char* text;
        std::vector<std::string> titles;
    } cases[] = {
        {"^t1^t2^", {"t1", "t2"}},
        {"^第一课^第二课^第三课^", {"第一课", "第二课", "第三课"}},
        {"^t1^t2", {"t1"}},  // text after the last mark is ignored
        {"^t1^t2^\r\n", {"t1", "t2"}},
        {"^", {}},
        {"", {}},
        {"^^", {""}},
        {"^a^^b^", {"a", "", "b"}},
    };
    // A mark closes the title before it, so "^" alone holds none and "^^" holds one empty title.
    // Empty titles are kept because a lesson's number is its place in the list: in "^a^^b^" the
    // title b stays lesson 3.
    for (const auto& c : cases) EXPECT_EQ(ParseBookList(c.text), c.titles) << c.text;
}

// A list that lost its opening "^" keeps its first title whole, whatever character it
// begins with; every later mark is a "^" found by byte search.
TEST(BookList, AListWithoutItsOpeningMarkKeepsItsFirstTitleWhole) {
    const struct {
        const char* text;
        std::vector<std::string> titles;
    } cases[] = {
        {"第一课^第二课^", {"第一课", "第二课"}},
        {"Lesson 1^Lesson 2^", {"Lesson 1", "Lesson 2"}},
        {"＾第一课^第二课^", {"＾第一课", "第二课"}},  // a full-width mark is not "^"
        {"^ＡＢＣ会话^（一）^", {"ＡＢＣ会话", "（一）"}},
        {"Ａ^Ｂ^", {"Ａ", "Ｂ"}},
        {"^𠀀课^😀^", {"𠀀课", "😀"}},
        {"😀第一课^第二课^", {"😀第一课", "第二课"}},
        {"a", {}},  // no mark: no entry
    };
    // Byte search is enough in UTF-8, where "^" is 0x5E and the bytes of longer characters are
    // 0x80 or above, so no mark is found inside ＾ or 😀.
    for (const auto& c : cases) EXPECT_EQ(ParseBookList(c.text), c.titles) << c.text;
}

}  // namespace catalogue_test
}  // namespace content
