/*
 * Tests CLinguisticSettings against hand-worked numbers: the default table of atomic terms, how
 * the four base parameters rebuild it, the 25 hedge records and their coefficients, the quadratic
 * meanings of each term, hedge and signed form, the syntax errors for combinations with no record,
 * typical values, the best-term searches, text parsing and word lookups, and fuzzy constants.
 * Meanings and typical values come out on the normalised scale, [0, 1] or [-1, 1] when bipolar,
 * whatever the context bounds. The helpers in the unnamed namespace take ownership of every
 * returned set and thrown error, so each case frees what it gets.
 */
#include "fuzzy/linguistic_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"
#include "tests/fuzzy/assert_text.h"

namespace
{

// The six parameters of a quadratic set, copied out by value so they can still be compared after
// the set itself has been deleted.
struct Params {
    double p[6];
};

Params paramsOf(const CFuzzyQuadraticSet& set)
{
    Params out;
    set.getParams(out.p);
    return out;
}

// The meaning of an atomic term, with its universe checked to be the
// normalised context.
Params meaning(CLinguisticSettings& s, int term, int hedge)
{
    // getMeaning hands back a new set that the caller owns, so the unique_ptr deletes it; the
    // integer code is the term plus 4 for the plus form or plus 8 for the minus form, e.g. 10 is
    // the minus form of term 2.
    std::unique_ptr<CFuzzyQuadraticSet> m(s.getMeaning(static_cast<atTerms>(term), hedge));
    EXPECT_EQ(m->getLowUniv(), s.m_bipolar ? -1.0 : 0.0);
    EXPECT_EQ(m->getHighUniv(), 1.0);
    return paramsOf(*m);
}

// Each of the six parameters must lie within the tolerance; a failure names the case and the index
// so one bad parameter can be found in a table.
void expectParams(const Params& got, const double (&want)[6], double tolerance, const std::string& what)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got.p[i], want[i], tolerance) << what << ", parameter " << i;
}

// Takes ownership of the thrown pointer so it is deleted even when the comparison fails; a null
// error or a null message gives the empty string.
std::string messageOf(ESyntax* error)
{
    std::unique_ptr<ESyntax> owned(error);
    return error && error->m_message ? error->m_message : "";
}

// The record is taken by value, so lingTerm2str cannot change the caller's copy.
std::string recordText(CLingTerm record)
{
    std::string text;
    record.lingTerm2str(text);
    return text;
}

// Hedge indices as the records store them, from 0 to 7; -1 is a bare term with no hedge.
const int ex = 0, si = 1, ve = 2, ra = 3, ml = 4, ro = 5, qr = 6, vr = 7, none = -1;

} // namespace

// Only the symmetric context (-10, 10) is bipolar; (-3, 6) also starts below zero but stays
// non-bipolar, so a negative low bound alone does not set the flag.
TEST(LinguisticSettings, KindAndPolarity)
{
    CLinguisticSettings plain(0, 10), bipolar(-10, 10), lopsided(-3, 6);
    // The name comes back on the heap and the caller must release it with std::free.
    char* name = plain.getName();
    EXPECT_STREQ(name, "linguistic");
    std::free(name);
    EXPECT_EQ(plain.m_bipolar, 0);
    EXPECT_EQ(bipolar.m_bipolar, 1);
    EXPECT_EQ(lopsided.m_bipolar, 0);
    EXPECT_EQ(plain.isLinC(), 0);
}

TEST(LinguisticSettings, DefaultTableAndBaseParameters)
{
    CLinguisticSettings s(0, 1);
    // Rows are small, medium, big and zero, which are term indices 0 to 3, each six parameters on
    // the normalised scale; zero's row is the only one symmetric about 0.
    const double D[4][6] = {
        {0, 0, 0, 0.05, 0.24, 0.36},
        {0.304, 0.348, 0.392, 0.408, 0.476, 0.544},
        {0.44, 0.6, 0.94, 1, 1, 1},
        {-0.05, -0.025, 0, 0, 0.025, 0.05},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(s.m_atTermTable[r][c], D[r][c], 1e-12) << r << "," << c;

    // The four base parameters are read out of the table: small's inner kernel edge, big's inner
    // kernel edge, medium's left foot and the centre 0.4 between the terms. Writing the same
    // values back must rebuild the identical table, as the loop below checks.
    ATBasePar par{};
    s.getATBasePar(par);
    EXPECT_EQ(par.m_smc2, 0.05);
    EXPECT_EQ(par.m_bic1, 0.94);
    EXPECT_EQ(par.m_mea1, 0.304);
    EXPECT_EQ(par.m_centOfTerms, 0.4);

    s.setATBasePar(par);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(s.m_atTermTable[r][c], D[r][c], 1e-12) << r << "," << c;
}

TEST(LinguisticSettings, OtherBaseParametersMoveTheTable)
{
    CLinguisticSettings s(0, 1);
    // The aggregate fills smc2, bic1, mea1 and centOfTerms in that order, as the three exact
    // checks below confirm.
    ATBasePar par{0.1, 0.9, 0.3, 0.45};
    s.setATBasePar(par);
    const double(&sm)[6] = s.m_atTermTable[0];
    const double(&me)[6] = s.m_atTermTable[1];
    const double(&bi)[6] = s.m_atTermTable[2];
    const double M = 0.45;
    EXPECT_EQ(sm[3], 0.1);
    EXPECT_EQ(bi[2], 0.9);
    EXPECT_EQ(me[0], 0.3);
    // Medium's kernel is centred on M with the default half-width M - 0.392.
    EXPECT_NEAR(me[2], 0.392, 1e-12);
    // With M = 0.45 the kernel becomes [0.392, 0.508].
    EXPECT_NEAR(me[3], 2 * M - 0.392, 1e-12);
    // Every ratio is taken from the default table, so at M = 0.4 the formulas give the defaults
    // back: r1 = 0.096 / 0.8 = 0.12 and me[5] = 0.6 * 2 * 0.12 + 0.4 = 0.544.
    const double r1 = (M - 0.3) / (2 * M);
    EXPECT_NEAR(me[5], (1 - M) * 2 * r1 + M, 1e-12);
    // The middle parameters on each side stay at the midpoints of their slopes.
    EXPECT_NEAR(me[1], (me[0] + me[2]) / 2, 1e-12);
    EXPECT_NEAR(me[4], (me[3] + me[5]) / 2, 1e-12);
    // Small's outer slope keeps its proportions to medium's left side; at M = 0.45, r3 is about
    // 0.616, so sm[5] is about 0.3575, and with r4 = 0.3, sm[4] is about 0.2525.
    const double r3 = (M - 0.36) / (M - 0.304), r4 = (0.36 - 0.24) / (M - 0.05);
    EXPECT_NEAR(sm[5], M - (M - 0.3) * r3, 1e-12);
    EXPECT_NEAR(sm[4], sm[5] - (M - 0.1) * r4, 1e-12);
    // Big's left foot follows medium's right foot around M; at M = 0.4, r5 = 0.04 / 0.144 and
    // bi[0] = 0.144 * r5 + 0.4 = 0.44, the default.
    const double r5 = (0.44 - M) / (0.544 - M), r6 = (0.6 - 0.44) / (0.94 - M);
    EXPECT_NEAR(bi[0], (me[5] - M) * r5 + M, 1e-12);
    EXPECT_NEAR(bi[1], (0.9 - M) * r6 + bi[0], 1e-12);
    // The fixed halves and zero stay.
    EXPECT_EQ(sm[0], 0);
    EXPECT_EQ(bi[5], 1);
    EXPECT_EQ(s.m_atTermTable[3][0], -0.05);
}

TEST(LinguisticSettings, HedgeConstants)
{
    CLinguisticSettings s(0, 1);
    // The steps per widening hedge: one each for small and big, and separate left and right steps
    // for medium; 43 / 24 is about 1.791667.
    const double dS = 1.38, dB = 43.0 / 24, dL = 2.875, dR = 3.5;
    struct Case {
        int term, hedge;
        double left, right;
    } cases[] = {
        {0, none, 0, 0},
        {0, ex, 0.2, 0.2},
        {0, si, 0.4, 0.4},
        {0, ve, 0.6, 0.6},
        {0, ra, 2.5, 2.5},
        {0, ml, 1 + dS, 1 + dS},
        {0, ro, 1 + 2 * dS, 1 + 2 * dS},
        {0, qr, 1 + 3 * dS, 1 + 3 * dS},
        {0, vr, 1 + 4 * dS, 1 + 4 * dS},
        {2, none, 0, 0},
        {2, ex, 0.2, 0.2},
        {2, si, 0.4, 0.4},
        {2, ve, 0.6, 0.6},
        {2, ra, 2.5, 2.5},
        {2, ml, 1 + dB, 1 + dB},
        {2, ro, 1 + 2 * dB, 1 + 2 * dB},
        {2, qr, 1 + 3 * dB, 1 + 3 * dB},
        {2, vr, 1 + 4 * dB, 1 + 4 * dB},
        {1, none, 0, 0},
        {1, ml, 1 + dL, 1 + dR},
        {1, ro, 1 + 2 * dL, 1 + 2 * dR},
        {1, qr, 9.625, 11.5},
        {1, vr, 12.5, 15},
        {3, none, 0, 0},
        {3, ro, 0, 0},
    };
    // The records are in a fixed order: small and big each with no hedge and all eight hedges,
    // medium with no hedge and the four widening hedges, and zero with no hedge and ro, 25 in all.
    // The narrowing hedges use 0.2, 0.4 and 0.6, ra uses 2.5, and the k-th widening hedge uses 1 +
    // k * step, e.g. qr me on the left is 1 + 3 * 2.875 = 9.625.
    ASSERT_EQ(s.m_lingTerms.GetSize(), 25);
    for (int i = 0; i < 25; ++i) {
        const Case& c = cases[i];
        const CLingTerm& record = *s.m_lingTerms[i];
        EXPECT_EQ(record.m_term, c.term) << i;
        EXPECT_EQ(record.m_hedge, c.hedge) << i;
        EXPECT_NEAR(record.m_leftCoef, c.left, 1e-12) << i;
        EXPECT_NEAR(record.m_rightCoef, c.right, 1e-12) << i;
    }
    // The four differences themselves, as the small, big and medium constants carry them.
    EXPECT_NEAR(s.findRecord(0, ml)->m_leftCoef - 1, 1.38, 1e-12);
    EXPECT_NEAR(s.findRecord(2, ml)->m_leftCoef - 1, 1.791667, 1e-6);
    EXPECT_NEAR(s.findRecord(1, ml)->m_leftCoef - 1, 2.875, 1e-12);
    EXPECT_NEAR(s.findRecord(1, ml)->m_rightCoef - 1, 3.5, 1e-12);
    // findRecord gives null for a pair with no record, such as medium with ve or zero with ml.
    EXPECT_EQ(s.findRecord(1, ve), nullptr);
    EXPECT_EQ(s.findRecord(3, ml), nullptr);
}

TEST(LinguisticSettings, MeaningTable)
{
    // Both contexts give the same normalised parameters; the tolerance of 5e-7 allows for the
    // six-place rounding of values such as 0.232258.
    CLinguisticSettings s(0, 10), bipolar(-10, 10);
    struct Case {
        const char* name;
        bool bipolar;
        int term, hedge;
        double want[6];
    } cases[] = {
        {"sm", false, 0, none, {0, 0, 0, 0.05, 0.24, 0.36}},
        {"ex sm", false, 0, ex, {0, 0, 0, 0.01, 0.048, 0.072}},
        {"ra sm", false, 0, ra, {0, 0, 0, 0.125, 0.232258, 0.3}},
        {"ml sm", false, 0, ml, {0, 0, 0, 0.119, 0.291226, 0.4}},
        {"vr sm", false, 0, vr, {0, 0, 0, 0.326, 0.371355, 0.4}},
        {"me", false, 1, none, {0.304, 0.348, 0.392, 0.408, 0.476, 0.544}},
        {"ml me", false, 1, ml, {0.145, 0.257, 0.369, 0.436, 0.603, 0.77}},
        {"vr me", false, 1, vr, {0.145, 0.2225, 0.3, 0.52, 0.645, 0.77}},
        {"bi", false, 2, none, {0.44, 0.6, 0.94, 1, 1, 1}},
        {"ex bi", false, 2, ex, {0.888, 0.92, 0.988, 1, 1, 1}},
        {"ra bi", false, 2, ra, {0.533333, 0.634667, 0.85, 1, 1, 1}},
        {"vr bi", false, 2, vr, {0.4, 0.4352, 0.51, 1, 1, 1}},
        {"ze (bipolar)", true, 3, none, {-0.05, -0.025, 0, 0, 0.025, 0.05}},
        {"ro ze (bipolar)", true, 3, ro, {-0.1, -0.05, 0, 0, 0.05, 0.1}},
    };
    // Worked cases: ex sm scales small's right side by 0.2, so 0.36 becomes 0.072; ex bi moves
    // big's left side towards 1 by the same factor, so 0.44 becomes 1 - 0.2 * 0.56 = 0.888. ro ze
    // doubles zero's spread.
    for (const Case& c : cases)
        expectParams(meaning(c.bipolar ? bipolar : s, c.term, c.hedge), c.want, 5e-7, c.name);
}

TEST(LinguisticSettings, SignedFormsAndZero)
{
    // On a bipolar context, +ze keeps zero's right half, -ze keeps its left half, and a minus form
    // mirrors the term onto the negative side with its kernel stretched to 0. On a plain context
    // every code for zero gives the right half.
    CLinguisticSettings plain(0, 10), bipolar(-10, 10);
    struct Case {
        const char* name;
        bool bipolar;
        int code, hedge;
        double want[6];
    } cases[] = {
        {"+ze bipolar", true, 7, none, {0, 0, 0, 0, 0.025, 0.05}},
        {"-ze bipolar", true, 11, none, {-0.05, -0.025, 0, 0, 0, 0}},
        {"-sm bipolar", true, 8, none, {-0.36, -0.24, -0.05, 0, 0, 0}},
        {"-ex bi bipolar", true, 10, ex, {-1, -1, -1, -0.988, -0.92, -0.888}},
        {"+me bipolar", true, 5, none, {0.304, 0.348, 0.392, 0.408, 0.476, 0.544}},
        {"bi bipolar", true, 2, none, {0.44, 0.6, 0.94, 1, 1, 1}},
        {"ze", false, 3, none, {0, 0, 0, 0, 0.025, 0.05}},
        {"+ze", false, 7, none, {0, 0, 0, 0, 0.025, 0.05}},
        {"-ze", false, 11, none, {0, 0, 0, 0, 0.025, 0.05}},
        {"ro ze", false, 3, ro, {0, 0, 0, 0, 0.05, 0.1}},
        {"+sm", false, 4, none, {0, 0, 0, 0.05, 0.24, 0.36}},
    };
    for (const Case& c : cases)
        expectParams(meaning(c.bipolar ? bipolar : plain, c.code, c.hedge), c.want, 1e-12, c.name);
}

TEST(LinguisticSettings, EveryRecordHasAValidMeaningInEveryForm)
{
    CLinguisticSettings plain(0, 1), bipolar(-1, 1);
    for (int i = 0; i < 25; ++i) {
        const CLingTerm& record = *plain.m_lingTerms[i];
        for (int form = 0; form < 3; ++form) {
            // The form is 0, 1 or 2 for the plain, plus and minus codes. Minus forms are only
            // asked of the plain context for zero, because other negative terms throw there.
            const int code = record.m_term + 4 * form;
            std::unique_ptr<CFuzzyQuadraticSet> b(
                bipolar.getMeaning(static_cast<atTerms>(code), record.m_hedge));
            EXPECT_NE(b, nullptr);
            if (form < 2 || record.m_term == 3) {
                std::unique_ptr<CFuzzyQuadraticSet> p(
                    plain.getMeaning(static_cast<atTerms>(code), record.m_hedge));
                EXPECT_NE(p, nullptr);
            }
        }
    }
}

// Errors are thrown as ESyntax pointers and freed by messageOf. The cases are pairs with no record
// (medium with ve or ex, zero with ml, minus medium with ra, hedge 8 past the last one), minus
// forms on a non-bipolar context, and codes outside 0 to 11.
TEST(LinguisticSettings, MeaningsWithoutARecordAreSyntaxErrors)
{
    CLinguisticSettings plain(0, 10), bipolar(-10, 10);
    struct Case {
        CLinguisticSettings* s;
        int code, hedge;
        const char* message;
    } cases[] = {
        {&plain, 1, ve, "hedge not applicable to this term"},
        {&plain, 1, ex, "hedge not applicable to this term"},
        {&plain, 3, ml, "hedge not applicable to this term"},
        {&bipolar, 9, ra, "hedge not applicable to this term"},
        {&plain, 0, 8, "hedge not applicable to this term"},
        {&plain, 8, none, "negative term is not allowed in this context"},
        {&plain, 10, ex, "negative term is not allowed in this context"},
        {&plain, 12, none, "atomic term expected"},
        {&plain, -1, none, "atomic term expected"},
    };
    for (const Case& c : cases) {
        try {
            // The delete runs only if no throw came, so a missing error leaks nothing.
            delete c.s->getMeaning(static_cast<atTerms>(c.code), c.hedge);
            ADD_FAILURE() << "no error for " << c.code << ", " << c.hedge;
        } catch (ESyntax* e) {
            EXPECT_EQ(messageOf(e), c.message) << c.code << ", " << c.hedge;
        }
    }
}

TEST(LinguisticSettings, BaseParametersThatGiveNoValidSetAreSyntaxErrors)
{
    CLinguisticSettings s(0, 1);
    // M below medium's default kernel edge crosses medium's kernel.
    s.setATBasePar(ATBasePar{0.05, 0.94, 0.304, 0.35});
    try {
        delete s.getMeaning(atMedium, none);
        ADD_FAILURE() << "no error";
    } catch (ESyntax* e) {
        EXPECT_EQ(messageOf(e), "parameters of evaluative expressions give no valid meaning");
    }
}

TEST(LinguisticSettings, TypicalValues)
{
    CLinguisticSettings s(0, 10);
    struct Case {
        int term, hedge;
        double want;
    } cases[] = {
        {0, none, 0.119117}, {0, ex, 0.015412}, {0, vr, 0.319216}, {1, none, 0.407589},
        {2, none, 0.807476}, {2, ex, 0.976548}, {2, vr, 0.516423},
    };
    for (const Case& c : cases) {
        // The record is built from the term, the hedge and two coefficients of 0; the results are
        // on the normalised scale, e.g. 0.119117 for small on (0, 10).
        CLingTerm record(c.term, c.hedge, 0, 0);
        EXPECT_NEAR(s.getTypicalValue(record), c.want, 5e-7) << recordText(record);
        record.m_sign = -1; // the sign is the caller's
        EXPECT_NEAR(s.getTypicalValue(record), c.want, 5e-7) << recordText(record);
    }
}

TEST(LinguisticSettings, FindSuitableTermTables)
{
    // x is in context units. Mode 3 searches every record, mode 0 bare terms only, and mode 1 only
    // ve and ml besides bare terms. Values outside the context are clamped to the nearest end.
    CLinguisticSettings s(0, 10), bipolar(-10, 10);
    struct Case {
        CLinguisticSettings* s;
        int mode;
        double x;
        const char* text;
        int sign;
    } cases[] = {
        {&s, 3, 0, "ze", 0},
        {&s, 3, 0.5, "si sm", 0},
        {&s, 3, 1, "sm", 0},
        {&s, 3, 2, "ro sm", 0},
        {&s, 3, 3, "vr sm", 0},
        {&s, 3, 3.5, "ml me", 0},
        {&s, 3, 4, "me", 0},
        {&s, 3, 5, "vr bi", 0},
        {&s, 3, 6, "qr bi", 0},
        {&s, 3, 7, "ro bi", 0},
        {&s, 3, 8, "bi", 0},
        {&s, 3, 9, "ve bi", 0},
        {&s, 3, 9.5, "si bi", 0},
        {&s, 3, 10, "ex bi", 0},
        {&s, 0, 2, "sm", 0},
        {&s, 0, 3.5, "me", 0},
        {&s, 0, 6, "bi", 0},
        {&s, 1, 0.5, "ve sm", 0},
        {&s, 1, 3, "ml me", 0},
        {&s, 1, 9, "ve bi", 0},
        {&s, 3, -5, "ze", 0},
        {&s, 3, 12, "ex bi", 0},
        {&bipolar, 3, -10, "-ex bi", -1},
        {&bipolar, 3, -3, "-vr sm", -1},
        {&bipolar, 3, 0, "ze", 1},
        {&bipolar, 3, 3, "vr sm", 1},
        {&bipolar, 3, -25, "-ex bi", -1},
        {&bipolar, 3, 25, "ex bi", 1},
    };
    // The record starts with nonsense values to show that the term, hedge and sign are
    // overwritten. m_userIndex is left as it was. The sign is -1 or 1 on a bipolar context (1 even
    // at 0) and 0 on a plain one.
    for (const Case& c : cases) {
        CLingTerm record(-10, -1, 0, 0);
        record.m_userIndex = 7;
        EXPECT_EQ(c.s->findSuitableTerm(c.x, &record, c.mode), 0);
        EXPECT_EQ(recordText(record), c.text) << "x " << c.x << " mode " << c.mode;
        EXPECT_EQ(record.m_sign, c.sign) << "x " << c.x << " mode " << c.mode;
        EXPECT_EQ(record.m_userIndex, 7);
    }
}

TEST(LinguisticSettings, FindSuitableTermModes)
{
    // The candidates that each mode lets in, seen through the values where
    // the full search would pick an excluded hedge.
    CLinguisticSettings s(0, 10);
    // Steps of 0.05 across the inside of the context, about 199 values. Mode 4 is only checked to
    // yield some term.
    for (double x = 0.05; x < 10; x += 0.05) {
        for (int mode : {0, 1, 3, 4}) {
            CLingTerm record(-10, -1, 0, 0);
            s.findSuitableTerm(x, &record, mode);
            ASSERT_GE(record.m_term, 0) << x;
            if (mode == 0) {
                EXPECT_EQ(record.m_hedge, none) << x;
            }
            if (mode == 1) {
                EXPECT_TRUE(record.m_hedge == none || record.m_hedge == ve || record.m_hedge == ml) << x;
            }
            if (mode == 3) {
                EXPECT_NE(record.m_hedge, ra) << x;
            }
        }
    }
}

TEST(LinguisticSettings, FindSuitableTerm2AlsoConsidersUserTerms)
{
    CLinguisticSettings s(0, 10);
    CLingTerm record(-10, -1, 0, 0);
    s.findSuitableTerm2(3, &record, 3);
    // Without qr and vr no small term reaches the cap at 0.3 (vr sm would);
    // ro me comes closest (0.895).
    EXPECT_EQ(recordText(record), "ro me");

    // A user term as sharp as it can be wins where every evaluative term is
    // capped at the same degree.
    s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "around3"));
    CLingTerm withUser(-10, -1, 0, 0);
    s.findSuitableTerm2(3, &withUser, 3);
    EXPECT_EQ(withUser.m_term, TERM_USER);
    EXPECT_EQ(withUser.m_userIndex, 0);
    // A value outside the user term's universe is no reason to stop.
    CLingTerm far(-10, -1, 0, 0);
    // Its universe ends at 2, so x = 9 lies outside it, and the earlier around3 term has degree 0
    // there, so an evaluative term is chosen.
    s.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(0, 1, 2, 0, 2), "narrow"));
    s.findSuitableTerm2(9, &far, 3);
    EXPECT_EQ(recordText(far), "ve bi");
}

TEST(LinguisticSettings, Str2LingTerm)
{
    // Each case gives the expected return, term, hedge and sign. A leading minus, with or without
    // a space, gives sign -1, while a plus or no sign gives 0. Parsing stops after the first term,
    // so the text after it is ignored, and a leading "not" leaves no trace in the record.
    CLinguisticSettings s(0, 10), bipolar(-10, 10);
    struct Case {
        const char* text;
        int result;
        int term, hedge, sign;
    } cases[] = {
        {"-ve sm", 0, 0, ve, -1},  {"- ve sm", 0, 0, ve, -1},         {"+big", 0, 2, none, 0},
        {"not bi", 0, 2, none, 0}, {"ve sm and bi", 0, 0, ve, 0},     {"very small", 0, 0, ve, 0},
        {"ex  bi", 0, 2, ex, 0},   {"-ze", 0, 3, none, -1},           {"- ml me", 0, 1, ml, -1},
        {"vr sm", 0, 0, vr, 0},    {"quite roughly sm", 0, 0, qr, 0},
    };
    for (const Case& c : cases) {
        CLingTerm record(-10, -1, 0, 0);
        // Set to a value no parse produces, to show that a successful parse writes the sign.
        record.m_sign = 5;
        std::string text = c.text;
        EXPECT_EQ(bipolar.str2lingTerm(&text[0], record), c.result) << c.text;
        EXPECT_EQ(text, c.text) << "the text is not changed";
        EXPECT_EQ(record.m_term, c.term) << c.text;
        EXPECT_EQ(record.m_hedge, c.hedge) << c.text;
        EXPECT_EQ(record.m_sign, c.sign) << c.text;
    }
    // On failure the result is -1 and the term stays as it was. "very roughly sm" fails because
    // the lookup reads "very" alone and "roughly" is then not a term.
    for (const char* text : {"and", "", "very roughly sm", "xyz sm"}) {
        CLingTerm record(-10, -1, 0, 0);
        std::string t = text;
        EXPECT_EQ(s.str2lingTerm(&t[0], record), -1) << text;
        EXPECT_EQ(record.m_term, -10) << text;
        EXPECT_EQ(record.m_sign, 0) << text;
    }
}

TEST(LinguisticSettings, Str2LingTermBadSign)
{
    CLinguisticSettings s(-10, 10);
    // The opposite sign before the term, after a hedge or right after the first.
    const struct {
        const char* text;
        int position;
    } cases[] = {{"+ve -sm", 4}, {"+-ml me", 1}};
    for (const auto& c : cases) {
        std::string text = c.text;
        CLingTerm record;
        try {
            s.str2lingTerm(&text[0], record);
            ADD_FAILURE() << "no error: " << c.text;
        } catch (ESyntax* e) {
            std::unique_ptr<ESyntax> owned(e);
            EXPECT_STREQ(e->m_message, "bad sign") << c.text;
            EXPECT_EQ(e->m_position, c.position) << c.text;
            EXPECT_STREQ(e->m_text, c.text);
        }
    }
}

TEST(LinguisticSettings, WordLookups)
{
    CLinguisticSettings s(0, 10);
    struct Case {
        // The lookups belong to the base class and take the cursor by reference: a match moves it
        // past the word and the spaces after it, and a miss (-1) leaves it where it was. A term
        // gives 100 plus its code, e.g. -bi is 100 + 2 + 8 = 110, and a hedge gives 100 plus its
        // index; "not" and "no" give 0, and "and" and "or" give 0 and 1. "bigger" misses because
        // the word must end where the term ends.
        int (CBasicSettings::*lookup)(char*&);
        const char* text;
        int index;
        const char* rest;
    } cases[] = {
        {&CBasicSettings::getTermI, "small", 100, ""},
        {&CBasicSettings::getTermI, "sm or bi", 100, "or bi"},
        {&CBasicSettings::getTermI, "-bi", 110, ""},
        {&CBasicSettings::getTermI, "+zero x", 107, "x"},
        {&CBasicSettings::getTermI, "bigger", -1, "bigger"},
        {&CBasicSettings::getModI, "very roughly sm", 102, "roughly sm"},
        {&CBasicSettings::getModI, "vr sm", 107, "sm"},
        {&CBasicSettings::getModI, "quite roughly sm", 106, "sm"},
        {&CBasicSettings::getModI, "more or less me", 104, "me"},
        {&CBasicSettings::getModI, "not sm", 0, "sm"},
        {&CBasicSettings::getModI, "no sm", 0, "sm"},
        {&CBasicSettings::getOpI, "lor bi", 101, "bi"},
        {&CBasicSettings::getOpI, "shem ham and az bi", 100, "bi"},
        {&CBasicSettings::getOpI, "and bi", 0, "bi"},
        {&CBasicSettings::getOpI, "or", 1, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        char* cursor = &text[0];
        EXPECT_EQ((s.*c.lookup)(cursor), c.index) << c.text;
        EXPECT_STREQ(cursor, c.rest) << c.text;
    }
}

TEST(LinguisticSettings, FuzzyConstants)
{
    // A fuzzy constant peaks at the normalised x, with a kernel of ±0.08 and a support of ±0.2,
    // clipped at the universe bounds. x = 5 on (0, 10) is 0.5, giving 0.3 to 0.7. x = 0 keeps only
    // the right side, and x = 3 on (2, 4) is 0.5 again.
    CLinguisticSettings s(0, 10), bipolar(-10, 10);
    CBasicSettings basic(2, 4);
    struct Case {
        CBasicSettings* s;
        double x;
        double want[6];
    } cases[] = {
        {&s, 5, {0.3, 0.38, 0.46, 0.54, 0.62, 0.7}},
        {&s, 0, {0, 0, 0, 0.04, 0.12, 0.2}},
        {&s, 10, {0.8, 0.88, 0.96, 1, 1, 1}},
        {&bipolar, -5, {-0.7, -0.62, -0.54, -0.46, -0.38, -0.3}},
        {&bipolar, -10, {-1, -1, -1, -0.96, -0.88, -0.8}},
        {&basic, 3, {0.3, 0.38, 0.46, 0.54, 0.62, 0.7}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFuzzyQuadraticSet> m(c.s->getFuzzyConst(c.x));
        expectParams(paramsOf(*m), c.want, 1e-12, "about " + std::to_string(c.x));
        EXPECT_EQ(m->getLowUniv(), c.s->m_bipolar ? -1.0 : 0.0);
        EXPECT_EQ(m->getHighUniv(), 1.0);
    }
    try {
        // 11 lies outside (0, 10), so the constant is refused rather than clipped.
        delete s.getFuzzyConst(11);
        ADD_FAILURE() << "no error";
    } catch (ESyntax* e) {
        EXPECT_EQ(messageOf(e), "fuzzy number out of context");
    }
}

TEST(LinguisticSettings, TypicalValueOfEveryRecord)
{
    // Every hedge's level and share, small against the other terms: values
    // worked from the meanings and the quadratic alpha-cut by hand.
    CLinguisticSettings s(0, 10);
    struct Case {
        int term, hedge;
        double want;
    } cases[] = {
        {0, none, 0.119117}, {0, ex, 0.015412}, {0, si, 0.047647}, {0, ve, 0.071470},   {0, ra, 0.134985},
        {0, ml, 0.201924},   {0, ro, 0.243161}, {0, qr, 0.281189}, {0, vr, 0.319216},   {2, none, 0.807476},
        {2, ex, 0.976548},   {2, si, 0.922990}, {2, ve, 0.896585}, {2, ra, 0.799668},   {2, ml, 0.723284},
        {2, ro, 0.626705},   {2, qr, 0.571564}, {2, vr, 0.516423}, {1, none, 0.407589}, {1, ml, 0.423801},
        {1, ro, 0.421602},   {1, qr, 0.423311}, {1, vr, 0.425021}, {3, none, 0.007906}, {3, ro, 0.015811},
    };
    for (const Case& c : cases) {
        CLingTerm record(c.term, c.hedge, 0, 0);
        EXPECT_NEAR(s.getTypicalValue(record), c.want, 5e-7) << c.term << ", " << c.hedge;
    }
    // On a bipolar context zero is symmetric around 0 and small keeps the
    // positive side.
    CLinguisticSettings bipolar(-10, 10);
    // Small keeps 0.119117 on the bipolar context, because its normalised meaning is the same on
    // both.
    CLingTerm zero(3, none, 0, 0), roZero(3, ro, 0, 0), small(0, none, 0, 0);
    EXPECT_NEAR(bipolar.getTypicalValue(zero), 0, 1e-12);
    EXPECT_NEAR(bipolar.getTypicalValue(roZero), 0, 1e-12);
    EXPECT_NEAR(bipolar.getTypicalValue(small), 0.119117, 5e-7);
}

TEST(LinguisticSettings, WideningHedgesMoveTheInnerKernelEdgeByQuarters)
{
    // "vr" puts the inner kernel edge onto the middle of the neighbour's inner
    // slope; "ml", "ro" and "qr" go one, two and three quarters of that way.
    CLinguisticSettings s(0, 1);
    const double(&sm)[6] = s.m_atTermTable[0];
    const double(&me)[6] = s.m_atTermTable[1];
    const double(&bi)[6] = s.m_atTermTable[2];
    const double smallTarget = (me[0] + me[1]) / 2; // 0.326
    const double bigTarget = (me[5] + me[4]) / 2;   // 0.51
    const double mediumLeft = (sm[5] + sm[4]) / 2;  // 0.3
    const double mediumRight = (bi[0] + bi[1]) / 2; // 0.52
    EXPECT_NEAR(smallTarget, 0.326, 1e-12);
    EXPECT_NEAR(bigTarget, 0.51, 1e-12);
    EXPECT_NEAR(mediumLeft, 0.3, 1e-12);
    EXPECT_NEAR(mediumRight, 0.52, 1e-12);
    const int hedges[4] = {ml, ro, qr, vr};
    for (int k = 1; k <= 4; ++k) {
        const int h = hedges[k - 1];
        const double share = k / 4.0;
        // Small's p[3] and big's p[2] are their inner kernel edges, and medium's two kernel edges
        // are p[2] and p[3]. For ml sm: 0.05 + 0.25 * (0.326 - 0.05) = 0.119, the same as in
        // MeaningTable.
        EXPECT_NEAR(meaning(s, 0, h).p[3], sm[3] + share * (smallTarget - sm[3]), 1e-12) << "small " << h;
        EXPECT_NEAR(meaning(s, 2, h).p[2], bi[2] + share * (bigTarget - bi[2]), 1e-12) << "big " << h;
        const Params m = meaning(s, 1, h);
        EXPECT_NEAR(m.p[2], me[2] + share * (mediumLeft - me[2]), 1e-12) << "medium " << h;
        EXPECT_NEAR(m.p[3], me[3] + share * (mediumRight - me[3]), 1e-12) << "medium " << h;
    }
}

TEST(LinguisticSettings, ZeroOnAContextThatDoesNotBeginAtZero)
{
    // The context starts at 2, yet all three codes for zero give the same right half of zero on
    // the normalised scale.
    CLinguisticSettings s(2, 6);
    const double want[6] = {0, 0, 0, 0, 0.025, 0.05};
    for (int code : {3, 7, 11})
        expectParams(meaning(s, code, none), want, 1e-12, "ze on [2, 6], code " + std::to_string(code));
}

TEST(LinguisticSettings, RatherOnlyWhereTheModeAllowsIt)
{
    // Where "ra" fits best, mode 3 of findSuitableTerm passes it by, any
    // other full mode and findSuitableTerm2 with mode 3 take it.
    CLinguisticSettings s(0, 10);
    struct Case {
        bool second;
        int mode;
        double x;
        const char* text;
    } cases[] = {
        {false, 3, 1.5, "ml sm"}, {false, 4, 1.5, "ra sm"}, {false, 2, 7.7, "ra bi"},
        {false, 3, 7.7, "ml bi"}, {true, 3, 1.5, "ra sm"},  {true, 3, 7.7, "ra bi"},
        {true, 0, 1.5, "sm"},     {true, 1, 1.5, "ml sm"},  {true, 3, 3, "ro me"},
    };
    for (const Case& c : cases) {
        CLingTerm record(-10, -1, 0, 0);
        if (c.second)
            s.findSuitableTerm2(c.x, &record, c.mode);
        else
            s.findSuitableTerm(c.x, &record, c.mode);
        EXPECT_EQ(recordText(record), c.text) << (c.second ? "2" : "") << " x " << c.x << " mode " << c.mode;
    }
}

TEST(LinguisticSettingsDeathTest, HedgeConstantsAssertTheOrderOfTheBaseParameters)
{
    CLinguisticSettings s(0, 1);
    // M = 0.95 is above big's edge at 0.94; setATBasePar takes it, but recomputing the hedge
    // constants asserts the order of the base parameters.
    s.setATBasePar(ATBasePar{0.05, 0.94, 0.304, 0.95});
    EXPECT_DEATH(s.recomputeModifConsts(),
                 assertion_text("(m_smc2 < m_mea1) && (m_mea1 < m_centOfTerms) && (m_centOfTerms < m_bic1)"));
}
