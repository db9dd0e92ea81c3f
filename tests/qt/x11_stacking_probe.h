#pragma once
// Where two of the program's windows stand in the X server's stacking order, read from the
// server itself (the order of the root window's children, which are the window manager's
// frames): whether one stands over the other, and a test's failure message.
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "qt/x11_connection.h"

namespace qt_test {

// The places of two windows' frames among the root window's children, bottom first; -1 when
// there is no X server or a window is not found.
struct StackingPlaces {
    long upper = -1, lower = -1, count = 0;
    bool bothViewable = false;  // mapped, and so are all their parents
    bool UpperOver() const { return bothViewable && upper >= 0 && lower >= 0 && upper > lower; }
};

// The same for two windows by their X ids (another program's window among them).
inline StackingPlaces StackingPlacesOf(xcb_window_t upper, xcb_window_t lower) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return {};
    xcb_window_t root = 0;
    // The child of the root that holds `w`: its frame, or itself when it has none.
    auto topOf = [&](xcb_window_t w) {
        for (;;) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (!tree) return w;
            root = tree->root;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == root || parent == XCB_WINDOW_NONE) return w;
            w = parent;
        }
    };
    const xcb_window_t upperTop = topOf(upper);
    const xcb_window_t lowerTop = topOf(lower);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const std::vector<xcb_window_t> order(children, children + xcb_query_tree_children_length(tree));  // bottom first
    std::free(tree);
    const auto at = [&](xcb_window_t w) {
        const auto found = std::find(order.begin(), order.end(), w);
        return found == order.end() ? -1L : long(found - order.begin());
    };
    auto viewable = [&](xcb_window_t w) {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return shown;
    };
    return {at(upperTop), at(lowerTop), long(order.size()), viewable(upper) && viewable(lower)};
}

inline StackingPlaces StackingPlacesOf(const QWidget& upper, const QWidget& lower) {
    return StackingPlacesOf(static_cast<xcb_window_t>(upper.winId()), static_cast<xcb_window_t>(lower.winId()));
}

inline std::string StackingOf(const QWidget& upper, const char* upperName, const QWidget& lower,
                              const char* lowerName) {
    const StackingPlaces p = StackingPlacesOf(upper, lower);
    if (p.count == 0) return "no stacking order";
    const QRect mask = upper.mask().boundingRect();
    if (!p.bothViewable)
        return std::string("the ") + upperName + " or the " + lowerName + " is not shown on the X server";
    return std::string("the ") + upperName + " stands " + (p.UpperOver() ? "over" : "under") + " the " + lowerName +
           " (" + std::to_string(p.upper) + " and " + std::to_string(p.lower) + " of " + std::to_string(p.count) +
           " from the bottom); the " + upperName + "'s mask spans " + std::to_string(mask.x()) + "," +
           std::to_string(mask.y()) + " " + std::to_string(mask.width()) + "x" + std::to_string(mask.height());
}

}  // namespace qt_test
