/*
 * Implements the linguistic settings, which give the evaluative expressions their meanings as
 * quadratic fuzzy sets built from a table of six parameters for each atomic term. Four base
 * parameters regenerate the table in recomputeAtTerms. recomputeModifConsts reads the table to set
 * each record's hedge coefficients, and meaningParams combines table, record and bipolarity into
 * the parameters of one meaning. The plain meanings are cached and rebuilt only when a step has
 * marked them stale. The search for a suitable term compares a value against the cached meanings
 * and, in the second form, the user terms.
 */
#include "fuzzy/linguistic_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzzy/fassert.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"

namespace
{

// Rows are small, medium, big and zero, and each row holds the set's six parameters in increasing
// order. The cells that the base parameters overwrite hold the constructor's defaults: small's
// fourth 0.05, medium's first 0.304, big's third 0.94.
const double defaultTable[4][6] = {
    {0, 0, 0, 0.05, 0.24, 0.36},
    {0.304, 0.348, 0.392, 0.408, 0.476, 0.544},
    {0.44, 0.6, 0.94, 1, 1, 1},
    {-0.05, -0.025, 0, 0, 0.025, 0.05},
};

enum { hedgeEx = 0, hedgeSi, hedgeVe, hedgeRa, hedgeMl, hedgeRo, hedgeQr, hedgeVr };

// The (term, hedge) pairs that have a meaning, in the order of the records.
struct Pair {
    int term;
    int hedge;
};
// Twenty-five records: nine hedgings each of small and big, five of medium and two of zero.
// findRecord returns null for any other pair, which meaningParams reports as a hedge not
// applicable.
const Pair recordPairs[CLinguisticSettings::lingTermCount] = {
    {0, -1}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, // small
    {2, -1}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, // big
    {1, -1}, {1, 4}, {1, 5}, {1, 6}, {1, 7},                                 // medium
    {3, -1}, {3, 5},                                                         // zero
};

// Whole-word lookup over a table of full names and abbreviations, each full
// name tried before its abbreviation; 100 + the index of the match, or -1.
int lookUpTable(const char* const* names, const char* const* abbrevs, int count, char*& cursor)
{
    for (int i = 0; i < count; ++i)
        if (matchWholeWord(cursor, names[i]) || matchWholeWord(cursor, abbrevs[i]))
            return 100 + i;
    return -1;
}

[[noreturn]] void noMeaning(const char* message) { throw new ESyntax(message, 0, nullptr); }

// Whether the hedge takes part in the search of a mode.
bool allowedInMode(int mode, int term, int hedge, bool raAllowedInMode3)
{
    // Mode 0 allows only bare terms. Mode 1 adds ml, and also ve except for medium. Mode 3 drops
    // ra unless the caller allows it, which the second search form does. Any other mode allows
    // every hedge.
    switch (mode) {
    case 0:
        return hedge == HEDGE_NONE;
    case 1:
        if (term == 1)
            return hedge == HEDGE_NONE || hedge == hedgeMl;
        return hedge == HEDGE_NONE || hedge == hedgeVe || hedge == hedgeMl;
    case 3:
        return raAllowedInMode3 || hedge != hedgeRa;
    default:
        return true;
    }
}

} // namespace

CLinguisticSettings::CLinguisticSettings(double low, double high)
    : CBasicSettings(low, high), m_smc2(0.05), m_bic1(0.94), m_mea1(0.304), m_centOfTerms(0.4)
{
    setType();
    recomputeAtTerms();
    // If an allocation or Add throws, the records added so far are freed here, because the
    // destructor does not run for a constructor that fails.
    try {
        for (const Pair& pair : recordPairs)
            m_lingTerms.Add(new CLingTerm(pair.term, pair.hedge, 0, 0));
    } catch (...) {
        for (int i = 0; i < m_lingTerms.GetSize(); ++i)
            delete m_lingTerms[i];
        throw;
    }
    // Runs after the table and the records exist, since it reads the one and writes the
    // coefficients of the other.
    recomputeModifConsts();
}

CLinguisticSettings::~CLinguisticSettings()
{
    for (int i = 0; i < m_lingTerms.GetSize(); ++i)
        delete m_lingTerms[i];
    m_lingTerms.RemoveAll();
}

char* CLinguisticSettings::getName() { return strdup("linguistic"); }

// A context symmetric about 0, such as [-5, 5], is bipolar; [0, 5] and [-5, 3] are not. The cached
// meanings depend on this, so they are marked stale.
int CLinguisticSettings::setType()
{
    const TInterval& context = m_mainUniv.m_bounds[0];
    m_bipolar = context.low == -context.high ? 1 : 0;
    m_plainMeaningsStale = true;
    return m_bipolar;
}

void CLinguisticSettings::recomputeAtTerms()
{
    std::memcpy(m_atTermTable, defaultTable, sizeof m_atTermTable);
    double(&sm)[6] = m_atTermTable[rowSmall];
    double(&me)[6] = m_atTermTable[rowMedium];
    double(&bi)[6] = m_atTermTable[rowBig];
    const double(&D)[4][6] = defaultTable;
    const double M = m_centOfTerms;

    // r1 uses the current m_mea1, so me[rS] lies right of M by the distance of me[lS] left of it,
    // scaled by (1 - M) / M. With the defaults (M 0.4, mea1 0.304), r1 is 0.12 and me[rS] is
    // 0.544, the default cell. The other ratios come from the default table alone.
    const double r1 = (M - m_mea1) / (M + M);
    const double r2 = (M - D[rowMedium][lK]) * 0.5 / M;
    const double r3 = (M - D[rowSmall][rS]) / (M - D[rowMedium][lS]);
    const double r4 = (D[rowSmall][rS] - D[rowSmall][rE]) / (M - D[rowSmall][rK]);
    const double r5 = (D[rowBig][lS] - M) / (D[rowMedium][rS] - M);
    const double r6 = (D[rowBig][lE] - D[rowBig][lS]) / (D[rowBig][lK] - M);

    sm[rK] = m_smc2;
    bi[lK] = m_bic1;
    me[lS] = m_mea1;
    me[rS] = (1 - M) * 2 * r1 + M;
    me[lK] = M - (M + M) * r2;
    me[rK] = (M + M) * r2 + M;
    // Each inner edge of medium lies halfway between its support end and its kernel end.
    me[lE] = (me[lS] + me[lK]) * 0.5;
    me[rE] = (me[rK] + me[rS]) * 0.5;
    sm[rS] = M - (M - m_mea1) * r3;
    sm[rE] = sm[rS] - (M - m_smc2) * r4;
    bi[lS] = (me[rS] - M) * r5 + M;
    bi[lE] = (m_bic1 - M) * r6 + bi[lS];
    m_plainMeaningsStale = true;
}

void CLinguisticSettings::recomputeModifConsts()
{
    FUZZY_ASSERT((m_smc2 < m_mea1) && (m_mea1 < m_centOfTerms) && (m_centOfTerms < m_bic1));
    const double(&sm)[6] = m_atTermTable[rowSmall];
    const double(&me)[6] = m_atTermTable[rowMedium];
    const double(&bi)[6] = m_atTermTable[rowBig];
    const double M = m_centOfTerms;

    // Each d is a quarter of the factor, minus 1, that carries a kernel edge to the midpoint of
    // its neighbour's inner slope. With the defaults dS is ((0.304 + 0.348) / 0.1 - 1) / 4 = 1.38,
    // so vr small's factor 6.52 moves 0.05 to 0.326.
    const double dS = ((me[lS] + me[lE]) / (sm[rK] + sm[rK]) - 1) / 4;
    const double dB = (((me[rS] + me[rE]) - (bi[rK] + bi[rK])) / ((bi[lK] - bi[rK]) * 2) - 1) / 4;
    const double dL = (((sm[rS] + sm[rE]) - (M + M)) / ((me[lK] - M) * 2) - 1) / 4;
    const double dR = (((bi[lS] + bi[lE]) - (M + M)) / ((me[rK] - M) * 2) - 1) / 4;

    // The narrowing hedges and "ra" have fixed constants; the widening ones
    // move the inner kernel edge 1 to 4 quarters of the way to the middle of
    // the neighbour's inner slope.
    static const double fixed[4] = {0.2, 0.4, 0.6, 2.5};
    for (int i = 0; i < m_lingTerms.GetSize(); ++i) {
        CLingTerm& record = *m_lingTerms[i];
        const int h = record.m_hedge;
        double left = 0, right = 0;
        // Medium has no ex..ra records; on small and big, ra gets 2.5, which meaningParams applies
        // by a rule of its own.
        if (h >= hedgeEx && h <= hedgeRa && record.m_term != 1) {
            left = right = fixed[h];
        } else if (h >= hedgeMl && h <= hedgeVr) {
            const int quarters = h - hedgeMl + 1;
            switch (record.m_term) {
            case 0:
                left = right = 1 + quarters * dS;
                break;
            case 2:
                left = right = 1 + quarters * dB;
                break;
            case 1:
                left = 1 + quarters * dL;
                right = 1 + quarters * dR;
                break;
            default: // zero keeps 0 and 0
                break;
            }
        }
        record.m_leftCoef = left;
        record.m_rightCoef = right;
    }
    m_plainMeaningsStale = true;
}

// Stores the four base parameters and regenerates the table from them, which also marks the cached
// meanings stale.
void CLinguisticSettings::setATBasePar(const ATBasePar& par)
{
    m_smc2 = par.m_smc2;
    m_bic1 = par.m_bic1;
    m_mea1 = par.m_mea1;
    m_centOfTerms = par.m_centOfTerms;
    recomputeAtTerms();
}

void CLinguisticSettings::getATBasePar(ATBasePar& par) const
{
    par.m_smc2 = m_smc2;
    par.m_bic1 = m_bic1;
    par.m_mea1 = m_mea1;
    par.m_centOfTerms = m_centOfTerms;
}

const CLingTerm* CLinguisticSettings::findRecord(int term, int hedge) const
{
    for (int i = 0; i < m_lingTerms.GetSize(); ++i) {
        const CLingTerm* record = m_lingTerms[i];
        if (record->m_term == term && record->m_hedge == hedge)
            return record;
    }
    return nullptr;
}

// Returns null and fills Q, or returns an error text for the caller to throw or cache. Plus terms
// reuse the plain rows. Minus terms take the plain rows with the parameters negated and reversed,
// so with the defaults -small in a bipolar context gives (-0.36, -0.24, -0.05, 0, 0, 0).
const char* CLinguisticSettings::meaningParams(atTerms term, int hedge, double (&Q)[6]) const
{
    const double lo = m_bipolar ? -1 : 0;
    int t = term;
    bool mirrored = false;
    if (t >= atPlusSmall && t <= atPlusZero) {
        t -= 4;
    } else if (t >= atMinusSmall && t <= atMinusZero) {
        t -= 8;
        mirrored = true;
    } else if (t < atSmall || t > atMinusZero) {
        return "atomic term expected";
    }
    const CLingTerm* record = findRecord(t, hedge);
    if (!record)
        return "hedge not applicable to this term";

    double P[6];
    std::memcpy(P, m_atTermTable[t], sizeof P);
    const double M = m_centOfTerms;

    // Zero doubles its spread when hedged and is never mirrored; the steps below keep only the
    // half that its sign or the context allows.
    if (t == rowZero) {
        const double f = hedge == HEDGE_NONE ? 1 : 2;
        for (double& p : P)
            p *= f;
        // Without negative values zero is its right half, whatever its form.
        if (!m_bipolar || term == atPlusZero)
            P[lS] = P[lE] = P[lK] = 0;
        else if (term == atMinusZero)
            P[rK] = P[rE] = P[rS] = 0;
        mirrored = false;
    } else if (mirrored && !m_bipolar) {
        return "negative term is not allowed in this context";
    } else if (hedge != HEDGE_NONE) {
        const double a = record->m_leftCoef;
        const double b = record->m_rightCoef;
        // rho keeps where the inner edge lies between kernel and support as a fraction, so a slope
        // keeps its shape after its ends move; a side of zero width gives 0.
        const double rhoL = P[lK] != P[lS] ? (P[lK] - P[lE]) / (P[lK] - P[lS]) : 0;
        const double rhoR = P[rK] != P[rS] ? (P[rE] - P[rS]) / (P[rK] - P[rS]) : 0;
        const double(&sm)[6] = m_atTermTable[rowSmall];
        const double(&bi)[6] = m_atTermTable[rowBig];
        // ra on small scales the kernel end by b and the support end by b / 3: with b 2.5 and the
        // defaults, rK goes from 0.05 to 0.125 and rS from 0.36 to 0.3.
        if (t == rowSmall && hedge == hedgeRa) {
            P[rS] = (b / 3) * P[rS];
            P[rK] = P[rK] * b;
            P[rE] = (P[rK] - P[rS]) * rhoR + P[rS];
        } else if (t == rowBig && hedge == hedgeRa) {
            P[lS] = (1 - a / 3) * P[rK] + (a / 3) * P[lS];
            P[lK] = (1 - a) * P[rK] + a * P[lK];
            P[lE] = P[lK] - (P[lK] - P[lS]) * rhoL;
        } else if (t == rowSmall) {
            P[rK] *= b;
            P[rE] *= b;
            P[rS] *= b;
            if (P[rS] > M) {
                P[rS] = M;
                P[rE] = (P[rK] - P[rS]) * rhoR + P[rS];
            }
        } else if (t == rowBig) {
            for (int i = lS; i <= lK; ++i)
                P[i] = (1 - a) * P[rK] + a * P[i];
            if (P[lS] < M) {
                P[lS] = M;
                P[lE] = P[lK] - (P[lK] - P[lS]) * rhoL;
            }
        } else { // medium
            // Each side of medium is scaled about M by its own coefficient and capped at the
            // midpoint of the neighbour's kernel end and inner edge.
            for (int i = lS; i <= lK; ++i)
                P[i] = (1 - a) * M + a * P[i];
            const double leftLimit = (sm[rK] + sm[rE]) / 2;
            if (P[lS] < leftLimit) {
                P[lS] = leftLimit;
                P[lE] = P[lK] - (P[lK] - P[lS]) * rhoL;
            }
            for (int i = rK; i <= rS; ++i)
                P[i] = (1 - b) * M + b * P[i];
            const double rightLimit = (bi[lK] + bi[lE]) / 2;
            if (P[rS] > rightLimit) {
                P[rS] = rightLimit;
                P[rE] = (P[rK] - P[rS]) * rhoR + P[rS];
            }
        }
    }

    for (int i = 0; i < 6; ++i)
        Q[i] = mirrored ? -P[5 - i] : P[i];
    // Base parameters read from a file can leave the table out of order; the
    // set would assert on it.
    bool valid = lo <= Q[0] && Q[5] <= 1;
    for (int i = 0; i < 5; ++i)
        valid = valid && Q[i] <= Q[i + 1];
    if (!valid)
        return "parameters of evaluative expressions give no valid meaning";
    return nullptr;
}

// The caller owns the returned set. An error from meaningParams is thrown as a new ESyntax before
// any set is made.
CFuzzyQuadraticSet* CLinguisticSettings::getMeaning(atTerms term, int hedge)
{
    double Q[6];
    if (const char* error = meaningParams(term, hedge, Q))
        noMeaning(error);
    return new CFuzzyQuadraticSet(Q[0], Q[1], Q[2], Q[3], Q[4], Q[5], m_bipolar ? -1 : 0, 1);
}

const CLinguisticSettings::PlainMeaning& CLinguisticSettings::plainMeaning(int term, int hedge)
{
    // Column hedge + 1, because the none code -1 takes column 0.
    FUZZY_ASSERT(term >= 0 && term < plainTermCount && hedge >= HEDGE_NONE && hedge < plainHedgeCount - 1);
    refreshPlainMeanings();
    const PlainMeaning& m = m_plainMeanings[term][hedge + 1];
    // A pair without a meaning throws the error text cached for it.
    if (!m.set)
        noMeaning(m.error);
    return m;
}

// Out-of-range pairs give null instead of asserting. The set stays owned by the cache and is freed
// at the next refresh after anything marks the meanings stale.
const CFuzzyQuadraticSet* CLinguisticSettings::keptMeaning(atTerms term, int hedge)
{
    if (term < 0 || static_cast<int>(term) >= plainTermCount || hedge < HEDGE_NONE ||
        hedge >= plainHedgeCount - 1)
        return nullptr;
    refreshPlainMeanings();
    return m_plainMeanings[term][hedge + 1].set.get();
}

void CLinguisticSettings::refreshPlainMeanings()
{
    if (m_plainMeaningsStale) {
        // Built before any is replaced, so that a failure leaves them stale.
        PlainMeaning fresh[plainTermCount][plainHedgeCount];
        for (int t = 0; t < plainTermCount; ++t)
            for (int h = HEDGE_NONE; h < plainHedgeCount - 1; ++h) {
                PlainMeaning& m = fresh[t][h + 1];
                double Q[6];
                m.error = meaningParams(static_cast<atTerms>(t), h, Q);
                if (!m.error)
                    m.set.reset(
                        new CFuzzyQuadraticSet(Q[0], Q[1], Q[2], Q[3], Q[4], Q[5], m_bipolar ? -1 : 0, 1));
                // The sharpness is stored even for pairs whose meaning failed.
                m.sharpness = CLingTerm(t, h, 0, 0).sharpness();
            }
        for (int t = 0; t < plainTermCount; ++t)
            for (int h = 0; h < plainHedgeCount; ++h)
                m_plainMeanings[t][h] = std::move(fresh[t][h]);
        m_plainMeaningsStale = false;
    }
}

int CLinguisticSettings::getTermI(char*& cursor)
{
    // A built-in word comes back as 100 + its index, and the basic settings' lookup runs only when
    // none matches.
    int i = lookUpTable(atTermNames, atTermAbbrevs, atTermCount, cursor);
    return i >= 0 ? i : CBasicSettings::getTermI(cursor);
}

int CLinguisticSettings::getModI(char*& cursor)
{
    int i = lookUpTable(modifNames, modifAbbrevs, modifCount, cursor);
    return i >= 0 ? i : CBasicSettings::getModI(cursor);
}

int CLinguisticSettings::getOpI(char*& cursor)
{
    int i = lookUpTable(_OpNam, _OpAbb, 2, cursor);
    return i >= 0 ? i : CBasicSettings::getOpI(cursor);
}

// Cuts the meaning at a level that depends on the hedge and returns the point q of the way across
// the cut: from its left end for small, from its right end for big, and the middle for any other
// term. For small, a cut [0, 0.1] with q 0.7 gives 0.07. A pair without a meaning throws first.
double CLinguisticSettings::getTypicalValue(CLingTerm& record)
{
    std::unique_ptr<CFuzzyQuadraticSet> m(getMeaning(static_cast<atTerms>(record.m_term), record.m_hedge));
    const int term = record.m_term;
    double alpha = 0.8, q = 0.7;
    switch (record.m_hedge) {
    case hedgeEx:
        alpha = 0.95;
        break;
    case hedgeVe:
        alpha = term == 0 ? 0.8 : 0.85;
        break;
    case hedgeMl:
        alpha = 0.7;
        q = term == 0 ? 0.8 : 0.7;
        break;
    case hedgeRo:
    case hedgeQr:
    case hedgeVr:
        q = 0.9;
        break;
    default: // none, si, ra
        break;
    }
    const CAlphaCut cut = m->getACut(alpha);
    const double a = cut.intervalBounds(1, 1).low;
    const double b = cut.intervalBounds(1, 1).high;
    if (term == 0)
        return a + (b - a) * q;
    if (term == 2)
        return b - (b - a) * q;
    return (a + b) / 2;
}

void CLinguisticSettings::normalise(double x, double& u, int& sign) const
{
    const TInterval& context = m_mainUniv.m_bounds[0];
    // A context that is not bipolar maps linearly onto [0, 1] and clamps, with sign 0. A bipolar
    // one divides by the end on x's side, so in [-5, 5] the value -2 gives u 0.4 and sign -1, and
    // 0 gives sign 1.
    if (!m_bipolar) {
        u = (x - context.low) / (context.high - context.low);
        u = u < 0 ? 0 : u > 1 ? 1 : u;
        sign = 0;
    } else if (x < 0) {
        u = std::min(x / context.low, 1.0);
        sign = -1;
    } else {
        u = std::min(x / context.high, 1.0);
        sign = 1;
    }
    // A value that is not a number describes nothing better than zero.
    if (std::isnan(u))
        u = 0;
}

namespace
{

// Keeps a candidate when its capped degree beats the best so far, or equals
// it with a smaller sharpness.
struct BestTerm {
    double best = 0;
    int sharpness = 0;

    bool offer(double degree, int candidateSharpness)
    {
        // The cap makes all degrees from 0.9 up tie, so among them the candidate with the smallest
        // sharpness wins.
        degree = std::min(degree, 0.9);
        if (degree > best || (degree == best && candidateSharpness < sharpness)) {
            best = degree;
            sharpness = candidateSharpness;
            return true;
        }
        return false;
    }
};

} // namespace

int CLinguisticSettings::findSuitableTerm(double x, CLingTerm* record, int mode)
{
    return searchSuitableTerm(x, record, mode, false);
}

int CLinguisticSettings::findSuitableTerm2(double x, CLingTerm* record, int mode)
{
    return searchSuitableTerm(x, record, mode, true);
}

int CLinguisticSettings::searchSuitableTerm(double x, CLingTerm* record, int mode, bool second)
{
    double u;
    int sign;
    normalise(x, u, sign);
    // A value at u 0 is described as zero with no hedge, and no search is made.
    if (u == 0) {
        record->m_term = 3;
        record->m_hedge = HEDGE_NONE;
        record->m_sign = sign;
        return 0;
    }
    // Only the side of M where u lies is searched: with the default M 0.4, u 0.3 tries small and u
    // 0.5 tries big. Medium is tried as well.
    const int side = u < m_centOfTerms ? 0 : 2;
    static const int sideHedges[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7};
    static const int mediumHedges[] = {-1, 4, 5, 6, 7};
    // The second form stops before qr and vr.
    const int sideCount = second ? 7 : 9;
    const int mediumCount = second ? 3 : 5;
    BestTerm best;
    auto offer = [&](int term, int hedge) {
        if (!allowedInMode(mode, term, hedge, second))
            return;
        const PlainMeaning& meaning = plainMeaning(term, hedge);
        // plainMeaning throws when a pair's meaning could not be built, and that ends the whole
        // search. With equal capped degree and sharpness, the earlier candidate stays.
        if (best.offer(meaning.set->getMembDeg(&u), meaning.sharpness)) {
            record->m_term = term;
            record->m_hedge = hedge;
        }
    };
    for (int k = 0; k < sideCount; ++k)
        offer(side, sideHedges[k]);
    for (int k = 0; k < mediumCount; ++k)
        offer(1, mediumHedges[k]);
    for (int i = 0; second && i < m_userTerms.GetSize(); ++i) {
        const CFuzzySet* set = m_userTerms[i]->m_element;
        // A user term's universe need not hold x; outside it the degree is 0.
        double degree = 0;
        // Each user term competes with the user sharpness, 10.
        if (set->getLowUniv() <= x && x <= set->getHighUniv())
            degree = set->getMembDeg(&x);
        if (best.offer(degree, CLingTerm(TERM_USER, HEDGE_NONE, 0, 0).sharpness())) {
            record->m_term = TERM_USER;
            record->m_userIndex = i;
        }
    }
    // The sign is written in every case; when no candidate was kept, the term and hedge stay as
    // the caller set them.
    record->m_sign = sign;
    return 0;
}
