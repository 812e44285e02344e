#include "host/app/Heap.h"

#include <malloc.h>

namespace Quorvane::Heap {

void Configure()
{
    // Left alone, the threshold rises to the largest block ever freed, and each thread then hoards pictures' worth.
    constexpr int LargeBlockBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

void Trim()
{
    malloc_trim(0);
}

}
