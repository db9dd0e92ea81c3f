#pragma once
// A headless main window on its own temporary program folder with one lesson of
// "英语口语8000句" loaded on the default engine and its recording there.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "audio/face.h"
#include "base/document.h"
#include "content/face.h"
#include "platform/headless/headless_services.h"
#include "ui/headless/headless_environment.h"
#include "video/video_form.h"

namespace bench {

// The course behind the loaded lesson: how many lessons its book list names, and whether
// its results file marks every one of them finished.
struct StudyCourse {
    int lessons = 1;
    bool allStarred = false;
};

struct StudyLesson {
    std::filesystem::path root;
    ui::HeadlessEnvironment env;
    platform::headless::HeadlessSet platform = platform::headless::MakeHeadlessServices(
        env.clock, [this](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); });
    std::unique_ptr<app::MainForm> form;

    // `tag` names the folder; the recording lasts `seconds`.
    StudyLesson(const std::string& tag, const std::string& lessonText, double seconds, StudyCourse course = {})
        : root(std::filesystem::temp_directory_path() / ("tavrilo-bench-" + tag + "-" + std::to_string(getpid()))) {
        namespace fs = std::filesystem;
        fs::remove_all(root);
        fs::create_directories(root / "Book" / "英语口语8000句");
        fs::create_directories(root / "SETTING" / "BookList");
        fs::create_directories(root / "Sound" / "英语口语8000句");
        base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", lessonText);
        std::string titles = "^", results = "^";
        for (int k = 1; k <= course.lessons; ++k) {
            const std::string title = course.lessons == 1 ? "第一课" : "第" + std::to_string(k) + "课";
            titles += title + "^";
            results += "★" + title + "^";
        }
        base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", titles);
        if (course.allStarred) {
            fs::create_directories(root / "SETTING" / "Results");
            base::WriteDocumentText(root / "SETTING" / "Results" / "英语口语8000句.dat", results);
        }
        const fs::path sound = root / "Sound" / "英语口语8000句" / "1.mp3";
        std::ofstream(sound) << "fake";
        platform.handles.media->SetLength(sound.string(), seconds);
        form = std::make_unique<app::MainForm>(env, platform.services, base::ProgramFolder(root));
        app::MainForm& m = *form;
        m.audio.videoForm.Load();
        m.content.FillCourseTree();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();
        m.Show();
    }
    ~StudyLesson() {
        form.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    StudyLesson(const StudyLesson&) = delete;
    StudyLesson& operator=(const StudyLesson&) = delete;

    bool Playing() const {
        const platform::MediaPlayer* p = form->audio.LessonMediaPlayer();
        return p && p->GetPlayState() == platform::PlayState::Playing;
    }
};

}  // namespace bench
