/*
 * Implements the data model of the rule base: variables own their name and settings, pool values
 * own their text and what it stands for, and the accessors reach a rule's cell through the
 * variable's column of pool indexes. Variable indexes resolve through getFVar, so each accessor
 * taking v serves antecedents and succedents alike.
 */
#include "rulebase/rulebase.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzzy/compressed_set.h"
#include "fuzzy/discrete_set.h"
#include "fuzzy/linc_settings.h"
#include "fuzzy/settings.h"

const char* const _BaseNames[3] = {"linguistic", "takagi_sugeno", "singleton"};

CFuzzyVariable::CFuzzyVariable(char* name, CSettings* settings, int disc)
    : m_name(name), m_disc(disc), m_settings(settings)
{
}

CFuzzyVariable::~CFuzzyVariable()
{
    free(m_name);
    delete m_settings;
}

// Uses dimension 0 of the main universe: with context [0, 1], 1.5 becomes 1 and -0.2 becomes 0.
void CFuzzyVariable::bound(double& x) const
{
    const TInterval& context = m_settings->m_mainUniv.getUniverseBounds(0);
    if (x < context.low)
        x = context.low;
    else if (x > context.high)
        x = context.high;
}

CValue::CValue(char* expression, int varIndex)
    : m_expression(expression), m_varIndex(varIndex), m_instances(0)
{
}

CValue::~CValue() { free(m_expression); }

int CValue::incInstance() { return ++m_instances; }

int CValue::decInstance() { return --m_instances; }

CFuzValue::CFuzValue(char* expression, int varIndex) : CValue(expression, varIndex), m_meaning(nullptr)
{
    // Only a linguistic value sets m_fuzzy, so fuzValue can test the kind without a cast.
    m_fuzzy = this;
}

CFuzValue::~CFuzValue() { delete m_meaning; }

void CFuzValue::update(CRuleBase* rb)
{
    // The old meaning is dropped first, so that a failure below leaves the value with no meaning
    // rather than a stale one.
    delete m_meaning;
    m_meaning = nullptr;
    m_meaningSettings = nullptr;

    CFuzzyVariable* var = rb->getFVar(m_varIndex);
    auto* settings = dynamic_cast<CBasicSettings*>(var->m_settings);
    FUZZY_ASSERT(settings != nullptr);
    std::unique_ptr<CFuzzyDiscreteSet> meaning(settings->getCompressedMeaning(m_expression, var->m_disc));
    FUZZY_ASSERT_TEXT(meaning != nullptr, "m_meaning");
    // The meaning and the settings it was made with are set together, only once the check has
    // passed.
    m_meaning = meaning.release();
    m_meaningSettings = settings;
}

CLinCValue::CLinCValue(char* expression, int varIndex, double* coefs)
    : CValue(expression, varIndex), m_coefs(coefs)
{
}

CLinCValue::~CLinCValue() { delete[] m_coefs; }

void CLinCValue::update(CRuleBase* rb)
{
    auto* settings = dynamic_cast<CLinCSettings*>(rb->getFVar(m_varIndex)->m_settings);
    FUZZY_ASSERT(settings != nullptr);
    const int n = rb->nAntVar();
    delete[] m_coefs;
    // Value-initialised, so any coefficient the text does not set reads 0; the size follows the
    // current antecedents.
    m_coefs = new double[n + 1]();
    // The settings normalise the white space of what they read; the cell
    // keeps its text as written.
    std::string text = m_expression;
    settings->getMeaning(text.data(), m_coefs, n);
}

double CLinCValue::getValue(InfInput x, int n, int constOnly) const
{
    // Coefficients 1, 2, 3 and inputs 4, 5 give 1 + 8 + 15 = 24, or 1 with constOnly.
    double y = m_coefs[0];
    if (constOnly)
        return y;
    for (int k = 0; k < n; ++k)
        y += m_coefs[k + 1] * x[k];
    return y;
}

// The count is read from antecedent 0's column; a base with succedents only reports 0.
int CRuleBase::nRules() const { return nAntVar() == 0 ? 0 : m_antVars[0]->m_cells.GetSize(); }

// -1 reaches m_sucVars[0] and -2 m_sucVars[1].
CFuzzyVariable* CRuleBase::getFVar(int v) const { return v >= 0 ? m_antVars[v] : m_sucVars[sucNumber(v)]; }

char* CRuleBase::getVarName(int v) const { return getFVar(v)->m_name; }

CSettings* CRuleBase::getVarSet(int v) const { return getFVar(v)->m_settings; }

int CRuleBase::getVarDisc(int v) const { return getFVar(v)->m_disc; }

double CRuleBase::getVarContextLow(int v) const { return getVarSet(v)->m_mainUniv.getUniverseBounds(0).low; }

double CRuleBase::getVarContextHigh(int v) const
{
    return getVarSet(v)->m_mainUniv.getUniverseBounds(0).high;
}

char* CRuleBase::getAntExpression(int i, int r) const
{
    return m_pool[m_antVars[i]->m_cells[r]]->m_expression;
}

char* CRuleBase::getSucExpression(int j, int r) const
{
    return m_pool[m_sucVars[j]->m_cells[r]]->m_expression;
}

CFuzValue* CRuleBase::fuzValue(int v, int r) const
{
    CValue* value = m_pool[getFVar(v)->m_cells[r]];
    FUZZY_ASSERT(value != nullptr);
    // A CLinCValue has a null m_fuzzy, so this assertion rejects a Takagi-Sugeno cell.
    CFuzValue* fuz = value->m_fuzzy;
    FUZZY_ASSERT(fuz != nullptr);
    return fuz;
}

CFuzzyDiscreteSet* CRuleBase::cellMeaning(int v, int r) const
{
    CFuzzyDiscreteSet* meaning = fuzValue(v, r)->m_meaning;
    // A cell without meaning: its text did not parse, or the meaning update
    // has not run since the rules were replaced.
    FUZZY_ASSERT_TEXT(meaning != nullptr, "m_meaning");
    return meaning;
}

CFuzzyDiscreteSet* CRuleBase::getSucDiscMeaning(int j, int r) const
{
    // Unlike cellMeaning, a missing meaning comes back null without an assertion.
    return fuzValue(sucVarIndex(j), r)->m_meaning;
}

double CRuleBase::getAntMembDeg(int i, int r, double x) const { return cellMeaning(i, r)->getMembDeg(&x); }

double CRuleBase::getAntMembDeg(int i, int r, int s) const { return cellMeaning(i, r)->getMembDegI(&s); }

double CRuleBase::getSucMembDeg(int j, int r, int s) const
{
    return cellMeaning(sucVarIndex(j), r)->getMembDegI(&s);
}

void CRuleBase::updateInput(InfInput in)
{
    const int n = nAntVar();
    // The buffer is allocated by the meaning update; without antecedents nothing is copied.
    FUZZY_ASSERT(n == 0 || m_input != nullptr);
    for (int i = 0; i < n; ++i)
        m_input[i] = in[i];
}
