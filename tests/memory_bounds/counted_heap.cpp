/*
 * Replaces the global operator new and delete so that allocations made through them are counted in
 * bytes. The new forms go through Take, which raises the live total and then the peak; the delete
 * forms go through Give, which lowers the total. To measure a step, call ResetPeak and Live before
 * it, and Peak after it. Under a sanitizer the operators are left out and the counters stay at
 * zero.
 */
#include "memory_bounds/counted_heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define COUNTED_HEAP_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define COUNTED_HEAP_OFF 1
#endif

namespace counted_heap {
namespace {

// Constant-initialized, so constructors of other globals can allocate before main and still be
// counted.
std::atomic<std::size_t> live{0}, peak{0};

}  // namespace

#ifdef COUNTED_HEAP_OFF
bool Counting() { return false; }
#else
bool Counting() { return true; }

namespace {

void* Take(std::size_t size, std::size_t alignment) {
    // aligned_alloc gets a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
    // malloc(0) may return null, which would look like failure, hence the 1.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size ? size : 1);
    if (!p) return nullptr;
    // Counts the usable size, not the requested one, because Give has only the pointer from which
    // to subtract the same figure.
    const std::size_t now = live += malloc_usable_size(p);
    std::size_t high = peak.load();
    // A failed exchange reloads high, so the loop ends once this total is stored or another
    // thread's peak is at least as high.
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
    return p;
}

void Give(void* p) {
    if (!p) return;
    live -= malloc_usable_size(p);
    std::free(p);
}

void* TakeOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Take(size, alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace
#endif

std::size_t Live() { return live; }
// Starts from the bytes still held, not zero, so callers subtract an earlier Live().
void ResetPeak() { peak = live.load(); }
std::size_t Peak() { return peak; }

}  // namespace counted_heap

#ifndef COUNTED_HEAP_OFF
using counted_heap::Give;
using counted_heap::Take;
using counted_heap::TakeOrThrow;
constexpr std::size_t kPlain = alignof(std::max_align_t);

void* operator new(std::size_t n) { return TakeOrThrow(n, kPlain); }
void* operator new[](std::size_t n) { return TakeOrThrow(n, kPlain); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Take(n, kPlain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Take(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return TakeOrThrow(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return TakeOrThrow(n, std::size_t(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Take(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Take(n, std::size_t(a));
}
// Size and alignment arguments can be ignored, since free takes memory from both malloc and
// aligned_alloc.
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete(void* p, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Give(p); }
#endif
