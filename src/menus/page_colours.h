#pragma once
// The page-colour schemes of the background-colour menu: for each scheme its item, its
// page colour, the word-list header colour and the two cover colours. The menu command
// applies a whole row; start-up finds the row of the saved page colour.
#include <optional>
#include <span>

#include "ui/types.h"

namespace app {
class MainForm;
}

namespace menus {

struct PageColourScheme {
    int item;              // of BackColorSet
    long page;             // AllWordTextPicture and the panels that share it
    long header;           // WordListHeadLabel, as the menu command sets it
    long headerAtStartUp;  // as start-up derives it from a saved page colour
    long englishCover;     // EnglishCoverColorLabel
    long chineseCover;     // ChineseCoverColorLabel
};

// "默认", "护眼色（浅灰）", "护眼色（标准）", in item order. Item 4 "自定义" is a colour of
// the learner's own and has no row.
std::span<const PageColourScheme> PageColourSchemes();

// The scheme whose page colour is exactly `page`; nothing for a custom colour.
std::optional<PageColourScheme> SchemeOfPageColour(long page);

// The header colour of the word list before any scheme is applied.
inline constexpr long kDesignHeaderColour = ui::RGB(245, 245, 245);

// The page colour on AllWordTextPicture and, read back from it, on the full-text page, the
// word list and the translation view and page.
void SetPageColour(app::MainForm& m, long page);
// The Chinese cover colour (ChineseCoverColorLabel's) on the seven covers' blocks and as an
// opaque background on every translation row's cover and Chinese.
void SpreadChineseCover(app::MainForm& m);

}  // namespace menus
