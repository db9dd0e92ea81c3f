#pragma once
// The heaps of the program's threads. glibc gives each thread that allocates while the others
// hold theirs a heap of its own (up to eight per core), and keeps every one of them for good:
// the media engines' threads, each started at a first use, made one heap after another.
namespace program {

// How many heaps the threads share, unless MALLOC_ARENA_MAX in the environment says otherwise.
inline constexpr int kThreadHeaps = 2;

// Bounds the heaps to kThreadHeaps; to be called first in `main`, before any thread starts.
void BoundThreadHeaps();

}  // namespace program
