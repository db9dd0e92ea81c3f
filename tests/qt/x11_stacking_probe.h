#pragma once
// Where two of the program's windows stand in the X server's stacking order, read from the
// server itself (the order of the root window's children, which are the window manager's
// frames), for a test's failure message.
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace qt_test {

inline std::string StackingOf(const QWidget& upper, const char* upperName, const QWidget& lower, const char* lowerName) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return "no X server";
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
    const xcb_window_t upperTop = topOf(static_cast<xcb_window_t>(upper.winId()));
    const xcb_window_t lowerTop = topOf(static_cast<xcb_window_t>(lower.winId()));
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return "no stacking order";
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const std::vector<xcb_window_t> order(children, children + xcb_query_tree_children_length(tree));  // bottom first
    std::free(tree);
    const auto at = [&](xcb_window_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    const long u = at(upperTop), l = at(lowerTop);
    const QRect mask = upper.mask().boundingRect();
    return std::string("the ") + upperName + " stands " + (u > l ? "over" : "under") + " the " + lowerName + " (" +
           std::to_string(u) + " and " + std::to_string(l) + " of " + std::to_string(order.size()) + " from the bottom); the " +
           upperName + "'s mask spans " + std::to_string(mask.x()) + "," + std::to_string(mask.y()) + " " +
           std::to_string(mask.width()) + "x" + std::to_string(mask.height());
}

}  // namespace qt_test
