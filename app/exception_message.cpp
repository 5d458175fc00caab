/*
 * Turns the exception being handled into display text by rethrowing it and catching it by kind.
 */
#include "app/exception_message.h"

#include <exception>

#include "fuzzy/syntax_error.h"

std::string current_exception_message()
{
    try {
        throw;
    } catch (ESyntax* e) {
        std::string text = e->m_message ? e->m_message : "";
        // Adds m_text, on a new line only when a message comes before it.
        if (e->m_text && *e->m_text)
            text += std::string(text.empty() ? "" : "\n") + e->m_text;
        delete e;
        return text;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}
