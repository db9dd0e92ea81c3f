#pragma once
// ListBox and ComboBox. Items are texts with an ItemData number; ListIndex is
// -1 when nothing is selected. Setting ListIndex to another item raises Click
// and makes Text the item's text.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ListControl : public Control {
public:
    bool CanFocus() const override { return true; }

    // index -1 appends; with Sorted the item goes to its sorted place.
    void AddItem(std::string_view text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return int(items_.size()); }
    const std::string& List(int index) const;
    void SetList(int index, std::string_view text);
    long ItemData(int index) const;
    void SetItemData(int index, long value);
    // The index of the last added item (the classic NewIndex), -1 if none.
    int NewIndex() const { return newIndex_; }

    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool b) { sorted_ = b; }

    void CopyPropertiesFrom(const Control& other) override;

protected:
    ListControl(const ControlInit& init, Kind k) : Control(init, k) {}
    // The Text that goes with a new selection.
    virtual void SelectionChanged();

private:
    struct Item {
        std::string text;
        long data = 0;
    };
    void CheckIndex(int index, const char* what) const;
    std::vector<Item> items_;
    int listIndex_ = -1;
    int topIndex_ = 0;
    int newIndex_ = -1;
    bool sorted_ = false;
};

class ListBox : public ListControl {
public:
    explicit ListBox(const ControlInit& init);
};

// Style 0: a text box with a drop-down list; 2: a drop-down list only.
class ComboBox : public ListControl {
public:
    explicit ComboBox(const ControlInit& init);
    int Style() const { return style_; }
    void SetStyle(int s);
    void AcceptTypedKey(int keyAscii) override;
    void CopyPropertiesFrom(const Control& other) override;

protected:
    void SelectionChanged() override;

private:
    int style_ = 0;
};

}  // namespace ui
