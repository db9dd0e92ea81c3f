/*
 * Gives the settings rows a reference to the live variable, menu item or control behind a stored
 * field, so that restoring and saving go through the same function. The return type decides which
 * kinds of row can take an accessor: int& whole numbers, double& numbers, std::string& texts,
 * ui::Menu& ticks, long& colours, and ui::Control& back colours, fonts and tops. The accessors are
 * template arguments of the kinds in app/field_kinds.h, so the type must match exactly. They hold
 * no state and check nothing: refusing an unfit text is the work of the kind.
 */
#pragma once
// Where each settings field lives: one accessor per target, grouped as start-up restores
// them. Only the field table (app/settings_fields.cpp) includes this.
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictionary/face.h"
#include "fillin/face.h"
#include "fillin/menu_entries.h"
#include "menus/face.h"
#include "modes/face.h"
#include "modes/modes_elements.h"
#include "practice/menu_entries.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "tutorials/face.h"
#include "video/face.h"
#include "video/subtitle_window.h"

namespace app::settings::target {

// --- The lesson, the translation practice and the dictation pass mark ---
inline int& NodeIndex(MainForm& m) { return m.NodeIndex; }
inline int& CurrentSentence(MainForm& m) { return m.CurrentSentence; }
inline int& ModeIndex(MainForm& m) { return m.ModeIndex; }
// Declared as ui::Control& whatever the member's own type is, because a pointer to a function
// returning a derived reference does not convert to ControlTarget. The row's kind picks the
// property that is kept, so one accessor can serve several rows.
inline ui::Control& MainPicture(MainForm& m) { return m.translationPage.MainPicture; }
inline ui::Control& MoveImage(MainForm& m) { return m.translationPage.MoveImage; }
inline std::string& WindowsMode(MainForm& m) { return m.WindowsMode; }
// A text, unlike the int checks further down: RestoreText assigns it unchanged and nothing turns
// it into a number.
inline std::string& AllChineseCheck(MainForm& m) { return m.reading.AllChineseCheck; }
inline int& ClickMode(MainForm& m) { return m.ClickMode; }
// An int& target takes a whole number, rounded with halves to even: a stored "2.5" becomes 2 and
// "3.5" becomes 4.
inline int& SetFraction(MainForm& m) { return m.menus.SetFraction; }
inline int& KeySenOnly(MainForm& m) { return m.content.KeySenOnly; }

// --- Read counts and interval codes of the modes ---
inline double& SenReadCount(MainForm& m) { return m.modes.SenReadCount; }
// The counts and intervals of this group are double&, so a fraction survives: a stored "2.5" is
// restored as 2.5, where an int& target would take 2. Changing the type here means changing the
// row's kind with it, or the table no longer compiles.
inline double& Timer3Interval(MainForm& m) { return m.modes.Timer3Interval; }
inline double& WriteReadCount(MainForm& m) { return m.modes.WriteReadCount; }
inline double& Timer4Interval(MainForm& m) { return m.modes.Timer4Interval; }
inline double& AllReadCount(MainForm& m) { return m.modes.AllReadCount; }
inline double& Timer5Interval(MainForm& m) { return m.modes.Timer5Interval; }
inline double& ClickReadCount(MainForm& m) { return m.modes.ClickReadCount; }
inline double& Timer6Interval(MainForm& m) { return m.modes.Timer6Interval; }
inline double& PenReadCount(MainForm& m) { return m.modes.PenReadCount; }
inline double& Timer7Interval(MainForm& m) { return m.modes.Timer7Interval; }
inline double& OrderReadCount(MainForm& m) { return m.modes.OrderReadCount; }
inline double& Timer9Interval(MainForm& m) { return m.modes.Timer9Interval; }
inline double& BackReadCount(MainForm& m) { return m.modes.BackReadCount; }
inline double& Timer10Interval(MainForm& m) { return m.modes.Timer10Interval; }
inline double& MiniReadCount(MainForm& m) { return m.modes.MiniReadCount; }
inline double& Timer12Interval(MainForm& m) { return m.modes.Timer12Interval; }
inline double& RecordReadCount(MainForm& m) { return m.modes.RecordReadCount; }
inline double& RecordInterval(MainForm& m) { return m.modes.RecordInterval; }
// Lives on the main window itself, not in m.modes like the numbers above, but its type puts it
// under the same number kind.
inline double& MiniNextLesson(MainForm& m) { return m.MiniNextLesson; }
// The menu item's tick is itself the setting, with no variable beside it to keep in step: the
// restore calls SetChecked and the writer reads Checked.
inline ui::Menu& CueChinese(MainForm& m) { return fillin::FillInMenusOf(m.form2).CueChinese; }
inline ui::Menu& CueFrist(MainForm& m) { return fillin::FillInMenusOf(m.form2).CueFrist; }
inline ui::Menu& CueRead(MainForm& m) { return fillin::FillInMenusOf(m.form2).CueRead; }
inline ui::Menu& CuePron(MainForm& m) { return fillin::FillInMenusOf(m.form2).CuePron; }
inline ui::Menu& CueWord(MainForm& m) { return fillin::FillInMenusOf(m.form2).CueWord; }

// --- What the panels show, the hints of word fill-in, the page colour ---
inline int& SenChineseCheck(MainForm& m) { return m.presenter.SenChineseCheck; }
inline int& ClickChineseCheck(MainForm& m) { return m.presenter.ClickChineseCheck; }
inline int& WordChineseCheck(MainForm& m) { return m.presenter.WordChineseCheck; }
inline int& WriteEnglishCheck(MainForm& m) { return m.presenter.WriteEnglishCheck; }
inline int& WriteChineseCheck(MainForm& m) { return m.presenter.WriteChineseCheck; }
inline int& OrderChineseCheck(MainForm& m) { return m.presenter.OrderChineseCheck; }
inline int& BackChineseCheck(MainForm& m) { return m.presenter.BackChineseCheck; }
inline int& GetChineseCheck(MainForm& m) { return m.fillin.GetChineseCheck; }
inline int& PlayMode(MainForm& m) { return m.reading.PlayMode; }
inline int& VideoEnglishCheck(MainForm& m) { return m.video.VideoEnglishCheck; }
inline int& VideoChineseCheck(MainForm& m) { return m.video.VideoChineseCheck; }
inline int& MiniShowChinese(MainForm& m) { return m.reading.MiniShowChinese; }
inline int& ShowSenNum(MainForm& m) { return m.reading.ShowSenNum; }
inline ui::Menu& CurrentWordChinese(MainForm& m) { return fillin::FillInMenusOf(m.form2).CurrentWordChinese; }
inline ui::Menu& CurrentWordPron(MainForm& m) { return fillin::FillInMenusOf(m.form2).CurrentWordPron; }
inline ui::Menu& CurrentWordEnglish(MainForm& m) { return fillin::FillInMenusOf(m.form2).CurrentWordEnglish; }
inline ui::Menu& CurrentWordRead(MainForm& m) { return fillin::FillInMenusOf(m.form2).CurrentWordRead; }
inline ui::Menu& CurrentWordFrist(MainForm& m) { return fillin::FillInMenusOf(m.form2).CurrentWordFrist; }
// The index is fixed at 0, so a restore through this accessor leaves the array's other items alone
// and the writer does not read them. The accessors below that end in [0] work the same way.
inline ui::Menu& WordOrderTab0(MainForm& m) { return practice::PracticeMenusOf(m.form2).WordOrderTab[0]; }
inline ui::Menu& ReadWordSen(MainForm& m) { return fillin::FillInMenusOf(m.form2).ReadWordSen; }
// A long& goes through the colour kind: the text is read as a number and stored only if
// ColourValue yields a colour for it; otherwise the variable keeps its value.
inline long& WordColor(MainForm& m) { return m.WordColor; }
inline ui::Control& AllWordTextPicture(MainForm& m) { return m.fullTextView.AllWordTextPicture; }

// --- The word list and the menus of the practice modes ---
inline ui::Control& AllWordTextLabel0(MainForm& m) { return m.fullTextWords.AllWordTextLabel[0]; }
inline ui::Control& AllChineseLabel0(MainForm& m) { return m.lessonTexts.AllChineseLabel[0]; }
inline long& SenColor(MainForm& m) { return m.content.SenColor; }
inline int& WordStudyIndex(MainForm& m) { return m.menus.WordStudyIndex; }
inline int& CloseWord(MainForm& m) { return m.dictionary.CloseWord; }
inline ui::Menu& WordLate(MainForm& m) { return fillin::FillInMenusOf(m.form2).WordLate; }
inline ui::Menu& AutoNextLesson(MainForm& m) { return content::ContentMenusOf(m.form2).AutoNextLesson; }

// --- The dictation, hint and recording settings ---
inline int& WriteMode(MainForm& m) { return m.dictation.WriteMode; }
// Zero and negative numbers pass the whole kind too. Its test asks only for a finite number that
// fits an int once rounded, so a narrower range is a matter for the code that uses the value.
inline int& RecordMode(MainForm& m) { return m.menus.RecordMode; }
inline int& CueOrderMode(MainForm& m) { return m.menus.CueOrderMode; }
inline ui::Menu& WriteReadWord(MainForm& m) { return dictation::DictationMenusOf(m.form2).WriteReadWord; }
inline ui::Menu& BackReadWord(MainForm& m) { return dictation::DictationMenusOf(m.form2).BackReadWord; }
inline int& WordReadCount(MainForm& m) { return m.fillin.WordReadCount; }

// --- Fonts, colours and the general slots ---
inline ui::Control& SenWordLabel0(MainForm& m) { return m.wordRows.SenWordLabel[0]; }
inline ui::Control& SenChineseLabel(MainForm& m) { return m.sentenceChinese.SenChineseLabel; }
// This label and the next belong to Form15, a separate window. On exit the settings texts are
// taken before any window is unloaded, and that order has to stay for the writer to read the
// labels as they stood.
inline ui::Control& SubtitleWords(MainForm& m) { return m.Form15.Label1[0]; }
inline ui::Control& SubtitleChinese(MainForm& m) { return m.Form15.Label2; }
inline ui::Control& MiniEnglishTextLabel0(MainForm& m) { return m.miniStrip.MiniEnglishTextLabel[0]; }
inline ui::Control& MiniChineseTextLabel(MainForm& m) { return m.miniChinese.MiniChineseTextLabel; }
// A std::string& among controls: it falls under the text kind, so the stored text is kept as it is
// and passes through no colour check.
inline std::string& ToolColor(MainForm& m) { return m.fillin.ToolColor; }
// This label and the next come from a function call, which works because the call yields a
// reference to a lasting control; a label returned by value would not bind to ui::Control&.
inline ui::Control& EnglishCoverColorLabel(MainForm& m) { return m.presenterElements.EnglishCoverColorLabel(); }
inline ui::Control& ChineseCoverColorLabel(MainForm& m) { return m.modesElements.ChineseCoverColorLabel(); }
inline int& DicIndex(MainForm& m) { return m.menus.DicIndex; }
inline std::string& GraLesson(MainForm& m) { return m.tutorials.GraLesson; }

}  // namespace app::settings::target
