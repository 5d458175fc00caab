#pragma once
// The shapes of a rule base's inference and defuzzification methods and of
// the rows of its method tables. CRuleBase holds its methods as the function
// pointers below and the tables as constant static members:
//   static const TInfMethodRow m_infTable[infTableSize];
//   static const TInfMethodRow m_infCrispTable[infCrispTableSize];
//   static const TInfMethodRow m_infSingleTable[infSingleTableSize];
//   static const TDefuzzMethodRow m_defTable[defTableSize];
// whose contents are defined beside the methods (fuzzy/method_tables.cpp).

class CRuleBase;
class CFuzzyDiscreteSet;

// The input of an inference, passed by value: nAnt crisp values, one per
// antecedent in antecedent order, or, for the fuzzy-input methods, nAnt
// discrete sets on the sample grids of the antecedents. Converts implicitly
// from either pointer; the other pointer is then null.
struct InfInput {
    InfInput(double* values) : crisp(values) {}
    InfInput(CFuzzyDiscreteSet** sets) : fuzzy(sets) {}

    // Crisp value i.
    double& operator[](int i) const { return crisp[i]; }

    double* crisp = nullptr;
    CFuzzyDiscreteSet** fuzzy = nullptr;
};

// An inference method: a new temporary set over the context of the first
// succedent.
typedef CFuzzyDiscreteSet* (*TInfMethod)(CRuleBase&, InfInput);

// A defuzzification method: writes one crisp value per succedent through the
// output pointer, deletes the given sets that are temporary, and returns the
// output pointer.
typedef double* (*TDefuzzMethod)(CRuleBase&, CFuzzyDiscreteSet*, double*);

// One row of a method table. The key is the name under which the rule-base
// text file stores the method; the code is the method's function name, which
// the reader accepts in place of the key.
struct TInfMethodRow {
    const char* key;
    TInfMethod function;
    const char* code;
    const char* title;
};

struct TDefuzzMethodRow {
    const char* key;
    TDefuzzMethod function;
    const char* code;
    const char* title;
};

enum { infTableSize = 8, infCrispTableSize = 5, infSingleTableSize = 1, defTableSize = 7 };

// The row of m_defTable a new rule base starts with: the simple defuzzification
// of linguistic expressions.
enum { defDefaultRow = 2 };
