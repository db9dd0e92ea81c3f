/*
 * Builds the address that looks a word up in a web dictionary: the word is percent-encoded byte by
 * byte and joined to a site in the form its index calls for.
 */
#include "dictionary/web_address.h"

#include <array>

namespace dictionary {

std::string PercentEncode(std::string_view word) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : word) {
        // Where char is signed, the bytes of 书 (E4 B9 A6) would be negative and c >> 4 would index
        // before kHex; as unsigned values they give %E4%B9%A6.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string WebDictionaryAddress(int dicIndex, std::string_view site, std::string_view word) {
    if (site.empty()) return {};
    const std::string w = PercentEncode(word);
    switch (dicIndex) {
        // The word follows the site directly here, so the site must bring its own trailing slash,
        // as default sites 0 and 2 do.
        case 0:
        case 2: return std::string(site) + w;
        case 1: return std::string(site) + "/search?q=" + w + "&keyfrom=dict.index";
        case 3: return std::string(site) + "/dict/search?q=" + w + "&go=&qs=bs&form=CM";
        default: return {};
    }
}

std::string_view DefaultWebDictionarySite(int dicIndex) {
    static constexpr std::array<std::string_view, kWebDictionaryCount> kSites = {
        "https://www.iciba.com/", "https://dict.youdao.com", "https://dict.cn/", "https://cn.bing.com"};
    return dicIndex >= 0 && dicIndex < kWebDictionaryCount ? kSites[static_cast<size_t>(dicIndex)] : "";
}

}  // namespace dictionary
