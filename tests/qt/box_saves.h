#pragma once
// What a box's own action saved, read back from the files it writes: the lesson files and the
// dictionary; and the notices a dialog's action shows, answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "base/document.h"
#include "base/number.h"
#include "content/lesson_record.h"
#include "content/recording_rule.h"
#include "x_tools.h"

namespace qt_test {

// Closes every message box that opens meanwhile (a dialog's "saved" notice), saying which.
class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            said.push_back(box->text().toStdString());
            box->done(QMessageBox::Ok);
        });
        poll_.start(50);
    }
    std::vector<std::string> said;

private:
    QTimer poll_;
};

inline std::string Document(app::MainForm& m, const std::string& windowsPath) {
    return base::ReadDocumentText(m.programFolder.Resolve(windowsPath)).value_or("");
}

inline std::string CurrentLesson(app::MainForm& m) {
    return "\\Book\\" + m.CurrentBook + "\\" + std::to_string(m.LessonIndex) + ".dat";
}

constexpr const char* kFirstCustomLesson = "\\Book\\[自建]课本1\\1.dat";

// The Chinese field of a record of `lesson`: "...^#<chinese>#".
inline bool LessonHoldsChinese(app::MainForm& m, const std::string& lesson, const std::string& typed) {
    return Document(m, lesson).find("^#" + typed + "#") != std::string::npos;
}

// Whether a record of `lesson` is one `wanted` takes.
inline bool LessonHasRecord(app::MainForm& m, const std::string& lesson,
                            const std::function<bool(std::string_view record)>& wanted) {
    const std::string text = Document(m, lesson);
    for (std::string_view record : content::SplitRecords(text))
        if (wanted(record)) return true;
    return false;
}

// A record whose English, as the sentence shows it, is `english`.
inline bool LessonHasEnglish(app::MainForm& m, const std::string& lesson, const std::string& english) {
    return LessonHasRecord(
        m, lesson, [&](std::string_view r) { return content::PlainEnglish(content::SentenceEnglish(r)) == english; });
}

// A record whose Chinese field is `chinese`.
inline bool LessonHasChinese(app::MainForm& m, const std::string& lesson, const std::string& chinese) {
    return LessonHasRecord(m, lesson, [&](std::string_view r) { return content::ChineseField(r) == chinese; });
}

// Halfway through the current sentence's time, where a split divides it.
inline std::string MiddleOfTheSentence(app::MainForm& m) {
    const std::string record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
    const double start = base::Val(content::StartField(record).value_or("0"));
    const double end = base::Val(content::EndField(record).value_or("0"));
    return base::NumText((start + end) / 2);
}

// The first lesson of the first custom book opened, as a click on it in the tree opens it.
inline void OpenFirstCustomLesson(app::MainForm& m) {
    ASSERT_TRUE(m.content.LoadPickNode());
    m.NodeIndex = m.content.PickNode1 + 1;
    m.content.GetNodeLesson();
    m.content.LoadDataAt(1);
}

inline void Press(const char* key) { ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", key})); }

}  // namespace qt_test
