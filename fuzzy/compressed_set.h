#pragma once
// A one-dimensional discrete set that stores only the degrees of its support
// range: m_membDeg holds the m_rightSupp - m_leftSupp + 1 degrees of samples
// m_leftSupp..m_rightSupp (none when m_rightSupp is -1), every other sample
// reads 0. m_membNum and m_totalMembNum keep the size of the full grid. It is
// the form in which a rule base keeps the meanings of its cells.
//
// Handled through the base class (copies, assignment, take-over, sums,
// setDegrees), it keeps to that storage: a full-grid set made from it gets
// every degree, and one assigned or handed to it is compressed.

#include "fuzzy/discrete_set.h"

class CCompressedFuzzyDiscreteSet : public CFuzzyDiscreteSet
{
  public:
    // Empty, without universe or degrees: the target of copy().
    CCompressedFuzzyDiscreteSet() = default;
    // A compressed copy of the one-dimensional set f, which is not changed.
    explicit CCompressedFuzzyDiscreteSet(const CFuzzyDiscreteSet& f);
    CCompressedFuzzyDiscreteSet(const CCompressedFuzzyDiscreteSet& f);
    ~CCompressedFuzzyDiscreteSet() override = default;

    using CFuzzyDiscreteSet::operator=;
    CCompressedFuzzyDiscreteSet& operator=(CCompressedFuzzyDiscreteSet& f)
    {
        CFuzzyDiscreteSet::operator=(f);
        return *this;
    }

    const char* getName() const override { return "ocmpset"; }
    double getMembDegI(const int* index) const override;
    int getLeftSuppI() const override { return m_leftSupp; }
    int getRightSuppI() const override { return m_rightSupp; }
    bool holdsFullGrid() const override { return false; }

    // Takes the full grid of degrees and keeps its support range.
    void setDegrees(const double* degrees) override;
    // Takes over f's storage; a full-grid f is compressed in place.
    void copy(CFuzzyDiscreteSet& f) override;
    using CFuzzyDiscreteSet::copy;
    double getSigmaCount() const override;
    double getSquare() const override;

    int m_leftSupp = 0;   // first stored sample index
    int m_rightSupp = -1; // last stored sample index; -1 when the set is empty

  private:
    int storedCount() const { return m_rightSupp < 0 ? 0 : m_rightSupp - m_leftSupp + 1; }
};
