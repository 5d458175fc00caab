// The variant list that the analyser builds from the settings record.

#include "forecast/data_analyzer.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "forecast/average_predictor.h"
#include "forecast/trend_season_serie.h"
#include "tests/forecast/window_defaults.h"
#include "tests/support/stream_capture.h"

using namespace wexal;
using forecast_test::apply_window_defaults;
using forecast_test::QuietSettings;

namespace
{

// Component predictor names, in the analyser's order.
std::vector<std::string> component_names(const DataAnalyzer& a)
{
    std::vector<std::string> names;
    for (const ComponentPredictor& c : a.componentPredictors)
        names.push_back(c.componentName);
    return names;
}

// Variant names in list order.
std::vector<std::string> variant_names(const DataAnalyzer& a)
{
    std::vector<std::string> names;
    for (const AnalyseInfo& r : a.globalResults.variantResults)
        names.push_back(r.predictorName());
    return names;
}

// Counts occurrences that may overlap, since each search restarts one character after the previous
// hit.
std::size_t count_of(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

// Everything off; a case switches on what it needs.
void clear(Settings& s)
{
    // Window defaults come first so the switches below override them. Every input level, the
    // inverse trend and the multiplicative decomposition start off, and the season range is 1 to
    // 1.
    apply_window_defaults(s);
    s.useLing = s.useIndepLing = s.useValues = s.useDiffs = s.useDiffs2 = false;
    s.useInvTrend = false;
    s.minFreeSeasons = s.maxFreeSeasons = 1;
    s.useMultiplicative = false;
}

} // namespace

TEST(VariantList, WindowDefaultsGive1568Variants)
{
    // The capture collects what the analyser writes to std::clog while it is constructed.
    const StreamCapture log(std::clog);
    QuietSettings s;
    apply_window_defaults(s);
    DataAnalyzer a(&s, 12);

    // 49 input combinations times four linguistic kinds give 196 components. Eight variants each
    // give 1568: four season counts times two decompositions.
    EXPECT_EQ(count_of(log.text(), "adding variant ["), 49u);
    EXPECT_EQ(a.componentPredictors.size(), 196u);
    ASSERT_EQ(a.globalResults.size(), 1568u);
    for (const AnalyseInfo& r : a.globalResults.variantResults) {
        // Right after construction every variant's errors still hold -1.
        EXPECT_EQ(r.validationError, -1.0);
        EXPECT_EQ(r.testingError, -1.0);
    }

    const std::vector<std::string> names = variant_names(a);
    // Within a component, variants go by season count 1 to 4, additive before multiplicative each
    // time. So index 8 starts the next component (LingD, forecasting dS) and index 16 the
    // independent kind.
    EXPECT_EQ(names[0], "Trend-Season{Inverse FT<Ling[d2S(t) & d2S(t-1) --> S(t+1)]> + Stationary(1)}");
    EXPECT_EQ(names[1], "Trend-Season{Inverse FT<Ling[d2S(t) & d2S(t-1) --> S(t+1)]> * Stationary(1)}");
    EXPECT_EQ(names[7], "Trend-Season{Inverse FT<Ling[d2S(t) & d2S(t-1) --> S(t+1)]> * Stationary(4)}");
    EXPECT_EQ(names[8], "Trend-Season{Inverse FT<Ling[d2S(t) & d2S(t-1) --> dS(t+1)]> + Stationary(1)}");
    EXPECT_EQ(names[16],
              "Trend-Season{Inverse FT<Independent Ling[d2S(t) & d2S(t-1) --> S(t+1)]> + Stationary(1)}");
    EXPECT_EQ(names[1567], "Trend-Season{Inverse FT<Independent Ling[S(t) & S(t-1) & S(t-2) & S(t-3) & dS(t) "
                           "--> dS(t+1)]> * Stationary(4)}");

    const std::vector<std::string> components = component_names(a);
    // D counts second differences; the first combination has two, written d2S(t) & d2S(t-1) in the
    // variant names. components[4c] is the plain Ling kind of the c-th combination, followed by
    // LingD, Indep Ling and Indep LingD.
    const std::vector<std::string> firstCombinations = {"Ling[v(0), d(0), D(2)]", "Ling[v(0), d(0), D(3)]",
                                                        "Ling[v(0), d(0), D(4)]", "Ling[v(0), d(1), D(1)]",
                                                        "Ling[v(0), d(1), D(2)]"};
    for (std::size_t c = 0; c < firstCombinations.size(); ++c)
        EXPECT_EQ(components[4 * c], firstCombinations[c]);
    EXPECT_EQ(components[1], "LingD[v(0), d(0), D(2)]");
    EXPECT_EQ(components[2], "Indep Ling[v(0), d(0), D(2)]");
    EXPECT_EQ(components[3], "Indep LingD[v(0), d(0), D(2)]");
    // The last component, 195 = 49 * 4 - 1, is the independent difference kind of the final
    // combination: four values and one difference.
    EXPECT_EQ(components[195], "Indep LingD[v(4), d(1), D(0)]");
    EXPECT_NE(log.text().find("Initialization of component predictors done\n"), std::string::npos);
}

TEST(VariantList, VariantsOfOneComponentShareItsPredictor)
{
    const StreamCapture log(std::clog);
    QuietSettings s;
    apply_window_defaults(s);
    DataAnalyzer a(&s, 12);
    // The analyser's list plus the trends of the eight variants built on it.
    for (const ComponentPredictor& c : a.componentPredictors)
        EXPECT_EQ(c.component.use_count(), 9) << c.componentName;
    // Each variant has its own trend, season producer and decomposer.
    for (const AnalyseInfo& r : a.globalResults.variantResults)
        EXPECT_EQ(r.variant.use_count(), 1);
}

TEST(VariantList, SettingsTable)
{
    struct Case {
        const char* what;
        std::function<void(Settings&)> set;
        std::vector<std::string> components;
        std::vector<std::string> variants;
    };
    const std::string ling1 = "Ling[S(t) --> S(t+1)]";
    const Case cases[] = {
        {"one value input, standard kind only",
         [](Settings& s) {
             // One value input of dimension 1 and the inverse trend over one additive season count
             // give each of the two linguistic kinds one variant.
             s.useLing = s.useValues = true;
             s.minValues = s.maxValues = 1;
             s.minDimension = s.maxDimension = 1;
             s.useInvTrend = true;
         },
         {"Ling[v(1), d(0), D(0)]", "LingD[v(1), d(0), D(0)]"},
         {"Trend-Season{Inverse FT<Ling[S(t) --> S(t+1)]> + Stationary(1)}",
          "Trend-Season{Inverse FT<Ling[S(t) --> dS(t+1)]> + Stationary(1)}"}},
        {"a minimum above the maximum still gives the minimum",
         [](Settings& s) {
             s.useLing = s.useValues = true;
             // A minimum of 3 over a maximum of 1 yields only v(3), and the dimension range 0 to
             // 10 admits its total of 3.
             s.minValues = 3;
             s.maxValues = 1;
             s.minDimension = 0;
             s.maxDimension = 10;
             s.useInvTrend = true;
         },
         {"Ling[v(3), d(0), D(0)]", "LingD[v(3), d(0), D(0)]"},
         {"Trend-Season{Inverse FT<Ling[S(t) & S(t-1) & S(t-2) --> S(t+1)]> + Stationary(1)}",
          "Trend-Season{Inverse FT<Ling[S(t) & S(t-1) & S(t-2) --> dS(t+1)]> + Stationary(1)}"}},
        {"an empty range of seasons gives no variant",
         [](Settings& s) {
             s.useLing = s.useValues = true;
             s.minValues = s.maxValues = 1;
             s.minDimension = s.maxDimension = 1;
             s.useInvTrend = true;
             // Seasons 3 to 2 is an empty range. Components are still built, but none gets a
             // variant.
             s.minFreeSeasons = 3;
             s.maxFreeSeasons = 2;
         },
         {"Ling[v(1), d(0), D(0)]", "LingD[v(1), d(0), D(0)]"},
         {}},
        {"multiplicative only, seasons 2 to 3",
         [](Settings& s) {
             s.useLing = s.useValues = true;
             s.minValues = s.maxValues = 1;
             s.minDimension = s.maxDimension = 1;
             s.useInvTrend = true;
             // Only the multiplicative decomposition over seasons 2 and 3 gives two variants per
             // component, kept together per component.
             s.useAdditive = false;
             s.useMultiplicative = true;
             s.minFreeSeasons = 2;
             s.maxFreeSeasons = 3;
         },
         {"Ling[v(1), d(0), D(0)]", "LingD[v(1), d(0), D(0)]"},
         {"Trend-Season{Inverse FT<Ling[S(t) --> S(t+1)]> * Stationary(2)}",
          "Trend-Season{Inverse FT<Ling[S(t) --> S(t+1)]> * Stationary(3)}",
          "Trend-Season{Inverse FT<Ling[S(t) --> dS(t+1)]> * Stationary(2)}",
          "Trend-Season{Inverse FT<Ling[S(t) --> dS(t+1)]> * Stationary(3)}"}},
        {"the total filters combinations; inputs are values, then differences",
         [](Settings& s) {
             // Values 0 to 2 and differences 0 to 1 with a total of exactly 2 leave (1, 1) and (2,
             // 0); (0, 2) would need two differences. v(1) d(1) comes first, and its inputs list
             // S(t) before dS(t).
             s.useIndepLing = s.useValues = s.useDiffs = true;
             s.minValues = 0;
             s.maxValues = 2;
             s.minDiffs = 0;
             s.maxDiffs = 1;
             s.minDimension = s.maxDimension = 2;
             s.useInvTrend = true;
         },
         {"Indep Ling[v(1), d(1), D(0)]", "Indep LingD[v(1), d(1), D(0)]", "Indep Ling[v(2), d(0), D(0)]",
          "Indep LingD[v(2), d(0), D(0)]"},
         {"Trend-Season{Inverse FT<Independent Ling[S(t) & dS(t) --> S(t+1)]> + Stationary(1)}",
          "Trend-Season{Inverse FT<Independent Ling[S(t) & dS(t) --> dS(t+1)]> + Stationary(1)}",
          "Trend-Season{Inverse FT<Independent Ling[S(t) & S(t-1) --> S(t+1)]> + Stationary(1)}",
          "Trend-Season{Inverse FT<Independent Ling[S(t) & S(t-1) --> dS(t+1)]> + Stationary(1)}"}},
        {"a level that is off keeps its count at 0 whatever its range",
         [](Settings& s) {
             s.useLing = s.useDiffs2 = true;
             // useValues is off, so v stays 0 despite the range 2 to 3, and the one second
             // difference fills dimension 1. No trend kind is on, so there are no variants.
             s.minValues = 2;
             s.maxValues = 3;
             s.minDiffs2 = 1;
             s.maxDiffs2 = 1;
             s.minDimension = 1;
             s.maxDimension = 1;
         },
         {"Ling[v(0), d(0), D(1)]", "LingD[v(0), d(0), D(1)]"},
         {}},
        {"a negative minimum adds no input",
         [](Settings& s) {
             s.useLing = s.useValues = true;
             // The range -2 to 0 yields v(0), and dimension 0 admits the empty combination. Again
             // no trend kind is on, so there are no variants.
             s.minValues = -2;
             s.maxValues = 0;
             s.minDimension = 0;
             s.maxDimension = 0;
         },
         {"Ling[v(0), d(0), D(0)]", "LingD[v(0), d(0), D(0)]"},
         {}},
        {"the other families in their order",
         [](Settings& s) {
             // The families come in the order LinPred, Winters, then one IntRule for each v from 2
             // to 3.
             s.useLinPred = s.useWinters = s.useIntRule = true;
             s.minIntRuleV = 2;
             s.maxIntRuleV = 3;
         },
         {"LinPred", "Winters", "IntRule[v=2]", "IntRule[v=3]"},
         {}},
        {"second-order periods step by 2",
         [](Settings& s) {
             s.useSecondOrder = s.useInvTrend = true;
             // Periods 3 to 8 in steps of 2 give 3, 5 and 7, with all Inv components before the
             // Avg ones. The empty season range 1 to 0 leaves no variants.
             s.minSecondOrderP = 3;
             s.maxSecondOrderP = 8;
             s.minSecondOrderK = s.maxSecondOrderK = 1;
             s.minFreeSeasons = 1;
             s.maxFreeSeasons = 0;
         },
         {"Inv[k=1, p=3 {Lin}]", "Inv[k=1, p=5 {Lin}]", "Inv[k=1, p=7 {Lin}]", "Avg[k=1, p=3 {Lin}]",
          "Avg[k=1, p=5 {Lin}]", "Avg[k=1, p=7 {Lin}]"},
         {}},
        {"second order needs the inverse trend",
         [](Settings& s) {
             // Without useInvTrend, second order builds no component at all.
             s.useSecondOrder = true;
             s.minSecondOrderP = s.maxSecondOrderP = 12;
         },
         {},
         {}},
        {"second-order kinds per decomposition, k inner",
         [](Settings& s) {
             s.useSecondOrder = s.useInvTrend = true;
             s.useMultiplicative = true;
             // With multiplicative on as well, each (kind, k) pair appears twice in a row, one per
             // decomposition, with k=1 before k=2.
             s.minSecondOrderP = s.maxSecondOrderP = 4;
             s.minSecondOrderK = 1;
             s.maxSecondOrderK = 2;
             s.minFreeSeasons = 1;
             s.maxFreeSeasons = 0;
         },
         {"Inv[k=1, p=4 {Lin}]", "Inv[k=1, p=4 {Lin}]", "Inv[k=2, p=4 {Lin}]", "Inv[k=2, p=4 {Lin}]",
          "Avg[k=1, p=4 {Lin}]", "Avg[k=1, p=4 {Lin}]", "Avg[k=2, p=4 {Lin}]", "Avg[k=2, p=4 {Lin}]"},
         {}},
    };
    for (const Case& c : cases) {
        // A fresh capture and fresh settings per case keep each case from seeing another case's
        // log or switches.
        const StreamCapture log(std::clog);
        QuietSettings s;
        clear(s);
        c.set(s);
        DataAnalyzer a(&s, 12);
        EXPECT_EQ(component_names(a), c.components) << c.what;
        EXPECT_EQ(variant_names(a), c.variants) << c.what;
    }
}

TEST(VariantList, AnInputCombinationIsOneWorkUnit)
{
    const StreamCapture log(std::clog);
    QuietSettings s;
    apply_window_defaults(s);
    DataAnalyzer a(&s, 12);
    // Its four component predictors, eight variants each, consecutive; the
    // units of other combinations differ.
    const std::vector<AnalyseInfo>& list = a.globalResults.variantResults;
    ASSERT_EQ(list.size(), 1568u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // 32 is four component predictors times eight variants, and list[i - i % 32] is the first
        // variant of i's combination. The i > 0 test guards the look one entry back.
        EXPECT_EQ(list[i].unit, list[i - i % 32].unit) << i;
        if (i % 32 == 0 && i > 0) {
            EXPECT_NE(list[i].unit, list[i - 1].unit) << i;
        }
    }
    for (std::size_t c = 0; c < a.componentPredictors.size(); ++c)
        EXPECT_EQ(a.componentPredictors[c].unit, list[8 * c].unit) << c;
}

TEST(VariantList, InverseAndAveragedVariantsOfEachComponentInTurn)
{
    const StreamCapture log(std::clog);
    QuietSettings s;
    clear(s);
    // Two non-linguistic components, two trend kinds, two season counts and both decompositions
    // give 2 * 2 * 2 * 2 = 16 variants.
    s.useLinPred = s.useWinters = true;
    s.useInvTrend = s.useAvgTrend = true;
    s.useMultiplicative = true;
    s.minFreeSeasons = 1;
    s.maxFreeSeasons = 2;
    DataAnalyzer a(&s, 12);
    ASSERT_EQ(a.globalResults.size(), 16u);
    for (unsigned i = 0; i < 16; ++i) {
        const yasper::ptr<Predictor>& v = a.globalResults.variantResults[i].variant;
        // Within each component the first four variants are inverse Trend-Season ones and the next
        // four are averages, which are not TrendSeasonSerie.
        const bool averaged = (i % 8) >= 4;
        EXPECT_EQ(yasper::dynamic_ptr_cast<AvgSerie>(v).isNull(), !averaged) << i;
        EXPECT_EQ(yasper::dynamic_ptr_cast<TrendSeasonSerie>(v).isNull(), averaged) << i;
    }
    // The inverse variants go season 1 additive, season 1 multiplicative, season 2 additive,
    // season 2 multiplicative, so index 3 is season 2, multiplicative.
    EXPECT_EQ(variant_names(a)[0], "Trend-Season{Inverse FT<> + Stationary(1)}");
    EXPECT_EQ(variant_names(a)[3], "Trend-Season{Inverse FT<> * Stationary(2)}");
    // Shared by the four inverse trends and the eight trends of the averages,
    // which are judged on one thread; the other component is another unit.
    EXPECT_EQ(a.componentPredictors[0].component.use_count(), 1 + 4 + 2 * 4);
    // The first eight variants use component 0's unit, the next eight component 1's.
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(a.globalResults.variantResults[i].unit,
                  i < 8 ? a.componentPredictors[0].unit : a.componentPredictors[1].unit)
            << i;
    EXPECT_NE(a.componentPredictors[0].unit, a.componentPredictors[1].unit);
}
