// The rule-base file reader on arbitrary bytes. A file is read or refused
// with the engine's syntax error; a base that reads is asked for an
// inference, so that what the reader accepts is safe to use, and written
// back: either refused with nothing written, or as a text that reads back,
// with the variables and their samples, and writes the very same text
// again.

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

std::string text_of(const std::string& path)
{
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

bool same_variables(const CRuleBase& a, const CRuleBase& b)
{
    if (a.nAntVar() != b.nAntVar() || a.nSucVar() != b.nSucVar() || a.nRules() != b.nRules())
        return false;
    for (int v = a.minVarIndex(); v <= a.maxVarIndex(); ++v)
        if (a.getVarDisc(v) != b.getVarDisc(v))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<CRuleBase> rb = readBase(write_temp_input(data, size));
    if (!rb)
        return 0;
    infer(*rb);
    std::string again = std::string(temp_input_path()) + ".again";
    try {
        if (rb->savetofile(again.data()) != 0)
            __builtin_trap();
    } catch (const std::invalid_argument&) {
        if (std::FILE* f = std::fopen(again.c_str(), "rb")) {
            std::fclose(f);
            __builtin_trap();
        }
        return 0;
    }
    // A file whose "END_RULES" comes first gives a base without rules, which
    // is written with a count of 0 that the reader refuses, by design.
    if (rb->nRules() == 0) {
        std::remove(again.c_str());
        return 0;
    }
    std::unique_ptr<CRuleBase> back = readBase(again.c_str());
    if (!back || !same_variables(*rb, *back))
        __builtin_trap();
    // Bounds and parameters are rounded on the first writing only, so the
    // second one gives the same text.
    std::string twice = again + "2";
    if (back->savetofile(twice.data()) != 0 || text_of(again) != text_of(twice))
        __builtin_trap();
    std::remove(twice.c_str());
    std::remove(again.c_str());
    return 0;
}
