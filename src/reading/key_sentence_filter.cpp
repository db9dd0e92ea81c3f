// The key-sentence filter: the lesson shown as its key sentences alone, with every record
// of the whole lesson kept in Label2 so that edits still reach the lesson file whole.
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "base/number.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "reading/full_text_menu.h"
#include "reading/reading.h"

namespace reading {

namespace {

constexpr std::string_view kNoKeySentenceNotice =
    "当前课文中没有重点句，请用鼠标右键点击需设为重点句的句子，点击箭头图标并选择“将当前句设为重点句”（快捷键：Crtl+鼠标点击句子）。";

}  // namespace

void Inside::ToggleKeySentenceFilter() {
    // The records change below: a note still in the boxes goes into the lesson first.
    m.content.StorePendingNote();
    const std::vector<std::string_view> records = content::SplitRecords(m.LessonText);
    const FilterIndexMap keySentences = FilterIndexMap::FromRecords(records);
    if (keySentences.Count() == 0) {
        m.env.Desktop().MsgBox(kNoKeySentenceNotice, ui::mb::OkOnly, app::kTipTitle);
        m.content.KeySenOnly = 0;
        return;
    }
    if (!KeySenFilterOn()) {
        SwitchFilterOn(records);
    } else {
        m.content.SwitchKeySenFilterOffQuietly();
        KeySenIndexMap.Clear();
    }
    m.content.LoadData();
}

void Inside::SwitchFilterOn(const std::vector<std::string_view>& records) {
    FullTextMenuOf(m.form2).PointSen.SetCaption(kFilterOnCaption);
    content::ContentMenusOf(m.form2).SetKeySen.SetVisible(false);
    FullTextMenuOf(m.form2).SetSenColor.SetVisible(false);
    content::ContentMenusOf(m.form2).WordSetSen.SetEnabled(false);
    m.content.KeySenOnly = 1;
    for (int i = m.lessonRecords.Label2.UBound(); i >= 1; --i) {
        if (m.lessonRecords.Label2.Exists(i)) m.lessonRecords.Label2.Unload(i);
    }
    const int count = static_cast<int>(base::Val(m.course.SenCountLabel.Caption()));
    std::string keyText(content::kRecordMark);
    std::vector<std::string_view> shown;
    for (int i = 1; i <= count; ++i) {
        m.lessonRecords.Label2.Load(i).SetCaption(
            m.lessonRecords.BasicLabel.Exists(i) ? m.lessonRecords.BasicLabel[i].Caption() : std::string());
        const std::string_view record = i <= static_cast<int>(records.size()) ? records[i - 1] : std::string_view();
        shown.push_back(record);
        if (content::EndsWithKeySenMark(record)) {
            keyText.append(record);
            keyText.append(content::kRecordMark);
        }
    }
    m.content.KeySenText = std::move(keyText);
    m.content.KeySenAllCount = count;
    KeySenIndexMap = FilterIndexMap::FromRecords(shown);
}

}  // namespace reading
