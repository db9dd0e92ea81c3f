#include "app/main_form.h"

#include <utility>

#include "app/controls/window_frame.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictation/face.h"
#include "dictionary/face.h"
#include "editing/face.h"
#include "fillin/face.h"
#include "fonts/face.h"
#include "layout/face.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "platform/services.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "scores/face.h"
#include "tutorials/face.h"
#include "video/face.h"
#include "video/subtitle_window.h"

namespace app {

// Built in this order once every control and variable of the window exists. The window's
// references are bound only after all of them are built, so a constructor sets up its own
// controls and calls no other subsystem; handlers are bound once all exist.
struct MainForm::Parts {
    Parts(MainForm& m, ui::Environment& env)
        : Form15(env),
          form2(env, m),
          content(content::MakeContent(m)),
          dictionary(dictionary::MakeDictionary(m)),
          audio(audio::MakeAudio(m)),
          presenter(presenter::MakePresenter(m)),
          modes(modes::MakeModes(m)),
          reading(reading::MakeReading(m)),
          fillin(fillin::MakeFillIn(m)),
          practice(practice::MakePractice(m)),
          video(video::MakeVideo(m)),
          layout(layout::MakeLayout(m)),
          editing(editing::MakeEditing(m)),
          dictation(dictation::MakeDictation(m)),
          scores(scores::MakeScores(m)),
          fonts(fonts::MakeFonts(m)),
          menus(menus::MakeMenus(m)),
          tutorials(tutorials::MakeTutorials(m)) {}

    video::Form15 Form15;
    menus::Form2 form2;
    std::unique_ptr<content::Content> content;
    std::unique_ptr<dictionary::Dictionary> dictionary;
    std::unique_ptr<audio::Audio> audio;
    std::unique_ptr<presenter::Presenter> presenter;
    std::unique_ptr<modes::Modes> modes;
    std::unique_ptr<reading::Reading> reading;
    std::unique_ptr<fillin::FillIn> fillin;
    std::unique_ptr<practice::Practice> practice;
    std::unique_ptr<video::Video> video;
    std::unique_ptr<layout::Layout> layout;
    std::unique_ptr<editing::Editing> editing;
    std::unique_ptr<dictation::Dictation> dictation;
    std::unique_ptr<scores::Scores> scores;
    std::unique_ptr<fonts::Fonts> fonts;
    std::unique_ptr<menus::Menus> menus;
    std::unique_ptr<tutorials::Tutorials> tutorials;
};

MainForm::MainForm(ui::Environment& environment, platform::Services& platformServices, base::ProgramFolder folder)
    : MainControls(environment),
      env(environment),
      services(platformServices),
      programFolder(std::move(folder)),
      parts_(std::make_unique<Parts>(*this, environment)),
      Form15(parts_->Form15),
      form2(parts_->form2),
      content(*parts_->content),
      dictionary(*parts_->dictionary),
      audio(*parts_->audio),
      presenter(*parts_->presenter),
      modes(*parts_->modes),
      reading(*parts_->reading),
      fillin(*parts_->fillin),
      practice(*parts_->practice),
      video(*parts_->video),
      layout(*parts_->layout),
      editing(*parts_->editing),
      dictation(*parts_->dictation),
      scores(*parts_->scores),
      fonts(*parts_->fonts),
      menus(*parts_->menus),
      tutorials(*parts_->tutorials) {
    // The window draws its own title band and caption buttons: the system's frame would
    // stand over them and shift the client area under the windows placed over it.
    SetBorderStyle(0);
    DesignSettingsControls();
    layout.ApplyDesignedLayout();
    // Every subsystem binds its own handlers, once all of them exist.
    form2.BindHandlers();
    content.BindHandlers();
    dictionary.BindHandlers();
    audio.BindHandlers();
    modes.BindHandlers();
    reading.BindHandlers();
    fillin.BindHandlers();
    practice.BindHandlers();
    video.BindHandlers();
    editing.BindHandlers();
    dictation.BindHandlers();
    scores.BindHandlers();
    fonts.BindHandlers();
    layout.BindHandlers();
    menus.BindHandlers();
    windowFrame.WinTimer.SetEnabled(false);
    windowFrame.WinTimer.SetInterval(10);
    windowFrame.WinTimer.Tick = [this] { WinTimer_Timer(); };
    windowFrame.ExitCommand.Click = [this] { ExitCommand_Click(); };
    windowFrame.mailLabel.Click = [this] { mailLabel_Click(); };
    OnResize = [this] { Form_Resize(); };
    // Closed by the window manager: the same way out as the exit button, which unloads
    // this window itself in its turn.
    OnQueryUnload = [this](int& cancel, int) {
        if (exiting_) return;
        cancel = 1;
        ExitCommand_Click();
    };
    OnLoad = [this] { Form_Load(); };
}

MainForm::~MainForm() = default;

}  // namespace app
