// The skin of the borderless frame: pictures tiled along the title band, the bottom edge,
// the two side edges and the course column by the first maximise, and the title band's
// single picture in the normal window.
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "layout/geometry.h"
#include "layout/layout.h"

namespace layout {

namespace {

using Images = ui::ControlArray<ui::Image>;

// Loads copies 1, 2, ... of element 0, each placed by `place` from the one before it,
// until the first copy for which `past` holds. A step of no length would never get past
// the edge, so `step` of 0 or less tiles nothing. A failure ends the loop; the copies
// loaded so far stay.
void Tile(Images& images, double step, const std::function<void(ui::Image& copy, const ui::Image& previous)>& place,
          const std::function<bool(ui::Image& copy)>& past) {
    if (images.Count() != 1 || !(step > 0)) return;
    Try([&] {
        for (int k = 1;; ++k) {
            ui::Image& copy = images.Load(k);
            place(copy, images[k - 1]);
            if (past(copy)) break;
        }
    });
}

// The last loaded element (the array's upper bound).
int Last(const Images& images) { return images.UBound(); }

}  // namespace

void Inside::TileSkin() {
    const double d = m.DpiRatio;
    const double w = m.Width(), h = m.Height();
    const double overlap = 60 * d;
    // An edge at no finite place would never be passed.
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    Try([&] { m.windowLayout.Image5[0].SetTop(h - m.windowLayout.Image5[0].Height()); });
    Try([&] { m.windowFrame.Image14[0].SetLeft(w - m.windowFrame.Image14[0].Width()); });

    // The title band, to the right.
    Tile(
        m.windowLayout.FaceImage, m.windowLayout.FaceImage[0].Width() - overlap,
        [&](ui::Image& copy, const ui::Image& prev) {
            copy.SetLeft(prev.Left() + copy.Width() - overlap);
            copy.SetVisible(true);
            copy.ZOrder(0);
        },
        [&](ui::Image& copy) { return copy.Left() > w; });
    Try([&] { m.windowLayout.FaceImage[1].SetVisible(true); });
    m.windowLayout.FaceImage[0].SetVisible(false);

    // The strip right of the course column, downwards, its last copy ending 400 above the foot.
    // A window lower than the strip's designed place (a scaled screen's) ends the first piece
    // there too, or it stands out below the column over the foot.
    Try([&] {
        ui::Image& first = m.windowLayout.Image6[0];
        if (Bottom(first) > h - 400 * d) first.SetTop(std::max(0.0, h - 400 * d - first.Height()));
    });
    Tile(
        m.windowLayout.Image6, m.windowLayout.Image6[0].Height() - overlap,
        [&](ui::Image& copy, const ui::Image& prev) {
            copy.SetTop(prev.Top() + copy.Height() - overlap);
            copy.SetVisible(true);
        },
        [&](ui::Image& copy) {
            if (Bottom(copy) <= h - 800 * d) return false;
            copy.SetTop(h - 400 * d - copy.Height());
            return true;
        });
    Try([&] { m.windowLayout.Image6[1].SetVisible(true); });
    for (int k = 1; k <= Last(m.windowLayout.Image6); ++k)
        Try([&] {
            m.windowLayout.Image6[k].SetLeft(m.windowLayout.Picture6.Left() + m.windowLayout.Picture6.Width() -
                                             225 * d);
        });

    // The two edge lines, downwards, in one loop.
    if (m.windowLayout.Image8.Count() == 1 && m.windowFrame.Image14.Count() == 1 &&
        m.windowLayout.Image8[0].Height() - overlap > 0 && m.windowFrame.Image14[0].Height() - overlap > 0) {
        Try([&] {
            for (int k = 1;; ++k) {
                ui::Image& left = m.windowLayout.Image8.Load(k);
                left.SetTop(m.windowLayout.Image8[k - 1].Top() + left.Height() - overlap);
                left.SetVisible(true);
                ui::Image& right = m.windowFrame.Image14.Load(k);
                right.SetTop(m.windowFrame.Image14[k - 1].Top() + right.Height() - overlap);
                right.ZOrder(0);
                right.SetVisible(true);
                if (left.Top() > h) break;
            }
        });
    }
    Try([&] { m.windowLayout.Image8[1].SetVisible(true); });
    Try([&] { m.windowFrame.Image14[1].SetVisible(true); });

    // The bottom strip, to the right.
    Tile(
        m.windowLayout.Image5, m.windowLayout.Image5[0].Width() - overlap,
        [&](ui::Image& copy, const ui::Image& prev) {
            copy.SetLeft(prev.Left() + copy.Width() - overlap);
            copy.ZOrder(0);
            copy.SetVisible(true);
        },
        [&](ui::Image& copy) { return copy.Left() > w; });

    // The corners.
    Try([&] {
        m.windowFrame.Image9[0].SetTop(h - m.windowFrame.Image9[0].Height());
        ui::Image& bottomRight = m.windowFrame.Image9.LoadIfMissing(1);
        bottomRight.SetTop(h - m.windowFrame.Image9[0].Height() + 30 * d);
        bottomRight.SetLeft(w - bottomRight.Width());
        bottomRight.ZOrder(0);
        ui::Image& topRight = m.windowFrame.Image9.LoadIfMissing(2);
        topRight.SetLeft(w - topRight.Width());
    });
}

void Inside::NormalSkin() {
    ui::Image& band = m.windowLayout.FaceImage[0];
    band.SetLeft(10875 * m.DpiRatio);
    band.SetVisible(true);
    band.ZOrder(0);
}

}  // namespace layout
