#pragma once
// The expression parser bound to a variable's settings: the text of a rule
// cell becomes an expression tree. Only its construction is here so far; the
// parse itself is not built yet, and nothing here parses.

#include "fuzzy/lingexpr.h"
#include "fuzzy/list.h"

class CSettings;
class CBasicSettings;

// A character cursor over the input text.
class BaseParser
{
  public:
    BaseParser() = default;
    BaseParser(const BaseParser&) = delete;
    BaseParser& operator=(const BaseParser&) = delete;
    virtual ~BaseParser() = default;

    // Position 0, the text (not owned), status 1.
    virtual void init(char* text);

    int m_pos = 0;
    int m_tokenStart = 0;
    char* m_parseText = nullptr;
    // 1 after init and after a successful parse, 0 after a failed one, 2
    // after a sign that the settings do not allow.
    int m_status = 0;
    int m_errorPos = 0;
};

class CFEParser : public BaseParser
{
  public:
    // Binds the parser to the settings that own it; the node list starts empty.
    explicit CFEParser(CSettings* settings);
    // Frees the node list (its nodes only: a tree handed out is the caller's).
    ~CFEParser() override;

    // The semantic value of the last scanned token.
    union TokenValue {
        double number;
        int index;
    } m_tokenValue{};
    int m_errorCount = 0;
    int m_lookahead = -2; // -2: none read yet
    ELingExpr* m_root = nullptr;
    List<ELingExpr>* m_nodes;
    CBasicSettings* m_basicSettings = nullptr; // set by the parse when the settings have a language
    CSettings* m_boundSettings;                // not owned
    // What the parse read last among hedges and terms: -1 nothing yet, 0 a
    // hedge, 1 small, medium or big, 2 a user term.
    int m_lastKind = -1;
    int m_lastHedge = -1;
};
