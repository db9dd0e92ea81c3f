// Start-up step 17: the saved sentence, subtitle and mini-player fonts with everything
// that takes them, the word rows' margin, the general slots with their defaults, the
// cover colours, the web dictionary and the grammar item; the subtitle window loaded hidden.
#include "app/controls/lesson_texts.h"
#include "app/custom_book_titles.h"
#include "app/main_form.h"
#include "app/settings_slots.h"
#include "app/startup.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/face.h"
#include "dictionary/menu_entries.h"
#include "fonts/sentence_fonts.h"
#include "menus/face.h"
#include "modes/modes_elements.h"
#include "presenter/presenter_elements.h"
#include "ui/guarded.h"
#include "video/subtitle_window.h"

namespace app {

using fonts::FontMaster;

// The custom books and the Chinese readings from their slots, a "0" (a value never set)
// replaced by its default first.
void StartUp::RestoreCustomBooks() {
    settings::PutSlotDefaults(m);
    RefuseUnusableBookTitles(m);
    // A lesson number only: PickIndex is a number, and a text that is none leaves it.
    const std::string& lesson = settings::Slot(m, 1);
    if (settings::IsNumberText(lesson))
        if (const auto number = settings::AsWhole(lesson)) m.content.PickIndex = *number;
    m.PickBook = settings::Slot(m, 4);
    m.content.NewBook1 = settings::Slot(m, 6);
    m.content.NewBook2 = settings::Slot(m, 7);
    m.content.NewBook3 = settings::Slot(m, 8);
}

void StartUp::RestoreFontsAndSlots() {
    Restore(92, 93);
    Restore(110, 117);
    Restore(119, 151);
    RestoreCustomBooks();
    // The end of full-text reading; nothing is ticked in the menu's design.
    const std::string& readEnd = m.menus.TM10;
    for (int item = 0; item <= 2; ++item) {
        if (readEnd == std::to_string(item))
            ui::Guarded([&] { audio::AudioMenusOf(m.form2).ReadEnd[item].SetChecked(true); });
    }
    // The Chinese-reading item names what a click does.
    ui::Guarded(
        [&] { audio::AudioMenusOf(m.form2).bjk[2].SetCaption(m.audio.TM14 == "0" ? "开启中文朗读" : "关闭中文朗读"); });
    Restore(94, 95);
    Restore(96, 99);
    ui::Guarded([&] { fonts::PlaceWordRowMargin(m); });
    Restore(100, 103);
    fonts::CopyFontsOf(m, FontMaster::SentenceChinese);
    fonts::CopyFontsOf(m, FontMaster::MiniEnglish);
    fonts::CopyFontsOf(m, FontMaster::MiniChinese);
    fonts::CopyFontsOf(m, FontMaster::SubtitleChinese);
    Restore(104);

    // Cover colours: the English one reaches the translation rows, the Chinese one their
    // covers and the "■" blocks of every panel.
    Restore(106);
    ui::Guarded([&] {
        m.lessonTexts.EnglishTextLabel[0].SetBackColor(m.presenterElements.EnglishCoverColorLabel().BackColor());
    });
    Restore(107);
    Restore(108);
    if (m.menus.DicIndex >= 0 && m.menus.DicIndex <= 3)
        ui::Guarded([&] { dictionary::DictionaryMenusOf(m.form2).WordDic[m.menus.DicIndex].SetChecked(true); });
    Restore(109);
    const long chineseCover = m.modesElements.ChineseCoverColorLabel().BackColor();
    ui::Guarded([&] { m.lessonTexts.ChinesePointLabel[0].SetBackColor(chineseCover); });
    ui::Guarded([&] { m.lessonTexts.ChineseTextLabel[0].SetBackColor(chineseCover); });
    for (ui::Label* cover : m.modesElements.ChineseCoverLabels()) cover->SetForeColor(chineseCover);

    fonts::SetFixedFaces(m);
    fonts::CopyFontsOf(m, FontMaster::SentenceEnglish);
    fonts::CopyFontsOf(m, FontMaster::WordDictationBox);
    fonts::StackWordStudyPanel(m);
    if (!m.Form15.IsLoaded()) m.Form15.Load();
}

}  // namespace app
