#pragma once
// The language of evaluative linguistic expressions: the atomic terms small,
// medium, big and zero with one of eight hedges and, on a symmetric context,
// a sign. Every meaning is a quadratic set on the normalised context: [0, 1],
// or [-1, 1] when the settings are bipolar.

#include <memory>

#include "fuzzy/array.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"

// The four base parameters, in the order the rule-base file keeps them.
struct ATBasePar {
    double m_smc2;
    double m_bic1;
    double m_mea1;
    double m_centOfTerms;
};

class CLinguisticSettings : public CBasicSettings, public CLingVocabulary
{
  public:
    // Rows of the at-term table and columns of each row.
    enum { rowSmall = 0, rowMedium, rowBig, rowZero };
    enum { lS = 0, lE, lK, rK, rE, rS };
    // The number of (term, hedge) pairs that have a meaning.
    static constexpr int lingTermCount = 25;

    CLinguisticSettings(double low, double high);
    ~CLinguisticSettings() override;

    char* getName() override;

    // m_bipolar becomes 1 when low = -high; returns it.
    int setType();
    // The at-term table from the base parameters.
    void recomputeAtTerms();
    // The hedge constants of the term records from the table.
    void recomputeModifConsts();
    // Stores the parameters and recomputes the table, not the hedge constants.
    void setATBasePar(const ATBasePar& par);
    void getATBasePar(ATBasePar& par) const;

    // A new set, owned by the caller: atomic term 0-11 with hedge -1..7.
    // Throws ESyntax (position 0, no text) for a pair without a meaning, for
    // a minus form on a context that is not bipolar, and for base parameters
    // that give no valid set.
    CFuzzyQuadraticSet* getMeaning(atTerms term, int hedge) override;
    // The plain forms 0-3, from the meanings the term search keeps.
    const CFuzzyQuadraticSet* keptMeaning(atTerms term, int hedge) override;

    // Own words first, as 100 + index; then the words of the base settings.
    int getTermI(char*& cursor) override;
    int getModI(char*& cursor) override;
    int getOpI(char*& cursor) override;
    // The checker's words: the hedges, connectives and terms of the
    // evaluative language first, then those of the base settings.
    bool checkFMod() override;
    bool checkOp() override;
    bool checkTerm() override;

    // The typical value of an unsigned record with term 0-3, on the
    // normalised context.
    virtual double getTypicalValue(CLingTerm& record);
    // The expression that best describes the value x of the real context.
    virtual int findSuitableTerm(double x, CLingTerm* record, int mode);
    // The same, with a shorter list of hedges and the user terms as well.
    virtual int findSuitableTerm2(double x, CLingTerm* record, int mode);
    // 1 when expression a lies before b on the scale, 0 when not, -1 when
    // either has a syntax error or the texts cannot be ordered.
    virtual int isLess(char* a, char* b);

    // The first record of this (term, hedge) pair, or null.
    const CLingTerm* findRecord(int term, int hedge) const;

    // getMeaning reads the table, the centre and the hedge constants of the
    // records; change them only through the operations above, which keep the
    // meanings that the term search reuses in step.
    CTypedPtrArray<CPtrArray, CLingTerm*> m_lingTerms;
    double m_smc2;
    double m_bic1;
    double m_mea1;
    double m_centOfTerms;
    double m_atTermTable[4][6];

  private:
    // The meaning of one (term, hedge) pair of the plain forms 0-3, kept for
    // the term search, which asks for each of them at every value.
    struct PlainMeaning {
        std::unique_ptr<CFuzzyQuadraticSet> set;
        const char* error = nullptr; // why there is no set
        int sharpness = 0;
    };
    enum { plainTermCount = 4, plainHedgeCount = 9 };

    // x of the real context on the normalised one, with its sign (0 on a
    // context that is not bipolar).
    void normalise(double x, double& u, int& sign) const;
    // The parameters of a meaning in the order of the quadratic set; null, or
    // why the pair has no meaning.
    const char* meaningParams(atTerms term, int hedge, double (&params)[6]) const;
    // Throws what getMeaning throws for a pair without a meaning.
    const PlainMeaning& plainMeaning(int term, int hedge);
    // Rebuilds the kept meanings when they are stale.
    void refreshPlainMeanings();
    // The search both findSuitableTerm forms share; the second form offers
    // fewer hedges and the user terms as well.
    int searchSuitableTerm(double x, CLingTerm* record, int mode, bool second);

    PlainMeaning m_plainMeanings[plainTermCount][plainHedgeCount]; // [term][hedge + 1]
    // Set whenever the table, the hedge constants or the polarity change; the
    // meanings are rebuilt on the next search.
    bool m_plainMeaningsStale = true;
};
