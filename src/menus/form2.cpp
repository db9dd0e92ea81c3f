/*
 * Builds the popup-menu window from the menu table and then finds its entries by name, by index or
 * by position among the visible ones. Build runs as a member initializer, after the containers it
 * fills and before owned_, whose structs are bound to the entries it made. The references and the
 * two arrays at the end of the class come last, so the order of the members in the class must stay
 * as it is. Radio styling waits until the window loads, and goes back to the table for each
 * caption as it was at creation.
 */
#include "menus/form2.h"

#include "audio/menu_entries.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "dictionary/menu_entries.h"
#include "editing/menu_entries.h"
#include "fillin/menu_entries.h"
#include "fonts/menu_entries.h"
#include "menus/menu_table.h"
#include "menus/radio_groups.h"
#include "practice/menu_entries.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"
#include "scores/menu_entries.h"
#include "ui/error.h"
#include "video/menu_entries.h"

namespace menus {

// The named entries of every subsystem, bound after the window is built.
struct Form2::Owned {
    // Runs inside Form2's constructor: the menus, topLevel_ and arrays_ are filled by now, but the
    // window's reference members such as `fillin` are not bound yet, so nothing constructed here
    // may go through them.
    explicit Owned(const Form2& w)
        : fillin(w),
          dictation(w),
          miniPlayer(w),
          sentenceStudy(w),
          fullText(w),
          content(w),
          audio(w),
          dictionary(w),
          practice(w),
          video(w),
          fonts(w),
          editing(w),
          scores(w) {}
    fillin::FillInMenus fillin;
    dictation::DictationMenus dictation;
    reading::MiniPlayerMenu miniPlayer;
    reading::SentenceStudyMenu sentenceStudy;
    reading::FullTextMenu fullText;
    content::ContentMenus content;
    audio::AudioMenus audio;
    dictionary::DictionaryMenus dictionary;
    practice::PracticeMenus practice;
    video::VideoMenus video;
    fonts::FontMenus fonts;
    editing::EditingMenus editing;
    scores::ScoresMenus scores;
};

Form2::Form2(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form2"),
      m(main),
      owned_(std::make_unique<Owned>(*this)),
      fillin(owned_->fillin),
      dictation(owned_->dictation),
      miniPlayer(owned_->miniPlayer),
      sentenceStudy(owned_->sentenceStudy),
      fullText(owned_->fullText),
      content(owned_->content),
      audio(owned_->audio),
      dictionary(owned_->dictionary),
      practice(owned_->practice),
      video(owned_->video),
      fonts(owned_->fonts),
      editing(owned_->editing),
      scores(owned_->scores) {
    // Only stored here; the styling runs when the window loads, which EnsureLoaded brings about on
    // first use.
    OnLoad = [this] { StyleRadioGroups(); };
}

// Defined in this file because destroying owned_ needs the complete Owned, which the class only
// declares.
Form2::~Form2() = default;

// The result is true in every case; it is there so that built_ can run this function as its
// initializer.
bool Form2::Build() {
    const auto& table = MenuTable();
    byTablePosition_.reserve(table.size());
    for (const MenuEntryDef& e : table) {
        // A parent stands before its children in the table, so its menu has already been made and
        // pushed.
        ui::Menu* parent = e.parent >= 0 ? byTablePosition_[e.parent] : nullptr;
        ui::Menu& item = AddMenu(std::string(e.name), e.caption, parent, e.index);
        item.SetChecked(e.ticked);
        item.SetVisible(!e.hidden);
        item.SetEnabled(!e.disabled);
        // One push per table row keeps these positions equal to the table's, which the parent
        // look-up above depends on.
        byTablePosition_.push_back(&item);
        if (e.depth == 0) topLevel_.push_back(&item);
        if (e.IsArrayMember()) {
            auto it = arrays_.find(e.name);
            if (it == arrays_.end())
                it = arrays_.emplace(std::string(e.name), std::make_unique<MenuArray>(std::string(e.name))).first;
            it->second->Adopt(e.index, item);
        }
    }
    return true;
}

void Form2::EnsureLoaded() {
    if (!IsLoaded()) Load();
}

ui::Menu* Form2::FindEntry(std::string_view name, int index) const {
    if (index == kNoIndex) return static_cast<ui::Menu*>(Find(name));
    // Array members are the window's own arrays, not control arrays of the form.
    auto it = arrays_.find(name);
    if (it == arrays_.end() || !it->second->Exists(index)) return nullptr;
    return &(*it->second)[index];
}

// FindEntry for callers that cannot go on without the entry: a miss throws, naming the index only
// if one was given, as in "Form2 has no menu entry FaceColor(7)".
ui::Menu& Form2::Entry(std::string_view name, int index) const {
    ui::Menu* e = FindEntry(name, index);
    if (!e) {
        std::string what(name);
        if (index != kNoIndex) what += "(" + std::to_string(index) + ")";
        throw ui::Error("Form2 has no menu entry " + what);
    }
    return *e;
}

MenuArray& Form2::Array(std::string_view name) const {
    auto it = arrays_.find(name);
    if (it == arrays_.end()) throw ui::Error("Form2 has no menu array " + std::string(name));
    return *it->second;
}

bool Form2::SetRadioMenu(const ui::Menu& item, std::string_view itemCaption, const std::vector<int>& path,
                         int position) {
    // The item serves only for this check that it belongs to this window; the entry to be styled
    // comes from the path and position alone.
    if (&item.Parent() != this || path.empty()) return false;
    // The menu bar holds the visible top-level menus; each step takes the submenu at
    // a position that counts visible entries only, as the window system's menu does.
    std::vector<ui::Menu*> level;
    for (ui::Menu* menu : topLevel_)
        if (menu->Visible()) level.push_back(menu);
    ui::Menu* reached = nullptr;
    // With path {2, 0} and position 1, this takes the third visible top-level menu, then its first
    // visible entry, which must itself hold a submenu; the second visible entry of that submenu is
    // the target.
    for (int step : path) {
        if (step < 0 || step >= static_cast<int>(level.size())) return false;
        reached = level[step];
        if (!reached->HasChildren()) return false;
        level = reached->VisibleChildren();
    }
    if (position < 0 || position >= static_cast<int>(level.size())) return false;
    ui::Menu* target = level[position];
    // The first change made to any entry: every refusal returns above this point, so a failed call
    // leaves the menus untouched.
    target->SetRadioLook(true);
    // The styling writes the item's text onto the entry at that position as well.
    target->SetCaption(itemCaption);
    return true;
}

void Form2::StyleRadioGroups() {
    const auto& table = MenuTable();
    for (const RadioCall& call : RadioCalls()) {
        const ui::Menu* item = FindEntry(call.group->name, call.item);
        // A call whose item has no entry in the window is skipped, and the remaining calls still
        // run.
        if (!item) continue;
        // The caption of the item as created: an earlier call of the same group may
        // already have written another text onto this entry.
        int at = menus::FindEntry(call.group->name, call.item);
        // The result is not looked at: a path that reaches nothing simply styles nothing. The
        // qualified look-up above is the table's, which the member of the same name would
        // otherwise hide.
        SetRadioMenu(*item, table[at].caption, call.group->path, call.position);
    }
}

}  // namespace menus
