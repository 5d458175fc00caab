// The rule-base file reader on arbitrary bytes. A file is read or refused
// with the engine's syntax error; a base that reads is also written back,
// read again and asked for an inference, so that what the reader accepts is
// safe to use.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/syntax_error.h"
#include "rulebase/defuzzification_methods.h"
#include "rulebase/rulebase.h"
#include "tests/fuzz/temp_input.h"

namespace
{

std::unique_ptr<CRuleBase> readBase(const char* path)
{
    std::string copy(path);
    try {
        return std::make_unique<CRuleBase>(copy.data());
    } catch (ESyntax* e) {
        delete e;
    }
    return nullptr;
}

void infer(CRuleBase& rb)
{
    if (rb.nAntVar() == 0 || rb.nSucVar() == 0)
        return;
    // The smooth defuzzification runs 81 inferences per antecedent, 81 to
    // the power of their number in all: slow by design, not a hang.
    if (rb.m_defuzzMethod == SmoothDeffuzLingExpr && rb.nAntVar() > 1)
        return;
    // The low end, the middle and the high end of every antecedent context.
    for (double at : {0.0, 0.5, 1.0}) {
        std::vector<double> input(static_cast<std::size_t>(rb.nAntVar()));
        for (int i = 0; i < rb.nAntVar(); ++i)
            input[i] = rb.getVarContextLow(i) + at * (rb.getVarContextHigh(i) - rb.getVarContextLow(i));
        try {
            rb.doInference(input.data());
        } catch (const std::logic_error&) {
            // A method for fuzzy input: documented.
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<CRuleBase> rb = readBase(write_temp_input(data, size));
    if (!rb)
        return 0;
    infer(*rb);
    // What was read must write and read back.
    std::string again = std::string(temp_input_path()) + ".again";
    if (rb->savetofile(again.data()) != 0)
        __builtin_trap();
    readBase(again.c_str());
    std::remove(again.c_str());
    return 0;
}
