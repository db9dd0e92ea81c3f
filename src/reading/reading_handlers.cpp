// The handlers of the reading modes' menus and of the full-text page.
#include <memory>

#include "app/main_form.h"
#include "content/catalogue.h"
#include "fillin/fill_in.h"
#include "layout/button_row.h"
#include "menus/form2.h"
#include "reading/reading.h"

namespace reading {

namespace {

using layout::RowButton;

// Sentence study's row: narrower buttons, so that the lesson title keeps the rest of the strip.
constexpr double kSentenceButtonWidth = 1050, kTitleLeft = 6450, kTitleTop = 90, kTitleWidth = 1850,
                 kTitleHeight = 300;
const RowButton kSentenceRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.SenBackCommand; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.Command2; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.SenNextCommand; }, "下一句", 1080, true},
    {[](app::MainForm& m) -> ui::Button& { return m.SenBegainCommand; }, nullptr, 1080},
    {[](app::MainForm& m) -> ui::Button& { return m.VoiceModeCommand.LoadIfMissing(3); }, "标准读音", 2145, true},
    {[](app::MainForm& m) -> ui::Button& { return m.ABReadCommand; }, "A-B", 3210, true},
    {[](app::MainForm& m) -> ui::Button& { return m.RecordCommand; }, "录音", 4275, true},
    {[](app::MainForm& m) -> ui::Button& { return m.RecordStopCommand; }, "停止", 4275},
    {[](app::MainForm& m) -> ui::Button& { return m.UserVoiceCommand; }, "您的读音", 5340, true},
};

}  // namespace

std::unique_ptr<Reading> MakeReading(app::MainForm& form) { return std::make_unique<Inside>(form); }

void Inside::BindHandlers() {
    // After the designed layout, which places only the panels.
    layout::BuildButtonRow(m, kSentenceRow, m.SenModePicture, kSentenceButtonWidth);
    m.SenLessonTitleLabel.Move(kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight);
    m.form2.Entry("MiniBack").Click = [this] { MiniBack_Click(); };
    m.form2.MiniNext.Click = [this] { MiniNext_Click(); };
    m.form2.Entry("MiniPlay").Click = [this] { MiniPlay_Click(); };
    m.form2.MiniPause.Click = [this] { MiniPause_Click(); };
    m.form2.MiniChinese.Click = [this] { MiniChinese_Click(); };
    m.form2.MiniExit.Click = [this](int i) { MiniExit_Click(i); };
    m.form2.SenModeChinese.Click = [this] { SenModeChinese_Click(); };
    m.form2.Entry("CopySen").Click = [this] { CopySen_Click(); };
    m.form2.bms.Click = [this](int i) { bms_Click(i); };
    m.form2.PointSen.Click = [this] { PointSen_Click(); };
    m.form2.ShowIndex.Click = [this] { ShowIndex_Click(); };
    m.form2.SetSenColor.Click = [this] { SetSenColor_Click(); };
    m.form2.Entry("KeyWordColor").Click = [this] { KeyWordColor_Click(); };

    BindSentencePanel();
    BindMiniPlayer();
    DesignFullTextTemplates();
    m.AllWordTextLabel.MouseDown = [this](int n, int, int, double, double) { AllWordTextLabel_MouseDown(n); };
    m.AllWordTextLabel.MouseUp = [this](int n, int button, int, double, double) { AllWordTextLabel_MouseUp(n, button); };
    m.AllVoiceImage.MouseDown = [this](int i, int, int, double, double) { AllVoiceImage_MouseDown(i); };
    m.AllVoiceImage.MouseUp = [this](int i, int button, int, double, double) { AllVoiceImage_MouseUp(i, button); };
    m.AllVoiceImage.MouseMove = [this](int i, int, int, double, double) { AllVoiceImage_MouseMove(i); };
    m.AllWordTextPicture.MouseMove = [this](int, int, double, double) { AllWordTextPicture_MouseMove(); };
    m.AllWordTextLabel.DblClick = [this](int n) { AllWordTextLabel_DblClick(n); };
    m.AllChineseCheckLabel.Click = [this] { AllChineseCheckLabel_Click(); };
    m.AllChineseLabel.Click = [this](int) { AllChineseLabel_Click(); };
    m.AllChineseLabel.MouseDown = [this](int, int button, int, double, double) { AllChineseLabel_MouseDown(button); };
    m.NoteImage.Click = [this](int i) { NoteImage_Click(i); };
    m.AllWordUpCommand.Click = [this] { AllWordUpCommand_Click(); };
    m.AllWordDownCommand.Click = [this] { AllWordDownCommand_Click(); };
    m.Combo2.KeyDown = [this](int& keyCode, int) { Combo2_KeyDown(keyCode); };
    m.AllWordMoveImage.MouseDown = [this](int, int, double x, double y) { AllWordMoveImage_MouseDown(x, y); };
    m.AllWordMoveImage.MouseMove = [this](int button, int, double, double y) {
        AllWordMoveImage_MouseMove(button, y);
    };
    m.AllWordMainPicture.Click = [this] { AllWordMainPicture_Click(); };
    m.AllWordTextPicture.Click = [this] { AllWordTextPicture_Click(); };
    m.AllWordModePicture.Click = [this] { AllWordModePicture_Click(); };
    m.AllWordMainPicture.MouseDown = [this](int button, int, double, double) { AllWordMainPicture_MouseDown(button); };
    m.AllWordTextPicture.MouseDown = [this](int button, int, double, double) { AllWordMainPicture_MouseDown(button); };
    m.AllWordMainPicture.MouseMove = [this](int, int, double, double) { AllWordMainPicture_MouseMove(); };
    m.AllWordModePicture.MouseMove = [this](int, int, double, double) { AllWordModePicture_MouseMove(); };
}

void Inside::BindSentencePanel() {
    m.SenNextCommand.Click = [this] { SenNextCommand_Click(); };
    m.SenBackCommand.Click = [this] { SenBackCommand_Click(); };
    m.SenBegainCommand.Click = [this] { SenBegainCommand_Click(); };
    m.SenBegainCommand.MouseMove = [this](int, int, double, double) { SenBegainCommand_MouseMove(); };
    m.SenPlayCommand.Click = [this] { SenPlayCommand_Click(); };
    m.SenPlayCommand.MouseDown = [this](int button, int, double, double) { SenPlayCommand_MouseDown(button); };
    m.Command2.Click = [this] { m.fillin.SetFristCue(); };
    m.SenWordLabel.MouseUp = [this](int i, int button, int, double, double) { SenWordLabel_MouseUp(i, button); };
    m.SenWordLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTip(); };
    m.SenModePicture.MouseMove = [this](int, int, double, double) { SenModePicture_MouseMove(); };
    m.SenModePicture.MouseDown = [this](int button, int, double, double) { SenModePicture_MouseDown(button); };
    m.SenModePicture.Click = [this] { m.WordPicture.SetVisible(false); };
    m.SenChineseLabel.Click = [this] { SenChineseLabel_Click(); };
    m.SenChineseCheckImage.Click = [this] { SenModeChinese_Click(); };
    m.SenShowChineseLabel.Click = [this] { SenModeChinese_Click(); };
    m.NoneNotePicture.Click = [this] { NoneNotePicture_Click(); };
    m.NoneNoteLabel.Click = [this] { NoneNotePicture_Click(); };
    m.SenNoteText.KeyUp = [this](int&, int) { SenNoteText_KeyUp(); };
    m.SenNoteText.MouseDown = [this](int, int, double, double) { SenNoteText_KeyUp(); };
    m.SenNoteText.Click = [this] { m.WordPicture.SetVisible(false); };
}

// The templates the full-text page's labels and icons are loaded from: the anchor label
// of the first line measures "r"; numbers and speakers stand in the left margin.
void Inside::DesignFullTextTemplates() {
    m.AllTextStyleBooksLabel.SetCaption(content::AllTextStyleBooks());
    ui::PictureBox& page = m.AllWordMainPicture;
    for (ui::Control* c : {static_cast<ui::Control*>(&m.AllWordTextLabel[0]), static_cast<ui::Control*>(&m.AllWordLine[0]),
                           static_cast<ui::Control*>(&m.AllVoiceImage[0]), static_cast<ui::Control*>(&m.SenNumLabel[0]),
                           static_cast<ui::Control*>(&m.AllChineseLabel[0]), static_cast<ui::Control*>(&m.NoteImage[0])})
        c->SetContainer(&page);
    ui::Label& anchor = m.AllWordTextLabel[0];
    anchor.SetAutoSize(true);
    anchor.SetCaption("r");
    anchor.SetVisible(false);
    m.AllChineseTip.SetContainer(&page);
    // Its text keeps a 30-twip margin inside it: a border would take that room.
    m.AllChineseTip.SetBorderStyle(0);
    m.AllChineseTip.SetVisible(false);
    m.AllChineseTipLabel.SetContainer(&m.AllChineseTip);
    m.SenNumLabel[0].SetAutoSize(true);
    m.SenNumLabel[0].SetCaption("1.");
    m.SenNumLabel[0].SetLeft(275);
    m.AllVoiceImage[0].Move(165, 0, 255, 270);
}

}  // namespace reading
