#pragma once
// The defuzzification methods of a rule base and the shape analysis they
// stand on. A method turns the output set of an inference into a crisp value
// of the succedent, then deletes the given set when it is temporary.
//
// Every inference method yields one set, for the first succedent, so the
// methods defuzzify succedent 0 only and write output[0].
//
// The helpers below only read the sets they are given; a compressed set is
// read as its full grid.

#include "rulebase/method_tables.h"

class CFuzzyDiscreteSet;

// Shape classes of an output set.
enum {
    shapeHighestLeft = 0, // the output of a "small"-like succedent
    shapeSinglePeak = 1,
    shapeHighestRight = 2, // "big"-like
    shapeSingleSample = 3, // support of one sample above the floor
    shapeConstant = 4,
    shapeOther = 5
};

// Methods, each (rule base, output set of succedent 0, output values) ->
// output values.
double* SimpleCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);
double* ModCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);
double* SimpDefuzDMRC(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);
double* SimpDefuzDMRC_COG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);
double* DefuzDMRC(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);
double* MOM(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);
// Ignores the given set: averages the simple defuzzification of inferences
// over a triangular neighbourhood of the last crisp input.
double* SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* output);

// The degree of sample i, whatever the storage of the set.
double sampleDegree(const CFuzzyDiscreteSet& set, int i);

// The centre of gravity of samples a..b (clamped to the grid of the first
// dimension) as a sample position; (a + b) / 2 in integer division when they
// weigh nothing.
double CenterOfGravity(const CFuzzyDiscreteSet& set, int a, int b);
// Over samples a..b; an empty range gives true.
bool isNonDecreasing(const CFuzzyDiscreteSet& set, int a, int b);
bool isNonIncreasing(const CFuzzyDiscreteSet& set, int a, int b);
bool isConstant(const CFuzzyDiscreteSet& set, int a, int b);

// The shape class of the set for the simple method, with its left and right
// support and kernel sample indexes. bipolar is 1 for a symmetric context,
// whose middle sample then counts as an end.
int findFSTypeForSimpleDEE(const CFuzzyDiscreteSet& set, int bipolar, int& ls, int& rs, int& lk, int& rk);
// The same with the stricter monotony tests of the full method.
int findFSType(const CFuzzyDiscreteSet& set, int bipolar, int& ls, int& rs, int& lk, int& rk);

// The value at the upper middle of the samples of maximal degree, on the grid
// of n samples over [lo, hi].
double MeanOfMaxima(const CFuzzyDiscreteSet& set, double lo, double hi, int n);

// The crisp values of the methods for one set over the context [lo, hi]
// (the set's own sample count), before any deletion.
// Simple evaluative defuzzification; cogForMiddle selects the variant that
// takes the centre of gravity for single-peaked and other shapes.
double simpleDEEValue(const CFuzzyDiscreteSet& set, double lo, double hi, int bipolar, bool cogForMiddle);
double DEEValue(const CFuzzyDiscreteSet& set, double lo, double hi, int bipolar);
double centerOfGravityValue(const CFuzzyDiscreteSet& set, double lo, double hi);
// The centre of gravity of the samples above the set's floor only.
double modifiedCOGValue(const CFuzzyDiscreteSet& set, double lo, double hi);
