/*
 * ESyntax keeps its own delete[]-released copies of the message and the text, made with strnew. A
 * copy builds fresh copies through the main constructor; assignment copies first and then swaps.
 * display builds the whole report in one string and writes it at once.
 */
#include "fuzzy/syntax_error.h"

#include <cstring>
#include <iostream>
#include <string>

#include "fuzzy/strings.h"

ESyntax::ESyntax(const char* message, int position, const char* text)
    : m_message(strnew(message)), m_text(nullptr), m_position(position)
{
    try {
        // If copying the text throws, the message copy is released here, since no destructor runs
        // for a half-built object.
        m_text = strnew(text);
    } catch (...) {
        delete[] m_message;
        throw;
    }
}

ESyntax::ESyntax(const ESyntax& other) : ESyntax(other.m_message, other.m_position, other.m_text) {}

ESyntax& ESyntax::operator=(const ESyntax& other)
{
    if (this != &other) {
        ESyntax copy(other);
        std::swap(m_message, copy.m_message);
        std::swap(m_text, copy.m_text);
        m_position = other.m_position;
    }
    return *this;
}

ESyntax::~ESyntax()
{
    delete[] m_message;
    delete[] m_text;
}

void ESyntax::display()
{
    std::string out = "\nSyntax error: ";
    if (m_message)
        out += m_message;
    out += '\n';
    if (m_text) {
        out += m_text;
        if (m_position != 0) {
            out += " (at pos. " + std::to_string(m_position) + ")\n";
            // Any other position (unknown, or past the end) gets no arrow.
            if (m_position > 0 && static_cast<std::size_t>(m_position) <= std::strlen(m_text)) {
                // Example: text "sm xx" at position 3 becomes "-->xx": the first three characters
                // turn to '-', and the last of them to '>'.
                std::memset(m_text, '-', m_position);
                m_text[m_position - 1] = '>';
                out += m_text;
            }
        }
    }
    out += '\n';
    std::cout << out << std::flush;
}
