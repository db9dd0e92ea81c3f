/*
 * Works out results for the practice panels from plain arguments alone: no control is touched and
 * no state is kept between calls. CoversOfPointMode is the base of the translation rules, as
 * ResponseOf asks it which cells react. For the look-up, WordAtIndex cuts a word out of a text and
 * MatchWordLabel finds a word among captions. The remaining functions sort the ordering choices
 * and turn a count of wrong blanks into a percentage and its banner.
 */
#include "practice/practice_rules.h"

#include <algorithm>

#include "base/text.h"

namespace practice {

std::optional<RowCovers> CoversOfPointMode(int clickMode) {
    switch (clickMode) {
        case kPointChinese: return RowCovers{false, true};
        case kPointEnglish: return RowCovers{true, false};
        case kPointBoth: return RowCovers{true, true};
        default: return std::nullopt;
    }
}

std::string_view PointModeTip(int clickMode) {
    switch (clickMode) {
        case kPointChinese: return "点击遮挡的中文可显示或隐藏，按重置恢复界面";
        case kPointEnglish: return "点击遮挡的英文可显示或隐藏，按重置恢复界面";
        case kPointBoth: return "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏";
        default: return {};
    }
}

RowResponse ResponseOf(int clickMode, RowCell cell, RowAction action) {
    // A cell reacts with sound and toggle exactly in the modes that cover it.
    const std::optional<RowCovers> covers = CoversOfPointMode(clickMode);
    const bool covered = covers && (cell == RowCell::English ? covers->english : covers->chinese);
    RowResponse r;
    r.sound = covered;
    if (action == RowAction::Release) {
        r.toggle = covered;
        // Releasing on the English cell selects the row in whatever mode, even an unknown one; it
        // plays only in kPointChinese, where the English stays uncovered.
        if (cell == RowCell::English) {
            r.makeCurrent = true;
            r.play = clickMode == kPointChinese;
        }
    }
    return r;
}

bool IsLookupLetter(char16_t c) {
    const char16_t lower = (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
    return lower >= u'a' && lower <= u'z';
}

std::optional<LookupWord> WordAtIndex(std::string_view utf8, int index) {
    const std::u16string text = base::ToUtf16(utf8);
    const int length = int(text.size());
    if (index < 0 || index >= length) return std::nullopt;
    // Positions are 1-based: the character at the reported index is position index + 1.
    auto letterAt = [&](int pos) { return IsLookupLetter(text[std::size_t(pos - 1)]); };
    LookupWord w;
    // With "it is" and index 2, position 3 is a space, so charPos steps back to 2; wordEnd becomes
    // 3 and wordStart 0, which gives "it".
    w.charPos = index + 1;
    while (w.charPos >= 1 && !letterAt(w.charPos)) --w.charPos;
    if (w.charPos < 1) return std::nullopt;
    w.wordEnd = w.charPos;
    while (w.wordEnd <= length && letterAt(w.wordEnd)) ++w.wordEnd;
    w.wordStart = w.charPos;
    while (w.wordStart >= 1 && letterAt(w.wordStart)) --w.wordStart;
    // wordStart, the 1-based position before the word, is also the 0-based index of its first
    // letter, so it serves as the offset unchanged.
    w.word = base::FromUtf16(
        std::u16string_view(text).substr(std::size_t(w.wordStart), std::size_t(w.wordEnd - w.wordStart - 1)));
    return w;
}

int MatchWordLabel(const std::vector<std::string>& captions, std::string_view word) {
    // An empty word would be found inside the first caption and return 1.
    if (word.empty()) return 0;
    // Exact matches get a full pass first: "he" in {"the", "he"} gives 2, not 1.
    for (std::size_t k = 0; k < captions.size(); ++k)
        if (captions[k] == word) return int(k) + 1;
    for (std::size_t k = 0; k < captions.size(); ++k)
        if (captions[k].find(word) != std::string::npos) return int(k) + 1;
    return 0;
}

std::vector<std::string> SortedChoices(std::vector<std::string> captions, ChoiceOrder order) {
    struct Keyed {
        std::u16string letters;
        int length;
        std::string caption;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(captions.size());
    for (std::string& c : captions) {
        // Braced initialisers run left to right, so both keys are read before the caption is moved
        // away.
        Keyed k{order == ChoiceOrder::ByLetters ? base::ToUtf16(base::LCase(c)) : std::u16string(), base::Len(c),
                std::move(c)};
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [order](const Keyed& a, const Keyed& b) {
        return order == ChoiceOrder::ByLetters ? a.letters < b.letters : a.length < b.length;
    });
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (Keyed& k : keyed) out.push_back(std::move(k.caption));
    return out;
}

int OrderAccuracy(int blanks, int wrong) {
    if (blanks <= 0) return 0;
    // Widened so that 100 * right cannot overflow an int. With 7 blanks and 2 wrong, 500 / 7 gives
    // 71.
    const long long right = (long long)blanks - wrong;
    if (right <= 0) return 0;
    return int(100 * right / blanks);
}

std::string OrderBannerText(int accuracy) { return "本句排序完成，正确率：" + std::to_string(accuracy) + "%"; }

}  // namespace practice
