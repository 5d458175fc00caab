#include "app/progress_pacer.h"

#include <gtest/gtest.h>

TEST(ProgressPacer, AtMostOncePerIntervalUnlessForced)
{
    ProgressPacer pacer(40);
    struct Step {
        long now;
        bool force;
        bool due;
    } steps[] = {
        {0, false, true}, // the first step always shows
        {1, false, false},  {39, false, false}, {40, false, true},
        {41, false, false}, {45, true, true}, // forced, and the interval starts again
        {80, false, false}, {85, false, true},  {500, false, true},
        {12, false, true}, // the watch restarted for a new run
        {13, false, false},
    };
    for (const Step& s : steps)
        EXPECT_EQ(pacer.due(s.now, s.force), s.due) << "at " << s.now;
}

TEST(ProgressPacer, ManyFastStepsShowRarely)
{
    ProgressPacer pacer(40);
    int shown = 0;
    // 1568 variants of 0.1 ms each: 157 ms in all.
    for (int i = 0; i < 1568; ++i)
        if (pacer.due(i / 10, i == 0 || i == 1567))
            ++shown;
    EXPECT_GE(shown, 4);
    EXPECT_LE(shown, 6);
}

TEST(ProgressPacer, RestartedRunWaitsOneInterval)
{
    ProgressPacer pacer(100);
    pacer.restart(0);
    EXPECT_FALSE(pacer.due(0));
    EXPECT_FALSE(pacer.due(99));
    EXPECT_TRUE(pacer.due(0, true));
    EXPECT_TRUE(pacer.due(100));
    // A run restarted on a watch that went back to 0.
    pacer.restart(0);
    EXPECT_FALSE(pacer.due(60));
    EXPECT_TRUE(pacer.due(130));
}
