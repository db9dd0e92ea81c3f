#pragma once
// One QApplication for the whole test run, on a private Xvfb server when the
// process has no display (CI runs as root without one).
#include <QApplication>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

namespace support {
class InputMethodSession;
}

namespace qt_test {

QApplication& App();
// The desktop's Chinese input method (fcitx5 with pinyin on a session bus), which the
// application found at its start, for the suites whose names start with "InputMethod": a run
// of those alone (as CTest runs each test) has it; those that start with "IbusInputMethod"
// have ibus with libpinyin. nullptr, with `why` set, when it has none.
const support::InputMethodSession* InputMethod(std::string& why);
// Folder for screenshots kept after the run (build/test-artifacts).
std::filesystem::path ArtifactFolder();
// `s` as a file name there: every ASCII character but letters and digits made a '-'.
std::string FileSafe(std::string s);
// Runs the event loop for about `ms` milliseconds so the X server catches up.
void Settle(int ms = 50);
// Generous: a deadline costs nothing when the condition comes true in time.
constexpr int kSettleDeadlineMs = 10'000;
// Runs the event loop until `done` holds or `timeoutMs` have passed; whether it holds.
// For what the X server or a timer does in its own time, which a loaded machine stretches.
bool SettleUntil(const std::function<bool()>& done, int timeoutMs = kSettleDeadlineMs);
// Acts on the next modal dialog once it is open (a box, the font dialog, ...). The polling
// timer belongs to the application, so it is freed even when no dialog opens.
void WhenModalOpens(std::function<void(QWidget*)> act);
// Answers the next font dialog with `size` points, in `face` or, when it is empty, in the face
// the dialog shows; `answered` is set once it was answered.
void AnswerTheNextFontDialog(double size, bool& answered, const QString& face = {});

}  // namespace qt_test
