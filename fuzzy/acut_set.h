#pragma once
// The fuzzy set given by increasing levels and their alpha-cuts, with its
// interval arithmetic and distance, and the alpha-cut form of any set.

#include <vector>

#include "fuzzy/fuzzyset.h"

class CFuzzyACutSet : public CFuzzySet
{
  public:
    // n levels on [univLow, univHigh]: copies of the given levels, or
    // (i + 1)/n; copies of the given cuts, or one empty box each.
    CFuzzyACutSet(int n, const double* levels, const CAlphaCut* cuts, double univLow, double univHigh);
    CFuzzyACutSet(const CFuzzyACutSet& other) = default;
    CFuzzyACutSet& operator=(const CFuzzyACutSet&) = delete;
    ~CFuzzyACutSet() override = default;

    const char* getName() const override { return "alfacut"; }
    double getMembDeg(const double* member) const override { return getMembDegP(member, 0); }
    CAlphaCut getACut(double level) const override { return getACutP(level, 0); }

    // The level of the last cut, from the lowest, that holds the point; 0
    // when the lowest does not. Only interpolation 0 (none) exists.
    virtual double getMembDegP(const double* member, int interpolation) const;
    // A copy of the cut of level i, counted from 1.
    virtual CAlphaCut getACutI(int i) const;
    // The cut of the highest level not above level; an empty cut below the
    // lowest level.
    virtual CAlphaCut getACutP(double level, int interpolation) const;

    // 1 when every cut has exactly one box.
    int isConvex() const;
    // 1 when each cut lies within the cut of the level below it.
    int isConsistent() const;

    int m_aCutsN;
    std::vector<double> m_levels;  // increasing
    std::vector<CAlphaCut> m_cuts; // the cut at each level
};

// Level by level interval arithmetic of two sets with the same number of
// levels: the first operand's levels, the universe [0, 1].
CFuzzyACutSet operator+(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
CFuzzyACutSet operator-(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
CFuzzyACutSet operator*(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
CFuzzyACutSet operator/(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
// The largest Hausdorff distance of the two sets' cuts over all levels.
double haussdorffMetric(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);

// Any set as a new alpha-cut set of n levels (the given ones, or (i + 1)/n)
// on the bounds of its first dimension, each cut being the set's getACut at
// that level. The caller owns the result.
CFuzzyACutSet* getFuzzyACutSet(const CFuzzySet& set, int n, const double* levels);
