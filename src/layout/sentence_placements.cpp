// What follows the current sentence after a change of window state: the page widths, the
// video area, the wrap of the whole-sentence labels, the Chinese lines, note box and rows
// placed under the words, the input boxes and markers of the exercises and the video
// toolbar. Both window states run these between their other steps.
#include <algorithm>

#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/spoken_text.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/under_back_input.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/geometry.h"
#include "layout/layout.h"
#include "layout/layout_elements.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "presenter/sentence_rules.h"
#include "reading/face.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "ui/guarded.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_output_controls.h"

namespace layout {

namespace {

// Word-in-sentence study's copy area, in twips: its designed height, the least that holds
// a line of the copy, and its gap above the button row.
constexpr double kCopyAreaDesigned = 1200, kCopyAreaLeast = 540, kCopyAreaGap = 90;

// A check box's caption on the check box's line, their middles level, whatever the font of
// the line the check box stands by.
void CentreOnItsCheck(ui::Label& caption, const ui::Image& check) {
    caption.SetTop(check.Top() + check.Height() / 2 - caption.Height() / 2);
}

// One line sized to its text, or whole lines of `rowWidth`, each one `lineHeight` high.
void WrapToRow(ui::Label& label, double rowWidth, double lineHeight, double dpi) {
    label.SetAutoSize(true);
    if (const auto lines = presenter::ChineseWrapLineCount(label.Width(), rowWidth, dpi)) {
        label.SetAutoSize(false);
        label.SetHeight(*lines * lineHeight);
        label.SetWidth(rowWidth);
    }
}

void SizeLike(ui::Control& c, const ui::Control& source) {
    c.SetWidth(source.Width());
    c.SetHeight(source.Height());
}

}  // namespace

void Inside::PlacePageWidths() {
    const double d = m.DpiRatio;
    m.translationPage.MainPicture.SetWidth(m.translationPage.TextPicture.Width() - 300 * d);
    m.translationPage.MainPicture.SetTop(0);
    Try([&] {
        m.content.AllRowWidth =
            m.translationPage.MainPicture.Width() - m.lessonTexts.EnglishTextLabel[0].Left() - 60 * d;
    });
}

void Inside::PlaceVideoWidth() {
    const double d = m.DpiRatio;
    m.videoOutputs.Picture8.SetWidth(ui::Room(m.videoBar.VideoModePicture.Width() - 120 * d));
    // The backup engine's video picture, centred within the area's border.
    ui::PictureBox& area = m.videoOutputs.Picture8;
    ui::PictureBox& picture = m.videoOutputs.Picture9;
    picture.SetWidth(std::min(picture.Width(), area.ScaleWidth()));
    picture.SetLeft(WholeHalf(area.ScaleWidth()) - WholeHalf(picture.Width()));
    Try([&] {
        m.Label1.LoadIfMissing(video::VideoElements::kVideoAreaLine).SetWidth(m.videoOutputs.Picture8.Width());
    });
}

void Inside::WrapSentenceLabels() {
    m.presenter.SetRowWidths();
    const double row = m.presenter.SenRowWidth;
    WrapToRow(m.spokenText.SenEnglishTextLabel, row, m.sentenceMeasures.SenEnglishMeasureLabel.Height(), m.DpiRatio);
    SizeLike(m.windowLayout.VoiceEnglishTextLabel, m.spokenText.SenEnglishTextLabel);
}

void Inside::PlaceSentenceChinese() {
    Try([&] {
        m.sentenceChinese.SenChineseLabel.SetTop(Bottom(m.wordRows.SenWordLabel[m.presenter.WordLoopIndex]) +
                                                 135 * m.DpiRatio);
    });
}

// The Chinese line wrapped, the note box under it, word-in-sentence study's rows and the
// Chinese lines of the other panels.
void Inside::PlaceVoiceRows() {
    const double d = m.DpiRatio;
    ui::Label& chinese = m.sentenceChinese.SenChineseLabel;
    WrapToRow(chinese, m.presenter.SenRowWidth, m.sentenceMeasures.SenChineseMeasureLabel.Height(), d);
    SizeLike(m.wordStudyChinese.VoiceChineseTextLabel, chinese);
    m.sentenceNote.SenNoteText.SetWidth(m.modePanels.SenModePicture.Width() - chinese.Left() - 300 * d);
    m.sentenceNote.SenNoteText.SetTop(Bottom(chinese) + 185 * d);
    for (ui::Control* c : {static_cast<ui::Control*>(&m.sentenceNoteRow.NoneNotePicture),
                           static_cast<ui::Control*>(&m.sentenceNoteRow.SenNoteHead),
                           static_cast<ui::Control*>(&m.sentenceNoteRow.SenNoteCheckImage)})
        c->SetTop(m.sentenceNote.SenNoteText.Top());
    Try([&] {
        m.wordStudyChinese.VoiceChineseTextLabel.SetTop(
            Bottom(m.wordStudyRow.RecordWordLabel[m.presenter.SenWordCount]) + 90 * d);
    });
    m.wordStudyCopy.RecordCopyPicture.SetTop(Bottom(m.wordStudyChinese.VoiceChineseTextLabel) + 105 * d);
    FitCopyArea();
    m.wordStudyChinese.VoiceChineseTextLabel.SetWidth(m.presenter.SenRowWidth);
    m.spellingLines.WriteSenChineseLabel.SetTop(Bottom(m.spellingLines.WriteSenEnglishLabel) + 125 * d);
    m.sentenceNote.SenNoteText.SetHeight(m.modePanels.SenModePicture.Height() - m.sentenceNote.SenNoteText.Top() -
                                         690 * d);
}

void Inside::PlaceChineseFollowers() {
    m.presenter.PlaceChineseFollowers();
    SizeLike(m.spellingLines.WriteSenChineseLabel, m.sentenceChinese.SenChineseLabel);
}

// Word-in-sentence study's copy area, between the Chinese line and the button row: its
// designed height, less when a long sentence leaves less room, never less than one line
// of the copy. "抄写单词：" stands on the box's first line, the box right of it.
void Inside::FitCopyArea() {
    const double d = m.DpiRatio;
    ui::PictureBox& area = m.wordStudyCopy.RecordCopyPicture;
    ui::TextBox& box = m.fillInElements.RecordCopyText();
    // Never less than the box needs for a line of its font.
    const double least =
        std::max(kCopyAreaLeast * d, m.env.Metrics().TextHeight(box.Font()) + box.BorderedLineRoom() + 2 * box.Top());
    const ui::PictureBox& panel = m.modePanels.VoiceModePicture;
    const double buttonsTop = fillin::WordStudyButtonControls::WordRowTop(panel.Height(), d);
    const double room = buttonsTop - kCopyAreaGap * d - area.Top();
    area.SetHeight(std::clamp(room, least, std::max(least, kCopyAreaDesigned * d)));
    box.SetHeight(area.Height() - 2 * box.Top());
    // A stack of large fonts pushes the area down to the panel's word buttons: they stand under
    // it, and in a panel too low for the stack both stand up from the panel's foot, whole.
    const double lowest = panel.Height() - m.wordStudyButtons.VoiceModeCommand[1].Height() - kCopyAreaGap * d;
    const double rowTop = std::min(std::max(buttonsTop, Bottom(area) + kCopyAreaGap * d), std::max(buttonsTop, lowest));
    area.SetTop(std::min(area.Top(), rowTop - kCopyAreaGap * d - area.Height()));
    MoveWordStudyButtonsTo(rowTop);
    ui::Label& head = m.Label1.LoadIfMissing(fillin::FillInElements::kRecordCopyHead);
    head.SetAutoSize(true);
    head.SetBackStyle(ui::Transparent);
    head.SetTop(box.Top() + (box.Height() - head.Height()) / 2);
    const double right = box.Left() + box.Width();
    box.SetLeft(head.Left() + head.Width() + 60 * d);
    box.SetWidth(std::max(0.0, right - box.Left()));
}

void Inside::MoveWordStudyButtonsTo(double top) {
    ui::ControlArray<ui::Button>& row = m.wordStudyButtons.VoiceModeCommand;
    for (int k = 0; k <= row.UBound(); ++k)
        if (row.Exists(k) && row[k].Container() == &m.modePanels.VoiceModePicture) row[k].SetTop(top);
    m.fillInEntry.Command7.LoadIfMissing(fillin::FillInElements::kRecordFirstWordSubstitute).SetTop(top);
}

// "拼写：" centred on the input box's first line, "A:" 15 twips above it.
void Inside::FollowPenInputTop() {
    m.spelling.WriteText.SetHeight(
        std::max(0.0, m.spelling.WriteModePicture.Height() - m.spelling.WriteText.Top() - kPenInputFoot * m.DpiRatio));
    ui::Label& head = m.Label1.LoadIfMissing(kPenInputHead);
    head.SetTop(m.spelling.WriteText.Top() + m.sentenceMeasures.SenEnglishMeasureLabel.Height() / 2 -
                head.Height() / 2);
    m.Label1.LoadIfMissing(kPenInputMark).SetTop(head.Top() - 15 * m.DpiRatio);
    CentreFreeSpellingCaptions();
}

void Inside::CentreFreeSpellingCaptions() {
    Try([&] {
        CentreOnItsCheck(m.Label1.LoadIfMissing(layout::LayoutElements::kEnglishHead),
                         m.spellingCheck.EnglishCheckImage);
    });
    Try([&] {
        CentreOnItsCheck(m.Label1.LoadIfMissing(layout::LayoutElements::kChineseHead),
                         m.spellingLines.ChineseCheckImage);
    });
}

void Inside::PlaceFreeSpellingRows() {
    const double d = m.DpiRatio;
    const ui::Label& chinese = m.spellingLines.WriteSenChineseLabel;
    m.spellingLines.ChineseCheckImage.SetTop(chinese.Top() + m.sentenceMeasures.SenChineseMeasureLabel.Height() / 2 -
                                             m.spellingLines.ChineseCheckImage.Height() / 2 - 15 * d);
    CentreFreeSpellingCaptions();
    m.spelling.WriteText.SetTop(Bottom(chinese) + 110 * d);
    FollowPenInputTop();
}

void Inside::PlaceVideoHeight(bool maximised) {
    m.presenter.SizeVideoArea();
    const double margin = (maximised ? 45 : 15) * m.DpiRatio;
    // Within the panel's inside: its border would cut the bar's bottom edge.
    m.videoBar.Picture4.SetTop(m.videoBar.VideoModePicture.ScaleHeight() - m.videoBar.Picture4.Height() - margin);
}

void Inside::PlaceFillInRow() {
    const double d = m.DpiRatio;
    // The row was laid out again as the sentence panel's: the box's room is made anew.
    Try([&] { m.fillin.PlaceAnswerBox(); });
    bool anyHint = false;
    for (int k = 0; k <= 3; ++k)
        if (m.fillInHints.CurrentWordTextLabel.Exists(k) && !m.fillInHints.CurrentWordTextLabel[k].Caption().empty())
            anyHint = true;
    if (!anyHint) {
        m.fillInElements.CurrentWordRightTip().SetTop(m.sentenceChinese.SenChineseLabel.Top());
        return;
    }
    m.fillInElements.CurrentWordRightTip().SetTop(Bottom(m.fillInHints.CurrentWordTextLabel[1]) + 165 * d);
    const int word = m.fillin.CurrentWriteIndex;
    const ui::Line& source = m.wordDictationRow.WriteWordLine[word];
    ui::Line& underline = m.fillInRow.CurrentWordSenLine[word];
    underline.SetX1(source.X1());
    underline.SetX2(source.X2());
    underline.SetY1(source.Y1());
    underline.SetY2(source.Y2());
}

void Inside::PlaceEnglishCheck() {
    m.spellingLines.RichTextBox2.Move(m.spellingLines.WriteSenEnglishLabel.Left(),
                                      m.spellingLines.WriteSenEnglishLabel.Top());
    m.spellingCheck.EnglishCheckImage.SetTop(640 * m.DpiRatio + m.sentenceMeasures.SenEnglishMeasureLabel.Height() / 2 -
                                             m.spellingCheck.EnglishCheckImage.Height() / 2);
    CentreFreeSpellingCaptions();
}

void Inside::PlaceFreeSpellingBox() {
    m.spelling.WriteText.SetWidth(m.presenter.PenRowWidth - 60 * m.DpiRatio);
    m.spelling.WriteText.SetHeight(m.spelling.WriteModePicture.Height() - m.spelling.WriteText.Top() -
                                   kPenInputFoot * m.DpiRatio);
}

void Inside::PlaceBackHintBox() {
    if (m.ModeIndex != modes::ModeBack) return;
    const double d = m.DpiRatio;
    ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    const dictation::UnderBackInputPlace place = dictation::UnderBackInput(m);
    box.Move(place.left, place.top);
    const double edge = m.Width() - 180 * d;
    if (Right(box) > edge) box.SetLeft(edge - box.Width());
}

void Inside::PlaceMarkers() {
    const double d = m.DpiRatio;
    Try([&] {
        const ui::Label& target = m.reverseDictationRow.BackLabel[m.dictation.BackWordIndex];
        m.dictationElements.BackTargetMarker().Move(target.Left() + target.Width() / 2 - 30 * d,
                                                    Bottom(target) + 15 * d);
    });
    Try([&] {
        const ui::Label& slot = m.orderingSlots.OrderLabel[m.practice.OrderNextWord];
        m.Label1.LoadIfMissing(practice::PracticeElements::kOrderSlotMarker)
            .Move(slot.Left() + slot.Width() / 2 - 60 * d, slot.Top() + slot.Height() / 2 - 60 * d);
    });
    Try([&] {
        const double top = Bottom(m.orderingChoices.ShowClickLabel[m.presenter.BlankCount]) + 150 * d;
        m.practiceElements.OrderChineseLabel().SetTop(top);
        m.practiceElements.OrderChineseCoverLabel().SetTop(top);
    });
}

void Inside::PlaceBackInput() {
    m.dictationElements.BackInputPicture().SetTop(Bottom(m.dictationElements.BackChineseLabel()) + 45 * m.DpiRatio);
}

void Inside::FitInputBoxesToPanels() {
    // Designed 8300 twips wide in panels designed wider; a panel narrowed by a small screen
    // keeps the area's right margin as wide as its left one. The copy box fills its area;
    // reverse dictation's box follows its text inside its area.
    constexpr double kDesignedWidth = 8300;
    auto fit = [&](ui::PictureBox& area, const ui::PictureBox& panel, ui::Control* filling) {
        Try([&] {
            const double width = std::min(kDesignedWidth * m.DpiRatio, panel.Width() - 2 * area.Left());
            if (width <= 0) return;
            const double margins = area.Width() - (filling ? filling->Width() : 0);
            area.SetWidth(width);
            if (filling) filling->SetWidth(std::max(0.0, width - margins));
        });
    };
    fit(m.dictationElements.BackInputPicture(), m.modePanels.BackModePicture, nullptr);
    Try([&] { m.dictation.FitBackInput(); });
    fit(m.wordStudyCopy.RecordCopyPicture, m.modePanels.VoiceModePicture, &m.fillInElements.RecordCopyText());
}

void Inside::PlaceFirstFullTextRow() { m.reading.AlignFirstSentenceIcons(); }

void Inside::PlaceResultBanners() {
    const double d = m.DpiRatio;
    Try([&] { m.dictationElements.WriteSenDoneTip().SetTop(Bottom(m.sentenceChinese.SenChineseLabel) + 180 * d); });
    Try([&] {
        m.dictationElements.PenSenRightTip().SetTop(m.spelling.WriteText.Top() +
                                                    m.spellingLines.WriteSenEnglishLabel.Height() + 140 * d);
    });
}

void Inside::CentreVideoToolbar() {
    m.videoBar.Picture4.SetLeft(WholeHalf(m.videoBar.VideoModePicture.Width()) -
                                WholeHalf(m.videoBar.Picture4.Width()));
}

}  // namespace layout
