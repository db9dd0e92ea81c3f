// The automatic advances into the next lesson against the lesson's edges: the next lesson
// empty, missing, unreadable or past the course's last. Whatever the advance, the learner
// is told at most once and the program then waits, nothing of the lesson left behind
// playing on, so that the advance never tries again by itself.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "audio/voice_windows.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "platform/media_player.h"
#include "reading/face.h"
#include "support/program_fixture.h"
#include "support/study_window.h"
#include "support/unread_files.h"
#include "ui/headless/driver.h"
#include "video/video_bar_controls.h"
#include "video/video_timer_controls.h"

namespace content {
namespace automatic_lesson_change_test {

using testing_support::ProgramFixture;

enum class Advance { SentenceStudy, FullTextReading, WordStudy, MiniPlayer, Video };
// What the advance meets: a lesson without sentences, no lesson file, no lesson past the
// course's last (the way round to lesson 1 finds none either), or a file not read whole.
struct Edge {
    enum Kind { Empty, Missing, PastTheLast, Unread } kind;
    const testing_support::UnreadFileKind* unread = nullptr;
    // A file read in part opens for study: the part read holds no sentence here, so the
    // program then waits in it as in an empty lesson.
    bool Opens() const { return kind == Empty || (kind == Unread && std::string_view(unread->reason) == "已损坏"); }
};

const char* Id(Advance a) {
    switch (a) {
        case Advance::SentenceStudy: return "SentenceStudy";
        case Advance::FullTextReading: return "FullTextReading";
        case Advance::WordStudy: return "WordStudy";
        case Advance::MiniPlayer: return "MiniPlayer";
        case Advance::Video: return "Video";
    }
    return "";
}

std::string Id(const Edge& e) {
    switch (e.kind) {
        case Edge::Empty: return "Empty";
        case Edge::Missing: return "Missing";
        case Edge::PastTheLast: return "PastTheLast";
        case Edge::Unread: break;
    }
    std::string id;  // the kind's name in camel case
    bool up = true;
    for (char ch : std::string_view(e.unread->name)) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            up = up || ch == ' ';
            continue;
        }
        id += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        up = false;
    }
    return id;
}

struct Course {
    const char* id;  // for the test's name
    const char* title;
    int lessons;
    // Sentences with their times in a recording; a custom book's are spoken by the voice.
    const char* recording;  // "" for none
};
constexpr Course kCustomBook{"CustomBook", "[自建]课本1", 100, ""};
constexpr Course kRecordedCourse{"RecordedCourse", "英语口语8000句", 3, ".mp3"};
constexpr Course kVideoCourse{"VideoCourse", "实用英语情景会话", 3, ".wmv"};

struct Case {
    Advance advance;
    const Course* course;
    Edge edge;
};

// Counts the lessons the tree is moved to other than the one being studied: each lesson
// change the program tries selects its node first.
class TreeMoves : public ui::FormObserver {
public:
    TreeMoves(ui::TreeView& tree, const std::vector<platform::headless::VoiceScript::Spoken>& spoken)
        : tree_(tree), spoken_(spoken) {}
    // From now on, moves away from node `home` are counted.
    void CountFrom(int home) {
        home_ = home;
        away = 0;
    }
    void ControlCreated(ui::Control&) override {}
    void ControlDestroyed(ui::Control&) override {}
    void PropertyChanged(ui::Control& c, ui::Prop p) override {
        if (&c != &tree_ || p != ui::Prop::Selection || !tree_.SelectedItem()) return;
        if (tree_.SelectedItem()->Index() == home_) return;
        if (++away == 1) spokenBeforeMove = spoken_.size();
    }
    void FormChanged(ui::Form&, ui::FormProp) override {}
    int away = 0;
    size_t spokenBeforeMove = 0;  // what the voices had said when the first move came

private:
    ui::TreeView& tree_;
    const std::vector<platform::headless::VoiceScript::Spoken>& spoken_;
    int home_ = 0;
};

class LessonEdge : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        course_ = c.course;
        // Lesson 1 is never there, so that a wrap to it (past the last lesson, or the mini
        // player's way round a missing lesson) finds no lesson either.
        studied_ = c.edge.kind == Edge::PastTheLast ? course_->lessons : 2;
        next_ = c.edge.kind == Edge::PastTheLast ? 1 : studied_ + 1;
        WriteCourse();
        WriteLesson(studied_);
        WriteRecording(next_);  // a lesson that opens brings no notice of a missing recording
        WriteEdge(c.edge, next_);

        m.Load();
        m.Show();
        d.Advance(testing_support::StudyWindow::kStartUpTimersMs);
        d.ClickNode(m.course.TreeView1.NodeAt(StudiedNode()));
        ASSERT_EQ(m.CurrentBook, course_->title);
        ASSERT_EQ(m.LessonIndex, studied_);
        ASSERT_EQ(m.AllSenCount, 2);
        d.Advance(testing_support::StudyWindow::kStartUpTimersMs);
        m.form2.content.AutoNextLesson.SetChecked(true);
        m.MiniNextLesson = 1;
        for (int i = 0; i < 3; ++i) m.form2.audio.ReadEnd[i].SetChecked(i == 2);  // "进入下一课"
        boxesBefore_ = fx.env.services.boxes.size();
        // The learner takes a while to read a notice; the timers run on meanwhile.
        fx.env.services.boxOpenMs = 3000;
        ASSERT_EQ(m.Observer(), nullptr);
        moves_.CountFrom(StudiedNode());
        m.SetObserver(&moves_);
    }
    void TearDown() override { m.SetObserver(nullptr); }

    int CourseNode() const { return m.course.TreeView1.Node(course_->title)->Index(); }
    int StudiedNode() const { return CourseNode() + studied_; }
    std::string LessonPath(int lesson) const {
        return "\\Book\\" + std::string(course_->title) + "\\" + std::to_string(lesson) + ".dat";
    }

    // The course in the tree, with a results list of all its lessons (the mini player counts
    // the lessons of a course by it).
    void WriteCourse() {
        std::string list, results;
        for (int k = 1; k <= course_->lessons; ++k) {
            list += "^第" + std::to_string(k) + "课";
            results += "^☆第" + std::to_string(k) + "课";
        }
        fx.WriteDocument("\\SETTING\\BookList\\" + std::string(course_->title) + ".dat", list + "^");
        fx.WriteDocument("\\SETTING\\Results\\" + std::string(course_->title) + ".dat", results + "^");
        fx.Remove(LessonPath(1));
    }

    // Two sentences of one second each, in a recording of a minute or spoken by the voice.
    void WriteLesson(int lesson) {
        const bool recorded = *course_->recording != '\0';
        std::string text = "*";
        for (int i = 1; i <= 2; ++i) {
            if (recorded) text += testing_support::SentenceRecord(i) + "*";
            else
                text += "^Say$say$$$$$^ ^word$word$$$$$^ ^" + std::to_string(i) + "^.^#第" + std::to_string(i) +
                        "句。#0#0#######*";
        }
        // Word-in-sentence study walks a lesson's key words and goes on past the last one.
        if (GetParam().advance == Advance::WordStudy) text = KeyWordsMarked(text);
        fx.WriteDocument(LessonPath(lesson), text);
        WriteRecording(lesson);
    }

    static std::string KeyWordsMarked(std::string text) {
        const std::string plain = "^word$word$$$$$^", key = "^word$word$◆$$$$^";
        for (size_t at = text.find(plain); at != std::string::npos; at = text.find(plain, at + key.size()))
            text.replace(at, plain.size(), key);
        return text;
    }

    void WriteRecording(int lesson) {
        if (*course_->recording == '\0') return;
        const std::string sound =
            "\\Sound\\" + std::string(course_->title) + "\\" + std::to_string(lesson) + course_->recording;
        fx.WriteBytes(sound, "fake");
        fx.platform.handles.media->SetLength(fx.Path(sound).string(), 60);
    }

    void WriteEdge(const Edge& edge, int lesson) {
        switch (edge.kind) {
            case Edge::Empty: fx.WriteDocument(LessonPath(lesson), "*"); break;
            case Edge::Missing:
            case Edge::PastTheLast: fx.Remove(LessonPath(lesson)); break;
            case Edge::Unread:
                testing_support::ClearAt(fx.Path(LessonPath(lesson)));
                edge.unread->make(fx.Path(LessonPath(lesson)), "*", app::kLessonFileBound, outside_.path());
                break;
        }
    }

    // The learner starts the advance's mode on the lesson's first sentence and leaves it to run.
    void Start(Advance advance) {
        switch (advance) {
            case Advance::SentenceStudy:
                d.Click(m.tabs.TabImage[modes::ModeSen]);
                m.reading.PlayMode = 1;
                m.reading.SenPlayCommand_Click();
                break;
            case Advance::FullTextReading:
                d.Click(m.tabs.TabImage[modes::ModeAll]);
                m.audio.AllReadCom();
                break;
            case Advance::WordStudy: d.Click(m.tabs.TabImage[modes::ModeVoice]); break;
            case Advance::MiniPlayer: d.Click(m.windowLayout.MiniLabel); break;
            case Advance::Video:
                d.Click(m.tabs.TabImage[modes::ModeVideo]);
                d.Click(m.videoBar.VideoReadCommand);
                break;
        }
    }

    // The timers whose tick plays the lesson on or hands it to the next step, on now.
    std::vector<std::string> LessonTimersOn() const {
        std::vector<std::string> on;
        auto note = [&](const ui::Timer& t, const std::string& name) {
            if (t.Enabled()) on.push_back(name);
        };
        note(m.audioTimers.ReadTimer, "ReadTimer");
        for (const modes::ModeRow& row : modes::Rows())
            if (const ui::Timer* t = row.repeatTimer(m)) note(*t, t->Name() + "(" + std::to_string(t->Index()) + ")");
        note(m.loaderTimers.RecordWordTimer(), "RecordWordTimer");
        note(m.loaderTimers.WordSoundTimer(), "WordSoundTimer");
        note(m.loaderTimers.Timer19, "Timer19");
        note(m.videoTimer.VideoTimer, "VideoTimer");
        note(m.audio.Form7.Timer1, "English voice's Timer1");
        note(m.audio.Form7.Timer3, "English voice's Timer3");
        note(m.audio.Form16.Timer1, "Chinese voice's Timer1");
        note(m.audio.Form16.Timer4, "Chinese voice's Timer4");
        return on;
    }

    size_t BoxesSinceStart() const { return fx.env.services.boxes.size() - boxesBefore_; }

    const testing_support::OutsideFolder outside_;
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    ui::Driver d{fx.env};
    const Course* course_ = nullptr;
    int studied_ = 0, next_ = 0;
    size_t boxesBefore_ = 0;
    TreeMoves moves_{m.course.TreeView1, fx.platform.handles.voices->spoken};
};

TEST_P(LessonEdge, OneNoticeAtMostThenTheProgramWaits) {
    const Case& c = GetParam();
    Start(c.advance);
    // Well past several passes of the lesson and of every pause between them.
    constexpr int kWaitMs = 60000;
    d.Advance(kWaitMs);

    EXPECT_LE(BoxesSinceStart(), 1u);
    EXPECT_EQ(moves_.away, 1) << "the advance tries the next lesson once";
    EXPECT_EQ(m.LessonIndex, c.edge.Opens() ? next_ : studied_);
    EXPECT_EQ(m.AllSenCount, c.edge.Opens() ? 0 : 2);
    ASSERT_NE(m.course.TreeView1.SelectedItem(), nullptr);
    EXPECT_EQ(m.course.TreeView1.SelectedItem()->Index(), m.NodeIndex) << "the tree shows the lesson shown";
    EXPECT_EQ(LessonTimersOn(), std::vector<std::string>{});
    EXPECT_NE(m.audio.LessonMediaPlayer()->GetPlayState(), platform::PlayState::Playing);
    EXPECT_EQ(fx.platform.handles.voices->spoken.size(), moves_.spokenBeforeMove)
        << "nothing is read after the advance";

    // Waiting means nothing more happens, however long.
    const size_t spoken = fx.platform.handles.voices->spoken.size();
    const size_t boxes = fx.env.services.boxes.size();
    d.Advance(kWaitMs);
    EXPECT_EQ(fx.platform.handles.voices->spoken.size(), spoken);
    EXPECT_EQ(fx.env.services.boxes.size(), boxes);
    EXPECT_EQ(moves_.away, 1);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    std::vector<Edge> edges = {{Edge::Empty}, {Edge::Missing}, {Edge::PastTheLast}};
    for (const auto& kind : testing_support::UnreadFileKinds()) edges.push_back({Edge::Unread, &kind});
    for (const Edge& e : edges) {
        for (Advance a : {Advance::SentenceStudy, Advance::FullTextReading, Advance::WordStudy, Advance::MiniPlayer})
            for (const Course* course : {&kCustomBook, &kRecordedCourse}) cases.push_back({a, course, e});
        cases.push_back({Advance::Video, &kVideoCourse, e});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAdvance, LessonEdge, testing::ValuesIn(AllCases()), [](const auto& info) {
    return Id(info.param.advance) + ("_" + std::string(info.param.course->id)) + "_" + Id(info.param.edge);
});

}  // namespace automatic_lesson_change_test
}  // namespace content
