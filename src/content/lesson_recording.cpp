// The lesson's recording: opened by the loader's media step, fetched when an ordinary
// audio lesson lacks it, and for notebook sentences taken from the source lesson.
#include <filesystem>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/download_form.h"
#include "content/download_ids.h"
#include "content/recording_rule.h"

namespace content {

namespace {

constexpr std::string_view kDownloadNotice =
    "注意：软件需要自动下载当前课程必需的MP3语音文件，如果有安全软件出现提示，请允许本软件进行下载，"
    "否则课文将无法朗读。如果不能下载或朗读，请将软件关闭后重新运行。";
constexpr std::string_view kNoSourceRecording =
    "本句没有安装相对应的语音文件，请下载离线语音包，安装后本句即可使用真人发音。";

}  // namespace

void Inside::DownLoadBook() {
    // A course without an identifier has none: never the identifier of the course before.
    DownLoadIndex = std::string(DownloadIdFor(m.CurrentBook));
}

std::string Inside::RecordingPathFor(std::string_view course, int lesson) const {
    const auto relative = LessonAudioPath(course, lesson);
    if (!relative) return {};
    return m.programFolder.Resolve(*relative).string();
}

void Inside::MediaStep() {
    m.audio.VoiceSet();
    const RecordingName name = VideoCourseRule(m.CurrentBook, m.LessonIndex);
    if (name.kind == RecordingKind::NoteBook) return;
    m.GetCurrentPath = RecordingPathFor(m.CurrentBook, m.LessonIndex);
    m.audio.VoiceOpen();
    std::error_code ec;
    const bool missing = m.GetCurrentPath.empty() || !std::filesystem::exists(m.GetCurrentPath, ec);
    // Only an ordinary course's missing recording is fetched; any other recording that did
    // not open is named to the learner (a custom book needs none: the voice reads it).
    const bool fetched =
        name.kind == RecordingKind::OrdinaryAudio && !IsCustomBook(m.CurrentBook) && missing && !DownLoadIndex.empty();
    if (!fetched) {
        if (!missing || !IsCustomBook(m.CurrentBook)) m.audio.NoticeUnopenedRecording();
        return;
    }
    if (TM18 == "0") {
        m.env.Desktop().MsgBox(kDownloadNotice, ui::mb::Information, app::kTipTitle);
        TM18.assign(1, '1');  // assigning the literal trips a false GCC 12 warning
    }
    StartRecordingDownload();
}

void Inside::StartRecordingDownload() {
    const std::string destination = RecordingPathFor(m.CurrentBook, m.LessonIndex);
    if (destination.empty() || DownLoadIndex.empty()) return;
    downLoadForm_->Request({m.CurrentBook, m.LessonIndex, DownLoadIndex, destination});
}

void Inside::OpenNoteSourceRecording(bool deferNotice) {
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    const std::string_view record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    const size_t tilde = record.find('~');
    if (tilde == std::string_view::npos) return;
    const size_t hashBefore = record.rfind('#', tilde);
    const size_t hashAfter = record.find('#', tilde + 1);
    if (hashBefore == std::string_view::npos || hashAfter == std::string_view::npos) return;
    m.NoteCurrentBook = std::string(record.substr(hashBefore + 1, tilde - hashBefore - 1));
    m.NoteLessonIndex = std::string(record.substr(tilde + 1, hashAfter - tilde - 1));
    // The "~" that separates them in the record keeps "[自建]Book" 12 apart from "[自建]Book1" 2.
    const std::string source = m.NoteCurrentBook + "~" + m.NoteLessonIndex;
    if (source == LastSen) return;

    // Only a lesson number that is a positive whole number, and a course whose recordings
    // stay inside their folder, name a recording to open.
    const std::string& number = m.NoteLessonIndex;
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) return;
    const int lesson = std::stoi(number);
    if (lesson < 1) return;
    const std::string path = RecordingPathFor(m.NoteCurrentBook, lesson);
    if (path.empty()) return;

    m.audio.NoteVoiceSet();
    const RecordingName name = VideoCourseRule(m.NoteCurrentBook, lesson);
    m.GetCurrentPath = path;
    m.audio.VoiceOpen();
    std::error_code ec;
    if (name.extension == kMp3 && !IsCustomBook(m.NoteCurrentBook) && !std::filesystem::exists(path, ec)) {
        if (deferNotice) NoSourceNoticePending = true;
        else ShowNoSourceNotice();
    }
    LastSen = source;
}

void Inside::ShowNoSourceNotice() {
    NoSourceNoticePending = false;
    m.env.Desktop().MsgBox(kNoSourceRecording, ui::mb::Information, app::kTipTitle);
}

}  // namespace content
