#pragma once
// What shares a tiling window manager's screen with the program's window, as on a learner's
// desktop: a bar along the bottom edge (a dock window that keeps its strut of the screen), and
// another program's window, tiled beside the window in focus. Each is a bare X window on a
// connection of its own; it goes away with the object.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace qt_test {

class X11Neighbour {
public:
    enum class Kind { kBottomBar, kTiledWindow };

    // A bar `height` pixels high along the whole bottom edge, or a window that the window
    // manager tiles (its size is then the manager's).
    X11Neighbour(Kind kind, int height = 100) : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const int width = screen->width_in_pixels;
        const int top = kind == Kind::kBottomBar ? screen->height_in_pixels - height : 0;
        window_ = xcb_generate_id(c_);
        const uint32_t background = screen->black_pixel;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, int16_t(top), uint16_t(width),
                          uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          &background);
        if (kind == Kind::kBottomBar) {
            const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                                &dock);
            // left, right, top, bottom, then the start and end of each along its edge.
            const uint32_t strut[12] = {0, 0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, 0, uint32_t(width - 1)};
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                                32, 12, strut);
        }
        xcb_map_window(c_, window_);
        xcb_flush(c_);
        root_ = screen->root;
    }
    ~X11Neighbour() { xcb_disconnect(c_); }
    X11Neighbour(const X11Neighbour&) = delete;
    X11Neighbour& operator=(const X11Neighbour&) = delete;

    bool Made() const { return window_ != 0; }

    // Whether the window manager has taken the window (framed it, as i3 frames every window it
    // manages). Until then it shares nothing: a tile asked for meanwhile has no neighbour.
    bool Framed() {
        if (!window_) return false;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, window_), nullptr);
        const bool framed = r && r->parent != root_;
        std::free(r);
        return framed;
    }

private:
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    xcb_connection_t* c_;
    xcb_window_t window_ = 0;
    xcb_window_t root_ = 0;
};

}  // namespace qt_test
