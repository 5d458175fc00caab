#include "fuzzy/linc_settings.h"

#include <cctype>
#include <cstring>

#include "fuzzy/classic_number.h"
#include "fuzzy/syntax_error.h"

char* CLinCSettings::getName() { return strdup("linc"); }

namespace
{

[[noreturn]] void fail(const char* message) { throw new ESyntax(message, 0, nullptr); }

bool isWhite(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Drops the leading white space, all white space after a kept blank and a
// trailing blank; a tab not preceded by a blank stays.
void comprspc(char* text)
{
    char* r = text;
    char* w = text;
    while (isWhite(*r))
        ++r;
    while (*r) {
        char c = *r++;
        *w++ = c;
        if (c == ' ')
            while (isWhite(*r))
                ++r;
    }
    if (w > text && w[-1] == ' ')
        --w;
    *w = 0;
}

// Skips one c at the cursor when it is there; reaching the end by it is an error.
void skipOne(char*& p, char c)
{
    if (*p != c)
        return;
    ++p;
    if (!*p)
        fail("unexpected end");
}

// Where a coefficient's text ends: the first '+' or '-' that is not part of
// an exponent, from p on; with stopAtTerm also the first blank, '*' or 'x'.
char* coefficientEnd(char* p, const char* text, bool stopAtTerm)
{
    for (; *p; ++p) {
        if ((*p == '+' || *p == '-') && !(p > text && (p[-1] == 'e' || p[-1] == 'E')))
            break;
        if (stopAtTerm && (*p == ' ' || *p == '*' || *p == 'x' || *p == 'X'))
            break;
    }
    return p;
}

// Reads a coefficient at p; returns where its number ends (p when there is none).
char* readCoefficient(char* p, double& a)
{
    const char* q = p;
    if (!read_classic_number(q, a))
        fail("real number expected");
    return const_cast<char*>(q);
}

// The index of "xN": a positive integer from 1 to n written right after the x.
int get_xn(char*& p, int n)
{
    ++p;
    if (!*p)
        fail("unexpected end");
    long k = 0;
    bool digits = false;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        digits = true;
        if (k <= n)
            k = k * 10 + (*p - '0');
    }
    if (!digits || k == 0)
        fail("nonzero integeral index expected");
    // The coefficient array holds n + 1 values.
    if (k > n)
        fail("index out of range");
    return static_cast<int>(k);
}

} // namespace

double* CLinCSettings::getMeaning(char* text, double* coefs, int n)
{
    FUZZY_ASSERT(coefs != nullptr && n >= 0);
    for (int i = 0; i <= n; ++i)
        coefs[i] = 0;
    comprspc(text);
    char* p = text;
    while (*p) {
        double s = 1;
        skipOne(p, '+');
        if (*p == '-') {
            s = -1;
            skipOne(p, '-');
        }
        skipOne(p, ' ');

        double a = 1;
        int k = 0;
        if (*p == 'x' || *p == 'X') {
            k = get_xn(p, n);
            skipOne(p, ' ');
            if (*p == '*') {
                skipOne(p, '*');
                skipOne(p, ' ');
                char* end = readCoefficient(p, a);
                if (a == 0)
                    fail("real number expected");
                // The search starts after the number, so a sign of its own
                // is not read again as the next term.
                p = coefficientEnd(end, text, false);
            } else if (*p != '+' && *p != '-' && *p != 0) {
                fail("plus, minus or end expected");
            }
        } else {
            a = 0;
            char* end = readCoefficient(p, a);
            p = coefficientEnd(end, text, true);
            skipOne(p, ' ');
            skipOne(p, '*');
            skipOne(p, ' ');
            if (*p == 'x' || *p == 'X')
                k = get_xn(p, n);
        }
        skipOne(p, ' ');
        if (coefs[k] != 0)
            fail("each index should occure only once");
        coefs[k] = s * a;
    }
    return coefs;
}
