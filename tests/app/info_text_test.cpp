/*
 * Tests the text the window builds from analysis results: a variant's one-line summary and its
 * detailed entry, the plain "No.N" key, the search for an entry in a details pane, and the span of
 * one pane line. Each result carries a Described predictor, which counts its preparations and
 * either returns a fixed description or throws one of three kinds of exception. The summary and
 * key tests run again under a comma decimal locale, and the search tests run on both narrow and
 * wide text, so the results must not depend on either.
 */
#include "app/info_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "fuzzy/syntax_error.h"
#include "tests/app/comma_locale.h"

namespace
{

// How Described::description answers: with a fixed text, or by throwing a std::runtime_error, a
// heap-allocated ESyntax pointer, or a plain int.
enum class Describe { Text, Throws, ThrowsSyntax, ThrowsOther };

class Described : public wexal::Predictor
{
  public:
    Described(std::string name, Describe how) : name(std::move(name)), how(how) {}
    std::string getName() override { return name; }
    std::string description() override
    {
        switch (how) {
        case Describe::Text:
            return "Trend[base 12], Season[k=2]";
        case Describe::Throws:
            throw std::runtime_error("cannot describe");
        case Describe::ThrowsSyntax:
            // Thrown as a pointer, so info_detailed has to survive a pointer throw as well as a
            // std::exception and an int.
            throw new ESyntax("bad cell", 0, "ve sm");
        case Describe::ThrowsOther:
            throw 7;
        }
        // Reached only for a value outside the four enumerators.
        return {};
    }
    // Counting the calls lets DescriptionPreparesTheVariantFirst tell whether a description is
    // asked for only after the variant is prepared.
    void getReady() override { ++preparations; }
    double doPredict(unsigned) override { return 0.0; }

    int preparations = 0;

  private:
    std::string name;
    Describe how;
};

wexal::AnalyseInfo result(const std::string& name, double validation, double testing,
                          Describe how = Describe::Text)
{
    return wexal::AnalyseInfo(yasper::make_ptr<Described>(name, how), validation, testing);
}

// k is the zero-based index, printed as No.k+1; an nTesting of 0 drops the testing part even when
// a testing error is held, as in the first and last case.
struct LineCase {
    int k;
    int nTesting;
    double validation, testing;
    const char* line;
};

// Errors print with six significant digits in general form: 0.0123456789 gives 0.0123457 and
// 1234567 gives 1.23457e+06.
const LineCase lineCases[] = {
    {0, 0, 0.5, -1.0, "No.1 Predictor, name: Trend-Season{A + B}, validation error: 0.5\n"},
    {11, 3, 0.0123456789, 1e-7,
     "No.12 Predictor, name: Trend-Season{A + B}, validation error: 0.0123457, testing error: 1e-07\n"},
    // A variant that was never computed keeps -1, also as testing error.
    {1567, 1, -1.0, -1.0,
     "No.1568 Predictor, name: Trend-Season{A + B}, validation error: -1, testing error: -1\n"},
    {2, 0, 1234567.0, 3.0, "No.3 Predictor, name: Trend-Season{A + B}, validation error: 1.23457e+06\n"},
};

} // namespace

TEST(InfoText, ListLineWithAndWithoutTestingPart)
{
    for (int pass = 0; pass < 2; ++pass) {
        // Reset at each pass, so the comma locale exists only during pass 1 and is undone before
        // the loop ends.
        std::unique_ptr<app_test::CommaLocale> comma;
        if (pass == 1)
            comma = std::make_unique<app_test::CommaLocale>();
        for (const LineCase& c : lineCases) {
            const wexal::AnalyseInfo info = result("Trend-Season{A + B}", c.validation, c.testing);
            EXPECT_EQ(info_line(info, c.k, c.nTesting), c.line) << "pass " << pass;
        }
    }
}

TEST(InfoText, DetailedEntryCarriesTheDescription)
{
    for (const LineCase& c : lineCases) {
        wexal::AnalyseInfo info = result("Trend-Season{A + B}", c.validation, c.testing);
        std::string expected = c.line;
        // The detailed entry is the summary line without its break, then the description and a
        // blank line.
        expected.pop_back();
        expected += ", Trend[base 12], Season[k=2]\n\n";
        EXPECT_EQ(info_detailed(info, c.k, c.nTesting), expected);
    }
}

TEST(InfoText, DescriptionThatThrowsIsLeftOut)
{
    // Whatever the description throws, the entry keeps the full line and only the description is
    // dropped.
    for (Describe how : {Describe::Throws, Describe::ThrowsSyntax, Describe::ThrowsOther}) {
        wexal::AnalyseInfo info = result("V", 0.25, -1.0, how);
        EXPECT_EQ(info_detailed(info, 4, 0), "No.5 Predictor, name: V, validation error: 0.25\n\n");
        EXPECT_EQ(info_detailed(info, 4, 2),
                  "No.5 Predictor, name: V, validation error: 0.25, testing error: -1\n\n");
    }
}

TEST(InfoText, DescriptionPreparesTheVariantFirst)
{
    auto* variant = new Described("V", Describe::Text);
    wexal::AnalyseInfo info(yasper::ptr<wexal::Predictor>(variant), 1.0, -1.0);
    // The summary line alone must not prepare the variant.
    info_line(info, 0, 0);
    EXPECT_EQ(variant->preparations, 0);
    info_detailed(info, 0, 0);
    EXPECT_EQ(variant->preparations, 1);
}

TEST(InfoText, DetailsKeyIsPlainText)
{
    EXPECT_EQ(details_key(1), "No.1");
    EXPECT_EQ(details_key(12), "No.12");
    // No digit grouping under the comma locale: 1568 stays "No.1568".
    app_test::CommaLocale comma;
    EXPECT_EQ(details_key(1568), "No.1568");
}

TEST(InfoText, DetailsSearchFindsTheEntryOfTheWholeNumber)
{
    // The selected numbers 5, 100, 1 drawn in that order.
    const std::string chosen =
        "No.5 Predictor, name: A\n\nNo.100 Predictor, name: B\n\nNo.1 Predictor, name: C\n\n";
    const std::string plain = "No.1 Predictor\n\nNo.2 Predictor\n\nNo.3 Predictor\n\n";
    const std::string cited = "No.2 Predictor, name: A, after No.1\n\nNo.1 Predictor\n\n";
    // at is the offset where the entry's "No." begins. A key counts only at a line start and not
    // followed by a further digit: in chosen, 1 passes "No.100" at 25 and is found at 52, 10
    // matches no entry, and in cited "No.1" inside a line is skipped for the one at 37.
    const struct {
        const char* label;
        std::string details;
        int number;
        long at;
    } cases[] = {
        {"a number that begins a longer one", chosen, 1, 52},
        {"the longer number", chosen, 100, 25},
        {"the first entry", chosen, 5, 0},
        {"a number that only begins others", chosen, 10, -1},
        {"the second of a plain list", plain, 2, 16},
        {"the third of a plain list", plain, 3, 32},
        {"a number inside a line is no entry", cited, 1, 37},
        {"a key at the end of the text", "x\nNo.3", 3, 2},
        {"an empty pane", "", 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_details_entry(c.details, c.number), c.at) << c.label;
        // A byte-by-byte widening, which keeps these ASCII texts and their offsets unchanged.
        const std::wstring wide(c.details.begin(), c.details.end());
        EXPECT_EQ(find_details_entry(wide, c.number), c.at) << c.label << " (wide)";
    }
}

TEST(InfoText, LineSpanWithoutItsBreak)
{
    const std::string pane = "No.1 a\nNo.2 bb\nNo.3 ccc\n";
    struct Case {
        int line;
        bool found;
        long from, to;
    } cases[] = {
        {0, true, 0, 6},
        {1, true, 7, 14},
        {2, true, 15, 23},
        // The empty rest after the last line, and beyond.
        {3, false, 0, 0},
        {7, false, 0, 0},
        {-1, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Preset to -5; on a false result only the return value is checked.
        long from = -5, to = -5;
        ASSERT_EQ(line_span(pane, c.line, from, to), c.found) << c.line;
        if (c.found) {
            EXPECT_EQ(from, c.from) << c.line;
            EXPECT_EQ(to, c.to) << c.line;
            EXPECT_EQ(pane.substr(from, to - from).find('\n'), std::string::npos);
        }
    }
    long from = 0, to = 0;
    EXPECT_FALSE(line_span(std::string(), 0, from, to));
    // An unended last line still counts, up to the end of the text.
    ASSERT_TRUE(line_span(std::wstring(L"ab\ncd"), 1, from, to));
    EXPECT_EQ(from, 3);
    EXPECT_EQ(to, 5);
}
