/*
 * Gives one numbered view of texts that are spread over the main form and its subsystems, so
 * defaults, checks and copies can work by slot number. Slot finds where a number lives, and the
 * other functions read and write through it. Book titles that cannot serve as file names are
 * replaced and noted in Form8's list, with the picked title handled after the three book titles
 * because it may repeat one of them.
 */
#include "app/settings_slots.h"

#include <algorithm>
#include <utility>

#include "app/custom_book_titles.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/paths.h"
#include "content/face.h"
#include "editing/add_sentence_form.h"
#include "editing/face.h"
#include "menus/face.h"

namespace app::settings {

namespace {

struct SlotDefault {
    int slot;
    const char* value;
};
constexpr SlotDefault kSlotDefaults[] = {
    {1, "1"}, {4, "[自建]课本1"}, {6, "[自建]课本1"}, {7, "[自建]课本2"}, {8, "[自建]课本3"}, {13, "1"},
};

const char* DefaultOf(int slot) {
    for (const SlotDefault& d : kSlotDefaults)
        if (d.slot == slot) return d.value;
    // A slot without a row gets "0", the same text that marks a value not set yet.
    return "0";
}

}  // namespace

const std::string& Slot(const MainForm& m, int n) {
    switch (n) {
        case 10: return m.menus.TM10;
        case 13: return m.audio.TM13;
        case 14: return m.audio.TM14;
        case 15: return m.audio.TM15;
        case 16: return m.audio.TM16;
        case 17: return m.audio.TM17;
        case 18: return m.content.TM18;
        default: return m.TMSlots.at(std::size_t(n));
    }
}

// One switch serves both overloads; the cast only removes the const that as_const added here,
// since the caller passed a form it may change.
std::string& Slot(MainForm& m, int n) { return const_cast<std::string&>(Slot(std::as_const(m), n)); }

void PutSlotDefaults(MainForm& m) {
    for (const SlotDefault& d : kSlotDefaults) {
        std::string& slot = Slot(m, d.slot);
        if (slot == "0") slot = d.value;
    }
}

}  // namespace app::settings

namespace app {

void RefuseUnusableBookTitles(MainForm& m) {
    using settings::Slot;
    auto& refused = m.editing.Form8().RefusedBookTitles;
    auto usable = [](const std::string& title) { return title.empty() || base::IsSafeFileName(title); };
    for (const int n : {6, 7, 8}) {
        std::string& title = Slot(m, n);
        if (usable(title)) continue;
        // The stored title is recorded before the slot is overwritten.
        refused.push_back({title, settings::DefaultOf(n)});
        title = settings::DefaultOf(n);
    }
    std::string& pick = Slot(m, 4);
    if (usable(pick)) return;
    // A pick equal to a refused book title must follow that book. If slots 7 and 4 hold the same
    // refused title, both become "[自建]课本2"; a pick that matches no refused title gets slot 4's own
    // default and an entry of its own.
    const auto twin = std::find_if(refused.begin(), refused.end(), [&](const auto& r) { return r.stored == pick; });
    const std::string used = twin == refused.end() ? settings::DefaultOf(4) : twin->used;
    if (twin == refused.end()) refused.push_back({pick, used});
    pick = used;
}

void MainForm::CopyCustomBooksToSlots() {
    settings::Slot(*this, 1) = std::to_string(content.PickIndex);
    settings::Slot(*this, 4) = PickBook;
    settings::Slot(*this, 6) = content.NewBook1;
    settings::Slot(*this, 7) = content.NewBook2;
    settings::Slot(*this, 8) = content.NewBook3;
}

}  // namespace app
