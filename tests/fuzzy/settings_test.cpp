/*
 * Tests the settings classes that define a fuzzy language: the basic connectives, the triangular
 * terms laid out on a context, the linear-combination settings that read coefficient tables, and
 * the word lookups over a text cursor. Each test builds settings on a context given as a low and a
 * high bound. It then either inspects the term, hedge and connective arrays directly, or feeds
 * text through getTermI, getModI and getOpI using the look helper. Syntax faults arrive as thrown
 * ESyntax pointers, and the tests delete them after reading them.
 */
#include "fuzzy/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/feparser.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"

namespace
{

// getName hands back a heap string that is released with std::free, so it is copied into a
// std::string before being freed.
std::string nameOf(CSettings& s)
{
    char* name = s.getName();
    std::string text = name;
    std::free(name);
    return text;
}

// Walks a null-terminated array of C strings, as stored in m_names, and collects the strings up to
// the null pointer but not including it.
std::vector<std::string> namesOf(char** names)
{
    std::vector<std::string> out;
    for (; *names; ++names)
        out.push_back(*names);
    return out;
}

// (leftSupp, kernel, rightSupp) of user term i, which must be a triangle.
std::vector<double> triangle(CBasicSettings& s, int i)
{
    // The cast is null when the term is some other kind of set. In that case the failure is
    // recorded and an empty vector is returned, so the caller's comparison fails instead of
    // dereferencing null.
    const CFuzzyTriangSet* t = dynamic_cast<const CFuzzyTriangSet*>(s.m_userTerms[i]->m_element);
    EXPECT_TRUE(t);
    if (!t)
        return {};
    // Every triangle carries the universe of its settings: its bounds must equal the first
    // dimension of m_mainUniv, so this helper also checks which context a term was built on.
    EXPECT_EQ(t->getLowUniv(), s.m_mainUniv.m_bounds[0].low);
    EXPECT_EQ(t->getHighUniv(), s.m_mainUniv.m_bounds[0].high);
    return {t->m_leftSupp, t->m_kernel, t->m_rightSupp};
}

// A lookup on a copy of text: the index and the rest of the text after it.
struct Lookup {
    // -1 when the lookup matched nothing.
    int index;
    // The text left at the cursor after the lookup; it is the whole input when nothing matched.
    std::string rest;
};

// The lookups take a char*& and advance it past what they consume, so each call runs on a
// writable, terminated copy. The std::string in the result is built from the cursor while the
// buffer is still alive.
Lookup look(int (CBasicSettings::*lookup)(char*&), CBasicSettings& s, const char* text)
{
    std::vector<char> buffer(text, text + std::strlen(text) + 1);
    char* cursor = buffer.data();
    int index = (s.*lookup)(cursor);
    return {index, cursor};
}

// Takes ownership of the thrown error and deletes it; a null error or a null message gives an
// empty string.
std::string messageOf(ESyntax* error)
{
    std::string message = error && error->m_message ? error->m_message : "";
    delete error;
    return message;
}

} // namespace

// A basic language has no user terms. It has one unary connective ("not"/"no", mapping 0.25 to
// 0.75) and two binary ones: "and" picks 0.3 and "or" picks 0.6 from (0.3, 0.6).
TEST(SettingsBasic, ConnectivesOfANewLanguage)
{
    CBasicSettings s(0, 1);
    EXPECT_EQ(nameOf(s), "basic");
    EXPECT_EQ(s.isLinC(), 0);
    EXPECT_EQ(s.m_bipolar, 0);
    EXPECT_EQ(s.m_userTerms.GetSize(), 0);
    ASSERT_EQ(s.m_unaryOps.GetSize(), 1);
    EXPECT_EQ(namesOf(s.m_unaryOps[0]->m_names), (std::vector<std::string>{"not", "no"}));
    EXPECT_EQ((*s.m_unaryOps[0]->m_element)(0.25), 0.75);
    ASSERT_EQ(s.m_binaryOps.GetSize(), 2);
    EXPECT_EQ(namesOf(s.m_binaryOps[0]->m_names), (std::vector<std::string>{"and"}));
    EXPECT_EQ(namesOf(s.m_binaryOps[1]->m_names), (std::vector<std::string>{"or"}));
    EXPECT_EQ((*s.m_binaryOps[0]->m_element)(0.3, 0.6), 0.3);
    EXPECT_EQ((*s.m_binaryOps[1]->m_element)(0.3, 0.6), 0.6);
    EXPECT_EQ(s.m_mainUniv.m_dim, 1);
    EXPECT_EQ(s.m_mainUniv.m_bounds[0].high, 1);
    EXPECT_EQ(s.getMeaning(atSmall, -1), nullptr);

    // With no user terms every term lookup fails, even on connective words and on empty text.
    for (const char* text : {"sm", "not", "and", ""})
        EXPECT_EQ(look(&CBasicSettings::getTermI, s, text).index, -1) << text;
    // The second name "no" matches too; the cursor moves past it and its blank, leaving "sm".
    Lookup no = look(&CBasicSettings::getModI, s, "no sm");
    EXPECT_EQ(no.index, 0);
    EXPECT_EQ(no.rest, "sm");
    // "no" must be a whole word, so "nosm" is not a match.
    EXPECT_EQ(look(&CBasicSettings::getModI, s, "nosm").index, -1);
    Lookup orWord = look(&CBasicSettings::getOpI, s, "or ( bi )");
    EXPECT_EQ(orWord.index, 1);
    EXPECT_EQ(orWord.rest, "( bi )");
    // A failed lookup leaves the cursor where it started.
    Lookup unchanged = look(&CBasicSettings::getOpI, s, "andy");
    EXPECT_EQ(unchanged.index, -1);
    EXPECT_EQ(unchanged.rest, "andy");
}

// The constructor creates a parser bound back to its own settings, with an empty node list and no
// root; the linear-combination settings do the same.
TEST(SettingsBasic, ParserIsBoundToItsSettings)
{
    CBasicSettings s(0, 1);
    ASSERT_NE(s.m_parser, nullptr);
    EXPECT_EQ(s.m_parser->m_boundSettings, &s);
    ASSERT_NE(s.m_parser->m_nodes, nullptr);
    EXPECT_EQ(s.m_parser->m_nodes->m_count, 0);
    EXPECT_EQ(s.m_parser->m_root, nullptr);
    EXPECT_EQ(s.m_parser->m_basicSettings, nullptr);
    CLinCSettings linc(0, 1);
    EXPECT_EQ(linc.m_parser->m_boundSettings, &linc);
}

// A name matches only at the start of the text and only when followed by the end or a blank. On
// success the cursor skips the name and exactly one blank; on failure it stays put. Matching is
// case-sensitive, and multi-word names match with their inner blanks.
TEST(SettingsWords, WholeWordMatching)
{
    struct Case {
        const char* text;
        const char* name;
        bool match;
        const char* rest;
    } cases[] = {
        {"sm", "sm", true, ""},
        {"sm and bi", "sm", true, "and bi"},
        {"smooth", "sm", false, "smooth"},
        {"bigger", "big", false, "bigger"},
        {"s", "sm", false, "s"},
        {"", "sm", false, ""},
        {"more or less sm", "more or less", true, "sm"},
        {"more or less", "more or less", true, ""},
        {"more or lesser", "more or less", false, "more or lesser"},
        {"sm ", "sm", true, ""},
        {"sm  bi", "sm", true, " bi"}, // one blank only
        {"sm)", "sm", false, "sm)"},   // the spacing normalisation puts blanks around parentheses
        {"Sm", "sm", false, "Sm"},
    };
    // Each case gets its own writable copy because matchWholeWord moves the cursor through it.
    for (const Case& c : cases) {
        std::vector<char> buffer(c.text, c.text + std::strlen(c.text) + 1);
        char* cursor = buffer.data();
        EXPECT_EQ(matchWholeWord(cursor, c.name), c.match) << c.text;
        EXPECT_STREQ(cursor, c.rest) << c.text;
    }
}

// On [0, 10] the three terms split the context at its middle 5 and quarters 2.5 and 7.5. "sm"
// peaks at 0 and fades by 5, "me" peaks at 5 with feet at 2.5 and 7.5, and "bi" mirrors "sm".
TEST(SettingsTriang, TermsOnAContextFromZero)
{
    CTriangSettings s(0, 10);
    EXPECT_EQ(nameOf(s), "triang");
    EXPECT_EQ(s.isLinC(), 0);
    ASSERT_EQ(s.m_userTerms.GetSize(), 3);
    EXPECT_EQ(triangle(s, 0), (std::vector<double>{0, 0, 5}));
    EXPECT_EQ(triangle(s, 1), (std::vector<double>{2.5, 5, 7.5}));
    EXPECT_EQ(triangle(s, 2), (std::vector<double>{5, 10, 10}));
    EXPECT_EQ(namesOf(s.m_userTerms[0]->m_names), (std::vector<std::string>{"sm", "small"}));
    EXPECT_EQ(namesOf(s.m_userTerms[1]->m_names), (std::vector<std::string>{"me", "medium"}));
    EXPECT_EQ(namesOf(s.m_userTerms[2]->m_names), (std::vector<std::string>{"bi", "big"}));

    // Hedges: "ve" is x^0.5 and "ro" x^2.
    ASSERT_EQ(s.m_unaryOps.GetSize(), 3);
    EXPECT_EQ(namesOf(s.m_unaryOps[1]->m_names), (std::vector<std::string>{"ve", "very"}));
    EXPECT_EQ(namesOf(s.m_unaryOps[2]->m_names), (std::vector<std::string>{"ro", "roughly"}));
    EXPECT_EQ((*s.m_unaryOps[1]->m_element)(0.25), 0.5);
    EXPECT_EQ((*s.m_unaryOps[2]->m_element)(0.5), 0.25);
    // "very" is the long name of hedge 1, and the cursor is left at the term that follows it.
    Lookup very = look(&CBasicSettings::getModI, s, "very sm");
    EXPECT_EQ(very.index, 1);
    EXPECT_EQ(very.rest, "sm");
    EXPECT_EQ(look(&CBasicSettings::getModI, s, "roughly bi").index, 2);

    // Short or long names both match, only as whole words. A leading hedge is not skipped by
    // getTermI, so "ve sm" fails and leaves the text untouched.
    struct Case {
        const char* text;
        int index;
        const char* rest;
    } terms[] = {
        {"sm", 0, ""},     {"smooth", -1, "smooth"}, {"sm and bi", 0, "and bi"}, {"small or me", 0, "or me"},
        {"medium", 1, ""}, {"big )", 2, ")"},        {"ve sm", -1, "ve sm"},
    };
    for (const Case& c : terms) {
        Lookup found = look(&CBasicSettings::getTermI, s, c.text);
        EXPECT_EQ(found.index, c.index) << c.text;
        EXPECT_EQ(found.rest, c.rest) << c.text;
    }
}

TEST(SettingsTriang, TermsOnSymmetricAsymmetricAndOtherContexts)
{
    // On a context from -6 to 6 the seven signed terms step by 2, which is a third of each half (6
    // / 3). The outer terms are clipped at the bounds.
    CTriangSettings s(-6, 6);
    ASSERT_EQ(s.m_userTerms.GetSize(), 7);
    const char* names[7][2] = {{"-bi", "-big"},   {"-me", "-medium"}, {"-sm", "-small"}, {"ze", "zero"},
                               {"+sm", "+small"}, {"+me", "+medium"}, {"+bi", "+big"}};
    const std::vector<double> shapes[7] = {{-6, -6, -4}, {-6, -4, -2}, {-4, -2, 0}, {-2, 0, 2},
                                           {0, 2, 4},    {2, 4, 6},    {4, 6, 6}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(namesOf(s.m_userTerms[i]->m_names), (std::vector<std::string>{names[i][0], names[i][1]}));
        EXPECT_EQ(triangle(s, i), shapes[i]) << i;
    }
    // The sign belongs to the name, so "+me" is a single whole word.
    Lookup plusMe = look(&CBasicSettings::getTermI, s, "+me");
    EXPECT_EQ(plusMe.index, 5);

    // The thirds are laid on each side separately.
    CTriangSettings asymmetric(-3, 6);
    // On [-3, 6] the left thirds are 1 wide and the right thirds 2 wide. "ze" therefore has its
    // left foot at -1 and its right foot at 2.
    ASSERT_EQ(asymmetric.m_userTerms.GetSize(), 7);
    EXPECT_EQ(triangle(asymmetric, 0), (std::vector<double>{-3, -3, -2}));
    EXPECT_EQ(triangle(asymmetric, 3), (std::vector<double>{-1, 0, 2}));
    EXPECT_EQ(triangle(asymmetric, 6), (std::vector<double>{4, 6, 6}));

    // Contexts that neither start at zero nor straddle it get no terms; a context ending at zero
    // gets none either. The three unary ops are still present.
    for (auto context : {std::make_pair(2.0, 6.0), std::make_pair(-6.0, 0.0), std::make_pair(-6.0, -2.0)}) {
        CTriangSettings none(context.first, context.second);
        EXPECT_EQ(none.m_userTerms.GetSize(), 0) << context.first << " " << context.second;
        EXPECT_EQ(none.m_unaryOps.GetSize(), 3);
    }
}

TEST(SettingsTriang, ContextsThatHoldNoTriangleGetNone)
{
    // A context read from a file may be reversed or empty: no terms, no assertion.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto context : {std::make_pair(0.0, -1.0), std::make_pair(0.0, 0.0), std::make_pair(0.0, nan)}) {
        // No shape fits a reversed, empty or NaN-bounded context, and construction still succeeds.
        CTriangSettings s(context.first, context.second);
        EXPECT_EQ(s.m_userTerms.GetSize(), 0);
    }
}

TEST(SettingsTriang, ContextsNearTheLargestDoubleGetFiniteTerms)
{
    // Twice such a bound overflows; the thirds must not.
    const double max = std::numeric_limits<double>::max();
    struct Case {
        double low, high;
        int terms;
    } const cases[] = {{-1e308, 1, 7}, {-1, 1e308, 7}, {-max, max, 7}, {0, max, 3}};
    for (const Case& c : cases) {
        // Labels every failure inside the loop with the context it came from.
        SCOPED_TRACE(std::to_string(c.low) + " " + std::to_string(c.high));
        CTriangSettings s(c.low, c.high);
        ASSERT_EQ(s.m_userTerms.GetSize(), c.terms);
        for (int i = 0; i < c.terms; ++i) {
            const std::vector<double> t = triangle(s, i);
            ASSERT_EQ(t.size(), 3u);
            // Each triangle must be ordered and lie within the context.
            EXPECT_TRUE(c.low <= t[0] && t[0] <= t[1] && t[1] <= t[2] && t[2] <= c.high)
                << i << ": " << t[0] << " " << t[1] << " " << t[2];
        }
        // Only the bipolar cases have "-me" at index 1 and "+me" at index 5.
        if (c.terms == 7) {
            // "-me" and "+me" peak at two thirds of each side.
            EXPECT_DOUBLE_EQ(triangle(s, 1)[1], c.low / 3 * 2);
            EXPECT_DOUBLE_EQ(triangle(s, 5)[1], c.high / 3 * 2);
        }
    }
}

// findBestFitTerm returns 1, sets m_term to -3 and stores the index of the term with the highest
// degree at x. At 7 "me" has (7.5 - 7) / 2.5 = 0.2 and "bi" has (7 - 5) / 5 = 0.4, so index 2
// wins. At 2.5 "sm" has 0.5 against 0 for "me", so index 0 wins.
TEST(SettingsUserTerms, FindBestFitTerm)
{
    CTriangSettings s(0, 10);
    struct Case {
        double x;
        int index;
    } cases[] = {{7, 2}, {5, 1}, {0, 0}, {10, 2}, {3, 0}, {2.5, 0}};
    for (const Case& c : cases) {
        CLingTerm record(1, 4, 0.5, 0.25);
        record.m_sign = -1;
        EXPECT_EQ(s.findBestFitTerm(c.x, &record), 1);
        EXPECT_EQ(record.m_term, -3);
        EXPECT_EQ(record.m_userIndex, c.index) << c.x;
        // The other fields are left as they were.
        EXPECT_EQ(record.m_hedge, 4);
        EXPECT_EQ(record.m_leftCoef, 0.5);
        EXPECT_EQ(record.m_sign, -1);
    }

    // Settings without user terms return 0 and leave m_term at its constructed 1.
    CTriangSettings none(2, 6);
    CLingTerm record(1, 4, 0, 0);
    EXPECT_EQ(none.findBestFitTerm(3, &record), 0);
    EXPECT_EQ(record.m_term, 1);
    EXPECT_EQ(record.m_userIndex, 0);
}

TEST(SettingsUserTerms, ValueOutsideTheTermsCountsAsDegreeZero)
{
    CTriangSettings s(0, 10);
    // Outside [0, 10], or at NaN, the call still succeeds, with index 0.
    for (double x : {-5.0, 11.0, std::numeric_limits<double>::quiet_NaN()}) {
        CLingTerm record;
        EXPECT_EQ(s.findBestFitTerm(x, &record), 1);
        EXPECT_EQ(record.m_term, -3);
        EXPECT_EQ(record.m_userIndex, 0); // every degree 0: the first term
    }
}

// copyUserExpressions appends copies of the source's user terms, each with its own set and its own
// name strings. Here it returns 0.
TEST(SettingsUserTerms, CopyUserExpressions)
{
    CTriangSettings source(0, 10);
    // Give the source a term with three names, a Gaussian and a discrete set.
    char** names = new char*[4]();
    names[0] = strdup("lo");
    names[1] = strdup("low");
    names[2] = strdup("lowish");
    source.m_userTerms.Add(new CUserTerm(new CFuzzyGaussianSet(1, 2, 3, 4, 0, 10), names));
    double degrees[3] = {0, 1, 0};
    // A discrete set with three samples; the single-name constructor is used.
    source.m_userTerms.Add(new CUserTerm(new CFuzzyDiscreteSet(3, degrees, 0, 10), "spike"));

    CBasicSettings target(0, 20);
    EXPECT_EQ(target.copyUserExpressions(&source), 0);
    ASSERT_EQ(target.m_userTerms.GetSize(), 4); // the discrete set cannot be recreated
    for (int i = 0; i < 3; ++i) {
        // Distinct pointers for both set and name strings show the copies share nothing with the
        // source.
        EXPECT_NE(target.m_userTerms[i]->m_element, source.m_userTerms[i]->m_element);
        EXPECT_EQ(namesOf(target.m_userTerms[i]->m_names), namesOf(source.m_userTerms[i]->m_names));
        EXPECT_NE(target.m_userTerms[i]->m_names[0], source.m_userTerms[i]->m_names[0]);
    }
    // Parameters are copied unchanged, on the target's context.
    EXPECT_EQ(triangle(target, 1), (std::vector<double>{2.5, 5, 7.5}));
    // The Gaussian keeps its widths, moves to the target's universe, and keeps only its first two
    // names.
    const CFuzzyGaussianSet* g = dynamic_cast<const CFuzzyGaussianSet*>(target.m_userTerms[3]->m_element);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->getHighUniv(), 20);
    EXPECT_EQ(g->m_leftWidth, 1);
    EXPECT_EQ(g->m_rightWidth, 4);
    EXPECT_EQ(namesOf(target.m_userTerms[3]->m_names), (std::vector<std::string>{"lo", "low"}));
    // The copies are found by the lookups of the target.
    EXPECT_EQ(look(&CBasicSettings::getTermI, target, "low and bi").index, 3);

    // Appending again adds another copy of each.
    target.copyUserExpressions(&source);
    EXPECT_EQ(target.m_userTerms.GetSize(), 8);
}

// Of the three settings kinds, only the linear-combination one reports isLinC as 1.
TEST(SettingsLinC, KindAndCoefficientTable)
{
    CLinCSettings s(-1, 1);
    EXPECT_EQ(nameOf(s), "linc");
    EXPECT_EQ(s.isLinC(), 1);
    CTriangSettings t(0, 1);
    CBasicSettings b(0, 1);
    EXPECT_EQ(t.isLinC(), 0);
    EXPECT_EQ(b.isLinC(), 0);

    // getMeaning returns the table it filled: slot 0 holds the constant and slot k the factor of
    // xk. Terms may appear in any order, with an optional '*', an upper-case X, or a factor
    // written directly before x. For example, "-x2*0.5 + 1e-3 x1" gives 0, 0.001, -0.5.
    struct Case {
        const char* text;
        double c0, c1, c2;
    } cases[] = {
        {"2 + 3*x1 - x2", 2, 3, -1},
        {"-x2*0.5 + 1e-3 x1", 0, 0.001, -0.5},
        {"", 0, 0, 0},
        {"   ", 0, 0, 0},
        {"x1 ", 0, 1, 0},
        {"\t x1", 0, 1, 0},
        {"2 x1", 0, 2, 0},
        {"x1 + 2*x2 + 3", 3, 1, 2},
        {"+-x1", 0, -1, 0},
        {"X2*2", 0, 0, 2},
        {"3 * x2", 0, 0, 3},
        {"1.5e+1x1", 0, 15, 0},
        {"x1  +   x2", 0, 1, 1},
        {"x1*-2", 0, -2, 0},
        {"0.5", 0.5, 0, 0},
        {"- 4", -4, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<char> text(c.text, c.text + std::strlen(c.text) + 1);
        // Seeded with 9 to show that every slot, even one the text never mentions, is overwritten.
        double coefs[3] = {9, 9, 9};
        EXPECT_EQ(s.getMeaning(text.data(), coefs, 2), coefs);
        EXPECT_NEAR(coefs[0], c.c0, 1e-12) << c.text;
        EXPECT_NEAR(coefs[1], c.c1, 1e-12) << c.text;
        EXPECT_NEAR(coefs[2], c.c2, 1e-12) << c.text;
    }
}

// Each fault throws an ESyntax with position 0 and no text. Overlong indices are reported as out
// of range, and numbers that do not fit a double, infinities, NaN and hexadecimal forms are all
// refused.
TEST(SettingsLinC, MalformedCombinations)
{
    CLinCSettings s(-1, 1);
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"x1 + x1", "each index should occure only once"},
        {"x1 2", "plus, minus or end expected"},
        {"3 *", "unexpected end"},
        {"2 +", "unexpected end"},
        {"x", "unexpected end"},
        {"x0", "nonzero integeral index expected"},
        {"xa", "nonzero integeral index expected"},
        {"x1*0", "real number expected"},
        // An index must be one of the inputs: never outside the coefficients.
        {"x3", "index out of range"},
        {"2*x99999999999999999999", "index out of range"},
        {"x-1", "nonzero integeral index expected"},
        // Numbers are finite decimals.
        {"inf", "real number expected"},
        {"-inf x1", "real number expected"},
        {"NaN", "real number expected"},
        {"x1*nan", "real number expected"},
        {"0x1p3", "real number expected"},
        {"x2*0x10", "real number expected"},
        {"1e999", "real number expected"},
        {"x1*-1e400", "real number expected"},
    };
    for (const Case& c : cases) {
        std::vector<char> text(c.text, c.text + std::strlen(c.text) + 1);
        double coefs[4] = {7, 7, 7, 7};
        try {
            s.getMeaning(text.data(), coefs, 2);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (ESyntax* error) {
            EXPECT_EQ(error->m_position, 0);
            EXPECT_EQ(error->m_text, nullptr);
            EXPECT_EQ(messageOf(error), c.message) << c.text;
        }
        // Slot 3 lies past the constant and the two inputs, so it must keep its 7.
        EXPECT_EQ(coefs[3], 7) << c.text;
    }

    // The coefficients read before the fault stay.
    char text[] = "2 + x1 + x1";
    double coefs[3];
    try {
        s.getMeaning(text, coefs, 2);
        ADD_FAILURE();
    } catch (ESyntax* error) {
        delete error;
    }
    EXPECT_EQ(coefs[0], 2);
    EXPECT_EQ(coefs[1], 1);
    EXPECT_EQ(coefs[2], 0);
}

// With zero inputs the table has only the constant slot, and any xk is out of range.
TEST(SettingsLinC, NoInputsTakeOnlyAConstant)
{
    CLinCSettings s(0, 1);
    char constant[] = "4.25";
    double coefs[1];
    s.getMeaning(constant, coefs, 0);
    EXPECT_EQ(coefs[0], 4.25);
    char input[] = "x1";
    try {
        s.getMeaning(input, coefs, 0);
        ADD_FAILURE();
    } catch (ESyntax* error) {
        EXPECT_EQ(messageOf(error), "index out of range");
    }
}
