// File: bench/support/heap_counter.cpp
//
// The counting allocator of heap_counter.h: every block is counted by the
// size malloc gave it, on the way in and out. One program is one thread
// here; the counters are atomic all the same.
#include "bench/support/heap_counter.h"

#include <libxml/xmlmemory.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace taxslip::bench {
namespace {

// Keeps one running total of heap bytes and its highest value, fed by the global new and delete
// and by the hooks handed to libxml2. Both routes meet in the same malloc wrappers, so the total
// covers both kinds of block. A HeapPeak measures by resetting the shared high mark, so only the
// latest one started gives a meaningful figure.
std::atomic<size_t> inUse{0};
std::atomic<size_t> highest{0};

void added(size_t n) {
  // fetch_add returns the total before the addition, so n is added again to get the new one.
  const size_t now = inUse.fetch_add(n, std::memory_order_relaxed) + n;
  size_t seen = highest.load(std::memory_order_relaxed);
  // A failed exchange reloads `seen`, so the loop ends once the mark is at least `now`.
  while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void removed(size_t n) { inUse.fetch_sub(n, std::memory_order_relaxed); }

void* countedMalloc(size_t n) {
  void* p = std::malloc(n);
  if (p) added(malloc_usable_size(p));
  return p;
}

void countedFree(void* p) {
  if (!p) return;
  removed(malloc_usable_size(p));
  std::free(p);
}

void* countedRealloc(void* p, size_t n) {
  // Read before realloc, which may release the old block.
  const size_t before = p ? malloc_usable_size(p) : 0;
  void* q = std::realloc(p, n);
  if (!q) return nullptr;
  // Taking off the old size first keeps both sizes out of the peak: growing 100 bytes to 200
  // raises it by at most 100.
  removed(before);
  added(malloc_usable_size(q));
  return q;
}

char* countedStrdup(const char* s) {
  const size_t n = std::strlen(s) + 1;
  auto* p = static_cast<char*>(countedMalloc(n));
  if (p) std::memcpy(p, s, n);
  return p;
}

}  // namespace

void countLibxml2Allocations() {
  xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
}

size_t heapInUse() { return inUse.load(std::memory_order_relaxed); }

HeapPeak::HeapPeak() : start_(heapInUse()) { highest.store(start_, std::memory_order_relaxed); }

size_t HeapPeak::peak() const { return highest.load(std::memory_order_relaxed) - start_; }

}  // namespace taxslip::bench

void* operator new(size_t n) {
  // malloc(0) may return null, which would look like a failure here.
  if (void* p = taxslip::bench::countedMalloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { taxslip::bench::countedFree(p); }
void operator delete[](void* p) noexcept { taxslip::bench::countedFree(p); }
void operator delete(void* p, size_t) noexcept { taxslip::bench::countedFree(p); }
void operator delete[](void* p, size_t) noexcept { taxslip::bench::countedFree(p); }
