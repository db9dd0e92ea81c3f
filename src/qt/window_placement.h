#pragma once
// Where a top-level window stands and whether it is shown, as the program asked and as Qt, the
// X server and the window manager say, each in its own time. Fed with what each of them says, it
// answers what to ask of Qt next; it holds no widget (plain places, sizes and times), so that
// every sequence the window system can bring is tried without one.
//
// The window manager answers a request late, often after the program has asked for another: a
// late answer is no change (see request_echoes.h). While it frames a window the program has
// just shown, Qt can report the window at the corner of the new frame, a place the window never
// keeps: a move nobody asked for is taken from the X server once the window manager holds the
// window. A tiling window manager gives a window a size of its own, which is not asked away again;
// one the form cannot be laid out in whole is left for a floating window of the form's size.
#include <QPoint>
#include <QSize>
#include <chrono>
#include <functional>
#include <optional>

#include "qt/request_echoes.h"

namespace qt {

class WindowPlacement {
public:
    using Clock = std::chrono::steady_clock;
    // How long after the program shows or hides a window the window manager may still be
    // carrying it out: a place reported then that the program did not ask for is not the learner's.
    static constexpr int kFramingMs = 1000;
    // A window manager that keeps no WM_STATE on the windows it takes is not waited for past this.
    static constexpr int kLongestExposeWaitMs = 5000;

    // ---- the program asks ----------------------------------------------------------------------

    // How to ask Qt for a place and a size.
    struct Request {
        bool move = false;
        bool resize = false;
        // One request for both: a move alone asks for the size the window has now, which the
        // resize then replaces, and the window manager's answer to it is a size never asked for.
        bool together = false;
    };
    // The form asks for `at` and `size`; Qt has the window at `was` with `wasSize`, shown or not
    // (hidden, the window takes them at once; shown, the window manager answers later).
    Request Asking(const QPoint& at, const QSize& size, const QPoint& was, const QSize& wasSize, bool shown,
                   Clock::time_point now = Clock::now());

    // The program showed or hid the window (not the window system's own showing, back from
    // minimised).
    void ProgramShowed(bool shown, Clock::time_point now = Clock::now());
    // The program showed or hid the window less than kFramingMs ago.
    bool WithinFramingTime(Clock::time_point now = Clock::now()) const;
    // What the X server says, asked only where the answer matters (each is a round trip).
    using ServerAsk = std::function<bool()>;
    // Whether the window manager has not yet carried out the program's last show or hide: it
    // holds the window (`managerHolds`) other than the program last asked. Waited for only where
    // it matters most, a window that others stand over, and only within the framing time.
    bool ManagerCatchingUp(bool ownsShownWindows, const ServerAsk& managerRunning, const ServerAsk& managerHolds,
                           Clock::time_point now = Clock::now()) const;

    // ---- Qt says the window is at, or has a size --------------------------------------------------

    enum class Report {
        Stale,           // the answer to a request since replaced: ask again once answers stop
        AsTheFormHasIt,  // nothing for the form to take
        Follow,          // the form takes it now
        AskTheServer,    // a move: look on the X server until the window manager holds the window
    };
    // Qt reports the shown window at `reported`; the form has it at `formAt`. `serverToAsk`: an
    // X server can be asked where the window really stands.
    Report Moved(const QPoint& reported, const QPoint& formAt, bool serverToAsk, Clock::time_point now = Clock::now());
    // Qt reports the shown window at `reported` size; the form has it at `formSize`.
    Report Resized(const QSize& reported, const QSize& formSize, Clock::time_point now = Clock::now());
    // The form has taken the size the window system gave the window of its own accord. The form
    // may lay itself out for a size of its own, and ask for that; a window manager that keeps its
    // size (a tile) answers with this one again, which is not asked for again.
    void SizeImposed(const QSize& size, Clock::time_point now = Clock::now()) {
        sizeImposed_ = size;
        sizeImposedAt_ = now;
    }
    // The answers have stopped coming after a stale one: whether to ask again for the form's
    // place and size, with Qt having the window at `size` now.
    bool AskAgainOnceQuiet(const QSize& size) const { return size != sizeImposed_; }
    // The form laid itself out for the imposed size at `formSize` (larger where that size is
    // below the least the form lays out at).
    void LaidOutFor(const QSize& formSize) { imposedLaidOut_ = formSize; }
    // A while after the form asked for a size of its own, the X server has the window at
    // `onServer`: whether the window manager kept the size it imposed (a tile refuses a restore
    // without a word, and Qt keeps the size it asked for) and the form, laid out otherwise now,
    // takes it again. A form already laid out for it is left so: asked again, the tile would
    // refuse again.
    bool TakeImposedAgain(const QSize& onServer, const QSize& formSize) const {
        return sizeImposed_.isValid() && onServer == sizeImposed_ && formSize != imposedLaidOut_;
    }
    // How long after the program asked the window manager to take the window anew a tile it
    // gives again is its refusal to float a window of a fixed size.
    static constexpr int kFloatAnswerMs = 3000;
    // The form laid itself out for the imposed size `imposed` at `formSize`: whether to ask the
    // window manager to take the window anew (withdrawn and mapped again, its least and largest
    // sizes its own), so that a tiling window manager, which ignores the least size of a tiled
    // window, floats it at that size. A form larger than its tile is only partly seen, cut at
    // the tile's edge. A manager that tiles it again soon after is not asked again until a tile
    // the form fits in comes: the window keeps its least layout there.
    bool FloatInstead(const QSize& imposed, const QSize& formSize, Clock::time_point now = Clock::now());
    // The float asked for is about to be carried out: whether it still stands. A tile the form
    // fits in that came in the meantime (i3 tiles a window at half the width, then at once at
    // the share it was given) took it back; floated all the same, the window would leave a
    // tile it is laid out whole in.
    bool FloatStillAsked() {
        const bool asked = floatAsked_;
        floatAsked_ = false;
        return asked;
    }

    // ---- the X server says --------------------------------------------------------------------

    struct ServerAnswer {
        bool keepLooking = false;      // the window manager is not done with the window yet
        QPoint at;                     // where the window stands (its frame's corner)
        std::optional<QPoint> follow;  // the form takes this place
    };
    // A look at the server while a reported move is followed: the window is `exposed`, the window
    // manager runs and `holds` it or not, the server has it at `onServer` (its frame's corner, as
    // the form places it; none where the server cannot say), Qt at `qtAt`, the form at `formAt`.
    ServerAnswer ServerSays(bool exposed, const ServerAsk& managerRunning, const ServerAsk& managerHolds,
                            const std::function<std::optional<QPoint>()>& onServer, const QPoint& qtAt,
                            const QPoint& formAt, Clock::time_point now = Clock::now());
    // After the look (and the form following it), whether to ask Qt once more for the form's
    // place and size, with Qt having the window at `qtAt`: where Qt or the server has the window
    // elsewhere, the answer to asking again sets it right (the window manager is done with the
    // window, so there is no answer to wait for).
    bool AskAgainAfterLook(const QPoint& at, const QPoint& qtAt) const { return reportedWhileFraming_ || at != qtAt; }
    // The window went away or was hidden meanwhile: no more looks at the server.
    void StopAskingTheServer() { askingTheServer_ = false; }
    bool AskingTheServer() const { return askingTheServer_; }

    // ---- the window manager framed it, the server exposes it --------------------------------------

    // A shown window is watched until it is exposed and the window manager has taken it.
    void WatchUntilExposed(Clock::time_point now = Clock::now()) { watchedSince_ = now; }
    enum class Exposure {
        Exposed,   // it stands on the screen: the windows it owns go back over it
        MapAgain,  // not yet: a starting window manager may have lost its map request
    };
    Exposure Look(bool exposed, const ServerAsk& managerRunning, const ServerAsk& managerHolds,
                  Clock::time_point now = Clock::now()) const;

    // ---- what the form takes from the window is no request ----------------------------------------

    // Runs `f`, in which the form takes the window's place or size: what it asks meanwhile is no
    // new request where the window stands so already.
    template <class F>
    void WhileFollowing(F&& f) {
        following_ = true;
        f();
        following_ = false;
    }

private:
    static bool Within(std::optional<Clock::time_point> since, int ms, Clock::time_point now) {
        return since && now - *since < std::chrono::milliseconds(ms);
    }

    RequestEchoes<QPoint> placesAsked_;
    RequestEchoes<QSize> sizesAsked_;
    bool following_ = false;
    // The last size the window system gave the window of its own accord, and when.
    QSize sizeImposed_;
    std::optional<Clock::time_point> sizeImposedAt_;
    QSize imposedLaidOut_;
    // When the window manager was last asked to take the window anew so that it floats, and
    // whether it tiled the window again all the same.
    std::optional<Clock::time_point> floatAskedAt_;
    bool floatRefused_ = false;
    bool floatAsked_ = false;  // asked for and not yet carried out
    // The program's last show or hide of the window, which the window manager may not have
    // carried out yet.
    std::optional<Clock::time_point> shownOrHiddenAt_;
    bool lastAskedShown_ = false;
    // A reported move being followed on the server: since when, and whether it came while the
    // window manager was framing the window just shown.
    bool askingTheServer_ = false;
    Clock::time_point placeReportedAt_{};
    bool reportedWhileFraming_ = false;
    Clock::time_point watchedSince_{};
};

}  // namespace qt
