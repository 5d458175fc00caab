/*
 * Tests FTransformVector, the F-transform of a series sampled at 0, 1, 2, … with nodes half a
 * period apart starting at the origin, and the inverse_f_transform template, which interpolates
 * linearly between two neighbouring components. computeFT keeps the components and the series
 * length in the object, and inverse reads them; Probe exposes that kept state. Worked numbers,
 * error cases and a bitwise comparison with FTransform over an equivalent covering pin the results
 * down.
 */
#include "numeric/ftransform_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "numeric/ftransform.h"
#include "numeric/fuzzy_cover.h"
#include "numeric/partition.h"

using namespace wexal;

namespace
{
// Shows what the object keeps.
struct Probe : FTransformVector {
    using FTransformVector::FTransformVector;
    unsigned kept_length() const { return length; }
    const doubleVector& kept() const { return components; }
};

// Gives n values a, a+b, a+2b, …, so the series is linear in its index.
doubleVector ramp(unsigned n, double a = 0, double b = 1)
{
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = a + b * i;
    return v;
}

// Checks both the exception type and its exact message for inverse at x.
void expect_out_of_range(FTransformVector& ft, double x)
{
    try {
        ft.inverse(x);
        ADD_FAILURE() << "inverse accepted " << x;
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Value out of range") << x;
    }
}
} // namespace

TEST(FTransformVector, WorkedComponents)
{
    struct Case {
        doubleVector series;
        unsigned period;
        double origin;
        std::vector<double> expected;
    } cases[] = {
        {ramp(13), 12, 0, {5.0 / 3, 6, 31.0 / 3}},
        {ramp(13), 12, -0.5, {55.0 / 36, 5.5, 341.0 / 36}},
        {{3, 5}, 12, 0, {43.0 / 11, 5}},
    };
    for (const Case& c : cases) {
        Probe ft(c.period, c.origin);
        EXPECT_EQ(ft.halfPeriod(), c.period / 2.0);
        const doubleVector comps = ft.computeFT(c.series);
        ASSERT_EQ(comps.size(), c.expected.size()) << c.origin;
        for (std::size_t j = 0; j < comps.size(); ++j)
            EXPECT_NEAR(comps[j], c.expected[j], 1e-12) << "origin " << c.origin << " component " << j;
        EXPECT_EQ(ft.kept(), comps);
        EXPECT_EQ(ft.kept_length(), c.series.size());
    }
}

TEST(FTransformVector, ComponentWithoutWeightIsZero)
{
    // Period 1, origin −0.5: the nodes between two values touch none of them,
    // and the last value lies past the domain's end.
    FTransformVector ft(1, -0.5);
    // Components without weight come out as 0, not as the NaN a division by zero would give.
    EXPECT_EQ(ft.computeFT({1, 2, 3, 4}), (doubleVector{0, 1, 0, 2, 0, 3, 0}));
}

TEST(InverseFTransform, WorkedValues)
{
    // Nodes 0, 6, 12: x = 3 is halfway between 2 and 6, giving 4, and x = 0 gives c[0]. With
    // origin −0.5, the point 5.7 is 0.2 past node 5.5, giving 6 + 4·0.2/6 = 92/15.
    doubleVector c{2, 6, 10};
    EXPECT_DOUBLE_EQ(inverse_f_transform(c, 12, 3, 0), 4);
    EXPECT_DOUBLE_EQ(inverse_f_transform(c, 12, 6, 0), 6);
    EXPECT_DOUBLE_EQ(inverse_f_transform(c, 12, 0, 0), 2);
    EXPECT_NEAR(inverse_f_transform(c, 12, 5.7, -0.5), 92.0 / 15, 1e-12);
}

// Any source with an index operator taking int will do; it is asked for
// index k, then k + 1.
TEST(InverseFTransform, GenericSourceAskedForKThenKPlusOne)
{
    struct Source {
        std::vector<int> asked;
        double operator[](int i)
        {
            asked.push_back(i);
            return 10.0 * i;
        }
    } s;
    // Period 4 gives h = 2, so x = 5 gives k = 2 and 0.5·20 + 0.5·30 = 25; x = −1 gives k = −1 and
    // 0.5·(−10) + 0.5·0 = −5, the template passing the negative index on to the source.
    EXPECT_DOUBLE_EQ(inverse_f_transform(s, 4, 5, 0), 25);
    EXPECT_EQ(s.asked, (std::vector<int>{2, 3}));
    s.asked.clear();
    EXPECT_DOUBLE_EQ(inverse_f_transform(s, 4, -1, 0), -5);
    EXPECT_EQ(s.asked, (std::vector<int>{-1, 0}));
    EXPECT_THROW(inverse_f_transform(s, 4, std::numeric_limits<double>::quiet_NaN(), 0), std::out_of_range);
}

TEST(FTransformVector, InverseMatchesTheTemplate)
{
    FTransformVector ft(12, -0.5);
    doubleVector c = ft.computeFT(ramp(13));
    // The member inverse must match the template applied to the kept components bit for bit.
    for (double x : {0.0, 2.5, 5.7, 6.0, 11.9})
        EXPECT_EQ(ft.inverse(x), inverse_f_transform(c, 12, x, -0.5)) << x;
}

TEST(FTransformVector, InverseRejectsOutsideNaNAndPastLastComponent)
{
    FTransformVector ft(12, 0);
    ft.computeFT(ramp(13));
    for (double x : {-0.1, 13.5, std::numeric_limits<double>::quiet_NaN(),
                     // on and past the last node, where no component follows
                     12.0, 12.5, 13.0})
        expect_out_of_range(ft, x);
    // 11.99 lies 0.01 short of node 12 within the part that starts at 6, so the result is c[2]
    // less (c[2] − c[1])·0.01/6.
    EXPECT_NEAR(ft.inverse(11.99), 31.0 / 3 - (31.0 / 3 - 6) * 0.01 / 6, 1e-12);

    FTransformVector shifted(12, -0.5);
    shifted.computeFT(ramp(13));
    expect_out_of_range(shifted, 12);
    EXPECT_NO_THROW(shifted.inverse(11.9));

    // Before any computeFT there are no components, so even 0 is rejected.
    FTransformVector fresh(12, 0);
    expect_out_of_range(fresh, 0);
}

TEST(FTransformVector, TooShortSeriesOrZeroPeriodThrowsAndKeepsState)
{
    // A series of fewer than two values throws invalid_argument and leaves the length and
    // components kept from the earlier call.
    Probe ft(12, 0);
    ft.computeFT({3, 5});
    for (const doubleVector& v : {doubleVector{}, doubleVector{7}})
        EXPECT_THROW(ft.computeFT(v), std::invalid_argument) << v.size();
    EXPECT_EQ(ft.kept_length(), 2u);
    EXPECT_EQ(ft.kept().size(), 2u);

    // A zero period throws domain_error, and since nothing was computed inverse then rejects 0.
    FTransformVector zero(0, 0);
    EXPECT_THROW(zero.computeFT(ramp(10)), std::domain_error);
    expect_out_of_range(zero, 0);
}

// A linear series comes back exactly wherever both neighbouring components
// have their whole basis function inside the data, for both origins.
TEST(FTransformVector, InverseReproducesLinearSeriesAtInnerNodes)
{
    for (unsigned period : {2u, 3u, 4u, 7u, 12u})
        for (double origin : {0.0, -0.5})
            for (unsigned n : {25u, 40u, 49u}) {
                FTransformVector ft(period, origin);
                const doubleVector series = ramp(n, 3, -0.75);
                const doubleVector c = ft.computeFT(series);
                const double h = period / 2.0;
                // A node counts only if it is neither first nor last and its whole triangle, from
                // node − h to node + h, lies within [−1, n]; there a linear series gives the
                // line's value at the node, and inverse between two such nodes gives the line at
                // x.
                auto whole = [&](std::size_t j) {
                    const double node = origin + j * h;
                    return j > 0 && j + 1 < c.size() && node - h >= -1 && node + h <= n;
                };
                int checked = 0;
                for (std::size_t k = 0; k + 1 < c.size(); ++k) {
                    if (!whole(k) || !whole(k + 1))
                        continue;
                    const double node = origin + k * h;
                    EXPECT_NEAR(c[k], 3 - 0.75 * node, 1e-9) << period << " " << origin << " " << k;
                    for (double x = k * h; x < (k + 1) * h; x += h / 4) {
                        EXPECT_NEAR(ft.inverse(x), 3 - 0.75 * x, 1e-9)
                            << period << " " << origin << " x " << x;
                        ++checked;
                    }
                }
                // Makes sure each combination of period, origin and length checked at least one
                // point.
                EXPECT_GT(checked, 0) << period << " " << origin << " " << n;
            }
}

// The series transform is the one-dimensional case of the transform over a
// covering; both must give the same components to the last bit, whatever the
// period, origin, length and values (NaN and infinities included).
TEST(FTransformVector, SameComponentsAsTheTransformOverACovering)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        unsigned period;
        double origin;
        std::vector<double> values;
    };
    std::vector<Case> cases = {
        {1, 0.0, {3, 5}},
        {2, -0.5, {1, 4, 9, 16, 25}},
        {3, 0.0, {0.1, 0.7, 0.2, 0.9, 0.3, 0.8, 0.4}},
        {12, -0.5, {}},
        // The last values lie past the last node, whose part takes them.
        {12, -0.5, {5, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9}},
        {12, 0.0, {}},
        {7, -0.5, {}},
        {4, 0.0, {2, nan, 5, 7, 1, 3}},
        {4, -0.5, {2, inf, 5, -inf, 1, 3, 8}},
        {5, 0.0, {1e300, -1e300, 1e-300, 0, -0.0, 4}},
    };
    // Long series with an irregular part, so that rounding shows.
    for (Case& c : cases)
        if (c.values.empty())
            for (unsigned i = 0; i < 1000; ++i)
                c.values.push_back(100 + 0.37 * i + std::sin(i * 1.3) * 7.1 + 1.0 / (i + 3));

    for (const Case& c : cases) {
        const unsigned n = static_cast<unsigned>(c.values.size());
        doubleVector series(n);
        for (unsigned i = 0; i < n; ++i)
            series[i] = c.values[i];
        const doubleVector direct = FTransformVector(c.period, c.origin).computeFT(series);

        const double h = c.period / 2.0;
        // With h = period/2 the covering has ceil((n − 1)/h) parts; for example, 13 values with
        // period 12 give ceil(12/6) = 2 parts, so the domain is [origin, origin + 12].
        const unsigned parts = static_cast<unsigned>(std::ceil((n - 1u) / h));
        yasper::ptr<Partition> partition =
            yasper::make_ptr<EquidistantPartition>(math::Interval(c.origin, c.origin + h * parts), parts);
        FTransform general(
            {yasper::make_ptr<FuzzyCovering>(partition, yasper::make_ptr<FuzzyTriangCover>())});
        general.beginComputation();
        // Sample i becomes the point (i, value), the same sampling the series transform assumes.
        for (unsigned i = 0; i < n; ++i)
            general.computeData({static_cast<double>(i), c.values[i]});
        general.endComputation();

        ASSERT_EQ(direct.size(), general.components().size()) << "period " << c.period << ", n " << n;
        for (unsigned j = 0; j < direct.size(); ++j) {
            const double expected = general.components().element(j).value;
            // NaN never compares equal, so only NaN-ness is checked; other values are compared by
            // their bytes, which also tells 0 from −0 and demands identical rounding.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(direct[j])) << "component " << j << ", period " << c.period;
            else
                EXPECT_EQ(std::memcmp(&expected, &direct[j], sizeof expected), 0)
                    << "component " << j << ", period " << c.period << ", n " << n << ": " << direct[j]
                    << " instead of " << expected;
        }
    }
}
