// Fuzz target for the study-data and word-data lists. The input is the bytes of a stored
// file, then (after a NUL byte) an entry to add. What start-up keeps of the text holds every entry
// the text holds, in order, and is read back the same; adding an entry keeps every entry
// and adds it once; and the document the exit writes reads back as that list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/document.h"
#include "fuzz_input.h"
#include "scores/study_counts.h"

namespace {

std::vector<std::string> Entries(std::string_view text) {
    std::vector<std::string> entries;
    for (std::string_view entry : scores::DataEntries(text)) entries.emplace_back(entry);
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = fuzz::Pieces(fuzz::AsText(data, size), 2);
    // The first piece as the bytes of the file: the text start-up reads from it.
    const std::string stored = base::DocumentBytesToText(pieces[0]);
    const std::vector<std::string> read = Entries(stored);

    const std::string kept = scores::WellFormedDataText(stored);
    FUZZ_REQUIRE(kept.starts_with('*') && kept.ends_with('*'));
    FUZZ_REQUIRE(Entries(kept) == read);
    FUZZ_REQUIRE(scores::DataKeyCount(kept) == int(read.size()));
    FUZZ_REQUIRE(scores::WellFormedDataText(kept) == kept);

    // The same entry added to the kept list, and to the text as it was stored when that
    // lacks a mark at an end (which the append mends first).
    const std::string_view entry = pieces.size() > 1 ? pieces[1] : std::string_view("21");
    if (scores::IsDataEntry(entry)) {
        std::vector<std::string> want = read;
        const bool isNew = std::find(want.begin(), want.end(), entry) == want.end();
        if (isNew) want.emplace_back(entry);
        std::vector<std::string> texts = {kept};
        if (!stored.starts_with('*') || !stored.ends_with('*')) texts.push_back(stored);
        for (std::string& text : texts) {
            FUZZ_REQUIRE(scores::AddDataEntry(text, entry) == isNew);
            FUZZ_REQUIRE(Entries(text) == want);
            FUZZ_REQUIRE(!scores::AddDataEntry(text, entry));
        }
    }

    // The exit saves the kept list as a document; the next start reads the same list.
    const std::string document = base::MakeRtf(kept);
    FUZZ_REQUIRE(scores::WellFormedDataText(base::DocumentBytesToText(document)) == kept);
    return 0;
}
