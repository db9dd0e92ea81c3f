#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "layout/face.h"
#include "layout/layout_elements.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "practice/practice_elements.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_word_controls.h"
#include "support/screen_audit.h"
#include "support/screen_geometry.h"
#include "ui/containers.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"
#include "ui/text_metrics.h"
#include "video/menu_entries.h"

namespace testing_support {
namespace place_audit {

using namespace screen_geometry;
using M = app::MainControls;

// The frame a bordered box draws inside its edges and the inner margin of the front end's
// boxes, each side: a one-line box keeps a pixel above and below its line, a box of several
// lines a document margin of four pixels round its text.
constexpr double kFramePixels = 2, kLineMarginPixels = 1, kDocumentMarginPixels = 4;
// How far a caption's middle may stand from its picture's: the help rows' design puts the
// line a couple of pixels below its icon's middle.
constexpr double kLevelPixels = 4;
// The least blank between a help line's text and a row that stands on its line.
constexpr double kRowGapPixels = 6;
// The least blank between a text and the left or right border of the row it stands in.
constexpr double kBorderGapPixels = 2;
// What a place in twips may be off by its pixel's rounding (a border's edge cuts a pixel).
constexpr double kRoundingTwips = 1;
constexpr int kTestProgressCaption = 26;  // Label1, "完成：" of the test progress row

// A caption that stands on the line of the picture beside it: the picture at its left
// (a help line's icon, a check box), their middles level.
struct BesideItsPicture {
    const char* caption;
    int captionIndex;
    const char* picture;
    int pictureIndex;
    bool pictureAtLeft;
    bool pictureNamed;  // the picture is the program's own (a help icon), named even where the folder lacks its file
};
constexpr BesideItsPicture kCaptionsBesidePictures[] = {
    // The help lines at the panels' foot and their icons.
    {"Label1", 38, "IconImage", 1, true, true},
    {"Label1", 41, "ClickWordHelpIcon", -1, true, true},
    {"Label1", 14, "IconImage", 5, true, true},
    {"Label1", 42, "IconImage", 3, true, true},
    {"Label1", 48, "IconImage", 6, true, true},
    {"Label1", 65, "IconImage", 8, true, true},
    {"Label1", 70, "IconImage", 15, true, true},
    {"Label1", 8, "IconImage", 4, true, true},
    // The check boxes and their captions.
    {"Label1", layout::LayoutElements::kEnglishHead, "EnglishCheckImage", -1, true, false},
    {"Label1", layout::LayoutElements::kChineseHead, "ChineseCheckImage", -1, true, false},
    {"SenShowChineseLabel", -1, "SenChineseCheckImage", -1, true, false},
    {"AllChineseCheckLabel", -1, "AllChineseCheckImage", -1, true, false},
};

// Banners that stand in the place of a box once its answer is done: the banner covers the
// whole box, so that none of the box's edges shows beside it.
struct BannerOverBox {
    int banner;  // Picture7
    const char* box;
};
constexpr BannerOverBox kBannersOverBoxes[] = {
    {dictation::DictationElements::kBackSenDoneTip, "BackText"},
};

// Tips and banners that stand over a panel's controls while they show.
bool IsTip(const ui::Control& c) {
    static constexpr const char* kTips[] = {
        "NoneNotePicture",        "OrderRightTip", "AllDblClickTip", "ChangeEngineTip",
        "CurrentWordFirstNotice", "AllChineseTip", "ABTip"};
    return (c.Name() == "Picture7" && c.kind() == ui::Kind::PictureBox) ||
           std::any_of(std::begin(kTips), std::end(kTips), [&](const char* name) { return c.Name() == name; });
}

// What may lie over a panel's control and hide it whole by design: a tip or notice, a pop-up
// panel (the word panel, the hint box), an answer box over the word it is typed for, a button
// over its twin in the row (the two are never meant to show together; the later one is in
// front).
bool MayHide(const ui::Control& over, const ui::Control& c) {
    static constexpr const char* kPopUps[] = {"WordPicture", "WordCuePicture"};
    if (over.Name() == "Picture7" || IsTip(over)) return true;
    if (std::any_of(std::begin(kPopUps), std::end(kPopUps), [&](const char* name) { return over.Name() == name; }))
        return true;
    if (over.kind() == ui::Kind::TextBox || over.kind() == ui::Kind::RichTextBox) return true;
    if (over.kind() == ui::Kind::Button && c.kind() == ui::Kind::Button) return true;
    // Word ordering's slot marker stays on the last slot once every slot is filled.
    return c.Name() == "Label1" && c.Index() == practice::PracticeElements::kOrderSlotMarker;
}

bool IsBox(const ui::Control& c) { return c.kind() == ui::Kind::TextBox || c.kind() == ui::Kind::RichTextBox; }

// The lines the box's text takes at its width, at least one.
std::size_t LinesOf(const ui::Control& box, double textWidth) {
    const ui::TextMetrics& metrics = box.Parent().Env().Metrics();
    const bool wraps = box.kind() == ui::Kind::RichTextBox || static_cast<const ui::TextBox&>(box).MultiLine();
    if (!wraps) return 1;
    return std::max<std::size_t>(1, ui::WrapLines(metrics, box.Font(), box.Text(), textWidth).size());
}

int BorderOf(const ui::Control& box) {
    return box.kind() == ui::Kind::RichTextBox ? static_cast<const ui::RichTextBox&>(box).BorderStyle()
                                               : static_cast<const ui::TextBox&>(box).BorderStyle();
}

bool SeveralLines(const ui::Control& box) {
    return box.kind() == ui::Kind::RichTextBox || static_cast<const ui::TextBox&>(box).MultiLine();
}

// Whether the box's glyphs fit its height: a one-line box its line, a box of several lines
// every line of its text (a bordered one, which scrolls, its first line).
// Where a box stands and what holds it, for a finding: left, top, right, bottom in twips.
std::string Span(const Box& b) {
    return std::to_string(int(b.left)) + "," + std::to_string(int(b.top)) + " to " + std::to_string(int(b.right)) +
           "," + std::to_string(int(b.bottom));
}

std::string GlyphsFit(const ui::Control& box, double px) {
    const ui::TextMetrics& metrics = box.Parent().Env().Metrics();
    const double line = metrics.TextHeight(box.Font());
    const bool bordered = BorderOf(box) != 0;
    const double frame = bordered ? kFramePixels * px : 0;
    const double margin = SeveralLines(box) ? (bordered ? kDocumentMarginPixels * px : 0) : kLineMarginPixels * px;
    const double room = box.Height() - 2 * (frame + margin);
    const std::size_t lines = bordered ? 1 : LinesOf(box, box.Width() - 2 * (frame + margin));
    const double needed = line * static_cast<double>(lines);
    if (needed <= room + px) return {};
    return Where(box) + " shows its text \"" + box.Text() + "\" cut: " + std::to_string(lines) + " line(s) of " +
           std::to_string(int(line)) + " in " + std::to_string(int(room)) + " of room (the box is " +
           std::to_string(int(box.Height())) + " high)";
}

}  // namespace place_audit

std::vector<std::string> AuditPlaces(const app::MainForm& m) {
    using namespace place_audit;
    std::vector<std::string> findings;
    if (!m.Visible()) return findings;
    const double px = 15 * m.DpiRatio;
    std::vector<const ui::Control*> shown;
    for (const auto& c : m.Controls())
        if (c->IsShown() && c->kind() != ui::Kind::Timer && c->kind() != ui::Kind::Menu) shown.push_back(c.get());
    auto whollyOutside = [&](const ui::Control& c) {
        for (const ui::Control* p = c.Container(); p; p = p->Container())
            if (!FormBox(*p).Meets(FormBox(c), 0)) return true;
        return false;
    };
    // Hidden by another control of its own panel (a page or pop-up over the panel is another matter).
    auto hiddenUnder = [&](const ui::Control& c) -> const ui::Control* {
        for (const ui::Control* o : shown)
            if (o != &c && c.Container() && Holds(*c.Container(), *o) && !Holds(*o, c) && !Holds(c, *o) && Opaque(*o) &&
                !MayHide(*o, c) && SeenBox(*o).Contains(FormBox(c), 0) && Above(*o, c))
                return o;
        return nullptr;
    };

    // The current mode's panel: each control in it has its place in the design and is seen
    // there. One parked wholly outside its containers (a tip out of view) is not seen by design.
    // The accessor reaches the panel through the window it is given; nothing is changed.
    const ui::PictureBox* panel = modes::Row(m.ModeIndex).panel(const_cast<app::MainForm&>(m));
    // In full screen the video covers its panel's captions by design.
    const bool fullScreen = video::VideoMenusOf(m.form2).AllScreen.Caption() == "退出全屏";
    if (panel && panel->IsShown() && !fullScreen) {
        for (const ui::Control* c : shown) {
            if (c->Container() != panel || whollyOutside(*c)) continue;
            if (IsTextKind(c->kind()) && c->Caption().find_first_not_of(' ') == std::string::npos)
                continue;  // draws nothing
            if (!m.layout.PlacedByDesign(*c)) findings.push_back(Where(*c) + " has no place in the window's design");
            // A child is drawn clipped inside its panel's border: its outer edge bounds a picture
            // (a text box's room is checked below).
            if (!IsBox(*c) && !FormBox(*panel).Contains(FormBox(*c), px))
                findings.push_back(Where(*c) + " at " + Span(FormBox(*c)) + " reaches outside its panel at " +
                                   Span(FormBox(*panel)));
            if (const ui::Control* over = hiddenUnder(*c))
                findings.push_back(Where(*c) + " is hidden under " + over->Path());
        }
        // A bar or button inside a bordered box of the panel (the panel itself included) is
        // drawn clipped by that box's border: it lies whole within the box's inner area.
        for (const ui::Control* c : shown) {
            if ((c->kind() != ui::Kind::Button && c->kind() != ui::Kind::PictureBox) || !Holds(*panel, *c) ||
                IsTip(*c) || IsScrolledPage(*c) || whollyOutside(*c))
                continue;
            const ui::Control* in = c->Container();
            if (IsScrolledPage(*in)) continue;  // its view scrolls the rest out of sight
            if (!ClientBox(*in).Contains(FormBox(*c), kRoundingTwips))
                findings.push_back(Where(*c) + " at " + Span(FormBox(*c)) + " is cut by the edge of " + in->Path() +
                                   ", whose inside is " + Span(ClientBox(*in)));
        }
        // Two of its windowed controls (buttons, boxes, areas) lie apart, unless one holds the
        // other or one may lie over the other by design (a tip, a pop-up, a twin button).
        std::vector<const ui::Control*> windowed;
        for (const ui::Control* c : shown)
            if (c->Container() == panel && IsWindowed(c->kind()) && !whollyOutside(*c)) windowed.push_back(c);
        for (std::size_t i = 0; i < windowed.size(); ++i)
            for (std::size_t j = i + 1; j < windowed.size(); ++j) {
                const ui::Control& a = *windowed[i];
                const ui::Control& b = *windowed[j];
                const Box boxA = FormBox(a), boxB = FormBox(b);
                if (!boxA.Meets(boxB, px) || boxA.Contains(boxB, 0) || boxB.Contains(boxA, 0) || MayHide(a, b) ||
                    MayHide(b, a))
                    continue;
                findings.push_back(Where(Above(a, b) ? a : b) + " lies over " + Where(Above(a, b) ? b : a));
            }
    }

    for (const ui::Control* box : shown) {
        if (!IsBox(*box) || whollyOutside(*box)) continue;
        // Its room in its containers; in a scrolled page only the page bounds it, its view
        // scrolls the rest out of sight.
        for (const ui::Control* p = box->Container(); p; p = p->Container()) {
            if (!ClientBox(*p).Contains(FormBox(*box), px))
                findings.push_back(Where(*box) + " at " + Span(FormBox(*box)) + " reaches outside " + p->Path() +
                                   " at " + Span(ClientBox(*p)));
            if (IsScrolledPage(*p)) break;
        }
        if (!box->Text().empty())
            if (std::string cut = GlyphsFit(*box, px); !cut.empty()) findings.push_back(cut);
    }
    for (const BannerOverBox& b : kBannersOverBoxes) {
        const ui::Control* banner = m.Find("Picture7", b.banner);
        const ui::Control* box = m.Find(b.box);
        if (banner && box && banner->IsShown() && box->IsShown() && !FormBox(*banner).Contains(FormBox(*box), 0))
            findings.push_back(banner->Path() + " covers only part of " + Where(*box));
    }

    // Tips and rows that stand against the window over the current panel lie inside it.
    for (int k : {dictation::DictationElements::kTestProgressPicture, content::ContentElements::kBackToFirstTip,
                  modes::ModesElements::kFirstSenNotice}) {
        const ui::Control* over = m.Find("Picture7", k);
        if (!over || !over->IsShown() || !panel || !panel->IsShown() || over->Container() ||
            !Box{0, 0, m.ScaleWidth(), m.ScaleHeight()}.Meets(FormBox(*over), 0))
            continue;
        if (!FormBox(*panel).Contains(FormBox(*over), px))
            findings.push_back(Where(*over) + " at " + Span(FormBox(*over)) + " reaches outside " + panel->Path() +
                               " at " + Span(FormBox(*panel)));
    }

    // Dictation's test progress row stands on its panel's help line: its caption level with
    // the line's texts, and each text of the line clear of it.
    if (const ui::Control* row = m.Find("Picture7", dictation::DictationElements::kTestProgressPicture);
        row && row->IsShown() && panel && panel->IsShown() && !whollyOutside(*row)) {
        const Box rowBox = FormBox(*row);
        // The row's own texts keep clear of its sunken border.
        const Box inside = ClientBox(*row);
        for (const ui::Control* c : shown) {
            if (c->Container() != row || !IsTextKind(c->kind()) ||
                c->Caption().find_first_not_of(' ') == std::string::npos)
                continue;
            const Box ink = Measure(*c).ink;
            const double gap = std::min(ink.left - inside.left, inside.right - ink.right);
            if (gap < kBorderGapPixels * px)
                findings.push_back(Where(*c) + " stands " + std::to_string(int(std::floor(gap / px))) +
                                   " px from the border of " + row->Path() + ", less than " +
                                   std::to_string(int(kBorderGapPixels)));
        }
        const Text caption = Measure(m.Label1[kTestProgressCaption]);
        const double captionMiddle = (caption.ink.top + caption.ink.bottom) / 2;
        for (const ui::Control* c : shown) {
            if (!IsTextKind(c->kind()) || !Holds(*panel, *c) ||
                c->Caption().find_first_not_of(' ') == std::string::npos)
                continue;
            const Text text = Measure(*c);
            if (text.ink.bottom <= rowBox.top || text.ink.top >= rowBox.bottom) continue;  // another line
            const double gap = std::max(rowBox.left - text.ink.right, text.ink.left - rowBox.right);
            if (gap < 0) findings.push_back(Where(*c) + " lies under " + row->Path());
            else if (gap < kRowGapPixels * px)
                findings.push_back(Where(*c) + " stands " + std::to_string(int(gap / px)) + " px from " + row->Path() +
                                   ", less than " + std::to_string(int(kRowGapPixels)));
            const double middle = (text.ink.top + text.ink.bottom) / 2;
            if (std::abs(middle - captionMiddle) > kLevelPixels * px)
                findings.push_back(Where(m.Label1[kTestProgressCaption]) + " stands " +
                                   std::to_string(int((captionMiddle - middle) / px)) + " px below the middle of " +
                                   Where(*c));
        }
    }

    // The full text's Chinese pop-up stands clear of the sentence it translates (its words are
    // the underlined ones).
    if (m.fullTextPage.AllChineseTip.IsShown())
        for (int k = 1; k <= m.fullTextWords.AllWordTextLabel.UBound(); ++k) {
            if (!m.fullTextWords.AllWordLine.Exists(k) || !m.fullTextWords.AllWordLine[k].IsShown()) continue;
            const ui::Label& word = m.fullTextWords.AllWordTextLabel[k];
            if (word.Caption().find_first_not_of(' ') == std::string::npos) continue;
            if (FormBox(m.fullTextPage.AllChineseTip).Meets(Measure(word).ink, px))
                findings.push_back("the Chinese pop-up covers " + Where(word) + " of the sentence it translates");
        }

    // The mini player's window is as wide and as tall as its strip.
    if (m.ModeIndex == modes::ModeMini && (m.ScaleWidth() < m.tabs.MiniModePicture.Width() - px ||
                                           m.ScaleHeight() < m.tabs.MiniModePicture.Height() - px))
        findings.push_back("the window (" + std::to_string(int(m.ScaleWidth())) + " x " +
                           std::to_string(int(m.ScaleHeight())) + ") is smaller than the mini player's strip (" +
                           std::to_string(int(m.tabs.MiniModePicture.Width())) + " x " +
                           std::to_string(int(m.tabs.MiniModePicture.Height())) + ")");

    for (const BesideItsPicture& b : kCaptionsBesidePictures) {
        const ui::Control* caption = m.Find(b.caption, b.captionIndex);
        if (!caption || !caption->IsShown() || whollyOutside(*caption)) continue;
        const ui::Control* picture = m.Find(b.picture, b.pictureIndex);
        if (!picture || !picture->IsShown() || (b.pictureNamed && picture->Picture().empty())) {
            findings.push_back(Where(*caption) + " shows no picture beside it");
            continue;
        }
        const Text text = Measure(*caption);
        const Box icon = FormBox(*picture);
        const double textMiddle = (text.ink.top + text.ink.bottom) / 2, iconMiddle = (icon.top + icon.bottom) / 2;
        if (std::abs(textMiddle - iconMiddle) > kLevelPixels * px)
            findings.push_back(Where(*caption) + " stands " + std::to_string(int((iconMiddle - textMiddle) / px)) +
                               " px above the middle of " + picture->Path());
        const bool atLeft = icon.right <= text.ink.left + px;
        if (b.pictureAtLeft != atLeft)
            findings.push_back(picture->Path() + " stands at the " + (atLeft ? "left" : "right") + " of " +
                               Where(*caption));
    }
    // The skin's strip right of the course column ends above the window's foot, as the course
    // column does: on a window lower than its design (a scaled screen) it stood out below it.
    if (m.ModeIndex != modes::ModeMini) {
        const double foot = m.ScaleHeight() - 400 * m.DpiRatio;
        const auto& strip = m.windowLayout.Image6;
        for (int k = 0; k <= strip.UBound(); ++k)
            if (strip.Exists(k) && strip[k].IsShown() && strip[k].Top() < m.ScaleHeight() &&
                strip[k].Top() + strip[k].Height() > foot + px)
                findings.push_back(Where(strip[k]) + " ends at " +
                                   std::to_string(int(strip[k].Top() + strip[k].Height())) +
                                   ", below the course column's foot at " + std::to_string(int(foot)));
    }
    return findings;
}

}  // namespace testing_support
