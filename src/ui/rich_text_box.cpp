/*
 * Keeps a format for each character of a text box by storing small ids instead of whole formats.
 * formatOfUnit_ has one id per UTF-16 unit of the text, and each id is a position in formats_, so
 * the two must always change together; TextLength is simply the number of ids. Assigning Text
 * resets both through OnTextChanged, while SetSelText edits the ids itself and holds that reset
 * off with replacing_. Format setters and loaded documents rewrite the ids of a range, and
 * caretFormat_ holds the format for text typed with nothing selected.
 */
#include "ui/rich_text_box.h"

#include <algorithm>
#include <string_view>

#include "base/document.h"
#include "ui/char_at_point.h"
#include "ui/environment.h"
#include "ui/form.h"
#include "ui/text_metrics.h"
#include "ui/typing.h"
#include "ui/utf16.h"

namespace ui {

RichTextBox::RichTextBox(const ControlInit& init) : Control(init, Kind::RichTextBox) {
    SetSizeSilently(2415, 1215);
    SetBackColor(color::Window);
    caretFormat_ = BaseFormat();
}

void RichTextBox::SetLocked(bool b) {
    if (b == locked_) return;
    locked_ = b;
    Notify(Prop::Appearance);
}
void RichTextBox::SetMultiLine(bool b) {
    if (b == multiLine_) return;
    multiLine_ = b;
    Notify(Prop::Appearance);
}
void RichTextBox::SetScrollBars(int s) {
    if (s < 0 || s > 3) throw Error("ScrollBars of " + Path() + " must be 0 to 3");
    if (s == scrollBars_) return;
    scrollBars_ = s;
    Notify(Prop::Appearance);
}
void RichTextBox::SetBorderStyle(int b) {
    if (b != 0 && b != 1) throw Error("BorderStyle of " + Path() + " must be 0 or 1");
    if (b == borderStyle_) return;
    borderStyle_ = b;
    Notify(Prop::Appearance);
}
void RichTextBox::SetCaretHidden(bool b) {
    if (b == caretHidden_) return;
    caretHidden_ = b;
    Notify(Prop::Appearance);
}

// Returns the id of an equal format if there is one, otherwise adds it. Adding can move the table
// in memory, so callers work on a copy of a format and not on a reference into formats_.
std::uint16_t RichTextBox::Intern(const CharFormat& f) {
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == f) return std::uint16_t(i);
    if (formats_.size() >= 0xFFFF) {
        // Too many distinct formats: compact to those still in use.
        std::vector<CharFormat> used;
        // Renumbers in order of first use: units with ids 7, 7, 2 become 0, 0, 1, and the table
        // keeps just those two formats. Ids obtained before this no longer hold.
        for (auto& id : formatOfUnit_) {
            auto it = std::find(used.begin(), used.end(), formats_[id]);
            if (it == used.end()) used.push_back(formats_[id]), it = used.end() - 1;
            id = std::uint16_t(it - used.begin());
        }
        formats_ = std::move(used);
        return Intern(f);
    }
    formats_.push_back(f);
    return std::uint16_t(formats_.size() - 1);
}

void RichTextBox::OnTextChanged() {
    sel_.PlaceCaret(0, 0);
    if (replacing_) return;  // SetSelText fixes the formats itself
    // With the table emptied, the box's own format gets id 0 and every unit points to it.
    formats_.clear();
    caretFormat_ = BaseFormat();
    std::uint16_t id = Intern(caretFormat_);
    formatOfUnit_.assign(std::size_t(utf16::Length(Text())), id);
}

void RichTextBox::SetSelStart(int start) {
    sel_.SetStart(start, TextLength(), Path());
    const int caret = sel_.Start();
    // Typing continues the format of the character before the caret. At the start there is none,
    // so the first character's is taken, and in an empty box the box's own.
    caretFormat_ = caret > 0      ? formats_[formatOfUnit_[caret - 1]]
                   : TextLength() ? formats_[formatOfUnit_[0]]
                                  : BaseFormat();
    Notify(Prop::Selection);
}

void RichTextBox::SetSelLength(int length) {
    sel_.SetLength(length, TextLength(), Path());
    Notify(Prop::Selection);
}

std::string RichTextBox::SelText() const { return sel_.SelectedIn(Text()); }

void RichTextBox::SetSelText(std::string_view text) {
    const std::string t = sel_.ReplacedIn(Text(), text);
    // Saved now because SetText leads to OnTextChanged, which puts the caret back at 0.
    const int start = sel_.Start(), removed = sel_.Length(), added = utf16::Length(text);
    CharFormat f = removed ? formats_[formatOfUnit_[start]] : caretFormat_;
    std::uint16_t id = Intern(f);
    // The ids are changed before SetText so that a Change handler finds them matching the new
    // text. Replacing two units of "abcd" from 1 with "xyz" removes two ids and inserts three,
    // leaving five, and the caret ends at 4.
    formatOfUnit_.erase(formatOfUnit_.begin() + start, formatOfUnit_.begin() + start + removed);
    formatOfUnit_.insert(formatOfUnit_.begin() + start, std::size_t(added), id);
    replacing_ = true;
    // Clears the flag even if SetText throws; left set, later assignments of Text would keep stale
    // formats.
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{replacing_};
    SetText(t);  // raises Change
    replacing_ = false;
    sel_.PlaceCaret(start + added, TextLength());
    caretFormat_ = f;
    Notify(Prop::Format);
    Notify(Prop::Selection);
}

// The reference points into formats_, so copy the format if it must outlast a change of text or
// format.
const CharFormat& RichTextBox::FormatAt(int unit) const {
    if (unit < 0 || unit >= TextLength())
        throw Error("Character " + std::to_string(unit) + " of " + Path() + " is outside the text");
    return formats_[formatOfUnit_[unit]];
}

const CharFormat& RichTextBox::SelFormat() const {
    if (sel_.Length() > 0) return formats_[formatOfUnit_[sel_.Start()]];
    return caretFormat_;
}

template <class F>
void RichTextBox::ApplyToSelection(F change) {
    // With nothing selected, no character changes: the new format waits in caretFormat_ for the
    // next insertion.
    if (sel_.Length() == 0) {
        change(caretFormat_);
        return;
    }
    // Map each old format id to its changed one once.
    std::vector<int> mapped(formats_.size(), -1);
    for (int i = sel_.Start(); i < sel_.Start() + sel_.Length(); ++i) {
        std::uint16_t old = formatOfUnit_[i];
        if (mapped[old] < 0) {
            CharFormat f = formats_[old];
            change(f);
            mapped[old] = Intern(f);
            if (mapped.size() < formats_.size()) mapped.resize(formats_.size(), -1);
        }
        formatOfUnit_[i] = std::uint16_t(mapped[old]);
    }
    Notify(Prop::Format);
}

void RichTextBox::SetSelColor(long c) {
    ApplyToSelection([&](CharFormat& f) { f.color = c; });
}
void RichTextBox::SetSelBold(bool b) {
    ApplyToSelection([&](CharFormat& f) { f.font.Bold = b; });
}
void RichTextBox::SetSelItalic(bool b) {
    ApplyToSelection([&](CharFormat& f) { f.font.Italic = b; });
}
void RichTextBox::SetSelUnderline(bool b) {
    ApplyToSelection([&](CharFormat& f) { f.font.Underline = b; });
}
void RichTextBox::SetSelFontName(std::string_view name) {
    ApplyToSelection([&](CharFormat& f) { f.font.Name = name; });
}
void RichTextBox::SetSelFontSize(double size) {
    // The negated test refuses NaN as well as zero and negative sizes.
    if (!(size > 0)) throw Error("SelFontSize of " + Path() + " must be positive");
    ApplyToSelection([&](CharFormat& f) { f.font.Size = size; });
}

int RichTextBox::CharFromPos(double x, double y) const {
    if (TextLength() == 0) return -1;
    const double wrapWidth = multiLine_ && Width() > 0 ? Width() : 0;
    return CharAtPoint(Parent().Env().Metrics(), Text(), Font(), wrapWidth, x, y,
                       [this](int unit) -> const ui::Font& { return formats_[formatOfUnit_[unit]].font; });
}

base::StoredDocument RichTextBox::LoadFile(const base::ProgramFolder& folder, std::string_view programPath,
                                           std::uintmax_t maxBytes) {
    std::vector<base::StyledRun> runs;
    base::StoredDocument reading = base::ReadStoredDocument(folder, programPath, maxBytes, &runs);
    if (!reading.HasText()) return reading;
    // Must come before ApplyRuns, as assigning the text resets every format. Change is therefore
    // raised before the document's formats are in place.
    SetText(reading.text);
    if (!runs.empty()) ApplyRuns(reading.text, runs);
    return reading;
}

// What the document does not give keeps the box's own font and colour.
void RichTextBox::ApplyRuns(const std::string& text, const std::vector<base::StyledRun>& runs) {
    // Runs start at byte offsets while formats go by UTF-16 unit, so both positions advance
    // together. If "é" takes two bytes, runs at bytes 0 and 2 of "éab" cover unit 0 and units 1 to
    // 2. The runs must be in ascending order, as the positions only move forward.
    std::size_t unit = 0, byte = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const base::TextStyle& s = runs[r].style;
        CharFormat f = BaseFormat();
        if (!s.fontName.empty()) f.font.Name = s.fontName;
        if (s.size > 0) f.font.Size = s.size;
        f.font.Bold = s.bold;
        f.font.Italic = s.italic;
        f.font.Underline = s.underline;
        if (s.color >= 0) f.color = s.color;
        const std::uint16_t id = Intern(f);
        // Units of the bytes before this run keep the format they had.
        const std::size_t begin = std::min(runs[r].begin, text.size());
        unit += std::size_t(utf16::Length(std::string_view(text).substr(byte, begin - byte)));
        byte = begin;
        // A run lasts until the next one begins, the last until the end of the text.
        const std::size_t end = r + 1 < runs.size() ? std::min(runs[r + 1].begin, text.size()) : text.size();
        const std::size_t units = std::size_t(utf16::Length(std::string_view(text).substr(byte, end - byte)));
        // The bound on the ids matters because a Change handler may have shortened the box's text
        // since it was loaded.
        for (std::size_t i = unit; i < unit + units && i < formatOfUnit_.size(); ++i) formatOfUnit_[i] = id;
        unit += units;
        byte = end;
    }
    caretFormat_ = formatOfUnit_.empty() ? BaseFormat() : formats_[formatOfUnit_[0]];
    Notify(Prop::Format);
}

void RichTextBox::SaveFile(const std::filesystem::path& path) const {
    if (!base::WriteDocumentText(path, Text())) throw Error("Can't save " + Path() + " to " + path.string());
}

void RichTextBox::AcceptTypedKey(int keyAscii) {
    // Locked stops typed keys only; SetSelText and the format setters work regardless.
    if (locked_) return;
    detail::TypeIntoSelection(*this, keyAscii, utf16::Encode(char32_t(keyAscii)));
}

void RichTextBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const RichTextBox&>(other);
    // Copied as a pair, since the ids mean nothing without the table they index.
    formats_ = o.formats_;
    formatOfUnit_ = o.formatOfUnit_;
    caretFormat_ = o.caretFormat_;
    scrollBars_ = o.scrollBars_;
    borderStyle_ = o.borderStyle_;
    locked_ = o.locked_;
    multiLine_ = o.multiLine_;
    hideSelection_ = o.hideSelection_;
    caretHidden_ = o.caretHidden_;
}

}  // namespace ui
