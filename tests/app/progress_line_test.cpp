#include "app/progress_line.h"

#include <gtest/gtest.h>

#include "tests/app/comma_locale.h"

namespace
{

struct ProgressCase {
    int i, n;
    long elapsedMs;
    unsigned long long memory;
    const char* count;
    const char* time;
};

const ProgressCase cases[] = {
    {0, 1568, 0, 0, "1/1568", "0s of 0s (est.), Mem: 0 Bytes."},
    // Under a second both the time and the estimate are 0.
    {0, 1568, 999, 52428800, "1/1568", "0s of 0s (est.), Mem: 52428800 Bytes."},
    {2, 1568, 500, 1, "3/1568", "0s of 0s (est.), Mem: 1 Bytes."},
    {2, 100, 12345, 4096, "3/100", "12s of 400s (est.), Mem: 4096 Bytes."},
    // The last variant: the estimate is the time passed.
    {99, 100, 50999, 7, "100/100", "50s of 50s (est.), Mem: 7 Bytes."},
    // 13 / 3 * 27 is just below 117 in double precision; the product is
    // rounded to single precision before the floor, which gives 117.
    {2, 13, 27500, 0, "3/13", "27s of 117s (est.), Mem: 0 Bytes."},
    // A truncating estimate: 10 / 3 * 2 = 6.67.
    {2, 10, 2000, 0, "3/10", "2s of 6s (est.), Mem: 0 Bytes."},
    {0, 1, 3600000, 18446744073709551615ull, "1/1",
     "3600s of 3600s (est.), Mem: 18446744073709551615 Bytes."},
};

} // namespace

TEST(ProgressLine, CountTimeEstimateAndMemory)
{
    for (const ProgressCase& c : cases) {
        const ProgressLine line = progress_line(c.i, c.n, c.elapsedMs, c.memory);
        EXPECT_EQ(line.count, c.count) << c.i << " of " << c.n;
        EXPECT_EQ(line.time, c.time) << c.i << " of " << c.n << " after " << c.elapsedMs << " ms";
    }
}

TEST(ProgressLine, SameUnderAGroupingCommaLocale)
{
    app_test::CommaLocale comma;
    for (const ProgressCase& c : cases) {
        const ProgressLine line = progress_line(c.i, c.n, c.elapsedMs, c.memory);
        EXPECT_EQ(line.count, c.count);
        EXPECT_EQ(line.time, c.time);
    }
}

TEST(ProgressLine, NoVariantDoneGivesNoEstimate)
{
    const ProgressLine line = progress_line(-1, 100, 5000, 0);
    EXPECT_EQ(line.count, "0/100");
    EXPECT_EQ(line.time, "5s of 0s (est.), Mem: 0 Bytes.");
}
