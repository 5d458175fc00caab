/*
 * Unit tests for the series types: Serie's range checks, assignment and value sharing, its stream
 * and value-line formatting, Predictor's split between stored values and forecasts,
 * CachedPredictor's ordered cache, and the select helpers. Each test builds series from ramp or
 * literal vectors and drives them through one interface. It then compares values, thrown messages,
 * or call counters kept by small local subclasses. The counters on setValues, getReady and
 * computePrediction let a test see when assignment, preparation or recomputation actually
 * happened.
 */
#include "forecast/cached_predictor.h"
#include "forecast/predictor.h"
#include "forecast/select.h"
#include "forecast/serie.h"
#include "forecast/value_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kit/yasper/yasper.h"
#include "numeric/formatting.h"
#include "tests/forecast/forecast_test_support.h"

using namespace wexal;
using forecast_test::ramp;
using forecast_test::StubPredictor;

namespace
{

// Returns the what() text of the std::out_of_range thrown by s[i] or, with viaSetValue, by
// setValue(i, 1.0). Other exceptions propagate, and "no exception" marks that the access did not
// throw, so both doors can be held to one expected message.
std::string out_of_range_text(Serie& s, unsigned i, bool viaSetValue)
{
    try {
        if (viaSetValue)
            s.setValue(i, 1.0);
        else
            s[i];
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace

TEST(Serie, CheckRangeTexts)
{
    // Each case pairs a length n and an index i with the expected text, whose range is <0, n − 1>.
    // For n = 0 the unsigned n − 1 wraps, so the empty series prints the largest bound, and i = 10
    // on n = 10 shows that end itself is out of range.
    struct Case {
        unsigned n, i;
        const char* text;
    } cases[] = {
        {10, 12, "Index 12 out of range <0, 9>"},
        {10, 10, "Index 10 out of range <0, 9>"},
        {0, 0, "Index 0 out of range <0, 4294967295>"},
        {1, 4294967295u, "Index 4294967295 out of range <0, 0>"},
    };
    for (const Case& c : cases) {
        Serie s(ramp(c.n));
        EXPECT_EQ(out_of_range_text(s, c.i, false), c.text) << c.n << " " << c.i;
        EXPECT_EQ(out_of_range_text(s, c.i, true), c.text) << c.n << " " << c.i;
    }
    // The last value of ramp(10) reads 10.0, and a plain Serie's end() equals its size.
    Serie s(ramp(10));
    EXPECT_EQ(s[9], 10.0);
    EXPECT_EQ(s.end(), 10u);
}

namespace
{
// Counts calls of the virtual setValues, so a test can see whether Serie's assignment routes
// through it; the using declaration keeps the base operator= from being hidden by the implicit
// one.
class CountingSerie : public Serie
{
  public:
    using Serie::operator=;
    void setValues(wexal::SerieValues v) override
    {
        ++calls;
        Serie::setValues(v);
    }
    int calls = 0;
};
} // namespace

TEST(Serie, AssignmentGoesThroughSetValuesExceptToItself)
{
    CountingSerie s;
    Serie source(doubleVector{1, 2});
    Serie& asBase = s;
    // Assigning through the base reference hands the values to setValues exactly once, as the
    // counter shows.
    asBase = source;
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.getValues(), (doubleVector{1, 2}));
    // Self-assignment is skipped: the counter stays at 1 and the values are unchanged.
    asBase = s;
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.getValues(), (doubleVector{1, 2}));
}

namespace
{
// Address of the first stored value, used to tell whether two series read the same storage.
const double* storage(const Serie& s) { return s.getValues().data(); }
} // namespace

// Series that hold the same values, however they came to: a change of one,
// through any door, reaches no other.
TEST(Serie, AChangeOfOneSeriesValuesReachesNoOtherSeries)
{
    // Three ways a second series comes to hold the first's values: taking its sharedValues
    // directly, passing them through a middle series, or plain assignment.
    struct Pair {
        const char* how;
        void (*make)(Serie& first, Serie& second);
    } pairs[] = {
        {"shared", [](Serie& first, Serie& second) { second.setValues(first.sharedValues()); }},
        {"shared twice",
         [](Serie& first, Serie& second) {
             Serie middle;
             middle.setValues(first.sharedValues());
             second.setValues(middle.sharedValues());
         }},
        {"assigned", [](Serie& first, Serie& second) { second = first; }},
    };
    // Three ways to write into a series; the text "1 9 3" read from the stream gives the same {1,
    // 9, 3} as the other two writes.
    struct Change {
        const char* how;
        void (*apply)(Serie&);
    } changes[] = {
        {"setValue", [](Serie& s) { s.setValue(1, 9); }},
        {"getValues", [](Serie& s) { s.getValues()[1] = 9; }},
        {"readFromStream",
         [](Serie& s) {
             std::istringstream is("1 9 3");
             s.readFromStream(is);
         }},
    };
    // Every pair, change and side is tried, 3 × 3 × 2 = 18 runs, each expecting the changed series
    // at {1, 9, 3} and the other still at ramp(3).
    for (const Pair& p : pairs)
        for (const Change& c : changes)
            for (const bool changeFirst : {true, false}) {
                Serie first(ramp(3));
                Serie second;
                p.make(first, second);
                Serie& changed = changeFirst ? first : second;
                const Serie& other = changeFirst ? second : first;
                c.apply(changed);
                // Twice: the first change may have given the series its own copy.
                c.apply(changed);
                const std::string label =
                    std::string(p.how) + ", " + c.how + " of the " + (changeFirst ? "first" : "second");
                // std::as_const selects the const getValues, so the check itself cannot make the
                // series take a private copy.
                EXPECT_EQ(std::as_const(changed).getValues(), (doubleVector{1, 9, 3})) << label;
                EXPECT_EQ(other.getValues(), ramp(3)) << label;
            }
    // A copy holds values of its own from the start.
    Serie first(ramp(3));
    const Serie copy(first);
    first.setValue(1, 9);
    EXPECT_EQ(copy.getValues(), ramp(3));
}

TEST(Serie, SharingValuesCopiesNothing)
{
    Serie first(ramp(1000));
    // A StubPredictor is also a Serie, so sharing works across the subclass; the equal storage
    // addresses show the 1000 values were not copied.
    StubPredictor second("second", ramp(1000), 1.0);
    second.setValues(first.sharedValues());
    EXPECT_EQ(storage(second), storage(first));
    EXPECT_EQ(second.getValues(), ramp(1000));
    // Reading through the changeable form keeps the sharing only as long as
    // nothing is written: that form makes the values the series' own.
    first.getValues();
    // The addresses now differ while the values still match, so the non-const read alone gave
    // first storage of its own.
    EXPECT_NE(storage(second), storage(first));
    EXPECT_EQ(std::as_const(first).getValues(), ramp(1000));
}

TEST(Serie, StreamsReadAtMostTheLimitAndWriteFourToALine)
{
    // With a decimal comma set on the stream, "1,5" and "2,5" parse and reading stops at "x",
    // leaving two values.
    std::istringstream is("1,5 2,5 x 3");
    is >> decimal_point(',');
    Serie s;
    is >> s;
    EXPECT_EQ(s.getValues(), (doubleVector{1.5, 2.5}));

    std::ostringstream os;
    // Four values go on a line, so the fifth opens a second one, and 2 prints without a fraction.
    os << decimal_point(',') << Serie(doubleVector{1.5, 2, 3, 4, 5});
    EXPECT_EQ(os.str(), "1,5 2 3 4\n5\n");
}

TEST(ValueLine, OneLineWithDecimalComma)
{
    std::ostringstream os;
    os << decimal_point(',');
    write_value_line(os, doubleVector{1.5, 2, 2.5});
    EXPECT_EQ(os.str(), "1,5 2 2,5\n");
}

TEST(ValueLine, NumberFormatsAndLongLines)
{
    std::ostringstream os;
    // Values use the stream's default six significant digits: 12.345678 becomes 12.3457, tiny and
    // large magnitudes switch to exponent form, and all seven stay on one line.
    write_value_line(os, doubleVector{0.1, 12.345678, 2, 0.00001, 1234567, 6, 7});
    EXPECT_EQ(os.str(), "0.1 12.3457 2 1e-05 1.23457e+06 6 7\n");
}

TEST(ValueLine, EmptyWritesNothingAndLeavesNoFilling)
{
    std::ostringstream os;
    os << decimal_point(',') << "a: \n";
    write_value_line(os, doubleVector());
    os << "\nb: " << 3.5 << "\n";
    write_value_line(os, doubleVector{1, 2});
    // The empty vector writes not even a newline, and the decimal comma set at the start still
    // applies to the later 3.5.
    EXPECT_EQ(os.str(), "a: \n\nb: 3,5\n1 2\n");
}

TEST(Predictor, IndexBelowDataReadsValuesAndPastItForecasts)
{
    StubPredictor p("p", ramp(20, 100.0), 2.0);
    p.setValues(ramp(5, 100.0));
    // Index 4 is the last stored value and is read without preparing.
    EXPECT_EQ(p[4], 104.0);
    EXPECT_EQ(p.readyCalls, 0);
    EXPECT_FALSE(p.prepared());
    // Index 5 is past the data, so it prepares once; the asked list shows the stub receives the
    // full indexes 5 and 7, and this predictor's end() stays 0 while size() is 5.
    EXPECT_EQ(p[5], 210.0);
    EXPECT_EQ(p[7], 214.0);
    EXPECT_EQ(p.readyCalls, 1);
    EXPECT_EQ(p.asked, (std::vector<unsigned>{5, 7}));
    EXPECT_EQ(p.end(), 0u);
    EXPECT_EQ(p.size(), 5u);

    // Changing one value unprepares, so the next predict prepares again and readyCalls reaches 2.
    p.setValue(0, 1.0);
    EXPECT_FALSE(p.prepared());
    p.predict(0);
    EXPECT_EQ(p.readyCalls, 2);
}

TEST(Predictor, FailedPreparationIsRetried)
{
    StubPredictor p("p", ramp(20));
    // Preparation throws while failWhenPreparedOn is 5; both p[5] and getDescription try it, so
    // readyCalls reaches 2 and a failed attempt leaves the predictor unprepared.
    p.failWhenPreparedOn = 5;
    p.setValues(ramp(5));
    EXPECT_THROW(p[5], std::runtime_error);
    EXPECT_FALSE(p.prepared());
    EXPECT_THROW(p.getDescription(), std::runtime_error);
    EXPECT_EQ(p.readyCalls, 2);
    p.failWhenPreparedOn = 0;
    EXPECT_EQ(p.getDescription(), "stub p");
    EXPECT_TRUE(p.prepared());
    EXPECT_EQ(p.readyCalls, 3);
}

TEST(Predictor, AssigningIntoAPreparedPredictorUnprepares)
{
    StubPredictor p("p", ramp(20));
    p.setValues(ramp(5));
    p.predict(0);
    ASSERT_TRUE(p.prepared());
    Serie source(ramp(3));
    // Assignment through the Predictor reference replaces the values and drops the prepared state,
    // as setValues does.
    static_cast<Predictor&>(p) = source;
    EXPECT_FALSE(p.prepared());
    EXPECT_EQ(p.getValues(), ramp(3));

    p.predict(0);
    // Self-assignment through the Serie reference changes nothing, so the prepared state survives.
    static_cast<Serie&>(p) = p;
    EXPECT_TRUE(p.prepared());
}

namespace
{
// Its getReady indexes the series at size(), the first forecast index, which asks for preparation
// while preparation is still running.
class SelfForecastingPredictor : public Predictor
{
  public:
    void getReady() override
    {
        ++calls;
        if (forecastWhilePreparing)
            (*this)[size()];
    }
    double doPredict(unsigned j) override { return j; }
    bool forecastWhilePreparing = true;
    int calls = 0;
};
} // namespace

TEST(Predictor, PreparationThatForecastsItselfThrowsInsteadOfRecursing)
{
    SelfForecastingPredictor p;
    p.setValues(ramp(3));
    // The nested forecast throws std::logic_error instead of recursing, after a single getReady;
    // with the flag off, predict(2) returns doPredict's 2.
    EXPECT_THROW(p.predict(0), std::logic_error);
    EXPECT_EQ(p.calls, 1);
    p.forecastWhilePreparing = false;
    EXPECT_EQ(p.predict(2), 2.0);
}

namespace
{
// Forecast t is 1000 + t + the forecast before it, read through the
// object's own index operator.
class LoggingCached : public CachedPredictor
{
  public:
    void getReady() override {}
    // Records each horizon and the end() seen at that moment; failAt throws once at its horizon,
    // then resets to -1 so a retry succeeds.
    double computePrediction(unsigned t) override
    {
        computed.push_back(t);
        endsSeen.push_back(end());
        if (failAt == static_cast<int>(t)) {
            failAt = -1;
            throw std::runtime_error("horizon failed");
        }
        // Index size() + t − 1 is horizon t − 1; for t = 2 that is size() + 1, horizon 1, which
        // must already be cached or the call would recurse.
        const double before = t == 0 ? 0.0 : (*this)[size() + t - 1];
        return 1000.0 + t + before;
    }
    std::vector<unsigned> computed;
    std::vector<unsigned> endsSeen;
    int failAt = -1;
};
} // namespace

TEST(CachedPredictor, ComputesInAscendingOrderOnceUntilValuesChange)
{
    LoggingCached p;
    p.setValues(ramp(4));
    // predict(5) computes horizons 0 through 5 in order, each adding 1000 + t to the one before.
    EXPECT_EQ(p.predict(5), 1000 + 1001 + 1002 + 1003 + 1004 + 1005);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    // While horizon t is computed, the end already reaches the requested one.
    EXPECT_EQ(p.endsSeen, (std::vector<unsigned>(6, 4 + 6)));
    // end() is the 4 values plus the 6 cached horizons.
    EXPECT_EQ(p.end(), 10u);

    // Index 7 is horizon 3, served from the cache: computed still holds six entries.
    EXPECT_EQ(p[4 + 3], 1000 + 1001 + 1002 + 1003);
    EXPECT_EQ(p.computed.size(), 6u);

    // setValue leaves the cache in place, so predict(4) computes nothing new.
    p.setValue(0, 7.0);
    p.predict(4);
    EXPECT_EQ(p.computed.size(), 6u);

    // setValues empties the cache: end drops to the new size 2, and horizons 0 and 1 are computed
    // again.
    p.setValues(ramp(2));
    EXPECT_EQ(p.end(), 2u);
    p.predict(1);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 0, 1}));
}

TEST(CachedPredictor, FailedHorizonIsComputedAgainNotReturnedAsZero)
{
    LoggingCached p;
    p.setValues(ramp(4));
    p.failAt = 3;
    EXPECT_THROW(p.predict(5), std::runtime_error);
    // The failure at horizon 3 leaves horizons 0 to 2 cached, so end is 4 + 3.
    EXPECT_EQ(p.end(), 4u + 3u);
    EXPECT_EQ(p.predict(2), 1000 + 1001 + 1002);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3}));
    // predict(4) computes horizon 3 again and then 4, so the failed horizon was never stored as 0.
    EXPECT_EQ(p.predict(4), 1000 + 1001 + 1002 + 1003 + 1004);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3, 3, 4}));
}

namespace
{
// Forecast t is scale + t.
class ScaledCached : public CachedPredictor
{
  public:
    explicit ScaledCached(double scale) : scale(scale) {}
    void getReady() override {}
    double computePrediction(unsigned t) override { return scale + t; }
    double scale;
};
} // namespace

// Assignment sets the values through setValues, which empties the cache; the
// source's forecasts are not carried over.
TEST(CachedPredictor, AssignmentLeavesNoForeignForecasts)
{
    ScaledCached source(100);
    source.setValues(ramp(3));
    source.predict(2);

    ScaledCached target(300);
    target.setValues(ramp(1));
    target.predict(0);
    // Only the values come over: target keeps its scale of 300, and its emptied cache gives 300 +
    // t.
    static_cast<CachedPredictor&>(target) = source;
    EXPECT_EQ(target.getValues(), ramp(3));
    EXPECT_EQ(target.end(), 3u);
    EXPECT_EQ(target.predict(0), 300.0);
    EXPECT_EQ(target.predict(2), 302.0);

    // Copy construction, unlike assignment, keeps the source's three cached forecasts, so end is 3
    // + 3.
    ScaledCached copy(source);
    EXPECT_EQ(copy.end(), 6u);
    EXPECT_EQ(copy.predict(2), 102.0);
}

TEST(Select, SteppedRanges)
{
    const doubleVector v{10, 11, 12, 13, 14, 15};
    // The range runs from the first index up to but not including the second, in steps: 0, 2, 4
    // below 5, and 0, 4 below 6. An empty or reversed range gives nothing, and step 0 throws.
    EXPECT_EQ(select(v, 0, 5, 2), (doubleVector{10, 12, 14}));
    EXPECT_EQ(select(v, 0, 6, 4), (doubleVector{10, 14}));
    EXPECT_EQ(select(v, 3, 3, 1), doubleVector());
    EXPECT_EQ(select(v, 4, 2, 1), doubleVector());
    EXPECT_THROW(select(v, 0, 5, 0), std::invalid_argument);

    Serie s(v);
    EXPECT_EQ(select(s, 1, 4, 1), (doubleVector{11, 12, 13}));
    // Indexes 4 to 7 run past the six values, and the index operator's out_of_range passes
    // through.
    EXPECT_THROW(select(s, 4, 8, 1), std::out_of_range);
    EXPECT_EQ(vectorize(s), v);
}

TEST(Select, RangeEndingAtTheLargestIndexDoesNotWrap)
{
    struct Identity {
        double operator[](unsigned i) const { return i; }
    } source;
    // Only two values come back, so reaching the end at UINT_MAX stops the selection instead of
    // wrapping round to index 0.
    EXPECT_EQ(select(source, UINT_MAX - 3, UINT_MAX, 2), (doubleVector{UINT_MAX - 3.0, UINT_MAX - 1.0}));
}

TEST(Select, ThroughAPointerAPredictorForecastsPastItsData)
{
    auto* stub = new StubPredictor("p", ramp(10, 1.0), 2.0);
    yasper::ptr<Predictor> p(stub);
    p->setValues(ramp(3));
    // The three stored values are 1, 2, 3, so indexes 3 to 5 read the forecasts 8, 10, 12, and the
    // range 0 to 4 mixes both kinds; an empty pointer throws.
    EXPECT_EQ(select_ptr(p, 3, 6, 1), (doubleVector{8, 10, 12}));
    EXPECT_EQ(select_ptr(p, 0, 5, 1), (doubleVector{1, 2, 3, 8, 10}));
    EXPECT_THROW(select_ptr(yasper::ptr<Predictor>(), 0, 1, 1), std::exception);
}
