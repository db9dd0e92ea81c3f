#pragma once
// The popup-menu window. It is never shown; it owns every popup menu of the program,
// built from the menu table, and the main window pops its menus up. Ticks and some
// captions here are program state that other parts read and set, through the members
// below (named as the rest of the program knows them) or Entry()/Array() by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/entry_index.h"
#include "menus/menu_array.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace app {
class MainForm;
}

namespace menus {

class Form2 : public ui::Form {
public:
    Form2(ui::Environment& env, app::MainForm& main);
    ~Form2() override;

    // Binds the menu entries whose handlers are the window's own (called once the main
    // window and every subsystem exist, since the mode table reaches them through it).
    void BindHandlers();

    // Loads the window on its first use; loading styles the radio groups.
    void EnsureLoaded();

    // Entries by name (and index for an array member); ui::Error when there is none.
    ui::Menu& Entry(std::string_view name, int index = kNoIndex) const;
    ui::Menu* FindEntry(std::string_view name, int index = kNoIndex) const;
    MenuArray& Array(std::string_view name) const;
    // The top-level menus in menu-bar order.
    const std::vector<ui::Menu*>& TopLevelMenus() const { return topLevel_; }

    // One radio styling call: the entry at `position` of the menu reached through `path`
    // (top-level menu number, then submenu positions, counting visible entries only)
    // gets the radio look and the caption of `item`. A step that reaches nothing leaves
    // everything as it is. Returns whether an entry was styled.
    bool SetRadioMenu(const ui::Menu& item, std::string_view itemCaption,
                      const std::vector<int>& path, int position);

    // Public procedures the rest of the program calls; each forwards to its owner.
    void ToggleFullScreen();
    void AllScr();
    void AllBar();
    void SetRateMenu();
    // The one speed of every mode: item `item` (kSpeedNormal or kSpeedSlow) ticked in all
    // thirteen speed menus and kept in PlaySpeed.
    void TickEverySpeedMenu(int item);
    void FitSentencePanelLabels();
    // Gives the page colour (AllWordTextPicture's) to the mode panels' shapes, the note and
    // input boxes and the small panels beside them; the first step refused ends it.
    void SpreadPageColour();
    void WriteModeLoad();

    // Page colour schemes and cover colours.
    // Items 0 to 2 apply a scheme (ticked, the lesson reloaded in it), 4 a page colour from
    // the colour dialog (no scheme ticked); Cancel changes nothing.
    void BackColorSet_Click(int index);
    // Item 0 the English, 1 the Chinese cover colour from the colour dialog; black is kept
    // as RGB(1, 1, 1). Cancel changes nothing.
    void FaceColor_Click(int index);

    // The window's own variables.
    int WriteSubMode = 0;  // dictation sub-mode last chosen: 0, 1 or 2
    int PlaySpeed = 0;     // kSpeedNormal or kSpeedSlow, one speed for every mode

private:
    bool Build();
    void StyleRadioGroups();

    app::MainForm& m;
    std::vector<ui::Menu*> byTablePosition_;
    std::vector<ui::Menu*> topLevel_;
    std::map<std::string, std::unique_ptr<MenuArray>, std::less<>> arrays_;
    bool built_ = Build();

public:
    // --- Top-level menus, in menu-bar order ---
    ui::Menu& WordCueMenu = Entry("WordCueMenu");
    ui::Menu& RecordSet = Entry("RecordSet");
    ui::Menu& StudyMode = Entry("StudyMode");
    ui::Menu& MiniSet = Entry("MiniSet");
    ui::Menu& BackSet = Entry("BackSet");
    ui::Menu& OrderSet = Entry("OrderSet");
    ui::Menu& RightMenu = Entry("RightMenu");
    ui::Menu& Yl = Entry("Yl");
    ui::Menu& WriteSet = Entry("WriteSet");
    ui::Menu& ClickSet = Entry("ClickSet");
    ui::Menu& SenModeSet = Entry("SenModeSet");
    ui::Menu& AllModeSet = Entry("AllModeSet");
    ui::Menu& PenModeSet = Entry("PenModeSet");
    ui::Menu& CurrentWordModeSet = Entry("CurrentWordModeSet");
    ui::Menu& WordMenu = Entry("WordMenu");
    ui::Menu& VideoModeSet = Entry("VideoModeSet");
    ui::Menu& WordListSet = Entry("WordListSet");

    // --- Read-count, interval and speed arrays of the mode menus ---
    MenuArray& RecordModeReadSet = Array("RecordModeReadSet");
    MenuArray& RecordReadTimeSet = Array("RecordReadTimeSet");
    MenuArray& RecordSpeedSet = Array("RecordSpeedSet");
    MenuArray& MiniModeReadSet = Array("MiniModeReadSet");
    MenuArray& MiniReadTimeSet = Array("MiniReadTimeSet");
    MenuArray& MiniSpeedSet = Array("MiniSpeedSet");
    MenuArray& BackModeReadSet = Array("BackModeReadSet");
    MenuArray& BackReadTimeSet = Array("BackReadTimeSet");
    MenuArray& BackSpeedSet = Array("BackSpeedSet");
    MenuArray& OrderModeReadSet = Array("OrderModeReadSet");
    MenuArray& OrderReadTimeSet = Array("OrderReadTimeSet");
    MenuArray& OrderSpeedSet = Array("OrderSpeedSet");
    MenuArray& YlSpeedSet = Array("YlSpeedSet");
    MenuArray& WriteModeReadSet = Array("WriteModeReadSet");
    MenuArray& WriteReadTimeSet = Array("WriteReadTimeSet");
    MenuArray& WriteSpeedSet = Array("WriteSpeedSet");
    MenuArray& ClickModeReadSet = Array("ClickModeReadSet");
    MenuArray& ClickReadTimeSet = Array("ClickReadTimeSet");
    MenuArray& ClickSpeedSet = Array("ClickSpeedSet");
    MenuArray& SenModeReadSet = Array("SenModeReadSet");
    MenuArray& SenReadTimeSet = Array("SenReadTimeSet");
    MenuArray& SenSpeedSet = Array("SenSpeedSet");
    MenuArray& AllModeReadSet = Array("AllModeReadSet");
    MenuArray& AllReadTimeSet = Array("AllReadTimeSet");
    MenuArray& AllSpeedSet = Array("AllSpeedSet");
    MenuArray& PenModeReadSet = Array("PenModeReadSet");
    MenuArray& PenReadTimeSet = Array("PenReadTimeSet");
    MenuArray& PenSpeedSet = Array("PenSpeedSet");
    MenuArray& CurrentWordSpeedSet = Array("CurrentWordSpeedSet");
    MenuArray& VideoSpeedSet = Array("VideoSpeedSet");
    MenuArray& PlaySpeedSet = Array("PlaySpeedSet");

    // --- Other item arrays ---
    MenuArray& WordCueMenuSet = Array("WordCueMenuSet");
    MenuArray& RecordModeSet = Array("RecordModeSet");
    MenuArray& WordReadNumSet = Array("WordReadNumSet");
    MenuArray& WordIntTimeSet = Array("WordIntTimeSet");
    MenuArray& WriteModeSet = Array("WriteModeSet");
    MenuArray& LessonReturnSet = Array("LessonReturnSet");
    MenuArray& MiniSize = Array("MiniSize");
    MenuArray& MiniExit = Array("MiniExit");
    MenuArray& BackWriteModeSet = Array("BackWriteModeSet");
    MenuArray& BackTestSet = Array("BackTestSet");
    MenuArray& BackOrderNum = Array("BackOrderNum");
    MenuArray& SetPass = Array("SetPass");
    MenuArray& WordOrderTab = Array("WordOrderTab");
    MenuArray& RSW = Array("RSW");
    MenuArray& FaceColor = Array("FaceColor");
    MenuArray& LookWriteModeSet = Array("LookWriteModeSet");
    MenuArray& PenStudySet = Array("PenStudySet");
    MenuArray& CueOrderNum = Array("CueOrderNum");
    MenuArray& WriteFraSet = Array("WriteFraSet");
    MenuArray& SenReadSet = Array("SenReadSet");
    MenuArray& SenRecSet = Array("SenRecSet");
    MenuArray& CurrentNoteIndex = Array("CurrentNoteIndex");
    MenuArray& BackColorSet = Array("BackColorSet");
    MenuArray& AllFontSize = Array("AllFontSize");
    MenuArray& SenSize = Array("SenSize");
    MenuArray& bms = Array("bms");
    MenuArray& bjk = Array("bjk");
    MenuArray& hwt = Array("hwt");
    MenuArray& ReadEnd = Array("ReadEnd");
    MenuArray& WordPoint = Array("WordPoint");
    MenuArray& ytg = Array("ytg");
    MenuArray& HelpTool = Array("HelpTool");
    MenuArray& SenEdit = Array("SenEdit");
    MenuArray& TwoSen = Array("TwoSen");
    MenuArray& PenWriteModeSet = Array("PenWriteModeSet");
    MenuArray& SetTheWord = Array("SetTheWord");
    MenuArray& EditSet = Array("EditSet");
    MenuArray& WebFindWord = Array("WebFindWord");
    MenuArray& WordDic = Array("WordDic");
    MenuArray& htm = Array("htm");
    MenuArray& VideoSize = Array("VideoSize");
    MenuArray& WebListWord = Array("WebListWord");

    // --- Entries whose tick, caption, visibility or enabled state other parts use ---
    ui::Menu& PointSen = Entry("PointSen");
    ui::Menu& SetKeySen = Entry("SetKeySen");
    ui::Menu& ToNote = Entry("ToNote");
    ui::Menu& SelectNote = Entry("SelectNote");
    ui::Menu& SetSenColor = Entry("SetSenColor");
    ui::Menu& ShowIndex = Entry("ShowIndex");
    ui::Menu& PlayRate = Entry("PlayRate");
    ui::Menu& AllReadLesson = Entry("AllReadLesson");
    ui::Menu& PauseReadLesson = Entry("PauseReadLesson");
    ui::Menu& WordStudyMode = Entry("WordStudyMode");
    ui::Menu& CloseWordList = Entry("CloseWordList");
    ui::Menu& AutoNextLesson = Entry("AutoNextLesson");
    ui::Menu& SenModeChinese = Entry("SenModeChinese");
    ui::Menu& MiniNext = Entry("MiniNext");
    ui::Menu& MiniPause = Entry("MiniPause");
    ui::Menu& MiniChinese = Entry("MiniChinese");
    ui::Menu& BackReadWord = Entry("BackReadWord");
    ui::Menu& BackSetChinese = Entry("BackSetChinese");
    ui::Menu& SetBackPass = Entry("SetBackPass");
    ui::Menu& LookTip = Entry("LookTip");
    ui::Menu& LookBackResults = Entry("LookBackResults");
    ui::Menu& ghd = Entry("ghd");
    ui::Menu& OrderSetChinese = Entry("OrderSetChinese");
    ui::Menu& ModeSelect = Entry("ModeSelect");
    ui::Menu& WordMode1 = Entry("WordMode1");
    ui::Menu& WordMode2 = Entry("WordMode2");
    ui::Menu& rvt = Entry("rvt");
    ui::Menu& OpenAutoCue = Entry("OpenAutoCue");
    ui::Menu& CueOption = Entry("CueOption");
    ui::Menu& CueChinese = Entry("CueChinese");
    ui::Menu& CueFrist = Entry("CueFrist");
    ui::Menu& CueRead = Entry("CueRead");
    ui::Menu& CuePron = Entry("CuePron");
    ui::Menu& CueWord = Entry("CueWord");
    ui::Menu& ms7 = Entry("ms7");
    ui::Menu& WriteSet0 = Entry("WriteSet0");
    ui::Menu& WriteSet6 = Entry("WriteSet6");
    ui::Menu& LookResults = Entry("LookResults");
    ui::Menu& WriteReadWord = Entry("WriteReadWord");
    ui::Menu& SenSetChinese = Entry("SenSetChinese");
    ui::Menu& ClickSetChinese = Entry("ClickSetChinese");
    ui::Menu& ModeSelect2 = Entry("ModeSelect2");
    ui::Menu& PenMode1 = Entry("PenMode1");
    ui::Menu& PenMode2 = Entry("PenMode2");
    ui::Menu& SetEnglishText = Entry("SetEnglishText");
    ui::Menu& SetChineseText = Entry("SetChineseText");
    ui::Menu& CurrentWordChinese = Entry("CurrentWordChinese");
    ui::Menu& CurrentWordFrist = Entry("CurrentWordFrist");
    ui::Menu& CurrentWordRead = Entry("CurrentWordRead");
    ui::Menu& CurrentWordPron = Entry("CurrentWordPron");
    ui::Menu& CurrentWordEnglish = Entry("CurrentWordEnglish");
    ui::Menu& ReadWordSen = Entry("ReadWordSen");
    ui::Menu& GetChinese = Entry("GetChinese");
    ui::Menu& WordLate = Entry("WordLate");
    ui::Menu& AddKeyWord = Entry("AddKeyWord");
    ui::Menu& CutThisWord = Entry("CutThisWord");
    ui::Menu& WordSetSen = Entry("WordSetSen");
    ui::Menu& WordSetNote = Entry("WordSetNote");
    ui::Menu& VideoSetEnglish = Entry("VideoSetEnglish");
    ui::Menu& VideoSetChinese = Entry("VideoSetChinese");
    ui::Menu& AllScreen = Entry("AllScreen");
    ui::Menu& ListAddWord = Entry("ListAddWord");
    ui::Menu& ListDelWord = Entry("ListDelWord");
    ui::Menu& ToRecordMode = Entry("ToRecordMode");
    ui::Menu& LookWordFind = Entry("LookWordFind");
    ui::Menu& CutListWord = Entry("CutListWord");
    ui::Menu& WordListSen = Entry("WordListSen");
};

}  // namespace menus
