/*
 * Checks that the averaging predictor passes its values to both parts and returns the mean of
 * their forecasts past the data. Inside the data it returns the data itself. It also checks that
 * failures in either part reach the caller, and that it asks its second part before its first.
 */
#include "forecast/average_predictor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/forecast/forecast_test_support.h"

namespace
{

using forecast_test::StubPredictor;

TEST(AvgSerie, AveragesTheTwoForecastsOfEachHorizon)
{
    // With three values, horizon 0 is index 3 of each stub's truth, so (1 + 3) / 2 = 2. Index 4
    // gives (5 + 9) / 2 = 7, while index 1 lies inside the values and simply reads 8.
    yasper::ptr<StubPredictor> one = yasper::make_ptr<StubPredictor>("a", doubleVector{0, 0, 0, 1, 5});
    yasper::ptr<StubPredictor> two = yasper::make_ptr<StubPredictor>("b", doubleVector{0, 0, 0, 3, 9});
    wexal::AvgSerie avg(one, two);
    avg.setValues({7, 8, 9});

    EXPECT_DOUBLE_EQ(avg.predict(0), 2.0);
    EXPECT_DOUBLE_EQ(avg[4], 7.0);
    EXPECT_DOUBLE_EQ(avg[1], 8.0);
    // Both were given the averaging predictor's values once.
    ASSERT_EQ(one->valuesSet.size(), 1u);
    ASSERT_EQ(two->valuesSet.size(), 1u);
    EXPECT_EQ(one->valuesSet[0], (doubleVector{7, 8, 9}));
    EXPECT_EQ(two->valuesSet[0], (doubleVector{7, 8, 9}));
    EXPECT_EQ(avg.getDescription(), "Avg[S1: stub a, S2: stub b]");
    EXPECT_EQ(avg.getName(), "");
}

TEST(AvgSerie, NewValuesReachBothPredictors)
{
    yasper::ptr<StubPredictor> one = yasper::make_ptr<StubPredictor>("a", doubleVector{0, 0, 4, 0, 0, 6});
    yasper::ptr<StubPredictor> two = yasper::make_ptr<StubPredictor>("b", doubleVector{0, 0, 8, 0, 0, 2});
    wexal::AvgSerie avg(one, two);
    avg.setValues({1, 2});
    // Two values put horizon 0 at index 2: (4 + 8) / 2 = 6. Five values move it to index 5: (6 +
    // 2) / 2 = 4.
    EXPECT_DOUBLE_EQ(avg.predict(0), 6.0);
    avg.setValues({1, 2, 3, 4, 5});
    EXPECT_DOUBLE_EQ(avg.predict(0), 4.0);
    EXPECT_EQ(one->valuesSet.back(), (doubleVector{1, 2, 3, 4, 5}));
    EXPECT_EQ(two->valuesSet.back(), (doubleVector{1, 2, 3, 4, 5}));
}

TEST(AvgSerie, FailuresOfEitherPredictorPassThrough)
{
    yasper::ptr<StubPredictor> one = yasper::make_ptr<StubPredictor>("a", doubleVector{0, 0, 0, 1});
    yasper::ptr<StubPredictor> two = yasper::make_ptr<StubPredictor>("b", doubleVector{0, 0, 0, 3});
    // Stub a throws while preparing on three values. Once the trigger is cleared, the same request
    // prepares again and succeeds, so a failure leaves nothing stuck.
    one->failWhenPreparedOn = 3;
    wexal::AvgSerie avg(one, two);
    avg.setValues({7, 8, 9});
    EXPECT_THROW(avg.predict(0), std::runtime_error);
    one->failWhenPreparedOn = 0;
    EXPECT_DOUBLE_EQ(avg.predict(0), 2.0);

    // A null second part only shows when predicting, as the smart pointer's own exception.
    wexal::AvgSerie empty(one, yasper::ptr<wexal::Predictor>());
    empty.setValues({7, 8, 9});
    EXPECT_THROW(empty.predict(0), yasper::NullPointerException);
}

// Records the order in which the averaging predictor asks its two parts.
class Logged : public wexal::Predictor
{
  public:
    // Keeps a reference to the caller's log, which must outlive this object.
    Logged(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    std::string description() override
    {
        log.push_back("describe " + name);
        return name;
    }
    void getReady() override {}
    double doPredict(unsigned) override
    {
        log.push_back("predict " + name);
        return 0.0;
    }

  private:
    std::string name;
    std::vector<std::string>& log;
};

TEST(AvgSerie, AsksTheSecondPredictorFirst)
{
    std::vector<std::string> log;
    wexal::AvgSerie avg(yasper::make_ptr<Logged>("1", log), yasper::make_ptr<Logged>("2", log));
    avg.setValues({1, 2});
    avg.predict(0);
    EXPECT_EQ(avg.getDescription(), "Avg[S1: 1, S2: 2]");
    // Forecasts and descriptions both reach part 2 before part 1, although the description text
    // still lists S1 first.
    EXPECT_EQ(log, (std::vector<std::string>{"predict 2", "predict 1", "describe 2", "describe 1"}));
}

} // namespace
