/*
 * Holds the captions of the grammar tree and turns a chosen node into the file of its text. The
 * captions double as file names: the window joins them into a path, GrammarName cuts the topic off
 * again, and GrammarFile checks what is left and adds folder and extension. A caption changed here
 * therefore needs its text file renamed to match, including inner spaces such as the one in "worth
 * 的用法".
 */
#include "tutorials/grammar_tree.h"

#include "base/paths.h"

namespace tutorials {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference; its views point at string literals, which last as long. The topic does not enter the
// file name, so an item can move to another topic and keep its text, while two nodes with equal
// captions share one file. Added or removed entries also call for new counts in the header, and a
// tree of more than 230 nodes would outgrow kGrammarSearchLimit.
const std::vector<GrammarTopic>& GrammarTree() {
    static const std::vector<GrammarTopic> tree = {
        {"名词",
         {"名词复数的规则变化", "其它名词复数的规则变化", "名词复数的不规则变化", "不可数名词量的表示",
          "定语名词的复数", "不同国家的人的单复数", "名词的格"}},
        {"冠词和数词", {"不定冠词的用法", "定冠词的用法", "零冠词的用法", "冠词与形容词+名词结构", "冠词位置", "数词"}},
        {"代词",
         {"人称代词之主、宾格的替换", "代词的指代问题", "并列人称代词的排列顺序", "物主代词", "双重所有格", "反身代词",
          "相互代词", "指示代词", "疑问代词", "关系代词", "every, no, all, both, neither, nor",
          "none, few, some, any, one, ones", "代词比较辩异one, that和it", "one, another, the other", "“the”的妙用",
          "anyone,any one；no one,none；every,each", "both, either, neither, all, any, none", "many, much",
          "few, little, a few, a little"}},
        {"形容词和副词",
         {"形容词及其用法", "以-ly结尾的形容词", "用形容词表示类别和整体", "多个形容词修饰名词的顺序",
          "副词及其基本用法", "兼有两种形式的副词", "形容词与副词的比较级", "as + 形容词或副词原级 + as",
          "比较级形容词或副词 + than", "可修饰比较级的词", "many,old和far", "the + 最高级 + 比较范围",
          "和more有关的词组"}},
        {"动词",
         {"系动词", "什么是助动词", "助动词be的用法", "助动词have的用法", "助动词do 的用法", "助动词shall和will的用法",
          "助动词should,would的用法", "短语动词", "非谓语动词"}},
        {"动名词", {"动名词作主语、宾语和表语", "worth 的用法"}},
        {"动词不定式",
         {"不定式作宾语", "不定式作补语", "不定式主语", "It's for sb.和 It's of sb.", "不定式作表语", "不定式作定语",
          "不定式作状语", "用作介词的to", "省to 的动词不定式", "动词不定式的否定式", "不定式的特殊句型too…to…",
          "不定式的特殊句型so as to", "不定式的特殊句型Why not", "不定式的时态和语态", "动名词与不定式"}},
        {"特殊词精讲",
         {"stop doing,to do", "forget doing,to do", "remember doing,to do", "regret doing,to do", "cease doing,to do",
          "try doing,to do", "go on doing,to do", "be afraid doing,to do", "be interested doing,to do",
          "mean to doing,to do", "begin(start) doing,to do", "感官动词 + doing,to do"}},
        {"分词",
         {"分词作定语", "分词作状语", "连词+分词(短语)", "分词作补语", "分词作表语", "分词作插入语", "分词的时态",
          "分词的语态"}},
        {"独立主格", {"独立主格", "With的复合结构作独立主格"}},
        {"动词的时态",
         {"一般现在时的用法",
          "一般过去时的用法",
          "used to,be used to",
          "一般将来时",
          "be going to,will",
          "be to和be going to",
          "用现在进行时表示将来",
          "现在完成时",
          "比较过去时与现在完成时",
          "用于现在完成时的句型",
          "比较since和for",
          "since的四种用法",
          "延续动词与瞬间动词",
          "过去完成时",
          "用一般过去时代替完成时",
          "将来完成时",
          "现在进行时",
          "不用进行时的动词",
          "过去进行时",
          "将来进行时",
          "一般现在时代替将来时",
          "一般现在时代替过去时",
          "一般现在时代替完成时",
          "一般现在时代替进行时",
          "现在进行时代替将来时",
          "时态一致",
          "时态与时间状语"}},
        {"动词的语态",
         {"let 的用法", "短语动词的被动语态", "表示“据说”或“相信”的词组", "不用被动语态的情况", "主动形式表示被动意义",
          "被动形式表示主动意义", "need,want,require,worth"}},
        {"句子的种类", {"句子的种类", "感叹句结构", "强调句结构", "用助动词进行强调", "反意疑问句"}},
        {"倒装",
         {"倒装句之全部倒装", "倒装句之部分倒装", "以否定词开头作部分倒装", "so, neither, nor作部分倒装",
          "only在句首要倒装的情况", "as, though 引导的倒装句", "其他部分倒装"}},
        {"主谓一致",
         {"并列结构作主语时谓语用复数", "主谓一致中的靠近原则", "谓语动词与前面的主语一致", "谓语需用单数",
          "指代意义决定谓语的单复数", "与后接名词或代词保持一致"}},
        {"虚拟语气",
         {"真实条件句", "非真实条件句", "混合条件句", "虚拟条件句的倒装", "特殊的虚拟语气词：should", "wish的用法",
          "比较if only与only if", "It is (high) time that", "need“不必做”和“本不该做”"}},
        {"名词性从句",
         {"引导名词性从句的连接词", "名词性that-从句", "名词性wh-从句", "if, whether引导的名词从句", "否定转移"}},
        {"定语从句",
         {"关系代词引导的定语从句", "关系副词引导的定语从句", "判断关系代词与关系副词", "限制性和非限制性定语从句",
          "介词+关系词", "as, which 非限定性定语从句", "先行词和关系词二合一", "what,whatever;that,what; who,whoever",
          "关系代词that的用法"}},
        {"状语从句",
         {"地点状语从句", "方式状语从句", "原因状语从句", "目的状语从句", "结果状语从句", "条件状语从句",
          "让步状语从句", "比较while, when, as", "比较until和till", "表示“一…就…”的结构"}},
        {"连词",
         {"并列连词与并列结构", "比较and和or", "表示选择的并列结构", "表示转折或对比", "表原因关系", "比较so和 such"}},
        {"情态动词",
         {"情态动词的语法特征", "比较can 和be able to", "比较may和might", "比较have to和must", "must表示推测",
          "表示推测的用法", "情态动词+ have +过去分词", "should 和ought to", "had better表示最好",
          "would rather表示“宁愿”", "will和would", "情态动词的回答方式", "带to 的情态动词", "比较need和dare"}},
    };
    return tree;
}

std::string GrammarName(std::string_view fullPath) {
    // A byte search is enough in UTF-8, where the backslash byte never occurs inside a longer
    // character. In "代词\反身代词" the topic takes 6 bytes, so the backslash is at 6 and the name
    // starts at 7.
    const size_t slash = fullPath.find('\\');
    // Only the first backslash counts: "a\b\c" gives "b\c". A path that ends at its first
    // backslash gives an empty name, which GrammarFile turns away.
    return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
}

// Names reach this from the remembered GraLesson as well as from clicked nodes, so the check is
// made here for both.
std::optional<std::string> GrammarFile(std::string_view name) {
    const std::string file = std::string(name) + ".txt";
    // The empty name needs its own test because the file name checked beside it already carries
    // the extension and would be ".txt", not empty.
    if (name.empty() || !base::IsSafeFileName(file)) return std::nullopt;
    // The leading backslash marks a path relative to the program folder, against which the caller
    // has it resolved: "数词" gives "\SETTING\Grammar\数词.txt".
    return "\\SETTING\\Grammar\\" + file;
}

}  // namespace tutorials
