// The downloader window on the real transfer: a server on 127.0.0.1 plays both mirrors,
// with an MP3 made at test time; the recording that lands is played by mpv (silent).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/controls/course.h"
#include "content/download_form.h"
#include "content/face.h"
#include "platform/local_http_server.h"
#include "platform/media_fixture.h"
#include "platform/real/curl_downloader.h"
#include "platform/real/mpv_player.h"
#include "platform/real_loop.h"
#include "support/program_fixture.h"

namespace content {
namespace real_download_test {

using platform::testing::kRealDeadlineMs;
using platform::testing::LocalHttpServer;
using testing_support::ProgramFixture;

constexpr const char* kCourse = "英语口语900句";  // identifier "yyky900"
// FailureBoxes compares whole prompts with this text, so a changed wording would make the tests
// that expect no failure pass without checking anything.
constexpr const char* kFailed =
    "下载语音文件失败，建议您关闭本软件重新运行后再试，如仍不能下载，请点击右上角“更多”-“下载离线语音包”";

std::string Sound(int lesson) { return "\\Sound\\" + std::string(kCourse) + "\\" + std::to_string(lesson) + ".mp3"; }

// The recording is made once for the suite, while every test gets its own program with a
// two-lesson course. A test starts its server, names the mirrors, opens node course + 1 for lesson
// 1 or course + 2 for lesson 2, then advances the loop and looks at the files on disk.
class RealDownload : public ::testing::Test {
protected:
    // The bytes are kept in memory as well, because the servers send them and the tests compare
    // the landed file with them. A failed synthesis is only noted in "made"; SetUp reports it, and
    // its fatal assertion keeps the test body from running.
    static void SetUpTestSuite() {
        folder = new platform::testing::ScratchFolder("tavrilo-real-download");
        const auto mp3 = folder->Path() / "lesson.mp3";
        made = platform::testing::MakeSpokenRecording(platform::testing::kLongText, folder->Path() / "lesson.wav", mp3);
        std::ifstream in(mp3, std::ios::binary);
        recording.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void TearDownTestSuite() { delete folder; }

    void SetUp() override {
        ASSERT_TRUE(made) << "espeak-ng or lame failed";
        ASSERT_GT(recording.size(), 50'000u);
        // The factory, the course list and the lesson texts all go in before FormWithTree, since
        // the tree is filled from the list. No sound file is written, which leaves the recording
        // to be fetched when a lesson opens.
        fx.platform.services.createDownloader = [] { return std::make_unique<platform::real::CurlDownloader>(); };
        fx.WriteDocument("\\SETTING\\BookList\\" + std::string(kCourse) + ".dat", "^一^二^");
        for (int i : {1, 2}) {
            fx.WriteDocument("\\Book\\" + std::string(kCourse) + "\\" + std::to_string(i) + ".dat",
                             "*^Hi$hi$$$$$^#嗨#0#1#####*");
        }
        m = &fx.FormWithTree();
        // Nodes count from 1, so 0 can stand for "not found". The lessons follow their course
        // directly in the tree, which is why course + 1 is lesson 1.
        for (int i = 1; i <= m->course.TreeView1.NodeCount(); ++i) {
            if (m->course.TreeView1.NodeAt(i).Text() == kCourse) course = i;
        }
        ASSERT_GT(course, 0);
    }
    // Call this before opening a lesson. An address ends in "/" because the course identifier and
    // file name are put straight behind it: "/small/" leads to "/small/yyky900/1.mp3".
    void Mirrors(const std::string& one, const std::string& two) {
        fx.platform.handles.settings->Set("Tavrilo", "Download", "Mirror1", one);
        fx.platform.handles.settings->Set("Tavrilo", "Download", "Mirror2", two);
    }
    int FailureBoxes() const {
        int n = 0;
        for (const auto& b : fx.env.services.boxes) n += b.prompt == kFailed;
        return n;
    }
    // The file plays: mpv's position moves within the deadline.
    bool Plays(const std::filesystem::path& file) {
        // Playback runs on a loop of its own, apart from the program's. The position must pass
        // 0.2, so a player that opens the file but stays at the start fails; so does one that
        // cannot be created or refuses the file.
        platform::testing::RealLoop loop;
        std::string error;
        auto player = platform::real::MpvPlayer::Create(loop.Clock(), loop.AsScheduler(),
                                                        platform::real::MpvOptions{true}, &error);
        if (!player || !player->SetUrl(file.string())) return false;
        player->Play();
        return loop.RunUntil([&] { return player->CurrentPosition() > 0.2; }, kRealDeadlineMs);
    }

    static inline platform::testing::ScratchFolder* folder = nullptr;
    static inline bool made = false;
    static inline std::string recording;
    ProgramFixture fx;
    app::MainForm* m = nullptr;
    int course = 0;
};

TEST_F(RealDownload, TheFirstMirrorRefusesTheSecondDeliversAndTheRecordingPlays) {
    LocalHttpServer server("unused");
    server.AddRoute("/yyky900/1.mp3", recording);
    // Nothing listens on the first port, so that mirror fails at the connection and not with an
    // answer.
    Mirrors("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/", server.Url("/"));
    fx.OpenNode(course + 1);
    fx.env.Advance(300);
    EXPECT_EQ(fx.ReadBytes(Sound(1)), recording);
    fx.env.Advance(1000);  // the check keeps it
    EXPECT_EQ(fx.ReadBytes(Sound(1)), recording);
    EXPECT_EQ(FailureBoxes(), 0);
    EXPECT_TRUE(Plays(fx.Path(Sound(1))));
}

TEST_F(RealDownload, ASmallPageFromTheFirstMirrorGivesWayToTheSecondsRecording) {
    LocalHttpServer server("unused");
    server.AddRoute("/small/yyky900/1.mp3", "<html>busy</html>");
    server.AddRoute("/yyky900/1.mp3", recording);
    Mirrors(server.Url("/small/"), server.Url("/"));
    fx.OpenNode(course + 1);
    fx.env.Advance(300);  // the page fails the check before it stands: the second mirror at once
    EXPECT_EQ(fx.ReadBytes(Sound(1)), recording);
    fx.env.Advance(1000);
    EXPECT_EQ(fx.ReadBytes(Sound(1)), recording);
    // More time passes before the boxes are counted, so that a late failure notice would still be
    // seen.
    fx.env.Advance(1000);
    EXPECT_EQ(FailureBoxes(), 0);
}

TEST_F(RealDownload, ASlowTransferCutShortByAnotherLessonLeavesNoFile) {
    LocalHttpServer server("unused");
    server.AddRoute("/yyky900/1.mp3", recording, true);  // about a second and more
    server.AddRoute("/yyky900/2.mp3", recording);
    // The second mirror has no route for either lesson. Lesson 2 can therefore come only from the
    // first one, and the cut transfer of lesson 1 has no other place to get its file.
    Mirrors(server.Url("/"), server.Url("/none/"));
    fx.OpenNode(course + 1);
    // At the transfer's first progress report the learner opens lesson 2.
    bool opened = false;
    // The task falls due at the end of the advance below, while the slow route is still sending.
    // Lesson 2 is thus opened from inside the loop, in the middle of lesson 1's transfer.
    fx.env.Loop().PostAt(fx.env.Loop().NowMs() + 300, [&] {
        opened = true;
        fx.OpenNode(course + 2);
    });
    fx.env.Advance(300);
    ASSERT_TRUE(opened);
    fx.env.Advance(2000);
    EXPECT_FALSE(fx.ReadBytes(Sound(1)));
    EXPECT_EQ(fx.ReadBytes(Sound(2)), recording);
    // Nothing else was left in the course's folder (no part of the cut transfer).
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(fx.Path(Sound(2)).parent_path()))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    EXPECT_EQ(FailureBoxes(), 0);
}

// What lies in the course's sound folder.
int FilesIn(const std::filesystem::path& folder) {
    int files = 0;
    std::error_code ec;
    // With the error code, a folder that was never made gives an empty walk and a count of 0 where
    // the plain form would throw. The error page test may need this, as no recording lands there.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) files += e.is_regular_file();
    return files;
}

TEST_F(RealDownload, AnErrorPageFromBothMirrorsNeverStandsEvenWhenTheProgramClosesAtOnce) {
    LocalHttpServer server("unused");
    // At 60,013 bytes the page is larger than the 50,000 that SetUp asks of a real recording, so
    // size alone does not give it away.
    const std::string page = "<html>" + std::string(60'000, ' ') + "</html>";  // large, answered 200
    server.AddRoute("/a/yyky900/1.mp3", page);
    server.AddRoute("/b/yyky900/1.mp3", page);
    Mirrors(server.Url("/a/"), server.Url("/b/"));
    fx.OpenNode(course + 1);
    fx.env.Advance(300);
    EXPECT_FALSE(fx.ReadBytes(Sound(1)));
    // Two mirrors failed, but the learner is told once.
    EXPECT_EQ(FailureBoxes(), 1);
    m->ExitCommand_Click();  // in the second the old check waited
    EXPECT_EQ(FilesIn(fx.Path(Sound(1)).parent_path()), 0) << "no page, no part of one";
}

TEST_F(RealDownload, ARecordingThatAppearsDuringASlowTransferIsKept) {
    LocalHttpServer server("unused");
    server.AddRoute("/yyky900/1.mp3", recording, true);  // about a second and more
    Mirrors(server.Url("/"), server.Url("/none/"));
    // The copy is the served recording plus four bytes, so a comparison shows which of the two
    // stands, though both begin alike.
    const std::string mine = recording + "mine";
    fx.OpenNode(course + 1);
    bool copied = false;
    fx.env.Loop().PostAt(fx.env.Loop().NowMs() + 300, [&] {
        copied = true;
        fx.WriteBytes(Sound(1), mine);  // the learner copies the offline pack in
    });
    fx.env.Advance(300);
    ASSERT_TRUE(copied);
    EXPECT_EQ(fx.ReadBytes(Sound(1)), mine);
    // This goes well past the end of the slow transfer: the download has had its chance to replace
    // the learner's copy, and the count of 1 shows that it left no second file.
    fx.env.Advance(2000);
    EXPECT_EQ(fx.ReadBytes(Sound(1)), mine);
    EXPECT_EQ(FilesIn(fx.Path(Sound(1)).parent_path()), 1);
    EXPECT_EQ(FailureBoxes(), 0);
}

}  // namespace real_download_test
}  // namespace content
