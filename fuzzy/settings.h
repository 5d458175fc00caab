#pragma once
// The settings of a variable: its context (the interval of values it can
// take) and its language (the words of its rule cells and what they mean).

#include "fuzzy/array.h"
#include "fuzzy/lingterm.h"
#include "fuzzy/named_element.h"
#include "fuzzy/opers.h"
#include "fuzzy/universe.h"

class CFEParser;
class CFuzzySet;
class CFuzzyDiscreteSet;
class CFuzzyQuadraticSet;
class ESyntax;

// Matches name at cursor as a whole word of a text whose spacing has been
// normalised (spcComp): only ' ' or the end may follow it. On a match the
// cursor moves past the name and one following blank, and true is returned.
bool matchWholeWord(char*& cursor, const char* name);

class CSettings
{
  public:
    CSettings(double low, double high);
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // The kind name, a new copy released with free.
    virtual char* getName() = 0;
    virtual ~CSettings();
    virtual int isLinC() { return 0; }
    // Null when text is a correct expression, else a new ESyntax the caller deletes.
    virtual ESyntax* checkSyntax(char* text);

    CUniverse m_mainUniv;
    CFEParser* m_parser;
};

typedef CNamedElement<CFuzzySet> CUserTerm;
typedef CNamedElement<C1ArgOper> CUnaryConnective;
typedef CNamedElement<C2ArgOper> CBinaryConnective;

class CBasicSettings : public CSettings
{
  public:
    CBasicSettings(double low, double high);
    ~CBasicSettings() override;

    char* getName() override;

    // The meaning of an expression: a new set of n samples over the context.
    virtual CFuzzyDiscreteSet* getDiscreteMeaning(char* text, int n);
    // The same degrees, compressed to a CCompressedFuzzyDiscreteSet unless
    // every degree is 0; never temporary. A single term is sampled over its
    // support only, without the full grid.
    CFuzzyDiscreteSet* getCompressedMeaning(char* text, int n);
    // The meaning of an atomic evaluative term with a hedge; these settings
    // have no evaluative terms, so null.
    virtual CFuzzyQuadraticSet* getMeaning(atTerms term, int hedge);
    // The set getMeaning would give, when the settings keep it ready; null
    // otherwise, and for a pair without a meaning. It stays theirs, valid
    // until they change.
    virtual const CFuzzyQuadraticSet* keptMeaning(atTerms /*term*/, int /*hedge*/) { return nullptr; }
    // The meaning of the fuzzy number "about x".
    virtual CFuzzyQuadraticSet* getFuzzyConst(double x);
    // Reads an expression of one atomic term into the record.
    virtual int str2lingTerm(char* text, CLingTerm& record);
    // Parses text with the settings' parser and lets the tree fill the
    // record; 1 when it parsed, 0 when not.
    int getStructOfLingExpr(char* text, CLingTerm& record);
    // Appends copies of the other's user terms; returns 0.
    virtual int copyUserExpressions(CBasicSettings* other);
    // Makes the record the user term of highest degree at x; 0 without user terms.
    virtual int findBestFitTerm(double x, CLingTerm* term);
    // Word lookups at a cursor: the index of the element whose name matches,
    // the cursor past it; -1 and the cursor unchanged when none does.
    virtual int getTermI(char*& cursor);
    virtual int getModI(char*& cursor);
    virtual int getOpI(char*& cursor);
    // The hand-written checker.
    virtual char* abbrevToName(char* text);
    virtual void addTranslation(char* word, int k);
    virtual bool checkExpr();
    virtual bool checkFactor();
    virtual bool checkMod();
    virtual bool checkFMod();
    virtual bool checkOp();
    virtual bool checkTerm();

    CTypedPtrArray<CPtrArray, CUserTerm*> m_userTerms;
    CTypedPtrArray<CPtrArray, CUnaryConnective*> m_unaryOps;
    CTypedPtrArray<CPtrArray, CBinaryConnective*> m_binaryOps;
    int m_bipolar;

    // State of the hand-written checker.
    int m_checkPos;
    char* m_checkText; // not owned
    bool m_afterBlank;
    bool m_translate;
    char* m_translation;    // owned while a check runs, released with delete[]
    CLingTerm* m_checkTerm; // not owned
};

class CTriangSettings : public CBasicSettings
{
  public:
    CTriangSettings(double low, double high);
    ~CTriangSettings() override = default;

    char* getName() override;
};
