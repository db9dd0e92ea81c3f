// Every answer box judges what the learner types the same way: the sentence's form and,
// where the box takes it, the dictionary form, in any case, typed with full-width forms
// (a Chinese input method), with curly quotes or extra spaces; a wrong letter is wrong.
// Each answer with its verdict, its cost and the sounds it played.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/number.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation_window.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_window.h"
#include "fillin/menu_entries.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"

namespace dictation {
namespace answer_boxes_test {

// "mice don't." with the dictionary forms "mouse" and "don't": tokens 1 and 3.
constexpr const char* kMice = "^mice$mouse$$$$$^ ^don't$don't$$$$$^.^#老鼠不要。#0.2#1###";
// The same sentence with both words as key words, for the fill-in boxes.
constexpr const char* kMiceKeyWords = "^mice$mouse$◆$$$$^ ^don't$don't$◆$$$$^.^#老鼠不要。#0.2#1####";
constexpr int kMiceToken = 1, kDontToken = 3;

// The sounds by file name, a run of one sound written once with its count: "type.wav×4".
std::string SoundList(const std::vector<std::string>& played) {
    std::string out;
    for (std::size_t i = 0; i < played.size();) {
        std::size_t j = i;
        while (j < played.size() && played[j] == played[i]) ++j;
        if (!out.empty()) out += " ";
        out += played[i];
        if (j - i > 1) out += "×" + std::to_string(j - i);
        i = j;
    }
    return out;
}

std::vector<std::string> FileNames(const std::vector<std::filesystem::path>& played) {
    std::vector<std::string> names;
    for (const auto& p : played) names.push_back(p.filename().string());
    return names;
}

// One answer box on a fresh window, in practice mode, at the sentence's first word.
class AnswerBox {
public:
    virtual ~AnswerBox() = default;
    virtual void Type(std::string_view text) = 0;
    // The word at token `target` (free spelling: the sentence) is taken.
    virtual bool Taken(int target) const = 0;
    virtual int WrongWords() const = 0;
    virtual int PointsLost() const = 0;
    virtual std::vector<std::string> Sounds() const = 0;
};

class DictationBox : public AnswerBox {
public:
    explicit DictationBox(int mode) : w({kMice, testing::kOneBlank}) {
        m.dictation.WriteMode = modes::Row(mode).dictation.writeMode;
        m.modes.TabImage_Click(mode);
        m.presenter.ShowCurrentSen();
        w.ForgetSounds();
    }
    int WrongWords() const override { return int(base::Val(m.sentenceScore.WrongCountLabel.Caption())); }
    int PointsLost() const override { return 100 - int(base::Val(m.sentenceScore.SenFractionLabel.Caption())); }
    std::vector<std::string> Sounds() const override { return w.Sounds(); }

protected:
    testing::DictationWindow w;
    app::MainForm& m = w.m;
};

class WordDictationBox : public DictationBox {
public:
    WordDictationBox() : DictationBox(modes::ModeWriteWord) {}
    void Type(std::string_view text) override { w.Type(text); }
    bool Taken(int target) const override { return w.Revealed(target); }
};

class ReverseBox : public DictationBox {
public:
    ReverseBox() : DictationBox(modes::ModeBack) {}
    void Type(std::string_view text) override { w.w.d.Type(m.resultsAndReverseInput.BackText, text); }
    bool Taken(int target) const override {
        return m.reverseDictationRow.BackLabel[target].BackColor() !=
               m.presenterElements.EnglishCoverColorLabel().BackColor();
    }
};

class FreeSpellingBox : public DictationBox {
public:
    FreeSpellingBox() : DictationBox(modes::ModeWrite) {}
    void Type(std::string_view text) override { w.w.d.Type(m.spelling.WriteText, text); }
    bool Taken(int) const override { return m.dictationElements.PenSenRightTip().Visible(); }
};

class FillInBox : public AnswerBox {
public:
    explicit FillInBox(int mode) : w({kMiceKeyWords}) {
        m.form2.content.AutoNextLesson.SetChecked(false);
        m.form2.fillin.WordLate.SetChecked(false);
        w.Enter(mode);
        w.Show(1);
        w.w.fx.platform.handles.sounds->played.clear();
    }
    std::vector<std::string> Sounds() const override { return FileNames(w.w.fx.platform.handles.sounds->played); }
    int WrongWords() const override {
        const std::vector<std::string> s = Sounds();
        return int(std::count(s.begin(), s.end(), "wrong.wav"));
    }
    int PointsLost() const override { return 0; }  // these boxes keep no score

protected:
    // The box stands on another word now, or shows its right banner for this one.
    bool GoneOnOrRight(int target, const ui::Control& banner) const {
        return m.fillin.CurrentWriteIndex != target || banner.Visible();
    }
    fillin::testing::FillInWindow w;
    app::MainForm& m = w.m;
};

class FillInAnswerBox : public FillInBox {
public:
    FillInAnswerBox() : FillInBox(modes::ModeCurrentWord) {}
    void Type(std::string_view text) override { w.w.d.Type(m.fillInEntry.CurrentWordWriteText, text); }
    bool Taken(int target) const override { return GoneOnOrRight(target, m.fillInElements.CurrentWordRightTip()); }
};

class CopyBox : public FillInBox {
public:
    CopyBox() : FillInBox(modes::ModeVoice) {}
    void Type(std::string_view text) override { w.w.d.Type(m.fillInElements.RecordCopyText(), text); }
    bool Taken(int target) const override { return GoneOnOrRight(target, m.fillInElements.RecordWordRightTip()); }
};

enum class Box { WordDictation, FreeSpelling, Reverse, FillIn, Copy };

std::unique_ptr<AnswerBox> Make(Box box) {
    switch (box) {
        case Box::WordDictation: return std::make_unique<WordDictationBox>();
        case Box::FreeSpelling: return std::make_unique<FreeSpellingBox>();
        case Box::Reverse: return std::make_unique<ReverseBox>();
        case Box::FillIn: return std::make_unique<FillInAnswerBox>();
        case Box::Copy: return std::make_unique<CopyBox>();
    }
    return nullptr;
}

const char* NameOf(Box box) {
    switch (box) {
        case Box::WordDictation: return "word dictation";
        case Box::FreeSpelling: return "free spelling";
        case Box::Reverse: return "reverse dictation";
        case Box::FillIn: return "word fill-in";
        case Box::Copy: return "word-in-sentence copy";
    }
    return "";
}

struct Answer {
    Box box;
    const char* what;
    const char* typed;
    int target;  // the token whose word the answer is for
    bool taken;
    int wrongWords, pointsLost;
    const char* sounds;
};

// Full-width forms: "ｍｉｃｅ" letters, "，" comma, "　" ideographic space; "’" the curly
// apostrophe. Each full-width or curly answer is judged as the same answer typed in ASCII.
const Answer kAnswers[] = {
    // Word dictation: either form, a terminator goes on (the text it leaves is checked once
    // more: one type sound more); with two blanks a wrong word costs 10.
    {Box::WordDictation, "sentence form", "mice ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::WordDictation, "dictionary form", "mouse.", kMiceToken, true, 0, 0, "type.wav×6 WordRight.wav"},
    {Box::WordDictation, "case", "MICE ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::WordDictation, "full-width letters and space", "ｍｉｃｅ　", kMiceToken, true, 0, 0,
     "type.wav×5 WordRight.wav"},
    {Box::WordDictation, "full-width comma", "mice，", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::WordDictation, "curly apostrophe", "mice don’t.", kDontToken, true, 0, 0,
     "type.wav×5 WordRight.wav type.wav×6 WordRight.wav SenDone.wav"},
    {Box::WordDictation, "extra spaces", " mice  ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::WordDictation, "wrong letter", "mike", kMiceToken, false, 1, 10, "type.wav×4 wrong.wav"},
    {Box::WordDictation, "wrong letter, full-width", "ｍｉｋｅ", kMiceToken, false, 1, 10, "type.wav×4 wrong.wav"},

    // Free spelling: only the letters of the whole sentence count, checked on Enter.
    {Box::FreeSpelling, "sentence", "mice don't\n", 0, true, 0, 0, "type.wav×10 SenDone.wav"},
    {Box::FreeSpelling, "dictionary form", "mouse don't\n", 0, false, 0, 0, "type.wav×11 wrong.wav"},
    {Box::FreeSpelling, "case", "MICE DON'T\n", 0, true, 0, 0, "type.wav×10 SenDone.wav"},
    {Box::FreeSpelling, "full-width letters and space", "ＭＩＣＥ　ｄｏｎ'ｔ\n", 0, true, 0, 0,
     "type.wav×10 SenDone.wav"},
    {Box::FreeSpelling, "curly apostrophe", "mice don’t\n", 0, true, 0, 0, "type.wav×10 SenDone.wav"},
    {Box::FreeSpelling, "extra spaces", "  mice   don't \n", 0, true, 0, 0, "type.wav×15 SenDone.wav"},
    {Box::FreeSpelling, "wrong letter", "mike don't\n", 0, false, 0, 0, "type.wav×10 wrong.wav"},

    // Reverse dictation: the sentence's form only, Space uncovers it; a terminator after a
    // word as long as the target judges it; practice counts a wrong word and costs no points.
    {Box::Reverse, "sentence form", "mice ", kMiceToken, true, 0, 0, "type.wav×4 WordRight.wav"},
    {Box::Reverse, "dictionary form", "mouse ", kMiceToken, false, 1, 0, "type.wav×6 wrong.wav"},
    {Box::Reverse, "case", "MICE ", kMiceToken, true, 0, 0, "type.wav×4 WordRight.wav"},
    {Box::Reverse, "full-width letters and space", "ｍｉｃｅ　", kMiceToken, true, 0, 0, "type.wav×4 WordRight.wav"},
    {Box::Reverse, "full-width comma: only goes, as after ','", "mice，", kMiceToken, false, 0, 0, "type.wav×5"},
    {Box::Reverse, "curly apostrophe", "don’t ", kDontToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::Reverse, "extra spaces", " mice  ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav type.wav"},
    {Box::Reverse, "wrong letter", "mike ", kMiceToken, false, 1, 0, "type.wav×5 wrong.wav"},
    {Box::Reverse, "wrong letter, full-width", "ｍｉｋｅ　", kMiceToken, false, 1, 0, "type.wav×5 wrong.wav"},

    // Word fill-in: either form; Space on the right banner goes on; a text longer than the
    // sentence's form is wrong and cut back to it.
    {Box::FillIn, "sentence form", "mice ", kMiceToken, true, 0, 0, "type.wav×3 WordRight.wav"},
    {Box::FillIn, "dictionary form", "mouse ", kMiceToken, true, 0, 0, "type.wav×4 WordRight.wav"},
    {Box::FillIn, "case", "MICE ", kMiceToken, true, 0, 0, "type.wav×3 WordRight.wav"},
    {Box::FillIn, "full-width letters and space", "ｍｉｃｅ　", kMiceToken, true, 0, 0, "type.wav×3 WordRight.wav"},
    {Box::FillIn, "comma: too long", "mice,", kMiceToken, true, 1, 0,
     "type.wav×3 WordRight.wav type.wav wrong.wav WordRight.wav"},
    {Box::FillIn, "full-width comma: the same", "mice，", kMiceToken, true, 1, 0,
     "type.wav×3 WordRight.wav type.wav wrong.wav WordRight.wav"},
    {Box::FillIn, "curly apostrophe", "mice don’t", kDontToken, true, 0, 0,
     "type.wav×3 WordRight.wav type.wav×4 WordRight.wav"},
    {Box::FillIn, "extra spaces", " mice  ", kMiceToken, true, 0, 0, "type.wav×3 WordRight.wav"},
    {Box::FillIn, "wrong letter", "mike", kMiceToken, false, 1, 0, "type.wav×4 wrong.wav"},
    {Box::FillIn, "wrong letter, full-width", "ｍｉｋｅ", kMiceToken, false, 1, 0, "type.wav×4 wrong.wav"},

    // Word-in-sentence copy: the word shown is the dictionary form; a terminator judges a
    // copy as long as it, Space on a right copy goes on.
    {Box::Copy, "sentence form: not the word shown, too short to judge", "mice ", kMiceToken, false, 0, 0,
     "type.wav×5"},
    {Box::Copy, "dictionary form", "mouse ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::Copy, "case", "MOUSE ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::Copy, "full-width letters and space", "ｍｏｕｓｅ　", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::Copy, "curly apostrophe", "mouse don’t", kDontToken, true, 0, 0, "type.wav×5 WordRight.wav type.wav×5"},
    {Box::Copy, "extra spaces", " mouse  ", kMiceToken, true, 0, 0, "type.wav×5 WordRight.wav"},
    {Box::Copy, "wrong letter", "mousx ", kMiceToken, false, 1, 0, "type.wav×6 wrong.wav"},
    {Box::Copy, "wrong letter, full-width", "ｍｏｕｓｘ，", kMiceToken, false, 1, 0, "type.wav×6 wrong.wav"},
};

TEST(AnswerBoxes, EachAnswerHasItsVerdictCostAndSounds) {
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(std::string(NameOf(a.box)) + ", " + a.what + ": \"" + a.typed + "\"");
        std::unique_ptr<AnswerBox> box = Make(a.box);
        box->Type(a.typed);
        EXPECT_EQ(box->Taken(a.target), a.taken);
        EXPECT_EQ(box->WrongWords(), a.wrongWords);
        EXPECT_EQ(box->PointsLost(), a.pointsLost);
        EXPECT_EQ(SoundList(box->Sounds()), a.sounds);
    }
}

}  // namespace answer_boxes_test
}  // namespace dictation
