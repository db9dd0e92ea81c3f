// What a window's placement asks of Qt next, for sequences of what the program asks and what
// Qt, the X server and the window manager say, on a clock of the test's own.
#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "qt/window_placement.h"

namespace qt_test {
namespace window_placement_test {

using qt::WindowPlacement;

// Each value picks one branch of Driver::Do, and that branch decides which fields of the Step are
// read; the rest keep their defaults. A value added here needs a branch there, or the step answers
// "?".
enum class Event {
    Ask,         // the form asks for `point` and `size`
    Show,        // the program shows the window
    Hide,        // the program hides it
    Moved,       // Qt says the window is at `point`
    Resized,     // Qt says the window has `size`
    Quiet,       // the answers have stopped coming after a stale one
    Server,      // the X server is asked where the window stands: at `point`, or nowhere when (0, 0)
    Watch,       // the window is watched until exposed
    Look,        // a look at the watched window
    CatchingUp,  // whether to wait for the window manager before showing or hiding again
    LaysOut,     // the form lays itself out for the size just imposed at `size`, and asks for it
    Kept,        // a while after the form's request, the X server has the window at `size`
    Float,       // whether to ask the window manager to float the form laid out for the imposed `size`
    FloatNow,    // the float asked for is about to be carried out: whether it still stands
};

// One event with its inputs and the answer wanted. Cases fill it by position, so the order of the
// fields matters: a step that needs `server` false has to spell out the four flags before it, as
// in "follow", true, true, true, true, false. Reordering or inserting a field would silently shift
// the flags in the table below.
struct Step {
    // Counted from the start of the case, not from the step before: a report at 20 and a look at
    // 1021 are 1001 ms apart.
    int ms;  // on the test's clock
    Event event;
    QPoint point{};
    QSize size{};
    // Compared even when left out. The default "" fits Show, Hide and Watch, which only tell the
    // placement something; an Ask without an expected answer fails, since it says at least
    // "nothing".
    const char* expect = "";
    // Read by Server and Look.
    bool exposed = true;
    // Read by Server, Look and CatchingUp.
    bool holds = true;  // the window manager holds the window
    // Whether a window manager runs at all; read by the same three events as `holds`. With it
    // false a look at an exposed window that is not held says "exposed" instead of "map again".
    bool running = true;
    // Read by CatchingUp alone: false turns a "wait" into "go".
    bool ownsShown = true;
    // Read by Moved alone. For a move nobody asked for it decides between "ask the server" and
    // following at once.
    bool server = true;  // an X server to ask
};

// A sequence played from a fresh window. The steps build on each other, so taking one out can
// change the answers of those after it.
struct Case {
    // Also the source of the test's name, so it has to stay distinct from the others once its
    // punctuation is replaced.
    const char* what;
    std::vector<Step> steps;
};

// The window as Qt and the form have it, moved as FormWindow moves them.
class Driver {
public:
    // Plays one step: turns its time into a clock reading, makes the matching call on the
    // placement with the places and sizes held here, and puts the answer into words. Where the
    // answer is to follow, the form's side is moved as well, so the next step starts from the
    // state a real window would be in.
    std::string Do(const Step& s) {
        // Built from the clock's zero point rather than read from the clock, so waits of seconds
        // cost no time and the answers do not depend on the speed of the machine.
        const auto now = WindowPlacement::Clock::time_point{} + std::chrono::milliseconds(s.ms);
        // This and `holds` are handed over as callables, but their answer is fixed for the whole
        // step; a change of mind by the window manager takes another step.
        const auto running = [&] { return s.running; };
        const auto holds = [&] { return s.holds; };
        switch (s.event) {
            case Event::Ask: return Ask(s.point, s.size, now, false);
            case Event::Show:
            case Event::Hide:
                // Kept here as well as told to the placement, because Ask passes it on: the same
                // place and size asked for give "move, resize" while hidden and "together" once
                // shown.
                shown_ = s.event == Event::Show;
                placement_.ProgramShowed(shown_, now);
                return "";
            case Event::Moved: {
                // Qt has the new place whatever the report turns out to be. After a stale move to
                // (10, 10), an Ask for (10, 10) therefore gives "nothing", although the form had
                // last asked for (20, 20).
                qtAt_ = s.point;
                // `formAt_` is still the place from before the report; it changes only if the
                // report is followed.
                const auto report = placement_.Moved(s.point, formAt_, s.server, now);
                if (report == WindowPlacement::Report::Follow) return Follow(s.point, formSize_, now, "follow");
                return Name(report);
            }
            // As with Moved, Qt's size changes first and whatever the verdict. A followed size has
            // two more things to tell the placement: that it was imposed, and what the form is
            // laid out for.
            case Event::Resized: {
                qtSize_ = s.size;
                const auto report = placement_.Resized(s.size, formSize_, now);
                if (report != WindowPlacement::Report::Follow) return Name(report);
                // Passes the form's own place, not Qt's. In the tile case Qt was moved to (0, 24)
                // while the form still has (100, 50), so following the size 1280x748 also asks for
                // the old place back: "follow: move". The words are kept until the two calls below
                // are made.
                const std::string said = Follow(formAt_, s.size, now, "follow");
                placement_.SizeImposed(s.size, now);
                // Follow has already set `formSize_` to the imposed size, so for now the layout
                // counts as fitting the tile. A LaysOut step afterwards gives the size the form
                // really needs.
                placement_.LaidOutFor(formSize_);
                return said;
            }
            // Differs from a plain Ask in the LaidOutFor call after it, which has to come second
            // because Ask is what updates `formSize_`. For a tile of 640x780, laying out for
            // 840x780 makes a later Kept say "leave it", while a plain Ask for 817x608 makes it
            // say "take it again".
            case Event::LaysOut: {
                const std::string asked = Ask(formAt_, s.size, now, false);
                placement_.LaidOutFor(formSize_);
                return asked;
            }
            // Here `size` is what the X server has and `formSize_` what the form last asked for.
            // With 1000x700 imposed and 817x608 asked for, a server still at 1000x700 means "take
            // it again"; a server at 817x608 means the request was granted, so "leave it".
            case Event::Kept: return placement_.TakeImposedAgain(s.size, formSize_) ? "take it again" : "leave it";
            // Compares the tile in `size` with the form's laid-out size: 640x780 against 840x780
            // gives "float", 1280x748 against 1280x748 keeps the tile. The time matters too: the
            // same tile asked about 400 ms after a "float" is taken as the manager's refusal,
            // which lasts until a tile the form fits in.
            case Event::Float: return placement_.FloatInstead(s.size, formSize_, now) ? "float" : "keep the tile";
            // The question uses the request up: asked twice in a row, the cases want "float now"
            // and then "stay". A tile the form fits in that arrives in between also gives "stay".
            case Event::FloatNow: return placement_.FloatStillAsked() ? "float now" : "stay";
            // Takes the size Qt was left with by the last report. Left at 800x600 by a stale
            // answer, it is worth asking again; left at a tile's imposed 1000x700, it is not.
            case Event::Quiet: return placement_.AskAgainOnceQuiet(qtSize_) ? "ask again" : "leave it";
            case Event::Server: {
                // Stands in for the query to the X server. A null point, (0, 0), means no answer,
                // so a case cannot put the window at the origin on the server. Without an answer
                // Qt's own place is used: reported at (300, 200), the window is followed there.
                const auto onServer = [&]() -> std::optional<QPoint> {
                    if (s.point.isNull()) return std::nullopt;
                    return s.point;
                };
                // Gets both places because they may disagree: Qt's is what was reported, the
                // form's is what the program wanted.
                const auto answer = placement_.ServerSays(s.exposed, running, holds, onServer, qtAt_, formAt_, now);
                // Nothing is settled yet, so neither the form's place nor Qt's changes, and a
                // later Server step looks again with the same values.
                if (answer.keepLooking) return "keep looking";
                std::string said = "stands";
                // Without a place to follow the form keeps its own, which is the outcome for a
                // window manager's framing: reported at (90, 20), the form stays at (100, 50).
                if (answer.follow) {
                    const QPoint at = *answer.follow;
                    said =
                        Follow(at, formSize_, now, "follow " + std::to_string(at.x()) + "," + std::to_string(at.y()));
                }
                // Comes after Follow, which may have changed `qtAt_`. With the server at (120, 80)
                // and Qt at (300, 200), following first brings Qt to (120, 80), and no "ask again"
                // is added. The words only record the answer; the request itself is not made here,
                // so a case writes its outcome as a further step.
                if (placement_.AskAgainAfterLook(answer.at, qtAt_)) said += ", ask again";
                return said;
            }
            case Event::Watch: placement_.WatchUntilExposed(now); return "";
            case Event::Look:
                // Any answer but Exposed reads as "map again".
                return placement_.Look(s.exposed, running, holds, now) == WindowPlacement::Exposure::Exposed
                           ? "exposed"
                           : "map again";
            case Event::CatchingUp:
                // What is waited for depends on the last Show or Hide. After a hide, "wait" is
                // expected while the manager still holds the window; after a show, while it does
                // not hold it yet. The wait is bounded: 1100 ms after the hide the answer is "go"
                // though the window is still held.
                return placement_.ManagerCatchingUp(s.ownsShown, running, holds, now) ? "wait" : "go";
        }
        // Reached only by a value without a branch above; no case expects "?", so such a step
        // fails.
        return "?";
    }

private:
    // Words for a report that needs nothing more from the form. Moved and Resized deal with Follow
    // before coming here, since following changes the form's state.
    static std::string Name(WindowPlacement::Report r) {
        switch (r) {
            case WindowPlacement::Report::Stale: return "stale";
            case WindowPlacement::Report::AsTheFormHasIt: return "as the form has it";
            case WindowPlacement::Report::Follow: return "follow";
            case WindowPlacement::Report::AskTheServer: return "ask the server";
        }
        return "?";
    }

    // The form takes a place or size from the window, and asks for it as it does for any.
    std::string Follow(const QPoint& at, const QSize& size, WindowPlacement::Clock::time_point now, std::string said) {
        // Goes through the same Ask as the form's own requests, marked as following, so the form's
        // and Qt's sides are updated in one place.
        const std::string asked = Ask(at, size, now, true);
        // A bare "follow" thus means Qt already had what the form took over. Anything after the
        // colon is a request that following caused, as in "follow 120,80: move", where the
        // server's place differed from Qt's.
        return asked == "nothing" ? said : said + ": " + asked;
    }

    // Asks the placement what to request of Qt, then takes the request as carried out. `at` and
    // `size` may be references to `formAt_` and `formSize_` themselves, as Follow's callers pass
    // them, so those must not be given other values before the last use of the parameters.
    std::string Ask(const QPoint& at, const QSize& size, WindowPlacement::Clock::time_point now, bool following) {
        WindowPlacement::Request r;
        // Writes its result into `r` by reference, so the direct call and the one through
        // WhileFollowing share the code below. `r` is read right afterwards, which relies on the
        // callable having run by then.
        const auto ask = [&] { r = placement_.Asking(at, size, qtAt_, qtSize_, shown_, now); };
        if (following) placement_.WhileFollowing(ask);
        else ask();
        // These four assignments come after Asking, which has to see what Qt had before the
        // request. Starting from 640x480 at the origin, asking for 800x600 at (100, 50) gives
        // "move, resize"; the same request again gives "nothing", because Qt's side now matches.
        formAt_ = at;
        formSize_ = size;
        // Qt takes what it is asked at once; the window manager's answers come as reports.
        qtAt_ = at;
        qtSize_ = size;
        // Tested first, so one combined request is not mistaken for separate ones, whatever `move`
        // and `resize` hold.
        if (r.together) return "together";
        if (r.move && r.resize) return "move, resize";
        if (r.move) return "move";
        if (r.resize) return "resize";
        return "nothing";
    }

    // Lives as long as the Driver, so requests, reports and times from earlier steps bear on later
    // answers.
    WindowPlacement placement_;
    // Hidden at first: a case has to Show the window before a move and a resize can come out as
    // "together".
    bool shown_ = false;
    // Qt's side and the form's start out equal, so the first difference comes from a step. Cases
    // rely on these values: asking for 800x600 at (0, 0) is expected to be a "resize" without a
    // move.
    QPoint qtAt_{0, 0};
    QSize qtSize_{640, 480};
    QPoint formAt_{0, 0};
    QSize formSize_{640, 480};
};

// The same size the Driver starts with, so an Ask with it changes the place alone and answers
// "move". If one of the two is changed, the other has to follow.
const QSize kSize{640, 480};

class WindowPlacementTest : public ::testing::TestWithParam<Case> {};

TEST_P(WindowPlacementTest, AnswersEachEventAsTheWindowSystemNeeds) {
    // A new one for each case, so no place, size or time carries over from another sequence.
    Driver driver;
    const auto& steps = GetParam().steps;
    // Goes on after a mismatch, so one wrong answer can bring others after it; the first failing
    // step, counted from 0, is the one to look at. Do returns a std::string, so the comparison
    // with `expect` is by content and not by pointer.
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(driver.Do(steps[i]), steps[i].expect) << "step " << i;
}

// Times are chosen around the limits they test. A move 20 ms after a show counts as the manager's
// framing, one at 1500 ms as the learner's. A framing reported at 20 is still looked at by 500 and
// given up at 1021. With a second report at 900 the look still ends at 1030, which shows that the
// time runs from the first report. Changing a step's time can therefore move it across a limit and
// change the expected answer.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowPlacementTest,
    ::testing::Values(Case{"hidden the window takes a place and size at once",
                           {{0, Event::Ask, {100, 50}, {800, 600}, "move, resize"},
                            {0, Event::Ask, {100, 50}, {800, 600}, "nothing"}}},
                      Case{"shown a move with a resize is one request",
                           {{0, Event::Show},
                            {2000, Event::Ask, {100, 50}, {800, 600}, "together"},
                            {2000, Event::Ask, {120, 50}, {800, 600}, "move"}}},
                      Case{"the answer to the latest request is the form's own place",
                           {{0, Event::Show},
                            {2000, Event::Ask, {100, 50}, kSize, "move"},
                            {2010, Event::Moved, {100, 50}, {}, "as the form has it"}}},
                      Case{"answers to requests since replaced are stale, then asked again once quiet",
                           {{0, Event::Show},
                            {2000, Event::Ask, {100, 50}, {800, 600}, "together"},
                            {2005, Event::Ask, {200, 50}, {900, 650}, "together"},
                            {2010, Event::Moved, {100, 50}, {}, "stale"},
                            {2010, Event::Resized, {}, {800, 600}, "stale"},
                            {2300, Event::Quiet, {}, {}, "ask again"}}},
                      Case{"a move nobody asked for, without an X server, is followed at once",
                           {{0, Event::Show},
                            {2000, Event::Moved, {300, 200}, {}, "follow", true, true, true, true, false}}},
                      Case{"a learner's move is followed where the server agrees",
                           {{0, Event::Show},
                            {2000, Event::Moved, {300, 200}, {}, "ask the server"},
                            {2010, Event::Server, {300, 200}, {}, "follow 300,200"},
                            {2020, Event::Moved, {300, 200}, {}, "as the form has it"}}},
                      Case{"a report contradicted by the server: the server's place, asked of Qt",
                           {{0, Event::Show},
                            {2000, Event::Moved, {300, 200}, {}, "ask the server"},
                            {2010, Event::Server, {120, 80}, {}, "follow 120,80: move"}}},
                      Case{"the server cannot say: Qt's place is followed",
                           {{0, Event::Show},
                            {2000, Event::Moved, {300, 200}, {}, "ask the server"},
                            {2010, Event::Server, {0, 0}, {}, "follow 300,200"}}},
                      Case{"a framing at another place: the window stays where the program put it",
                           {{0, Event::Ask, {100, 50}, kSize, "move"},
                            {0, Event::Show},
                            {20, Event::Moved, {90, 20}, {}, "ask the server"},
                            {30, Event::Server, {90, 20}, {}, "keep looking", true, false},
                            {40, Event::Server, {90, 20}, {}, "keep looking", false, true},
                            {60, Event::Server, {90, 20}, {}, "stands, ask again"},
                            {70, Event::Moved, {100, 50}, {}, "as the form has it"}}},
                      Case{"a framing the server never confirms is given up after the framing time",
                           {{0, Event::Show},
                            {20, Event::Moved, {90, 20}, {}, "ask the server"},
                            {500, Event::Server, {90, 20}, {}, "keep looking", true, false},
                            {1021, Event::Server, {90, 20}, {}, "stands, ask again", true, false}}},
                      Case{"a move long after the show is the learner's, a second report joining the look under way",
                           {{0, Event::Show},
                            {1500, Event::Moved, {90, 20}, {}, "ask the server", true, false},
                            {1510, Event::Server, {90, 20}, {}, "keep looking", true, false},
                            {1520, Event::Moved, {95, 25}, {}, "ask the server"},
                            {1530, Event::Server, {95, 25}, {}, "follow 95,25"}}},
                      Case{"a second report while the server is looked at keeps the first one's framing and time",
                           {{0, Event::Show},
                            {20, Event::Moved, {90, 20}, {}, "ask the server"},
                            {500, Event::Server, {90, 20}, {}, "keep looking", true, false},
                            {900, Event::Moved, {95, 25}, {}, "ask the server"},
                            {1030, Event::Server, {95, 25}, {}, "stands, ask again", true, false}}},
                      // Back from minimised is the window system's own showing: a place reported then is news.
                      Case{"a place reported soon after a hide is followed",
                           {{0, Event::Show},
                            {2000, Event::Hide},
                            {2100, Event::Moved, {90, 20}, {}, "ask the server"},
                            {2110, Event::Server, {90, 20}, {}, "follow 90,20"}}},
                      Case{"asked again for where a stale answer left the window, a later answer is stale too",
                           {{0, Event::Show},
                            {2000, Event::Ask, {10, 10}, kSize, "move"},
                            {2001, Event::Ask, {20, 20}, kSize, "move"},
                            {2010, Event::Moved, {10, 10}, {}, "stale"},
                            {2020, Event::Ask, {10, 10}, kSize, "nothing"},
                            {2030, Event::Moved, {20, 20}, {}, "stale"},
                            {2040, Event::Ask, {20, 20}, {800, 600}, "resize"},
                            {2041, Event::Ask, {20, 20}, {900, 650}, "resize"},
                            {2050, Event::Resized, {}, {800, 600}, "stale"},
                            {2060, Event::Ask, {20, 20}, {800, 600}, "nothing"},
                            {2070, Event::Resized, {}, {900, 650}, "stale"}}},
                      Case{"a place the form followed is no request",
                           {{0, Event::Show},
                            {2000, Event::Ask, {10, 10}, kSize, "move"},
                            {2001, Event::Ask, {20, 20}, kSize, "move"},
                            {2010, Event::Moved, {10, 10}, {}, "stale"},
                            {2020, Event::Moved, {50, 50}, {}, "follow", true, true, true, true, false},
                            {2030, Event::Moved, {20, 20}, {}, "follow", true, true, true, true, false}}},
                      Case{"a tiling manager's imposed size is taken and not asked away again",
                           {{0, Event::Show},
                            {2000, Event::Ask, {0, 0}, {800, 600}, "resize"},
                            {2010, Event::Resized, {}, {1000, 700}, "follow"},
                            // The form lays itself out for a size of its own and asks for it; the tile answers.
                            {2020, Event::Ask, {0, 0}, {800, 600}, "resize"},
                            {2030, Event::Resized, {}, {1000, 700}, "stale"},
                            {2300, Event::Quiet, {}, {}, "leave it"}}},
                      // A tile under a bar at the top of the screen.
                      Case{"a tile given while the manager frames the window: its place is followed with its size",
                           {{0, Event::Ask, {100, 50}, kSize, "move"},
                            {0, Event::Show},
                            {20, Event::Moved, {0, 24}, {}, "ask the server"},
                            {25, Event::Resized, {}, {1280, 748}, "follow: move"},
                            {30, Event::Server, {0, 24}, {}, "follow 0,24: move, ask again"}}},
                      Case{"a tile's size reported before its place, while the manager frames the window",
                           {{0, Event::Ask, {100, 50}, kSize, "move"},
                            {0, Event::Show},
                            {20, Event::Resized, {}, {640, 780}, "follow"},
                            {25, Event::Moved, {0, 24}, {}, "ask the server"},
                            {30, Event::Server, {0, 24}, {}, "follow 0,24, ask again"}}},
                      Case{"a tile that keeps its size against a restore is taken again",
                           {{0, Event::Show},
                            {2000, Event::Resized, {}, {1000, 700}, "follow"},
                            {2010, Event::Ask, {0, 0}, {817, 608}, "resize"},
                            {3010, Event::Kept, {}, {1000, 700}, "take it again"}}},
                      Case{"a size the window manager granted, or never imposed, is not taken back",
                           {{0, Event::Show},
                            {1500, Event::Ask, {0, 0}, {900, 650}, "resize"},
                            {2500, Event::Kept, {}, {640, 480}, "leave it"},
                            {3000, Event::Resized, {}, {1000, 700}, "follow"},
                            {3010, Event::Ask, {0, 0}, {817, 608}, "resize"},
                            {4010, Event::Kept, {}, {817, 608}, "leave it"}}},
                      Case{"a form laid out larger than its tile is left so, not taken again and again",
                           {{0, Event::Show},
                            {2000, Event::Resized, {}, {640, 780}, "follow"},
                            {2000, Event::LaysOut, {}, {840, 780}, "resize"},
                            {3000, Event::Kept, {}, {640, 780}, "leave it"},
                            {3010, Event::Ask, {0, 0}, {817, 608}, "resize"},
                            {4010, Event::Kept, {}, {640, 780}, "take it again"}}},
                      Case{"a tile the form is laid out whole in stays a tile",
                           {{0, Event::Show},
                            {2000, Event::Resized, {}, {1280, 748}, "follow"},
                            {2000, Event::LaysOut, {}, {1280, 748}, "nothing"},
                            {2000, Event::Float, {}, {1280, 748}, "keep the tile"}}},
                      Case{"a tile narrower or lower than the form's least layout asks for a floating window",
                           {{0, Event::Show},
                            {2000, Event::Resized, {}, {640, 780}, "follow"},
                            {2000, Event::LaysOut, {}, {840, 780}, "resize"},
                            {2000, Event::Float, {}, {640, 780}, "float"},
                            {2000, Event::FloatNow, {}, {}, "float now"},
                            {2001, Event::FloatNow, {}, {}, "stay"},
                            // Floating, then tiled below the least again long after by the learner.
                            {9000, Event::Resized, {}, {1280, 400}, "follow"},
                            {9000, Event::LaysOut, {}, {1280, 460}, "resize"},
                            {9000, Event::Float, {}, {1280, 400}, "float"}}},
                      Case{"a tile the form fits in that comes before the float is carried out keeps the tile",
                           {{0, Event::Show},
                            {2000, Event::Resized, {}, {640, 780}, "follow"},
                            {2000, Event::LaysOut, {}, {840, 780}, "resize"},
                            {2000, Event::Float, {}, {640, 780}, "float"},
                            // i3 gives the window the share it was tiled at, in the same command.
                            {2001, Event::Resized, {}, {960, 780}, "follow"},
                            {2001, Event::LaysOut, {}, {960, 780}, "nothing"},
                            {2001, Event::Float, {}, {960, 780}, "keep the tile"},
                            {2001, Event::FloatNow, {}, {}, "stay"},
                            // The ask never reached the window manager: a tile too small soon
                            // after is no refusal of it.
                            {2500, Event::Resized, {}, {700, 780}, "follow"},
                            {2500, Event::LaysOut, {}, {840, 780}, "resize"},
                            {2500, Event::Float, {}, {700, 780}, "float"},
                            {2500, Event::FloatNow, {}, {}, "float now"}}},
                      Case{"a manager that tiles the window again at once is not asked to float it again",
                           {{0, Event::Show},
                            {2000, Event::Resized, {}, {640, 780}, "follow"},
                            {2000, Event::LaysOut, {}, {840, 780}, "resize"},
                            {2000, Event::Float, {}, {640, 780}, "float"},
                            {2400, Event::Float, {}, {640, 780}, "keep the tile"},
                            {9000, Event::Float, {}, {640, 780}, "keep the tile"},
                            // A tile the form fits in ends the refusal.
                            {9500, Event::LaysOut, {}, {1280, 748}, "resize"},
                            {9500, Event::Float, {}, {1280, 748}, "keep the tile"},
                            {9600, Event::LaysOut, {}, {840, 780}, "resize"},
                            {9600, Event::Float, {}, {640, 780}, "float"}}},
                      Case{"a show while the manager is still catching up with a hide waits for it",
                           {{0, Event::Show},
                            {1500, Event::Hide},
                            {1505, Event::CatchingUp, {}, {}, "wait", true, true},
                            {1510, Event::CatchingUp, {}, {}, "go", true, false},
                            {1510, Event::CatchingUp, {}, {}, "go", true, true, false},
                            {1510, Event::CatchingUp, {}, {}, "go", true, true, true, false},
                            {2600, Event::CatchingUp, {}, {}, "go", true, true}}},
                      Case{"a hide while the manager is still taking the window shown waits for it",
                           {{0, Event::Show},
                            {5, Event::CatchingUp, {}, {}, "wait", true, false},
                            {10, Event::CatchingUp, {}, {}, "go", true, true}}},
                      Case{"a shown window is watched until exposed and held",
                           {{0, Event::Watch},
                            {500, Event::Look, {}, {}, "map again", false, true},
                            {1000, Event::Look, {}, {}, "map again", true, false},
                            {1000, Event::Look, {}, {}, "exposed", true, false, false},
                            {1500, Event::Look, {}, {}, "exposed", true, true},
                            // A window manager that keeps no WM_STATE is not waited for past five seconds.
                            {5001, Event::Look, {}, {}, "exposed", true, false},
                            {5001, Event::Look, {}, {}, "map again", false, false}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter's name and wants each
        // name once in the suite. "a tile's size" becomes "a_tile_s_size", so two titles that
        // differ only in punctuation would clash.
        std::string name = info.param.what;
        // The cast keeps std::isalnum defined: where char is signed, a byte above 127 would
        // otherwise reach it as a negative number.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace window_placement_test
}  // namespace qt_test
