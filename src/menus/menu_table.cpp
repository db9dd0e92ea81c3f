#include "menus/menu_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "menus/shared_lists.h"

namespace menus {
namespace {

enum Flag : unsigned { T = 1, H = 2, D = 4 };  // ticked, hidden, disabled at creation

struct Ticks {
    int first = -1, last = -1;  // array indices ticked at creation
};
constexpr Ticks kNoTicks{};
constexpr Ticks kAllTicked{0, 99};
constexpr Ticks Ticked(int first, int last) { return {first, last}; }

// One row is one entry, or a whole item array drawn from a shared list.
struct Row {
    int depth;
    std::string_view name;
    int index;
    std::string_view caption;
    unsigned flags;
    bool fromList = false;
    SharedList list = SharedList::ReadCounts;
    int from = 0;    // first list item used
    int count = -1;  // number of list items used; -1 the rest
    Ticks ticks{};
};

constexpr Row M(std::string_view name, std::string_view caption) {
    return {0, name, kNoIndex, caption, 0};
}
constexpr Row E(int depth, std::string_view name, std::string_view caption, unsigned flags = 0) {
    return {depth, name, kNoIndex, caption, flags};
}
constexpr Row A(int depth, std::string_view name, int index, std::string_view caption,
                unsigned flags = 0) {
    return {depth, name, index, caption, flags};
}
constexpr Row L(int depth, std::string_view name, SharedList list, Ticks ticks = kNoTicks,
                int from = 0, int count = -1) {
    return {depth, name, 0, "", 0, true, list, from, count, ticks};
}

using enum SharedList;

// Depth 0 opens a top-level menu; an entry holds the rows of greater depth that follow it.
// Each top-level menu is marked with its number, the first step of a path (EntryAtPath).
constexpr Row kRows[] = {
    // Top-level menu 0
    M("WordCueMenu", "填空提示"),
    A(1, "WordCueMenuSet", 0, "词义 (F1)"),
    A(1, "WordCueMenuSet", 1, "字母 (F2)"),
    A(1, "WordCueMenuSet", 2, "读词 (F3)"),
    A(1, "WordCueMenuSet", 3, "音标 (F4)"),
    A(1, "WordCueMenuSet", 4, "单词 (F5)"),
    // Top-level menu 1
    M("RecordSet", "跟读对比"),
    A(1, "RecordModeSet", 0, "自动模式"),
    A(1, "RecordModeSet", 1, "手动模式"),
    E(1, "unq", "-"),
    E(1, "WordReadNum", "单词朗读次数"),
    L(2, "WordReadNumSet", ReadCounts, kNoTicks, 1),
    E(1, "WordIntTime", "单词间隔时间"),
    L(2, "WordIntTimeSet", Intervals, kNoTicks, 0, 9),
    E(1, "vju", "-"),
    E(1, "RecordModeRead", "句子朗读次数"),
    L(2, "RecordModeReadSet", ReadCounts),
    E(1, "RecordReadTime", "句子间隔时间"),
    L(2, "RecordReadTimeSet", Intervals),
    E(1, "mbn", "-"),
    E(1, "RecordPlayRate", "播放速度"),
    L(2, "RecordSpeedSet", Speeds),
    E(1, "WordToolColor", "单词标注色"),
    E(1, "mds", "-"),
    E(1, "WordLate", "词义缓出"),
    // Top-level menu 2
    M("StudyMode", "学习模式"),
    A(1, "WriteModeSet", 0, "句子填写"),
    A(1, "WriteModeSet", 1, "自由拼写"),
    A(1, "WriteModeSet", 2, "逆向听写"),
    // Top-level menu 3
    M("MiniSet", "迷你模式设置"),
    E(1, "MiniBack", "上一句"),
    E(1, "MiniNext", "下一句"),
    E(1, "MiniPlay", "朗读"),
    E(1, "qty", "-"),
    E(1, "MiniPause", "暂停"),
    E(1, "MiniPlayMode", "播放模式"),
    A(2, "LessonReturnSet", 0, "当前课程内循环播放"),
    A(2, "LessonReturnSet", 1, "当前教材内循环播放"),
    E(1, "uvq", "-"),
    E(1, "MiniModeRead", "朗读次数"),
    L(2, "MiniModeReadSet", ReadCounts),
    E(1, "MiniReadTime", "间隔时间"),
    L(2, "MiniReadTimeSet", Intervals),
    E(1, "MiniPlayRate", "播放速度"),
    L(2, "MiniSpeedSet", Speeds),
    E(1, "tsn", "-"),
    E(1, "MiniChinese", "隐藏中文"),
    E(1, "MinFont", "字体设置"),
    L(2, "MiniSize", FontCommands),
    A(1, "MiniExit", 0, "-"),
    A(1, "MiniExit", 1, "退出"),
    // Top-level menu 4
    M("BackSet", "逆向听写设置"),
    L(1, "BackWriteModeSet", SubModes),
    E(1, "mhw", "-"),
    E(1, "BackTestCase", "听写模式"),
    L(2, "BackTestSet", PracticeTest, Ticked(1, 1)),
    E(1, "BackCueOrder", "提示顺序"),
    L(2, "BackOrderNum", HintOrders),
    E(1, "uis", "-"),
    E(1, "SetBackPass", "设置过关分数"),
    L(2, "SetPass", PassMarks),
    E(1, "LookTip", "查看评分标准"),
    E(1, "LookBackResults", "查看听写成绩"),
    E(1, "ghd", "-"),
    E(1, "BackModeRead", "朗读次数"),
    L(2, "BackModeReadSet", ReadCounts, kAllTicked),
    E(1, "BackReadTime", "间隔时间"),
    L(2, "BackReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "BackPlayRate", "播放速度"),
    L(2, "BackSpeedSet", Speeds),
    E(1, "ihl", "-"),
    E(1, "BackReadWord", "拼写后读词", T),
    E(1, "BackSetChinese", "隐藏中文"),
    // Top-level menu 5
    M("OrderSet", "句子排序设置"),
    E(1, "OrderModeRead", "朗读次数"),
    L(2, "OrderModeReadSet", ReadCounts, kAllTicked),
    E(1, "OrderReadTime", "间隔时间"),
    L(2, "OrderReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "OrderPlayRate", "播放速度"),
    L(2, "OrderSpeedSet", Speeds),
    E(1, "pbc", "-"),
    E(1, "WordOrderSet", "单词顺序"),
    A(2, "WordOrderTab", 0, "按单词首字母排列"),
    A(2, "WordOrderTab", 1, "按单词长度排列"),
    E(1, "OrderSetChinese", "隐藏中文"),
    // Top-level menu 6
    M("RightMenu", "右键菜单"),
    L(1, "PlaySpeedSet", Speeds, kAllTicked),
    // Top-level menu 7
    M("Yl", "英汉互译设置"),
    A(1, "RSW", 0, "看中文点出英文", T),
    A(1, "RSW", 1, "看英文点出中文", T),
    A(1, "RSW", 2, "听读音点出中英文", T),
    E(1, "tyh", "-"),
    E(1, "YlPlayRate", "播放速度"),
    L(2, "YlSpeedSet", Speeds),
    E(1, "FaceSel", "界面设置"),
    A(2, "FaceColor", 0, "英文遮挡色"),
    A(2, "FaceColor", 1, "中文遮挡色"),
    // Top-level menu 8
    M("WriteSet", "听写测试设置"),
    L(1, "LookWriteModeSet", SubModes),
    E(1, "uyq", "-"),
    E(1, "ModeSelect", "选择拼写方式", H),
    E(2, "WordMode2", "单词拼写", T),
    E(2, "WordMode1", "句子拼写", T),
    E(1, "ms1", "-", H),
    E(1, "ToTestMode", "听写模式"),
    L(2, "PenStudySet", PracticeTest),
    E(1, "rvt", "-"),
    E(1, "SetCueOrder", "提示顺序"),
    L(2, "CueOrderNum", HintOrders),
    E(1, "OpenAutoCue", "开启自动提示"),
    E(1, "CueOption", "自动提示选项"),
    E(2, "CueChinese", "提示词义"),
    E(2, "CueFrist", "提示字母"),
    E(2, "CueRead", "提示读音"),
    E(2, "CuePron", "提示音标"),
    E(2, "CueWord", "提示单词"),
    E(1, "ms7", "-"),
    E(1, "WriteSet0", "设置过关分数"),
    L(2, "WriteFraSet", PassMarks, kAllTicked),
    E(1, "WriteSet6", "查看评分标准"),
    E(1, "LookResults", "查看听写成绩"),
    E(1, "ms2", "-"),
    E(1, "WriteModeRead", "朗读次数"),
    L(2, "WriteModeReadSet", ReadCounts, kAllTicked),
    E(1, "WriteReadTime", "间隔时间"),
    L(2, "WriteReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "WritePlayRate", "播放速度"),
    L(2, "WriteSpeedSet", Speeds),
    E(1, "sym", "-"),
    E(1, "WriteReadWord", "拼写后读词", T),
    E(1, "SenSetChinese", "显示中文"),
    // Top-level menu 9
    M("ClickSet", "句子回想设置"),
    E(1, "ClickModeRead", "朗读次数"),
    L(2, "ClickModeReadSet", ReadCounts, kAllTicked),
    E(1, "ClickReadTime", "间隔时间"),
    L(2, "ClickReadTimeSet", Intervals, Ticked(1, 8)),
    E(1, "ClickPlayRate", "播放速度"),
    L(2, "ClickSpeedSet", Speeds),
    E(1, "ms5", "-"),
    E(1, "ClickSetChinese", "显示中文"),
    // Top-level menu 10
    M("SenModeSet", "句子浏览设置"),
    E(1, "SenModeRead", "朗读次数"),
    L(2, "SenModeReadSet", ReadCounts, kAllTicked),
    E(1, "SenReadTime", "间隔时间"),
    L(2, "SenReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "SenPlayRate", "播放速度"),
    L(2, "SenSpeedSet", Speeds),
    E(1, "ytl", "-"),
    E(1, "SenModeChinese", "显示中文"),
    E(1, "CopySen", "复制文本到剪切板"),
    E(1, "ms3", "-"),
    E(1, "ms4", "-", H),
    E(1, "SetPlayMode", "播放模式"),
    A(2, "SenReadSet", 0, "手动进入下一句", T),
    A(2, "SenReadSet", 1, "自动进入下一句", T),
    E(1, "SenRecordMain", "录音引擎"),
    A(2, "SenRecSet", 0, "录音引擎1"),
    A(2, "SenRecSet", 1, "录音引擎2"),
    E(1, "uyd", "-"),
    E(1, "AutoNextLesson", "自动跳转下一课", T),
    // Top-level menu 11
    M("AllModeSet", "全文模式设置"),
    E(1, "SetKeySen", "设当前句为重点句"),
    E(1, "PointSen", "只显示重点句"),
    E(1, "ms9", "-"),
    E(1, "ToNote", "将当前句导入笔记本"),
    E(1, "SelectNote", "选择笔记本"),
    A(2, "CurrentNoteIndex", 0, "第1笔记本"),
    A(2, "CurrentNoteIndex", 1, "第2笔记本"),
    A(2, "CurrentNoteIndex", 2, "第3笔记本"),
    A(2, "CurrentNoteIndex", 3, "第4笔记本"),
    A(2, "CurrentNoteIndex", 4, "第5笔记本"),
    A(2, "CurrentNoteIndex", 5, "第6笔记本"),
    A(2, "CurrentNoteIndex", 6, "第7笔记本"),
    A(2, "CurrentNoteIndex", 7, "第8笔记本"),
    A(2, "CurrentNoteIndex", 8, "第9笔记本"),
    A(2, "CurrentNoteIndex", 9, "第10笔记本"),
    E(1, "irk", "-"),
    E(1, "SetAllAnno", "查看/添加当前句注释"),
    E(1, "SetKeyWord", "设置重点词"),
    E(1, "ms38", "-"),
    E(1, "FaceSet", "界面设置"),
    E(2, "SetBackColor", "设置背景颜色"),
    A(3, "BackColorSet", 0, "默认"),
    A(3, "BackColorSet", 1, "护眼色（浅灰）"),
    A(3, "BackColorSet", 2, "护眼色（标准）"),
    A(3, "BackColorSet", 3, "-"),
    A(3, "BackColorSet", 4, "自定义"),
    E(2, "SetSenColor", "设置重点句颜色"),
    E(2, "KeyWordColor", "设置重点词颜色"),
    E(1, "SetFontSize", "字体设置"),
    E(2, "AllModeFont", "全文模式字体设置"),
    L(3, "AllFontSize", FontCommands),
    E(2, "SenModeFont", "单句模式字体设置"),
    L(3, "SenSize", FontCommands),
    E(1, "ms6", "-"),
    E(1, "ShowIndex", "显示句子序号"),
    A(1, "bms", 0, "复制文本到剪切板"),
    A(1, "bms", 1, "-"),
    E(1, "AllModeRead", "朗读次数"),
    L(2, "AllModeReadSet", ReadCounts, kAllTicked),
    E(1, "AllReadTime", "间隔时间"),
    L(2, "AllReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "PlayRate", "播放速度"),
    L(2, "AllSpeedSet", Speeds, kAllTicked),
    A(1, "bjk", 1, "-"),
    A(1, "bjk", 2, "启用中文朗读"),
    A(1, "bjk", 3, "中文朗读设置"),
    A(1, "bjk", 4, "-"),
    E(1, "AllReadLesson", "全文朗读"),
    E(1, "PauseReadLesson", "暂停朗读", D),
    A(1, "hwt", 0, "朗读结束后"),
    A(2, "ReadEnd", 0, "停止全文朗读"),
    A(2, "ReadEnd", 1, "重新开始全文朗读"),
    A(2, "ReadEnd", 2, "跳转下一课"),
    A(1, "hwt", 1, "-"),
    E(1, "WordStudyMode", "单词学习模式"),
    A(2, "WordPoint", 0, "浏览模式", T),
    A(2, "WordPoint", 1, "看单词点出释义"),
    A(2, "WordPoint", 2, "看释义点出单词"),
    A(2, "WordPoint", 3, "听发音点出单词和释义"),
    E(1, "CloseWordList", "隐藏单词列表"),
    A(1, "ytg", 0, "-"),
    A(1, "ytg", 1, "音量调节"),
    A(1, "ytg", 2, "选择发音引擎"),
    A(1, "ytg", 3, "-"),
    A(1, "ytg", 4, "辅助功能"),
    A(2, "HelpTool", 0, "句子编辑"),
    A(3, "SenEdit", 0, "修改句子"),
    A(3, "SenEdit", 1, "拆分句子"),
    A(3, "SenEdit", 2, "合并句子"),
    A(4, "TwoSen", 0, "将当前句与上一句合并"),
    A(4, "TwoSen", 1, "将当前句与下一句合并"),
    A(3, "SenEdit", 3, "删除句子"),
    A(2, "HelpTool", 1, "语音调整"),
    A(2, "HelpTool", 2, "音标教程"),
    A(2, "HelpTool", 3, "语法教程"),
    A(2, "HelpTool", 4, "统计信息"),
    A(2, "HelpTool", 5, "自建课本"),
    A(1, "ytg", 5, "-"),
    A(1, "ytg", 6, "添加句子"),
    A(1, "ytg", 7, "设置电子语音"),
    A(1, "ytg", 8, "添加真人语音"),
    A(1, "ytg", 9, "-"),
    A(1, "ytg", 10, "课程编辑"),
    A(1, "ytg", 11, "删除当前句子"),
    // Top-level menu 12
    M("PenModeSet", "自由拼写设置"),
    L(1, "PenWriteModeSet", SubModes),
    E(1, "obv", "-"),
    E(1, "ModeSelect2", "选择拼写方式", H),
    E(2, "PenMode2", "单词拼写", T),
    E(2, "PenMode1", "句子拼写", T),
    E(1, "ms8", "-", H),
    E(1, "PenModeRead", "朗读次数"),
    L(2, "PenModeReadSet", ReadCounts, kAllTicked),
    E(1, "PenReadTime", "间隔时间"),
    L(2, "PenReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "PenPlayRate", "播放速度"),
    L(2, "PenSpeedSet", Speeds),
    E(1, "ocr", "-"),
    E(1, "SetEnglishText", "隐藏英文"),
    E(1, "SetChineseText", "隐藏中文"),
    // Top-level menu 13
    M("CurrentWordModeSet", "单词填空设置"),
    A(1, "SetTheWord", 0, "使用说明"),
    A(1, "SetTheWord", 1, "-"),
    E(1, "ModeCue", "提示选项"),
    E(2, "CurrentWordChinese", "提示词义", T),
    E(2, "CurrentWordFrist", "提示字母"),
    E(2, "CurrentWordRead", "提示读音", T),
    E(2, "CurrentWordPron", "提示音标", T),
    E(2, "CurrentWordEnglish", "提示单词", T),
    E(1, "CurrentWordPlayRate", "播放速度"),
    L(2, "CurrentWordSpeedSet", Speeds),
    E(1, "ReadWordSen", "读词后朗读句子", T),
    E(1, "cml", "-"),
    E(1, "GetChinese", "隐藏中文"),
    // Top-level menu 14
    M("WordMenu", "单词菜单"),
    E(1, "ReadThisWord", "复读单词"),
    E(1, "AddKeyWord", "设重点词"),
    E(1, "WriteThisWord", "用该单词做填空"),
    E(1, "CutThisWord", "拆分词组"),
    E(1, "EditWord", "编辑当前单词"),
    A(2, "EditSet", 0, "修改词义"),
    A(2, "EditSet", 1, "修改音标"),
    A(2, "EditSet", 2, "修改单词"),
    A(2, "EditSet", 3, "修改语音"),
    A(2, "EditSet", 4, "-"),
    A(2, "EditSet", 5, "添加词组"),
    E(1, "WebWord", "网络查词"),
    A(2, "WebFindWord", 0, "查询单词"),
    A(2, "WebFindWord", 1, "查询单词"),
    A(2, "WebFindWord", 2, "查询单词"),
    A(2, "WebFindWord", 3, "查询单词"),
    A(2, "WebFindWord", 4, "查询单词"),
    A(2, "WebFindWord", 5, "-"),
    A(2, "WebFindWord", 6, "选择词典"),
    A(3, "WordDic", 0, "词霸"),
    A(3, "WordDic", 1, "有道"),
    A(3, "WordDic", 2, "海词"),
    A(3, "WordDic", 3, "必应"),
    E(1, "rmn", "-"),
    E(1, "WordSetSen", "将当前句设为重点句"),
    E(1, "WordSetNote", "将当前句导入笔记本"),
    E(1, "WordSetAll", "查看/添加当前句注释"),
    // Top-level menu 15
    M("VideoModeSet", "视频播放设置"),
    E(1, "VideoSetEnglish", "关闭英文字幕"),
    E(1, "VideoSetChinese", "关闭中文字幕"),
    A(1, "htm", 0, "-"),
    A(1, "htm", 1, "自动跳转下一课"),
    A(1, "htm", 2, "-"),
    E(1, "AllScreen", "全屏播放"),
    E(1, "VideoFont", "字体设置"),
    A(2, "VideoSize", 0, "英文"),
    A(2, "VideoSize", 1, "中文"),
    A(2, "VideoSize", 2, "-"),
    A(2, "VideoSize", 3, "恢复默认"),
    E(1, "mts", "-"),
    E(1, "VideoPlayRate", "播放速度"),
    L(2, "VideoSpeedSet", Speeds),
    // Top-level menu 16
    M("WordListSet", "单词列表"),
    E(1, "ListAddWord", "从课文导入单词"),
    E(1, "ListDelWord", "删除当前单词"),
    E(1, "smu", "-"),
    E(1, "ToRecordMode", "切换至词句联动"),
    E(1, "ListToWrite", "切换至填空练习"),
    E(1, "LookWordFind", "词组单词解释"),
    E(1, "CutListWord", "拆分词组"),
    A(1, "WebListWord", 0, "网络查词"),
    A(1, "WebListWord", 1, "-"),
    A(1, "WebListWord", 2, "查看并朗读单词所在句"),
    E(1, "WordListSen", "将单词所在句设为重点句"),
    E(1, "WordListNote", "将单词所在句导入笔记本"),
};

void Append(std::vector<MenuEntryDef>& out, std::vector<int>& openAt, int menu, int depth,
            std::string_view name, int index, std::string_view caption, unsigned flags) {
    openAt.resize(depth + 1);
    MenuEntryDef e;
    e.menu = menu;
    e.depth = depth;
    e.name = name;
    e.index = index;
    e.caption = caption;
    e.parent = depth == 0 ? -1 : openAt[depth - 1];
    e.ticked = flags & T;
    e.hidden = flags & H;
    e.disabled = flags & D;
    openAt[depth] = static_cast<int>(out.size());
    out.push_back(e);
}

std::vector<MenuEntryDef> Expand() {
    std::vector<MenuEntryDef> out;
    std::vector<int> openAt;  // table position of the last entry seen at each depth
    int menu = -1;
    for (const Row& r : kRows) {
        if (r.depth == 0) ++menu;
        if (!r.fromList) {
            Append(out, openAt, menu, r.depth, r.name, r.index, r.caption, r.flags);
            continue;
        }
        auto items = Items(r.list).subspan(r.from);
        if (r.count >= 0) items = items.first(r.count);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            unsigned flags = (i >= r.ticks.first && i <= r.ticks.last) ? unsigned{T} : 0u;
            Append(out, openAt, menu, r.depth, r.name, i, items[i].caption, flags);
        }
    }
    return out;
}

}  // namespace

const std::vector<MenuEntryDef>& MenuTable() {
    static const std::vector<MenuEntryDef> table = Expand();
    return table;
}

int FindEntry(std::string_view name, int index) {
    const auto& t = MenuTable();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].name == name && t[i].index == index) return static_cast<int>(i);
    return -1;
}

std::vector<int> ChildrenOf(int position) {
    std::vector<int> children;
    const auto& t = MenuTable();
    for (std::size_t i = position + 1; i < t.size() && t[i].depth > t[position].depth; ++i)
        if (t[i].parent == position) children.push_back(static_cast<int>(i));
    return children;
}

bool HasChildren(int position) {
    const auto& t = MenuTable();
    return position >= 0 && position + 1 < static_cast<int>(t.size()) &&
           t[position + 1].parent == position;
}

int EntryAtPath(std::span<const int> path) {
    if (path.empty()) return -1;
    const auto& t = MenuTable();
    int current = -1;
    int menusSeen = -1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].depth == 0 && ++menusSeen == path[0]) {
            current = static_cast<int>(i);
            break;
        }
    }
    for (std::size_t step = 1; step < path.size() && current >= 0; ++step) {
        int position = 0;
        int found = -1;
        for (int child : ChildrenOf(current)) {
            if (t[child].hidden) continue;  // a hidden entry takes no position
            if (position++ == path[step]) {
                found = child;
                break;
            }
        }
        current = found;
    }
    return current;
}

std::string_view TopLevelMenuName(int number) {
    int seen = -1;
    for (const auto& e : MenuTable())
        if (e.depth == 0 && ++seen == number) return e.name;
    return {};
}

IndexRange ArrayRange(std::string_view name) {
    IndexRange r;
    for (const auto& e : MenuTable()) {
        if (e.name != name || !e.IsArrayMember()) continue;
        if (r.first == kNoIndex || e.index < r.first) r.first = e.index;
        if (r.last == kNoIndex || e.index > r.last) r.last = e.index;
    }
    return r;
}

}  // namespace menus
