// The forecasts of a season producer with period 2 and four free seasons, the
// smallest season the window allows, up to a growing horizon: every forecast
// past the first season reads earlier forecasts, so the cost must grow
// linearly with the horizon, not exponentially.

#include <benchmark/benchmark.h>

#include <cmath>

#include "forecast/season_producer.h"
#include "kit/vector/doublevector.h"

static void BM_SeasonForecastHorizon(benchmark::State& state)
{
    const unsigned n = 40;
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = 10 + (i % 2 ? 3 : -3) + 0.37 * ((i * 7919u) % 13) / 13.0;
    wexal::SeasonProducer fitted(4, 2);
    fitted.setValues(v);
    // Fits the weights and forecasts nothing.
    fitted.getDescription();
    const unsigned horizon = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        wexal::SeasonProducer p(fitted);
        benchmark::DoNotOptimize(p[n + horizon - 1]);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SeasonForecastHorizon)->RangeMultiplier(2)->Range(8, 1024)->Complexity(benchmark::oN);
