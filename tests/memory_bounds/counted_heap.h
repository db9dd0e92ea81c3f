#pragma once
// The heap of this test program, counted: every operator new and delete of the program goes
// through counters, so that a test can read the most memory a step held at once.
#include <cstddef>

namespace counted_heap {

// Whether the counters see the heap (not in a build whose sanitizer owns operator new).
bool Counting();
// The bytes allocated and not yet freed.
std::size_t Live();
// From now on, the highest Live() is measured afresh; Peak() gives it.
void ResetPeak();
std::size_t Peak();

}  // namespace counted_heap
