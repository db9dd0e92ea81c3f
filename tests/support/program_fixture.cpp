/*
 * Builds a program folder on disk and runs a headless main window on it. A constructor either
 * copies a source folder into a fresh temporary one, turning plain documents into RTF, or takes a
 * given folder as it stands. The read and write helpers reach files by program path through Path,
 * while the window is made only at the first Form call, so a test can prepare files before the
 * window exists.
 */
#include "support/program_fixture.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "app/controls/course.h"
#include "app/settings_fields.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/paths.h"
#include "content/face.h"
#include "content/lesson_record.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// The process id keeps test processes running side by side apart, and the counter keeps fixtures
// within one process apart. A folder left by an earlier process with the same id is emptied first.
fs::path FreshFolder() {
    static std::atomic<int> counter{0};
    const fs::path p =
        fs::temp_directory_path() / ("tavrilo-fx-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The comparison is case-sensitive: "1.DAT" counts as no document and is copied unchanged.
bool IsDocument(const fs::path& p) {
    const auto ext = p.extension().string();
    return ext == ".dat" || ext == ".dll";
}

}  // namespace

// env is declared before platform, so its clock and loop exist when the services are made from
// them.
ProgramFixture::ProgramFixture(fs::path root, bool ownsRoot)
    : platform(platform::headless::MakeHeadlessServices(
          env.clock, [this](std::int64_t due, platform::Task task) { env.loop.PostAt(due, std::move(task)); })),
      root_(std::move(root)),
      ownsRoot_(ownsRoot) {}

ProgramFixture::ProgramFixture(InPlace, const fs::path& root) : ProgramFixture(root, false) {}

// The delegated constructor has finished by the time this body runs, so a throw from here still
// runs the destructor, which removes the new folder.
ProgramFixture::ProgramFixture(const fs::path& source, int) : ProgramFixture(FreshFolder(), true) {
    if (source.empty()) return;
    if (!fs::is_directory(source)) throw std::runtime_error("no fixture folder " + source.string());
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        // The layout is kept: Book/2.dat under source becomes Book/2.dat under root_.
        const fs::path target = root_ / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (IsDocument(entry.path())) {
            // The same document the program writes, without the atomic writer's disk flush.
            fs::create_directories(target.parent_path());
            const std::string bytes = Slurp(entry.path());
            std::ofstream(target, std::ios::binary) << (base::LooksLikeRtf(bytes) ? bytes : base::MakeRtf(bytes));
        } else {
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

ProgramFixture::~ProgramFixture() {
    // The window goes before the folder it works on is deleted.
    form_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (ownsRoot_) fs::remove_all(root_, ec);
}

void ProgramFixture::WriteSettings(const std::map<int, std::string>& changed) const {
    // Starts from the defaults, not from the file on disk, so a second call drops the changes of
    // the first.
    auto fields = app::settings::FieldsOrFallback(app::settings::DefaultSettingsText(), "");
    for (const auto& [k, value] : changed) fields.at(std::size_t(k)) = value;
    WriteDocument("\\SETTING\\SetFile.dat", app::settings::SettingsLine(fields));
}

fs::path ProgramFixture::Path(std::string_view windowsPath) const {
    return base::ProgramFolder(root_).Resolve(windowsPath);
}

void ProgramFixture::WriteDocument(std::string_view windowsPath, std::string_view text) const {
    const fs::path p = Path(windowsPath);
    fs::create_directories(p.parent_path());
    // Written as another program would: not through the program's own merging writer.
    if (!base::AtomicWriteFile(p, base::MakeRtf(text))) throw std::runtime_error("cannot write " + p.string());
}

std::optional<std::string> ProgramFixture::ReadDocument(std::string_view windowsPath) const {
    return base::ReadDocumentText(Path(windowsPath));
}

std::vector<std::string> ProgramFixture::ReadRecords(std::string_view windowsPath) const {
    std::vector<std::string> out;
    if (const auto text = ReadDocument(windowsPath)) {
        for (auto r : content::SplitRecords(*text)) out.emplace_back(r);
    }
    return out;
}

void ProgramFixture::WriteBytes(std::string_view windowsPath, std::string_view bytes) const {
    const fs::path p = Path(windowsPath);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A missing file or a folder gives nullopt, an empty file an empty string.
std::optional<std::string> ProgramFixture::ReadBytes(std::string_view windowsPath) const {
    const fs::path p = Path(windowsPath);
    if (!fs::is_regular_file(p)) return std::nullopt;
    return Slurp(p);
}

void ProgramFixture::Remove(std::string_view windowsPath) const { fs::remove(Path(windowsPath)); }

app::MainForm& ProgramFixture::Form() {
    if (!form_) form_ = std::make_unique<app::MainForm>(env, platform.services, base::ProgramFolder(root_));
    return *form_;
}

app::MainForm& ProgramFixture::FormWithTree() {
    app::MainForm& m = Form();
    // Filling only an empty tree lets a test call this repeatedly without building the tree again.
    if (m.course.TreeView1.NodeCount() == 0) m.content.FillCourseTree();
    return m;
}

void ProgramFixture::OpenNode(int node) {
    app::MainForm& m = Form();
    // GetNodeLesson takes no argument, so the node must be set before it.
    m.NodeIndex = node;
    m.content.GetNodeLesson();
    m.content.LoadDataAt(1);
}

}  // namespace testing_support
