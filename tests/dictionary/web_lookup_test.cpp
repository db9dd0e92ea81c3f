// Web dictionary look-ups: the address per dictionary, the word taken by each item, and
// the real opener receiving the address as one argument.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/controls/word_rows.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/web_address.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "menus/face.h"
#include "platform/media_fixture.h"
#include "platform/real/xdg_shell.h"
#include "platform/real_loop.h"
#include "support/program_fixture.h"

namespace dictionary {
namespace web_lookup_test {

using M = app::MainControls;
using testing_support::ProgramFixture;

// Follows a look-up from word to browser: WebDictionaryAddress builds the address from a
// dictionary number, a site and a word, the menu handlers choose the word and take the site from
// the settings, and the shell opens the result. Most of the checks use a shell that records
// addresses; the last one runs a real script to see what reaches another process. DicIndex and the
// matching Site setting must be in place before a handler is called.
TEST(WebAddress, EachDictionaryAndTheEscapedWord) {
    const struct {
        int dic;
        // Letters, hyphens and dots pass through, while other characters become the percent codes
        // of their UTF-8 bytes: a space gives %20 and 书 gives three codes. A slash or & inside the
        // word is escaped too, so it cannot be read as part of the address.
        const char* word;
        // Empty for numbers outside 0 to 3, meaning there is no address to open.
        const char* address;
    } cases[] = {
        {0, "book", "https://s/book"},
        {1, "book", "https://s/search?q=book&keyfrom=dict.index"},
        {2, "look at", "https://s/look%20at"},
        {3, "book", "https://s/dict/search?q=book&go=&qs=bs&form=CM"},
        {1, "a&b=c#d/../e?", "https://s/search?q=a%26b%3Dc%23d%2F..%2Fe%3F&keyfrom=dict.index"},
        {0, "well-known", "https://s/well-known"},
        {0, "书", "https://s/%E4%B9%A6"},
        {4, "book", ""},
        {-1, "book", ""},
    };
    for (const auto& c : cases) {
        // Dictionaries 0 and 2 append the word straight to the site, so their site ends in a
        // slash; 1 and 3 add a path that brings its own.
        const std::string site = c.dic == 0 || c.dic == 2 ? "https://s/" : "https://s";
        EXPECT_EQ(WebDictionaryAddress(c.dic, site, c.word), c.address) << c.word;
    }
    // Without a site there is no address, even for a valid dictionary number.
    EXPECT_EQ(WebDictionaryAddress(1, "", "book"), "");
}

TEST(WebLookup, EachItemTakesItsWord) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    fx.platform.handles.settings->Set("Tavrilo", "WebDictionary", "Site1", "https://yd.test");
    m.menus.DicIndex = 1;
    // Each source of a word gets a different text, so the opened address tells which one an item
    // used: the panel's word, the sentence label at CurrentWriteIndex, a phrase's part, or the
    // list's current word.
    m.wordPanel.WordEnglishTextLabel.SetCaption("book");
    m.wordRows.SenWordLabel.LoadIfMissing(2).SetCaption("books");
    m.fillin.CurrentWriteIndex = 2;
    m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[1]].SetCaption("at");
    m.Label1.LoadIfMissing(fillin::FillInElements::kRecordCurrentWordLabel).SetCaption("look at");
    InsideOf(m.dictionary).WebFindWord_Click(0);
    InsideOf(m.dictionary).WebFindWord_Click(1);
    InsideOf(m.dictionary).WebFindWord_Click(3);
    InsideOf(m.dictionary).WebFindWord_Click(5);  // the separator opens nothing
    InsideOf(m.dictionary).WebListWord_Click(0);
    const std::string q = "https://yd.test/search?q=", tail = "&keyfrom=dict.index";
    // Comparing the whole list also proves the order, and that the separator added nothing between
    // the third and fourth address.
    EXPECT_EQ(fx.platform.handles.shell->opened, (std::vector<std::string>{q + "book" + tail, q + "books" + tail,
                                                                           q + "at" + tail, q + "look%20at" + tail}));
    // No dictionary has number 7, so the address is empty and the count of opened pages stays at
    // four.
    m.menus.DicIndex = 7;
    InsideOf(m.dictionary).WebFindWord_Click(0);
    EXPECT_EQ(fx.platform.handles.shell->opened.size(), 4u);
}

TEST(WebLookup, TheSentenceHintShowsOnTheFirstUseOnly) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    // Three uses leave a single box, so the first call is remembered by the program and not by the
    // test.
    for (int i = 0; i < 3; ++i) InsideOf(m.dictionary).WebListWord_Click(2);
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fx.env.services.boxes[0].prompt, "双击单词可以查看并朗读句子");
}

TEST(WebLookup, TheRealOpenerGetsTheAddressAsOneArgument) {
    platform::testing::ScratchFolder folder("tavrilo-web-lookup");
    const auto log = folder.Path() / "args.log";
    const auto script = folder.Path() / "opener";
    // The script ends each argument with a NUL, so a word split in two would show as an extra one.
    // It writes to a .part file and renames it, so the log appears only when complete. The
    // temporary stream closes at the end of this statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" << log.string()
                          << ".part\"\nmv \"" << log.string() << ".part\" \"" << log.string() << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    ProgramFixture fx;
    // Takes the place of the recording shell used by the tests above, so a process is really
    // started.
    fx.platform.services.shell = std::make_shared<platform::real::XdgShell>(script.string());
    app::MainForm& m = fx.Form();
    m.menus.DicIndex = 0;
    fx.platform.handles.settings->Set("Tavrilo", "WebDictionary", "Site0", "https://cb.test/");
    m.wordPanel.WordEnglishTextLabel.SetCaption("it's $(touch x) `id`; rm");
    InsideOf(m.dictionary).WebFindWord_Click(0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::testing::kRealDeadlineMs);
    // The click may return before the script is done, so the log is polled until a deadline. If it
    // never appears, the read below yields an empty string and the comparison fails.
    while (!std::filesystem::exists(log) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(log, std::ios::binary);
    const std::string args{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The NUL is added as a character because a string built from a literal would stop at it.
    // Exactly one NUL at the end means exactly one argument.
    EXPECT_EQ(args, std::string("https://cb.test/it%27s%20%24%28touch%20x%29%20%60id%60%3B%20rm") + '\0');
}

}  // namespace web_lookup_test
}  // namespace dictionary
