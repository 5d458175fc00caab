#pragma once
// Running a step whose failure the caller survives by leaving its result out:
// a variant that cannot be measured keeps its errors not computed, one that
// cannot be described gets no description.

#include <exception>
#include <string>

#include "forecast/predictor.h"
#include "fuzzy/syntax_error.h"

namespace wexal
{

// Runs step and tells whether it finished. Whatever it throws is dropped,
// the engine's ESyntax* (and ESyntaxRB*) freed, and its message kept in
// failure; failure is left alone when the step finishes.
template <class Step> bool completes(Step&& step, std::string& failure)
{
    try {
        step();
        return true;
    } catch (ESyntax* e) {
        failure = e->m_message ? e->m_message : "A rule text does not parse.";
        delete e;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "An unknown failure.";
    }
    return false;
}

template <class Step> bool completes(Step&& step)
{
    std::string ignored;
    return completes(step, ignored);
}

// A failure's text as the end of a message: with a closing period, which
// the texts the system owes byte for byte (such as "Universe cannot be
// empty") lack.
inline std::string as_sentence(std::string text)
{
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}

// The predictor's description, which prepares it first; empty when that fails.
inline std::string description_or_empty(Predictor& p)
{
    std::string description;
    completes([&] { description = p.getDescription(); });
    return description;
}

} // namespace wexal
