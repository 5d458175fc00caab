/*
 * Fills the rule base's constant method tables, each row pairing a stored key, a function, that
 * function's code name and a display title. m_infTable lists every inference method,
 * m_infCrispTable the five crisp-input methods other than Takagi-Sugeno, m_infSingleTable only
 * Takagi-Sugeno, and m_defTable the defuzzification methods. The row size constants in the header
 * must match these initialiser lists.
 */
#include "rulebase/defuzzification_methods.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"

// The text file stores the key of a row; the writer looks a method up by
// its function, so the first row with a function wins there.

const TInfMethodRow CRuleBase::m_infTable[infTableSize] = {
    {"Fuzzy_Approximation-logical", LLogInfCrisp, "LLogInfCrisp", "Fuzzy Approximation (CNF)"},
    {"Logical_Deduction", LLogInfPreCrisp, "LLogInfPreCrisp", "Perception-based Logical Deduction"},
    {"LLogInfFuz", LLogInfFuz, "LLogInfFuz", "LLogInfFuz"},
    {"Fuzzy_Approximation-functional", LZadInfCrispMin, "LZadInfCrisp",
     "Fuzzy Approximation (DNF) with Minimum"},
    {"Fuzzy_Approximation-func_prod", LZadInfCrispProd, "LZadInfCrispProd",
     "Fuzzy Approximation (DNF) with Product"},
    {"Fuzzy_Approximation-func_luk", LZadInfCrispLuk, "LZadInfCrispLuk",
     "Fuzzy Approximation (DNF) with Lukasiewicz"},
    {"LZadInfFuz", LZadInfFuz, "LZadInfFuz", "LZadInfFuz"},
    {"Takagi-Sugeno Inference", LLinCInfCrispSet, "LLinCInfCrisp", "Takagi-Sugeno Inference"},
};

// The same rows as m_infTable without the fuzzy-input and Takagi-Sugeno ones, with the first two
// in swapped order.
const TInfMethodRow CRuleBase::m_infCrispTable[infCrispTableSize] = {
    {"Logical_Deduction", LLogInfPreCrisp, "LLogInfPreCrisp", "Perception-based Logical Deduction"},
    {"Fuzzy_Approximation-logical", LLogInfCrisp, "LLogInfCrisp", "Fuzzy Approximation (CNF)"},
    {"Fuzzy_Approximation-functional", LZadInfCrispMin, "LZadInfCrisp",
     "Fuzzy Approximation (DNF) with Minimum"},
    {"Fuzzy_Approximation-func_prod", LZadInfCrispProd, "LZadInfCrispProd",
     "Fuzzy Approximation (DNF) with Product"},
    {"Fuzzy_Approximation-func_luk", LZadInfCrispLuk, "LZadInfCrispLuk",
     "Fuzzy Approximation (DNF) with Lukasiewicz"},
};

// The function is the set-producing wrapper while the code names LLinCInfCrisp, so a file giving
// that code resolves to the wrapper.
const TInfMethodRow CRuleBase::m_infSingleTable[infSingleTableSize] = {
    {"Takagi-Sugeno Inference", LLinCInfCrispSet, "LLinCInfCrisp", "Takagi-Sugeno Inference"},
};

// defDefaultRow selects row 2 here, the simple defuzzification of linguistic expressions.
const TDefuzzMethodRow CRuleBase::m_defTable[defTableSize] = {
    {"SimpleCenterOfGravity", SimpleCOG, "SimpleCOG", "Simple Center Of Gravity (COG)"},
    {"ModifiedCenterOfGravity", ModCOG, "ModCOG", "Modified Center Of Gravity"},
    {"SimpDefuzzLingExpression", SimpDefuzDMRC, "SimpDefuzzLingExpression",
     "Simple Defuzzification of Linguistic Expressions (DEE)"},
    {"SimpDefuzzLingExpression_COG", SimpDefuzDMRC_COG, "SimpDefuzzLingExpression_COG",
     "Simple DEE using COG"},
    {"DefuzzLingExpression", DefuzDMRC, "DefuzDMRC", "Defuzzification of Linguistic Expressions"},
    {"MeanOfMaxima", MOM, "MOM", "Mean Of Maxima (MOM)"},
    {"Smooth Deffuz Ling Expr", SmoothDeffuzLingExpr, "SmoothDeffuzLingExpr",
     "Smooth Deffuzification of Linguistic Expressions"},
};
