/*
 * Rebuilds the meanings of a rule base's cell values and reports the cells whose values fail.
 * updateMeanings updates every pooled value and, on a failure, marks the antecedent and successor
 * cells of each rule that refer to that value in two zeroed grids. If any cell is marked, it
 * throws an ESyntaxRB that takes over both grids. Otherwise it recomputes the rule sharpness and
 * replaces the input buffer. ESyntaxRB prints the grids one rule per row, and computeSharpness
 * sums, per rule, the sharpness of the antecedents that have linguistic settings.
 */
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "fuzzy/lingterm.h"
#include "fuzzy/rulebase.h"
#include "fuzzy/settings.h"

namespace
{

const char* const rbSyntaxMessage = "syntax error in rulebase term(s):";

} // namespace

// Takes ownership of both grids, which the destructor releases with delete[]. The counts are read
// from the rule base once, here, so display walks the grids in the shape they were built with; a
// null rule base gives zero counts.
ESyntaxRB::ESyntaxRB(CRuleBase* rb, char* errAnt, char* errSuc)
    : ESyntax(rbSyntaxMessage, 0, nullptr), m_errAnt(errAnt), m_errSuc(errSuc), m_ruleBase(rb),
      m_nRules(rb ? rb->nRules() : 0), m_nAnt(rb ? rb->nAntVar() : 0), m_nSuc(rb ? rb->nSucVar() : 0)
{
}

// A moving copy through a non-const reference: the grids and counts pass to the new object and the
// other is emptied, so only one destructor frees them.
ESyntaxRB::ESyntaxRB(ESyntaxRB& other)
    : ESyntax(other), m_errAnt(other.m_errAnt), m_errSuc(other.m_errSuc), m_ruleBase(other.m_ruleBase),
      m_nRules(other.m_nRules), m_nAnt(other.m_nAnt), m_nSuc(other.m_nSuc)
{
    other.m_errAnt = nullptr;
    other.m_errSuc = nullptr;
    other.m_ruleBase = nullptr;
    other.m_nRules = other.m_nAnt = other.m_nSuc = 0;
}

ESyntaxRB::~ESyntaxRB()
{
    delete[] m_errAnt;
    delete[] m_errSuc;
}

void ESyntaxRB::display()
{
    std::string out = rbSyntaxMessage;
    out += '\n';
    // Without grids only the header is printed. Each rule's row is its antecedent marks, '|', then
    // its successor marks: with two antecedents and one successor, a failure in the second
    // antecedent prints ".x|.".
    if (m_ruleBase && m_errAnt && m_errSuc) {
        for (int r = 0; r < m_nRules; ++r) {
            for (int k = 0; k < m_nAnt; ++k)
                out += m_errAnt[r * m_nAnt + k] ? 'x' : '.';
            out += '|';
            for (int j = 0; j < m_nSuc; ++j)
                out += m_errSuc[r * m_nSuc + j] ? 'x' : '.';
            out += '\n';
        }
    }
    std::cout << out << std::flush;
}

void CRuleBase::updateMeanings()
{
    const int n = nRules();
    const int nAnt = nAntVar();
    const int nSuc = nSucVar();
    std::unique_ptr<char[]> errAnt;
    std::unique_ptr<char[]> errSuc;

    // A cell refers to pool value p when its column's m_cells entry for that rule equals p.
    for (int p = 0; p < m_pool.GetSize(); ++p) {
        CValue* value = m_pool[p];
        if (!value)
            continue;
        try {
            value->update(this);
        } catch (ESyntax* e) {
            delete e;
            if (!errAnt) {
                errAnt.reset(new char[static_cast<std::size_t>(n) * nAnt]());
                errSuc.reset(new char[static_cast<std::size_t>(n) * nSuc]());
            }
            for (int k = 0; k < nAnt; ++k) {
                const CArray<int, int>& cells = m_antVars[k]->m_cells;
                // r is bounded by the column's own length as well, so a column shorter than the
                // rule count is read only as far as it goes.
                for (int r = 0; r < n && r < cells.GetSize(); ++r)
                    if (cells[r] == p)
                        errAnt[r * nAnt + k] = 1;
            }
            for (int j = 0; j < nSuc; ++j) {
                const CArray<int, int>& cells = m_sucVars[j]->m_cells;
                for (int r = 0; r < n && r < cells.GetSize(); ++r)
                    if (cells[r] == p)
                        errSuc[r * nSuc + j] = 1;
            }
        }
    }

    if (errAnt) {
        // The exception is built while the unique_ptrs still own the grids, so a failing
        // allocation frees them; only after construction are they released to it. It is thrown as
        // a pointer, which the catcher deletes.
        auto* error = new ESyntaxRB(this, errAnt.get(), errSuc.get());
        errAnt.release();
        errSuc.release();
        throw error;
    }

    // Sharpness and the zeroed input buffer of nAnt doubles are refreshed only when every value
    // updated; m_input is nulled before the allocation so a throwing new leaves no dangling
    // pointer.
    computeSharpness();
    delete[] m_input;
    m_input = nullptr;
    m_input = new double[nAnt]();
}

int CRuleBase::computeSharpness()
{
    const int n = nRules();
    const int nAnt = nAntVar();
    FUZZY_ASSERT(n == 0 || m_sharpness != nullptr);

    // Only antecedents of evaluative settings take part.
    std::unique_ptr<CBasicSettings*[]> linguistic(new CBasicSettings*[nAnt]());
    for (int k = 0; k < nAnt; ++k) {
        // getName returns a malloc'd copy, hence free; a settings object named "linguistic" that
        // is not a CBasicSettings casts to null and is skipped.
        char* name = m_antVars[k]->m_settings->getName();
        if (name && std::strcmp(name, "linguistic") == 0)
            linguistic[k] = dynamic_cast<CBasicSettings*>(m_antVars[k]->m_settings);
        free(name);
    }

    CLingTerm record;
    for (int r = 0; r < n; ++r) {
        unsigned short sum = 0;
        bool zero = false;
        for (int k = 0; k < nAnt; ++k) {
            if (!linguistic[k])
                continue;
            int parsed = 0;
            try {
                parsed = linguistic[k]->getStructOfLingExpr(getAntExpression(k, r), record);
            } catch (ESyntax* e) {
                delete e;
                parsed = 0;
            }
            // An antecedent that does not parse, or throws ESyntax, is left out of the sum rather
            // than zeroing the rule.
            if (!parsed)
                continue;
            const int s = record.sharpness();
            sum = static_cast<unsigned short>(sum + s);
            // A single antecedent of sharpness 0 makes the whole rule 0: sharpnesses 2 and 3 give
            // 5, but 2 and 0 give 0.
            if (s == 0)
                zero = true;
        }
        m_sharpness[r] = zero ? 0 : sum;
    }
    return 0;
}
