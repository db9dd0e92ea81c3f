#pragma once
// A small form with one control of each kind, declared the way the program's
// windows declare theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless/driver.h"
#include "ui/ui.h"

namespace uitest {

class SampleForm : public ui::Form {
public:
    explicit SampleForm(ui::Environment& env) : ui::Form(env, "SampleForm") {}

    ui::PictureBox& Panel = Add<ui::PictureBox>("Panel");
    ui::Label& Caption = Add<ui::Label>("Caption");
    ui::TextBox& Input = Add<ui::TextBox>("Input");
    ui::TextBox& Other = Add<ui::TextBox>("Other");
    ui::Button& Go = Add<ui::Button>("Go");
    ui::ControlArray<ui::Label> Words{*this, "Words"};
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
    ui::Timer& Timer2 = Add<ui::Timer>("Timer2");
    ui::Menu& Popup = AddMenu("Popup", "弹出");
    ui::ControlArray<ui::Menu> Speed{*this, "Speed", &Popup, "常速"};
    ui::Menu& Tail = AddMenu("Tail", "末项", &Popup);
};

// Records what happened, in order.
struct Log {
    std::vector<std::string> lines;
    std::function<void()> Note(std::string s) {
        return [this, s] { lines.push_back(s); };
    }
    void Add(std::string s) { lines.push_back(std::move(s)); }
};

// A form observer that records the notifications it gets.
struct RecordingObserver : ui::FormObserver {
    std::vector<std::string> events;
    void ControlCreated(ui::Control& c) override { events.push_back("created " + c.Path()); }
    void ControlDestroyed(ui::Control& c) override { events.push_back("destroyed " + c.Path()); }
    void PropertyChanged(ui::Control& c, ui::Prop p) override {
        events.push_back("changed " + c.Path() + " " + std::to_string(int(p)));
    }
    void FormChanged(ui::Form& f, ui::FormProp p) override {
        events.push_back("form " + f.Name() + " " + std::to_string(int(p)));
    }
};

// The sample form shown on a headless environment, with a driver and an event log.
struct ShownSampleForm : ::testing::Test {
    ui::HeadlessEnvironment env;
    SampleForm f{env};
    ui::Driver d{env};
    Log log;
    void SetUp() override { f.Show(); }
};

}  // namespace uitest
