// The rows of the popup menus of the word panel and the word list ("单词菜单", "单词列表"), entry by
// entry in menu order. The menu window builds every menu in menu-bar order (menus/menu_rows.h).
#include "menus/menu_rows.h"

namespace dictionary {
namespace {

using namespace menus::rows;

constexpr menus::MenuRow kWordMenuRows[] = {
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
};

constexpr menus::MenuRow kWordListSetRows[] = {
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

}  // namespace

menus::MenuRows WordMenuRows() { return kWordMenuRows; }
menus::MenuRows WordListSetRows() { return kWordListSetRows; }

}  // namespace dictionary
