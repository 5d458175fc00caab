/*
 * Checks grow_forecasts, which extends a forecast array up to a requested horizon by calling a
 * function for each missing horizon in turn, and returns that horizon's forecast. The tests cover
 * rollback to the last good horizon on failure, the order and reuse of computed horizons, and the
 * errors for an array reset during computing and for a horizon too large to store.
 */
#include "forecast/cached_predictor.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

using wexal::grow_forecasts;

// Both the cached predictors and the rule predictor keep their forecasts
// through this helper, so its rollback decides what a retry computes.
TEST(GrowForecasts, AFailureKeepsOnlyTheForecastsComputedBeforeIt)
{
    struct Case {
        const char* label;
        std::size_t keptBefore;
        unsigned requested;
        unsigned failAt;
        std::size_t keptAfter;
    };
    // failAt is the horizon that throws, and kept ends with every horizon before it. For example,
    // failing at 2 leaves 0 and 1; with three old forecasts and a failure at 3, the old three
    // remain.
    const Case cases[] = {
        {"fails on the first new horizon", 0, 4, 0, 0},
        {"fails in the middle", 0, 4, 2, 2},
        {"fails on the requested horizon", 0, 4, 4, 4},
        {"old forecasts survive a failure", 3, 6, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        doubleVector kept(c.keptBefore);
        for (std::size_t t = 0; t < c.keptBefore; ++t)
            kept[t] = 100.0 + t;
        EXPECT_THROW(grow_forecasts(kept, c.requested,
                                    [&](unsigned t) -> double {
                                        if (t == c.failAt)
                                            throw std::runtime_error("failed");
                                        return 10.0 * t;
                                    }),
                     std::runtime_error);
        ASSERT_EQ(kept.size(), c.keptAfter);
        for (std::size_t t = 0; t < c.keptAfter; ++t)
            EXPECT_EQ(kept[t], t < c.keptBefore ? 100.0 + t : 10.0 * t);
    }
}

TEST(GrowForecasts, ComputesOnlyTheMissingHorizonsInAscendingOrderAndEachReadsTheEarlierOnes)
{
    doubleVector kept;
    std::vector<unsigned> order;
    auto sumOfEarlier = [&](unsigned t) {
        order.push_back(t);
        // The array already reaches the requested horizon while t is computed.
        EXPECT_GE(kept.size(), t + 1u);
        // Each forecast is 1 plus all earlier ones: 1, 2, 4, 8, 16.
        double s = 1;
        for (unsigned k = 0; k < t; ++k)
            s += kept[k];
        return s;
    };
    // Horizon 3 computes 0 to 3 and returns 8. Horizon 1 is already stored and computes nothing,
    // and horizon 4 adds only itself, giving 16.
    EXPECT_EQ(grow_forecasts(kept, 3, sumOfEarlier), 8.0);
    EXPECT_EQ(grow_forecasts(kept, 1, sumOfEarlier), 2.0);
    EXPECT_EQ(grow_forecasts(kept, 4, sumOfEarlier), 16.0);
    EXPECT_EQ(order, (std::vector<unsigned>{0, 1, 2, 3, 4}));
}

TEST(GrowForecasts, AResetDuringTheComputingAndTheLargestHorizonAreErrors)
{
    doubleVector kept;
    try {
        grow_forecasts(kept, 2, [&](unsigned) {
            // Clearing the array inside the function must be noticed, and the array stays empty
            // afterwards.
            kept = doubleVector();
            return 1.0;
        });
        ADD_FAILURE() << "a reset went unnoticed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The forecasts were reset while they were being computed.");
    }
    EXPECT_EQ(kept.size(), 0u);
    try {
        // Horizon t needs an array of t + 1 entries, which UINT_MAX cannot have, so it is refused
        // with length_error.
        grow_forecasts(kept, UINT_MAX, [](unsigned) { return 0.0; });
        ADD_FAILURE() << "the largest horizon was accepted";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "Forecast horizon out of range.");
    }
}
