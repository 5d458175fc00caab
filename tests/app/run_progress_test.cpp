// The progress state of a run: which variants' labels show, which are kept
// for a Stop to show, and when the event loop turns.

#include "app/run_progress.h"

#include <gtest/gtest.h>

TEST(RunProgress, LabelsWithinAnIntervalWaitAndTheLastAlwaysShows)
{
    RunProgress run;
    run.restart(0);
    const struct {
        long now;
        int i;
        bool due;
        int unshownI; // -1: nothing kept
    } steps[] = {
        {5, 0, false, 0}, {50, 1, false, 1}, {120, 2, true, -1}, {130, 3, false, 3}, {140, 9, true, -1},
    };
    for (const auto& s : steps) {
        const bool due = run.variantDone(s.now, s.i, 10);
        EXPECT_EQ(due, s.due) << "variant " << s.i;
        if (due)
            run.shown();
        int i = -1, n = -1;
        EXPECT_EQ(run.unshown(i, n), s.unshownI >= 0) << "variant " << s.i;
        if (s.unshownI >= 0) {
            EXPECT_EQ(i, s.unshownI);
            EXPECT_EQ(n, 10);
        }
    }
}

TEST(RunProgress, ANewRunForgetsWhatTheLastDidNotShow)
{
    RunProgress run;
    run.restart(0);
    ASSERT_FALSE(run.variantDone(1, 0, 10));
    run.restart(0);
    int i = 0, n = 0;
    EXPECT_FALSE(run.unshown(i, n));
}

TEST(RunProgress, TheLoopTurnsAfterTheFirstVariantThenOncePerInterval)
{
    RunProgress run;
    run.restart(0);
    run.variantDone(2, 0, 10);
    EXPECT_TRUE(run.turnDue(2)); // a Stop queued before the run is seen at once
    run.variantDone(3, 1, 10);
    EXPECT_FALSE(run.turnDue(3));
    EXPECT_FALSE(run.turnDue(90));
    EXPECT_TRUE(run.turnDue(102));
    EXPECT_FALSE(run.turnDue(150));
}
