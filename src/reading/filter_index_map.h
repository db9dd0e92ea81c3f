#pragma once
// While the key-sentence filter is on, the loaded lesson holds the key sentences alone and
// Label2 every record of the whole lesson. This map says which whole-lesson record each
// filtered sentence is. Every edit of a record while the filter is on writes the copy the
// map names: sentences are never matched by their text, since two untimed custom-book
// sentences ("0#0") share their start and end.
#include <string_view>
#include <vector>

namespace reading {

class FilterIndexMap {
public:
    // The map of a whole lesson's records: its key sentences ("@#" at the end), in order.
    static FilterIndexMap FromRecords(const std::vector<std::string_view>& records);

    // The whole-lesson index (1-based) of filtered sentence `filtered`; 0 when there is none.
    int WholeIndex(int filtered) const;
    // The filtered index of whole-lesson record `whole`; 0 when the filter does not show it.
    int FilteredIndex(int whole) const;
    int Count() const { return static_cast<int>(whole_.size()); }
    void Clear() { whole_.clear(); }

private:
    std::vector<int> whole_;  // element k - 1: the whole-lesson index of filtered sentence k
};

}  // namespace reading
