/*
 * Sets up a program with its main window for one editing test and offers two ways to open a lesson
 * in it. OpenPlain and OpenCustom write the records to disk before they open the tree node, so the
 * window loads what the test wrote. Records reads the lesson back from disk, while Boxes and
 * LastBox give the prompts shown so far, which lets a test compare file, window and messages.
 */
#pragma once
// A headless main window on the test program folder, with a lesson of an ordinary course
// or of a custom book open, for the editing dialogs' tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "support/program_fixture.h"

namespace editing::testing {

inline constexpr const char* kPlainLesson = "\\Book\\英语900句\\1.dat";
inline constexpr int kPlainLessonNode = 6;
inline constexpr const char* kCustomBook = "[自建]课本1";

// Rec("B", "乙#4#5#") gives "^B$B$$$$$^.^#乙#4#5#": one word token, a full stop, and then `rest`,
// which must bring the Chinese and its own hashes.
inline std::string Rec(const std::string& w, const std::string& rest) { return "^" + w + "$" + w + "$$$$$^.^#" + rest; }

struct EditingFixture : ::testing::Test {
    testing_support::ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();

    static std::string CustomLesson(int k) {
        return std::string("\\Book\\") + kCustomBook + "\\" + std::to_string(k) + ".dat";
    }

    void OpenPlain(const std::vector<std::string>& records) {
        fx.WriteDocument(kPlainLesson, content::JoinRecords(records));
        fx.OpenNode(kPlainLessonNode);
    }
    void OpenCustom(int lesson, const std::vector<std::string>& records) {
        fx.WriteDocument(CustomLesson(lesson), content::JoinRecords(records));
        // PickNode1 is read after this call, and the lesson's node is counted from it.
        ASSERT_TRUE(m.content.LoadPickNode());
        fx.OpenNode(m.content.PickNode1 + lesson);
    }
    std::vector<std::string> Records(const std::string& path) const {
        std::vector<std::string> out;
        if (const auto text = fx.ReadDocument(path))
            for (auto r : content::SplitRecords(*text)) out.emplace_back(r);
        return out;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& b : fx.env.services.boxes) out.push_back(b.prompt);
        return out;
    }
    std::string LastBox() const { return fx.env.services.boxes.empty() ? "" : fx.env.services.boxes.back().prompt; }
};

}  // namespace editing::testing
