// Learning a rule base from a 160 x 6 matrix: what every linguistic
// predictor does when it prepares.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/learning_data.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

static void BM_CreateRulebase(benchmark::State& state)
{
    const doubleMatrix data = benchmark_learning_matrix(160, 6);
    for (auto _ : state) {
        std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
        benchmark::DoNotOptimize(rb.get());
    }
}
BENCHMARK(BM_CreateRulebase)->Unit(benchmark::kMillisecond);
