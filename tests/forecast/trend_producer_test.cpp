#include "forecast/component_trend.h"
#include "forecast/ftransform_serie.h"
#include "forecast/inverse_ftransform_trend.h"
#include "forecast/linear_trend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/yasper/yasper.h"

using namespace wexal;

namespace
{

// A component predictor with known forecasts: j steps past its data it
// forecasts 1000 + j, so a test can tell which forecast a trend value read.
class ComponentStub : public Predictor
{
  public:
    explicit ComponentStub(std::string name = "Stub") : name(std::move(name)) {}

    std::string getName() override { return name; }
    std::string description() override { return "stub of " + std::to_string(size()) + " components"; }
    void getReady() override { ++readyCalls; }
    double doPredict(unsigned j) override
    {
        asked.push_back(j);
        return forecast(j);
    }
    void setValues(wexal::SerieValues v) override
    {
        Predictor::setValues(v);
        ++setCalls;
    }

    static double forecast(unsigned j) { return 1000.0 + j; }

    std::string name;
    int readyCalls = 0;
    int setCalls = 0;
    std::vector<unsigned> asked;
};

// Irregular enough that no two components coincide.
doubleVector wavy(unsigned n)
{
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = 10.0 + i + 5.0 * std::sin(0.7 * i) + (i % 3);
    return v;
}

// The weighted mean under the triangular basis function of the node
// origin + k·h, for series whose values all lie inside the partition's domain.
double triangular_component(const doubleVector& v, double origin, double h, unsigned k)
{
    const double node = origin + k * h;
    double sum = 0.0, weight = 0.0;
    for (unsigned i = 0; i < v.size(); ++i) {
        const double w = std::max(0.0, 1.0 - std::fabs(i - node) / h);
        sum += w * v[i];
        weight += w;
    }
    return sum / weight;
}

struct TrendOverStub {
    yasper::ptr<ComponentStub> stub = yasper::make_ptr<ComponentStub>();
};

} // namespace

TEST(FTransformSerie, FirstNodeLiesHalfASampleBeforeTheFirstValue)
{
    doubleVector v(13);
    for (unsigned i = 0; i < 13; ++i)
        v[i] = i;
    const doubleVector c = FTransformSerie(12).computeFT(v);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0], 55.0 / 36, 1e-12);
    EXPECT_NEAR(c[1], 5.5, 1e-12);
    EXPECT_NEAR(c[2], 341.0 / 36, 1e-12);
}

TEST(InverseFTransformTrend, HandsAllButTheLastComponentOfItsRawValues)
{
    TrendOverStub f;
    InverseFTransformTrend trend(f.stub, 12);
    const doubleVector v = wavy(48);
    trend.setValues(v);
    trend.getTrendValue(0);

    // M = ceil(47 / 6) = 8: c_0 .. c_7 over the nodes -0.5, 5.5, ..., 41.5.
    const doubleVector& c = f.stub->getValues();
    ASSERT_EQ(c.size(), 8u);
    for (unsigned k = 0; k < 8; ++k)
        EXPECT_NEAR(c[k], triangular_component(v, -0.5, 6.0, k), 1e-9) << "component " << k;
}

TEST(InverseFTransformTrend, IndexFortyFiveInterpolatesComponentSevenAndTheFirstForecast)
{
    TrendOverStub f;
    InverseFTransformTrend trend(f.stub, 12);
    trend.setValues(wavy(48));

    const double value = trend[45];
    const double c7 = f.stub->getValues()[7];
    EXPECT_NEAR(value, (3 * c7 + 3 * ComponentStub::forecast(0)) / 6, 1e-9);
    EXPECT_EQ(f.stub->asked, std::vector<unsigned>({0}));

    // Inside the data the trend interpolates stored components only.
    EXPECT_DOUBLE_EQ(trend[0], f.stub->getValues()[0]);
    EXPECT_NEAR(trend[9], (3 * f.stub->getValues()[1] + 3 * f.stub->getValues()[2]) / 6, 1e-9);
}

TEST(InverseFTransformTrend, ForecastsReadTheComponentForecasts)
{
    TrendOverStub f;
    InverseFTransformTrend trend(f.stub, 12);
    trend.setValues(wavy(48));

    // Index 48 lies on p[8], the first forecast; index 51 halfway to p[9].
    EXPECT_DOUBLE_EQ(trend.predict(0), ComponentStub::forecast(0));
    EXPECT_DOUBLE_EQ(trend[51], (ComponentStub::forecast(0) + ComponentStub::forecast(1)) / 2);
    EXPECT_DOUBLE_EQ(trend.predict(3), trend[51]);
}

TEST(InverseFTransformTrend, TwoValuesGiveOneStoredComponent)
{
    TrendOverStub f;
    InverseFTransformTrend trend(f.stub, 12);
    trend.setValues({3, 5});
    // c_0 under the node -0.5: weights 11/12 and 9/12.
    EXPECT_NEAR(trend[0], 3.9, 1e-12);
    ASSERT_EQ(f.stub->size(), 1u);
    EXPECT_NEAR(trend[1], (5 * 3.9 + ComponentStub::forecast(0)) / 6, 1e-12);
}

TEST(InverseFTransformTrend, NamesAndDescribesItsComponentPredictor)
{
    yasper::ptr<ComponentStub> stub = yasper::make_ptr<ComponentStub>("Ling[S(t) --> S(t+1)]");
    InverseFTransformTrend trend(stub, 12);
    EXPECT_EQ(trend.getName(), "Inverse FT<Ling[S(t) --> S(t+1)]>");

    trend.setValues(wavy(48));
    EXPECT_EQ(stub->readyCalls, 0);
    // Describing prepares the trend, which hands over the components, and
    // then the component predictor.
    EXPECT_EQ(trend.getDescription(), "Inverse FT[Component Predictor: stub of 8 components]");
    EXPECT_EQ(stub->readyCalls, 1);
}

TEST(ComponentTrend, LabelsOfTheKinds)
{
    yasper::ptr<ComponentStub> stub = yasper::make_ptr<ComponentStub>("P");
    struct Case {
        ComponentTrend* trend;
        const char* name;
    };
    InverseFTransformTrend inverse(stub, 12);
    EvenComponentTrend even(stub, 12);
    OddComponentTrend odd(stub, 12);
    for (const Case& c : {Case{&inverse, "Inverse FT<P>"}, Case{&even, "Even Components<P>"},
                          Case{&odd, "Odd Components<P>"}}) {
        EXPECT_EQ(c.trend->getName(), c.name);
        EXPECT_EQ(c.trend->period(), 12u);
        EXPECT_EQ(c.trend->half_period(), 6u);
    }
    EXPECT_EQ(OddComponentTrend(stub, 7).half_period(), 3u);
}

TEST(ComponentTrend, StepTrendsHandTheInnerComponentsOverNodesFromZero)
{
    TrendOverStub f;
    EvenComponentTrend trend(f.stub, 12);
    const doubleVector v = wavy(48);
    trend.setValues(v);
    trend.getTrendValue(0);

    // c_1 .. c_7 over the nodes 6, 12, ..., 42.
    const doubleVector& p = f.stub->getValues();
    ASSERT_EQ(p.size(), 7u);
    for (unsigned j = 0; j < 7; ++j)
        EXPECT_NEAR(p[j], triangular_component(v, 0.0, 6.0, j + 1), 1e-9) << "p[" << j << "]";
}

TEST(ComponentTrend, EvenTrendIsConstantOverEachPeriod)
{
    TrendOverStub f;
    EvenComponentTrend trend(f.stub, 12);
    trend.setValues(wavy(48));
    trend.getTrendValue(0);
    const doubleVector p = f.stub->getValues();

    // Period q reads p[2q], the component at its middle node q·12 + 6; the
    // fifth period lies past the 7 stored components: forecast 1.
    const double expected[] = {p[0], p[2], p[4], p[6], ComponentStub::forecast(1)};
    for (unsigned t = 0; t < 60; ++t)
        EXPECT_DOUBLE_EQ(trend[t], expected[t / 12]) << "index " << t;
}

TEST(ComponentTrend, OddTrendIsShiftedByHalfAPeriod)
{
    TrendOverStub f;
    OddComponentTrend trend(f.stub, 12);
    trend.setValues(wavy(48));
    for (unsigned t = 0; t < 6; ++t) {
        try {
            trend.getTrendValue(t);
            ADD_FAILURE() << "index " << t << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Index out of range");
        }
    }
    // Nothing below the half period prepares the trend.
    EXPECT_EQ(f.stub->setCalls, 0);

    trend.getTrendValue(6);
    const doubleVector p = f.stub->getValues();
    // [6, 18) reads p[1] (node 12), ..., [42, 54) p[7], the first forecast.
    const double expected[] = {p[1], p[3], p[5], ComponentStub::forecast(0)};
    for (unsigned t = 6; t < 54; ++t)
        EXPECT_DOUBLE_EQ(trend[t], expected[(t - 6) / 12]) << "index " << t;
}

TEST(ComponentTrend, PreparedAtOnceWhenItsComponentPredictorHoldsValues)
{
    TrendOverStub f;
    f.stub->setValues({5, 7, 9});
    InverseFTransformTrend trend(f.stub, 12);
    EXPECT_DOUBLE_EQ(trend.getTrendValue(3), 6.0);
    EXPECT_EQ(f.stub->setCalls, 1);

    // Setting values makes it unprepared again.
    trend.setValues(wavy(48));
    trend.getTrendValue(3);
    EXPECT_EQ(f.stub->setCalls, 2);
    EXPECT_EQ(f.stub->size(), 8u);

    // An empty component predictor leaves a new trend unprepared: it prepares
    // on its own values, here none.
    yasper::ptr<ComponentStub> empty = yasper::make_ptr<ComponentStub>();
    InverseFTransformTrend unprepared(empty, 12);
    EXPECT_THROW(unprepared.getTrendValue(0), std::invalid_argument);
}

TEST(ComponentTrend, EachPreparingTrendResetsTheSharedComponentPredictor)
{
    TrendOverStub f;
    InverseFTransformTrend first(f.stub, 12);
    InverseFTransformTrend second(f.stub, 12);
    const doubleVector a = wavy(48);
    const doubleVector b = wavy(48) * 2.0;

    first.setValues(a);
    const double before = first[0];
    second.setValues(b);
    EXPECT_NEAR(second[0], 2 * before, 1e-9);
    EXPECT_EQ(f.stub->setCalls, 2);

    // The first trend is still prepared and reads the components as it
    // finds them: those of the second trend's values.
    EXPECT_NEAR(first[0], 2 * before, 1e-9);
    EXPECT_EQ(f.stub->setCalls, 2);
}

TEST(ComponentTrend, TooFewValuesThrowWithoutTouchingTheComponents)
{
    struct Case {
        const char* kind;
        unsigned n;
    };
    // The F-transform needs two values; a step trend needs an inner
    // component, which 7 values (M = 1) do not give for w = 12.
    for (const Case& c :
         {Case{"inverse", 0}, Case{"inverse", 1}, Case{"even", 1}, Case{"even", 7}, Case{"odd", 7}}) {
        TrendOverStub f;
        yasper::ptr<ComponentTrend> trend;
        if (std::string(c.kind) == "inverse")
            trend = yasper::make_ptr<InverseFTransformTrend>(f.stub, 12);
        else if (std::string(c.kind) == "even")
            trend = yasper::make_ptr<EvenComponentTrend>(f.stub, 12);
        else
            trend = yasper::make_ptr<OddComponentTrend>(f.stub, 12);
        trend->setValues(wavy(c.n));
        EXPECT_THROW(trend->getTrendValue(6), std::invalid_argument) << c.kind << " over " << c.n;
        EXPECT_EQ(f.stub->setCalls, 0) << c.kind << " over " << c.n;
    }
    // Eight values give c_0, c_1, c_2: one inner component.
    TrendOverStub f;
    EvenComponentTrend trend(f.stub, 12);
    trend.setValues(wavy(8));
    EXPECT_NO_THROW(trend.getTrendValue(0));
    EXPECT_EQ(f.stub->size(), 1u);
}

TEST(ComponentTrend, ZeroBaseWidthThrowsInsteadOfDividingByZero)
{
    TrendOverStub f;
    f.stub->setValues({1, 2, 3});
    EvenComponentTrend even(f.stub, 0);
    OddComponentTrend odd(f.stub, 0);
    InverseFTransformTrend inverse(f.stub, 0);
    EXPECT_THROW(even.getTrendValue(4), std::domain_error);
    EXPECT_THROW(odd.getTrendValue(4), std::domain_error);
    EXPECT_THROW(inverse.getTrendValue(4), std::out_of_range);
}

TEST(LinearTrend, TrendOfOneTwoThree)
{
    LinearTrend trend;
    trend.setValues({1, 2, 3});
    // a = 0, b = 1 over x = 1..3: the trend at index t is the line at x = t.
    for (unsigned t = 0; t < 6; ++t)
        EXPECT_DOUBLE_EQ(trend[t], t) << "index " << t;
    EXPECT_DOUBLE_EQ(trend.predict(0), 3.0);
    EXPECT_DOUBLE_EQ(trend.predict(1), 4.0);
    EXPECT_EQ(trend.getDescription(), "Linear[1*t ]");
    EXPECT_EQ(trend.getName(), "");
}

TEST(LinearTrend, DescriptionForms)
{
    struct Case {
        doubleVector values;
        const char* description;
    };
    const Case cases[] = {
        {{3.5, 4, 4.5}, "Linear[0.5*t +3]"},    // a = 3, b = 0.5
        {{-2.5, -2, -1.5}, "Linear[0.5*t -3]"}, // a = -3, b = 0.5
        {{3, 3, 3}, "Linear[+3]"},              // a = 3, b = 0
        {{0, 0, 0}, "Linear[]"},
        {{2, 4, 6}, "Linear[2*t ]"},
        {{10, 8, 6}, "Linear[-2*t +12]"},
    };
    for (const Case& c : cases) {
        LinearTrend trend;
        trend.setValues(c.values);
        EXPECT_EQ(trend.getDescription(), c.description);
    }
}

// A parameter that is not a number counts as not 0 and is written, but is
// not greater than 0, so it gets no "+".
TEST(LinearTrend, NotANumberCountsAsNotZero)
{
    class Fixed : public LinearTrend
    {
      public:
        Fixed(double a, double b) : fixedA(a), fixedB(b) {}
        void getReady() override
        {
            a = fixedA;
            b = fixedB;
        }
        double fixedA, fixedB;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double a, b;
        const char* description;
    };
    for (const Case& c : {Case{nan, 0.5, "Linear[0.5*t nan]"}, Case{3, nan, "Linear[nan*t +3]"},
                          Case{nan, nan, "Linear[nan*t nan]"}, Case{0, nan, "Linear[nan*t ]"}}) {
        Fixed trend(c.a, c.b);
        trend.setValues({1, 2, 3});
        EXPECT_EQ(trend.getDescription(), c.description);
    }
}

TEST(LinearTrend, RefitsAfterNewValues)
{
    LinearTrend trend;
    trend.setValues({1, 2, 3});
    EXPECT_DOUBLE_EQ(trend[2], 2.0);
    trend.setValues({2, 4, 6});
    EXPECT_DOUBLE_EQ(trend[2], 4.0);
    EXPECT_DOUBLE_EQ(trend.predict(0), 6.0);
}

TEST(ComponentTrend, SameComponentsKeepTheSharedPredictorsLearnedState)
{
    TrendOverStub f;
    InverseFTransformTrend first(f.stub, 12);
    InverseFTransformTrend second(f.stub, 12);
    first.setValues(wavy(48));
    second.setValues(wavy(48));
    first.predict(0);
    f.stub->predict(0);
    ASSERT_EQ(f.stub->readyCalls, 1);

    // Equal values give equal components: the predictor is not reset, so it
    // does not learn again.
    second.predict(0);
    EXPECT_EQ(f.stub->setCalls, 1);
    f.stub->predict(0);
    EXPECT_EQ(f.stub->readyCalls, 1);

    // Other values give other components, and it learns again.
    second.setValues(wavy(48) * 2.0);
    second.predict(0);
    EXPECT_EQ(f.stub->setCalls, 2);
    f.stub->predict(0);
    EXPECT_EQ(f.stub->readyCalls, 2);
}
