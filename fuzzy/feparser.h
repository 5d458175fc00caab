#pragma once
// The expression parser bound to a variable's settings: the text of a rule
// cell becomes an expression tree. The language and the order of its
// reductions are those of an LALR(1) grammar (AND binding tighter than OR,
// both left-associative, one hedge per term). It is written by hand: a loop
// over parenthesis levels, each holding the left operands that wait for
// their right one, applies the grammar's actions in the order of its
// reductions, reads a token only where the grammar needs a lookahead (so the
// error position is the grammar's), and counts the grammar's parser stack to
// stop at its depth limit; nesting never deepens the C++ stack.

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

    // c is ' ' or a tab.
    static bool isWSpace(char c) { return c == ' ' || c == '\t'; }
    void skipWSpaces();
    // When the text at m_pos begins with s and the character after it is no
    // ASCII letter or digit, moves past s and returns true.
    bool testStr(const char* s);

    int m_pos = 0;
    int m_tokenStart = 0;
    char* m_parseText = nullptr;
    // 1 after init and after a successful parse, 0 after a failed one, 2
    // after a sign that the settings do not allow.
    int m_status = 0;
    int m_errorPos = 0;
};

// Token codes of the scanner; single characters are their own code and 0 is
// the end of the input.
enum {
    TOK_OR = 258,
    TOK_AND = 259,
    TOK_NUMBER = 260,
    TOK_ML = 261,
    TOK_RO = 262,
    TOK_QR = 263,
    TOK_VR = 264,
    TOK_EX = 265,
    TOK_SI = 266,
    TOK_VE = 267,
    TOK_RA = 268,
    TOK_ABOUT = 269,
    TOK_NOT = 270,
    TOK_SMALL = 271,
    TOK_BIG = 272,
    TOK_MEDIUM = 273,
    TOK_USERTERM = 274,
    TOK_UNDEF = 275,
    TOK_IGNOR = 276,
    TOK_ZERO = 277
};

// A row of the token table: the word, its token and its value (a term,
// hedge or connective index).
struct TToken {
    const char* text;
    int token;
    int value;
};
// The words of the language, tried in order (the first match wins), ended by
// a row with a null text.
extern const TToken _tokens[];

class CFEParser : public BaseParser
{
  public:
    // Binds the parser to the settings that own it; the node list starts empty.
    explicit CFEParser(CSettings* settings);
    // Frees the node list (its nodes only: a tree handed out is the caller's).
    ~CFEParser() override;

    // The tree of text (the caller deletes it), or null when it does not parse.
    ELingExpr* parse(char* text);
    void init(char* text) override;
    // Deletes every node built so far and records the failure at the start
    // of the last token. The message is not kept.
    virtual void parseError(const char* message);
    // The next token; its value goes to m_tokenValue.
    virtual int scan();

    // Whether the settings have a language (or there are no settings).
    bool isLinguistic() const;
    // Whether the settings have no language.
    bool isSingleton() const;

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

    // The parser stack holds at most this many states.
    static constexpr int maxDepth = 10000;

  private:
    int peek();
    void shift() { m_lookahead = -2; }
    bool push();
    void reduce(int length) { m_depth -= length - 1; }
    bool fail(const char* message);
    bool syntaxError();
    ELingExpr* added(ELingExpr* node);
    ELingExpr* joined(ELingExpr* left, int op, ELingExpr* right);

    bool parseStart();
    bool parseCompound(ELingExpr*& out);
    bool parseSimpleTerm(ELingExpr*& out);
    bool parseTermBody(int sign, ELingExpr*& out);

    // Symbols on the parser stack, the bottom state not counted.
    int m_depth = 0;
};
