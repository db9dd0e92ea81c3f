/*
 * Runs one download request as a chain of timer ticks. Request stores the job and starts Timer1,
 * whose tick leads through Attempt to Transfer; a file in place then starts Timer2 or Timer3, and
 * Check either hands it to the player or moves on to the next mirror. Progress reports run the
 * event loop in the middle of a transfer, so a new Request or a click can arrive while Attempt is
 * still on the stack. That is why attempts work on copies and compare generation_ before they
 * touch shared state.
 */
#include "content/download_form.h"

#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "content/download_rules.h"
#include "platform/services.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace content {

namespace {

constexpr std::string_view kBusyCaption = "下载中……";
constexpr std::string_view kIdleCaption = "空闲中";
constexpr std::string_view kProgressCaption = "下载进度";
constexpr std::string_view kFailed =
    "下载语音文件失败，建议您关闭本软件重新运行后再试，如仍不能下载，请点击右上角“更多”-“下载离线语音包”";
// The status log is never shown; it keeps only its latest part.
constexpr size_t kStatusLogLimit = 16 * 1024;

// Red sits in the lowest byte, then green, then blue: Rgb(240, 240, 240) gives 240 + 61440 +
// 15728640 = 15790320.
constexpr long Rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

// Sets the timer up but leaves it off; enabling it later gives one tick. The tick switches off
// before the work because cmdStart_Click may enable Timer1 again, and switching off afterwards
// would cancel that retry.
void Arm(ui::Timer& timer, int ms, std::function<void()> work) {
    timer.SetInterval(ms);
    timer.SetEnabled(false);
    timer.Tick = [&timer, work = std::move(work)] {
        timer.SetEnabled(false);
        work();
    };
}

}  // namespace

DownLoadForm::DownLoadForm(ui::Environment& env, app::MainForm& main) : ui::Form(env, "DownLoadForm"), m(main) {
    SetBorderStyle(0);
    SetShowInTaskbar(false);
    Move(0, 0, 5025, 1035);
    SetBackColor(Rgb(240, 240, 240));
    Shape1.Move(0, 0, 5010, 1020);
    Shape1.SetBorderColor(Rgb(151, 151, 151));
    Label3.Move(855, 105, 3915, 240);
    Label3.SetCaption("正在下载本课语音文件，请稍候...");
    Label3.SetBackStyle(0);
    Label3.SetFontName("新宋体");
    Label3.SetFontSize(9);
    Label3.SetFontBold(true);
    pb.Move(240, 405, 4545, 225);
    pb.SetMin(0);
    pb.SetMax(100);
    lblProgress.SetAutoSize(true);
    lblProgress.Move(2130, 720);
    // Outside the visible area: never seen or clicked.
    cmdStart.Move(0, 1500, 1200, 375);
    cmdStart.SetCaption("开始下载");
    cmdStop.Move(1300, 1500, 1200, 375);
    cmdStop.SetCaption("停止下载");
    txtStatusText.SetMultiLine(true);  // one status text a line
    txtStatusText.Move(0, 2000, 4800, 1200);
    Arm(Timer1, 300, [this] { cmdStart_Click(); });
    Arm(Timer2, 1000, [this] { Timer2_Timer(); });
    Arm(Timer3, 1000, [this] { Timer3_Timer(); });
    cmdStart.Click = [this] { cmdStart_Click(); };
    cmdStop.Click = [this] { cmdStop_Click(); };
    OnLoad = [this] { Form_Load(); };
}

void DownLoadForm::Form_Load() {
    // Created once and kept for later loads. Without a factory the pointer stays null, and
    // Transfer then reports each attempt as failed.
    if (!m_oFileDownload && m.services.createDownloader) m_oFileDownload = m.services.createDownloader();
    SetCaption(kIdleCaption);
    lblProgress.SetCaption(kProgressCaption);
    cmdStart.SetEnabled(true);
    cmdStop.SetEnabled(false);
}

void DownLoadForm::Request(DownloadRequest request) {
    // Must come before request_ and wroteFile_ are overwritten, since it judges the old request's
    // file by them.
    SettlePendingCheck();
    // Raised before the abort, so that the attempt being ended finds its number out of date and
    // does not go on to the second mirror.
    ++generation_;
    request_ = std::move(request);
    wroteFile_ = false;
    // The running transfer ends; its attempt sees the newer request and stops there.
    if (m_oFileDownload && m_oFileDownload->Busy()) m_oFileDownload->Abort();
    if (!IsLoaded()) Load();
    Move((m.env.Desktop().ScreenWidth() - Width()) / 2, (m.env.Desktop().ScreenHeight() - Height()) / 2);
    Show(false, &m);
    // The attempt starts from the event loop 300 ms later, so Request returns at once even when it
    // was called from inside a running transfer.
    Timer1.SetEnabled(true);
}

void DownLoadForm::cmdStart_Click() {
    // The transfer of an older request is still unwinding: this one starts after it.
    if (m_oFileDownload && m_oFileDownload->Busy()) {
        // Each tick that still finds the downloader busy enables the timer for another 300 ms,
        // until the old transfer has ended.
        Timer1.SetEnabled(true);
        return;
    }
    Attempt(1);
}

void DownLoadForm::SecDownLoad() { Attempt(2); }

void DownLoadForm::Attempt(int mirror) {
    // Number and request are copied because a Request arriving during the transfer replaces both
    // members.
    const std::uint64_t generation = generation_;
    const DownloadRequest request = request_;
    std::error_code ec;
    if (std::filesystem::exists(request.destination, ec)) {
        // The recording is there (another request fetched it): nothing to replace.
        Hide();
        return;
    }
    ui::Guarded([&] { pb.SetValue(0); });
    cmdStart.SetEnabled(false);
    cmdStop.SetEnabled(true);
    SetCaption(kBusyCaption);
    const bool ok = Transfer(request, mirror);
    // An overtaken attempt leaves the window open for the newer request and starts neither a check
    // nor another mirror.
    if (generation == generation_) {
        Hide();
        // A recording that came some other way during the transfer (the learner copied it in)
        // was kept; the check looks at it as at a download, but never deletes it.
        if (ok || std::filesystem::exists(request.destination, ec)) {
            // False for a file that came from elsewhere, which keeps Check and SettlePendingCheck
            // from deleting it.
            wroteFile_ = ok;
            (mirror == 1 ? Timer2 : Timer3).SetEnabled(true);
        } else if (mirror == 1) {
            SecDownLoad();
        } else {
            LoadSetup();
        }
    }
    ResetCommands();
}

bool DownLoadForm::Transfer(const DownloadRequest& request, int mirror) {
    if (!m_oFileDownload || request.identifier.empty() || request.destination.empty()) return false;
    // The base address is read anew at each attempt; without a settings store it is empty.
    const std::string base = m.services.settings ? m.services.settings->Get(kStoreApp, kStoreSection,
                                                                            mirror == 1 ? "Mirror1" : "Mirror2", "")
                                                 : std::string();
    const std::string address = MirrorAddress(base, request.identifier, request.lesson);
    if (address.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(request.destination.parent_path(), ec);
    const std::uint64_t generation = generation_;
    const auto result = m_oFileDownload->Download(
        address, request.destination,
        [&](const platform::DownloadProgress& p) {
            // Reported first and compared afterwards, because the report runs the event loop: a
            // request made in there already makes this same call answer false.
            m_oFileDownload_OnProgress(p);
            return generation == generation_;
        },
        // An error page or a cut-off body never stands where the player looks for the recording.
        [](const std::filesystem::path& received) { return IsUsableRecording(received); });
    return result.ok;
}

void DownLoadForm::m_oFileDownload_OnProgress(const platform::DownloadProgress& p) {
    const int percent = DownloadPercent(p.bytesSoFar, p.totalBytes);
    // The bar takes only values within its 0 to 100 range, while the label shows the figure as it
    // came.
    if (percent >= 0 && percent <= 100) pb.SetValue(percent);
    lblProgress.SetCaption("已下载" + std::to_string(percent) + "%");
    std::string log = txtStatusText.Text() + p.statusText + "\r\n";
    // Cuts at a line end so the log starts with a whole line. At 16400 bytes the search begins at
    // byte 16 and everything up to and including the next line break goes. A break is always
    // found, as the text has just been given one at its end.
    if (log.size() > kStatusLogLimit) log.erase(0, log.find("\r\n", log.size() - kStatusLogLimit) + 2);
    txtStatusText.SetText(log);
    txtStatusText.SetSelStart(static_cast<int>(txtStatusText.Text().size()));
    // The one place the program waits: everything pending runs meanwhile.
    m.env.Loop().DoEvents();
}

void DownLoadForm::Timer2_Timer() { Check(1); }
void DownLoadForm::Timer3_Timer() { Check(2); }

void DownLoadForm::Check(int mirror) {
    const DownloadRequest request = request_;
    std::error_code ec;
    if (!IsUsableRecording(request.destination)) {
        // Removal also clears the way for the second mirror, since Attempt gives up at once when
        // the destination exists.
        if (wroteFile_) std::filesystem::remove(request.destination, ec);
        wroteFile_ = false;
        NextAfter(mirror);
        return;
    }
    // Opened only while the learner is still on that lesson's recording.
    if (m.GetCurrentPath.empty() || std::filesystem::path(m.GetCurrentPath) != request.destination) return;
    // The order counts: the recording is opened, then the learner is told if that did not work,
    // and only then is the sentence played.
    ui::Guarded([&] { m.audio.VoiceOpen(); });
    ui::Guarded([&] { m.audio.NoticeUnopenedRecording(); });
    ui::Guarded([&] { m.reading.SenPlayCommand_Click(); });
}

// Mirror 2 has no successor, so a request makes at most two attempts before the message.
void DownLoadForm::NextAfter(int mirror) {
    if (mirror == 1) {
        SecDownLoad();
    } else {
        LoadSetup();
    }
}

void DownLoadForm::SettlePendingCheck() {
    // With both timers off no file is waiting to be judged. Otherwise a usable file stays on disk
    // but is not opened here.
    if (!Timer2.Enabled() && !Timer3.Enabled()) return;
    Timer2.SetEnabled(false);
    Timer3.SetEnabled(false);
    std::error_code ec;
    if (wroteFile_ && !IsUsableRecording(request_.destination)) std::filesystem::remove(request_.destination, ec);
}

void DownLoadForm::LoadSetup() { m.env.Desktop().MsgBox(kFailed, ui::mb::Information, app::kTipTitle); }

void DownLoadForm::cmdStop_Click() {
    ResetCommands();
    if (m_oFileDownload) m_oFileDownload->Abort();
}

// Shared by the end of an attempt and the stop button. The bar keeps its last value until the next
// attempt sets it to 0.
void DownLoadForm::ResetCommands() {
    cmdStart.SetEnabled(true);
    cmdStop.SetEnabled(false);
    SetCaption(kIdleCaption);
    lblProgress.SetCaption(kProgressCaption);
}

}  // namespace content
