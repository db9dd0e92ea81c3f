/*
 * Finds sentences by scanning the captions from label 1 on, with no index kept between calls.
 */
#include "reading/clicked_sentence.h"

namespace reading {

namespace {

bool IsEnd(std::string_view caption) { return !caption.empty() && caption.front() == '#'; }

bool BeginsWithLetter(std::string_view caption) {
    if (caption.empty()) return false;
    const char c = caption.front();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// With captions He, ran, #, She, sat, # and n = 5, endLabel is 6, sentence 2 and previousEnd 3. An
// end label counts as part of the sentence it closes.
ClickedSentence FindClickedSentence(const std::function<std::string_view(int)>& caption, int labelCount, int n) {
    ClickedSentence c;
    c.endLabel = labelCount;
    for (int k = n; k <= labelCount; ++k) {
        if (IsEnd(caption(k))) {
            c.endLabel = k;
            break;
        }
    }
    for (int k = 1; k <= c.endLabel; ++k) {
        if (IsEnd(caption(k))) ++c.sentence;
    }
    for (int k = n - 1; k >= 1; --k) {
        if (IsEnd(caption(k))) {
            c.previousEnd = k;
            break;
        }
    }
    return c;
}

int LookUpLabel(const std::function<std::string_view(int)>& caption, int labelCount, int n) {
    if (BeginsWithLetter(caption(n))) return n;
    // Testing n == 1 first keeps caption from being asked for label 0.
    const bool opensSentence = n == 1 || IsEnd(caption(n - 1));
    if (opensSentence) return n < labelCount ? n + 1 : n;
    return n - 1;
}

}  // namespace reading
