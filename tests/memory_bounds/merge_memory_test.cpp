// The merge of a dictionary-sized file holds a few megabytes at most, whether it finds both
// sides' changes or gives up on too many.
#include <gtest/gtest.h>

#include <string>

#include "base/record_merge.h"
#include "memory_bounds/counted_heap.h"

namespace merge_memory_test {

using namespace base;

constexpr std::size_t kMiB = 1024 * 1024;

// About 1 MB of dictionary entries.
std::string Entries(const std::string& prefix) {
    std::string text = "$";
    for (int i = 0; text.size() < kMiB; ++i) text += prefix + std::to_string(i) + "[f]a meaning of it$";
    return text;
}

struct Measured {
    std::optional<std::string> merged;
    std::size_t peak;  // the most the merge held at once, beyond what was there before
};

Measured MergeMeasured(const MergeBase& base, const std::string& ours, const std::string& theirs) {
    counted_heap::ResetPeak();
    const std::size_t before = counted_heap::Live();
    Measured m{MergeRecords(base, ours, theirs), 0};
    m.peak = counted_heap::Peak() - before;
    return m;
}

class MergeMemory : public testing::Test {
protected:
    void SetUp() override {
        if (!counted_heap::Counting()) GTEST_SKIP() << "the sanitizer owns the heap in this build";
    }
    const std::string base_ = Entries("word");
    const MergeBase kept_ = MakeMergeBase(base_);
};

TEST_F(MergeMemory, AMergeThatGivesUpStaysWithinItsBound) {
    // Every entry changed here, one added outside: far more edits than the search takes on.
    const std::string ours = Entries("other"), theirs = base_ + "added[x]new$";
    const Measured m = MergeMeasured(kept_, ours, theirs);
    EXPECT_EQ(m.merged, std::nullopt);
    EXPECT_LT(m.peak, 4 * kMiB);
}

TEST_F(MergeMemory, AMergeOfManyChangesStaysWithinItsBound) {
    // Every 25th entry changed here, another set outside: thousands of edits, all merged.
    std::string ours = "$", theirs = "$";
    int i = 0;
    for (const std::string_view entry : SplitAfter(std::string_view(base_).substr(1), "$")) {
        ours += i % 25 == 3 ? "mine" + std::to_string(i) + "$" : std::string(entry);
        theirs += i % 25 == 7 ? "theirs" + std::to_string(i) + "$" : std::string(entry);
        ++i;
    }
    const Measured m = MergeMeasured(kept_, ours, theirs);
    ASSERT_TRUE(m.merged);
    EXPECT_NE(m.merged->find("mine3$"), std::string::npos);
    EXPECT_NE(m.merged->find("theirs7$"), std::string::npos);
    // The merged text itself is a megabyte of it.
    EXPECT_LT(m.peak, 8 * kMiB);
}

// What a session keeps to merge against is far less than the text.
TEST_F(MergeMemory, TheBaseKeptIsNoCopyOfALargeText) {
    counted_heap::ResetPeak();
    const std::size_t before = counted_heap::Live();
    const MergeBase kept = MakeMergeBase(base_);
    EXPECT_LT(counted_heap::Live() - before, base_.size() / 3);
}

}  // namespace merge_memory_test
