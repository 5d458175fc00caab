#pragma once
// Death tests match the engine's assertion text literally.

#include <string>

inline std::string assertion_text(const std::string& condition)
{
    std::string pattern = "Assertion failed: ";
    for (char c : condition) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}
