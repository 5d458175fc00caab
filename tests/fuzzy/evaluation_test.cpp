/*
 * Tests how settings objects turn expression texts into sampled membership degrees on their
 * context. Each test builds a CLinguisticSettings or CTriangSettings context and evaluates texts
 * through getDiscreteMeaning, by way of evaluate. It compares the result with degrees built
 * directly from getMeaning, getFuzzyConst or a user term's element, sampled the same way, and with
 * pointwise max and min for the connectives. Errors arrive as thrown ESyntax pointers, which
 * failureOf catches and reduces to message, position and carried text. The last test checks
 * getCompressedMeaning against getDiscreteMeaning sample by sample, over a second pass after the
 * base parameters change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"

namespace
{

// One membership degree per sample, in the index order of the set's m_membDeg.
typedef std::vector<double> Degrees;

// The meaning of text, checked to be a plain set of n samples on the
// settings' context that the caller owns.
Degrees evaluate(CBasicSettings& s, const std::string& text, int n)
{
    // getDiscreteMeaning takes a writable char pointer, so the text is copied into a buffer; the
    // check below fails if evaluation leaves the text altered.
    std::string buffer = text;
    // The caller owns the returned set; unique_ptr deletes it even when a later expectation fails.
    std::unique_ptr<CFuzzyDiscreteSet> set(s.getDiscreteMeaning(&buffer[0], n));
    EXPECT_EQ(buffer, text) << "the text is not changed";
    EXPECT_EQ(set->m_totalMembNum, n);
    // A result handed to the caller must report isTemp() as 0.
    EXPECT_EQ(set->isTemp(), 0);
    EXPECT_EQ(set->m_universe->m_dim, 1);
    // The result must lie on the settings' main universe, with the same bounds, and not on the
    // universe of some sub-expression.
    EXPECT_EQ(set->m_universe->m_bounds[0].low, s.m_mainUniv.m_bounds[0].low);
    EXPECT_EQ(set->m_universe->m_bounds[0].high, s.m_mainUniv.m_bounds[0].high);
    // The degrees are copied out because the set is deleted when this function returns.
    return Degrees(set->m_membDeg, set->m_membDeg + set->m_totalMembNum);
}

// Discretises any fuzzy set at n samples, giving reference degrees to set against an evaluated
// text.
Degrees sampled(const CFuzzySet& set, int n)
{
    // getDiscretization takes one sample count per dimension; every set here is one-dimensional,
    // so there is a single entry.
    int counts[1] = {n};
    std::unique_ptr<CFuzzyDiscreteSet> d(set.getDiscretization(counts));
    return Degrees(d->m_membDeg, d->m_membDeg + n);
}

// Reference degrees for an atomic term code with a hedge index, or none for no hedge. The tests
// pair codes 0 to 3 with sm, me, bi and ze, code + 4 with a "+" form and code + 8 with a "-" form
// on a bipolar context.
Degrees meaning(CLinguisticSettings& s, int code, int hedge, int n)
{
    std::unique_ptr<CFuzzyQuadraticSet> m(s.getMeaning(static_cast<atTerms>(code), hedge));
    return sampled(*m, n);
}

// Combines two degree vectors sample by sample; the length comes from a, so b must be at least as
// long.
template <class F> Degrees pointwise(const Degrees& a, const Degrees& b, F f)
{
    Degrees out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i] = f(a[i], b[i]);
    return out;
}

// Expected meaning of "or" in these tests.
Degrees maxOf(const Degrees& a, const Degrees& b)
{
    return pointwise(a, b, [](double x, double y) { return std::max(x, y); });
}

// Expected meaning of "and" in these tests.
Degrees minOf(const Degrees& a, const Degrees& b)
{
    return pointwise(a, b, [](double x, double y) { return std::min(x, y); });
}

// A size mismatch leaves the helper at once through ASSERT, so the loop never indexes past the
// shorter vector. The default tolerance of 0 demands exact equality, which holds where both sides
// go through the same sampling code.
void expectDegrees(const Degrees& got, const Degrees& want, const std::string& what, double tolerance = 0)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << what << ", sample " << i;
}

// What a syntax error carried: its message, a character position, and the text it reports. That
// text may be normalised, with parentheses set apart by blanks.
struct Failure {
    std::string message;
    int position;
    std::string text;
};

// Expects text to throw an ESyntax by pointer, and deletes the caught object. A null message
// becomes empty and a null text becomes "<null>", so no comparison reads a null pointer. When
// nothing is thrown the result is "<no error>" at position -1.
Failure failureOf(CBasicSettings& s, const std::string& text, int n = 11)
{
    std::string buffer = text;
    try {
        // On success the set is deleted at once; only the error matters here.
        delete s.getDiscreteMeaning(&buffer[0], n);
    } catch (ESyntax* e) {
        // Ownership is taken before any field is read, so the error is deleted on the return path.
        std::unique_ptr<ESyntax> owned(e);
        return {e->m_message ? e->m_message : "", e->m_position, e->m_text ? e->m_text : "<null>"};
    }
    return {"<no error>", -1, ""};
}

// Hedge index passed to getMeaning for a term without a hedge.
const int none = -1;

} // namespace

// "sm" on [0, 10] at 11 samples: the first four degrees fall from 1 to 0.125, and every sample
// from index 4 on is exactly 0.
TEST(Evaluation, SmallOnItsContext)
{
    CLinguisticSettings s(0, 10);
    Degrees d = evaluate(s, "sm", 11);
    const double want[4] = {1, 0.9654, 0.6884, 0.125};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(d[i], want[i], 5e-5) << i;
    for (int i = 4; i < 11; ++i)
        EXPECT_EQ(d[i], 0) << i;
}

// Blanks, parentheses and full word spellings must not change the meaning, so each spelling equals
// "ve sm" exactly. Hedge index 2 goes with "ve", 4 with "more or less" and 6 with "quite roughly".
// On this context, which is not bipolar, "+ze" means plain ze, code 3.
TEST(Evaluation, SpellingsOfOneExpression)
{
    CLinguisticSettings s(0, 10);
    Degrees veSm = meaning(s, 0, 2, 11);
    for (const char* text : {"ve sm", "very small", "ve  sm", "  ve sm  ", "(ve sm)", "( ( very   sm ) )"})
        expectDegrees(evaluate(s, text, 11), veSm, text);
    expectDegrees(evaluate(s, "more or less me", 11), meaning(s, 1, 4, 11), "more or less me");
    expectDegrees(evaluate(s, "quite roughly bi", 11), meaning(s, 2, 6, 11), "quite roughly bi");
    expectDegrees(evaluate(s, "+ze", 11), meaning(s, 3, none, 11), "+ze");
}

TEST(Evaluation, ConnectivesLeftToRight)
{
    CLinguisticSettings s(0, 10);
    // 101 samples give a finer grid, so that differently grouped expressions differ at some
    // sample.
    const int n = 101;
    Degrees sm = meaning(s, 0, none, n), me = meaning(s, 1, none, n), bi = meaning(s, 2, none, n);
    Degrees ml = meaning(s, 1, 4, n);
    struct Case {
        const char* text;
        Degrees want;
    } cases[] = {
        {"sm or bi", maxOf(sm, bi)},
        {"sm and ml me", minOf(sm, ml)},
        {"(sm or bi) and me", minOf(maxOf(sm, bi), me)},
        {"sm or me and bi", minOf(maxOf(sm, me), bi)}, // one precedence, from the left
        {"sm or (me and bi)", maxOf(sm, minOf(me, bi))},
        {"sm and (me or (bi))", minOf(sm, maxOf(me, bi))},
        {"((sm) or (bi)) and ml me", minOf(maxOf(sm, bi), ml)},
        {"ml me or (sm and (bi or me)) or bi", maxOf(maxOf(ml, minOf(sm, maxOf(bi, me))), bi)},
        {"sm or me or bi", maxOf(maxOf(sm, me), bi)},
    };
    // "and" and "or" share one precedence and group from the left. So "sm or me and bi" is
    // min(max(sm, me), bi); with explicit parentheses, "sm or (me and bi)" gives max(sm, min(me,
    // bi)).
    for (const Case& c : cases)
        expectDegrees(evaluate(s, c.text, n), c.want, c.text);
}

TEST(Evaluation, FuzzyNumbers)
{
    CLinguisticSettings s(0, 10);
    // A quadratic set built from literal parameters; the evaluated "about 5" must match it within
    // 1e-12 at 101 samples.
    CFuzzyQuadraticSet about5(0.3, 0.38, 0.46, 0.54, 0.62, 0.7, 0, 1);
    expectDegrees(evaluate(s, "about 5", 101), sampled(about5, 101), "about 5", 1e-12);
    Degrees d = evaluate(s, "about 5", 11);
    // At 11 samples the peak is exactly 1 at index 5, and the degree is 0 two samples to either
    // side.
    EXPECT_EQ(d[5], 1);
    EXPECT_NEAR(d[3], 0, 1e-12);
    EXPECT_NEAR(d[7], 0, 1e-12);

    std::unique_ptr<CFuzzyQuadraticSet> about0(s.getFuzzyConst(0));
    // "about" with no number reads as about 0.
    expectDegrees(evaluate(s, "about", 11), sampled(*about0, 11), "about alone is about 0");
    expectDegrees(evaluate(s, "about 5e0", 11), sampled(about5, 11), "about 5e0", 1e-12);
    // Exponent notation reads as the same number, and a hedge before a fuzzy number leaves it
    // unchanged.
    expectDegrees(evaluate(s, "ve about 5", 11), sampled(about5, 11), "a hedge does nothing to it", 1e-12);

    std::unique_ptr<CFuzzyQuadraticSet> sm(s.getMeaning(atSmall, none));
    std::unique_ptr<CFuzzyQuadraticSet> about3(s.getFuzzyConst(3));
    // A fuzzy number joins a term through the same max as any other operand.
    expectDegrees(evaluate(s, "about 3 or sm", 11), maxOf(sampled(*about3, 11), sampled(*sm, 11)),
                  "about 3 or sm");
}

TEST(Evaluation, UndefAndIgnor)
{
    CLinguisticSettings s(0, 10);
    // undef and ignor have degree 1 at every sample. So "(undef) and me" reduces to me, and "not
    // ignor" is 0 everywhere; the same holds at 21 samples on a bipolar context.
    for (const char* text : {"undef", "ignor", "(undef)"})
        expectDegrees(evaluate(s, text, 11), Degrees(11, 1.0), text);
    expectDegrees(evaluate(s, "(undef) and me", 11), meaning(s, 1, none, 11), "(undef) and me");
    expectDegrees(evaluate(s, "not ignor", 11), Degrees(11, 0.0), "not ignor");
    CLinguisticSettings bipolar(-1, 1);
    expectDegrees(evaluate(bipolar, "undef", 21), Degrees(21, 1.0), "undef on a bipolar context");
}

TEST(Evaluation, BipolarForms)
{
    // On [-10, 10] with 21 samples, index 10 is the middle sample.
    CLinguisticSettings s(-10, 10);
    const int n = 21;
    Degrees sm = evaluate(s, "sm", n);
    Degrees minusSm = evaluate(s, "-sm", n);
    // "-sm" is "sm" mirrored: minusSm[i] equals sm[20 - i], and sm is 0 on the first ten samples.
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(minusSm[i], sm[n - 1 - i], 1e-12) << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sm[i], 0) << i;

    Degrees noSm = evaluate(s, "no sm", n);
    // "no sm" is negation kept to indexes 10 to 20: 0 below index 10, then 1 - sm. The minus forms
    // below move it to indexes 0 to 9, with 1 - minusSm there and 0 from index 10 on.
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(noSm[i], i < 10 ? 0 : 1 - sm[i], 1e-12) << i;
    for (const char* text : {"-no sm", "- no sm", "-not sm"}) {
        Degrees minusNoSm = evaluate(s, text, n);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(minusNoSm[i], i < 10 ? 1 - minusSm[i] : 0, 1e-12) << text << ", sample " << i;
    }
    // With an even count the halves split evenly.
    Degrees even = evaluate(s, "no sm", 20);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(even[i], 0) << i;
    // With 20 samples, indexes 0 to 9 are all 0 and index 10 is already above 0.
    EXPECT_GT(even[10], 0);

    // "-ve bi" is code 10, bi's 2 plus 8, with hedge 2. "-ze" is 11, "+ro ze" is 7, ze's 3 plus 4
    // with hedge 5, and plain "ro ze" stays at code 3.
    expectDegrees(evaluate(s, "-ve bi", n), meaning(s, 10, 2, n), "-ve bi");
    expectDegrees(evaluate(s, "- ve bi", n), meaning(s, 10, 2, n), "- ve bi");
    expectDegrees(evaluate(s, "-ze", n), meaning(s, 11, none, n), "-ze");
    expectDegrees(evaluate(s, "+ro ze", n), meaning(s, 7, 5, n), "+ro ze");
    expectDegrees(evaluate(s, "ro ze", n), meaning(s, 3, 5, n), "ro ze");
}

TEST(Evaluation, TriangularSettings)
{
    CTriangSettings s(0, 10);
    const int n = 21;
    // The first user term's element is what "sm" names on these settings, as the identity case
    // below requires.
    Degrees sm = sampled(*s.m_userTerms[0]->m_element, n);
    struct Case {
        const char* text;
        // Each case maps the degree of sm at a sample to the expected degree: sqrt for "very" and
        // "ve", the square for "roughly", 1 - x for "not".
        double (*f)(double);
    } cases[] = {
        {"very sm", [](double x) { return std::sqrt(x); }},
        {"ve small", [](double x) { return std::sqrt(x); }},
        {"roughly sm", [](double x) { return x * x; }},
        {"not sm", [](double x) { return 1 - x; }},
        {"sm", [](double x) { return x; }},
    };
    for (const Case& c : cases) {
        Degrees want(n);
        for (int i = 0; i < n; ++i)
            want[i] = c.f(sm[i]);
        expectDegrees(evaluate(s, c.text, n), want, c.text, 1e-12);
    }
    Degrees me = sampled(*s.m_userTerms[1]->m_element, n);
    // Connectives on triangular settings use the same max as elsewhere, here over the first two
    // user terms.
    expectDegrees(evaluate(s, "sm or me", n), maxOf(sm, me), "sm or me");
}

TEST(Evaluation, ErrorTable)
{
    // Each case gives the expected message, the position, and the text the error carries.
    // Positions count in that normalised text, where parentheses stand between single blanks.
    // "(sm))" becomes "( sm ) )", and the extra ")" sits at index 7. In "sm or (bi", normalised to
    // "sm or ( bi", the missing parenthesis is reported at 10, the end of the text.
    CLinguisticSettings s(0, 10), bipolar(-10, 10);
    struct Case {
        CBasicSettings* s;
        const char* text;
        const char* message;
        int position;
        const char* normalised;
    } cases[] = {
        {&bipolar, "+ve -sm", "bad sign", 4, "+ve -sm"},
        {&s, "vesm", "atomic term expected", 0, "vesm"},
        {&s, "sm or xyz", "atomic term expected", 6, "sm or xyz"},
        {&s, "sm or or bi", "atomic term expected", 6, "sm or or bi"},
        {&s, "about 11", "fuzzy number out of context", 5, "about 11"},
        {&s, "sm or about -1", "fuzzy number out of context", 11, "sm or about -1"},
        {&s, "sm )", "too much right parentheses", 3, "sm )"},
        {&s, "(sm))", "too much right parentheses", 7, "( sm ) )"},
        {&s, "sm or (bi", "missing right parenthesis", 10, "sm or ( bi"},
        {&s, "((sm)", "missing right parenthesis", 8, "( ( sm )"},
        {&s, "sm bi", "connective expected", 3, "sm bi"},
        {&s, "(sm)bi", "connective expected", 7, "( sm ) bi"},
        {&s, "about 5x", "connective expected", 7, "about 5x"},
        {&s, "sm land bi", "no linguistic connective expected", 10, "sm land bi"},
        {&s, "sm lor bi or me", "no linguistic connective expected", 13, "sm lor bi or me"},
        {&s, "(sm land bi)", "no linguistic connective expected", 13, "( sm land bi )"},
        {&s, "sm shem ham and az bi", "no linguistic connective expected", 21, "sm shem ham and az bi"},
    };
    for (const Case& c : cases) {
        Failure f = failureOf(*c.s, c.text);
        EXPECT_EQ(f.message, c.message) << c.text;
        EXPECT_EQ(f.position, c.position) << c.text;
        EXPECT_EQ(f.text, c.normalised) << c.text;
    }
}

TEST(Evaluation, CellTextsThatWouldStopTheProgram)
{
    // Texts that must end in a thrown error: empty or blank text, unclosed parentheses, hedges on
    // terms that take none, minus signs on a context that is not bipolar, operands on different
    // universes, and numbers that are not finite. "(((" normalises to "( ( (", so its error sits
    // at 5, the end.
    CLinguisticSettings s(0, 10), bipolar(-10, 10);
    CLinguisticSettings withUser(0, 10);
    withUser.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "around3"));
    struct Case {
        CBasicSettings* s;
        const char* text;
        const char* message;
        int position;
    } cases[] = {
        {&s, "", "atomic term expected", 0},
        {&s, "   ", "atomic term expected", 0},
        {&s, "(", "atomic term expected", 1},
        {&s, "(((", "atomic term expected", 5},
        {&s, "( ( ) )", "atomic term expected", 4},
        {&s, "sm or", "atomic term expected", 5},
        {&s, "sm or (", "atomic term expected", 7},
        {&s, "ve me", "hedge not applicable to this term", 0},
        {&s, "sm or ex ze", "hedge not applicable to this term", 6},
        {&s, "-sm", "negative term is not allowed in this context", 0},
        {&s, "sm or - ve bi", "negative term is not allowed in this context", 6},
        {&bipolar, "undef or sm", "operands of a connective lie on different universes", 11},
        {&bipolar, "(undef) or sm", "operands of a connective lie on different universes", 15},
        {&withUser, "around3 and sm", "operands of a connective lie on different universes", 14},
        {&withUser, "(sm or around3) and me", "operands of a connective lie on different universes", 16},
        {&s, "about inf", "finite number expected", 5},
        {&s, "about nan", "finite number expected", 5},
        {&s, "about 0x5", "finite number expected", 5},
        {&s, "about 1e999", "finite number expected", 5},
    };
    for (const Case& c : cases) {
        Failure f = failureOf(*c.s, c.text);
        EXPECT_EQ(f.message, c.message) << c.text;
        EXPECT_EQ(f.position, c.position) << c.text;
    }
    // On its own a user term evaluates on its own universe.
    EXPECT_EQ(evaluate(withUser, "around3", 11)[3], 1);
    // A single sample is rejected.
    Failure tooFew = failureOf(s, "sm", 1);
    EXPECT_EQ(tooFew.message, "at least two samples are needed");
}

TEST(Evaluation, UserTermsWithDegreesOutsideTheUnitInterval)
{
    CTriangSettings s(0, 10);
    // Parameters set past the order the constructor asserts, as a file may.
    CFuzzyGaussianSet* bad = new CFuzzyGaussianSet(0, 10);
    // These parameters go in through setParams, past the constructor's checks; the error is
    // reported at 6, where "odd" begins in "sm or odd".
    const double params[4] = {-1, 4, 6, 1};
    bad->setParams(params);
    s.m_userTerms.Add(new CUserTerm(bad, "odd"));
    Failure f = failureOf(s, "sm or odd");
    EXPECT_EQ(f.message, "degrees of the user term lie outside [0, 1]");
    EXPECT_EQ(f.position, 6);
}

TEST(Evaluation, NumbersIgnoreTheProcessLocale)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    CLinguisticSettings s(0, 10);
    Degrees before = evaluate(s, "about 2.5", 101);
    // std::locale::global returns the locale it replaces, which is kept for restoring. The new
    // locale differs from the classic one only in its comma decimal point.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const char* cPrevious = std::setlocale(LC_ALL, nullptr);
    // The C locale name is copied, since the pointer setlocale returns may be overwritten by later
    // setlocale calls.
    std::string cSaved = cPrevious ? cPrevious : "C";
    // The first of these names that the system has becomes the C locale; if none exists, only the
    // C++ global locale is changed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "cs_CZ.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            break;
    Degrees after = evaluate(s, "about 2.5", 101);
    Failure comma = failureOf(s, "about 2,5");
    // Both locales are restored before any comparison, so later tests run under the previous
    // locales whatever the outcome.
    std::setlocale(LC_ALL, cSaved.c_str());
    std::locale::global(previous);
    expectDegrees(after, before, "about 2.5");
    std::unique_ptr<CFuzzyQuadraticSet> want(s.getFuzzyConst(2.5));
    expectDegrees(before, sampled(*want, 101), "about 2.5");
    // "2,5" reads as 2 followed by a comma, which is no connective.
    EXPECT_EQ(comma.message, "connective expected");
}

// The compressed meaning is the plain meaning kept to its support: the same
// degree at every sample, compressed exactly when some degree is not 0, and
// the same syntax error (message and position) for a text that fails. The
// texts take the direct road (one term, fuzzy number or "undef") and every
// other road, on contexts of both polarities.
TEST(Evaluation, CompressedMeaningIsThePlainMeaningOnItsSupport)
{
    // The texts cover bare terms, every hedge, signs, fuzzy numbers inside and outside the
    // context, undef and ignor, negation, connectives and a user term. They also include failing
    // texts such as "sm and", "xx" and "".
    const std::vector<std::string> texts = {
        "sm",        "me",          "bi",       "ze",
        "ve sm",     "ex bi",       "si me",    "ra bi",
        "ml sm",     "ro bi",       "qr sm",    "vr bi",
        "-sm",       "+bi",         "-ve bi",   "+ml sm",
        "small",     "very big",    "about 3",  "about 0",
        "about 10",  "about -2.5",  "about 99", "about",
        "undef",     "ignor",       "not sm",   "no bi",
        "sm and bi", "sm or me",    "(sm)",     "(sm and me) or bi",
        "around3",   "not around3", "sm and",   "xx",
        "bi bi",     "about 3 x",   "",
    };
    struct Context {
        double low, high;
    };
    // Contexts starting at 0, bipolar, and away from 0. Counts run from 1, which every text fails,
    // through 2 up to 301.
    for (const Context c : {Context{0, 10}, Context{-10, 10}, Context{2, 6}})
        for (int n : {1, 2, 11, 301}) {
            CLinguisticSettings s(c.low, c.high);
            // On [2, 6] the user term's left foot sits on the low bound.
            s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, c.low, c.high), "around3"));
            // The second pass after new base parameters: whatever the settings
            // keep from the first pass must not outlive them.
            for (int pass = 0; pass < 2; ++pass)
                for (const std::string& text : texts) {
                    // The base parameters change once, before the first text of the second pass,
                    // so that whole pass runs under them. recomputeModifConsts follows
                    // setATBasePar so the derived constants match the new parameters.
                    if (pass == 1 && &text == &texts.front()) {
                        s.setATBasePar(ATBasePar{0.04, 0.95, 0.3, 0.41});
                        s.recomputeModifConsts();
                    }
                    const std::string where = "pass " + std::to_string(pass) + ", \"" + text + "\" on [" +
                                              std::to_string(c.low) + ", " + std::to_string(c.high) +
                                              "], n " + std::to_string(n);
                    // Each reader gets its own copy, so a change made by one cannot feed the
                    // other.
                    std::string plainText = text, compressedText = text;
                    std::unique_ptr<CFuzzyDiscreteSet> plain, compressed;
                    std::unique_ptr<ESyntax> plainError, compressedError;
                    try {
                        plain.reset(s.getDiscreteMeaning(&plainText[0], n));
                    } catch (ESyntax* e) {
                        plainError.reset(e);
                    }
                    try {
                        compressed.reset(s.getCompressedMeaning(&compressedText[0], n));
                    } catch (ESyntax* e) {
                        compressedError.reset(e);
                    }
                    EXPECT_EQ(compressedText, text) << where;
                    // Both readers must fail or both succeed; ASSERT stops here, since the code
                    // below dereferences whichever pointer would be null.
                    ASSERT_EQ(!plainError, !compressedError) << where;
                    if (plainError) {
                        EXPECT_STREQ(compressedError->m_message, plainError->m_message) << where;
                        EXPECT_EQ(compressedError->m_position, plainError->m_position) << where;
                        // For a failure only the message and position are compared, not the
                        // carried text.
                        continue;
                    }
                    ASSERT_EQ(compressed->m_totalMembNum, n) << where;
                    EXPECT_EQ(compressed->isTemp(), 0) << where;
                    EXPECT_EQ(compressed->m_universe->m_bounds[0].low, c.low) << where;
                    EXPECT_EQ(compressed->m_universe->m_bounds[0].high, c.high) << where;
                    // A compressed set holds the full grid exactly when the plain set has no
                    // support, shown by getRightSuppI returning -1. Otherwise its support bounds
                    // must match the plain set's.
                    EXPECT_EQ(compressed->holdsFullGrid(), plain->getRightSuppI() == -1) << where;
                    EXPECT_EQ(compressed->getLeftSuppI(), plain->getLeftSuppI()) << where;
                    EXPECT_EQ(compressed->getRightSuppI(), plain->getRightSuppI()) << where;
                    // getMembDegI takes a pointer to the sample index. The compressed set must
                    // give the plain degree at every sample, including those outside the support.
                    for (int k = 0; k < n; ++k)
                        ASSERT_EQ(compressed->getMembDegI(&k), plain->getMembDegI(&k))
                            << where << ", sample " << k;
                }
        }
}
