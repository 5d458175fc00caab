/*
 * Builds reproducible texts for the robustness tests from one seeded stream. Stream takes
 * mt19937's raw output modulo n, which the standard fixes, while the word tables, mutated, joined
 * and robustnessRound shape the texts. Every draw advances the shared stream, so the order of
 * calls fixes every later text; changing a table or a call changes all texts that follow.
 */
#pragma once
// Random and mutated expression texts for the robustness tests of the
// readers of cell texts: whole words, stray characters, deep nesting.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace expression_texts
{

// A deterministic stream: the raw engine output is fixed by the standard,
// unlike the library's distributions.
class Stream
{
  public:
    explicit Stream(unsigned seed) : m_engine(seed) {}
    // n must not be 0; the result lies in 0 to n - 1.
    unsigned below(unsigned n) { return static_cast<unsigned>(m_engine() % n); }
    // N is deduced from the array type, so only a real array, not a pointer, can be passed.
    template <std::size_t N> const char* pick(const char* const (&words)[N]) { return words[below(N)]; }

  private:
    std::mt19937 m_engine;
};

// Whole words and phrases, valid or not, such as "xyz", "land" and "lor".
inline const char* const cleanWords[] = {
    "sm",      "small",
    "me",      "medium",
    "bi",      "big",
    "ze",      "zero",
    "ex",      "extremely",
    "si",      "ve",
    "very",    "ra",
    "ml",      "ro",
    "roughly", "qr",
    "vr",      "more or less",
    "and",     "or",
    "not",     "no",
    "(",       ")",
    "+",       "-",
    "undef",   "ignor",
    "+sm",     "-bi",
    "+ze",     "-ze",
    "land",    "lor",
    "xyz",     "quite roughly",
};

// Also numbers in several notations, non-finite and hex forms, stray punctuation, a tab, high
// bytes and empty strings.
inline const char* const anyWords[] = {
    "sm",      "me",      "bi",
    "ze",      "ve",      "ml",
    "ro",      "vr",      "not",
    "and",     "or",      "(",
    ")",       "((",      "))",
    "+",       "-",       "about",
    "0.5",     "-3",      "1e3",
    "5",       "11",      "inf",
    "nan",     "0x1",     "1e999",
    "-0",      ".",       "e",
    ",",       "<",       "{",
    "\t",      "\xff",    "\xe9",
    "land",    "lor",     "undef",
    "ignor",   "x1",      "2 + 3*x1",
    "x2*0.5",  "about 5", "about 11",
    "",        "  ",      "very roughly",
    "more",    "or less", "shem ham and az",
    "around3", "-sm",     "+ve",
};

inline const char* const seeds[] = {
    "sm and me or bi",
    "(ve sm or -ml me) and not bi",
    "about 5 or undef",
    "-no sm",
    "ro ze and (bi or (me))",
    "ve  sm",
    "x1 + 2*x2",
    "0.25",
    "((sm))",
    "sm or (bi and (me or ze))",
    "+ve -sm",
    "around3 or sm",
};

// Applies one to three edits, each a deletion, an inserted byte from 1 to 255 (never NUL), an
// inserted word from anyWords, or an overwrite with one of six characters.
inline std::string mutated(Stream& stream, std::string text)
{
    const unsigned edits = 1 + stream.below(3);
    for (unsigned e = 0; e < edits; ++e) {
        // The position runs from 0 to size inclusive; at the end only insertions act.
        const std::size_t at = text.empty() ? 0 : stream.below(static_cast<unsigned>(text.size() + 1));
        switch (stream.below(4)) {
        case 0:
            if (at < text.size())
                text.erase(at, 1);
            break;
        case 1:
            text.insert(at, 1, static_cast<char>(1 + stream.below(255)));
            break;
        case 2:
            text.insert(at, stream.pick(anyWords));
            break;
        default:
            if (at < text.size())
                text[at] = "()+- \t"[stream.below(6)];
            break;
        }
    }
    return text;
}

// Draws 0 to maxWords words. Without singleBlanks, one join in three adds no blank, so words run
// together.
inline std::string joined(Stream& stream, const char* const* words, unsigned count, unsigned maxWords,
                          bool singleBlanks)
{
    std::string text;
    const unsigned n = stream.below(maxWords + 1);
    for (unsigned i = 0; i < n; ++i) {
        if (i)
            text += singleBlanks ? " " : (stream.below(3) == 0 ? "" : " ");
        text += words[stream.below(count)];
    }
    return text;
}

// One round of the robustness test's texts: random words, a mutated seed,
// a seed in unbalanced parentheses and one in deep balanced ones.
inline std::vector<std::string> robustnessRound(Stream& stream)
{
    // A braced list evaluates its elements from left to right, so the draws happen in a fixed
    // order.
    std::vector<std::string> texts = {
        joined(stream, anyWords, sizeof anyWords / sizeof *anyWords, 12, false),
        mutated(stream, stream.pick(seeds)),
        std::string(stream.below(40), '(') + stream.pick(seeds) + std::string(stream.below(40), ')'),
    };
    // The depth is drawn after the first three texts; each balanced nesting is from 0 to 59 levels
    // deep.
    const unsigned depth = stream.below(60);
    texts.push_back(std::string(depth, '(') + stream.pick(seeds) + std::string(depth, ')'));
    return texts;
}

// The seed of the robustness test's stream.
constexpr unsigned robustnessSeed = 20240611u;
// Each round gives four texts, each run on every context.
constexpr int robustnessRounds = 1500;

} // namespace expression_texts
