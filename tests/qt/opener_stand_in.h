// A stand-in for the desktop's opener, first on PATH until Restore (or the end of its life):
// it writes down how many arguments it was handed and each of them, a line each, into
// Record(), which appears whole once the opener has run.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qt_test {

class OpenerStandIn {
public:
    explicit OpenerStandIn(const std::filesystem::path& folder) : record_(folder / "opened.txt") {
        const std::filesystem::path bin = folder / "bin";
        std::filesystem::create_directories(bin);
        {
            std::ofstream script(bin / "xdg-open");
            script << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" << record_.string()
                   << ".part' && mv '" << record_.string() << ".part' '" << record_.string() << "'\n";
        }
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
    }
    ~OpenerStandIn() { Restore(); }
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    void Restore() {
        if (restored_) return;
        setenv("PATH", oldPath_.c_str(), 1);
        restored_ = true;
    }
    const std::filesystem::path& Record() const { return record_; }

private:
    std::filesystem::path record_;
    std::string oldPath_;
    bool restored_ = false;
};

}  // namespace qt_test
