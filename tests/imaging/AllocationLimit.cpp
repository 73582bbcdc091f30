#include "AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_limit{0};  // 0: none

}  // namespace

AllocationLimit::AllocationLimit(std::size_t bytes) { g_limit = bytes; }
AllocationLimit::~AllocationLimit() { g_limit = 0; }

// The test program's own operator new, so that the limit sees every allocation of the code.
void* operator new(std::size_t size)
{
    const std::size_t limit = g_limit;
    if (limit && size > limit)
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
