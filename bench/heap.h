#pragma once

#include <cstddef>

#include <malloc.h>

namespace zelmor::bench {

// The heap's bytes in use, as glibc counts them: the chunks of its arenas and
// the large blocks it maps on their own.
inline size_t HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace zelmor::bench
