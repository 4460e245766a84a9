// GbConverter on Windows' code pages, for the tests to try each one.
#pragma once

#include "text/encoding/gb_converter.h"

namespace zentaro::text {

// 54936 is GB18030 itself; 936 (GBK) has only the two-byte characters, so the
// four-byte ones are computed (gb18030_four_byte.h) and the few two-byte
// codes where GBK and GB18030 differ are corrected.
std::unique_ptr<GbConverter> MakeWindowsGbConverter(unsigned codePage);
// The code page MakeSystemGbConverter uses: 54936 where Windows has it (not
// Wine 8), else 936.
unsigned SystemGbCodePage();

}  // namespace zentaro::text
