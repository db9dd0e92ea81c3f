/*
 * Keeps the rows of list boxes and combo boxes, and keeps the selection, the rows and the
 * control's Text in step. Whatever changes the selected row or its text goes through the virtual
 * SelectionChanged, which copies the row's text into Text; ComboBox overrides it because its box
 * can hold typed text. Indexes are checked before anything changes, so a refused call leaves the
 * list as it was.
 */
#include "ui/lists.h"

#include <algorithm>

#include "ui/utf16.h"

namespace ui {

// An empty list refuses every index, 0 included.
void ListControl::CheckIndex(int index, const char* what) const {
    if (index < 0 || index >= int(items_.size()))
        throw Error(std::string(what) + " of " + Path() + ": index " + std::to_string(index) + " outside 0 to " +
                    std::to_string(int(items_.size()) - 1));
}

void ListControl::AddItem(std::string_view text, int index) {
    if (index < -1 || index > int(items_.size()))
        throw Error("AddItem of " + Path() + ": index " + std::to_string(index) + " outside the list");
    if (index == -1) {
        index = int(items_.size());
        if (sorted_) {
            // The search relies on the rows being in order already. Equal texts go after those
            // present: adding "b" to "a", "b", "c" gives index 2. An explicit index skips this
            // step, even with Sorted on.
            auto it = std::upper_bound(items_.begin(), items_.end(), text,
                                       [](std::string_view t, const Item& i) { return t < i.text; });
            index = int(it - items_.begin());
        }
    }
    items_.insert(items_.begin() + index, Item{std::string(text), 0});
    // Keeps the same row selected: with row 1 selected, an insert at 1 moves the selection to 2.
    // With nothing selected, -1 is below any index and stays.
    if (listIndex_ >= index) ++listIndex_;
    newIndex_ = index;
    Notify(Prop::Items);
}

void ListControl::RemoveItem(int index) {
    CheckIndex(index, "RemoveItem");
    items_.erase(items_.begin() + index);
    if (listIndex_ == index) {
        // Set before SelectionChanged, which reads listIndex_ to find the text. No Click is raised
        // here.
        listIndex_ = -1;
        SelectionChanged();
    } else if (listIndex_ > index) {
        --listIndex_;
    }
    newIndex_ = -1;
    Notify(Prop::Items);
}

void ListControl::Clear() {
    items_.clear();
    newIndex_ = -1;
    topIndex_ = 0;
    if (listIndex_ != -1) {
        // With the rows gone, the old index must not reach SelectionChanged, which would look it
        // up in items_.
        listIndex_ = -1;
        SelectionChanged();
    }
    Notify(Prop::Items);
}

const std::string& ListControl::List(int index) const {
    CheckIndex(index, "List");
    return items_[index].text;
}

void ListControl::SetList(int index, std::string_view text) {
    CheckIndex(index, "List");
    items_[index].text = text;
    if (index == listIndex_) SelectionChanged();
    Notify(Prop::Items);
}

long ListControl::ItemData(int index) const {
    CheckIndex(index, "ItemData");
    return items_[index].data;
}

void ListControl::SetItemData(int index, long value) {
    CheckIndex(index, "ItemData");
    items_[index].data = value;
}

void ListControl::SetListIndex(int index) {
    if (index != -1) CheckIndex(index, "ListIndex");
    if (index == listIndex_) return;
    listIndex_ = index;
    // The text is stored before the notice and Click, so a handler already reads the new item's
    // text.
    SelectionChanged();
    Notify(Prop::Selection);
    RaiseClick();
}

void ListControl::SetTopIndex(int index) {
    CheckIndex(index, "TopIndex");
    if (index == topIndex_) return;
    topIndex_ = index;
    Notify(Prop::Selection);
}

void ListControl::SelectionChanged() { StoreText(listIndex_ >= 0 ? items_[listIndex_].text : ""); }

void ListControl::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const ListControl&>(other);
    items_ = o.items_;
    listIndex_ = o.listIndex_;
    topIndex_ = o.topIndex_;
    sorted_ = o.sorted_;
}

ListBox::ListBox(const ControlInit& init) : ListControl(init, Kind::ListBox) {
    SetSizeSilently(1215, 1035);
    SetBackColor(color::Window);
}

ComboBox::ComboBox(const ControlInit& init) : ListControl(init, Kind::ComboBox) {
    SetSizeSilently(1215, 300);
    SetBackColor(color::Window);
}

void ComboBox::SetStyle(int s) {
    if (s < 0 || s > 2) throw Error("Style of " + Path() + " must be 0 to 2");
    if (s == style_) return;
    style_ = s;
    Notify(Prop::Appearance);
}

void ComboBox::SelectionChanged() {
    // Choosing an item puts its text in the box without a Change event.
    if (ListIndex() >= 0) StoreText(List(ListIndex()));
    else if (style_ == 2) StoreText("");
}

void ComboBox::AcceptTypedKey(int keyAscii) {
    if (style_ == 2) return;  // a drop-down list takes no typing
    std::string t = Text();
    if (keyAscii == key::Back) {
        if (t.empty()) return;
        // Lengths are counted in UTF-16 units but the string is cut by bytes, hence the conversion
        // through ByteOffset.
        int len = utf16::Length(t);
        t.erase(utf16::ByteOffset(t, len - utf16::UnitsBefore(t, len)));
    } else if (keyAscii >= 32) {
        t += utf16::Encode(char32_t(keyAscii));
    } else {
        return;
    }
    SetText(t);
}

void ComboBox::CopyPropertiesFrom(const Control& other) {
    ListControl::CopyPropertiesFrom(other);
    style_ = static_cast<const ComboBox&>(other).style_;
}

}  // namespace ui
