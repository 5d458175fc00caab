// 10 000 inferences on the rule base learned from a 160 x 6 matrix: every
// forecast value of a linguistic predictor is one.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/learning_data.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/rulebase.h"

static void BM_Inference10000(benchmark::State& state)
{
    const doubleMatrix data = benchmark_learning_matrix(160, 6);
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(data));
    const std::size_t nAnt = data.cols() - 1;
    // Inputs between and beside the learning rows.
    const doubleMatrix inputs = benchmark_learning_matrix(200, nAnt);
    std::vector<double> x(nAnt);
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < 10000; ++k) {
            const std::size_t row = static_cast<std::size_t>(k) % inputs.rows();
            for (std::size_t j = 0; j < nAnt; ++j)
                x[j] = inputs(row, j) + 0.001 * (k % 7);
            sum += rb->doInference(x.data());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Inference10000)->Unit(benchmark::kMillisecond);
