#pragma once
// The settings of a variable: its context (the interval of values it can
// take) and its language (the words of its rule cells and what they mean).

#include <cstddef>
#include <string>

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
    // The hand-written checker (syntax_checker.cpp). abbrevToName gives a new
    // text (released with delete[]) with every evaluative word in its full
    // name; after a fault, the translation made up to it.
    virtual char* abbrevToName(char* text);
    virtual void addTranslation(char* word, int k);
    virtual bool checkExpr();
    virtual bool checkFactor();
    virtual bool checkMod();
    virtual bool checkFMod();
    virtual bool checkOp();
    virtual bool checkTerm();
    // Starts a check of text (not owned): cursor at 0, no translation, no record.
    void prepareSyntaxAnalyser(char* text);
    // The checker's word test at the cursor: blankBefore asks for a blank or
    // the start before the word, separatorAfter for ' ', ')' or the end after it.
    bool testStr(const char* word, bool blankBefore, bool separatorAfter, bool translate);
    // Skips blanks; whether the cursor is at the end.
    bool isEnd();

    // A user term's first name, any other record its short text, into buf,
    // which must hold it. Returns buf.
    char* cLingTermToStr(CLingTerm& record, char* buf);
    std::string cLingTermToStr(CLingTerm& record);
    // Gives text's record the token's term and sign, and its hedge when it
    // has one, and writes the record's text over text, which must have room
    // for it. Returns text.
    char* substToken(char* text, char* token);
    // The same within size bytes of text: null, and text unchanged, when the
    // new text does not fit.
    char* substToken(char* text, std::size_t size, char* token);

    CTypedPtrArray<CPtrArray, CUserTerm*> m_userTerms;
    CTypedPtrArray<CPtrArray, CUnaryConnective*> m_unaryOps;
    CTypedPtrArray<CPtrArray, CBinaryConnective*> m_binaryOps;
    int m_bipolar;

    // State of the hand-written checker.
    int m_checkPos;
    char* m_checkText; // not owned
    bool m_afterBlank;
    bool m_translate;
    char* m_translation;    // the growing translation buffer, released with delete[]
    CLingTerm* m_checkTerm; // not owned
    std::size_t m_translationLength;
    std::size_t m_translationCapacity;
    int m_checkDepth; // nesting of the running check
};

class CTriangSettings : public CBasicSettings
{
  public:
    CTriangSettings(double low, double high);
    ~CTriangSettings() override = default;

    char* getName() override;
};
