// A write cut off by a kill (a crash, a power cut) at its fsync or at its rename leaves its
// temporary file, and the dictionary's edit the previous dictionary held beside it; the next
// start removes them all, and the files they were to replace stay whole.
//
// One row is a write and the call it is killed at. The session runs in a child process,
// which the system kills at that call (support/kill_at_call.h); the next start runs here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/main_form.h"
#include "app/settings_slots.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictionary/face.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "support/child_steps.h"
#include "support/kill_at_call.h"
#include "support/program_fixture.h"
#include "support/recordings.h"
#include "support/window_session.h"

namespace app_test {
namespace cut_writes_test {

namespace fs = std::filesystem;
using testing_support::KilledAt;
using testing_support::ProgramFixture;

constexpr const char* kCustomBook = "[自建]课本1";
constexpr const char* kCustomLesson = "\\Book\\[自建]课本1\\2.dat";

using Session = testing_support::WindowSession;

struct CutWrite {
    const char* name;
    // Brings the window to the write; what stands in its way, or "".
    std::function<std::string(Session&)> ready;
    std::function<void(Session&)> write;
};

std::string OnFirstSentence(Session& s) {
    if (!s.m.content.LessonLoaded() || s.m.AllSenCount < 1) return "start-up opened no lesson";
    s.m.CurrentSentence = 1;
    s.m.presenter.ShowCurrentSen();
    return "";
}

const std::vector<CutWrite>& Writes() {
    static const std::vector<CutWrite> writes = {
        {"a note",
         [](Session& s) {
             if (std::string why = OnFirstSentence(s); !why.empty()) return why;
             s.m.ModeIndex = modes::ModeSen;
             s.m.modes.ModeSelect();
             s.m.presenter.ShowCurrentSen();
             s.d.Click(s.m.sentenceNote.SenNoteText);
             s.d.Type(s.m.sentenceNote.SenNoteText, "注释");
             return std::string();
         },
         [](Session& s) { s.m.course.TreeView1.SetFocus(); }},  // leaving the box stores it
        {"a bulk import",
         [](Session& s) {
             if (!s.m.content.LoadPickNode()) return std::string("no custom book in the tree");
             s.fx.OpenNode(s.m.content.PickNode1 + 2);
             if (s.m.CurrentBook != kCustomBook) return std::string("the custom lesson did not open");
             s.m.form2.editing.ytg[6].RaiseClick();
             app::settings::Slot(s.m, 5) = "0";  // English line first
             s.m.editing.Form8().Command2.RaiseClick();
             std::string pairs;
             for (int k = 1; k <= 50; ++k) pairs += "Sentence " + std::to_string(k) + ".\r\n句子。\r\n";
             s.m.editing.Form10().Text1.SetText(pairs);
             return std::string();
         },
         [](Session& s) { s.m.editing.Form10().Command1.RaiseClick(); }},
        {"the exit", [](Session&) { return std::string(); }, [](Session& s) { s.m.ExitCommand_Click(); }},
        {"a filing into notebook 1",
         [](Session& s) {
             s.m.content.NoteBookIndex = 1;
             return OnFirstSentence(s);
         },
         [](Session& s) { s.m.content.SetNote(); }},
        // The dictionary saved with the word added, through the same save as a meaning edited.
        {"an unknown word added to the dictionary",
         [](Session& s) {
             s.m.dictionary.CurrentWord = "zebra";
             return std::string();
         },
         [](Session& s) { s.m.dictionary.FindCurrentWord(); }},
    };
    return writes;
}

// The files a cut write can leave: the writer's temporary files and the held dictionary.
std::vector<std::string> LeftOvers(const fs::path& root) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if ((name.starts_with('.') && name.ends_with(".tmp")) || name == "lib.dll.bak.new")
            found.push_back(fs::relative(it->path(), root).string());
    }
    return found;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
}

void Prepare(ProgramFixture& fx) {
    testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");
    fx.WriteDocument(kCustomLesson, content::JoinRecords({"^A$A$$$$$^.^#甲#0#0#######"}));
    fx.WriteDocument("\\SETTING\\lib.dll", "$what[w8t]什么$hope[h3up]希望$");
    fx.WriteSettings({});
}

TEST(CutWrites, AWriteKilledAtItsFsyncOrRenameLeavesNothingAfterTheNextStart) {
    for (const CutWrite& write : Writes()) {
        for (const KilledAt at : {KilledAt::Sync, KilledAt::Rename}) {
            SCOPED_TRACE(std::string(write.name) + ", killed " + testing_support::KilledAtName(at));
            ProgramFixture fx;
            Prepare(fx);
            const auto run = testing_support::RunChildSteps([&](testing_support::ChildSteps& child) {
                Session s(fx);
                s.m.Load();
                s.m.Show();
                s.fx.env.Advance(600);  // the start-up timers
                if (const std::string why = write.ready(s); !why.empty()) return child.Problem(why);
                child.Reached("ready");
                if (!testing_support::KillAtNext(at)) return child.Problem("the system refused the kill filter");
                write.write(s);
                child.Problem("the write ended without the call it was to be killed at");
            });
            for (const std::string& problem : run.problems) ADD_FAILURE() << problem;
            ASSERT_EQ(run.why, "the child died of signal " + std::to_string(testing_support::KillSignal()))
                << run.Why();
            const std::vector<std::string> cut = LeftOvers(fx.Root());
            EXPECT_FALSE(cut.empty()) << "the kill left nothing of the write";

            fx.Form().Load();
            EXPECT_EQ(Listed(LeftOvers(fx.Root())), "") << "left after the kill:" << Listed(cut);
            EXPECT_TRUE(fx.env.services.boxes.empty()) << fx.env.services.boxes[0].prompt;
            EXPECT_NE(fx.ReadDocument("\\SETTING\\lib.dll").value_or("").find("$hope[h3up]"), std::string::npos);
        }
    }
}

}  // namespace cut_writes_test
}  // namespace app_test
