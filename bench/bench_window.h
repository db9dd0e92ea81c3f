#pragma once
// A headless main window on a temporary program folder of one course, "英语口语8000句",
// whose lesson 1 is the given text, opened as a tree click opens it; the folder goes when
// the window does.
//
//   bench::LessonWindow w("layout", bench::LessonOf(1000, true));
//   if (w.m.AllSenCount != 1000) state.SkipWithError("the lesson did not load");
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "base/document.h"
#include "content/face.h"
#include "platform/headless/headless_services.h"
#include "ui/headless/headless_environment.h"

namespace bench {

class LessonWindow {
public:
    LessonWindow(const std::string& tag, const std::string& lesson)
        : root_(MakeFolder(tag, lesson)),
          platform_(platform::headless::MakeHeadlessServices(
              env_.clock, [this](std::int64_t due, platform::Task task) { env_.loop.PostAt(due, std::move(task)); })),
          form_(std::make_unique<app::MainForm>(env_, platform_.services, base::ProgramFolder(root_))),
          m(*form_) {
        m.content.FillCourseTree();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();
    }
    ~LessonWindow() {
        form_.reset();
        std::filesystem::remove_all(root_);
    }
    LessonWindow(const LessonWindow&) = delete;
    LessonWindow& operator=(const LessonWindow&) = delete;

private:
    static std::filesystem::path MakeFolder(const std::string& tag, const std::string& lesson) {
        namespace fs = std::filesystem;
        const fs::path root = fs::temp_directory_path() / ("tavrilo-bench-" + tag + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Book" / "英语口语8000句");
        fs::create_directories(root / "SETTING" / "BookList");
        base::WriteDocumentText(root / "Book" / "英语口语8000句" / "1.dat", lesson);
        base::WriteDocumentText(root / "SETTING" / "BookList" / "英语口语8000句.dat", "^第一课^");
        return root;
    }

    std::filesystem::path root_;
    ui::HeadlessEnvironment env_;
    platform::headless::HeadlessSet platform_;
    std::unique_ptr<app::MainForm> form_;

public:
    app::MainForm& m;
};

}  // namespace bench
