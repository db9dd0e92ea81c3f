// The sentence edit dialog and the tools and sentence-edit menus.
#include <gtest/gtest.h>

#include "app/controls/lesson_records.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "audio/volume_dialog.h"
#include "content/lesson_record.h"
#include "content/record_edits.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing/sentence_edit_form.h"
#include "editing_fixture.h"
#include "menus/form2.h"
#include "reading/face.h"
#include "support/disk_faults.h"

namespace editing::testing {
namespace sentence_edit_test {

// The first record has a "◆" in its English, a note and the "@" mark, so a test can tell what an
// edit replaces from what it must keep.
const std::vector<std::string> kThree = {"^Old$old$◆$$$$^.^#旧#1.2#3.9#note#1#@#", Rec("B", "乙#4#5#n2#1#"),
                                         Rec("C", "丙#5#6###")};

struct SentenceEdit : EditingFixture {
    // Bound before SetUp opens the lesson, and still used after the form has been unloaded and
    // loaded again.
    SentenceEditForm& dialog = m.editing.Form6();
    void SetUp() override { OpenPlain(kThree); }
    // One whole edit as a user makes it: open by the menu, fill both boxes, press OK. The menu
    // click does not refill the boxes, so text typed earlier would still be there if it were not
    // overwritten.
    void Edit(const std::string& english, const std::string& chinese) {
        m.form2.editing.SenEdit[0].RaiseClick();
        dialog.Text2.SetText(english);
        dialog.Text3.SetText(chinese);
        dialog.Command1.RaiseClick();
    }
};

// Opening the lesson has already filled the boxes, before the dialog is shown: the tokens "Old"
// and "." read "Old.". Moving to another sentence discards what was typed but not confirmed.
TEST_F(SentenceEdit, ThePresenterRefillsTheBoxesAtEverySentence) {
    EXPECT_EQ(dialog.Text2.Text(), "Old.");
    m.form2.editing.SenEdit[0].RaiseClick();
    dialog.Text2.SetText("typed, not confirmed");
    m.reading.SenNextCommand_Click();
    EXPECT_EQ(dialog.Text2.Text(), "B.");
    EXPECT_EQ(dialog.Text3.Text(), "乙");
}

// The English is built anew from the typed text, one token for each word and blank, so the old "◆"
// and the untyped full stop are gone. File and window must agree; Records counts from 0 and
// BasicLabel from 1, so both lines look at the first sentence.
TEST_F(SentenceEdit, OkReplacesEnglishAndChineseAndKeepsTheRestOfTheRecord) {
    Edit("New tea", "新茶");
    EXPECT_EQ(Records(kPlainLesson).at(0), "^New$New$$$$$^ ^tea$tea$$$$$^#新茶#1.2#3.9#note#1#@#");
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^New$New$$$$$^ ^tea$tea$$$$$^#新茶#1.2#3.9#note#1#@#");
    EXPECT_EQ(LastBox(), "句子修改完毕");
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_FALSE(dialog.Label4.Visible());
}

// These marks divide tokens, fields and records, so typed ones are stored as full-width
// look-alikes, and "◆" as "◇". The count of three shows that the typed "*" did not start a new
// record.
TEST_F(SentenceEdit, TheReservedMarksNeverReachTheRecord) {
    Edit("a#b*c^d$e", "甲#乙*丙◆");
    EXPECT_EQ(Records(kPlainLesson).size(), 3u);
    EXPECT_EQ(Records(kPlainLesson).at(0),
              "^a$a$$$$$^＃^b$b$$$$$^＊^c$c$$$$$^＾^d$d$$$$$^＄^e$e$$$$$^#甲＃乙＊丙◇#1.2#3.9#note#1#@#");
}

// OK writes to the sentence shown at that moment, not to the one the dialog was opened on. The
// step to the next sentence refills the boxes, so the English is already "B." and just the Chinese
// is typed.
TEST_F(SentenceEdit, TheSentenceCurrentAtTheClickIsEdited) {
    m.form2.editing.SenEdit[0].RaiseClick();
    m.reading.SenNextCommand_Click();
    dialog.Text3.SetText("乙乙");
    dialog.Command1.RaiseClick();
    const auto file = Records(kPlainLesson);
    EXPECT_EQ(file.at(0), kThree[0]);
    EXPECT_EQ(file.at(1), Rec("B", "乙乙#4#5#n2#1#"));
}

// "w w w ... w": `words` words and the blanks between them, one token each.
std::string Words(int words) {
    // The first word stands outside the loop so that no blank trails: n words give 2n - 1 tokens,
    // 5,999 for 3000 and 4,999 for 2500.
    std::string text = "w";
    for (int k = 1; k < words; ++k) text += " w";
    return text;
}

TEST_F(SentenceEdit, AnEditTheLoaderCouldNotOpenIsRefusedAndTheFileKept) {
    Edit(Words(3000), "长");  // 5,999 tokens: past what one sentence may hold
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(LastBox().starts_with("这样修改后，课文太长，软件无法再载入这一课")) << LastBox();
    // The refusal comes before anything is changed: file, shown record and sentence count are all
    // as they were.
    EXPECT_EQ(Records(kPlainLesson), kThree);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), kThree[0]);
    EXPECT_EQ(m.AllSenCount, 3);

    // The same edit within the bound goes in, and the lesson opens again.
    fx.env.services.boxes.clear();
    Edit(Words(2500), "长");
    EXPECT_EQ(LastBox(), "句子修改完毕");
    EXPECT_EQ(content::TokenCount(m.lessonRecords.BasicLabel[1].Caption()), 4999);
}

TEST_F(SentenceEdit, TheRecordSeparatorsAtAndTildeNeverReachTheRecord) {
    Edit("Write to tom@example.org", "3~5岁@");
    const std::string record = Records(kPlainLesson).at(0);
    // The first "@" from the left and the last "@#" must be at the same place. An "@" left over
    // from the typed address or the Chinese would be found earlier and make the two differ.
    EXPECT_EQ(record.find('@'), record.rfind("@#")) << record;  // the key-sentence mark alone
    EXPECT_NE(record.find("tom$tom$$$$$^＠^example"), std::string::npos) << record;
    EXPECT_NE(record.find("#3～5岁＠#"), std::string::npos) << record;
    EXPECT_EQ(record.find('~'), std::string::npos);
    // Unmarked once, the sentence is no key sentence any more.
    EXPECT_FALSE(content::IsKeySentence(content::ToggledKeySentence(record)));
}

TEST_F(SentenceEdit, UnderTheKeySentenceFilterTheEditIsRefused) {
    // Set directly, with the lesson already open, so the flag by itself must be enough to stop the
    // edit.
    m.content.KeySenOnly = 1;
    Edit("Changed", "改");
    EXPECT_EQ(LastBox(), "请切换回“显示全文”模式再修改句子");
    EXPECT_EQ(Records(kPlainLesson), kThree);
}

// After a failed write the dialog stays open with the typed text, so the user can try again, and
// the window keeps the old record so that it does not differ from the file.
TEST_F(SentenceEdit, AFailedWriteKeepsTheFileTheBoxesAndTheRecord) {
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        // Emptied on each pass, because exactly one message is expected for each kind of fault.
        fx.env.services.boxes.clear();
        const auto fault = kind.start(fx.Path(kPlainLesson).parent_path());
        Edit("Changed", "改");
        EXPECT_EQ(Boxes().size(), 1u);
        EXPECT_NE(LastBox(), "句子修改完毕");
        EXPECT_EQ(dialog.Text2.Text(), "Changed");
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), kThree[0]);
    }
    // Read after the loop, when the last fault object has gone out of scope.
    EXPECT_EQ(Records(kPlainLesson), kThree);
}

// Two ways out that differ in what they keep. ExitCommand hides the form and moves it above the
// screen but leaves it loaded, so the typed text is there at the next opening. Command2 unloads it
// and the text is lost; the next sentence shown loads a fresh form with its own text.
TEST_F(SentenceEdit, CancelDropsTheTextCloseParksItAndKeepsIt) {
    m.form2.editing.SenEdit[0].RaiseClick();
    dialog.Text2.SetText("kept");
    dialog.ExitCommand.RaiseClick();
    EXPECT_EQ(dialog.Top(), -8560);
    EXPECT_FALSE(dialog.Visible()) << "nothing of it stays on the screen";
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(dialog.Text2.Text(), "kept");
    m.form2.editing.SenEdit[0].RaiseClick();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Text2.Text(), "kept") << "opened again, it shows what was typed";
    dialog.Command2.RaiseClick();
    EXPECT_FALSE(dialog.IsLoaded());
    m.reading.SenNextCommand_Click();  // the presenter loads it again
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(dialog.Text2.Text(), "B.");
}

TEST_F(SentenceEdit, DraggedByTheBackgroundWithTheLeftButton) {
    m.form2.editing.SenEdit[0].RaiseClick();
    const double left = dialog.Left();
    // The press stores where the pointer is, and each move shifts the form by the distance from
    // there: 160 - 100 = 60.
    dialog.MouseDown(1, 0, 100, 100);
    dialog.MouseMove(1, 0, 160, 100);
    EXPECT_EQ(dialog.Left(), left + 60);
}

TEST_F(EditingFixture, SentenceEditIsPlacedByHalfSizes) {
    OpenPlain(kThree);
    m.Move(3000, 2000, 12255, 9120);
    m.form2.editing.SenEdit[0].RaiseClick();
    SentenceEditForm& dialog = m.editing.Form6();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Owner(), &m);
    // Half of 12255 is 6127 and half of 6450 is 3225; their difference, 2902, plus 360 is the left
    // edge. The top is 4560 - 2002 = 2558. The main window's own position of 3000, 2000 does not
    // enter into it.
    EXPECT_EQ(dialog.Left(), 3262);
    EXPECT_EQ(dialog.Top(), 2558);
}

// The place comes from the main window's size alone: a main window of a size that would put the
// dialog past an edge of the work area (1920 x 1040 pixels, 28800 x 15600 twips) has it
// moved the least that keeps it inside. The dialog is 6450 x 4005 twips.
TEST_F(EditingFixture, SentenceEditStaysInsideTheWorkAreaWhateverTheMainWindowsSize) {
    OpenPlain(kThree);
    struct Case {
        const char* what;
        double width, height;  // of the main window
        double left, top;      // of the dialog
    };
    // Maximised, the sum is 14400 - 3225 + 360 = 11535 and 7800 - 2002 = 5798, which needs no
    // correction. The strip gives a top of 450 - 2002, below zero, so it becomes 0. The last case
    // gives 27135 and 17998, past the far edges, so the dialog is set flush against them.
    const Case cases[] = {
        {"maximised", 28800, 15600, 11535, 5798},
        {"a strip lower than the dialog", 12000, 900, 3135, 0},
        {"narrower than the dialog", 3000, 9000, 0, 2498},
        {"larger than the screen", 60000, 40000, 28800 - 6450, 15600 - 4005},
    };
    SentenceEditForm& dialog = m.editing.Form6();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.Move(0, 0, c.width, c.height);
        // The dialog stays open from one pass to the next, so the click has to place it again even
        // when it is already visible.
        m.form2.editing.SenEdit[0].RaiseClick();
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(dialog.Left(), c.left);
        EXPECT_EQ(dialog.Top(), c.top);
    }
}

// With Option3 chosen the item shows its message and does not even load the volume form. The
// second click, with nothing but Option3 changed, shows that the refusal depends on that choice.
TEST_F(EditingFixture, VolumeItemOnTheBackupEngineOnlyTellsWhy) {
    OpenPlain(kThree);
    m.engine.Option3.SetValue(true);
    m.form2.editing.ytg[1].RaiseClick();
    EXPECT_EQ(
        LastBox(),
        "您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。");
    EXPECT_FALSE(m.audio.Form17.IsLoaded());
    m.engine.Option3.SetValue(false);
    m.form2.editing.ytg[1].RaiseClick();
    EXPECT_TRUE(m.audio.Form17.Visible());
}

TEST_F(EditingFixture, ElectronicVoiceSettingsAreCentredAndEngineChooserShown) {
    OpenPlain(kThree);
    // Moved off the screen first, so the test can pass only if the menu item itself centres the
    // form. It is centred on the screen, not on the main window.
    m.audio.Form7.Move(-500, -8895);
    m.form2.editing.ytg[7].RaiseClick();
    audio::EnglishVoiceForm& voice = m.audio.Form7;
    const ui::Services& desk = fx.env.Desktop();
    EXPECT_TRUE(voice.Visible());
    EXPECT_EQ(voice.Left(), desk.ScreenWidth() / 2 - voice.Width() / 2);
    EXPECT_EQ(voice.Top(), desk.ScreenHeight() / 2 - voice.Height() / 2);
    m.form2.editing.ytg[2].RaiseClick();
    EXPECT_TRUE(m.engine.EnginePicture.Visible());
}

TEST_F(EditingFixture, TheCustomBookItemsShowOnlyInACustomBook) {
    OpenPlain(kThree);
    for (int i = 5; i <= 11; ++i) EXPECT_FALSE(m.form2.editing.ytg[i].Visible()) << i;
    for (int i : {1, 2, 4}) EXPECT_TRUE(m.form2.editing.ytg[i].Visible()) << i;
    // Opened in the same window after the ordinary lesson, so the items hidden above must be shown
    // again when the lesson changes.
    OpenCustom(2, {Rec("A", "甲#0#0#######")});
    for (int i = 5; i <= 11; ++i) EXPECT_TRUE(m.form2.editing.ytg[i].Visible()) << i;
}

}  // namespace sentence_edit_test
}  // namespace editing::testing

namespace editing::testing {
namespace sentence_edit_test {

// The second reading is added behind the first instead of replacing it, so both texts are in the
// list in the order of the clicks. Command4 and ExitCommand both just hide this form, unlike
// Command2 of the sentence edit dialog, so its text outlives the closing.
TEST_F(EditingFixture, VoiceSettingsReadQueuedAndHideWithoutUnloading) {
    OpenPlain(kThree);
    m.form2.editing.ytg[7].RaiseClick();
    audio::EnglishVoiceForm& voice = m.audio.Form7;
    voice.Text1.SetText("first");
    voice.Command3.RaiseClick();
    voice.Text1.SetText("second");
    voice.Command3.RaiseClick();
    const auto& spoken = fx.platform.handles.voices->spoken;
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[1].text, "second");
    voice.Command4.RaiseClick();
    EXPECT_FALSE(voice.Visible());
    EXPECT_TRUE(voice.IsLoaded());
    EXPECT_EQ(voice.Text1.Text(), "second");
    m.form2.editing.ytg[7].RaiseClick();
    voice.ExitCommand.RaiseClick();
    EXPECT_FALSE(voice.Visible());
    EXPECT_TRUE(voice.IsLoaded());
    // A right-button drag sets the origin but moves nothing.
    const double left = voice.Left();
    voice.MouseDown(2, 0, 50, 50);
    voice.MouseMove(2, 0, 150, 50);
    EXPECT_EQ(voice.Left(), left);
    // No new press is made: the left-button move uses the origin the right button set at 50, and
    // 150 - 50 moves the form by 100.
    voice.MouseMove(1, 0, 150, 50);
    EXPECT_EQ(voice.Left(), left + 100);
}

}  // namespace sentence_edit_test
}  // namespace editing::testing
