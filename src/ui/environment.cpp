/*
 * Keeps the list of live forms in creation order and tells the observer, if set, of arrivals and
 * departures.
 */
#include "ui/environment.h"

#include <algorithm>

namespace ui {

void Environment::Register(Form& f) {
    forms_.push_back(&f);
    if (formsObserver_) formsObserver_->FormCreated(f);
}

void Environment::Unregister(Form& f) {
    if (formsObserver_) formsObserver_->FormDestroyed(f);
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end());
}

}  // namespace ui
