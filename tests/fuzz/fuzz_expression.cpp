// The expression language on arbitrary text: the evaluation of a cell and
// str2lingTerm, on a unipolar and on a bipolar evaluative context. A text is
// evaluated or refused with the engine's syntax error.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/syntax_error.h"

namespace
{

void evaluate(CBasicSettings& settings, const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    try {
        std::unique_ptr<CFuzzyDiscreteSet> set(settings.getDiscreteMeaning(buffer.data(), 21));
        for (int i = 0; i < set->m_totalMembNum; ++i)
            if (!(set->m_membDeg[i] >= 0 && set->m_membDeg[i] <= 1))
                __builtin_trap();
    } catch (ESyntax* e) {
        delete e;
    }
    buffer.assign(text.begin(), text.end());
    buffer.push_back('\0');
    CLingTerm record;
    try {
        settings.str2lingTerm(buffer.data(), record);
    } catch (ESyntax* e) {
        delete e;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CLinguisticSettings unipolar(0, 10);
    static CLinguisticSettings bipolar(-5, 5);
    // User terms and power hedges.
    static CTriangSettings triangles(-6, 6);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The engine's texts end at their first zero byte.
    const std::string cell = text.substr(0, text.find('\0'));
    evaluate(unipolar, cell);
    evaluate(bipolar, cell);
    evaluate(triangles, cell);
    return 0;
}
