// memchr for the Windows program, in place of the C runtime's. The checks
// search whole templates for bytes ('\n', '{', '<'...) through
// std::string_view::find, which calls memchr: glibc's reads 32 bytes at a
// step, msvcrt's as Wine has it reads one, which made the whole check of a
// 16 MiB template twice as slow as on Linux, over half of it in memchr
// (bench/windows_bench.sh). This one compares 16 bytes at a step with SSE2,
// which every x86-64 processor has. Linked into the program before the C
// runtime, so that the program and the libraries linked into it use it.
#include <emmintrin.h>

#include <cstddef>

extern "C" void* memchr(const void* start, int value, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(start);
    const auto byte = static_cast<unsigned char>(value);
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(byte));
    // Only whole blocks inside the range are loaded: nothing past its end is read.
    for (; size >= 16; p += 16, size -= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted));
        if (found != 0) return const_cast<unsigned char*>(p + __builtin_ctz(static_cast<unsigned>(found)));
    }
    for (; size > 0; ++p, --size) {
        if (*p == byte) return const_cast<unsigned char*>(p);
    }
    return nullptr;
}
