// A ceiling on single allocations through operator new for the life of a scope: a larger request
// throws std::bad_alloc. Code that sizes its memory from a file's numbers rather than from the
// file fails a test under it at once, instead of taking gigabytes first.
#pragma once

#include <cstddef>

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};
