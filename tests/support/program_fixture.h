#pragma once
// A headless main window on a temporary program folder, for form tests.
//
//   testing_support::ProgramFixture fx;             // copies tests/data/content/program
//   fx.WriteDocument("\\Book\\英语900句\\2.dat", "*...*");
//   app::MainForm& m = fx.Form();                    // made on first use
//   m.NodeIndex = 2; m.content.GetNodeLesson(); m.content.LoadData();
//   fx.env.Advance(500);                             // virtual clock: due timers fire
//   EXPECT_EQ(fx.env.services.boxes.size(), 0u);     // message boxes shown
//
// Every ".dat" and ".dll" file of the data folder that is UTF-8 text there is saved as
// a document (RTF, Chinese code page) in the program folder, as the program writes it;
// RTF documents and other files are copied unchanged. The folder is removed when the fixture ends.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "platform/headless/headless_services.h"
#include "support/build_paths.h"
#include "ui/headless/headless_environment.h"

namespace testing_support {

class ProgramFixture {
public:
    // dataFolder is relative to tests/data; "" gives an empty program folder.
    explicit ProgramFixture(std::string_view dataFolder = "content/program")
        : ProgramFixture(dataFolder.empty()
                             ? std::filesystem::path()
                             : testing_support::TestDataDir() / std::filesystem::path(std::string(dataFolder)),
                         0) {}
    // A fixture made from any folder (the benchmarks use one they wrote themselves).
    ProgramFixture(const std::filesystem::path& sourceFolder, int);
    // A fixture on the program folder `root` as it stands, neither copied nor removed at the
    // end (a child process started on a folder its parent prepared).
    struct InPlace {};
    ProgramFixture(InPlace, const std::filesystem::path& root);
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // The file for a program path such as "\Book\英语900句\1.dat".
    std::filesystem::path Path(std::string_view windowsPath) const;

    void WriteDocument(std::string_view windowsPath, std::string_view text) const;
    std::optional<std::string> ReadDocument(std::string_view windowsPath) const;
    // The records of a lesson file or notebook; none when it cannot be read.
    std::vector<std::string> ReadRecords(std::string_view windowsPath) const;
    void WriteBytes(std::string_view windowsPath, std::string_view bytes) const;
    std::optional<std::string> ReadBytes(std::string_view windowsPath) const;
    void Remove(std::string_view windowsPath) const;
    // "\SETTING\SetFile.dat" as the program writes it: the first-start settings with the
    // given fields (by number) in place of theirs.
    void WriteSettings(const std::map<int, std::string>& changed) const;

    // The main window, made on first use with the headless environment and services.
    app::MainForm& Form();
    // Builds the course tree as start-up does (a fresh window's tree is empty).
    app::MainForm& FormWithTree();
    // Opens the lesson of a tree node as a tree click does, without the click.
    void OpenNode(int node);

    ui::HeadlessEnvironment env;
    platform::headless::HeadlessSet platform;

private:
    ProgramFixture(std::filesystem::path root, bool ownsRoot);

    std::filesystem::path root_;
    bool ownsRoot_ = true;
    std::unique_ptr<app::MainForm> form_;
};

}  // namespace testing_support
