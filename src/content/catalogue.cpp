/*
 * Keeps the built-in course titles in one fixed table and classifies a course by its title text
 * alone. CourseCatalogue copies the table and appends the custom titles. The title tests never
 * consult the table: they compare with separate constants and a caption, so a title respelled in
 * one place must be respelled in the others or it stops matching.
 */
#include "content/catalogue.h"

namespace content {

const std::array<std::string_view, kBuiltInCourseCount>& BuiltInCourses() {
    // Static storage keeps the returned reference valid for the whole run. A title too many fails
    // to compile, but one too few leaves an empty title at the end.
    static constexpr std::array<std::string_view, kBuiltInCourseCount> kCourses = {
        // audio courses, positions 1 to 35
        "英语口语8000句",
        "英语900句",
        "常用英语会话",
        "出国实用英语会话",
        "常用口语1000句",
        "办公室实用英语口语",
        "英语会话300句",
        "新概念第一册美音版",
        "新概念第二册美音版",
        "新概念第三册美音版",
        "新概念第四册美音版",
        "美国观光英语会话",
        "疯狂英语句子速成",
        "轻松美语会话",
        "新英语900句基础篇",
        "新英语900句生活篇",
        "英语口语900句",
        "新东方英语口语开口篇",
        "新东方英语口语提高篇",
        "真实生活口语",
        "雅思口语必背句",
        "英语900句经典版",
        "轻松美语会话口袋丛书",
        "英语会话入门与提高",
        "商务英语口语900句",
        "新东方背诵美文30篇",
        "英语四级听力真题",
        "实用旅游口语",
        "从ABC到流利口语",
        "十天学会简单英语",
        "名人励志演讲",
        "新概念第一册英音版",
        "新概念第二册英音版",
        "新概念第三册英音版",
        "新概念第四册英音版",
        // video courses, positions 36 to 84
        "走遍美国",
        "纵横美国",
        "[电影]阿甘正传",
        "[电影]肖申克的救赎",
        "[电影]费城故事",
        "[电影]奔腾年代",
        "[电影]傲慢与偏见",
        "[电影]泰坦尼克号",
        "[电影]蒙娜丽莎的微笑",
        "[电影]BJ单身日记",
        "[电影]公主日记",
        "[电影]居家男人",
        "[电影]美丽心灵",
        "[电影]电子情书",
        "[电影]逃跑的新娘",
        "[电影]老爸向前冲",
        "[电影]哈利波特与魔法石",
        "[电影]海底总动员",
        "[电影]功夫熊猫1",
        "[电影]功夫熊猫2",
        "[电影]怪物史莱克1",
        "[电影]怪物史莱克2",
        "[电影]怪物史莱克3",
        "[电影]冰河世纪1",
        "[电影]冰河世纪2",
        "[电影]冰河世纪3",
        "[电影]玩具总动员",
        "[电影]马达加斯加1",
        "[电影]马达加斯加2",
        "[电影]马达加斯加3",
        "[电影]狮子王1",
        "[电影]狮子王2",
        "老友记第1季",
        "老友记第2季",
        "老友记第3季",
        "老友记第4季",
        "老友记第5季",
        "老友记第6季",
        "老友记第7季",
        "老友记第8季",
        "老友记第9季",
        "老友记第10季",
        "英语900句视频版",
        "实用英语情景会话",
        "新概念第一册视频版",
        "新概念第二册视频版",
        "新概念第三册视频版",
        "新概念第四册视频版",
        "365天口语大全",
        // position 85
        "我的笔记本",
    };
    return kCourses;
}

std::vector<std::string> CourseCatalogue(std::string_view newBook1, std::string_view newBook2,
                                         std::string_view newBook3) {
    // Position p sits at index p - 1, so the custom books land at indexes 85 to 87. An empty
    // custom title still takes its place.
    std::vector<std::string> titles(BuiltInCourses().begin(), BuiltInCourses().end());
    titles.emplace_back(newBook1);
    titles.emplace_back(newBook2);
    titles.emplace_back(newBook3);
    return titles;
}

bool IsCustomBook(std::string_view title) { return title.find(kCustomBookMark) != std::string_view::npos; }

bool IsNoteBook(std::string_view title) { return title == kNoteBook; }

// The adjacent literals join into one string, with a single "$" between titles.
std::string_view AllTextStyleBooks() {
    return "$新概念第二册美音版$新概念第三册美音版$新概念第四册美音版$新概念第二册视频版$"
           "新概念第三册视频版$新概念第四册视频版$新概念第二册英音版$新概念第三册英音版$"
           "新概念第四册英音版$新东方背诵美文30篇$";
}

bool IsRunningTextBook(std::string_view currentBook) {
    // The title is searched for without its "$" marks, so part of a listed title matches too, and
    // an empty title is found at 0 and gives true.
    return AllTextStyleBooks().find(currentBook) != std::string_view::npos;
}

}  // namespace content
