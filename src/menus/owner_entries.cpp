// The accessors each subsystem's entries header declares: its entries of the popup-menu
// window, reached without the window's own header.
#include "audio/menu_entries.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "dictionary/menu_entries.h"
#include "editing/menu_entries.h"
#include "fillin/menu_entries.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"
#include "practice/menu_entries.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"
#include "scores/menu_entries.h"
#include "video/menu_entries.h"

// Each accessor returns a reference to the window's own member, not a copy, so a tick or a handler
// set through it acts on the menus the learner sees. Do not keep the reference longer than the
// window. The definitions use qualified names: each needs its matching declaration in the owner's
// header, or this stops compiling.
fillin::FillInMenus& fillin::FillInMenusOf(menus::Form2& window) { return window.fillin; }
dictation::DictationMenus& dictation::DictationMenusOf(menus::Form2& window) { return window.dictation; }
// The reading subsystem has three menu groups, each with its own type, header and accessor, so
// code that needs one of them does not have to include the other two.
reading::MiniPlayerMenu& reading::MiniPlayerMenuOf(menus::Form2& window) { return window.miniPlayer; }
reading::SentenceStudyMenu& reading::SentenceStudyMenuOf(menus::Form2& window) { return window.sentenceStudy; }
reading::FullTextMenu& reading::FullTextMenuOf(menus::Form2& window) { return window.fullText; }
content::ContentMenus& content::ContentMenusOf(menus::Form2& window) { return window.content; }
audio::AudioMenus& audio::AudioMenusOf(menus::Form2& window) { return window.audio; }
dictionary::DictionaryMenus& dictionary::DictionaryMenusOf(menus::Form2& window) { return window.dictionary; }
practice::PracticeMenus& practice::PracticeMenusOf(menus::Form2& window) { return window.practice; }
video::VideoMenus& video::VideoMenusOf(menus::Form2& window) { return window.video; }
fonts::FontMenus& fonts::FontMenusOf(menus::Form2& window) { return window.fonts; }
editing::EditingMenus& editing::EditingMenusOf(menus::Form2& window) { return window.editing; }
scores::ScoresMenus& scores::ScoresMenusOf(menus::Form2& window) { return window.scores; }
