#!/usr/bin/env python3
"""Lists the includes by which a file reaches past a subsystem's face into its inside.

A subsystem folder under src/ with a face.h is called by the others through that face; its
inside (<folder>/<folder>.h, fill-in's fillin/fill_in.h) and its other private headers are
for its own files and its own tests. How this script counts:

- The files checked are those under src/ and bench/, and under tests/ those outside
  tests/<folder>/, which are the folder's own tests (tests/support and the other test
  folders are outside).
- A header of a faced folder that a file outside includes is public when it is face.h,
  a control group (*_controls.h), its named elements (*_elements.h), its menu entries
  (menu_entries.h, reading's *_menu.h), or listed in PUBLIC below; every other header of
  the folder found under src/<folder>/ is private. Includes that resolve to a test helper
  (tests/<folder>/...) are not the folder's headers and are not counted.

Each offending include is printed as `file:line: include`, and the run fails. The
includes still allowed for now are listed in scripts/face_include_exceptions.txt
(`file: header` a line, `#` starts a comment); a listed include that is no longer there
fails the run too, so that list only shrinks.

  face_includes.py [--root DIR] [--exceptions FILE]
"""
import argparse
import pathlib
import re
import sys

from kept_list import read_entries

INSIDE = {"fillin": "fill_in.h"}  # the inside's name where it is not <folder>.h
PUBLIC_PATTERNS = [re.compile(p) for p in (
    r"face\.h$", r"_controls\.h$", r"_elements\.h$", r"menu_entries\.h$")]
# The headers of each faced folder, beyond the patterns, that other subsystems need: the
# windows a face names by reference, and small value and rules headers.
PUBLIC = {
    "audio": ["audio_recorder.h", "media_time.h", "playback_rules.h", "voice_windows.h",
              "volume_dialog.h", "word_audio_path.h"],
    "content": ["book_list.h", "catalogue.h", "download_form.h", "download_ids.h",
                "lesson_record.h", "lesson_size.h", "lesson_title.h", "record_edits.h",
                "recording_rule.h", "results_count.h"],
    "dictation": ["progress_row_place.h", "typing_rules.h", "under_back_input.h"],
    "dictionary": ["dictionary_text.h", "headword_rules.h", "web_address.h",
                   "word_panel_shown.h", "word_tip_form.h"],
    "editing": ["add_sentence_form.h", "bulk_import_form.h", "course_edit_form.h",
                "head_word_finder.h", "phrase_form.h", "sentence_edit_form.h",
                "settings_write_hold.h", "split_form.h", "voice_timing_form.h"],
    "fillin": ["back_to_first_tip.h", "fill_source.h", "hint_costs.h"],
    "fonts": ["font_factors.h", "sentence_fonts.h"],
    "layout": ["button_row.h", "designed.h", "page_bar.h", "thumb_rule.h", "window_rect.h",
               "window_scaling.h", "word_flow.h"],
    "menus": ["form2.h", "form4.h", "menu_array.h", "menu_rows.h", "menu_table.h", "menu_ticks.h",
              "named_entries.h", "page_colours.h", "shared_lists.h"],
    "modes": ["delay_timers.h", "held_keys.h", "mode_index.h", "mode_table.h", "tab_strip.h"],
    "practice": [],
    "presenter": ["sentence_rules.h"],
    "reading": ["clipboard_texts.h", "full_text_menu.h", "full_text_word_labels.h",
                "mini_player_menu.h", "page_colour.h", "sentence_chinese_text.h",
                "sentence_study_menu.h"],
    "scores": ["study_counts.h"],
    "tutorials": ["document_viewer.h", "grammar_form.h", "phonetic_chart.h"],
    "video": ["preview_pane.h", "subtitle_window.h", "video_form.h"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([A-Za-z0-9_/]+\.h)"')


def faced_folders(src):
    return sorted(p.parent.name for p in src.glob("*/face.h"))


def is_public(folder, header):
    if header == INSIDE.get(folder, folder + ".h"):
        return False
    return any(p.search(header) for p in PUBLIC_PATTERNS) or header in PUBLIC.get(folder, [])


def checked_files(root):
    """Each checked file with the folder it belongs to (None for bench/)."""
    for top in ("src", "bench", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                parts = path.relative_to(root).parts
                yield path, parts[1] if top != "bench" and len(parts) > 2 else None


def offences(root):
    src = root / "src"
    faced = set(faced_folders(src))
    found = []
    for path, own in checked_files(root):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            include = INCLUDE.match(line)
            if not include:
                continue
            folder, header = include.groups()
            if folder not in faced or folder == own or not (src / folder / header).is_file():
                continue
            if not is_public(folder, header):
                found.append((path.relative_to(root).as_posix(), number, f"{folder}/{header}"))
    return faced, found


def read_exceptions(path):
    return [tuple(s.strip() for s in entry.split(":", 1)) for entry in read_entries(path)]


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=str(here.parent), help="the tree holding src/, bench/ and tests/")
    parser.add_argument("--exceptions", default=str(here / "face_include_exceptions.txt"))
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    exceptions = pathlib.Path(args.exceptions)
    listed = read_exceptions(exceptions)
    faced, found = offences(root)
    failed = False
    for file, number, header in found:
        if (file, header) not in listed:
            print(f"{file}:{number}: {header}")
            failed = True
    for file, header in listed:
        if not any(f == file and h == header for f, _, h in found):
            print(f"{file}: {header} is no longer included past the face: remove it from {exceptions.name}")
            failed = True
    print(f"{len(faced)} subsystems with a face, {len(found)} includes past a face, "
          f"{len(listed)} listed as exceptions")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
