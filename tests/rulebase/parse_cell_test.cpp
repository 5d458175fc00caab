/*
 * Checks that parse_cell reads a hedge and an atomic term from a cell's text, and that it gives
 * the same answer through the settings object as through a CSettings pointer to it. It also checks
 * that settings without a vocabulary read nothing.
 */
#include "rulebase/parse_cell.h"

#include <gtest/gtest.h>

#include <string>

#include "fuzzy/linc_settings.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/linguistic_settings.h"

TEST(ParseCell, ReadsEvaluativeExpressionsAndTakesEverythingElseForNone)
{
    struct Case {
        const char* text;
        bool parsed;
        int term;
        int hedge;
    };
    // A second hedge, a stray bracket after the term and an empty text all fail to parse.
    const Case cases[] = {
        {"ve sm", true, atSmall, HEDGE_VE}, {"me", true, atMedium, HEDGE_NONE},
        {"ro ze", true, atZero, HEDGE_RO},  {"sm (", false, 0, 0},
        {"ve ve sm", false, 0, 0},          {"", false, 0, 0},
    };
    CLinguisticSettings settings(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        CLingTerm record;
        ASSERT_EQ(parse_cell(settings, &text[0], record), c.parsed);
        ASSERT_EQ(parse_cell(static_cast<CSettings*>(&settings), &text[0], record), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(record.m_term, c.term);
            EXPECT_EQ(record.m_hedge, c.hedge);
        }
    }
}

TEST(ParseCell, SettingsWithoutAVocabularyReadNoExpression)
{
    CLinCSettings settings(0, 1);
    std::string text = "sm";
    CLingTerm record;
    EXPECT_FALSE(parse_cell(&settings, &text[0], record));
}
