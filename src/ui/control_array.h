#pragma once
// A control array: elements share a name and differ by Index. Element 0 is the
// template made with the form; Load(i) makes element i as a copy of it (every
// property except Visible, which starts False as the platform does; menu items
// copy Visible too). Unload
// removes an element made by Load. Events can be bound once for the whole array
// (they receive the index), e.g. `Label1.Click = [this](int i) { ... };`.
#include <string>
#include <typeinfo>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace ui {

class ControlArrayBase : public ArrayEvents {
public:
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;
    // Elements stay with the form; they stop raising this array's events.
    virtual ~ControlArrayBase();

    const std::string& Name() const { return name_; }
    Form& Parent() const { return form_; }
    // Highest loaded index; -1 when empty.
    int UBound() const;
    int LBound() const;
    // Number of loaded elements.
    int Count() const;
    bool Exists(int i) const { return i >= 0 && i < int(items_.size()) && items_[i]; }
    Control* ElementAt(int i) const { return Exists(i) ? items_[i] : nullptr; }
    void Unload(int i);

protected:
    ControlArrayBase(Form& f, std::string name) : form_(f), name_(std::move(name)) { form_.RegisterArray(*this); }
    void CheckLoadable(int i) const;
    [[noreturn]] void ThrowMissing(int i) const;
    void Place(int i, Control* c);
    ControlInit MakeInit(int i) { return ControlInit(form_, name_, i); }
    static void HideNew(Control& c) {
        if (c.StartsHiddenWhenLoaded()) c.visible_ = false;
    }

    Form& form_;
    std::string name_;
    std::vector<Control*> items_;  // index -> element, nullptr where not loaded
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    // Creates element 0, the template.
    ControlArray(Form& f, std::string name) : ControlArrayBase(f, std::move(name)) {
        T& t = form_.Add<T>(name_, 0);
        Place(0, &t);
    }
    // Menu arrays live under a parent menu; element 0 is made with the caption given.
    ControlArray(Form& f, std::string name, Menu* parentMenu,
                 std::string_view caption = "") requires std::is_same_v<T, Menu>
        : ControlArrayBase(f, std::move(name)) {
        Menu& m = form_.AddMenu(name_, caption, parentMenu, 0);
        Place(0, &m);
    }

    T& operator[](int i) const {
        if (!Exists(i)) ThrowMissing(i);
        return static_cast<T&>(*items_[i]);
    }
    T& operator()(int i) const { return (*this)[i]; }

    // Makes element i as a copy of element 0 (or of the lowest element left).
    T& Load(int i) {
        CheckLoadable(i);
        const Control* tpl = items_.empty() ? nullptr : FirstElement();
        auto p = std::make_unique<T>(MakeInit(i));
        T& ref = *p;
        if (tpl) ref.CopyPropertiesFrom(*tpl);
        HideNew(ref);
        form_.Adopt(std::move(p), false);
        Place(i, &ref);
        ref.OnLoadedFrom(tpl, PreviousElement(i));
        form_.AnnounceCreated(ref);
        return ref;
    }

    // Element i made anew, as Unload(i) and then Load(i) would make it (the front end sees
    // the old one destroyed and a new one created), in the old one's memory. An element whose
    // own event is running (a row whose menu deletes it from the list) is made anew in its own
    // object, which that event's code still runs in: its properties, place and look are the
    // template's as for a new one; the handlers given to it alone stay.
    T& Reload(int i) {
        if (!Exists(i)) return Load(i);
        if (i == 0 || typeid(*items_[i]) != typeid(T)) {
            Unload(i);  // refuses the template
            return Load(i);
        }
        T& old = static_cast<T&>(*items_[i]);
        if (old.IsRaisingEvent()) {
            form_.ReleaseRaising(old);
            return Renewed(i, old);
        }
        const ControlInit init = MakeInit(i);
        form_.Release(old);  // throws, keeping the element, as Unload does
        items_[i] = nullptr;
        return Renewed(i, form_.Remake(old, init));
    }

    // Element i, made by Load first when it does not exist yet.
    T& LoadIfMissing(int i) { return Exists(i) ? (*this)[i] : Load(i); }

    // Iteration over loaded elements in index order.
    class iterator {
    public:
        iterator(const ControlArray* a, int i) : a_(a), i_(i) { Skip(); }
        T& operator*() const { return (*a_)[i_]; }
        iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        void Skip() {
            while (i_ < int(a_->items_.size()) && !a_->items_[i_]) ++i_;
        }
        const ControlArray* a_;
        int i_;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, int(items_.size())); }

private:
    // The template's properties given to element i made anew in ref, which is announced.
    T& Renewed(int i, T& ref) {
        const Control* tpl = FirstElement();
        ref.CopyPropertiesFrom(*tpl);
        HideNew(ref);
        Place(i, &ref);
        ref.OnLoadedFrom(tpl, PreviousElement(i));
        form_.AnnounceCreated(ref);
        return ref;
    }
    const Control* FirstElement() const {
        for (Control* c : items_)
            if (c) return c;
        return nullptr;
    }
    // The element loaded with the highest index below i (menu items go after it).
    Control* PreviousElement(int i) const {
        for (int j = i - 1; j >= 0; --j)
            if (Exists(j)) return items_[j];
        return nullptr;
    }
};

// Element i of each array, made where it does not exist yet, in the order given (the
// order in which new elements are stacked).
template <class... Arrays>
void LoadIfMissing(int i, Arrays&... arrays) {
    (arrays.LoadIfMissing(i), ...);
}

}  // namespace ui
