/*
 * Tests ESyntax, which holds a message, a position and the text in error in copies of its own.
 * display prints "Syntax error:" and the message. A nonzero position adds the text with "(at pos.
 * n)" and an arrow line: position-1 dashes, a '>', and the rest of the text from that position, as
 * in "-->bi" for "sm bi" at 3. The arrow is written into the object's own text buffer. Positions
 * outside 1 up to the length print an empty line instead. Errors are thrown as heap pointers, and
 * the catcher deletes them.
 */
#include "fuzzy/syntax_error.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "tests/support/stream_capture.h"

namespace
{

// Captures std::cout for the length of one display call and returns what was printed.
std::string displayed(ESyntax& e)
{
    const StreamCapture out(std::cout);
    e.display();
    return out.text();
}

TEST(ESyntax, DisplayDrawsAnArrowUpToTheFault)
{
    struct Case {
        const char* message;
        const char* text;
        int position;
        const char* output;
    };
    const Case cases[] = {
        {"connective expected", "sm bi", 3,
         "\nSyntax error: connective expected\nsm bi (at pos. 3)\n-->bi\n"},
        {"bad sign", "+ve -sm", 4, "\nSyntax error: bad sign\n+ve -sm (at pos. 4)\n--->-sm\n"},
        {"parse error", "sm bi", 0, "\nSyntax error: parse error\nsm bi\n"},
        {"x", "abc", 1, "\nSyntax error: x\nabc (at pos. 1)\n>bc\n"},
        {"x", "abc", 3, "\nSyntax error: x\nabc (at pos. 3)\n-->\n"},
        // Positions that do not lie within the text get no arrow.
        {"x", "abc", 4, "\nSyntax error: x\nabc (at pos. 4)\n\n"},
        {"x", "abc", -2, "\nSyntax error: x\nabc (at pos. -2)\n\n"},
        {"bad value", nullptr, -2, "\nSyntax error: bad value\n\n"},
        {"missing: RULES", nullptr, 0, "\nSyntax error: missing: RULES\n\n"},
        {nullptr, nullptr, 0, "\nSyntax error: \n\n"},
    };
    for (const Case& c : cases) {
        ESyntax e(c.message, c.position, c.text);
        // The difference of the pointers gives the index of the failing case.
        EXPECT_EQ(displayed(e), c.output) << "case " << &c - cases;
    }
}

TEST(ESyntax, KeepsItsOwnCopies)
{
    char message[] = "bad sign";
    char text[] = "+ve -sm";
    ESyntax e(message, 4, text);
    // Writing over the caller's arrays after construction shows that the error kept copies of
    // them.
    message[0] = text[0] = '#';
    EXPECT_STREQ(e.m_message, "bad sign");
    EXPECT_STREQ(e.m_text, "+ve -sm");
    EXPECT_EQ(e.m_position, 4);

    ESyntax copy(e);
    // The copy has a text buffer of its own, so drawing the arrow into it leaves the original
    // alone.
    EXPECT_NE(copy.m_text, e.m_text);
    displayed(copy); // draws into the copy's text only
    EXPECT_STREQ(e.m_text, "+ve -sm");
    EXPECT_STREQ(copy.m_text, "--->-sm");

    ESyntax other("other", 0, nullptr);
    other = e;
    // Self-assignment must keep all three fields.
    other = other;
    EXPECT_STREQ(other.m_message, "bad sign");
    EXPECT_STREQ(other.m_text, "+ve -sm");
    EXPECT_EQ(other.m_position, 4);
}

TEST(ESyntax, IsThrownAndCaughtByPointer)
{
    try {
        throw new ESyntax("missing: name", 0, nullptr);
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> owned(e);
        EXPECT_STREQ(e->m_message, "missing: name");
        EXPECT_EQ(e->m_text, nullptr);
        return;
    }
    FAIL();
}

} // namespace
