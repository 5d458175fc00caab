#pragma once
// Pointwise operators on membership degrees. Each is a small class whose
// degree function is its operator(); the set operations apply that function
// sample by sample to discrete fuzzy sets, giving a new temporary set and
// deleting the operands that are temporary.

#include <cmath>

#include "fuzzy/fassert.h"

class CFuzzyDiscreteSet;

class C1ArgOper
{
  public:
    virtual ~C1ArgOper() = default;

    // The degree function.
    virtual double operator()(double x) = 0;
    // The function applied to every sample of fs: a new temporary set.
    virtual CFuzzyDiscreteSet* operator()(CFuzzyDiscreteSet& fs);
    // The same as the set form of operator(), through the object.
    virtual CFuzzyDiscreteSet* negation(CFuzzyDiscreteSet& fs);
};

class C2ArgOper
{
  public:
    virtual ~C2ArgOper() = default;

    // The degree function; a and b lie in [0, 1].
    virtual double operator()(double a, double b) = 0;
    // The set operations below all combine the two sets with the degree
    // function, so a t-norm intersects, a t-conorm unites and an implication
    // implies. Both sets lie on the same universe and grid.
    virtual CFuzzyDiscreteSet* operator()(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
    virtual CFuzzyDiscreteSet* intersection(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
    virtual CFuzzyDiscreteSet* unionn(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
    virtual CFuzzyDiscreteSet* implication(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
    // The set on the joint universe (fs1's dimensions, then fs2's) whose
    // degree at a joint sample combines fs1's and fs2's degrees at its parts.
    virtual CFuzzyDiscreteSet* cartesianProduct(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
    // a combined with the complement of b under neg.
    virtual CFuzzyDiscreteSet* difference(C1ArgOper& neg, CFuzzyDiscreteSet& a, CFuzzyDiscreteSet& b);

  protected:
    static void checkArgs(double a, double b)
    {
        // Written so that a value that is not a number fails too.
        FUZZY_ASSERT((a >= 0) && (a <= 1));
        FUZZY_ASSERT((b >= 0) && (b <= 1));
    }
};

class CNegation : public C1ArgOper
{
  public:
    using C1ArgOper::operator();
    double operator()(double x) override { return 1 - x; }
};

// x raised to a fixed exponent: the power hedges of triangular settings.
class CModifier : public C1ArgOper
{
  public:
    explicit CModifier(double exponent) : m_exponent(exponent) {}
    using C1ArgOper::operator();
    double operator()(double x) override { return std::pow(x, m_exponent); }

    double m_exponent;
};

class CMinTNorm : public C2ArgOper
{
  public:
    using C2ArgOper::operator();
    double operator()(double a, double b) override
    {
        checkArgs(a, b);
        return a < b ? a : b;
    }
};

class CMaxTConorm : public C2ArgOper
{
  public:
    using C2ArgOper::operator();
    double operator()(double a, double b) override
    {
        checkArgs(a, b);
        return a > b ? a : b;
    }
};

class CProductTNorm : public C2ArgOper
{
  public:
    using C2ArgOper::operator();
    double operator()(double a, double b) override
    {
        checkArgs(a, b);
        return a * b;
    }
};

class CLukasiewiczTNorm : public C2ArgOper
{
  public:
    using C2ArgOper::operator();
    double operator()(double a, double b) override
    {
        checkArgs(a, b);
        double d = a + b - 1;
        return d > 0 ? d : 0;
    }
};

class CLukasiewiczImplication : public C2ArgOper
{
  public:
    using C2ArgOper::operator();
    double operator()(double a, double b) override
    {
        checkArgs(a, b);
        double d = 1 - a + b;
        return d < 1 ? d : 1;
    }
};

// Pointwise differences of two sets on the same universe and grid, each a new
// temporary set; temporary operands are deleted.
// |a - b|
CFuzzyDiscreteSet* symmetricDifference(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
// a - b where that is above 0, else 0
CFuzzyDiscreteSet* difference1(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
// 0 where b > 0, else a
CFuzzyDiscreteSet* difference2(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
