#include "main/thread_heaps.h"

#include <malloc.h>

#include <cstdlib>

namespace program {

void BoundThreadHeaps() {
    // A bound given in the environment is the one glibc already took.
    if (const char* given = std::getenv("MALLOC_ARENA_MAX"); given && *given) return;
    mallopt(M_ARENA_MAX, kThreadHeaps);
}

}  // namespace program
