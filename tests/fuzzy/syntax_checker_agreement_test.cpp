// The checker through the parser and the evaluator agree on the texts of the
// expression robustness test: a text passes the check exactly when it has a
// meaning. Where the two readers are made to read differently, the
// disagreement must be one of the kinds named here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzy/discrete_set.h"
#include "fuzzy/feparser.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/strings.h"
#include "fuzzy/syntax_error.h"
#include "tests/fuzzy/expression_texts.h"

namespace
{

using namespace expression_texts;

// ASCII letters and digits only, independent of the locale.
bool asciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The words as the evaluator sees them.
std::vector<std::string> wordsOf(const std::string& text)
{
    // Splits the spcComp-normalised text at each single blank, the way the evaluator does. Empty
    // text gives no words.
    std::unique_ptr<char[]> normalised(spcComp(text.c_str()));
    std::vector<std::string> words;
    std::istringstream in(normalised.get());
    for (std::string w; std::getline(in, w, ' ');)
        words.push_back(w);
    return words;
}

std::string unsignedPart(const std::string& w)
{
    // Strips the leading run of signs. When a word is all signs, find_first_not_of gives npos,
    // which is clamped to the size, so the result is empty.
    return w.substr(std::min(w.find_first_not_of("+-"), w.size()));
}

bool isTermWord(const std::string& w)
{
    for (const char* t : {"sm", "small", "me", "medium", "bi", "big", "ze", "zero"})
        if (w == t)
            return true;
    return false;
}

// True when any element of the array has w among its null-terminated names.
template <class Array> bool named(Array& elements, const std::string& w)
{
    for (int i = 0; i < elements.GetSize(); ++i)
        for (char** n = elements[i]->m_names; *n; ++n)
            if (w == *n)
                return true;
    return false;
}

bool isOwnWord(CBasicSettings& s, const std::string& w)
{
    return named(s.m_userTerms, w) || named(s.m_unaryOps, w) || named(s.m_binaryOps, w);
}

// A hedge or unary connective of the settings, or the last word of one.
bool isHedgeWord(CBasicSettings& s, const std::string& w)
{
    // Linguistic settings also count their vocabulary modifiers, either by abbreviation or by the
    // last word of the full name. When the name has no blank, rfind gives npos and npos + 1 wraps
    // to 0, so the whole name is compared.
    if (dynamic_cast<CLinguisticSettings*>(&s))
        for (int i = 0; i < CLingVocabulary::modifCount; ++i) {
            const std::string full = CLingVocabulary::modifNames[i];
            if (w == CLingVocabulary::modifAbbrevs[i] || w == full.substr(full.rfind(' ') + 1))
                return true;
        }
    return named(s.m_unaryOps, w);
}

// One disagreement to classify. The evaluator message is empty when the evaluator gave a meaning.
struct Texts {
    CBasicSettings& settings;
    const std::string& text;
    std::vector<std::string> words;
    std::string evaluatorMessage;
};

struct Kind {
    bool parserAccepts; // which of the two readers accepts the text
    const char* name;
    std::function<bool(const Texts&)> holds;
};

// Built once. The first kind that matches in the right direction takes the text, so the order
// decides which name a disagreement is counted under.
const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = {
        {true, "a byte above 127 ends the parser's input",
         [](const Texts& t) {
             return std::any_of(t.text.begin(), t.text.end(),
                                [](char c) { return static_cast<unsigned char>(c) > 127; });
         }},
        {true, "a tab is white space to the parser and a word to the evaluator",
         [](const Texts& t) { return t.text.find('\t') != std::string::npos; }},
        {true, "the parser ends a word at any character but a letter or digit, the evaluator at a blank",
         [](const Texts& t) {
             // Looks for a change between alphanumeric and other characters inside a word, after
             // its signs. A change next to '.' does not count, so decimal numbers are left out.
             for (const std::string& w : t.words) {
                 // Leading signs belong to the word for both readers.
                 std::size_t i = w.size() - unsignedPart(w).size() + 1;
                 for (; i < w.size(); ++i)
                     if (asciiAlnum(w[i - 1]) != asciiAlnum(w[i]) && w[i] != '.' && w[i - 1] != '.')
                         return true;
             }
             return false;
         }},
        {true,
         "the parser knows the evaluative words on every settings, the evaluator only the settings' own",
         [](const Texts& t) {
             // Linguistic settings own the evaluative words, so this kind never applies to them.
             if (dynamic_cast<CLinguisticSettings*>(&t.settings))
                 return false;
             // The token table ends at a row with null text. "about", "undef" and "ignor" are left
             // out because later kinds judge them.
             for (const std::string& w : t.words)
                 for (const TToken* row = _tokens; row->text; ++row)
                     if (w == row->text && row->token != TOK_ABOUT && row->token != TOK_UNDEF &&
                         row->token != TOK_IGNOR && !isOwnWord(t.settings, w))
                         return true;
             return false;
         }},
        {true, "a connective joins operands sampled on different universes, which only the evaluator sees",
         [](const Texts& t) {
             return t.evaluatorMessage == "operands of a connective lie on different universes";
         }},
        {false, "\"undef\" and \"ignor\" stand alone for the parser, the evaluator combines them",
         [](const Texts& t) {
             return t.words.size() > 1 &&
                    std::any_of(t.words.begin(), t.words.end(),
                                [](const std::string& w) { return w == "undef" || w == "ignor"; });
         }},
        {false, "a hedge before a fuzzy number, a user term or \"undef\": the evaluator ignores it",
         [](const Texts& t) {
             for (std::size_t i = 0; i + 1 < t.words.size(); ++i) {
                 const std::string& next = t.words[i + 1];
                 if (isHedgeWord(t.settings, unsignedPart(t.words[i])) &&
                     (next == "about" || next == "undef" || next == "ignor" ||
                      named(t.settings.m_userTerms, next)))
                     return true;
             }
             return false;
         }},
        {false, "the evaluator reads a signed term word after a hedge or a sign",
         [](const Texts& t) {
             // A term word with more than one sign, or with one sign following a hedge or a bare
             // sign.
             for (std::size_t i = 0; i < t.words.size(); ++i) {
                 const std::string& w = t.words[i];
                 const std::size_t signs = w.size() - unsignedPart(w).size();
                 if (signs == 0 || !isTermWord(unsignedPart(w)))
                     continue;
                 if (signs > 1)
                     return true;
                 if (i == 0)
                     continue;
                 const std::string before = unsignedPart(t.words[i - 1]);
                 if (before.empty() || isHedgeWord(t.settings, before))
                     return true;
             }
             return false;
         }},
        {false, "the evaluator carries a sign over a unary word onto a user term named with that sign",
         [](const Texts& t) {
             // Two forms: a bare sign, then a hedge, then a term whose signed name is a user term;
             // or a signed hedge followed by such a term.
             for (std::size_t i = 0; i + 1 < t.words.size(); ++i) {
                 const std::string& w = t.words[i];
                 const std::string& next = t.words[i + 1];
                 if ((w == "-" || w == "+") && isHedgeWord(t.settings, next) && i + 2 < t.words.size() &&
                     named(t.settings.m_userTerms, w + t.words[i + 2]))
                     return true;
                 if ((w[0] == '-' || w[0] == '+') && isHedgeWord(t.settings, w.substr(1)) &&
                     named(t.settings.m_userTerms, w.substr(0, 1) + next))
                     return true;
             }
             return false;
         }},
        {false, "\"about\" without a number is about 0 to the evaluator",
         [](const Texts& t) { return !t.words.empty() && t.words.back() == "about"; }},
    };
    return all;
}

} // namespace

TEST(SyntaxCheckerAgreement, CheckPassesExactlyWhenTheEvaluatorGivesAMeaning)
{
    // Five settings cover plain, bipolar, user-extended, triangular and basic languages; the user
    // term is a triangle around 3.
    CLinguisticSettings plain(0, 10), bipolar(-10, 10), withUser(0, 10);
    withUser.m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(2, 3, 4, 0, 10), "around3"));
    CTriangSettings triang(-6, 6);
    CBasicSettings basic(0, 1);
    CBasicSettings* all[] = {&plain, &bipolar, &withUser, &triang, &basic};

    Stream stream(robustnessSeed);
    int agreed = 0, compared = 0;
    std::map<std::string, int> met;
    for (int round = 0; round < robustnessRounds; ++round)
        for (const std::string& text : robustnessRound(stream))
            for (CBasicSettings* s : all) {
                ++compared;
                std::string buffer = text;
                // Both readers get a writable copy, and the assert below requires that neither one
                // changed it.
                std::unique_ptr<ESyntax> checked(s->checkSyntax(&buffer[0]));
                std::string evaluatorMessage;
                try {
                    // The evaluator samples the meaning at 31 points and throws an ESyntax pointer
                    // when the text has no meaning.
                    std::unique_ptr<CFuzzyDiscreteSet> meaning(s->getDiscreteMeaning(&buffer[0], 31));
                    EXPECT_TRUE(meaning);
                } catch (ESyntax* e) {
                    std::unique_ptr<ESyntax> error(e);
                    evaluatorMessage = error->m_message;
                }
                ASSERT_EQ(buffer, text);
                // checkSyntax returns null when the text passes.
                const bool parserAccepts = !checked;
                const bool evaluatorAccepts = evaluatorMessage.empty();
                if (parserAccepts == evaluatorAccepts) {
                    ++agreed;
                    continue;
                }
                const Texts texts{*s, text, wordsOf(text), evaluatorMessage};
                const Kind* kind = nullptr;
                for (const Kind& k : kinds())
                    if (k.parserAccepts == parserAccepts && k.holds(texts)) {
                        kind = &k;
                        break;
                    }
                // A disagreement that no kind explains fails the test, with the context and both
                // verdicts.
                if (kind)
                    ++met[kind->name];
                else
                    ADD_FAILURE() << "\"" << text << "\" on " << s->m_mainUniv.m_bounds[0].low << ".."
                                  << s->m_mainUniv.m_bounds[0].high << ": check "
                                  << (checked ? checked->m_message : "passes") << ", evaluation "
                                  << (evaluatorAccepts ? "gives a meaning" : evaluatorMessage);
            }
    // Most texts are judged alike, and every named kind really occurs.
    EXPECT_GT(agreed, compared * 9 / 10);
    // Every kind must occur at least once, so a kind that no longer happens shows up as a failure.
    for (const Kind& k : kinds())
        EXPECT_GT(met[k.name], 0) << k.name;
}
