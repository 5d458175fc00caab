#pragma once
// The abstract fuzzy set: a membership function over its own universe.

#include "fuzzy/fassert.h"
#include "fuzzy/universe.h"

class CFuzzyDiscreteSet;

class CFuzzySet
{
  public:
    CFuzzySet() = default;
    // Takes its own copy of the other set's universe.
    CFuzzySet(const CFuzzySet& other);
    // Sets are copied by construction or, for discrete sets, by their own
    // assignment; a plain member-wise copy would share the universe.
    CFuzzySet& operator=(const CFuzzySet&) = delete;
    virtual ~CFuzzySet() { dealloc(); }

    // The type name, a static string.
    virtual const char* getName() const { return "noname"; }
    // Shallow: takes the other set's universe pointer; the caller settles
    // which of the two owns it.
    virtual void copy(CFuzzySet& f) { m_universe = f.m_universe; }
    // Deletes the owned universe.
    virtual void dealloc()
    {
        delete m_universe;
        m_universe = nullptr;
    }
    // Forgets the universe without deleting it.
    virtual void clear() { m_universe = nullptr; }

    // The degree at a point given as one double per dimension.
    virtual double getMembDeg(const double* member) const = 0;

    virtual void changeLowUniv(double x)
    {
        FUZZY_ASSERT(m_universe->m_dim == 1);
        m_universe->m_bounds[0].low = x;
    }
    virtual void changeHighUniv(double x)
    {
        FUZZY_ASSERT(m_universe->m_dim == 1);
        m_universe->m_bounds[0].high = x;
    }
    virtual double getLowUniv() const
    {
        FUZZY_ASSERT(m_universe->m_dim == 1);
        return m_universe->m_bounds[0].low;
    }
    virtual double getHighUniv() const
    {
        FUZZY_ASSERT(m_universe->m_dim == 1);
        return m_universe->m_bounds[0].high;
    }

    // Samples the set on a grid of membNum[j] > 1 samples in each dimension j
    // into a new discrete set, not temporary, owned by the caller. The last
    // sample of each dimension lies exactly on its upper bound.
    virtual CFuzzyDiscreteSet* getDiscretization(const int* membNum) const;

    // The alpha-cut at a level.
    virtual CAlphaCut getACut(double level) const = 0;

    CUniverse* m_universe = nullptr; // owned; null only when default-built or cleared
};
