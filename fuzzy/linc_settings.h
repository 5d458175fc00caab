#pragma once
// The settings of a succedent whose cells are linear combinations of the
// antecedent values (a Takagi-Sugeno succedent): a context, no language.

#include "fuzzy/settings.h"

class CLinCSettings : public CSettings
{
  public:
    CLinCSettings(double low, double high) : CSettings(low, high) {}
    ~CLinCSettings() override = default;

    char* getName() override;
    int isLinC() override { return 1; }
    // Reads the linear combination a0 + a1*x1 + ... + an*xn of text into
    // coefs[0..n] (n + 1 doubles) and returns coefs. The white space of text
    // is normalised in place. A malformed text throws a new ESyntax; the
    // coefficients read before the fault stay in coefs.
    virtual double* getMeaning(char* text, double* coefs, int n);
};
