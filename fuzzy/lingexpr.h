#pragma once
// The expression tree that the parser builds from the text of a rule cell. A
// tree is owned by its root: deleting the root deletes the whole tree.

#include <cstddef>
#include <string>

#include "fuzzy/lingterm.h"

class CBasicSettings;

// Class codes (m_kind).
enum {
    KIND_LING_EXPR = 0,
    KIND_SINGLETON = 1,
    KIND_SPECIAL = 2,
    KIND_FUZZY_EXPR = 3,
    KIND_UNDEF = 4,
    KIND_IGNOR = 5,
    KIND_MODIF_TERM = 6,
    KIND_TERM = 7,
    KIND_USER_TERM = 8,
    KIND_FUZZY_TERM = 9,
    KIND_FUZZY_NUMBER = 10,
    KIND_ZERO_TERM = 11,
    KIND_BINARY = 12
};

class ELingExpr
{
  public:
    ELingExpr() : m_kind(KIND_LING_EXPR), m_inBrackets(false) {}
    ELingExpr(const ELingExpr&) = delete;
    ELingExpr& operator=(const ELingExpr&) = delete;
    virtual ~ELingExpr() = default;

    // 1 when other is this very node.
    virtual int compare(ELingExpr* other) { return other == this ? 1 : 0; }
    // Appends the node's text form to out; false when the node has none (the
    // text is built in a string, so no name or tree can overrun a buffer).
    virtual bool appendText(std::string& out) const;
    // Fills the record; the caller has set m_term -10 and m_userIndex, m_hedge -1.
    virtual void toLingTerm(CLingTerm& record);
    // 1 when valid in its settings; otherwise throws a new ESyntax.
    virtual int check() { return 1; }
    virtual void changeContext(double newLow, double newHigh, double oldLow, double oldHigh);
    virtual void boundToContext(double low, double high);
    virtual int isInContext(double /*low*/, double /*high*/) { return 1; }

    // The text form in a string.
    std::string print() const;
    // The text form into buf of size bytes, cut to fit and always terminated;
    // buf is left unchanged when the node has no text form. Returns buf.
    char* print(char* buf, std::size_t size) const;

    int m_kind;
    bool m_inBrackets;
};

class ESingletonExpr : public ELingExpr
{
  public:
    explicit ESingletonExpr(double value);
    bool appendText(std::string& out) const override;
    void changeContext(double newLow, double newHigh, double oldLow, double oldHigh) override;
    void boundToContext(double low, double high) override;
    int isInContext(double low, double high) override;

    double m_value;
};

class ESpecialExpr : public ELingExpr
{
  public:
    ESpecialExpr() { m_kind = KIND_SPECIAL; }
};

class EUndefExpr : public ESpecialExpr
{
  public:
    EUndefExpr() { m_kind = KIND_UNDEF; }
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;
};

class EIgnorExpr : public ESpecialExpr
{
  public:
    EIgnorExpr() { m_kind = KIND_IGNOR; }
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;
};

class EFuzzyExpr : public ELingExpr
{
  public:
    EFuzzyExpr() { m_kind = KIND_FUZZY_EXPR; }
};

class EBinaryExpr : public EFuzzyExpr
{
  public:
    // Takes ownership of both operands.
    EBinaryExpr(ELingExpr* left, TOpIndex op, ELingExpr* right);
    ~EBinaryExpr() override;
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;

    ELingExpr* m_left;
    ELingExpr* m_right;
    TOpIndex m_op;
};

class ETerm : public EFuzzyExpr
{
  public:
    explicit ETerm(CBasicSettings* settings) : m_langSettings(settings) { m_kind = KIND_TERM; }

    // Not owned; null for a zero term and when the parser had no basic settings.
    CBasicSettings* m_langSettings;
};

class EUserTerm : public ETerm
{
  public:
    EUserTerm(CBasicSettings* settings, int index);
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;

    int m_userTerm;
};

class EModifTerm : public ETerm
{
  public:
    EModifTerm(CBasicSettings* settings, TModifIndex hedge, TSign sign = 0);
    bool appendText(std::string& out) const override;

    TModifIndex m_modif;
    TSign m_termSign;

  protected:
    // The hedge's word and a blank, or nothing without a hedge.
    std::string hedgePart() const;
    std::string signPart() const;
};

class EFuzzyTerm : public EModifTerm
{
  public:
    EFuzzyTerm(CBasicSettings* settings, TModifIndex hedge, TTermIndex term);
    EFuzzyTerm(CBasicSettings* settings, TSign sign, TModifIndex hedge, TTermIndex term);
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;
    int check() override;

    TTermIndex m_atTerm;
};

class EFuzzyNumber : public EModifTerm
{
  public:
    EFuzzyNumber(CBasicSettings* settings, TModifIndex hedge, double value);
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;
    int check() override;
    void changeContext(double newLow, double newHigh, double oldLow, double oldHigh) override;
    void boundToContext(double low, double high) override;
    int isInContext(double low, double high) override;

    double m_value;
};

class EZeroTerm : public EModifTerm
{
  public:
    explicit EZeroTerm(TModifIndex hedge);
    bool appendText(std::string& out) const override;
    void toLingTerm(CLingTerm& record) override;
};
