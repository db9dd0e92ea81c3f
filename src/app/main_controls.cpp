/*
 * Builds the window's control groups from the roster, which is expanded twice here: once into the
 * members of Groups, which hold the group objects, and once into the initialisers that bind the
 * window's public references to them. Control runs from the window's constructor to Groups, whose
 * members each call MakeGroup with the window and the shared arrays. The references own nothing
 * and stay valid as long as groups_ lives. Because both expansions read the same roster, a new
 * entry needs no edit to the code here beyond an include of the header that defines its type.
 */
#include "app/main_controls.h"

#include <type_traits>

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/settings_elements.h"
#include "app/shared_arrays.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/voice_timing_box_controls.h"
#include "content/authoring_controls.h"
#include "content/content_elements.h"
#include "content/note_caption_controls.h"
#include "content/note_popup_controls.h"
#include "content/notebook_controls.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/test_progress_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/sentence_tip_controls.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/fill_in_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_row_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/layout_elements.h"
#include "modes/modes_elements.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_position_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/ordering_tip_controls.h"
#include "practice/practice_elements.h"
#include "practice/practice_panel_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/recall_start_controls.h"
#include "practice/recall_step_controls.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "practice/translation_reset_controls.h"
#include "presenter/presenter_elements.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/lesson_step_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "scores/scores_elements.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/subtitle_check_controls.h"
#include "video/video_back_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"
#include "video/video_tool_controls.h"

namespace app {

namespace {

// A group of controls is made on the window; a subsystem's named elements are made on the
// shared arrays, which the window has made already.
template <class Group>
Group MakeGroup(MainControls& window, const SharedArrays& arrays) {
    // The choice is made at compile time from the group's constructors, and the branch not taken
    // is discarded, so a group needs just one of the two forms. A type that accepted both would
    // get the arrays. Each return builds the group directly in its member of Groups, with no copy
    // or move, so its address is final from the start.
    if constexpr (std::is_constructible_v<Group, const SharedArrays&>) return Group(arrays);
    else return Group(window);
}

}  // namespace

// Members are made in declaration order, the roster's: this is the window's creation order,
// which the walks over Controls(), the z-order and the settings rows keyed on names rely on.
struct MainControls::Groups {
    // Inside the initialiser list, window means the parameter, not the member. The four arrays are
    // passed in the order SharedArrays takes them. The roster's members follow through their own
    // default initialisers, which is why the body is empty.
    explicit Groups(MainControls& window)
        : window(window), arrays{window.Label1, window.IconImage, window.Text1, window.Picture7} {}

    // This reference and arrays must stay declared above the roster's members: the initialisers of
    // those members read both, and members are set up in declaration order, whatever the
    // constructor's list says.
    MainControls& window;
    const SharedArrays arrays;
#define TAVRILO_GROUP(Namespace, Type, member) Namespace::Type member = MakeGroup<Namespace::Type>(window, arrays);
#include "app/control_groups.def"
#undef TAVRILO_GROUP
};

// The form base comes first, then the four shared arrays through their initialisers in the header,
// then groups_, then the references. While a group is being made it can therefore use the form and
// the arrays, but not the window's group references, which are still unbound. Each roster entry
// brings its own leading comma: one with the member course adds ", course(groups_->course)" after
// groups_.
MainControls::MainControls(ui::Environment& env)
    : ui::Form(env, "MainForm"),
      groups_(std::make_unique<Groups>(*this))
#define TAVRILO_GROUP(Namespace, Type, member) , member(groups_->member)
#include "app/control_groups.def"
#undef TAVRILO_GROUP
{
}

// Defined here because the header only declares Groups, and the unique_ptr needs the complete type
// to delete it. The groups go in reverse roster order, while the shared arrays and the form base
// they were made on still exist.
MainControls::~MainControls() = default;

}  // namespace app
