// The downloader window: fetches a missing lesson recording from the first mirror, then
// from the second, shows the first attempt's progress and checks each file before it is
// put at the recording's path, and again before the lesson player opens it. Borderless,
// not scaled to the screen.
//
// Each request is fixed when it is made (course, lesson, identifier, destination), so an
// attempt never stores another lesson's recording; it never starts over a file that is
// there, never replaces one that appears during the transfer, and it deletes only a file
// it wrote itself. A new request aborts the running
// transfer and is followed instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/downloader.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/range_controls.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace content {

struct DownloadRequest {
    std::string course;
    int lesson = 0;
    std::string identifier;
    std::filesystem::path destination;
};

class DownLoadForm : public ui::Form {
public:
    DownLoadForm(ui::Environment& env, app::MainForm& main);

    // The media step found the recording missing: the window shown, the first attempt
    // armed (Timer1).
    void Request(DownloadRequest request);

    void cmdStart_Click();  // first mirror
    void SecDownLoad();     // second mirror
    void LoadSetup();       // both failed: the learner is told
    void Timer2_Timer();    // checks the first mirror's file
    void Timer3_Timer();    // checks the second mirror's file
    void cmdStop_Click();
    void m_oFileDownload_OnProgress(const platform::DownloadProgress& p);

    ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::ProgressBar& pb = Add<ui::ProgressBar>("pb");
    ui::Label& lblProgress = Add<ui::Label>("lblProgress");
    ui::Button& cmdStart = Add<ui::Button>("cmdStart");
    ui::Button& cmdStop = Add<ui::Button>("cmdStop");
    ui::TextBox& txtStatusText = Add<ui::TextBox>("txtStatusText");
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
    ui::Timer& Timer2 = Add<ui::Timer>("Timer2");
    ui::Timer& Timer3 = Add<ui::Timer>("Timer3");

    // The settings-store keys of the two mirrors' base addresses.
    static constexpr const char* kStoreApp = "Tavrilo";
    static constexpr const char* kStoreSection = "Download";

private:
    void Form_Load();
    // One attempt on mirror 1 or 2 of the current request.
    void Attempt(int mirror);
    bool Transfer(const DownloadRequest& request, int mirror);
    // After the check of mirror `mirror` failed: the next mirror, or the failure message.
    void NextAfter(int mirror);
    void Check(int mirror);
    // A request that comes while a check is still pending settles that check at once:
    // a file that fails it is removed, and nothing more is tried for the old request.
    void SettlePendingCheck();
    void ResetCommands();

    app::MainForm& m;
    std::unique_ptr<platform::Downloader> m_oFileDownload;
    DownloadRequest request_;
    std::uint64_t generation_ = 0;  // counts requests; an attempt of an older one stops
    bool wroteFile_ = false;        // the file at the destination is this request's own
};

}  // namespace content
