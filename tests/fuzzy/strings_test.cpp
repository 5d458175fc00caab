/*
 * Tests the C-string helpers the fuzzy parser uses: spacing normalisation and word splitting,
 * forward and backward line-break skipping, field extraction between markers, word and name
 * counting, real-number reading, in-place replacement and whole-file reading, plus three numeric
 * helpers. Results are released in different ways: spcComp, strnew and fread2buf results with
 * delete[], newstr and newstrBetw results with free, and extWords arrays with delWords. Errors
 * arrive as thrown ESyntax pointers, which syntax_error_of unpacks and deletes.
 */
#include "fuzzy/strings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzzy/dmrc_math.h"
#include "fuzzy/syntax_error.h"
#include "tests/support/temp_folder.h"

namespace
{

// Lets unique_ptr release the malloc-allocated strings that newstr and newstrBetw return.
struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};
using FreedString = std::unique_ptr<char, FreeDeleter>;

// Runs f, expecting it to throw an ESyntax*; returns its message and text.
template <typename F> std::pair<std::string, std::string> syntax_error_of(F f)
{
    // Only ESyntax pointers are caught, and any other exception propagates. A null text comes back
    // as "<null>", so it can be told apart from an empty one.
    try {
        f();
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> owned(e);
        return {e->m_message ? e->m_message : "", e->m_text ? e->m_text : "<null>"};
    }
    ADD_FAILURE() << "no ESyntax thrown";
    return {};
}

// spcComp puts single blanks around ( ) , { } < >, collapses runs of blanks and drops blanks at
// both ends. A tab is not a blank: it is kept and set apart as its own word.
TEST(SpcComp, NormalisesSpacing)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"(sm or me)", "( sm or me )"},
        {"a,b", "a , b"},
        {"ve  sm", "ve sm"},
        {"   ve sm   ", "ve sm"},
        {"not(ve sm)and<x>", "not ( ve sm ) and < x >"},
        {"((a))", "( ( a ) )"},
        {"{a} , b", "{ a } , b"},
        {"", ""},
        {"   ", ""},
        {"a\tb", "a \t b"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<char[]> out(spcComp(c.in));
        EXPECT_STREQ(out.get(), c.out) << "input «" << c.in << "»";
    }
}

// extWords splits at every single blank, so two blanks give an empty word between them, and empty
// text gives one empty word. delWords needs the same count back.
TEST(ExtWords, SplitsAtEachBlank)
{
    struct Case {
        const char* in;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"ve sm", {"ve", "sm"}},  {"sm", {"sm"}}, {"", {""}}, {"( sm or me )", {"(", "sm", "or", "me", ")"}},
        {"a  b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        int n = -1;
        char** words = extWords(c.in, &n);
        ASSERT_EQ(n, static_cast<int>(c.words.size())) << c.in;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(words[i], c.words[i]) << c.in << " word " << i;
        delWords(words, n);
    }
}

// One line break is skipped, with CR LF or LF CR counted as one. Two equal characters are two
// breaks, so only the first is skipped.
TEST(LineBreaks, SkipnlTakesCrLfPairsAsOne)
{
    struct Case {
        const char* text;
        int skipped;
    };
    const Case cases[] = {{"\r\nx", 2}, {"\n\rx", 2}, {"\n\nx", 1}, {"\r\rx", 1},
                          {"\nx", 1},   {"x", 0},     {"", 0}};
    for (const Case& c : cases) {
        // The helpers take char*& but only move the pointer, so casting away const on the literal
        // is enough here.
        char* p = const_cast<char*>(c.text);
        skipnl(p);
        EXPECT_EQ(p - c.text, c.skipped) << "case " << &c - cases;
    }
}

// skipnlback steps back over the one break just before p, again with a mixed pair counting as one,
// and never goes before the start pointer. From index 3 in "a\r\nb" it lands on the CR at 1.
TEST(LineBreaks, SkipnlbackIsTheMirrorImageAndStopsAtTheStart)
{
    struct Case {
        const char* text;
        int from;
        int to;
    };
    const Case cases[] = {
        {"a\r\nb", 3, 1}, {"a\n\rb", 3, 1}, {"a\n\nb", 3, 2}, {"ab", 1, 1},
        {"\nb", 1, 0},    {"\r\nb", 2, 0},  {"\r\nb", 1, 0},
    };
    for (const Case& c : cases) {
        char* p = const_cast<char*>(c.text) + c.from;
        skipnlback(p, c.text);
        EXPECT_EQ(p - c.text, c.to) << "case " << &c - cases;
    }
    // From the very start nothing is read before the buffer.
    const char* text = "\nx";
    char* p = const_cast<char*>(text);
    skipnlback(p, text);
    EXPECT_EQ(p, text);
}

// nextline stops at the first character of the next line, or at the terminator on the last line.
// prevlineend walks back to the break that ends the previous line.
TEST(LineBreaks, NextlineAndPrevlineend)
{
    const char* text = "one\r\ntwo\nthree";
    char* p = const_cast<char*>(text);
    nextline(p);
    EXPECT_STREQ(p, "two\nthree");
    nextline(p);
    EXPECT_STREQ(p, "three");
    nextline(p);
    EXPECT_EQ(*p, '\0');

    // From inside "three" back to the line break that ends "two".
    p = const_cast<char*>(text) + 11;
    prevlineend(p, text);
    EXPECT_EQ(p - text, 8);
    // From inside "two" back over the CR LF pair to its first character.
    p = const_cast<char*>(text) + 6;
    prevlineend(p, text);
    EXPECT_EQ(p - text, 3);
    // On the first line there is no line break before: the walk stops at the start.
    p = const_cast<char*>(text) + 2;
    prevlineend(p, text);
    EXPECT_EQ(p, text);
}

// Without an end pointer the copy stops at the first comma, control character or byte above 127.
// With an end pointer, commas are copied too. The result is also stored in out.
TEST(Newstr, CopiesUpToToOrTheFirstCommaOrControl)
{
    struct Case {
        const char* text;
        int to; // -1: no end given
        const char* copy;
    };
    const Case cases[] = {
        {"name, rest", -1, "name"}, {"line\nnext", -1, "line"}, {"tab\there", -1, "tab"},
        {"all", -1, "all"},         {"ab\xc3\xa9z", -1, "ab"},  {"a, b", 3, "a, "},
    };
    for (const Case& c : cases) {
        char* out = nullptr;
        char* result = newstr(out, c.text, c.to < 0 ? nullptr : c.text + c.to);
        FreedString owned(out);
        EXPECT_EQ(result, out);
        EXPECT_STREQ(out, c.copy);
    }
}

// The field starts after the begin marker, dropping blanks and one line break that follow it, and
// ends before one line break in front of the end marker. Trailing blanks on a line of its own are
// kept, and an inline field is trimmed at both ends. Without an end marker the field ends at the
// first comma.
TEST(NewstrBetw, TakesTheFieldBetweenMarkers)
{
    struct Case {
        const char* text;
        const char* begin;
        const char* end;
        const char* field;
    };
    const Case cases[] = {
        {"!COMMENT!\nfirst\nsecond\n!END_COMMENT!\n", "!COMMENT!", "!END_COMMENT!", "first\nsecond"},
        {"!COMMENT!  \r\nbody\r\n!END_COMMENT!", "!COMMENT!", "!END_COMMENT!", "body"},
        {"!COMMENT! inline  !END_COMMENT!", "!COMMENT!", "!END_COMMENT!", "inline"},
        {"!COMMENT!\nbody  \n!END_COMMENT!", "!COMMENT!", "!END_COMMENT!", "body  "},
        {"!COMMENT!\n\n\n!END_COMMENT!", "!COMMENT!", "!END_COMMENT!", "\n"},
        {"!COMMENT!\n!END_COMMENT!", "!COMMENT!", "!END_COMMENT!", ""},
        {"name= x1, x2\n", "name=", nullptr, "x1"},
    };
    for (const Case& c : cases) {
        char* out = nullptr;
        char* result = newstrBetw(out, c.text, c.begin, c.end, 1);
        FreedString owned(out);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(result, out);
        EXPECT_STREQ(out, c.field) << "case " << &c - cases;
    }
}

TEST(NewstrBetw, MissingMarkers)
{
    // out starts non-null, never dereferenced, to show that a missing marker resets it to null
    // when the last argument is 0.
    char* out = reinterpret_cast<char*>(1);
    EXPECT_EQ(newstrBetw(out, "no markers", "!COMMENT!", "!END_COMMENT!", 0), nullptr);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<char*>(1);
    EXPECT_EQ(newstrBetw(out, "!COMMENT! open", "!COMMENT!", "!END_COMMENT!", 0), nullptr);
    EXPECT_EQ(out, nullptr);

    // With the last argument 1, a missing marker throws "missing: " plus that marker, with the
    // whole text attached.
    auto missingBegin = syntax_error_of([] {
        char* o = nullptr;
        newstrBetw(o, "abc", "RULES", nullptr, 1);
    });
    EXPECT_EQ(missingBegin.first, "missing: RULES");
    EXPECT_EQ(missingBegin.second, "abc");
    auto missingEnd = syntax_error_of([] {
        char* o = nullptr;
        newstrBetw(o, "UserTerm x", "UserTerm", "End_UserTerm", 1);
    });
    EXPECT_EQ(missingEnd.first, "missing: End_UserTerm");
    EXPECT_EQ(missingEnd.second, "UserTerm x");
}

// Trailing blanks, controls and bytes above 127 are cut in place; leading blanks stay, and the
// same pointer is returned.
TEST(Trimspaces, CutsTrailingControlsAndBlanksInPlace)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"abc \t\n", "abc"}, {" a b ", " a b"}, {" \r\n", ""}, {"", ""}, {"x\xc3\xa9", "x"}};
    for (const Case& c : cases) {
        std::string buffer = c.in;
        char* s = buffer.data();
        EXPECT_EQ(trimspaces(s), buffer.data());
        EXPECT_STREQ(s, c.out);
    }
}

TEST(Words, CountsAndStepsToTheLineEnd)
{
    struct Case {
        const char* text;
        int words;
        int names;
    };
    // Words are blank-separated and names comma-separated, both counted only up to the first line
    // break after any leading breaks. "a bb  ccc" is three words but one name.
    const Case cases[] = {
        {"a bb  ccc\nnext line", 3, 1}, {"  a, b ,c\r\n", 3, 3}, {"\n\nx y", 2, 1}, {"", 0, 0}, {"one", 1, 1},
        {"n\xc3\xa9me, other", 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wcnt2nl(c.text), c.words) << "«" << c.text << "»";
        EXPECT_EQ(namecnt2nl(c.text), c.names) << "«" << c.text << "»";
    }

    const char* text = "ab  cd\nef";
    char* p = const_cast<char*>(text);
    // nextword moves to the start of the next word but stops at a line break rather than crossing
    // it.
    nextword(p);
    EXPECT_EQ(p - text, 4);
    nextword(p);
    EXPECT_EQ(*p, '\n');

    const char* names = "big one, , small\nx";
    p = const_cast<char*>(names);
    // The empty name between ", ," is skipped as well.
    nextname(p);
    EXPECT_STREQ(p, "small\nx");
    nextname(p);
    EXPECT_STREQ(p, "\nx");
}

// real2buf reads at most n numbers and returns how many it read, stopping at the first non-number.
// Each value passes through float, so 0.01 arrives as the float 0.01 widened to double.
TEST(Reals, Real2bufReadsSinglePrecisionUpToTheFirstNonNumber)
{
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(real2buf("0.5 1e-2 x 3", out, 4), 2);
    EXPECT_EQ(out[0], 0.5);
    EXPECT_EQ(out[1], static_cast<double>(0.01f));
    EXPECT_NE(out[1], 0.01);
    EXPECT_EQ(out[2], -1);

    EXPECT_EQ(real2buf("  1 2 3 4 5", out, 3), 3);
    EXPECT_EQ(out[2], 3);
    EXPECT_EQ(out[3], -1);
    EXPECT_EQ(real2buf("-2.5e1\n+4", out, 4), 2);
    EXPECT_EQ(out[0], -25);
    EXPECT_EQ(out[1], 4);
    EXPECT_EQ(real2buf("", out, 4), 0);

    const char* number = "12.5e+3x";
    char* p = const_cast<char*>(number);
    // nextreal steps over the whole number, signed exponent included.
    nextreal(p);
    EXPECT_EQ(*p, 'x');
}

TEST(Reals, Real2bufIgnoresTheProcessLocale)
{
    // setlocale's returned string can be overwritten by later calls, so it is copied before the
    // locale is switched.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "cs_CZ.UTF-8", "fr_FR.UTF-8"})
        if ((comma = std::setlocale(LC_NUMERIC, name)))
            break;
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    double out[2] = {0, 0};
    int n = real2buf("0.25 1,5", out, 2);
    // The locale is restored before any check, so later tests run under the original locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(n, 2);
    EXPECT_EQ(out[0], 0.25);
    EXPECT_EQ(out[1], 1); // the ',' ends the number
}

// Every occurrence within the first n characters is replaced, left to right and without overlap,
// using scratch as the working buffer. The text is cut at n, so "a-b-c" with n = 2 becomes "a+".
// The new length is returned.
TEST(Replace, ReplacesEveryOccurrenceWithinN)
{
    struct Case {
        const char* text;
        int n;
        const char* what;
        const char* with;
        const char* result;
    };
    const Case cases[] = {
        {"a-b-c", 5, "-", "--", "a--b--c"}, {"very very small", 15, "very", "ve", "ve ve small"},
        {"aaa", 3, "aa", "b", "ba"},        {"xyz", 3, "q", "r", "xyz"},
        {"a-b-c", 2, "-", "+", "a+"},
    };
    for (const Case& c : cases) {
        char text[64];
        char scratch[64];
        std::strcpy(text, c.text);
        int length = replace(text, scratch, c.n, c.what, c.with);
        EXPECT_STREQ(text, c.result);
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.result)));
    }
}

class FileBuffer : public ::testing::Test
{
  protected:
    TempFolder folder{"kelvaro-fread2buf"};
    // Members are initialised in declaration order, so folder exists before dir refers to its
    // path.
    const std::filesystem::path& dir = folder.path();
};

TEST_F(FileBuffer, ReadsTheWholeFileWithATerminator)
{
    // The length 25 is given explicitly so the embedded NUL and "tail" stay in the file, proving
    // fread2buf reads by size rather than stopping at a NUL.
    const std::string content("RULES\r\n \"sm\" | \"bi\"\n\0tail", 25);
    std::string path = (dir / "base.txt").string();
    std::ofstream(path, std::ios::binary) << content;
    char* out = nullptr;
    EXPECT_EQ(fread2buf(out, path.c_str()), 25);
    std::unique_ptr<char[]> owned(out);
    EXPECT_EQ(std::string(out, 25), content);
    EXPECT_EQ(out[25], '\0');

    std::string empty = (dir / "empty.txt").string();
    std::ofstream(empty).close();
    // An empty file gives 0 and a buffer holding just the terminator.
    EXPECT_EQ(fread2buf(out, empty.c_str()), 0);
    std::unique_ptr<char[]> ownedEmpty(out);
    EXPECT_EQ(out[0], '\0');
}

// On failure, out is left untouched, and the error text is the path that was tried.
TEST_F(FileBuffer, FailuresThrowWithThePathAndLeaveOutAlone)
{
    std::string missing = (dir / "missing.txt").string();
    char* out = nullptr;
    auto error = syntax_error_of([&] { fread2buf(out, missing.c_str()); });
    EXPECT_EQ(error.first, "cannot read file by open");
    EXPECT_EQ(error.second, missing);
    EXPECT_EQ(out, nullptr);

    // A directory opens but cannot be read as a file.
    std::string folder = dir.string();
    auto dirError = syntax_error_of([&] { fread2buf(out, folder.c_str()); });
    EXPECT_EQ(dirError.first.rfind("cannot read file by ", 0), 0u) << dirError.first;
    EXPECT_EQ(dirError.second, folder);
    EXPECT_EQ(out, nullptr);
}

TEST(Strnew, CopiesWithNew)
{
    std::unique_ptr<char[]> copy(strnew("abc"));
    EXPECT_STREQ(copy.get(), "abc");
    // A null input gives null rather than an empty copy.
    EXPECT_EQ(strnew(nullptr), nullptr);
}

TEST(DmrcMath, LinearMapBoundAvg)
{
    // linearMap maps the first interval onto the second: 5 on [0, 10] goes to 150 on [100, 200].
    // bound clamps, and NaN passes through unchanged.
    EXPECT_DOUBLE_EQ(linearMap(5, 0, 10, 100, 200), 150);
    EXPECT_DOUBLE_EQ(linearMap(0, -1, 1, 0, 4), 2);
    EXPECT_EQ(bound(0, -1, 1), 0);
    EXPECT_EQ(bound(0, 2, 1), 1);
    EXPECT_EQ(bound(0, 0.5, 1), 0.5);
    EXPECT_TRUE(std::isnan(bound(0, std::nan(""), 1)));
    EXPECT_EQ(avg(1, 4), 2.5);
}

} // namespace
