/*
 * Translates positions between the key-sentence list and the whole lesson through one vector,
 * which the front-to-back scan in FromRecords leaves in ascending order.
 */
#include "reading/filter_index_map.h"

#include <algorithm>

#include "content/lesson_record.h"

namespace reading {

FilterIndexMap FilterIndexMap::FromRecords(const std::vector<std::string_view>& records) {
    FilterIndexMap map;
    for (size_t i = 0; i < records.size(); ++i) {
        if (content::EndsWithKeySenMark(records[i])) map.whole_.push_back(static_cast<int>(i) + 1);
    }
    return map;
}

int FilterIndexMap::WholeIndex(int filtered) const {
    if (filtered < 1 || filtered > Count()) return 0;
    return whole_[static_cast<size_t>(filtered) - 1];
}

int FilterIndexMap::FilteredIndex(int whole) const {
    // The binary search needs that ascending order: with {2, 5} stored, 5 gives 2, while 3 lands
    // on 5 and gives 0.
    const auto it = std::lower_bound(whole_.begin(), whole_.end(), whole);
    if (it == whole_.end() || *it != whole) return 0;
    return static_cast<int>(it - whole_.begin()) + 1;
}

}  // namespace reading
