/*
 * Checks that completes runs a step and reports whether it returned normally. Any thrown value,
 * including a heap-allocated ESyntax pointer, becomes a failure text, with fixed fallbacks for a
 * missing message and for unknown types. It also checks that description_or_empty yields an empty
 * text when preparation fails.
 */
#include "forecast/completes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "fuzzy/syntax_error.h"
#include "tests/forecast/forecast_test_support.h"

using forecast_test::StubPredictor;

// The sanitizer build sees that a dropped ESyntax* is freed.
TEST(Completes, TellsWhetherTheStepFinishedAndDropsWhateverItThrows)
{
    struct Case {
        const char* label;
        std::function<void()> step;
        bool finished;
        const char* failure;
    };
    const Case cases[] = {
        {"finishes", [] {}, true, "untouched"},
        {"standard exception", [] { throw std::range_error("Universe cannot be empty"); }, false,
         "Universe cannot be empty"},
        {"engine syntax error", [] { throw new ESyntax("bad text", 0, nullptr); }, false, "bad text"},
        {"syntax error without a message", [] { throw new ESyntax(nullptr, 0, nullptr); }, false,
         "A rule text does not parse."},
        {"anything else", [] { throw 7; }, false, "An unknown failure."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bool ran = false;
        // The wrapper proves the step really runs. The two-argument form must leave the text
        // unchanged when the step finishes.
        EXPECT_EQ(wexal::completes([&] {
                      ran = true;
                      c.step();
                  }),
                  c.finished);
        EXPECT_TRUE(ran);
        std::string failure = "untouched";
        EXPECT_EQ(wexal::completes(c.step, failure), c.finished);
        EXPECT_EQ(failure, c.failure);
    }
}

TEST(DescriptionOrEmpty, APredictorThatCannotBePreparedHasNoDescription)
{
    StubPredictor p("p", doubleVector(8));
    p.setValues(doubleVector(3));
    EXPECT_EQ(wexal::description_or_empty(p), "stub p");
    // Four values meet the stub's trigger, so preparing throws and the description falls back to
    // the empty text.
    p.failWhenPreparedOn = 4;
    p.setValues(doubleVector(4));
    EXPECT_EQ(wexal::description_or_empty(p), "");
}
