/*
 * Drives the front-end parser through each settings class and checks the tree it builds, the
 * status, error position and last-hedge fields it leaves, and the CLingTerm record the tree fills.
 * Most tests go through parseWith, which copies the text into a writable buffer, parses it, copies
 * the parser's fields at once and turns the tree into a record. The Settings fixture holds one
 * object per context, and of() picks one by Kind, so each table row names its context. The parser
 * belongs to its settings object and is reused across rows, so the tests also check that a failure
 * leaves no root and no nodes and that the next parse starts fresh.
 */
#include "fuzzy/feparser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"

namespace
{

// The tree with every binary node in explicit parentheses, so that the
// grouping shows whatever the brackets of the text were.
std::string shape(const ELingExpr* node)
{
    // A null tree becomes a marker string, so a failed parse still gives a value that can be
    // compared instead of ending the recursion with a crash.
    if (!node)
        return "<null>";
    // Binary nodes are found by dynamic_cast, and every one is wrapped in parentheses whatever its
    // m_inBrackets flag; m_op 0 prints " and " and any other value prints " or ". For example, "sm
    // and me or bi" becomes "((small and medium) or big)".
    if (const EBinaryExpr* binary = dynamic_cast<const EBinaryExpr*>(node))
        return "(" + shape(binary->m_left) + (binary->m_op == 0 ? " and " : " or ") + shape(binary->m_right) +
               ")";
    // Leaves use their own print, which spells out the word, so "sm" shows as "small".
    return node->print();
}

// A snapshot of one parse, taken straight away because the next parse on the same settings object
// overwrites the parser's fields.
struct Outcome {
    bool parsed;
    std::string shape;
    int status;
    int errorPos;
    int lastKind;
    int lastHedge;
    // The record starts as TERM_UNPARSED with user index -1 and is filled only when a tree was
    // built, so a failed parse keeps those markers.
    CLingTerm record;
};

// Callers pass withShape false for trees thousands of levels deep, because shape recurses once per
// level.
Outcome parseWith(CSettings& settings, const std::string& text, bool withShape = true)
{
    // The parser takes a char*, so it works on a copy of the text; the check at the end confirms
    // that the copy comes back unchanged.
    std::string buffer = text;
    CFEParser& parser = *settings.m_parser;
    // The caller owns the returned tree; the unique_ptr deletes it when parseWith returns.
    std::unique_ptr<ELingExpr> tree(parser.parse(&buffer[0]));
    Outcome out{tree != nullptr,
                withShape ? shape(tree.get()) : "",
                parser.m_status,
                parser.m_errorPos,
                parser.m_lastKind,
                parser.m_lastHedge,
                CLingTerm(TERM_UNPARSED, -1, 0, 0)};
    // The four-argument constructor leaves m_userIndex at 0, so it is set to -1 here, which keeps
    // "not filled" apart from user index 0.
    out.record.m_userIndex = -1;
    if (tree)
        tree->toLingTerm(out.record);
    EXPECT_EQ(buffer, text) << "the parser does not change its text";
    return out;
}

// of() maps triangKind, and any value not listed, to the triang settings.
enum Kind { plainKind, bipolarKind, lincKind, basicKind, triangKind };

// Only bipolar has a negative lower bound, and the rejection table shows that a leading '-' is
// refused on the other linguistic contexts. Triang runs over [0, 10] and reads terms as user
// terms.
struct Settings {
    CLinguisticSettings plain{0, 1};
    CLinguisticSettings bipolar{-1, 1};
    CLinCSettings linc{0, 1};
    CBasicSettings basic{0, 1};
    CTriangSettings triang{0, 10};

    CSettings& of(Kind kind)
    {
        switch (kind) {
        case plainKind:
            return plain;
        case bipolarKind:
            return bipolar;
        case lincKind:
            return linc;
        case basicKind:
            return basic;
        default:
            return triang;
        }
    }
};

} // namespace

// "and" binds tighter than "or", a chain of either one groups to the left, and brackets override
// both, as the shapes show.
TEST(Parser, Precedence)
{
    Settings s;
    struct Case {
        const char* text;
        const char* shape;
    } cases[] = {
        {"sm and me or bi", "((small and medium) or big)"},
        {"sm or me and bi", "(small or (medium and big))"},
        {"sm or me or bi", "((small or medium) or big)"},
        {"sm and me and bi", "((small and medium) and big)"},
        {"sm or me and bi or ze", "((small or (medium and big)) or zero)"},
        {"sm and me or bi and ze", "((small and medium) or (big and zero))"},
        {"(sm or me) and bi", "((small or medium) and big)"},
        {"sm and (me or bi)", "(small and (medium or big))"},
        {"((sm))", "small"},
        {"(sm or (me and (bi or ze)))", "(small or (medium and (big or zero)))"},
    };
    for (const Case& c : cases) {
        Outcome out = parseWith(s.plain, c.text);
        EXPECT_TRUE(out.parsed) << c.text;
        EXPECT_EQ(out.shape, c.shape) << c.text;
        EXPECT_EQ(out.status, 1) << c.text;
        // Any binary node puts a space in its shape. A bare term such as "((sm))" → "small" has
        // none, so a compound record is expected exactly when the shape holds a space; otherwise
        // the term code is 0.
        const bool compound = std::string(c.shape).find(' ') != std::string::npos;
        EXPECT_EQ(out.record.m_term, compound ? TERM_COMPOUND : 0) << c.text;
    }
}

// Brackets do not appear as nodes: they set m_inBrackets on the grouped subtree, which is how
// print gives back "(small or big)". The root here is the "and" node, so its left child is the
// bracketed "or".
TEST(Parser, ParenthesesAreMarked)
{
    CLinguisticSettings s(0, 1);
    char text[] = "(sm or bi) and me";
    std::unique_ptr<ELingExpr> tree(s.m_parser->parse(text));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->print(), "(small or big) and medium");
    EXPECT_FALSE(tree->m_inBrackets);
    EXPECT_TRUE(static_cast<EBinaryExpr*>(tree.get())->m_left->m_inBrackets);
}

// Each row gives the text, its printed form and the record's term, hedge and sign. Abbreviations
// and full words are both accepted: "ml" and "more or less" give hedge 4, "not" prints as "no",
// and "+sm" sets sign 1. Numbers parse as singletons on linc, and triang prints user terms back as
// abbreviations ("big" → "bi").
TEST(Parser, Accepts)
{
    Settings s;
    struct Case {
        Kind kind;
        const char* text;
        const char* printed;
        int term, hedge, sign;
    } cases[] = {
        {plainKind, "ve sm", "very small", 0, 2, 0},
        {plainKind, "not me", "no medium", 1, 8, 0},
        {plainKind, "ro ze", "roughly zero", 3, 5, 0},
        {plainKind, "no ze", "no zero", 3, 8, 0},
        {plainKind, "ze", "zero", 3, -1, 0},
        {plainKind, "+sm", "+small", 0, -1, 1},
        {plainKind, "vr small", "very roughly small", 0, 7, 0},
        {plainKind, "more or less medium", "more or less medium", 1, 4, 0},
        {plainKind, "quite roughly big", "quite roughly big", 2, 6, 0},
        {plainKind, "extremely big", "extremely big", 2, 0, 0},
        {plainKind, "significantly sm", "significantly small", 0, 1, 0},
        {plainKind, "rather bi", "rather big", 2, 3, 0},
        {plainKind, "ml me", "more or less medium", 1, 4, 0},
        {plainKind, "  sm\t", "small", 0, -1, 0},
        {plainKind, "sm\xe9 or bi", "small", 0, -1, 0},
        {plainKind, "undef", "undef", TERM_UNDEF, -1, 0},
        {plainKind, "ignor", "ignor", TERM_IGNOR, -1, 0},
        {plainKind, "about 0.5", "about 0.5", TERM_FUZZY_NUMBER, -1, 0},
        {plainKind, "about -2e-1", "about -0.2", TERM_FUZZY_NUMBER, -1, 0},
        {bipolarKind, "-ve sm", "-very small", 0, 2, -1},
        {bipolarKind, "-ex bi", "-extremely big", 2, 0, -1},
        {bipolarKind, "-ze", "-zero", 3, -1, -1},
        {bipolarKind, "- ro ze", "-roughly zero", 3, 5, -1},
        {lincKind, "0.5", "0.5", TERM_UNPARSED, -1, 0},
        {lincKind, "-1.5e2", "-150", TERM_UNPARSED, -1, 0},
        {triangKind, "big", "bi", TERM_USER, -1, 0},
        {triangKind, "sm or me", "sm or me", TERM_COMPOUND, -1, 0},
    };
    for (const Case& c : cases) {
        Outcome out = parseWith(s.of(c.kind), c.text);
        // ASSERT ends the loop at the first failed row, because the lines below dereference a
        // parsed tree.
        ASSERT_TRUE(out.parsed) << c.text << " fails at " << out.errorPos;
        EXPECT_EQ(out.status, 1) << c.text;
        EXPECT_EQ(out.record.m_term, c.term) << c.text;
        EXPECT_EQ(out.record.m_hedge, c.hedge) << c.text;
        EXPECT_EQ(out.record.m_sign, c.sign) << c.text;
        // The text is parsed a second time for print, because shape adds parentheses everywhere
        // while print keeps only the brackets the text had.
        std::string buffer = c.text;
        std::unique_ptr<ELingExpr> tree(s.of(c.kind).m_parser->parse(&buffer[0]));
        EXPECT_EQ(tree->print(), c.printed) << c.text;
    }
}

// "about 0.5" gives a fuzzy number with m_modif 10 that points back at its settings. On triang,
// "big" becomes user term 2, and a linc number becomes a singleton; the linc parser keeps no basic
// settings.
TEST(Parser, NodeKindsAndValues)
{
    CLinguisticSettings s(0, 1);
    char number[] = "about 0.5";
    std::unique_ptr<ELingExpr> tree(s.m_parser->parse(number));
    EFuzzyNumber* fuzzy = dynamic_cast<EFuzzyNumber*>(tree.get());
    ASSERT_NE(fuzzy, nullptr);
    EXPECT_EQ(fuzzy->m_modif, 10);
    EXPECT_EQ(fuzzy->m_value, 0.5);
    EXPECT_EQ(fuzzy->m_langSettings, &s);

    CTriangSettings t(0, 10);
    char user[] = "big";
    tree.reset(t.m_parser->parse(user));
    EUserTerm* term = dynamic_cast<EUserTerm*>(tree.get());
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->m_userTerm, 2);

    CLinCSettings linc(0, 1);
    char single[] = "0.25";
    tree.reset(linc.m_parser->parse(single));
    ESingletonExpr* singleton = dynamic_cast<ESingletonExpr*>(tree.get());
    ASSERT_NE(singleton, nullptr);
    EXPECT_EQ(singleton->m_value, 0.25);
    EXPECT_EQ(linc.m_parser->m_basicSettings, nullptr);
}

// Status 0 is a syntax error and status 2 is a sign the context refuses; errorPos is the offset
// where reading stopped. For example, "ve me" fails at 3, on "me", and "sm or -bi" fails at 6, on
// the sign. "very roughly small" fails at 5 because the token table matches "very" before it
// reaches "very roughly", and "roughly small" is refused after a hedge.
TEST(Parser, RejectsWithPositions)
{
    Settings s;
    struct Case {
        Kind kind;
        const char* text;
        int status;
        int errorPos;
    } cases[] = {
        {plainKind, "ve me", 0, 3},
        {plainKind, "ml ze", 0, 3},
        {plainKind, "ve ro sm", 0, 3},
        {plainKind, "+about 3", 0, 1},
        {bipolarKind, "-(sm)", 0, 1},
        {plainKind, "-sm", 2, 0},
        {plainKind, "sm or -bi", 2, 6},
        {plainKind, "very roughly small", 0, 5},
        {plainKind, "0.5x", 0, 0},
        {basicKind, "0.5", 0, 0},
        {plainKind, "0.5", 0, 0},
        {lincKind, "sm", 0, 2},
        {lincKind, "undef", 0, 0},
        {lincKind, "sm 5", 0, 3},
        {plainKind, "", 0, 0},
        {plainKind, "   ", 0, 3},
        {plainKind, "sm or", 0, 5},
        {plainKind, "(sm", 0, 3},
        {plainKind, "sm )", 0, 3},
        {plainKind, "sm bi", 0, 3},
        {plainKind, "undef or sm", 0, 6},
        {plainKind, "(undef)", 0, 1},
        {plainKind, "about x", 0, 6},
        {plainKind, "about", 0, 5},
        {plainKind, "ex ze", 0, 3},
        {plainKind, "ra me", 0, 3},
        {plainKind, "+(sm)", 0, 1},
        {plainKind, "+ +sm", 0, 2},
        {plainKind, "sm and", 0, 6},
        {plainKind, "()", 0, 1},
        {plainKind, "sm land bi", 0, 3},
        {plainKind, "Sm", 0, 0},
        {plainKind, "smooth", 0, 0},
        {plainKind, "sm, bi", 0, 2},
        {lincKind, "inf", 0, 0},
        {lincKind, "nan", 0, 0},
        {lincKind, "0x10", 0, 0},
        {lincKind, "1e999", 0, 0},
        {lincKind, "0.5 0.5", 0, 4},
        {plainKind, "about 1 2", 0, 8},
        {plainKind, "+about 3", 0, 1},
    };
    for (const Case& c : cases) {
        Outcome out = parseWith(s.of(c.kind), c.text);
        EXPECT_FALSE(out.parsed) << c.text;
        EXPECT_EQ(out.status, c.status) << c.text;
        EXPECT_EQ(out.errorPos, c.errorPos) << c.text;
        // A failed parse must leave no root and no allocated nodes, whatever point it reached.
        EXPECT_EQ(s.of(c.kind).m_parser->m_root, nullptr) << c.text;
        EXPECT_EQ(s.of(c.kind).m_parser->m_nodes->m_count, 0) << c.text;
    }
}

// lastKind 0 means the parser stopped after a hedge, whose code is in lastHedge; the first hedge
// is the one kept ("ve ro sm" records 2). A term read after the hedge takes over ("ml me )" gives
// 1), and ")" with nothing before it gives -1.
TEST(Parser, RecordsTheLastHedge)
{
    CLinguisticSettings s(0, 1);
    struct Case {
        const char* text;
        int lastKind;
        int lastHedge; // checked when lastKind is 0
    } cases[] = {
        {"ve", 0, 2},      {"ex me", 0, 0}, {"ve ro sm", 0, 2}, {"ml", 0, 4},    {"ml ze", 0, 4},
        {"ro xyz", 0, 5},  {"not", 0, 8},   {"ml me )", 1, 0},  {"sm or", 1, 0}, {"sm or vr", 0, 7},
        {"no ze )", 0, 8}, {"big )", 1, 0}, {")", -1, 0},
    };
    for (const Case& c : cases) {
        Outcome out = parseWith(s, c.text);
        EXPECT_FALSE(out.parsed) << c.text;
        EXPECT_EQ(out.lastKind, c.lastKind) << c.text;
        if (c.lastKind == 0) {
            EXPECT_EQ(out.lastHedge, c.lastHedge) << c.text;
        }
    }
    CTriangSettings t(0, 10);
    // The same unfinished "sm or" reports lastKind 2 on triang, where the terms are user terms.
    EXPECT_EQ(parseWith(t, "sm or").lastKind, 2);
}

// An unclosed bracket must not leak into the next parse: "ve sm" then reports status 1, lastKind 1
// and exactly one node. The status 2 from "-sm" is likewise cleared by the next success.
TEST(Parser, StartsAfreshAfterAFailure)
{
    CLinguisticSettings s(0, 1);
    EXPECT_FALSE(parseWith(s, "sm or (me and").parsed);
    Outcome out = parseWith(s, "ve sm");
    EXPECT_TRUE(out.parsed);
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.lastKind, 1);
    EXPECT_EQ(s.m_parser->m_nodes->m_count, 1);
    EXPECT_FALSE(parseWith(s, "-sm").parsed);
    EXPECT_EQ(s.m_parser->m_status, 2);
    EXPECT_TRUE(parseWith(s, "+sm").parsed);
    EXPECT_EQ(s.m_parser->m_status, 1);
}

// With no settings the parser accepts both numbers and signed linguistic terms, and it reports
// itself as both linguistic and singleton.
TEST(Parser, WithoutSettings)
{
    CFEParser parser(nullptr);
    char number[] = "0.5";
    std::unique_ptr<ELingExpr> tree(parser.parse(number));
    EXPECT_NE(dynamic_cast<ESingletonExpr*>(tree.get()), nullptr);
    char term[] = "ve sm or -bi";
    tree.reset(parser.parse(term));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->print(), "very small or -big");
    EXPECT_TRUE(parser.isLinguistic());
    EXPECT_TRUE(parser.isSingleton());
}

// Nine thousand levels of brackets parse and ten thousand fail with status 0, leaving no nodes. By
// the comment below, 3000 levels of the chain hold 9000 stack entries and pass, while 4000 levels
// hold 12000 and fail.
TEST(Parser, DeepNestingStopsAtTheParserStack)
{
    CLinguisticSettings s(0, 1);
    auto nested = [](int depth, const char* inner) {
        return std::string(depth, '(') + inner + std::string(depth, ')');
    };
    Outcome deep = parseWith(s, nested(9000, "-ve sm or bi"), false);
    EXPECT_FALSE(deep.parsed); // a sign on a context that is not bipolar
    CLinguisticSettings bipolar(-1, 1);
    // The same 9000-deep text parses once the context is bipolar, so the earlier failure comes
    // from the sign and not from the depth.
    deep = parseWith(bipolar, nested(9000, "-ve sm or bi"), false);
    EXPECT_TRUE(deep.parsed);
    // Each level of a right-nested chain holds an operand, a connective and a
    // parenthesis on the stack.
    std::string chain;
    for (int i = 0; i < 3000; ++i)
        chain += "sm or (";
    chain += "bi" + std::string(3000, ')');
    EXPECT_TRUE(parseWith(s, chain, false).parsed);

    Outcome tooDeep = parseWith(s, nested(10000, "sm"), false);
    EXPECT_FALSE(tooDeep.parsed);
    EXPECT_EQ(tooDeep.status, 0);
    EXPECT_EQ(s.m_parser->m_nodes->m_count, 0);
    std::string tooLong;
    for (int i = 0; i < 4000; ++i)
        tooLong += "sm or (";
    EXPECT_FALSE(parseWith(s, tooLong + "bi" + std::string(4000, ')'), false).parsed);
}

// The record is filled with 7s and sign 5 first, to show which fields getStructOfLingExpr writes.
// A single term writes all four fields with sign 0. Compound, undef, ignor, fuzzy-number and
// user-term results keep sign 5 and set hedge -1. A failure returns 0 with TERM_UNPARSED, and the
// hedge keeps the last one read ("ve me" → 2, "ml xyz" → 4) or -1.
TEST(Parser, StructOfLingExpr)
{
    CLinguisticSettings s(0, 1);
    CTriangSettings t(0, 10);
    struct Case {
        CBasicSettings* s;
        const char* text;
        int result;
        int term, userIndex, hedge, sign;
    } cases[] = {
        {&s, "ve sm", 1, 0, -1, 2, 0},
        {&s, "not ze", 1, 3, -1, 8, 0},
        {&s, "sm and bi", 1, TERM_COMPOUND, -1, -1, 5},
        {&s, "undef", 1, TERM_UNDEF, -1, -1, 5},
        {&s, "ignor", 1, TERM_IGNOR, -1, -1, 5},
        {&s, "about 0.3", 1, TERM_FUZZY_NUMBER, -1, -1, 5},
        {&t, "me", 1, TERM_USER, 1, -1, 5},
        {&s, "ve me", 0, TERM_UNPARSED, -1, 2, 5},
        {&s, "ml xyz", 0, TERM_UNPARSED, -1, 4, 5},
        {&s, "sm bi", 0, TERM_UNPARSED, -1, -1, 5},
    };
    for (const Case& c : cases) {
        CLingTerm record(7, 7, 0, 0);
        record.m_userIndex = 7;
        record.m_sign = 5;
        std::string text = c.text;
        EXPECT_EQ(c.s->getStructOfLingExpr(&text[0], record), c.result) << c.text;
        EXPECT_EQ(record.m_term, c.term) << c.text;
        EXPECT_EQ(record.m_userIndex, c.userIndex) << c.text;
        EXPECT_EQ(record.m_hedge, c.hedge) << c.text;
        EXPECT_EQ(record.m_sign, c.sign) << c.text;
    }
}

TEST(Parser, TokenTableOrder)
{
    // The scanner walks the table in this order, and the first row that
    // matches wins.
    const TToken want[] = {
        {"sm", 271, 0},     {"small", 271, 0},
        {"me", 273, 1},     {"medium", 273, 1},
        {"bi", 272, 2},     {"big", 272, 2},
        {"ex", 265, 0},     {"extremely", 265, 0},
        {"si", 266, 1},     {"significantly", 266, 1},
        {"ve", 267, 2},     {"very", 267, 2},
        {"ra", 268, 3},     {"rather", 268, 3},
        {"ml", 261, 4},     {"more or less", 261, 4},
        {"ro", 262, 5},     {"roughly", 262, 5},
        {"qr", 263, 6},     {"quite roughly", 263, 6},
        {"vr", 264, 7},     {"very roughly", 264, 7},
        {"ze", 277, 0},     {"zero", 277, 0},
        {"and", 259, 0},    {"or", 258, 1},
        {"about", 269, 10}, {"ignor", 276, 0},
        {"undef", 275, 0},  {"no", 270, 8},
        {"not", 270, 8},
    };
    const int rows = sizeof want / sizeof want[0];
    // The row count is checked before indexing, so a shorter table fails here instead of reading
    // past its end.
    ASSERT_EQ(rows, 31);
    for (int i = 0; i < rows; ++i) {
        ASSERT_NE(_tokens[i].text, nullptr) << "row " << i;
        EXPECT_STREQ(_tokens[i].text, want[i].text) << "row " << i;
        EXPECT_EQ(_tokens[i].token, want[i].token) << "row " << i;
        EXPECT_EQ(_tokens[i].value, want[i].value) << "row " << i;
    }
    // A null text after the last row ends the table for the scanner. Numbers and user terms have
    // token codes but no row.
    EXPECT_EQ(_tokens[rows].text, nullptr);
    EXPECT_EQ(TOK_NUMBER, 260);
    EXPECT_EQ(TOK_USERTERM, 274);
}
