// AllFontRefresh: after a full-text font step, the full-text page laid out again in the
// layout the settings select, the scroll bars, every translation row re-flowed to the new
// line heights, translation practice reset and the focus back to the mode. Every step is
// tried on its own; a called layout that fails ends there and the next step runs.
#include <algorithm>
#include <filesystem>

#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "base/number.h"
#include "content/face.h"
#include "fonts/fonts.h"
#include "layout/face.h"
#include "modes/face.h"
#include "practice/face.h"
#include "practice/translation_page_controls.h"
#include "reading/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"

namespace fonts {

namespace {

using ui::Guarded;

// A picture that cannot be found leaves the one shown.
void ShowPicture(app::MainForm& m, ui::Image& image, std::string_view file) {
    const std::filesystem::path path = m.programFolder.Resolve(file);
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) image.SetPicture(path.string());
}

// A row that is not positive holds everything on one line.
bool Wraps(const ui::Label& label, double rowWidth) {
    return base::RoundHalfEven(rowWidth) > 0 && label.Width() > rowWidth;
}

}  // namespace

void Inside::AllFontRefresh() {
    reading::Reading& reading = m.reading;
    if (base::Val(reading.AllChineseCheck) == 0) {
        Guarded([&] { ShowPicture(m, m.fullTextChineseCheck.AllChineseCheckImage, "\\Bitmap\\check_0.jpg"); });
        if (reading.IsRunningTextCourse()) Guarded([&] { reading.ShowTextMode(); });
        else Guarded([&] { reading.OnlyShowEnglish(); });
    } else {
        Guarded([&] { ShowPicture(m, m.fullTextChineseCheck.AllChineseCheckImage, "\\Bitmap\\check_1.jpg"); });
        reading.AllChineseCheck = std::string(1, '1');
        Guarded([&] { reading.ShowEnglishChinese(); });
    }
    Guarded([&] { m.layout.SetVScroll(); });
    // Rows past the last loaded one would only fail: the count stops there.
    const double count =
        std::min(base::Val(m.course.SenCountLabel.Caption()), double(m.lessonTexts.EnglishTextLabel.UBound()));
    for (int i = 1; i <= count; ++i) ReflowTranslationRow(i);
    Guarded([&] { m.practice.PointToRest(); });
    Guarded([&] { m.modes.SetModeFocus(); });
}

void Inside::ReflowTranslationRow(int i) {
    const double d = m.DpiRatio;
    const double rowWidth = m.content.AllRowWidth;
    auto step = [](auto&& s) { Guarded(s); };
    ui::Label* e = nullptr;
    ui::Label* c = nullptr;
    step([&] { e = &m.lessonTexts.EnglishTextLabel[i]; });
    step([&] { c = &m.lessonTexts.ChineseTextLabel[i]; });
    if (!e || !c) return;  // a row that was never loaded
    ui::Label& E = *e;
    ui::Label& C = *c;

    // Measured on one line, then drawn in lines broken at the width the row is given.
    step([&] { E.SetWordWrap(false); });
    step([&] { E.SetAutoSize(true); });
    step([&] { E.SetBackStyle(ui::Transparent); });
    step([&] {
        E.SetTop(m.lessonTexts.ChineseTextLabel[i - 1].Top() + m.lessonTexts.ChineseTextLabel[i - 1].Height() + 60 * d);
    });
    if (Wraps(E, rowWidth)) {
        step([&] { E.SetAutoSize(false); });
        step([&] {
            const long long lines = base::WrapLineCount(E.Width(), rowWidth, d);
            E.SetHeight(double(lines) * m.lessonTexts.EnglishTextLabel[0].Height());
        });
        step([&] { E.SetWidth(rowWidth); });
        step([&] { E.ZOrder(0); });
        step([&] { E.SetWidth(E.Width() + 45 * d); });
    }
    step([&] { E.SetWordWrap(true); });
    step([&] {
        ui::TextBox& box = m.lessonTexts.Text2[i];
        step([&] { box.SetBackColor(reading::PageColour(m)); });
        step([&] { box.SetTop(E.Top()); });
        step([&] { box.SetHeight(E.Height()); });
        step([&] { box.SetWidth(E.Width()); });
        step([&] { box.ZOrder(0); });
        step([&] { box.SetWidth(E.Width() + 30 * d); });
    });
    step([&] {
        ui::Line& line = m.lessonTexts.SenLine[i];
        const double under = E.Top() + E.Height();
        line.SetX1(E.Left());
        line.SetY1(under);
        line.SetX2(E.Left() + E.Width());
        line.SetY2(under);
    });
    step([&] { C.SetAutoSize(true); });
    step([&] { C.SetTop(E.Top() + E.Height() + 60 * d); });
    if (Wraps(C, rowWidth)) {
        step([&] { C.SetAutoSize(false); });
        step([&] {
            const long long lines = base::WrapLineCount(C.Width(), rowWidth, d);
            C.SetHeight(double(lines) * m.lessonTexts.ChineseTextLabel[0].Height());
        });
        step([&] { C.SetWidth(rowWidth); });
        step([&] { C.ZOrder(0); });
    }
    step([&] {
        ui::Label& point = m.lessonTexts.ChinesePointLabel[i];
        step([&] { point.SetTop(C.Top() - 45 * d); });
        step([&] { point.SetHeight(C.Height() + 90 * d); });
        step([&] { point.SetWidth(C.Width()); });
        step([&] { point.SetVisible(true); });
    });
    step([&] { m.translationPage.MainPicture.SetHeight(C.Top() + C.Height() + 180 * d); });
    step([&] {
        ui::Image& horn = m.lessonTexts.HornImage[i];
        const long long half =
            base::LayoutIntDiv(m.lessonTexts.EnglishTextLabel[0].Height(), 2) - base::LayoutIntDiv(horn.Height(), 2);
        horn.SetTop(E.Top() + double(half));
    });
    if (base::Val(m.reading.AllChineseCheck) == 1) step([&] { m.lessonTexts.HornImage[i].SetVisible(true); });
}

}  // namespace fonts
