/*
 * Builds the dictionary's word panel once, when the dictionary object is made. MakeDictionary
 * returns an Inside as a Dictionary, and its constructor runs BuildWordPanel before anyone can use
 * the object. Controls the form already has are styled in place; the others are first loaded into
 * the form's control arrays under the ids of DictionaryElements and then reached by id or through
 * named accessors, so loading must come before use. The panel starts hidden, and this code sets
 * looks and starting places, not the words shown.
 */
#include "dictionary/dictionary.h"

#include <memory>

#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"

namespace dictionary {

namespace {

constexpr long kPanelTextColor = 0x404040;
constexpr int kIBeamPointer = 3;

// Sets the common look and makes the label visible, but gives it no place; that is left to the
// caller. With AutoSize on, a caption set later still resizes the label. Labels that must stay
// hidden are set up by hand instead.
void Style(ui::Label& l, ui::Control& panel, const char* face, double size, bool bold, long color) {
    l.SetContainer(&panel);
    l.SetFont(ui::Font{face, size, bold});
    l.SetForeColor(color);
    l.SetBackStyle(ui::Transparent);
    l.SetAutoSize(true);
    l.SetVisible(true);
}

}  // namespace

// The caller owns the result, and the form must outlive it, since Inside keeps working on that
// form.
std::unique_ptr<Dictionary> MakeDictionary(app::MainForm& form) { return std::make_unique<Inside>(form); }

// C++ builds the base before the members, so Dictionary's constructor is handed wordTip_ and
// wordData_ before they are constructed and must not read them yet. BuildWordPanel runs in the
// body, when m is ready.
Inside::Inside(app::MainForm& form) : Dictionary(wordTip_, wordData_), m(form), wordTip_(form.env) { BuildWordPanel(); }

// The word panel as designed; positions are design twips (start-up scales them).
void Inside::BuildWordPanel() {
    ui::PictureBox& panel = m.wordPanel.WordPicture;
    panel.SetBackColor(ui::color::White);
    panel.SetBorderStyle(0);
    // Parts marked visible below still do not show until the panel itself is shown.
    panel.SetVisible(false);

    Style(m.wordPanel.WordEnglishTextLabel, panel, "新宋体", 14.25, false, kPanelTextColor);
    m.wordPanel.WordEnglishTextLabel.Move(165, 90);
    m.wordPanel.WordMoreImage.SetContainer(&panel);
    m.wordPanel.WordMoreImage.Move(0, 0, 240, 240);

    ui::Image& moreIcon = m.IconImage.Load(dictionary::DictionaryElements::kWordMoreIcon);
    moreIcon.SetContainer(&panel);
    moreIcon.Move(150, 90);
    moreIcon.SetVisible(true);

    // Both brackets are loaded before the accessors below ask for them.
    m.Label1.Load(dictionary::DictionaryElements::kPronOpenLabel);
    m.Label1.Load(dictionary::DictionaryElements::kPronCloseLabel);
    Style(m.dictionaryElements.PronOpenLabel(), panel, "新宋体", 9.75, true, kPanelTextColor);
    Style(m.dictionaryElements.PronCloseLabel(), panel, "新宋体", 9.75, true, kPanelTextColor);
    m.dictionaryElements.PronOpenLabel().SetCaption("[");
    m.dictionaryElements.PronCloseLabel().SetCaption("]");
    Style(m.wordPanel.WordPronTextLabel, panel, "pron", 9.75, true, kPanelTextColor);
    m.wordPanel.WordPronTextLabel.SetToolTipText("点击查看音标教程");

    m.wordPanel.WordChineseTextLabel.SetContainer(&panel);
    m.wordPanel.WordChineseTextLabel.SetVisible(false);

    // The meaning template: never shown; its size is set by StackWordPanelRows from its font.
    ui::Label& tpl = m.wordPanel.Label5[0];
    tpl.SetContainer(&panel);
    tpl.SetFont(ui::Font{"新宋体", 9});
    // White and opaque, unlike the labels from Style, so a label in this look covers what lies
    // behind it.
    tpl.SetBackColor(ui::color::White);
    tpl.SetBackStyle(ui::Opaque);
    tpl.SetMousePointer(kIBeamPointer);
    tpl.SetToolTipText("点击修改");
    tpl.SetAutoSize(false);
    tpl.SetVisible(false);

    // Each of the three phrase rows gets a word, its pronunciation, its Chinese meaning and a
    // sound icon.
    for (int k = 0; k < 3; ++k) {
        Style(m.Label1.Load(dictionary::DictionaryElements::kPhraseWordLabels[k]), panel, "新宋体", 14.25, false,
              ui::color::Black);
        Style(m.Label1.Load(dictionary::DictionaryElements::kPhrasePronLabels[k]), panel, "pron", 9.75, true,
              kPanelTextColor);
        Style(m.Label1.Load(dictionary::DictionaryElements::kPhraseChineseLabels[k]), panel, "新宋体", 9, false,
              ui::color::Black);
        for (int id : {dictionary::DictionaryElements::kPhraseWordLabels[k],
                       dictionary::DictionaryElements::kPhrasePronLabels[k],
                       dictionary::DictionaryElements::kPhraseChineseLabels[k]}) {
            // The same left edge as the headword above. No top is set, so the rows still have to
            // be stacked before they are shown.
            m.Label1[id].SetLeft(165);
        }
        ui::Image& sound = m.IconImage.Load(dictionary::DictionaryElements::kWordSoundIcons[k]);
        sound.SetContainer(&panel);
        sound.Move(0, 0, 450, 300);
        sound.SetVisible(true);
    }

    // This loop creates the editors by id; the next one can then reach them through their
    // accessors.
    for (int id : {dictionary::DictionaryElements::kWordPronEditText, dictionary::DictionaryElements::kWordEditText,
                   dictionary::DictionaryElements::kWordChineseEditText}) {
        ui::TextBox& editor = m.Text1.Load(id);
        editor.SetContainer(&panel);
        editor.SetVisible(false);
    }
    // The editors lie over what they edit, bare, in the faces of what they edit.
    for (ui::TextBox* editor : {&m.dictionaryElements.WordPronEditText(), &m.dictionaryElements.WordEditText(),
                                &m.dictionaryElements.WordChineseEditText()}) {
        editor->SetBorderStyle(0);
        editor->SetToolTipText("修改完成后请按回车或点击页面空白处确认");
    }
    // The Chinese editor is left out and keeps the back colour it has.
    for (ui::TextBox* editor : {&m.dictionaryElements.WordPronEditText(), &m.dictionaryElements.WordEditText()})
        editor->SetBackColor(ui::color::White);
    m.dictionaryElements.WordPronEditText().SetFont({"pron", 9.75, true});
    // Only the face is set for this editor and the Chinese one; their size is not chosen here,
    // unlike the pronunciation editor's.
    m.dictionaryElements.WordEditText().SetFontName("Times New Roman");
    m.dictionaryElements.WordChineseEditText().SetFontName("新宋体");
    // Lets a long meaning run over several lines while it is edited.
    m.dictionaryElements.WordChineseEditText().SetMultiLine(true);
    // The inflection line: "（" and the name, the form, "）".
    ui::PictureBox& formLine = m.Picture7.LoadIfMissing(dictionary::DictionaryElements::kWordFormLinkPicture);
    // The line is a container of its own: the three labels below are placed relative to it, and
    // moving or showing it takes them along.
    formLine.SetContainer(&panel);
    formLine.SetLeft(105);
    formLine.SetVisible(false);
    for (int id : {dictionary::DictionaryElements::kWordFormName, dictionary::DictionaryElements::kWordFormWord,
                   dictionary::DictionaryElements::kWordFormClose}) {
        ui::Label& l = m.Label1.LoadIfMissing(id);
        // Style makes the labels visible, yet they stay out of sight while the line that holds
        // them is hidden.
        Style(l, formLine, id == dictionary::DictionaryElements::kWordFormWord ? "Arial" : "新宋体", 9, false,
              0x090909);
        l.SetToolTipText("点击查看详细说明");
    }
    // The name opens the line at its left edge; the form and the closing bracket get no place
    // here.
    m.Label1[dictionary::DictionaryElements::kWordFormName].SetLeft(0);
    m.Label1[dictionary::DictionaryElements::kWordFormClose].SetCaption("）");
    ui::Shape& frame = m.tabs.ModeShape.LoadIfMissing(dictionary::DictionaryElements::kWordPictureShape);
    frame.SetContainer(&panel);
    frame.SetBorderColor(0x808000);
    // Only the corner is set; the frame's size is not fixed here.
    frame.Move(0, 0);
    frame.SetVisible(true);  // a loaded element starts hidden
    ui::PictureBox& keypad = m.Picture7.Load(dictionary::DictionaryElements::kPronKeypadPicture);
    keypad.SetContainer(&panel);
    keypad.SetVisible(false);
}

}  // namespace dictionary
