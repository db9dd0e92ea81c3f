#include "support/screen_audit.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "modes/mode_index.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "support/backup_picture.h"
#include "support/screen_geometry.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_metrics.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"

namespace testing_support {
namespace {

using namespace screen_geometry;

// Texts the learner must see wherever these controls show; a fixed caption of a panel
// (not a tip parked out of sight) must also stand in sight while it is shown.
struct GivenText {
    const char* name;
    int index;
    const char* text;
    bool fixed = true;
};
constexpr GivenText kGivenTexts[] = {
    // The help lines at the foot of the exercise panels and their links.
    {"Label1", 38, "点击句中单词可以查词并朗读"},
    {"Label1", 41, "左键点击单词可显示或隐藏，右键点击提示，双击显示整句"},
    {"Label1", 14, "F9复读，F10英文提示，F11中文提示，回车检查"},
    {"Label1", 42, "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
    {"Label1", 48, "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
    {"Label1", 65, "点击乱序的的单词，将其按句子顺序排列"},
    {"Label1", 74, "更多"},
    {"Label1", 85, "更多"},
    {"Label1", 109, "更多"},
    {"Label1", 155, "更多"},
    {"Label1", 11, "当前单词："},
    {"SenShowChineseLabel", -1, "中文"},
    {"WriteSetLabel", -1, "设置"},
    // The tips and notices with fixed texts.
    {"Label1", 93, "如果不能朗读请点击    更换发音引擎", false},
    {"Label1", 94, "这里", false},
    {"Label1", 127, "点击    或按Home键返回首句", false},
    {"Label1", 128, "这里", false},
    {"ExitCommand", -1, "退出"},
    {"BackLessonCommand", -1, "上一课"},
    {"NextLessonCommand", -1, "下一课"},
};

// Panels that hold no text by design, with the reason.
struct PlainPanel {
    const char* name;
    int index;
    const char* why;
};
constexpr PlainPanel kPlainPanels[] = {
    {"Picture7", 13, "the free-spelling panel's right edge strip"},
    {"Picture7", 14, "word fill-in's cover while the next word is chosen"},
    {"Picture7", 24, "reverse dictation's target marker, a small coloured block"},
    {"Picture7", 37, "word dictation's marker block"},
    {"Picture7", 27, "the test progress row, a bar"},
    {"ProgressPicture", -1, "the test progress bar"},
    {"WidthPicture", -1, "the filled part of the test progress bar"},
    {"BookProgressPicture", -1, "the results page's course bar, empty before a lesson is finished"},
    {"BookWidthPicture", -1, "the filled part of the course bar"},
};

// Tips whose link stands over the blank gap of their text: the link must lie within the
// gap, and the gap may hold more blanks than given where the font's blanks are narrow.
struct GapLink {
    const char* name;
    int index;
    const char* linkName;
    int linkIndex;
};
constexpr GapLink kGapLinks[] = {
    {"Label1", 127, "Label1", 128},
    {"Label1", 93, "Label1", 94},
};
constexpr std::string_view kGivenGap = "    ";

bool Is(const ui::Control& c, const char* name, int index) { return c.Name() == name && c.Index() == index; }

bool IsGapLink(const ui::Control& text, const ui::Control& link) {
    return std::any_of(std::begin(kGapLinks), std::end(kGapLinks), [&](const GapLink& g) {
        return Is(text, g.name, g.index) && Is(link, g.linkName, g.linkIndex);
    });
}

// Whether a caption is the given text, its gap of blanks (if it has one) perhaps wider.
bool ShowsGiven(std::string_view caption, std::string_view given) {
    if (caption == given) return true;
    const std::size_t gap = given.find(kGivenGap);
    if (gap == std::string_view::npos || caption.substr(0, gap) != given.substr(0, gap)) return false;
    const std::size_t rest = std::min(caption.find_first_not_of(' ', gap), caption.size());
    return rest - gap >= kGivenGap.size() && caption.substr(rest) == given.substr(gap + kGivenGap.size());
}

// Single elements the audit does not measure, with the reason.
struct UnmeasuredElement {
    const char* name;
    int index;
    const char* why;
};
constexpr UnmeasuredElement kUnmeasuredElements[] = {
    {"Label1", 62,
     "reverse dictation's input prompt: the design gives it no place, so it stays at its panel's corner under the "
     "button bar"},
};

// Notices that come and go by themselves while the learner studies: one must stand where
// it hides no text of the panel it tells about.
struct Notice {
    const char* name;
    int index;
    int onlyInMode = 0;  // 0: in every mode
};
constexpr Notice kNotices[] = {
    {"Picture7", 29},  // "当前已是第1句"
    {"Picture7", 19},  // "当前已是第1词", word-in-sentence study
    {"CurrentWordFirstNotice", -1},
    // "点击这里或按Home键返回首句", while the pointer is on the word modes' "首词".
    {"Picture7", 17, modes::ModeVoice},
    {"Picture7", 17, modes::ModeCurrentWord},
};

// The tips and banners that are controls of their own (the others are elements of Picture7).
constexpr const char* kTipPanels[] = {"NoneNotePicture",        "OrderRightTip", "AllDblClickTip", "ChangeEngineTip",
                                      "CurrentWordFirstNotice", "AllChineseTip", "ABTip"};

// Whether some of the text's letters hang below the baseline (brackets, descenders).
bool ReachesBelowBaseline(std::string_view text) {
    return text.find_first_of("()[]{}gjpqyQ,;|_") != std::string_view::npos;
}

// The leading under the last line draws nothing and may stand out of the box.
double Leading(const ui::Control& c) { return 0.25 * c.Parent().Env().Metrics().TextHeight(c.Font()); }

// Where a text's letters stand: down to the foot of the line for letters that reach below
// the baseline, down to the leading's top for the others.
Box Letters(const Text& t) {
    Box letters = t.ink;
    if (!ReachesBelowBaseline(t.control->Caption())) letters.bottom -= Leading(*t.control);
    return letters;
}

// A shown text lies whole in its own box, in its containers and in the window.
void CheckFits(const Text& t, const Box& window, double px, std::vector<std::string>& findings) {
    const ui::Control* c = t.control;
    const double leading = Leading(*c);
    if (t.width > c->Width() + px || t.height - leading > c->Height() + px) {
        std::ostringstream s;
        s << Where(*c) << " is cut off: its text is " << t.width << " x " << t.height << " in a box of " << c->Width()
          << " x " << c->Height();
        findings.push_back(s.str());
    }
    // A bordered container clips its children inside the border: what must stay inside
    // are the letters.
    // In a scrolled page only the page bounds them: its view scrolls the rest out of sight.
    const Box letters = Letters(t);
    for (const ui::Control* p = c->Container(); p; p = p->Container()) {
        if (!ClientBox(*p).Contains(letters, px)) findings.push_back(Where(*c) + " reaches outside " + p->Path());
        if (IsScrolledPage(*p)) return;
    }
    if (!window.Contains(t.ink, px)) findings.push_back(Where(*c) + " reaches outside the window");
}

bool HasText(const ui::Control& c) {
    return IsTextKind(c.kind()) && c.Caption().find_first_not_of(' ') != std::string::npos;
}

}  // namespace

std::vector<std::string> AuditScreen(const app::MainForm& m) {
    std::vector<std::string> findings;
    if (!m.Visible()) return findings;
    const double px = 15 * m.DpiRatio;  // one pixel: rounding on the screen
    std::vector<const ui::Control*> shown;
    for (const auto& c : m.Controls())
        if (c->IsShown() && c->kind() != ui::Kind::Timer && c->kind() != ui::Kind::Menu) shown.push_back(c.get());

    // The mini player shrinks the window to its strip and shows nothing else: the window's
    // own captions are then out of sight by design.
    const bool mini = m.ModeIndex == modes::ModeMini;
    const Box window = mini ? FormBox(m.tabs.MiniModePicture) : Box{0, 0, m.ScaleWidth(), m.ScaleHeight()};
    // Wholly outside a container or the window.
    auto outsideItsContainers = [&](const Box& ink, const ui::Control& c) {
        for (const ui::Control* p = c.Container(); p; p = p->Container())
            if (!FormBox(*p).Meets(ink, 0)) return true;
        return !window.Meets(ink, 0);
    };
    auto outOfSight = [&](const Box& ink, const ui::Control& c) {
        // Wholly outside a container or the window, or what shows of it lies under an
        // opaque control drawn over it.
        Box seen = ink;
        auto clip = [&](const Box& by) {
            seen = {std::max(seen.left, by.left), std::max(seen.top, by.top), std::min(seen.right, by.right),
                    std::min(seen.bottom, by.bottom)};
        };
        for (const ui::Control* p = c.Container(); p; p = p->Container()) {
            if (!FormBox(*p).Meets(ink, 0)) return true;
            clip(FormBox(*p));
        }
        if (!window.Meets(ink, 0)) return true;
        clip(window);
        for (const ui::Control* o : shown)
            if (o != &c && !Holds(*o, c) && Opaque(*o) && FormBox(*o).Contains(seen, 0) && Above(*o, c)) return true;
        return mini && &c != &m.tabs.MiniModePicture && !Holds(m.tabs.MiniModePicture, c);
    };

    // In full screen the video panel covers the whole window, its captions included.
    const bool fullScreen = video::VideoMenusOf(m.form2).AllScreen.Caption() == "退出全屏";
    for (const GivenText& g : kGivenTexts) {
        const ui::Control* c = m.Find(g.name, g.index);
        if (!c || !c->IsShown() || (mini && !Holds(m.tabs.MiniModePicture, *c))) continue;
        if (fullScreen && !Holds(m.videoBar.VideoModePicture, *c)) continue;
        if (!ShowsGiven(c->Caption(), g.text))
            findings.push_back(Where(*c) + " shows \"" + c->Caption() + "\" instead of \"" + g.text + "\"");
        else if (g.fixed && outOfSight(Measure(*c).ink, *c)) findings.push_back(Where(*c) + " stands out of sight");
    }

    std::vector<Text> texts;
    for (const ui::Control* c : shown) {
        // Blanks draw no letters.
        if (!IsTextKind(c->kind()) || c->Caption().find_first_not_of(' ') == std::string::npos) continue;
        if (std::any_of(std::begin(kUnmeasuredElements), std::end(kUnmeasuredElements),
                        [&](const UnmeasuredElement& u) { return Is(*c, u.name, u.index); }))
            continue;
        const Text t = Measure(*c);
        if (outOfSight(t.ink, *c)) continue;
        texts.push_back(t);
        CheckFits(t, Box{0, 0, m.ScaleWidth(), m.ScaleHeight()}, px, findings);
    }
    // Where two texts meet, one may lie hidden under an opaque control drawn over it (a
    // pop-up over a panel): then only one of them shows there.
    auto hiddenAt = [&](const Box& at, const ui::Control& c) {
        for (const ui::Control* o : shown)
            if (o != &c && !Holds(*o, c) && Opaque(*o) && FormBox(*o).Contains(at, 0) && Above(*o, c)) return true;
        return false;
    };
    // A link over its tip's text lies within the text's gap of blanks.
    auto inGapOf = [&](const Text& text, const Text& link) {
        if (!IsGapLink(*text.control, *link.control)) return false;
        const ui::TextMetrics& metrics = m.Env().Metrics();
        const std::string_view caption = text.control->Caption();
        const std::size_t gap = std::min(caption.find(kGivenGap), caption.size());
        const std::size_t rest = std::min(caption.find_first_not_of(' ', gap), caption.size());
        const double gapLeft = text.ink.left + metrics.TextWidth(text.control->Font(), caption.substr(0, gap));
        const double gapRight = text.ink.left + metrics.TextWidth(text.control->Font(), caption.substr(0, rest));
        return link.ink.left >= gapLeft - px && link.ink.right <= gapRight + px;
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Box& a = texts[i].ink;
            const Box& b = texts[j].ink;
            if (!a.Meets(b, px) || inGapOf(texts[i], texts[j]) || inGapOf(texts[j], texts[i])) continue;
            const Box meet{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
            if (hiddenAt(meet, *texts[i].control) || hiddenAt(meet, *texts[j].control)) continue;
            findings.push_back(Where(*texts[i].control) + " lies over " + Where(*texts[j].control));
        }

    // A notice hides no text: no text that would show without it meets it.
    for (const Notice& n : kNotices) {
        const ui::Control* notice = m.Find(n.name, n.index);
        if (!notice || !notice->IsShown() || (n.onlyInMode != 0 && n.onlyInMode != m.ModeIndex)) continue;
        const Box over = FormBox(*notice);
        for (const ui::Control* c : shown) {
            if (!IsTextKind(c->kind()) || c->Caption().find_first_not_of(' ') == std::string::npos) continue;
            if (Holds(*notice, *c) || !Above(*notice, *c)) continue;
            const Box ink = Measure(*c).ink;
            if (!over.Meets(ink, px)) continue;
            const bool seenWithout = std::all_of(shown.begin(), shown.end(), [&](const ui::Control* o) {
                return o == c || o == notice || Holds(*o, *c) || !Opaque(*o) || !FormBox(*o).Contains(ink, 0) ||
                       !Above(*o, *c);
            });
            if (seenWithout && !outsideItsContainers(ink, *c))
                findings.push_back(Where(*notice) + " covers " + Where(*c));
        }
    }

    // An underline (a blank to fill, a slot) must not lie under an opaque text drawn over it.
    for (const ui::Control* c : shown) {
        if (c->kind() != ui::Kind::Line) continue;
        const auto& line = static_cast<const ui::Line&>(*c);
        const ui::Point at = c->Container() ? c->Container()->FormPosition() : ui::Point{};
        const double y = at.Y + line.Y1(), x1 = at.X + std::min(line.X1(), line.X2()),
                     x2 = at.X + std::max(line.X1(), line.X2());
        if (line.Y1() != line.Y2() || x2 - x1 <= px) continue;
        for (const Text& t : texts) {
            const ui::Control& o = *t.control;
            if (o.kind() != ui::Kind::Label || o.BackStyle() != ui::Opaque || !Above(o, *c)) continue;
            const Box box = FormBox(o);
            if (y > box.top + px && y < box.bottom - px && std::min(x2, box.right) - std::max(x1, box.left) > px)
                findings.push_back(Where(o) + " covers the underline " + c->Path());
        }
    }

    // Tips and banners: a shown one shows some text.
    for (const ui::Control* c : shown) {
        if (c->kind() != ui::Kind::PictureBox || !c->Picture().empty()) continue;
        const bool tip = c->Name() == "Picture7" || std::any_of(std::begin(kTipPanels), std::end(kTipPanels),
                                                                [&](const char* name) { return c->Name() == name; });
        if (!tip) continue;
        const bool plain = std::any_of(std::begin(kPlainPanels), std::end(kPlainPanels),
                                       [&](const PlainPanel& p) { return Is(*c, p.name, p.index); });
        if (plain || outOfSight(FormBox(*c), *c)) continue;
        const bool hasText = std::any_of(shown.begin(), shown.end(), [&](const ui::Control* o) {
            if (!Holds(*c, *o)) return false;
            if (o->kind() == ui::Kind::TextBox || o->kind() == ui::Kind::RichTextBox) return true;
            if (o->kind() == ui::Kind::Image && !o->Picture().empty()) return true;
            return IsTextKind(o->kind()) && !o->Caption().empty() && !outOfSight(Measure(*o).ink, *o);
        });
        if (!hasText) findings.push_back(Where(*c) + " is an empty box");
        for (const ui::Control* p = c->Container(); p; p = p->Container())
            if (!ClientBox(*p).Contains(FormBox(*c), px)) findings.push_back(Where(*c) + " is cut off by " + p->Path());
    }

    // A page longer than its view has its bar, or what stands below the view's foot is out of reach.
    const ui::PictureBox& view = m.fullTextView.AllWordTextPicture;
    const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    if (view.IsShown() && page.Height() > view.Height() + px && !m.fullTextPage.AllWordDownCommand.IsShown())
        findings.push_back(Where(page) + " is longer than " + view.Path() + " and has no scroll bar");

    const ui::Rect screen{0, 0, m.Env().Desktop().ScreenWidth(), m.Env().Desktop().ScreenHeight()};
    if (m.Left() < screen.Left - px || m.Top() < screen.Top - px || m.Left() + m.Width() > screen.Width + px ||
        m.Top() + m.Height() > screen.Height + px)
        findings.push_back("the window reaches outside the screen");
    const auto places = AuditPlaces(m);
    findings.insert(findings.end(), places.begin(), places.end());
    return findings;
}

std::vector<std::string> AuditPanel(const app::MainForm& m, const ui::Control& panel) {
    std::vector<std::string> findings;
    if (!panel.IsShown()) return {panel.Path() + " never showed"};
    const double px = 15 * m.DpiRatio;
    const bool mini = m.ModeIndex == modes::ModeMini;
    const Box window = mini ? FormBox(m.tabs.MiniModePicture) : Box{0, 0, m.ScaleWidth(), m.ScaleHeight()};
    if (!window.Contains(FormBox(panel), px)) findings.push_back(Where(panel) + " reaches outside the window");
    // What lies over it, named by the outermost control drawn above it (a page, not each of
    // its buttons).
    std::vector<const ui::Control*> over;
    const auto chain = Chain(panel);
    for (const auto& o : m.Controls()) {
        if (o.get() == &panel || !o->IsShown() || !IsWindowed(o->kind()) || !Opaque(*o) || Holds(*o, panel) ||
            Holds(panel, *o) || !Above(*o, panel) || !FormBox(*o).Meets(FormBox(panel), px))
            continue;
        const auto other = Chain(*o);
        std::size_t k = 0;
        while (k < chain.size() && k < other.size() && chain[k] == other[k]) ++k;
        const ui::Control* top = other[std::min(k, other.size() - 1)];
        if (std::find(over.begin(), over.end(), top) == over.end()) over.push_back(top);
    }
    for (const ui::Control* o : over) findings.push_back(Where(panel) + " lies under " + o->Path());
    for (const auto& c : m.Controls()) {
        const ui::Control& box = *c;
        if (!box.IsShown() || (&box != &panel && !Holds(panel, box))) continue;
        if (box.kind() != ui::Kind::PictureBox && box.kind() != ui::Kind::Frame) continue;
        // A container wholly out of its own container's sight (a batch row under a panel's
        // closed height) is not shown to the learner.
        if (&box != &panel && box.Container() && !FormBox(*box.Container()).Meets(FormBox(box), 0)) continue;
        const ui::Control* model = box.Index() > 0 ? m.Find(box.Name(), 0) : nullptr;
        if (box.Width() < 2 * px || box.Height() < 2 * px) findings.push_back(Where(box) + " has no size");
        else if (model && model != &box && model->Width() == box.Width() && model->Height() == box.Height())
            findings.push_back(Where(box) + " stands at the size it was loaded with");
        const bool holds = !box.Picture().empty() || !box.Caption().empty() ||
                           std::any_of(m.Controls().begin(), m.Controls().end(), [&](const auto& o) {
                               return o->Container() == &box && o->IsShown() && o->kind() != ui::Kind::Timer &&
                                      o->kind() != ui::Kind::Menu && FormBox(box).Meets(FormBox(*o), 0);
                           });
        const bool plain = std::any_of(std::begin(kPlainPanels), std::end(kPlainPanels),
                                       [&](const PlainPanel& p) { return Is(box, p.name, p.index); });
        if (!holds && !plain) findings.push_back(Where(box) + " is an empty box");
    }
    return findings;
}

std::vector<std::string> AuditSubtitleOverlay(const app::MainForm& m) {
    const ui::Form& bar = m.Form15;
    if (!bar.Visible()) return {"the subtitle overlay is hidden"};
    std::vector<std::string> findings;
    const double px = 15 * m.DpiRatio;
    const ui::Services& desktop = m.Env().Desktop();
    const Box screen{0, 0, desktop.ScreenWidth(), desktop.ScreenHeight()};
    const Box onScreen{bar.Left(), bar.Top(), bar.Left() + bar.Width(), bar.Top() + bar.Height()};
    if (!screen.Contains(onScreen, px)) findings.push_back("the subtitle overlay reaches outside the screen");
    // The video: the player window, or on the backup engine the part of its picture that shows.
    const ui::Form& player = m.audio.videoForm;
    const ScreenSpan video =
        m.audio.BackupEngine()
            ? BackupPictureOnScreen(m)
            : ScreenSpan{player.Left(), player.Top(), player.Left() + player.Width(), player.Top() + player.Height()};
    if (std::abs(bar.Top() + bar.Height() - video.bottom) > px)
        findings.push_back("the subtitle overlay does not stand on the bottom edge of the video");
    const Box inside{0, 0, bar.ScaleWidth(), bar.ScaleHeight()};
    int texts = 0;
    for (const auto& c : bar.Controls()) {
        if (!c->IsShown() || !IsTextKind(c->kind()) || c->Caption().find_first_not_of(' ') == std::string::npos)
            continue;
        ++texts;
        const Box ink = Measure(*c).ink;
        if (!inside.Contains(ink, px)) findings.push_back(Where(*c) + " reaches outside the subtitle overlay");
        // Over the video: within its left and right edges.
        if (bar.Left() + ink.left < video.left - px || bar.Left() + ink.right > video.right + px)
            findings.push_back(Where(*c) + " runs past the video's edge");
    }
    if (texts == 0) findings.push_back("the subtitle overlay shows no text");
    return findings;
}

std::vector<std::string> AuditWindow(const ui::Form& window) {
    if (!window.Visible()) return {window.Name() + " never showed"};
    std::vector<std::string> findings;
    const ui::Services& desktop = window.Env().Desktop();
    const double px = 15 * std::max(1.0, desktop.Dpi() / 96.0);
    const Box screen{0, 0, desktop.ScreenWidth(), desktop.ScreenHeight()};
    const Box onScreen{window.Left(), window.Top(), window.Left() + window.Width(), window.Top() + window.Height()};
    if (!screen.Contains(onScreen, px)) findings.push_back(window.Name() + " reaches outside the screen");
    if (std::abs(onScreen.left) <= px && std::abs(onScreen.top) <= px && onScreen.Width() < screen.Width() - px)
        findings.push_back(window.Name() + " stands at the screen's top left corner");

    const Box inside{0, 0, window.ScaleWidth(), window.ScaleHeight()};
    std::vector<const ui::Control*> shown;
    for (const auto& c : window.Controls())
        if (c->IsShown() && c->kind() != ui::Kind::Timer && c->kind() != ui::Kind::Menu) shown.push_back(c.get());
    std::vector<Text> texts;
    for (const ui::Control* c : shown) {
        if (!HasText(*c)) continue;
        const Text t = Measure(*c);
        if (!inside.Meets(t.ink, 0)) continue;  // a trigger parked beyond the edge by design
        texts.push_back(t);
        CheckFits(t, inside, px, findings);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].ink.Meets(texts[j].ink, px))
                findings.push_back(Where(*texts[i].control) + " lies over " + Where(*texts[j].control));
    // A text under a box, a list or a slider is hidden by it.
    for (const Text& t : texts)
        for (const ui::Control* o : shown)
            if (o != t.control && IsWindowed(o->kind()) && !IsTextKind(o->kind()) &&
                o->kind() != ui::Kind::PictureBox && o->kind() != ui::Kind::Frame && !Holds(*o, *t.control) &&
                FormBox(*o).Meets(Letters(t), px))
                findings.push_back(o->Path() + " lies over " + Where(*t.control));
    // A frame's or a line's edge draws across no text.
    for (const ui::Control* c : shown)
        for (const Text& t : texts)
            if (EdgeCrosses(*c, Letters(t), px))
                findings.push_back(c->Path() + "'s edge runs across " + Where(*t.control));
    for (const ui::Control* c : shown) {
        if (c->kind() != ui::Kind::PictureBox && c->kind() != ui::Kind::Frame) continue;
        const bool holds =
            !c->Picture().empty() || !c->Caption().empty() ||
            std::any_of(shown.begin(), shown.end(), [&](const ui::Control* o) { return o->Container() == c; });
        if (!holds) findings.push_back(Where(*c) + " is an empty box");
    }
    return findings;
}

std::string AuditReport(const std::vector<std::string>& findings) {
    std::string report;
    for (const std::string& f : findings) report += "  " + f + "\n";
    return report;
}

}  // namespace testing_support
