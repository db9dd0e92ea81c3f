/*
 * Supplies the addresses that the tutorials hand to the desktop. A web page's address comes from
 * the settings store or the built-in default and is returned only if IsWebAddress accepts it; a
 * click in a help text is matched against fixed phrases to find its pages; a local file becomes a
 * percent-encoded file address.
 */
#include "tutorials/help_links.h"

#include "base/text.h"
#include "dictionary/web_address.h"
#include "platform/settings_store.h"

namespace tutorials {

const char* WebPageKey(WebPage page) {
    switch (page) {
        case WebPage::Home: return "HomePage";
        case WebPage::WordForms: return "WordFormsPage";
        case WebPage::VoicePack: return "VoicePackPage";
        case WebPage::VoicePackMirror: return "VoicePackMirrorPage";
    }
    return "";
}

// Placeholders under reserved example domains until the project has pages of its own.
std::string_view DefaultWebPage(WebPage page) {
    switch (page) {
        case WebPage::Home: return "https://tavrilo.example.org/";
        case WebPage::WordForms: return "https://tavrilo.example.org/word.htm";
        case WebPage::VoicePack: return "https://tavrilo.example.org/sound.htm";
        case WebPage::VoicePackMirror: return "https://mirror.tavrilo.example.net/sound.htm";
    }
    return "";
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = base::LCase(address.substr(0, 8));
    size_t rest = 0;
    if (lower.starts_with("https://")) rest = 8;
    else if (lower.starts_with("http://")) rest = 7;
    else return false;
    if (address.size() <= rest || address[rest] == '/') return false;  // no host
    for (const char ch : address)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7F) return false;
    return true;
}

std::string WebPageAddress(const platform::SettingsStore* store, WebPage page) {
    const std::string fallback(DefaultWebPage(page));
    const std::string address =
        store ? store->Get(kHelpPagesApplication, kHelpPagesSection, WebPageKey(page), fallback) : fallback;
    return IsWebAddress(address) ? address : "";
}

const std::array<LinkPhrase, 3>& LinkPhrases() {
    static const std::array<LinkPhrase, 3> phrases = {{
        {"点击这里", 2, WebPage::WordForms},
        {"下载地址1（推荐）", 8, WebPage::VoicePack},
        {"下载地址2（备选）", 8, WebPage::VoicePackMirror},
    }};
    return phrases;
}

std::vector<WebPage> LinksAtCaret(std::string_view text, int caret) {
    std::vector<WebPage> pages;
    for (const LinkPhrase& link : LinkPhrases()) {
        const int p = base::InStr(text, link.phrase);
        // InStr counts from 1 and gives 0 for no match. A phrase starting at character 11 with a
        // window of 2 accepts carets 11 to 13; caret 10, right in front of it, is not a hit.
        if (p > 0 && p <= caret && caret <= p + link.window) pages.push_back(link.page);
    }
    return pages;
}

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const auto& part : std::filesystem::absolute(file).relative_path()) {
        address += '/';
        address += dictionary::PercentEncode(part.string());
    }
    return address;
}

}  // namespace tutorials
