// What the main loop shows for an exception that escaped a handler.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/exception_message.h"
#include "fuzzy/syntax_error.h"

namespace
{

// Runs the thrower and returns current_exception_message from inside the catch-all, where the
// caught exception is still the current one. "nothing thrown" differs from every expected text, so
// a case that throws nothing fails visibly.
std::string messageOf(const std::function<void()>& thrower)
{
    try {
        thrower();
    } catch (...) {
        return current_exception_message();
    }
    return "nothing thrown";
}

// An ESyntax thrown by pointer gives its message and text joined by a newline, or just whichever
// of the two is present. Standard exceptions give what(), and any other thrown type gives "Unknown
// error".
TEST(ExceptionMessage, EachKindGivesItsText)
{
    const struct {
        const char* what;
        std::function<void()> thrower;
        std::string expected;
    } cases[] = {
        {"standard", [] { throw std::runtime_error("No serie data"); }, "No serie data"},
        {"logic", [] { throw std::out_of_range("Index out of range"); }, "Index out of range"},
        {"syntax by pointer", [] { throw new ESyntax("Unknown word", 4, "very bigg"); },
         "Unknown word\nvery bigg"},
        {"syntax without text", [] { throw new ESyntax("Empty expression", 0, nullptr); },
         "Empty expression"},
        {"syntax without message", [] { throw new ESyntax(nullptr, 0, "ab"); }, "ab"},
        {"anything else", [] { throw 42; }, "Unknown error"},
    };
    // The sanitizer build reports an ESyntax that was not deleted.
    for (const auto& c : cases)
        EXPECT_EQ(messageOf(c.thrower), c.expected) << c.what;
}

} // namespace
