/*
 * Builds a variable's language: the connectives every basic settings object starts with, the
 * default terms of the triangular settings, and whole-word lookup of names at a parse cursor.
 * CSettings owns a parser made with a pointer back to it. CBasicSettings owns its user terms,
 * connectives and translation buffer, and deletes them on destruction. copyUserExpressions
 * recreates another object's parametric terms on this context. findBestFitTerm picks the user term
 * with the highest degree at a value.
 */
#include "fuzzy/settings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "fuzzy/feparser.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/syntax_error.h"

bool matchWholeWord(char*& cursor, const char* name)
{
    std::size_t length = std::strlen(name);
    // strncmp stops at the end of the text, so a shorter text never matches.
    if (std::strncmp(cursor, name, length) != 0)
        return false;
    // Only the end of text or a blank may follow: the name "me" fails on "medium x" because 'd'
    // follows, but on "me x" it matches and leaves the cursor at "x".
    char after = cursor[length];
    if (after != 0 && after != ' ')
        return false;
    cursor += length;
    if (*cursor == ' ')
        ++cursor;
    return true;
}

namespace
{

// The index of the first element one of whose names matches at the cursor.
template <class Array> int lookUp(Array& elements, char*& cursor)
{
    // Elements are tried in order, and each element's names in turn up to its null entry. The
    // first match wins, so an earlier element takes precedence when names could match the same
    // text.
    for (int i = 0; i < elements.GetSize(); ++i)
        for (char** name = elements[i]->m_names; *name; ++name)
            if (matchWholeWord(cursor, *name))
                return i;
    return -1;
}

template <class Array> void deleteAll(Array& elements)
{
    for (int i = 0; i < elements.GetSize(); ++i)
        delete elements[i];
    elements.RemoveAll();
}

} // namespace

// CSettings

CSettings::CSettings(double low, double high) : m_mainUniv(low, high, 1), m_parser(nullptr)
{
    // Made in the body so the parser gets a pointer to an object whose members are already
    // initialised.
    m_parser = new CFEParser(this);
}

CSettings::~CSettings() { delete m_parser; }

// CBasicSettings

CBasicSettings::CBasicSettings(double low, double high)
    : CSettings(low, high), m_bipolar(0), m_checkPos(0), m_checkText(nullptr), m_afterBlank(false),
      m_translate(false), m_translation(nullptr), m_checkTerm(nullptr), m_translationLength(0),
      m_translationCapacity(0), m_checkDepth(0)
{
    // Every basic settings object starts with the negation at unary index 0 and the t-norm and
    // t-conorm at binary indices 0 and 1; derived constructors append after them.
    m_unaryOps.Add(new CUnaryConnective(new CNegation, "not", "no"));
    m_binaryOps.Add(new CBinaryConnective(new CMinTNorm, "and"));
    m_binaryOps.Add(new CBinaryConnective(new CMaxTConorm, "or"));
}

CBasicSettings::~CBasicSettings()
{
    deleteAll(m_userTerms);
    deleteAll(m_unaryOps);
    deleteAll(m_binaryOps);
    delete[] m_translation;
}

// A strdup copy, so the caller releases it with free.
char* CBasicSettings::getName() { return strdup("basic"); }

CFuzzyQuadraticSet* CBasicSettings::getMeaning(atTerms /*term*/, int /*hedge*/) { return nullptr; }

int CBasicSettings::copyUserExpressions(CBasicSettings* other)
{
    // The copies are made on this object's context; the parameters pass through setParams as they
    // are, not carried between the two contexts.
    const TInterval& context = m_mainUniv.m_bounds[0];
    for (int i = 0; i < other->m_userTerms.GetSize(); ++i) {
        CUserTerm* source = other->m_userTerms[i];
        const CFuzzyParamSet* sourceSet = dynamic_cast<const CFuzzyParamSet*>(source->m_element);
        int type = fsNameIndex(source->m_element->getName());
        // Only the parametric kinds can be recreated; the system builds no other user term.
        if (!sourceSet || type < 0)
            continue;
        std::unique_ptr<CFuzzyParamSet> set(newParamSet(type, context.low, context.high));
        // Six doubles hold the parameters of the largest parametric type, the quadratic set.
        double params[6];
        sourceSet->getParams(params);
        set->setParams(params);

        // Three zeroed entries: the first name, an optional second one, and a null that ends the
        // list lookUp walks.
        std::unique_ptr<char*[]> names(new char*[3]());
        names[0] = strdup(source->m_names[0]);
        if (source->m_names[1])
            names[1] = strdup(source->m_names[1]);
        // The set and the names are released only once the new CUserTerm takes them, so an earlier
        // throw frees both.
        m_userTerms.Add(new CUserTerm(set.release(), names.release()));
    }
    return 0;
}

int CBasicSettings::findBestFitTerm(double x, CLingTerm* term)
{
    if (m_userTerms.GetSize() == 0)
        return 0;
    int best = 0;
    // Starting below any degree, with a strict comparison, the first of equal degrees wins, and
    // the first term is chosen even when every degree is 0. For example, degrees 0.3, 0.7, 0.7
    // pick index 1.
    double bestDegree = -1;
    for (int i = 0; i < m_userTerms.GetSize(); ++i) {
        const CFuzzySet* set = m_userTerms[i]->m_element;
        // A value outside a term's universe (or not a number) lies outside
        // the term: degree 0 rather than the set's assertion.
        double degree = 0;
        if (set->getLowUniv() <= x && x <= set->getHighUniv())
            degree = set->getMembDeg(&x);
        if (degree > bestDegree) {
            bestDegree = degree;
            best = i;
        }
    }
    term->m_term = TERM_USER;
    term->m_userIndex = best;
    return 1;
}

int CBasicSettings::getTermI(char*& cursor) { return lookUp(m_userTerms, cursor); }

int CBasicSettings::getModI(char*& cursor) { return lookUp(m_unaryOps, cursor); }

int CBasicSettings::getOpI(char*& cursor) { return lookUp(m_binaryOps, cursor); }

// CTriangSettings

CTriangSettings::CTriangSettings(double low, double high) : CBasicSettings(low, high)
{
    // The hedges land at unary indices 1 and 2, after the negation.
    m_unaryOps.Add(new CUnaryConnective(new CModifier(0.5), "ve", "very"));
    m_unaryOps.Add(new CUnaryConnective(new CModifier(2), "ro", "roughly"));

    struct Triangle {
        const char* name;
        const char* name2;
        double leftSupp, kernel, rightSupp;
    };
    auto addTerms = [this, low, high](const Triangle* terms, int count) {
        for (int i = 0; i < count; ++i) {
            const Triangle& t = terms[i];
            m_userTerms.Add(new CUserTerm(new CFuzzyTriangSet(t.leftSupp, t.kernel, t.rightSupp, low, high),
                                          t.name, t.name2));
        }
    };
    // A reversed or empty context (or one that is not a number) gets no
    // terms: they could not lie in it.
    if (!(low < high))
        return;
    // A context starting at 0 gets three terms: on [0, 10] small is (0, 0, 5), medium (2.5, 5,
    // 7.5) and big (5, 10, 10).
    if (low == 0) {
        double mid = (low + high) / 2;
        const Triangle terms[] = {
            {"sm", "small", low, low, mid},
            {"me", "medium", low + (high - low) * 0.25, mid, low + (high - low) * 0.75},
            {"bi", "big", mid, high, high},
        };
        addTerms(terms, 3);
    } else if (low < 0 && 0 < high) {
        double l1 = (low + low) / 3, l2 = low / 3, h1 = high / 3, h2 = high * 2 / 3;
        // Near the largest double the doubled bound overflows; two thirds
        // taken the other way round stay finite.
        if (!std::isfinite(l1))
            l1 = l2 * 2;
        if (!std::isfinite(h2))
            h2 = h1 * 2;
        const Triangle terms[] = {
            {"-bi", "-big", low, low, l1},   {"-me", "-medium", low, l1, l2},
            {"-sm", "-small", l1, l2, 0},    {"ze", "zero", l2, 0, h1},
            {"+sm", "+small", 0, h1, h2},    {"+me", "+medium", h1, h2, high},
            {"+bi", "+big", h2, high, high},
        };
        addTerms(terms, 7);
    }
}

char* CTriangSettings::getName() { return strdup("triang"); }
