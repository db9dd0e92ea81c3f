#pragma once
// A headless main window on an empty temporary program folder, for the menu tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/main_form.h"
#include "menus/form2.h"
#include "platform/headless/headless_services.h"
#include "ui/headless/headless_environment.h"

namespace menus {

class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("tavrilo-menus-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "SETTING");
        set_ = std::make_unique<platform::headless::HeadlessSet>(platform::headless::MakeHeadlessServices(
            env_.clock, [this](std::int64_t due, platform::Task t) { env_.loop.PostAt(due, std::move(t)); },
            root_ / "scratch"));
        form_ = std::make_unique<app::MainForm>(env_, set_->services, base::ProgramFolder(root_));
    }
    void TearDown() override {
        form_.reset();
        std::filesystem::remove_all(root_);
    }

    app::MainForm& m() { return *form_; }
    Form2& menus() { return form_->form2; }

    // Pops `menu` up from the main window with `choice` picked, as a learner would.
    void Choose(ui::Menu& menu, ui::Menu& choice) {
        env_.services.popupChoices.push_back(&choice);
        form_->PopupMenu(menu);
    }

    ui::HeadlessEnvironment env_;
    std::filesystem::path root_;
    std::unique_ptr<platform::headless::HeadlessSet> set_;
    std::unique_ptr<app::MainForm> form_;
};

}  // namespace menus
