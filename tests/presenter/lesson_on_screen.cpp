#include "presenter/lesson_on_screen.h"

#include <algorithm>

#include "content/lesson_record.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "video/subtitle_window.h"

namespace presenter_test {

std::string Word(const std::string& surface, bool key) {
    std::string head = surface;
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return surface + "$" + head + "$" + (key ? "◆" : "") + "$$$$";
}

std::string Field(const std::vector<std::string>& tokens) {
    std::string f = "^";
    for (const auto& t : tokens) f += t + "^";
    return f;
}

std::string Record(const std::string& english, const std::string& chinese, const std::string& start,
                   const std::string& end, const std::string& note, const std::string& done) {
    return english + "#" + chinese + "#" + start + "#" + end + "#" + note + "#" + done + "#####";
}

namespace {

template <class T>
T& Ensure(ui::ControlArray<T>& a, int i) {
    return a.Exists(i) ? a[i] : a.Load(i);
}

void SetPanels(app::MainForm& m) {
    m.DpiRatio = 1;
    m.TextPicture.SetWidth(9800);  // SenRowWidth 9000, PenRowWidth 9040
    m.SenModePicture.Move(0, 0, 6300, 6000);  // word rows wrap past 6000
    m.VoiceModePicture.Move(0, 0, 6500, 6000);  // its own limit: 6000 too
    m.VideoModePicture.SetHeight(5000);
    m.Picture4.SetHeight(400);
    m.Picture9.SetHeight(1000);
    m.WriteModePicture.SetHeight(5000);
    m.AllWordTextPicture.SetBackColor(ui::RGB(250, 250, 240));
    m.EnglishCoverColorLabel().SetBackColor(ui::RGB(200, 200, 200));
    for (ui::Label* l : {&m.SenChineseMeasureLabel, &m.SenEnglishMeasureLabel}) {
        l->SetAutoSize(true);
        l->SetCaption("中");
    }
    // The figures below are worked out in 9-point text; the window's design fonts are larger.
    for (ui::Label* l : {&m.SenWordLabel[0], &m.RecordWordLabel[0], &m.Form15.Label1[0], &m.SenChineseLabel})
        l->SetFont({"宋体", 9});
    // Line 1 of the self-laying rows starts where element 0 ends: at 300.
    for (auto* a : {&m.SenWordLabel, &m.RecordWordLabel, &m.Form15.Label1}) {
        (*a)[0].Move(300, 500, 0, 225);
        (*a)[0].SetAutoSize(true);
    }
    for (auto* a : {&m.ClickWordLabel, &m.WriteWordLabel, &m.CurrentWordSenLabel, &m.OrderLabel, &m.ShowClickLabel})
        (*a)[0].SetAutoSize(true);
    m.SenWordLabel[0].SetForeColor(ui::RGB(1, 1, 1));
    m.WordColor = ui::RGB(0, 0, 255);
    m.Label3[0].SetBackColor(ui::RGB(230, 230, 230));
}

}  // namespace

LessonOnScreen::LessonOnScreen(const std::vector<std::string>& records) : m(fx_.Form()) {
    SetPanels(m);
    const int n = int(records.size());
    int longest = 0, word = 0;
    for (int i = 1; i <= n; ++i) {
        const std::string& r = records[i - 1];
        const auto fields = presenter::ParseSentenceRecord(r);
        Ensure(m.BasicLabel, i).SetCaption(r);
        Ensure(m.EnglishTextLabel, i).SetCaption(content::PlainEnglish(fields.english));
        Ensure(m.ChineseTextLabel, i).SetCaption(content::ChineseField(r).value_or(""));
        Ensure(m.SenLine, i);
        Ensure(m.Label3, i);
        const auto tokens = presenter::WalkTokens(fields.english);
        longest = std::max(longest, int(tokens.size()));
        // The full text marks a key sentence by opaque word labels.
        const int style = content::IsKeySentence(r) ? ui::Opaque : ui::Transparent;
        for (auto t : tokens) {
            ++word;
            Ensure(m.AllWordTextLabel, word).SetCaption(presenter::TokenCaption(t));
            m.AllWordTextLabel[word].SetBackStyle(style);
            Ensure(m.AllWordLine, word);
        }
        ++word;  // the sentence's end label
        Ensure(m.AllWordTextLabel, word).SetCaption("#" + std::to_string(i));
        Ensure(m.AllWordLine, word);
    }
    m.AllSenCount = n;
    m.AllWordCount = word;
    m.SenCountLabel.SetCaption(std::to_string(n));
    for (int i = 1; i <= longest; ++i) {
        for (auto* a : {&m.SenWordLabel, &m.RecordWordLabel, &m.ClickWordLabel, &m.WriteWordLabel,
                        &m.CurrentWordSenLabel, &m.OrderLabel, &m.BackLabel, &m.ShowClickLabel, &m.Form15.Label1})
            Ensure(*a, i);
        for (auto* a : {&m.ClickWordLine, &m.WriteWordLine, &m.CurrentWordSenLine, &m.OrderLine, &m.BackLine})
            Ensure(*a, i);
    }
}

app::MainForm& LessonOnScreen::Show(int f) {
    m.CurrentSentence = f;
    m.presenter.ShowCurrentSen();
    return m;
}

}  // namespace presenter_test
