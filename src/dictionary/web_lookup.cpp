// Web dictionary look-ups from the word menus: the chosen dictionary's search address with
// the word, opened through the desktop's shell.
#include "app/controls/word_rows.h"
#include "app/desktop_open.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/web_address.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "menus/face.h"
#include "platform/services.h"

namespace dictionary {

namespace {

using M = app::MainControls;

constexpr std::string_view kSentenceHint = "双击单词可以查看并朗读句子";

}  // namespace

// The index is checked before it becomes part of the settings key, and a stored site takes
// precedence over the built-in one. An address that comes back empty, as it does for an empty
// site, opens nothing.
void Inside::OpenWebDictionary(const std::string& word) {
    const int dic = m.menus.DicIndex;
    if (dic < 0 || dic >= kWebDictionaryCount) return;
    const std::string site = m.services.settings
                                 ? m.services.settings->Get("Tavrilo", "WebDictionary", "Site" + std::to_string(dic),
                                                            std::string(DefaultWebDictionarySite(dic)))
                                 : std::string(DefaultWebDictionarySite(dic));
    const std::string address = WebDictionaryAddress(dic, site, word);
    if (address.empty()) return;
    app::OpenWithDesktop(m, address);
}

void Inside::WebFindWord_Click(int index) {
    std::string word;
    switch (index) {
        case 0: word = m.wordPanel.WordEnglishTextLabel.Caption(); break;
        case 1: {
            // Words of the sentence count from 1, so an index of 0 means there is no word to look
            // up.
            const int i = m.fillin.CurrentWriteIndex;
            if (i < 1 || !m.wordRows.SenWordLabel.Exists(i)) return;
            word = m.wordRows.SenWordLabel[i].Caption();
            break;
        }
        case 2:
        case 3:
        // Entries 2, 3 and 4 use elements 0, 1 and 2 of kPhraseWordLabels.
        case 4: word = m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[index - 2]].Caption(); break;
        default: return;
    }
    OpenWebDictionary(word);
}

void Inside::WebListWord_Click(int index) {
    if (index == 0) {
        OpenWebDictionary(m.fillInElements.RecordCurrentWordLabel().Caption());
    } else if (index == 2) {
        // Counted before the test, so a count that starts at 0 shows the hint on the first use
        // only. WordSenTip takes its row from m.practice.WordListRow, not from this menu.
        ++SenTipHintCount;
        if (SenTipHintCount < 2) m.env.Desktop().MsgBox(kSentenceHint, ui::mb::Information, app::kTipTitle);
        WordSenTip();
    }
}

}  // namespace dictionary
