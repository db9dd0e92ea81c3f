// The key-word commands of the word menus: they arm the two toggles, find the word a
// command means and leave both toggles disarmed. The word is always found as a token of
// the record, so the label recoloured and the record changed are the same token even when
// a sentence holds the same written form twice.
#include "app/controls/lesson_records.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictionary/dictionary.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_word_labels.h"
#include "ui/guarded.h"

namespace dictionary {

namespace {

constexpr std::string_view kUnmarkWordCaption = "取消该单词为重点词";
constexpr std::string_view kListAddWordHelp =
    "请使用鼠标右键点击课文中需要导入的单词，在查词界面点击箭头图标并选择“将当前单词设为重点词”即可将其导入到单词列表"
    "（快捷键：Ctrl+鼠标右键点击课文中的单词）。";
constexpr std::string_view kSetKeyWordHelp =
    "添加重点词方法：鼠标右键点击句中单词，在查词界面点击箭头图标并选择“将当前单词设为重点词”，取消重点词请重复该操作"
    "（快捷键：Ctrl+鼠标右键点击单词）。";

// The toggles act only while armed; a command arms them for its own call alone.
class ArmedToggles {
public:
    explicit ArmedToggles(modes::Modes& modes) : modes_(modes) {
        modes_.AllSetWord = true;
        modes_.SenSetWord = true;
    }
    ~ArmedToggles() {
        modes_.AllSetWord = false;
        modes_.SenSetWord = false;
    }
    ArmedToggles(const ArmedToggles&) = delete;
    ArmedToggles& operator=(const ArmedToggles&) = delete;

private:
    modes::Modes& modes_;
};

}  // namespace

void Inside::AddKeyWord_Click() {
    {
        ArmedToggles armed(m.modes);
        if (m.ModeIndex == modes::ModeAll) {
            m.reading.SetAllKeyWord();
        } else {
            // The record's token is the label's own, not one left by an earlier click.
            m.content.TokenIndex = m.fillin.CurrentWriteIndex;
            if (m.content.GetTokenWord()) m.content.SetSenKeyWord();
        }
        ui::Guarded([&] { m.fillin.GetWord(); });
    }
}

void Inside::ListDelWord_Click() {
    if (m.ModeIndex == modes::ModeVoice) {
        if (DictionaryMenusOf(m.form2).ListDelWord.Caption() == kUnmarkWordCaption) {
            DelKeyWord();
        } else if (AddKeyWord()) {
            m.modes.SenSetWord = true;
            m.content.SetSenKeyWord();
            m.modes.SenSetWord = false;
        }
    } else if (m.ModeIndex == modes::ModeAll) {
        DelKeyWord();
    }
    ui::Guarded([&] { m.fillin.GetWord(); });
}

void Inside::ListAddWord_Click() { m.env.Desktop().MsgBox(kListAddWordHelp, ui::mb::Information, app::kTipTitle); }

void Inside::SetKeyWord_Click() { m.env.Desktop().MsgBox(kSetKeyWordHelp, ui::mb::Information, app::kTipTitle); }

bool Inside::AddKeyWord() {
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return false;
    const int token = content::FirstTokenWithHeadWord(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(),
                                                      m.fillInElements.RecordCurrentWordLabel().Caption(), false);
    if (token < 1 || token > m.presenter.SenWordCount || !m.wordRows.SenWordLabel.Exists(token)) return false;
    m.fillin.CurrentWriteIndex = token;
    m.content.TokenIndex = token;
    return m.content.GetTokenWord();
}

void Inside::DelKeyWord() {
    const int row = m.practice.WordListRow;
    std::string word;
    if (m.ModeIndex == modes::ModeAll) {
        if (row < 1 || !m.wordListRows.WordEnglishLabel.Exists(row)) return;
        word = m.wordListRows.WordEnglishLabel[row].Caption();
    } else {
        word = m.fillInElements.RecordCurrentWordLabel().Caption();
    }
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return;
    const int token =
        content::FirstTokenWithHeadWord(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), word, true);
    const int label = m.presenter.AllSenOffset + token;
    if (token < 1 || label > m.AllWordCount || !reading::FullTextWordLabels(m).Exists(label)) return;
    m.reading.AllCurrentWord = label;
    {
        ArmedToggles armed(m.modes);
        m.reading.SetAllKeyWord();
        // Rebuilt once more, so the rows come back uncovered until the study mode is applied again.
        LoadWordList();
    }
}

}  // namespace dictionary
