#include "ui/control_array.h"

namespace ui {

ControlArrayBase::~ControlArrayBase() {
    for (Control* c : items_)
        if (c) c->arrayEvents_ = nullptr;
    form_.UnregisterArray(*this);
}

int ControlArrayBase::UBound() const {
    for (int i = int(items_.size()) - 1; i >= 0; --i)
        if (items_[i]) return i;
    return -1;
}

int ControlArrayBase::LBound() const {
    for (int i = 0; i < int(items_.size()); ++i)
        if (items_[i]) return i;
    return -1;
}

int ControlArrayBase::Count() const {
    int n = 0;
    for (Control* c : items_) n += c != nullptr;
    return n;
}

void ControlArrayBase::ThrowMissing(int i) const {
    if (i < 0 || i > UBound())
        throw Error("Index " + std::to_string(i) + " of " + name_ + " is beyond UBound " + std::to_string(UBound()));
    throw Error(name_ + "(" + std::to_string(i) + ") is not loaded");
}

// There is no upper bound: a long lesson needs more full-text word labels than the
// classic platform's 16-bit indices reached, and nothing here depends on one.
void ControlArrayBase::CheckLoadable(int i) const {
    if (i < 0) throw Error("Can't load " + name_ + "(" + std::to_string(i) + "): negative index");
    if (Exists(i)) throw Error(name_ + "(" + std::to_string(i) + ") is already loaded");
}

void ControlArrayBase::Place(int i, Control* c) {
    if (i >= int(items_.size())) items_.resize(i + 1, nullptr);
    items_[i] = c;
    c->arrayEvents_ = this;
}

void ControlArrayBase::Unload(int i) {
    if (!Exists(i)) ThrowMissing(i);
    if (i == 0) throw Error("Can't unload " + name_ + "(0): it is the array's template");
    Control* c = items_[i];
    form_.Destroy(*c);  // throws (and keeps the element) when it still contains controls
    items_[i] = nullptr;
    while (!items_.empty() && !items_.back()) items_.pop_back();
}

}  // namespace ui
