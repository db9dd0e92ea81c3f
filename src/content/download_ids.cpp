/*
 * Turns a course title and lesson number into the address of the lesson's recording. DownloadIdFor
 * looks the title up in a fixed table, and DownloadAddress joins the id found to a mirror's base
 * address. A title without a row gives an empty id, for which no address is made.
 */
#include "content/download_ids.h"

namespace content {

const std::array<DownloadIdRow, kDownloadIdRows>& DownloadIdTable() {
    // Static storage keeps the returned reference and the ids' views valid for the whole run. Rows
    // beyond kDownloadIdRows do not compile, so the constant has to grow with the table.
    static constexpr std::array<DownloadIdRow, kDownloadIdRows> kRows = {{
        {"英语900句经典版", "yy900jdb"},
        {"新英语900句基础篇", "xyy900jcp"},
        {"新英语900句生活篇", "xyy900shp"},
        {"英语口语900句", "yyky900"},
        {"新东方英语口语开口篇", "xdfyykykkp"},
        {"新东方英语口语提高篇", "xdfyykytgp"},
        {"真实生活口语", "zsshky"},
        {"轻松美语会话口袋丛书", "qsmyhhkdcs"},
        {"英语会话入门与提高", "yyhhrmytg"},
        {"商务英语口语900句", "swyyky900"},
        {"轻松美语会话", "qsmyhh"},
        {"新概念第一册英音版", "xgnyy1yyb"},
        {"新概念第二册英音版", "xgnyy2yyb"},
        {"新概念第三册英音版", "xgnyy3yyb"},
        {"新概念第四册英音版", "xgnyy4yyb"},
        {"新概念第一册美音版", "xgnyy1myb"},
        {"新概念第二册美音版", "xgnyy2myb"},
        {"新概念第三册美音版", "xgnyy3myb"},
        {"新概念第四册美音版", "xgnyy4myb"},
        {"雅思口语必背句", "yskybbj"},
        {"新东方背诵美文30篇", "xdfbsmw30p"},
        {"英语四级听力真题", "yysjtlzt"},
        {"实用旅游口语", "sylyky"},
        {"从ABC到流利口语", "cabcdllky"},
        {"十天学会简单英语", "stxhjdyy"},
        {"名人励志演讲", "mrlzyj"},
        {"美国观光英语会话", "mgggyyhh"},
        {"疯狂英语句子速成", "fkyyjzsc"},
    }};
    return kRows;
}

std::string_view DownloadIdFor(std::string_view courseTitle) {
    for (const auto& row : DownloadIdTable()) {
        // The title must match byte for byte, so a renamed course finds no id.
        if (row.title == courseTitle) return row.id;
    }
    return {};
}

std::optional<std::string> DownloadAddress(std::string_view mirrorBase, std::string_view downloadId, int lessonNumber) {
    if (downloadId.empty()) return std::nullopt;
    // The base is used as it stands and must bring its own closing slash. Id "yyky900" and lesson
    // 7 add "yyky900/7.mp3", the number without leading zeros.
    std::string address(mirrorBase);
    address += downloadId;
    address += '/';
    address += std::to_string(lessonNumber);
    address += ".mp3";
    return address;
}

}  // namespace content
