/*
 * Scans text for a byte followed by either of two bytes, or for any of up to four bytes. With SSE2
 * each step compares 16 positions at once and takes the lowest set bit of the match mask as the
 * first hit. A byte-by-byte loop then covers the remaining tail, or the whole text when SSE2 is
 * absent.
 */
#include "dedecms/reading/byte_pairs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zentaro::dedecms {

std::size_t FindBytePair(std::string_view text, std::size_t from, char first, char next, char otherNext) {
    std::size_t p = from;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i nexts = _mm_set1_epi8(next);
    const __m128i otherNexts = _mm_set1_epi8(otherNext);
    // The second load reads bytes p+1 to p+16, so a step needs 17 bytes. For a 40-byte text
    // searched from 0, steps run at 0 and 16, and the tail loop checks 32 to 38.
    for (; p + 17 <= text.size(); p += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + p));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + p + 1));
        const __m128i followed = _mm_or_si128(_mm_cmpeq_epi8(after, nexts), _mm_cmpeq_epi8(after, otherNexts));
        // Bit k is set when byte p+k matches `first` and byte p+k+1 matches either follower, so
        // ctz gives the earliest pair in this block.
        const int mask = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, firsts), followed));
        if (mask != 0) return p + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    // The loop stops one byte before the end because the last byte has no byte after it.
    for (; p + 1 < text.size(); ++p) {
        if (text[p] == first && (text[p + 1] == next || text[p + 1] == otherNext)) return p;
    }
    return std::string_view::npos;
}

std::size_t FindAnyOf(std::string_view text, std::size_t from, char a, char b, char c) {
    // Passing c again as d adds a duplicate comparison that cannot change the result.
    return FindAnyOf(text, from, a, b, c, c);
}

std::size_t FindAnyOf(std::string_view text, std::size_t from, char a, char b, char c, char d) {
    std::size_t p = from;
#if defined(__SSE2__)
    const __m128i as = _mm_set1_epi8(a);
    const __m128i bs = _mm_set1_epi8(b);
    const __m128i cs = _mm_set1_epi8(c);
    const __m128i ds = _mm_set1_epi8(d);
    for (; p + 16 <= text.size(); p += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + p));
        const __m128i any = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(here, as), _mm_cmpeq_epi8(here, bs)),
                                         _mm_or_si128(_mm_cmpeq_epi8(here, cs), _mm_cmpeq_epi8(here, ds)));
        const int mask = _mm_movemask_epi8(any);
        if (mask != 0) return p + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; p < text.size(); ++p) {
        if (text[p] == a || text[p] == b || text[p] == c || text[p] == d) return p;
    }
    return std::string_view::npos;
}

}  // namespace zentaro::dedecms
