#pragma once
// Running a step whose failure the caller survives by leaving its result out:
// a variant that cannot be measured keeps its errors not computed, one that
// cannot be described gets no description.

#include <string>

#include "forecast/predictor.h"
#include "fuzzy/syntax_error.h"

namespace wexal
{

// Runs step and tells whether it finished. Whatever it throws is dropped,
// the engine's ESyntax* (and ESyntaxRB*) freed.
template <class Step> bool completes(Step&& step)
{
    try {
        step();
        return true;
    } catch (ESyntax* e) {
        delete e;
    } catch (...) {
    }
    return false;
}

// The predictor's description, which prepares it first; empty when that fails.
inline std::string description_or_empty(Predictor& p)
{
    std::string description;
    completes([&] { description = p.getDescription(); });
    return description;
}

} // namespace wexal
