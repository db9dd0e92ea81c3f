#pragma once
// The messages the editing dialogs show, and the checks they share before they change a lesson.
#include <string_view>

#include "app/notice_title.h"

namespace app {
class MainForm;
}

namespace editing {

using app::kTipTitle;
inline constexpr std::string_view kSentenceEdited = "句子修改完毕";
inline constexpr std::string_view kLessonNotReadable = "课文文件无法读取，未做任何修改。";
inline constexpr std::string_view kNoPickTarget = "请在“添加至”中选择一本自建课本（第1至100课）。";
inline constexpr std::string_view kSentenceChanged = "当前句子已经改变，请关闭本窗口后重新打开。";
inline constexpr std::string_view kChangeWhileFiltered = "请切换回“显示全文”模式再修改句子";
inline constexpr std::string_view kUnusableBookTitle = "这本自建课本的名称不能用作文件夹名，无法添加句子。";

// While the key-sentence filter is on the loaded lesson is only its key sentences: an
// edit, a split or a phrase is refused with a message rather than reaching a part of the
// lesson. True when refused.
bool RefusedUnderKeySentenceFilter(app::MainForm& m);

// PickBook is one of the three custom books, a title that can name its folder, and
// PickIndex one of its 100 lessons; else the learner is told and false.
bool CheckPickTarget(app::MainForm& m);

}  // namespace editing
