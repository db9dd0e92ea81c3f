// Edits of single records as pure rules: the note, the times, the key-sentence mark, a
// key word's mark, the notebook copy of a record and the merge of two neighbours. Each
// rule takes the record as it stands now and returns the changed record, or nothing
// when the record lacks the fields the edit needs (it is then left as it was).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// Text that goes into a stored field: the record marks ("^", "$", "◆", "#", "*", "@")
// and the notebook source mark "~" are replaced by their full-width forms, so what the
// learner types can never change the shape of a record. The dictionary's fields also
// lose "[" and "]", which end a headword and a phonetic there.
enum class FieldUse { Record, Dictionary };
std::string CleanFieldText(std::string_view text, FieldUse use = FieldUse::Record);
// Whether the text holds one of the record marks CleanFieldText replaces.
bool HoldsReservedMark(std::string_view text);

// The record with `note` (already clean) as its AnnoField; the DoneField and every
// later field stay as the record holds them. Nothing for a record with under six "#".
std::optional<std::string> WithNote(std::string_view record, std::string_view note);

// The record with new StartField and EndField (already clean), fields found by position.
std::optional<std::string> WithTimes(std::string_view record, std::string_view start, std::string_view end);

// The key-sentence toggle: a record that ends with "@#" loses every "@#", any other
// gains one at its end.
std::string ToggledKeySentence(std::string_view record);

// "◆" put right after the second "$" that follows the token's opening "^" at the 1-based
// position `tokenPos`, or the "◆" there taken out. Nothing when the token has no two
// "$" there, or (unmarking) when the character there is not "◆".
std::optional<std::string> WithKeyWordMark(std::string_view record, int tokenPos);
std::optional<std::string> WithoutKeyWordMark(std::string_view record, int tokenPos);
// Whether the token at tokenPos carries the mark.
bool TokenIsMarked(std::string_view record, int tokenPos);

// The notebook copy: the record without "@#", "#", course "~" lesson, then "#@#" for a
// key sentence or "#".
std::string NoteRecordOf(std::string_view record, std::string_view course, int lesson);
// A notebook record whose source course is `from`, with `to` as its source course;
// nothing for a record of another source, or of none.
std::optional<std::string> WithNoteSourceCourse(std::string_view record, std::string_view from, std::string_view to);

// The source field of a notebook record ("course~lesson"), found by its first "~";
// nothing when the record has none.
std::optional<std::string> NoteSourceOf(std::string_view record);

// Two neighbouring sentences as one: the English of both, the Chinese joined by a blank,
// the start of the earlier, the end of the later, both notes, then four empty fields (nine
// fields in all). `source` (a notebook record's "course~lesson") is kept behind them as
// the notebook layout has it. Nothing when a record has under five "#".
std::optional<std::string> MergedRecord(std::string_view earlier, std::string_view later,
                                        const std::optional<std::string>& source = std::nullopt);

}  // namespace content
