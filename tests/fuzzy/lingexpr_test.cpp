/*
 * Tests the ELingExpr node classes without the parser: the CLingTerm record each node writes, the
 * kind codes, print forms, semantic checks, context changes and tree deletion. freshRecord fills
 * the fields with TERM_UNPARSED and -1 markers, so fields a node does not write stay visible.
 * checkMessage turns the ESyntax pointer that check() throws into its message. CountedTerm and
 * CountedBinary count destructor calls in the shared deaths counter, which the deletion test
 * resets before use.
 */
#include "fuzzy/lingexpr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <locale>
#include <memory>
#include <string>

#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"

namespace
{

// m_sign keeps the default constructor's value 0; the other three fields get markers a node must
// overwrite.
CLingTerm freshRecord()
{
    CLingTerm r;
    r.m_term = TERM_UNPARSED;
    r.m_userIndex = -1;
    r.m_hedge = -1;
    return r;
}

CLingTerm recordOf(ELingExpr& e)
{
    CLingTerm r = freshRecord();
    e.toLingTerm(r);
    return r;
}

// Runs check() and returns the message of the ESyntax it throws, or "" when valid.
std::string checkMessage(ELingExpr& e, int* position = nullptr)
{
    // The EXPECT on 1 applies only when check() returns instead of throwing.
    try {
        EXPECT_EQ(e.check(), 1);
    } catch (ESyntax* error) {
        // The error is thrown as a heap pointer, so the message is copied out before it is
        // deleted. Node-level checks have no source text, so m_text is expected to be null.
        std::string message = error->m_message;
        EXPECT_EQ(error->m_text, nullptr);
        if (position)
            *position = error->m_position;
        delete error;
        return message;
    }
    return "";
}

// Shared by both counted classes. It is reset at the start of the test that reads it, because
// other tests may also destroy counted nodes.
int deaths = 0;

class CountedTerm : public EFuzzyTerm
{
  public:
    CountedTerm(int term) : EFuzzyTerm(nullptr, -1, term) {}
    ~CountedTerm() override { ++deaths; }
};

class CountedBinary : public EBinaryExpr
{
  public:
    CountedBinary(ELingExpr* l, int op, ELingExpr* r) : EBinaryExpr(l, op, r) {}
    ~CountedBinary() override { ++deaths; }
};

} // namespace

TEST(LingExprRecord, EachNodeFillsItsFields)
{
    CBasicSettings settings(-1, 1);
    // With three arguments EFuzzyTerm takes settings, hedge and term; the four-argument form below
    // puts the sign before the hedge.
    EFuzzyTerm veSm(&settings, 2, 0);
    CLingTerm r = recordOf(veSm);
    EXPECT_EQ(r.m_term, 0);
    EXPECT_EQ(r.m_hedge, 2);
    EXPECT_EQ(r.m_sign, 0);

    EFuzzyTerm minusExBi(&settings, -1, 0, 2);
    r = recordOf(minusExBi);
    EXPECT_EQ(r.m_term, 2);
    EXPECT_EQ(r.m_hedge, 0);
    EXPECT_EQ(r.m_sign, -1);

    EZeroTerm ze(-1);
    r = recordOf(ze);
    EXPECT_EQ(r.m_term, 3);
    EXPECT_EQ(r.m_hedge, -1);
    EXPECT_EQ(r.m_sign, 0);
    EZeroTerm notZe(8);
    EXPECT_EQ(recordOf(notZe).m_hedge, 8);

    // A binary node writes -4 whatever its children; undef, ignor, fuzzy number, user term and
    // singleton write -2, -6, -5, -3 and -10. Only the user term also writes its index.
    EBinaryExpr smAndBi(new EFuzzyTerm(&settings, -1, 0), 0, new EFuzzyTerm(&settings, -1, 2));
    r = recordOf(smAndBi);
    EXPECT_EQ(r.m_term, -4);
    EXPECT_EQ(r.m_hedge, -1);

    EUndefExpr undef;
    EIgnorExpr ignor;
    EFuzzyNumber about(&settings, 10, 0.3);
    EUserTerm user(&settings, 4);
    EXPECT_EQ(recordOf(undef).m_term, -2);
    EXPECT_EQ(recordOf(ignor).m_term, -6);
    EXPECT_EQ(recordOf(about).m_term, -5);
    r = recordOf(user);
    EXPECT_EQ(r.m_term, -3);
    EXPECT_EQ(r.m_userIndex, 4);

    ESingletonExpr singleton(0.5);
    r = recordOf(singleton);
    EXPECT_EQ(r.m_term, -10);
    EXPECT_EQ(r.m_hedge, -1);
    EXPECT_EQ(r.m_userIndex, -1);
}

TEST(LingExprKinds, ClassCodes)
{
    CBasicSettings settings(0, 1);
    ELingExpr root;
    ESingletonExpr singleton(1);
    ESpecialExpr special;
    EFuzzyExpr fuzzy;
    EUndefExpr undef;
    EIgnorExpr ignor;
    EModifTerm modif(&settings, -1);
    ETerm term(&settings);
    EUserTerm user(&settings, 0);
    EFuzzyTerm fterm(&settings, -1, 0);
    EFuzzyNumber number(&settings, 10, 0);
    EZeroTerm zero(-1);
    EBinaryExpr binary(new EUndefExpr, 1, new EIgnorExpr);
    // The node kinds are numbered 0 to 12 in this array's order, and none starts in brackets.
    const ELingExpr* nodes[] = {&root, &singleton, &special, &fuzzy,  &undef, &ignor, &modif,
                                &term, &user,      &fterm,   &number, &zero,  &binary};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(nodes[i]->m_kind, i);
        EXPECT_FALSE(nodes[i]->m_inBrackets);
    }
    EXPECT_EQ(zero.m_langSettings, nullptr);
    EXPECT_EQ(zero.m_termSign, 0);
    // compare gives 1 for the node against itself and 0 against a node of another kind.
    EXPECT_EQ(root.compare(&root), 1);
    EXPECT_EQ(root.compare(&singleton), 0);
}

// Signs print as '+' or '-', hedges as full words, and user terms as the settings' abbreviations
// (index 1 on triang is "me"). Binary nodes add parentheses only where m_inBrackets is set.
// Numbers print with six significant digits and switch to exponent form for very small or large
// values.
TEST(LingExprText, PrintForms)
{
    CTriangSettings settings(0, 10);
    EFuzzyTerm plusVerySmall(&settings, 1, 2, 0);
    EZeroTerm minusNoZero(8);
    minusNoZero.m_termSign = -1;
    EFuzzyNumber about(&settings, 10, 0.5);
    EUserTerm medium(&settings, 1);
    EFuzzyTerm mlBig(&settings, 4, 2);
    struct Case {
        const ELingExpr& node;
        const char* text;
    } cases[] = {
        {plusVerySmall, "+very small"}, {minusNoZero, "-no zero"}, {about, "about 0.5"}, {medium, "me"},
        {mlBig, "more or less big"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.node.print(), c.text);

    EBinaryExpr smOrBi(new EFuzzyTerm(&settings, -1, 0), 1, new EFuzzyTerm(&settings, -1, 2));
    smOrBi.m_inBrackets = true;
    EXPECT_EQ(smOrBi.print(), "(small or big)");
    EBinaryExpr* inner =
        new EBinaryExpr(new EFuzzyTerm(&settings, -1, 0), 1, new EFuzzyTerm(&settings, -1, 1));
    inner->m_inBrackets = true;
    EBinaryExpr tree(inner, 0, new EUndefExpr);
    EXPECT_EQ(tree.print(), "(small or medium) and undef");

    EXPECT_EQ(ESingletonExpr(2.5).print(), "2.5");
    EXPECT_EQ(ESingletonExpr(1e-7).print(), "1e-07");
    EXPECT_EQ(ESingletonExpr(123456789).print(), "1.23457e+08");
    EXPECT_EQ(EUndefExpr().print(), "undef");
    EXPECT_EQ(EIgnorExpr().print(), "ignor");
}

TEST(LingExprText, BoundedBufferAndNoTextForms)
{
    CBasicSettings settings(0, 1);
    EBinaryExpr smOrBi(new EFuzzyTerm(&settings, -1, 0), 1, new EFuzzyTerm(&settings, -1, 2));
    smOrBi.m_inBrackets = true;
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    // The size counts the terminator: a limit of 6 gives five characters plus the null byte and
    // leaves buf[6] untouched.
    EXPECT_EQ(smOrBi.print(buf, 6), buf);
    EXPECT_STREQ(buf, "(smal");
    EXPECT_EQ(buf[6], '#');

    // A user term without settings, an unknown index and the root leave buf unchanged.
    std::strcpy(buf, "keep");
    EUserTerm(nullptr, 0).print(buf, sizeof buf);
    EXPECT_STREQ(buf, "keep");
    EUserTerm(&settings, 3).print(buf, sizeof buf);
    EXPECT_STREQ(buf, "keep");
    ELingExpr().print(buf, sizeof buf);
    EXPECT_STREQ(buf, "keep");
}

namespace
{
// A numpunct facet whose decimal point is a comma.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
} // namespace

TEST(LingExprText, NumbersIgnoreTheGlobalLocale)
{
    // The global locale is swapped for one with a comma decimal point, and put back before the
    // checks so that later tests see the original. Both number forms must still print '.'.
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    std::string singleton = ESingletonExpr(0.25).print();
    std::string about = EFuzzyNumber(nullptr, 10, -1.5).print();
    std::locale::global(saved);
    EXPECT_EQ(singleton, "0.25");
    EXPECT_EQ(about, "about -1.5");
}

// On [0, 1] a negative term throws with position -2, while bipolar accepts it. A fuzzy number must
// lie in its context with both ends included, so 0 and 10 pass on [0, 10]. A singleton passes
// check() even at 99.
TEST(LingExprCheck, NegativeTermsAndFuzzyNumbers)
{
    CBasicSettings unit(0, 1), bipolar(-1, 1), decade(0, 10);
    EFuzzyTerm negativeSmall(&unit, -1, -1, 0);
    int position = 0;
    EXPECT_EQ(checkMessage(negativeSmall, &position), "negative term is not allowed in this context");
    EXPECT_EQ(position, -2);
    EFuzzyTerm negativeOnBipolar(&bipolar, -1, -1, 0);
    EXPECT_EQ(checkMessage(negativeOnBipolar), "");
    EFuzzyTerm positive(&unit, 1, -1, 0);
    EXPECT_EQ(checkMessage(positive), "");

    struct Case {
        double value;
        const char* message;
    } numbers[] = {{20, "fuzzy number out of context"},
                   {-0.1, "fuzzy number out of context"},
                   {5, ""},
                   {0, ""},
                   {10, ""}};
    for (const Case& c : numbers) {
        EFuzzyNumber about(&decade, 10, c.value);
        EXPECT_EQ(checkMessage(about), c.message) << c.value;
    }
    EXPECT_EQ(ESingletonExpr(99).check(), 1);
}

TEST(LingExprContext, MoveClampAndTest)
{
    ESingletonExpr singleton(0.25);
    // The arguments are the new bounds, then the old ones, and the value moves linearly: 0.25 on
    // [0, 1] becomes 2.5 on [0, 10]. In the same way, 5 on [0, 10] becomes 0 on [-1, 1].
    singleton.changeContext(0, 10, 0, 1);
    EXPECT_EQ(singleton.m_value, 2.5);
    ESingletonExpr high(1.5);
    EXPECT_EQ(high.isInContext(0, 1), 0);
    // boundToContext clamps into the bounds: 1.5 → 1, -3 → 0, and later 0 → 0.5.
    high.boundToContext(0, 1);
    EXPECT_EQ(high.m_value, 1);
    EXPECT_EQ(high.isInContext(0, 1), 1);
    ESingletonExpr low(-3);
    low.boundToContext(0, 1);
    EXPECT_EQ(low.m_value, 0);

    EFuzzyNumber about(nullptr, 10, 5);
    about.changeContext(-1, 1, 0, 10);
    EXPECT_EQ(about.m_value, 0);
    EXPECT_EQ(about.isInContext(-1, 1), 1);
    about.boundToContext(0.5, 1);
    EXPECT_EQ(about.m_value, 0.5);

    // Nodes without a number are untouched and always in context.
    EUndefExpr undef;
    undef.changeContext(0, 10, 0, 1);
    undef.boundToContext(0, 1);
    EXPECT_EQ(undef.isInContext(5, 6), 1);
}

// Deleting the root must delete both children, and the bracketed subtree's two leaves, exactly
// once: five destructor calls in all.
TEST(LingExprTree, RootDeletesEveryNodeOnce)
{
    deaths = 0;
    // (sm or me) and bi
    ELingExpr* inner = new CountedBinary(new CountedTerm(0), 1, new CountedTerm(1));
    inner->m_inBrackets = true;
    ELingExpr* root = new CountedBinary(inner, 0, new CountedTerm(2));
    EXPECT_EQ(root->print(), "(small or medium) and big");
    delete root;
    EXPECT_EQ(deaths, 5);
}
