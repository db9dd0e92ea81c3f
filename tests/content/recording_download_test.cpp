// The scripted download of a missing lesson recording: mirrors, checks, progress, and a
// lesson change in the middle of a transfer.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/controls/course.h"
#include "audio/face.h"
#include "content/download_form.h"
#include "content/download_rules.h"
#include "content/face.h"
#include "support/program_fixture.h"

namespace content {
namespace recording_download_test {

using platform::headless::ScriptedDownload;
using testing_support::ProgramFixture;

constexpr const char* kCourse = "英语口语900句";  // identifier "yyky900"
// Boxes() compares whole prompts, so this text has to match the message box character for
// character. A changed wording would turn the checks for zero boxes into checks that can't fail.
constexpr const char* kFailed =
    "下载语音文件失败，建议您关闭本软件重新运行后再试，如仍不能下载，请点击右上角“更多”-“下载离线语音包”";

// Gives exactly the asked number of bytes, header included: Mp3(50'000) is "ID3" plus 49,997 zero
// bytes. Sizes under 3 would wrap the unsigned subtraction.
std::string Mp3(size_t bytes) { return "ID3" + std::string(bytes - 3, '\0'); }
std::string Url(int mirror, int lesson) {
    return "http://m" + std::to_string(mirror) + ".test/yyky900/" + std::to_string(lesson) + ".mp3";
}
std::string Sound(int lesson) { return "\\Sound\\" + std::string(kCourse) + "\\" + std::to_string(lesson) + ".mp3"; }

struct DownloadFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm* m = nullptr;
    // Node number of the course itself, counted from 1; 0 means it was not found, and SetUp stops
    // on that.
    int course = 0;
    void SetUp() override {
        // Two titles between marks give the course two lesson nodes. List and lesson files are
        // written before FormWithTree() so that the tree can hold them.
        fx.WriteDocument("\\SETTING\\BookList\\" + std::string(kCourse) + ".dat", "^一^二^");
        for (int i : {1, 2}) {
            fx.WriteDocument("\\Book\\" + std::string(kCourse) + "\\" + std::to_string(i) + ".dat",
                             "*^Hi$hi$$$$$^#嗨#0#1#####*");
        }
        m = &fx.FormWithTree();
        m->audio.PlayEngine = 2;  // the media player, whose calls show what was opened
        m->ChooseSavedEngine();
        ASSERT_TRUE(m->audio.LessonMediaPlayer());
        for (int i = 1; i <= m->course.TreeView1.NodeCount(); ++i) {
            if (m->course.TreeView1.NodeAt(i).Text() == kCourse) course = i;
        }
        ASSERT_GT(course, 0);
        Mirrors("http://m1.test/", "http://m2.test/");
    }
    // Replaces both settings together. A test can call it again before opening a lesson, also with
    // empty strings for a course without mirrors.
    void Mirrors(const std::string& one, const std::string& two) {
        fx.platform.handles.settings->Set("Tavrilo", "Download", "Mirror1", one);
        fx.platform.handles.settings->Set("Tavrilo", "Download", "Mirror2", two);
    }
    // Scripts a successful transfer for one address; an address without an answer fails. The piece
    // size is rounded up so that no more than the asked number of chunks results: 60,013 bytes in
    // 6 give five pieces of 10,003 and a last one of 9,998. An empty body gives no chunks, and the
    // loop ends at once although the piece size is 0.
    void Answer(const std::string& url, std::string body, int chunks = 1) {
        ScriptedDownload d;
        const size_t piece = (body.size() + static_cast<size_t>(chunks) - 1) / static_cast<size_t>(chunks);
        for (size_t at = 0; at < body.size(); at += piece) d.chunks.push_back(body.substr(at, piece));
        fx.platform.handles.downloads->byUrl[url] = d;
    }
    // The lesson nodes follow their course node directly, so lesson 1 is course + 1.
    void Open(int lesson) { fx.OpenNode(course + lesson); }
    int Boxes(std::string_view prompt) const {
        return static_cast<int>(std::count_if(fx.env.services.boxes.begin(), fx.env.services.boxes.end(),
                                              [&](const auto& b) { return b.prompt == prompt; }));
    }
    const std::vector<std::string>& Requested() const { return fx.platform.handles.downloads->requested; }
    // Counts over the player's whole call log, which also holds the open made when the lesson was
    // entered. Tests therefore compare with a count taken earlier or expect the sum. Without the
    // headless player the result is 0.
    int Opens(int lesson) const {
        auto* player = dynamic_cast<platform::headless::HeadlessMediaPlayer*>(m->audio.LessonMediaPlayer());
        if (!player) return 0;
        const std::string call = "url=" + fx.Path(Sound(lesson)).string();
        return static_cast<int>(std::count(player->Calls().begin(), player->Calls().end(), call));
    }
};

TEST(DownloadRules, AddressPercentAndCheck) {
    EXPECT_EQ(MirrorAddress("http://a/", "id", 12), "http://a/id/12.mp3");
    // An empty mirror gives an empty address, not a relative one such as "id/12.mp3".
    EXPECT_EQ(MirrorAddress("", "id", 12), "");
    const struct {
        std::int64_t soFar, total;
        int percent;
    } cases[] = {{5, 0, 0}, {1, 3, 33}, {3, 3, 100}, {0, 10, 0}, {2'000'000'000, 2'100'000'000, 95}};
    // Percents are cut, not rounded: 1 of 3 gives 33, and 2,000,000,000 of 2,100,000,000 gives 95
    // from 95.2. That last case times 100 needs more than 32 bits. An unknown total of 0 gives 0
    // instead of a division by zero.
    for (const auto& c : cases) EXPECT_EQ(DownloadPercent(c.soFar, c.total), c.percent) << c.soFar;
    EXPECT_TRUE(StartsLikeMp3("ID3\x04"));
    EXPECT_TRUE(StartsLikeMp3("\xFF\xFB\x90"));
    EXPECT_FALSE(StartsLikeMp3("<html>"));
    // One byte is too short to show a frame start, which takes the byte after 0xFF as well.
    EXPECT_FALSE(StartsLikeMp3("\xFF"));
    EXPECT_FALSE(StartsLikeMp3(""));
}

TEST_F(DownloadFixture, TheSecondMirrorDeliversWhenTheFirstRefuses) {
    Answer(Url(2, 1), Mp3(60'000), 4);
    Open(1);
    EXPECT_TRUE(m->content.DownLoadWindow().Visible());
    fx.env.Advance(300);
    EXPECT_EQ(Requested(), (std::vector<std::string>{Url(1, 1), Url(2, 1)}));
    EXPECT_EQ(fx.ReadBytes(Sound(1)), Mp3(60'000));
    EXPECT_FALSE(m->content.DownLoadWindow().Visible());
    EXPECT_EQ(m->content.DownLoadWindow().lblProgress.Caption(), "下载进度");
    // Taken after the transfer but before the delayed check, so the difference below is the open
    // caused by the check alone.
    const int before = Opens(1);
    fx.env.Advance(1000);  // the check passes: the recording is opened
    EXPECT_EQ(Opens(1), before + 1);
    EXPECT_EQ(Boxes(kFailed), 0);
}

TEST_F(DownloadFixture, AFileThatIsNoRecordingIsDeletedAndTheNextMirrorTried) {
    // Size and content are tested apart: 49,999 bytes with a good header fail on size, 80,000
    // bytes of x fail on content, and 50,000 bytes is the smallest size accepted. Mirror 2 has no
    // answer, so a refused first file leaves nothing on disk.
    const struct {
        const char* name;
        std::string first;
        bool secondTried;
    } cases[] = {
        {"small error page", "<html>not found</html>", true},
        {"49,999 bytes", Mp3(49'999), true},
        {"large but no MP3", std::string(80'000, 'x'), true},
        {"exactly 50,000 bytes", Mp3(50'000), false},
    };
    for (const auto& c : cases) {
        fx.Remove(Sound(1));
        fx.platform.handles.downloads->requested.clear();
        fx.platform.handles.downloads->byUrl.clear();
        Answer(Url(1, 1), c.first);
        // From the second round on, lesson 1 is still open, and going through lesson 2 makes
        // Open(1) a change of lesson. The request counts below leave no room for lesson 2, whose
        // attempt is dropped before the clock moves.
        Open(2);
        Open(1);
        fx.env.Advance(300);
        const int before = Opens(1);
        fx.env.Advance(1000);
        EXPECT_EQ(Requested().size(), c.secondTried ? 2u : 1u) << c.name;
        EXPECT_EQ(fx.ReadBytes(Sound(1)).has_value(), !c.secondTried) << c.name;
        EXPECT_EQ(Opens(1), before + (c.secondTried ? 0 : 1)) << c.name;
    }
}

TEST_F(DownloadFixture, BothMirrorsFailingGiveOneBox) {
    // The second pair has no mirrors at all, which must end in the same single box as two
    // refusals.
    for (const auto& mirrors : {std::pair<std::string, std::string>{"http://m1.test/", "http://m2.test/"},
                                std::pair<std::string, std::string>{"", ""}}) {
        fx.env.services.boxes.clear();
        Mirrors(mirrors.first, mirrors.second);
        Open(2);
        Open(1);
        fx.env.Advance(2000);
        EXPECT_EQ(Boxes(kFailed), 1) << mirrors.first;
        EXPECT_FALSE(fx.ReadBytes(Sound(1)));
    }
}

TEST_F(DownloadFixture, AnotherLessonMidTransferAbortsItAndIsFollowed) {
    // Thirty chunks of 3,000 bytes keep lesson 1 in transfer long enough to be interrupted.
    Answer(Url(1, 1), Mp3(90'000), 30);
    Answer(Url(1, 2), Mp3(70'000), 2);
    Open(1);
    // At the first progress report of lesson 1 the learner opens lesson 2.
    bool opened = false;
    // Posted at the last moment the following Advance(300) covers; the assertion after it guards
    // against the lesson change not having run.
    fx.env.Loop().PostAt(fx.env.Loop().NowMs() + 300, [&] {
        opened = true;
        Open(2);
    });
    fx.env.Advance(300);
    ASSERT_TRUE(opened);
    fx.env.Advance(2000);
    EXPECT_FALSE(fx.ReadBytes(Sound(1))) << "the cut transfer leaves no file";
    EXPECT_EQ(fx.ReadBytes(Sound(2)), Mp3(70'000));
    // An aborted transfer must not count as a failed mirror, or lesson 1 would go on to mirror 2
    // while lesson 2 is open.
    EXPECT_EQ(std::count(Requested().begin(), Requested().end(), Url(2, 1)), 0) << "no second try for lesson 1";
    EXPECT_EQ(Boxes(kFailed), 0);
    EXPECT_EQ(Opens(2), 2);  // the media step, then the checked download
}

TEST_F(DownloadFixture, AnExistingRecordingIsNeverReplaced) {
    Answer(Url(1, 1), Mp3(60'000));
    Open(1);
    // Four bytes would fail both checks of a download, yet the file stays: its presence alone
    // stops the attempt, before any request is made.
    fx.WriteBytes(Sound(1), "mine");  // arrived before the attempt starts
    fx.env.Advance(2000);
    EXPECT_TRUE(Requested().empty());
    EXPECT_EQ(fx.ReadBytes(Sound(1)), "mine");
}

// Files in the course's sound folder: only a checked recording ever stands there.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
    return names;
}

TEST_F(DownloadFixture, AnErrorPageNeverStandsAtTheRecordingsPathEvenWhenTheProgramClosesAtOnce) {
    const std::string page = "<html>" + std::string(60'000, ' ') + "</html>";  // large enough, but no MP3
    Answer(Url(1, 1), page, 6);
    Answer(Url(2, 1), page, 6);
    const auto folder = fx.Path(Sound(1)).parent_path();
    Open(1);
    fx.env.Advance(300);
    EXPECT_EQ(Requested(), (std::vector<std::string>{Url(1, 1), Url(2, 1)}));
    EXPECT_FALSE(fx.ReadBytes(Sound(1))) << "the page was refused before it could stand";
    EXPECT_EQ(Boxes(kFailed), 1) << "both mirrors failed: told at once";
    m->ExitCommand_Click();  // within the second the old check waited
    // Looks at the whole folder, so a partial file left under another name would fail here too.
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST_F(DownloadFixture, ARecordingCopiedInDuringTheTransferIsKeptAndOpened) {
    Answer(Url(1, 1), Mp3(90'000), 30);
    // 70,004 bytes with a tail of its own, so it can't be mistaken for the 90,000 bytes the mirror
    // sends.
    const std::string mine = Mp3(70'000) + "mine";
    bool copied = false;
    Open(1);
    // At the transfer's first progress report the learner copies the offline pack in.
    fx.env.Loop().PostAt(fx.env.Loop().NowMs() + 300, [&] {
        copied = true;
        fx.WriteBytes(Sound(1), mine);
    });
    fx.env.Advance(300);
    ASSERT_TRUE(copied);
    EXPECT_EQ(fx.ReadBytes(Sound(1)), mine);
    const int before = Opens(1);
    fx.env.Advance(2000);
    EXPECT_EQ(fx.ReadBytes(Sound(1)), mine);
    EXPECT_EQ(Opens(1), before + 1) << "the kept recording is opened as a download would be";
    // One name in the folder means the transfer's own data was cleared away beside the kept file.
    EXPECT_EQ(FilesIn(fx.Path(Sound(1)).parent_path()), std::vector<std::string>{"1.mp3"});
    EXPECT_EQ(Boxes(kFailed), 0);
}

TEST_F(DownloadFixture, ProgressShowsWholePercents) {
    DownLoadForm& w = m->content.DownLoadWindow();
    // The handler is called directly, without a transfer: bytes so far, total, status, status
    // text.
    w.m_oFileDownload_OnProgress({1, 3, platform::DownloadStatus::Receiving, "r"});
    EXPECT_EQ(w.lblProgress.Caption(), "已下载33%");
    EXPECT_DOUBLE_EQ(w.pb.Value(), 33);
    w.m_oFileDownload_OnProgress({7, 0, platform::DownloadStatus::Receiving, "r"});
    EXPECT_EQ(w.lblProgress.Caption(), "已下载0%");
    // 5,000 reports of "status" make at least 30,000 characters, well over the 16,384 allowed, so
    // old text has to be dropped along the way.
    for (int i = 0; i < 5000; ++i) w.m_oFileDownload_OnProgress({1, 1, platform::DownloadStatus::Receiving, "status"});
    EXPECT_EQ(w.lblProgress.Caption(), "已下载100%");
    EXPECT_LE(w.txtStatusText.Text().size(), 16u * 1024);
}

}  // namespace recording_download_test
}  // namespace content
