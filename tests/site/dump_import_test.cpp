#include <gtest/gtest.h>

#include "site_fixture.h"

namespace zentaro::dedecms::site {
namespace {

TEST(DumpImport, Smoke) {
    EXPECT_TRUE(testing::OpenOracleSite());
}

}  // namespace
}  // namespace zentaro::dedecms::site
