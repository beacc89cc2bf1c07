// File: bench/support/heap_counter.h
//
// A counting allocator for the benchmarks that report memory: linking
// heap_counter.cpp into a benchmark program replaces the global operator new
// and delete with ones that count the bytes in use, and
// `countLibxml2Allocations` makes libxml2 allocate through the same count.
// `HeapPeak` then tells the most bytes in use at once during a stretch of
// the program, above what was in use at its start, so that two paths run in
// one process are measured apart.
#pragma once

#include <cstddef>

namespace taxslip::bench {

// Makes libxml2 allocate through the count; call before libxml2's first use.
void countLibxml2Allocations();

// The bytes in use now.
size_t heapInUse();

class HeapPeak {
 public:
  HeapPeak();  // starts the stretch
  // The most bytes in use at once since the start, above those in use at the start.
  size_t peak() const;

 private:
  size_t start_;
};

}  // namespace taxslip::bench
