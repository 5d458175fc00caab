#pragma once
// The discrete fuzzy set: membership degrees sampled on a grid over its
// universe. It is the engine's common value: the meaning of expressions and
// rule cells, the result of operators and inferences, the input of every
// defuzzification.
//
// Storage of the degrees, fixed for the whole engine:
// - m_membDeg is a plain array of doubles allocated with new[] and released
//   with delete[] (by setDegrees, dealloc and the destructor). Code that
//   fills a degree-less set gives it new double[m_totalMembNum] (or calls
//   allocDegrees) and writes the degrees in place.
// - In a CFuzzyDiscreteSet it holds all m_totalMembNum samples, flat index
//   i0 + c0*(i1 + c1*(i2 + ...)) with cj = m_membNum[j]: dimension 0 varies
//   fastest.
// - A CCompressedFuzzyDiscreteSet holds only its support range there (see
//   compressed_set.h); holdsFullGrid() tells the two apart, and getMembDegI
//   reads both. Code that reads m_membDeg directly must see holdsFullGrid().
// - m_membNum (m_dim ints) is allocated with new[]; m_universe with new.

#include <iosfwd>

#include "fuzzy/fuzzyset.h"
#include "fuzzy/temp_result.h"

class CFuzzyDiscreteSet : public CFuzzySet, public CTempBase
{
  public:
    // Empty: no universe, no arrays, no samples.
    CFuzzyDiscreteSet();
    // One dimension of n samples over [univLow, univHigh]; the n degrees are
    // copied when given, else the set has none yet.
    CFuzzyDiscreteSet(int n, const double* degrees, double univLow, double univHigh);
    // Any number of dimensions: copies of the universe and of its m_dim
    // sample counts; degrees copied when given.
    CFuzzyDiscreteSet(const int* membNum, const double* degrees, const CUniverse& universe);
    // Deep copy, never temporary. A compressed source gives the full grid.
    CFuzzyDiscreteSet(const CFuzzyDiscreteSet& f);
    ~CFuzzyDiscreteSet() override;

    const char* getName() const override { return "discrete"; }
    using CFuzzySet::copy;
    // Frees universe, counts and degrees, then clear.
    void dealloc() override;
    // Forgets universe, counts and degrees without freeing them.
    void clear() override;
    // One dimension: linear interpolation between the two neighbouring
    // samples. More dimensions: the degree of the nearest sample.
    double getMembDeg(const double* member) const override;
    // The one-interval cut [0, 1], whatever the level.
    CAlphaCut getACut(double level) const override;

    // Replaces the degrees by copies of m_totalMembNum values (none for null).
    virtual void setDegrees(const double* degrees);
    // The degree of the sample with these per-dimension indexes.
    virtual double getMembDegI(const int* index) const;
    // First / last sample with a nonzero degree; m_totalMembNum / -1 when
    // every degree is 0. A right index of -1 is the engine's emptiness test.
    virtual int getLeftSuppI() const;
    virtual int getRightSuppI() const;
    // Steps a per-dimension index vector to the next sample in storage order;
    // 0 after the last one, with the vector back at all zeros.
    virtual int getNextI(int* index) const;
    // From a temporary set: takes over its storage and deletes it. Otherwise
    // becomes a deep copy of it, not temporary.
    virtual CFuzzyDiscreteSet& operator=(CFuzzyDiscreteSet& f);
    // Shallow take-over of f's universe, counts and degrees; f must then be
    // cleared, not freed.
    virtual void copy(CFuzzyDiscreteSet& f);
    // Sum of the degrees, and of their squares, in storage order.
    virtual double getSigmaCount() const;
    virtual double getSquare() const;

    // Whether m_membDeg holds every sample of the grid.
    virtual bool holdsFullGrid() const { return true; }

    // 0 when both sets have the same degrees everywhere, 1 when this set is a
    // subset of other, -1 a superset, -100 incomparable (different universes
    // or grids, or neither).
    int isFuzzySubset(CFuzzyDiscreteSet* other) const;

    // Replaces the degrees by m_totalMembNum zeros and returns them.
    double* allocDegrees();

    int* m_membNum = nullptr;    // samples per dimension, m_dim entries
    double* m_membDeg = nullptr; // see the storage note above; null until degrees are given
    int m_totalMembNum = 0;      // product of the m_membNum entries
};

// Text form: for one dimension a line "low = <low>  high = <high>", then every
// grid degree in fixed notation with 3 decimals, each followed by a blank, ten
// to a line, then a line break.
std::ostream& operator<<(std::ostream& os, const CFuzzyDiscreteSet& set);
