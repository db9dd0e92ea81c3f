#pragma once
// The web pages the tutorials open, the link phrases of the help pages, and the checks an
// address passes before it reaches the desktop's opener.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SettingsStore;
}

namespace tutorials {

enum class WebPage { Home, WordForms, VoicePack, VoicePackMirror };

// Where the addresses are kept in the per-user settings store.
inline constexpr const char* kHelpPagesApplication = "Tavrilo";
inline constexpr const char* kHelpPagesSection = "HelpPages";
const char* WebPageKey(WebPage page);
// The address a fresh installation opens for the page.
std::string_view DefaultWebPage(WebPage page);

// Only absolute http and https addresses without blanks or control characters.
bool IsWebAddress(std::string_view address);

// The page's address from the store (its default when the store has none); "" when what
// the store holds is not a web address, so nothing else can be opened as that page.
std::string WebPageAddress(const platform::SettingsStore* store, WebPage page);

// A phrase of a help page that opens a web page when the caret lands within its window.
struct LinkPhrase {
    std::string_view phrase;
    int window;  // the caret may stand up to this many characters behind the phrase's first
    WebPage page;
};
const std::array<LinkPhrase, 3>& LinkPhrases();

// The pages a click opens with the caret `caret` characters into the plain text (UTF-16
// units, as the box counts): each phrase, in table order, by its first occurrence only.
std::vector<WebPage> LinksAtCaret(std::string_view text, int caret);

// "file://" and the absolute path with every byte of its parts outside A-Z, a-z, 0-9 and
// "-._~" percent-encoded, so the opener takes it as one file whatever its name holds.
std::string FileAddress(const std::filesystem::path& file);

}  // namespace tutorials
