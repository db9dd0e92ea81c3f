// The RTF reader: one pass over the bytes with a small state per group.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/document.h"
#include "base/encoding.h"
#include "base/text.h"

namespace base {
namespace {

// Deeper groups share their parent's state, so hostile nesting costs no memory.
constexpr size_t kMaxDepth = 1000;
constexpr int kDefaultCodePage = 936;                      // the system code page of the original files
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

int CharsetToCodePage(int charset, int ansiCodePage) {
    switch (charset) {
        // "ANSI" and "default" are the document's code page: Chinese writers name
        // fonts of charset 0 for runs in code page 936.
        case 0:
        case 1: return ansiCodePage;
        case 2: return 1252;  // symbol fonts
        case 77: return 1252;
        case 128: return 932;
        case 129: return 949;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        case 255: return 437;
        default: return ansiCodePage;
    }
}

enum class Word {
    Par,
    Line,
    Tab,
    Row,
    Cell,
    Uc,
    U,
    Font,
    Charset,
    FontCodePage,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    FontTable,
    Skip,
    Bin,
    Plain,
    Emdash,
    Endash,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Bullet,
    Space,
    LowAnsi,
    HighAnsi,
    DoubleByte,
    AssociatedFont,
    ComplexScript,
    RegularScript,
    FontScript,
    // Character formats, read only when the caller asks for the styled runs.
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    FontSize,
    ForeColor,
    ColorTable,
    Red,
    Green,
    Blue,
};

// Never destroyed: the save at a lost window system runs from exit() and reads the file it
// merges into.
const std::unordered_map<std::string_view, Word>& Words() {
    static const auto& words = *new std::unordered_map<std::string_view, Word>{
        {"par", Word::Par},
        {"sect", Word::Par},
        {"page", Word::Par},
        {"line", Word::Line},
        {"tab", Word::Tab},
        {"row", Word::Row},
        {"cell", Word::Cell},
        {"uc", Word::Uc},
        {"u", Word::U},
        {"f", Word::Font},
        {"fcharset", Word::Charset},
        {"cpg", Word::FontCodePage},
        {"ansicpg", Word::AnsiCodePage},
        {"ansi", Word::Ansi},
        {"mac", Word::Mac},
        {"pc", Word::Pc},
        {"pca", Word::Pca},
        {"deff", Word::DefaultFont},
        {"fonttbl", Word::FontTable},
        {"loch", Word::LowAnsi},
        {"hich", Word::HighAnsi},
        {"dbch", Word::DoubleByte},
        {"af", Word::AssociatedFont},
        {"rtlch", Word::ComplexScript},
        {"ltrch", Word::RegularScript},
        {"fcs", Word::FontScript},
        {"bin", Word::Bin},
        {"plain", Word::Plain},
        {"emdash", Word::Emdash},
        {"endash", Word::Endash},
        {"lquote", Word::Lquote},
        {"rquote", Word::Rquote},
        {"ldblquote", Word::Ldblquote},
        {"rdblquote", Word::Rdblquote},
        {"bullet", Word::Bullet},
        {"emspace", Word::Space},
        {"enspace", Word::Space},
        {"qmspace", Word::Space},
        {"b", Word::Bold},
        {"i", Word::Italic},
        {"ul", Word::Underline},
        {"uld", Word::Underline},
        {"uldb", Word::Underline},
        {"ulw", Word::Underline},
        {"ulth", Word::Underline},
        {"ulnone", Word::UnderlineNone},
        {"fs", Word::FontSize},
        {"cf", Word::ForeColor},
        {"colortbl", Word::ColorTable},
        {"red", Word::Red},
        {"green", Word::Green},
        {"blue", Word::Blue},
        // Destinations whose content is not document text.
        {"stylesheet", Word::Skip},
        {"info", Word::Skip},
        {"pict", Word::Skip},
        {"object", Word::Skip},
        {"header", Word::Skip},
        {"headerl", Word::Skip},
        {"headerr", Word::Skip},
        {"headerf", Word::Skip},
        {"footer", Word::Skip},
        {"footerl", Word::Skip},
        {"footerr", Word::Skip},
        {"footerf", Word::Skip},
        {"footnote", Word::Skip},
        {"fldinst", Word::Skip},
        {"listtable", Word::Skip},
        {"listoverridetable", Word::Skip},
        {"revtbl", Word::Skip},
        {"rsidtbl", Word::Skip},
        {"xmlnstbl", Word::Skip},
        {"pntext", Word::Skip},
        {"listtext", Word::Skip},
        {"nonshppict", Word::Skip},
        {"filetbl", Word::Skip},
        {"author", Word::Skip},
        {"operator", Word::Skip},
        {"title", Word::Skip},
        {"subject", Word::Skip},
        {"comment", Word::Skip},
        {"doccomm", Word::Skip},
        {"keywords", Word::Skip},
        {"themedata", Word::Skip},
        {"colorschememapping", Word::Skip},
        {"latentstyles", Word::Skip},
        {"datastore", Word::Skip},
        {"objdata", Word::Skip},
        {"bkmkstart", Word::Skip},
        {"bkmkend", Word::Skip},
        {"shpinst", Word::Skip},
        {"generator", Word::Skip},
        {"mmathPr", Word::Skip},
        {"pgdsctbl", Word::Skip},
    };
    return words;
}

// Word processors name a font for each kind of text: low ANSI (ASCII), high ANSI (one
// byte from 0x80) and double-byte (Chinese, Japanese). \loch, \hich and \dbch say which
// kind follows; \f sets the font of that kind and \af after a kind sets that kind's font.
enum TextKind { kLowAnsi, kHighAnsi, kDoubleByte, kKindCount };

bool IsDoubleByteCodePage(int codePage) {
    return codePage == 936 || codePage == 950 || codePage == 932 || codePage == 949 || codePage == 54936;
}

// The character format in force, as the document names it (indexes into its tables).
struct CharState {
    int font = -1;       // -1: the document's default font
    int halfPoints = 0;  // 0: not given
    int color = 0;       // 0: the automatic colour
    bool bold = false, italic = false, underline = false;
    bool operator==(const CharState&) const = default;
};

struct GroupState {
    CharState chars;
    bool colorTable = false;  // inside the colour table
    int ucSkip = 1;
    std::array<int, kKindCount> codePages{kDefaultCodePage, kDefaultCodePage, kDefaultCodePage};
    int kind = -1;               // the kind named last; -1 while none is
    bool complexScript = false;  // \af names the right-to-left font (after \rtlch, \fcs1)
    bool skip = false;           // a destination whose text is ignored
    bool fontTable = false;      // inside the font table

    void SetAll(int codePage) {
        codePages.fill(codePage);
        kind = -1;
    }
    // The code page of a byte from 0x80: after \loch (which names ASCII only) it can
    // only be double-byte or high ANSI, and a double-byte font tells which.
    int CodePageOfHighByte() const {
        if (kind < 0) return codePages[kHighAnsi];
        if (kind != kLowAnsi) return codePages[kind];
        for (const int k : {kDoubleByte, kLowAnsi})
            if (IsDoubleByteCodePage(codePages[k])) return codePages[k];
        return codePages[kHighAnsi];
    }
};

struct FontInfo {
    int charset = -1;
    int codePage = 0;       // from \cpg, wins over the charset
    std::string nameBytes;  // the name as the table writes it, in the font's code page
    std::string name;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class RtfReader {
public:
    // `in` starts at the document's opening brace.
    // With `styles`, the reader also keeps the runs of equal character format.
    RtfReader(std::string_view in, bool styles) : in_(in), styles_(styles) { out_.reserve(in.size()); }

    std::vector<StyledRun> TakeRuns() { return std::move(runs_); }
    // After Run: the document was read to its end (its own group closed, nothing but
    // blanks after it) and every code-page byte decoded.
    bool ReadWhole() const {
        if (!done_ || lostBytes_) return false;
        for (size_t i = pos_; i < in_.size(); ++i)
            if (in_[i] != ' ' && in_[i] != '\r' && in_[i] != '\n' && in_[i] != '\t' && in_[i] != '\0') return false;
        return true;
    }

    std::string Run() {
        const size_t n = in_.size();
        while (pos_ < n && !done_) {
            const char c = in_[pos_];
            switch (c) {
                case '{':
                    OpenGroup();
                    ++pos_;
                    break;
                case '}':
                    CloseGroup();
                    ++pos_;
                    break;
                case '\\':
                    ++pos_;
                    Control();
                    break;
                case '\r':
                case '\n': ++pos_; break;
                default: Text(); break;
            }
        }
        FlushBytes();
        FlushSurrogate();
        // The document's closing paragraph mark is not part of the text.
        if (lastParEnd_ == out_.size() && out_.size() >= 2) out_.resize(out_.size() - 2);
        while (!runs_.empty() && runs_.back().begin >= out_.size()) runs_.pop_back();
        return std::move(out_);
    }

private:
    bool Ignoring() const { return st_.skip || st_.fontTable || st_.colorTable; }

    // Text is about to be added: a new run starts when the format changed since the last one.
    void Mark() {
        if (!styles_ || (marked_ && markedChars_ == st_.chars)) return;
        marked_ = true;
        markedChars_ = st_.chars;
        TextStyle style = StyleOf(st_.chars);
        if (!runs_.empty() && runs_.back().style == style) return;
        if (!runs_.empty() && runs_.back().begin == out_.size()) {
            runs_.back().style = std::move(style);
            if (runs_.size() >= 2 && runs_[runs_.size() - 2].style == runs_.back().style) runs_.pop_back();
            return;
        }
        runs_.push_back({out_.size(), std::move(style)});
    }

    TextStyle StyleOf(const CharState& c) const {
        TextStyle style;
        const int font = c.font >= 0 ? c.font : defaultFont_;
        if (const auto it = fonts_.find(font); it != fonts_.end()) style.fontName = it->second.name;
        style.size = c.halfPoints / 2.0;
        style.bold = c.bold;
        style.italic = c.italic;
        style.underline = c.underline;
        if (c.color > 0 && static_cast<size_t>(c.color) < colors_.size())
            style.color = colors_[static_cast<size_t>(c.color)];
        return style;
    }

    // Outside text in the font table names fonts; in the colour table ";" ends a colour.
    void TableText(char c) {
        if (!styles_ || st_.skip) return;
        if (st_.colorTable) {
            if (c == ';') EndColor();
        } else if (st_.fontTable && fontBeingDefined_ >= 0) {
            if (c == ';') EndFontName();
            else if (static_cast<unsigned char>(c) >= 0x20) fonts_[fontBeingDefined_].nameBytes.push_back(c);
        }
    }

    void EndColor() {
        colors_.push_back(colorGiven_ ? red_ + 256L * green_ + 65536L * blue_ : -1);
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    void EndFontName() {
        FontInfo& font = fonts_[fontBeingDefined_];
        std::string name;
        const int codePage = FontCodePage(fontBeingDefined_);
        if (codePage == 936) AppendGbkAsUtf8(name, font.nameBytes);
        else name = CodePageToUtf8(font.nameBytes, codePage);
        font.name = std::move(name);
        font.nameBytes.clear();
    }

    void OpenGroup() {
        FlushBytes();
        skipChars_ = 0;
        if (stack_.size() < kMaxDepth) stack_.push_back(st_);
        else ++overflowDepth_;
    }

    void CloseGroup() {
        FlushBytes();
        skipChars_ = 0;
        if (overflowDepth_ > 0) {
            --overflowDepth_;
            return;
        }
        if (stack_.empty()) {  // a stray closing brace ends the document
            done_ = true;
            return;
        }
        const bool leavingFontTable = st_.fontTable && !stack_.back().fontTable;
        st_ = stack_.back();
        stack_.pop_back();
        if (leavingFontTable) st_.SetAll(DefaultFontCodePage());
        if (stack_.empty()) done_ = true;  // the document's own group closed
    }

    // A run of plain characters.
    void Text() {
        const size_t n = in_.size();
        if (Ignoring()) {
            if (styles_ && !st_.skip) {
                while (pos_ < n && !IsSpecial(in_[pos_])) TableText(in_[pos_++]);
                return;
            }
            while (pos_ < n && !IsSpecial(in_[pos_])) ++pos_;
            return;
        }
        Mark();
        while (pos_ < n) {
            const char c = in_[pos_];
            if (IsSpecial(c)) return;
            ++pos_;
            if (skipChars_ > 0) {
                --skipChars_;
                continue;
            }
            if (c == '\t') {
                EmitAscii('\t');
            } else if (static_cast<unsigned char>(c) < 0x20) {
                // Other control bytes in the source are not text.
            } else if (static_cast<unsigned char>(c) < 0x80 && bytes_.empty()) {
                if (highSurrogate_) FlushSurrogate();
                out_.push_back(c);
            } else {
                AddByte(c);
            }
        }
    }

    static bool IsSpecial(char c) { return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n'; }

    // Bytes in a code page wait here so that multi-byte characters decode whole.
    void AddByte(char c) {
        // A trail byte below 0x80 stays with the character it completes.
        const int codePage =
            static_cast<unsigned char>(c) >= 0x80 || bytes_.empty() ? st_.CodePageOfHighByte() : bytesCodePage_;
        if (!bytes_.empty() && bytesCodePage_ != codePage) FlushBytes();
        if (highSurrogate_) FlushSurrogate();
        bytesCodePage_ = codePage;
        bytes_.push_back(c);
    }

    void FlushBytes() {
        if (bytes_.empty()) return;
        Mark();
        const size_t from = out_.size();
        if (bytesCodePage_ == 936) AppendGbkAsUtf8(out_, bytes_);
        else out_ += CodePageToUtf8(bytes_, bytesCodePage_);
        // A byte its code page cannot read comes out as U+FFFD.
        if (out_.find(kReplacement, from) != std::string::npos) lostBytes_ = true;
        bytes_.clear();
    }

    void FlushSurrogate() {
        if (!highSurrogate_) return;
        highSurrogate_ = 0;
        AppendUtf8(out_, 0xFFFD);
    }

    void EmitAscii(char c) {
        FlushBytes();
        FlushSurrogate();
        Mark();
        out_.push_back(c);
    }

    void Emit(std::string_view s) {
        FlushBytes();
        FlushSurrogate();
        Mark();
        out_.append(s);
    }

    void EmitUnit(char16_t unit) {
        FlushBytes();
        Mark();
        if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_) {
            AppendUtf8(out_, 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate_ = 0;
            return;
        }
        FlushSurrogate();
        if (unit >= 0xD800 && unit <= 0xDBFF) highSurrogate_ = unit;
        else AppendUtf8(out_, unit);  // a lone low surrogate becomes U+FFFD
    }

    void Paragraph() {
        Emit(kCrLf);
        lastParEnd_ = out_.size();
    }

    void Control() {
        const size_t n = in_.size();
        if (pos_ >= n) return;
        const char c = in_[pos_];
        if (IsLetter(c)) {
            ControlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            if (pos_ + 2 > n) {  // cut short
                pos_ = n;
                return;
            }
            const int hi = HexValue(in_[pos_]);
            const int lo = HexValue(in_[pos_ + 1]);
            if (hi < 0 || lo < 0) return;  // not a hex escape: ignored
            pos_ += 2;
            if (Ignoring()) {
                if (styles_ && st_.fontTable && !st_.skip && !st_.colorTable && fontBeingDefined_ >= 0)
                    fonts_[fontBeingDefined_].nameBytes.push_back(static_cast<char>(hi * 16 + lo));
                return;
            }
            if (skipChars_ > 0) {
                --skipChars_;
                return;
            }
            AddByte(static_cast<char>(hi * 16 + lo));
            return;
        }
        if (c == '*') {
            st_.skip = true;
            return;
        }
        if (Ignoring()) return;
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (c) {
            case '\\':
            case '{':
            case '}': AddOrEmitAscii(c); break;
            case '~': Emit("\xC2\xA0"); break;  // non-breaking space
            case '_': EmitAscii('-'); break;    // non-breaking hyphen
            case '\r':
            case '\n': Paragraph(); break;  // "\" before a line end is \par
            case '\t': EmitAscii('\t'); break;
            default: break;  // \- optional hyphen and the like
        }
    }

    void AddOrEmitAscii(char c) {
        if (bytes_.empty()) EmitAscii(c);
        else AddByte(c);
    }

    void ControlWord() {
        const size_t n = in_.size();
        const size_t start = pos_;
        while (pos_ < n && IsLetter(in_[pos_])) ++pos_;
        const std::string_view word = in_.substr(start, std::min<size_t>(pos_ - start, 32));
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < n && in_[pos_] == '-' && pos_ + 1 < n && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < n && IsDigit(in_[pos_])) {
            if (param < 100000000000LL) param = param * 10 + (in_[pos_] - '0');
            hasParam = true;
            ++pos_;
        }
        if (negative) param = -param;
        if (pos_ < n && in_[pos_] == ' ') ++pos_;

        const auto& words = Words();
        const auto it = words.find(word);
        if (it == words.end()) {
            if (!Ignoring() && skipChars_ > 0) --skipChars_;
            return;
        }
        const int value = static_cast<int>(std::max(-2147483647LL, std::min(param, 2147483647LL)));
        Apply(it->second, hasParam, value);
    }

    void Apply(Word w, bool hasParam, int value) {
        // Words that set state act in every group, even ignored ones.
        switch (w) {
            case Word::Uc: st_.ucSkip = value < 0 ? 0 : (value > 10 ? 10 : value); return;
            case Word::Skip: st_.skip = true; return;
            case Word::FontTable: st_.fontTable = true; return;
            case Word::Bin: {
                const size_t left = in_.size() - pos_;
                pos_ += value > 0 ? std::min<size_t>(static_cast<size_t>(value), left) : 0;
                return;
            }
            case Word::AnsiCodePage:
                if (value > 0) SetDocumentCodePage(value);
                return;
            case Word::Ansi: SetDocumentCodePage(kDefaultCodePage); return;
            case Word::Mac: SetDocumentCodePage(10000); return;
            case Word::Pc: SetDocumentCodePage(437); return;
            case Word::Pca: SetDocumentCodePage(850); return;
            case Word::DefaultFont: defaultFont_ = value; return;
            case Word::Font:
                if (!st_.fontTable && hasParam) {
                    FlushBytes();
                    st_.chars.font = value;
                }
                if (st_.fontTable) fontBeingDefined_ = value;
                else if (hasParam && st_.kind < 0) st_.SetAll(FontCodePage(value));
                else if (hasParam) st_.codePages[st_.kind] = FontCodePage(value);
                return;
            case Word::LowAnsi: st_.kind = kLowAnsi; return;
            case Word::HighAnsi: st_.kind = kHighAnsi; return;
            case Word::DoubleByte: st_.kind = kDoubleByte; return;
            case Word::AssociatedFont:
                if (hasParam && !st_.fontTable && !st_.complexScript && st_.kind >= 0)
                    st_.codePages[st_.kind] = FontCodePage(value);
                return;
            case Word::ComplexScript:
            case Word::RegularScript: st_.complexScript = w == Word::ComplexScript; return;
            case Word::FontScript: st_.complexScript = value != 0; return;
            case Word::Charset:
                if (st_.fontTable) fonts_[fontBeingDefined_].charset = value;
                return;
            case Word::FontCodePage:
                if (st_.fontTable) fonts_[fontBeingDefined_].codePage = value;
                return;
            case Word::Plain:
                FlushBytes();
                st_.SetAll(DefaultFontCodePage());
                st_.chars = {};
                return;
            case Word::ColorTable: st_.colorTable = true; return;
            case Word::Red:
            case Word::Green:
            case Word::Blue: {
                const int v = value < 0 ? 0 : (value > 255 ? 255 : value);
                (w == Word::Red ? red_ : w == Word::Green ? green_ : blue_) = v;
                colorGiven_ = true;
                return;
            }
            case Word::Bold:
            case Word::Italic:
            case Word::Underline:
            case Word::UnderlineNone:
            case Word::FontSize:
            case Word::ForeColor:
                FlushBytes();
                SetCharFormat(w, hasParam, value);
                return;
            default: break;
        }
        if (Ignoring()) return;
        if (w == Word::U) {
            // The \uc fallback after \uN stands for the same character.
            if (value < -32768 || value > 65535) EmitUnit(0xFFFD);
            else EmitUnit(static_cast<char16_t>(value < 0 ? value + 65536 : value));
            skipChars_ = st_.ucSkip;
            return;
        }
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        switch (w) {
            case Word::Par:
            case Word::Row: Paragraph(); break;
            case Word::Line: Emit(kCrLf); break;
            case Word::Tab:
            case Word::Cell: EmitAscii('\t'); break;
            case Word::Emdash: Emit("\xE2\x80\x94"); break;
            case Word::Endash: Emit("\xE2\x80\x93"); break;
            case Word::Lquote: Emit("\xE2\x80\x98"); break;
            case Word::Rquote: Emit("\xE2\x80\x99"); break;
            case Word::Ldblquote: Emit("\xE2\x80\x9C"); break;
            case Word::Rdblquote: Emit("\xE2\x80\x9D"); break;
            case Word::Bullet: Emit("\xE2\x80\xA2"); break;
            case Word::Space: EmitAscii(' '); break;
            default: break;
        }
    }

    void SetCharFormat(Word w, bool hasParam, int value) {
        const bool on = !hasParam || value != 0;
        CharState& c = st_.chars;
        switch (w) {
            case Word::Bold: c.bold = on; break;
            case Word::Italic: c.italic = on; break;
            case Word::Underline: c.underline = on; break;
            case Word::UnderlineNone: c.underline = false; break;
            // Sizes beyond what any page uses are taken as not given.
            case Word::FontSize: c.halfPoints = hasParam && value > 0 && value <= 3276 ? value : 0; break;
            case Word::ForeColor: c.color = hasParam && value > 0 ? value : 0; break;
            default: break;
        }
    }

    int FontCodePage(int font) const {
        const auto it = fonts_.find(font);
        if (it == fonts_.end()) return ansiCodePage_;
        if (it->second.codePage > 0) return it->second.codePage;
        if (it->second.charset >= 0) return CharsetToCodePage(it->second.charset, ansiCodePage_);
        return ansiCodePage_;
    }

    void SetDocumentCodePage(int codePage) {
        ansiCodePage_ = codePage;
        st_.SetAll(codePage);
    }

    int DefaultFontCodePage() const { return defaultFont_ >= 0 ? FontCodePage(defaultFont_) : ansiCodePage_; }

    std::string_view in_;
    bool styles_ = false;
    std::vector<StyledRun> runs_;
    CharState markedChars_;
    bool marked_ = false;
    std::vector<long> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;
    size_t pos_ = 0;
    bool done_ = false;
    bool lostBytes_ = false;
    std::string out_;
    std::string bytes_;
    int bytesCodePage_ = kDefaultCodePage;
    std::vector<GroupState> stack_;
    size_t overflowDepth_ = 0;
    GroupState st_;
    int skipChars_ = 0;
    char16_t highSurrogate_ = 0;
    size_t lastParEnd_ = std::string::npos;
    int ansiCodePage_ = kDefaultCodePage;
    int defaultFont_ = -1;
    int fontBeingDefined_ = -1;
    std::unordered_map<int, FontInfo> fonts_;
};

}  // namespace

bool LooksLikeRtf(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t')) ++i;
    return bytes.substr(i, 5) == "{\\rtf";
}

namespace {

// A NUL byte is no part of a document: one inside it (a damaged disk block) would end a
// control word and turn the rest of the word into text ("\\view" NUL "kind4"). Such bytes
// are dropped before reading, and the document is then not whole, for a character may
// have stood where the NUL is. NULs after the document's end are padding.
std::string_view WithoutInnerNuls(std::string_view rtf, std::string& storage, bool& dropped) {
    dropped = false;
    const size_t end = rtf.find_last_not_of(std::string_view(" \r\n\t\0", 5));
    if (end == std::string_view::npos || rtf.substr(0, end).find('\0') == std::string_view::npos) return rtf;
    storage.reserve(rtf.size());
    for (size_t i = 0; i < rtf.size(); ++i)
        if (rtf[i] != '\0' || i > end) storage.push_back(rtf[i]);
    dropped = true;
    return storage;
}

}  // namespace

std::optional<std::string> ParseRtf(std::string_view rtf, bool* whole) {
    if (!LooksLikeRtf(rtf)) return std::nullopt;
    std::string storage;
    bool dropped = false;
    rtf = WithoutInnerNuls(rtf, storage, dropped);
    RtfReader reader(rtf.substr(rtf.find('{')), false);
    std::string text = reader.Run();
    if (whole) *whole = reader.ReadWhole() && !dropped;
    return text;
}

std::optional<StyledText> ParseStyledRtf(std::string_view rtf, bool* whole) {
    if (!LooksLikeRtf(rtf)) return std::nullopt;
    std::string storage;
    bool dropped = false;
    rtf = WithoutInnerNuls(rtf, storage, dropped);
    RtfReader reader(rtf.substr(rtf.find('{')), true);
    StyledText out;
    out.text = reader.Run();
    out.runs = reader.TakeRuns();
    if (whole) *whole = reader.ReadWhole() && !dropped;
    return out;
}

}  // namespace base
