// The tab strip: its design geometry, building it, and moving the highlight.
#include "modes/tab_strip.h"

#include <array>

#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "modes/mode_table.h"
#include "modes/modes.h"
#include "modes/modes_elements.h"
#include "ui/guarded.h"

namespace modes {
namespace {

// Place n stands at index n - 1, and TabPlaceAt relies on that order. Both Left values are design
// twips before DpiRatio scaling; a caption starts 105 to 135 to the right of its click area.
constexpr std::array<TabPlace, 9> kPlaces = {{
    {1, 150, 270, "全文浏览"},
    {2, 1305, 1410, "翻译练习"},
    {3, 2430, 2565, "句子学习"},
    {4, 3585, 3705, "单词排序"},
    {5, 4710, 4845, "句子回想"},
    {6, 5850, 5970, "词句联动"},
    {7, 6960, 7080, "句子填空"},
    {8, 8070, 8190, "听写练习"},
    {9, 9165, 9285, "视频播放"},
}};

}  // namespace

std::span<const TabPlace> TabPlaces() { return kPlaces; }

const TabPlace* TabPlaceAt(int place) {
    // The range is checked while the number is still signed: place 0 would otherwise become index
    // -1, which wraps to a huge std::size_t.
    if (place < 1 || place > static_cast<int>(kPlaces.size())) return nullptr;
    return &kPlaces[static_cast<std::size_t>(place - 1)];
}

void Inside::BuildTabStrip() {
    const double r = m.DpiRatio;
    for (const ModeRow& row : Rows()) {
        const TabPlace* place = TabPlaceAt(row.tabPlace);
        // A mode whose row names no place from 1 to 9 gets no click area.
        if (!place) continue;
        ui::Image& area = m.tabs.TabImage.LoadIfMissing(row.mode);
        area.Move(place->areaLeft * r, kTabAreaTop * r, kTabAreaWidth * r, kTabAreaHeight * r);
        area.SetMousePointer(ui::kHandPointer);
        area.SetVisible(true);
    }
    // Captions are numbered by place while click areas are numbered by mode, so this loop runs
    // over the places and not over Rows().
    for (const TabPlace& place : kPlaces) {
        ui::Label& caption =
            place.place == kVideoPlace ? m.tabs.VideoTabCaption : m.tabs.TabCaptionLabel.LoadIfMissing(place.place);
        caption.Move(place.captionLeft * r, kTabCaptionTop * r, kTabCaptionWidth * r, kTabCaptionHeight * r);
        caption.SetCaption(place.caption);
        caption.SetForeColor(ui::color::White);
        caption.SetBackStyle(ui::Transparent);
        caption.SetVisible(true);
    }
    // The click areas lie over their captions, so a click on a caption's text enters the mode.
    for (const ModeRow& row : Rows())
        if (TabPlaceAt(row.tabPlace)) m.tabs.TabImage[row.mode].ZOrder(0);
    // The templates of the arrays are no tab.
    m.tabs.TabImage[0].SetVisible(false);
    m.tabs.TabCaptionLabel[0].SetVisible(false);
    m.tabs.ModeShape[0].SetVisible(false);

    ui::Image& title = m.IconImage.LoadIfMissing(modes::ModesElements::kTitleIcon);
    title.Move(kTitleIconLeft * r, kTitleIconTop * r, kTitleIconWidth * r, kTitleIconHeight * r);
    title.SetVisible(true);

    struct Mark {
        int index;
        double top, width, height;
        long color;
    };
    for (const Mark& mark :
         {Mark{modes::ModesElements::kOuterTabMark, kOuterMarkTop, kOuterMarkWidth, kOuterMarkHeight, kOuterMarkColor},
          Mark{modes::ModesElements::kInnerTabMark, kInnerMarkTop, kInnerMarkWidth, kInnerMarkHeight,
               kInnerMarkColor}}) {
        ui::Shape& shape = m.tabs.ModeShape.LoadIfMissing(mark.index);
        shape.SetShapeKind(kRoundedRectangle);
        shape.SetFillStyle(1);  // transparent inside
        shape.SetBorderColor(mark.color);
        // Only the top and the size are set here; the Left is kept for MoveTabMarker to set.
        shape.Move(shape.Left(), mark.top * r, mark.width * r, mark.height * r);
        shape.SetVisible(true);
    }
    // This must come last: it reads the Left of a click area placed above and moves both marks,
    // which have to be loaded by then.
    MoveTabMarker();
}

void Inside::MoveTabMarker() {
    // The mini player has no tab: the highlight stays where it is.
    ui::Image* tab = Row(m.ModeIndex).tab ? Row(m.ModeIndex).tab(m) : nullptr;
    if (!tab) return;
    const double r = m.DpiRatio;
    ui::Guarded([&] {
        ui::Shape& outer = m.tabs.ModeShape[modes::ModesElements::kOuterTabMark];
        // With DpiRatio 1 and an area at Left 150, the outer mark goes to 120 and the inner one to
        // 135. The inner mark is 30 narrower than the outer, which leaves 15 on either side.
        outer.SetLeft(tab->Left() - kOuterMarkOffset * r);
        m.tabs.ModeShape[modes::ModesElements::kInnerTabMark].SetLeft(outer.Left() + kInnerMarkOffset * r);
    });
}

}  // namespace modes
