#pragma once
// One QApplication for the whole test run, on a private Xvfb server when the
// process has no display (CI runs as root without one).
#include <QApplication>
#include <filesystem>
#include <functional>

namespace qt_test {

QApplication& App();
// Folder for screenshots kept after the run (build/test-artifacts).
std::filesystem::path ArtifactFolder();
// Runs the event loop for about `ms` milliseconds so the X server catches up.
void Settle(int ms = 50);
// Runs the event loop until `done` holds or `timeoutMs` have passed; whether it holds.
bool SettleUntil(const std::function<bool()>& done, int timeoutMs = 10000);

}  // namespace qt_test
