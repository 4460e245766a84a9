// Answers kept within their budget, the least recently asked dropped first.
#include <gtest/gtest.h>

#include "dedecms/site/answer_cache.h"

namespace zentaro::dedecms::site {
namespace {

// Makes a one-column answer of `rows` rows, each a string of bytesEach 'x' characters, so its size
// grows with both arguments.
QueryResult Answer(std::size_t rows, std::size_t bytesEach) {
    QueryResult answer;
    answer.columns = {"id"};
    for (std::size_t r = 0; r < rows; ++r) answer.rows.push_back({std::string(bytesEach, 'x')});
    return answer;
}

TEST(AnswerCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyAsked) {
    const QueryResult answer = Answer(4, 100);
    const std::size_t each = AnswerBytes("SELECT 1", answer);
    // The budget is four and a half times one answer, so all four fit but a fifth forces one out.
    AnswerCache cache(each * 4 + each / 2);
    for (const char* statement : {"SELECT 1", "SELECT 2", "SELECT 3", "SELECT 4"}) cache.Keep(statement, answer);
    ASSERT_NE(cache.Find("SELECT 1"), nullptr);  // now the most recently asked
    cache.Keep("SELECT 5", answer);              // drops SELECT 2
    EXPECT_NE(cache.Find("SELECT 1"), nullptr);
    EXPECT_EQ(cache.Find("SELECT 2"), nullptr);
    EXPECT_NE(cache.Find("SELECT 3"), nullptr);
    ASSERT_NE(cache.Find("SELECT 5"), nullptr);
    EXPECT_EQ(cache.Find("SELECT 5")->rows, answer.rows);
    EXPECT_LE(cache.bytes(), each * 4 + each / 2);
    EXPECT_EQ(cache.size(), 4u);
}

// A quarter of the 40000-byte budget is 10000 bytes. Ten rows of ten bytes fall well under it and
// a hundred rows of a hundred bytes go over it, so only the large answer is refused, although the
// cache has room.
TEST(AnswerCache, AnAnswerOverAQuarterOfTheBudgetIsNotKept) {
    AnswerCache cache(40000);
    cache.Keep("SELECT small", Answer(10, 10));
    cache.Keep("SELECT large", Answer(100, 100));  // about 12,000 bytes
    EXPECT_NE(cache.Find("SELECT small"), nullptr);
    EXPECT_EQ(cache.Find("SELECT large"), nullptr);
}

TEST(AnswerCache, StatementsDifferingInAnyByteAreApart) {
    // Keys are the statements byte for byte: a changed letter case or a trailing space is a miss.
    AnswerCache cache(1 << 20);
    cache.Keep("SELECT id FROM t WHERE k='a'", Answer(1, 1));
    EXPECT_EQ(cache.Find("SELECT id FROM t WHERE k='A'"), nullptr);
    EXPECT_EQ(cache.Find("SELECT id FROM t WHERE k='a' "), nullptr);
    EXPECT_NE(cache.Find("SELECT id FROM t WHERE k='a'"), nullptr);
}

}  // namespace
}  // namespace zentaro::dedecms::site
