#pragma once
// The add-sentence dialog "添加句子" (Form8): an English sentence and its Chinese added at the
// end of a lesson of a custom book, which the main window then opens at the new sentence.
// The bulk import drives the same add action once per line pair.
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_frame.h"
#include "editing/lesson_growth.h"
#include "editing/sentence_binding.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace editing {

class AddSentenceForm : public ui::Form {
public:
    AddSentenceForm(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    // "确定": the boxes' pair added to the lesson the dialog's lists show, whatever lesson the
    // main window has opened since.
    void Command1_Click();
    void Command2_Click();  // "批量添加"
    void Combo1_Click();    // a lesson chosen
    void Combo2_Click();    // a book chosen
    void Timer1_Timer();    // the focus into the English box
    void Label7_Click();    // "设置语音"
    // The lesson loader's preselection of an empty custom lesson.
    void PreselectPick();
    // The custom book renamed `from` -> `to` (book_rename.cpp): the lists name the books anew
    // and a dialog on that book stays on the same lesson of it.
    void FollowRenamedBook(const std::string& from, const std::string& to);

    // What the add action did with the pair in the boxes: added; refused for want of an
    // English text; refused because the lesson would grow past what the loader opens;
    // not saved (the learner told why).
    enum class AddResult { Added, Refused, TooLarge, NotSaved };
    // A bulk import counts the lessons too large to grow and tells them once at its end.
    enum class SizeNotice { Shown, Counted };
    AddResult AddPair(SizeNotice sizeNotice = SizeNotice::Shown);

    // Many pairs added as AddPair adds them one by one, the lesson written and opened once at
    // the end: AddPairTo takes the boxes' pair into the batch (a lesson too large to grow
    // counted, never told), and SaveBatch writes what the batch holds and opens the lesson.
    // SaveBatch writes nothing, and says false, when the file could not be written or was
    // changed meanwhile; the pairs are then to be added one by one, which tells why.
    struct Batch;
    AddResult AddPairTo(std::optional<Batch>& batch);
    bool SaveBatch(const Batch& batch);

    // Custom-book titles the start-up found stored but unable to name a folder, each with
    // the title used instead; the next opening tells the learner, once.
    struct RefusedBookTitle {
        std::string stored, used;
    };
    std::vector<RefusedBookTitle> RefusedBookTitles;

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::Label& Label1 = Add<ui::Label>("Label1");
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::Label& Label7 = Add<ui::Label>("Label7");
    ui::Line& Line1 = Add<ui::Line>("Line1");
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::TextBox& Text2 = Add<ui::TextBox>("Text2");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::TextBox& Text3 = Add<ui::TextBox>("Text3");
    ui::Label& Label5 = Add<ui::Label>("Label5");
    ui::ComboBox& Combo2 = Add<ui::ComboBox>("Combo2");
    ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Button& Command2 = Add<ui::Button>("Command2");
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

private:
    // The record of the boxes' pair, the boxes cleaned as the add action leaves them.
    std::string RecordOfBoxes();
    void FillLessonList(const std::string& book);
    // The three custom books by their titles now, `shown` in the box.
    void ListBooks(const std::string& shown);
    // The lesson of PickBook and PickIndex as it stands in its file now; nothing (the
    // learner told) when the file is there but is no lesson this dialog can add to.
    std::optional<std::string> CurrentLessonText();
    void PressLink(bool down);
    void TellRefusedBookTitles();
    // PickBook and PickIndex := `target`, the lesson the add action writes into and opens.
    void AimAt(const LessonBinding& target);

    app::MainForm& m;
    app::DialogFrame frame_;
    bool linkPressed_ = false;
    // The book and lesson the lists show: PickBook and PickIndex when they were last shown
    // or chosen.
    LessonBinding shown_;
};

struct AddSentenceForm::Batch {
    LessonBinding target;
    std::string lessonPath;
    std::string before;  // the lesson's text when the batch began
    std::string grown;
    LessonGrowth growth;
    int pairs = 0;
};

}  // namespace editing
