#pragma once
// The study window on a lesson of key words ("◆" in the token's mark part):
//   1 "I went home."        key word "went" (headword "go"), token 3
//   2 "No keys here."       no key word; "keys" and "here" are the widest words
//   3 "Tom and Ann."        key words "Tom" (token 1) and "Ann" (token 5)
//   4 "123."                no word at all
// so the lesson has three key words: went, Tom, Ann.
#include <string>
#include <vector>

#include "dictionary/face.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/headless/headless_small_services.h"
#include "presenter/face.h"
#include "support/study_window.h"

namespace fillin::testing {

inline const std::vector<std::string> kKeyWordLesson = {
    "^I$i$$$$$^ ^went$go$◆$$$$^ ^home$home$$$$$^.^#我回家了。#0.2#1####",
    "^No$no$$$$$^ ^keys$key$$$$$^ ^here$here$$$$$^.^#这里没有钥匙。#1.2#2####",
    "^Tom$tom$◆$$$$^ ^and$and$$$$$^ ^Ann$ann$◆$$$$^.^#汤姆和安。#2.2#3####",
    "^123^.^#一二三。#3.2#4####",
};

class FillInWindow {
public:
    explicit FillInWindow(const std::vector<std::string>& records = kKeyWordLesson) {
        // The dictionary first: a word looked up before it was there stays "暂无解释".
        w.fx.WriteDocument("\\SETTING\\lib.dll", "$go[gəʊ]去$tom[tɒm]汤姆$ann[æn]安$key[kiː]钥匙$home[həʊm]家");
        m.dictionary.LoadWordData();
        for (const char* sound : {"type.wav", "wrong.wav", "WordRight.wav"})
            w.fx.WriteBytes(std::string("\\SETTING\\Sound\\") + sound, "RIFF");
        Open(records);
    }

    void Open(const std::vector<std::string>& records) {
        std::string text = "*";
        for (const auto& r : records) text += r + "*";
        w.OpenLessonText(text);
        w.StopPlayback();
    }
    void Enter(int mode) { m.modes.TabImage_Click(mode); }
    // Shows sentence n as a sentence button does: the presenter, then the practice word.
    void Show(int n, int chosen = 0) {
        m.CurrentSentence = n;
        m.presenter.ShowCurrentSen();
        m.presenter.ChosenWordIndex = chosen;
        m.fillin.GetWord();
    }
    std::string Counter() const { return m.fillInElements.CurrentWordPosLabel().Caption(); }
    int Word() const { return m.fillin.CurrentWriteIndex; }
    // The feedback sounds played so far, by file name.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& p : w.fx.platform.handles.sounds->played) names.push_back(p.filename().string());
        return names;
    }

    testing_support::StudyWindow w{1};
    app::MainForm& m = w.m;
};

}  // namespace fillin::testing
