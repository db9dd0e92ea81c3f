/*
 * Fills the demo folder's SETTING tree with tutorial pages and phonetic recordings. Page text is
 * held here as UTF-8 literals and leaves by two routes: grammar texts go through the shared
 * document writer, while the RTF pages, import samples and question page are saved as exact bytes,
 * the RTF and samples first turned into GBK. The recordings are made from the kDemoPhonemes table
 * by outside programs started through the caller's `run`. A page that cannot be written throws and
 * ends the build, whereas a sound that cannot be made is only reported.
 */
#include "demo_tutorials.h"

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "base/document.h"
#include "base/encoding.h"
#include "demo_phonemes.h"

namespace fs = std::filesystem;

namespace {

void SaveBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the GBK bytes and \r\n pairs unchanged. The temporary stream closes at the
    // end of this statement, before the check below looks at the file.
    std::ofstream(file, std::ios::binary) << bytes;
    if (!fs::exists(file)) throw std::runtime_error("cannot write " + file.string());
}

void SaveDocument(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    if (!base::WriteDocumentText(file, text)) throw std::runtime_error("cannot write " + file.string());
}

// An RTF page in the Chinese code page, `body` already in RTF with \b, \cf1 (dark red),
// \cf2 (blue), \ul and \par; Chinese characters as \'hh pairs.
std::string RtfPage(std::string_view body) {
    // The colour table starts with an empty entry, so \cf1 is the red one and \cf2 the blue. \fs
    // counts half-points, so \fs21 is 10.5 pt. The first brace stays open until the return.
    std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                      "{\\f1\\fswiss\\fcharset0 Arial;}}{\\colortbl ;\\red160\\green0\\blue0;\\red0\\green70\\blue160;}"
                      "\\pard\\f0\\fs21 ";
    // The body is UTF-8; its characters outside ASCII become GBK escapes.
    const std::string gbk = base::Utf8ToGbk(body);
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : gbk) {
        // Where char is signed, a GBK byte would be negative, pass the ASCII test and give a wrong
        // table index; hence the cast. Byte 0xb5 becomes \'b5: 0xb5 >> 4 is 11, 'b', and 0xb5 & 15
        // is 5.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            out += "\\'";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out + "\\par}";
}

struct GrammarText {
    // Becomes the file name, with ".txt" added.
    const char* name;
    const char* text;
};

// A few topics and items; the item "独立主格" shares its topic's file. The rest stay missing,
// so the tutorial's "文件不存在" can be seen.
constexpr GrammarText kGrammar[] = {
    {"名词", "名词\r\n\r\n名词是表示人、事物、地点或抽象概念的词，分为可数名词和不可数名词。\r\n"
             "可数名词有单数和复数两种形式：a book, two books。\r\n"},
    {"名词复数的规则变化", "名词复数的规则变化\r\n\r\n1. 一般加 -s：book → books\r\n"
                           "2. 以 s, x, ch, sh 结尾加 -es：box → boxes, watch → watches\r\n"
                           "3. 辅音字母加 y 结尾，变 y 为 i 再加 -es：city → cities\r\n"},
    {"代词", "代词\r\n\r\n代词用来代替名词，包括人称代词、物主代词、反身代词、指示代词等。\r\n"},
    {"反身代词", "反身代词\r\n\r\nmyself, yourself, himself, herself, itself, ourselves, yourselves, themselves\r\n"
                 "例：He taught himself English. 他自学英语。\r\n"},
    {"独立主格", "独立主格\r\n\r\n独立主格结构由名词或代词加分词、形容词等构成，在句中作状语。\r\n"
                 "例：The work done, we went home. 工作做完了，我们就回家了。\r\n"},
    {"比较so和 such", "比较so和 such\r\n\r\nso 修饰形容词或副词：so fast；such 修饰名词：such a fast car。\r\n"},
    {"特殊的虚拟语气词：should", "特殊的虚拟语气词：should\r\n\r\n"
                                 "在 suggest, insist, order 等词后的宾语从句中用 (should) + 动词原形。\r\n"
                                 "例：I suggest that he (should) go at once.\r\n"},
};

}  // namespace

void WriteDemoTutorialPages(const fs::path& out) {
    const fs::path setting = out / "SETTING";
    // This loop must run first: it also writes "反身代词" in the document format, and the SaveBytes
    // call after it replaces that file. That call picks the entry by position 3, so a new entry
    // belongs after it or the index must change.
    for (const GrammarText& g : kGrammar) SaveDocument(setting / "Grammar" / (std::string(g.name) + ".txt"), g.text);
    // "反身代词" is plain Chinese-code-page text, as older grammar files are.
    SaveBytes(setting / "Grammar" / "反身代词.txt", base::Utf8ToGbk(kGrammar[3].text));

    // The braces limit each format to its own phrase. The blue underlined words carry no address
    // in the RTF.
    SaveBytes(setting / "word.rtf",
              RtfPage("{\\b\\fs28 单词词形变化说明}\\par\\par"
                      "单词面板的变化行列出单词的{\\b 复数}、{\\b 过去式}、{\\b 过去分词}、{\\b 现在分词}和"
                      "{\\b 比较级}等形式。\\par"
                      "{\\cf1 注意：}不规则变化需要单独记忆，例如 {\\i go - went - gone}。\\par\\par"
                      "更多说明请{\\cf2\\ul 点击这里}在浏览器中查看。"));
    SaveBytes(setting / "download.rtf", RtfPage("{\\b\\fs28 离线语音包}\\par\\par"
                                                "安装离线语音包后，没有录音的单词和句子也能用电子语音朗读。\\par\\par"
                                                "{\\cf2\\ul 下载地址1（推荐）}\\par"
                                                "{\\cf2\\ul 下载地址2（备选）}\\par\\par"
                                                "{\\cf1 提示：}下载后按页面上的说明安装，然后重新启动本程序。"));
    SaveBytes(setting / "sound.rtf", RtfPage("{\\b\\fs28 语音制作使用说明}\\par\\par"
                                             "1. 点击{\\b “添加MP3”}，把录音命名为课号加“.mp3”放入弹出的目录；\\par"
                                             "2. 点击{\\b “打开”}播放录音；\\par"
                                             "3. 句子开始时点击{\\cf2 “开始点”}，结束时点击{\\cf1 “结束点”}；\\par"
                                             "4. 点击{\\b “下一句”}继续，最后点击“保存”。"));
    // The bulk import's two samples, as a learner saves them from a text editor.
    SaveBytes(setting / "1.txt", base::Utf8ToGbk("Good morning.\r\n早上好。\r\nSee you later.\r\n回头见。\r\n"));
    // The same sentences as 1.txt with the Chinese line first, so both line orders are covered.
    SaveBytes(setting / "2.txt", base::Utf8ToGbk("早上好。\r\nGood morning.\r\n回头见。\r\nSee you later.\r\n"));
    // Stays UTF-8, as its own meta charset declares.
    SaveBytes(setting / "question.htm",
              "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>常见问题</title></head>\n"
              "<body><h1>常见问题</h1>\n"
              "<h2>没有声音怎么办？</h2><p>在“语音调整”中换用备用引擎，或检查系统的音量。</p>\n"
              "<h2>怎样添加自己的句子？</h2><p>打开“自建课本”的一课，在弹出的窗口中输入英文和中文句子。</p>\n"
              "<h2>音标怎样发音？</h2><p>打开“辅助功能”中的“音标教程”，点击音标即可听到发音。</p>\n"
              "</body></html>\n");
}

// `work` must already exist, since only the output folder is created here.
void WriteDemoPhoneticRecordings(const fs::path& out, const fs::path& work,
                                 const std::function<bool(const std::vector<std::string>&)>& run) {
    const fs::path folder = out / "SETTING" / "Sound" / "pron";
    fs::create_directories(folder);
    for (const DemoPhoneme& p : kDemoPhonemes) {
        const std::string sound(p.sound);
        const fs::path mp3 = folder / (sound + ".mp3");
        // Existing recordings are kept, so a second run makes only the absent ones. After changing
        // a mnemonic, delete its mp3 to have it spoken again.
        if (fs::exists(mp3)) continue;
        // The number is the entry's index in the table, which works only while `p` is a reference
        // into the array: "si", the fifth entry, gives pron-4.wav.
        const fs::path wav = work / ("pron-" + std::to_string(&p - kDemoPhonemes.data()) + ".wav");
        const bool made =
            run({"espeak-ng", "-v", "en-gb", "-s", "120", "-w", wav.string(), "[[" + std::string(p.espeak) + "]]"}) &&
            run({"lame", "--quiet", "-b", "64", wav.string(), mp3.string()});
        if (!made) std::cerr << "demo: the recording of " << sound << " could not be made\n";
    }
}
