#pragma once
// The fuzzy rule base: antecedent and succedent variables, each with its own
// settings (context and language), and rules as rows of cells, one cell text
// per variable. Cells with equal texts whose variables have the same settings
// object and the same number of samples share one value of the pool, which
// keeps the cell's meaning.
//
// Variable indexes: i >= 0 is antecedent i, a negative v is succedent -1 - v
// (-1 is succedent 0), noVariable means none. Increasing indexes visit the
// succedents from the last to the first, then the antecedents in order.
//
// Every text a rule base holds (its description and name, variable names,
// cell texts) is a heap copy released with free.
//
// The operations are spread over several sources by concern: the data model
// (rulebase.cpp); the meanings and the syntax error of a rule base, ESyntaxRB,
// declared here (rulebase_meanings.cpp); construction, rules and the inference
// entry (rulebase_construction.cpp); comparing, merging and listing rules
// (rulebase_merge.cpp); analysis and sub-bases (rulebase_analysis.cpp); the
// text file, its reader (rulebase_file.cpp) and its writer
// (rulebase_file_writer.cpp); the method tables (method_tables.cpp).

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzzy/array.h"
#include "fuzzy/syntax_error.h"
#include "rulebase/method_tables.h"

class CSettings;
class CFuzzyDiscreteSet;
class CUniverse;
class CRuleBase;
class CFuzValue;
class Rules;

namespace enums
{
// The type of description of a rule base; _BaseNames holds their names.
enum typeOfBase { linguistic = 0, takagi_sugeno = 1, singleton = 2 };
} // namespace enums

extern const char* const _BaseNames[3];

class CFuzzyVariable
{
  public:
    // Takes over the name (released with free) and the settings; the column
    // starts empty.
    CFuzzyVariable(char* name, CSettings* settings, int disc);
    CFuzzyVariable(const CFuzzyVariable&) = delete;
    CFuzzyVariable& operator=(const CFuzzyVariable&) = delete;
    // Frees the name and the settings it still holds: a rule base detaches
    // settings that another of its variables shares before it deletes one.
    ~CFuzzyVariable();

    // Clamps x to the context of the settings. A value that compares false
    // both ways (NaN) is left as it is.
    void bound(double& x) const;

    char* m_name;
    int m_disc;
    CSettings* m_settings;
    // Pool index of the variable's cell in each rule, in rule order.
    CArray<int, int> m_cells;
};

// A value of the pool: the text of a cell and what it stands for.
class CValue
{
  public:
    // Takes over the text (released with free).
    CValue(char* expression, int varIndex);
    CValue(const CValue&) = delete;
    CValue& operator=(const CValue&) = delete;
    virtual ~CValue();

    // Recomputes the value from its text through the settings of its
    // variable. A malformed text throws the engine's ESyntax*.
    virtual void update(CRuleBase* rb) = 0;
    // The new number of cells that use the value.
    virtual int incInstance();
    virtual int decInstance();

    char* m_expression;
    int m_varIndex;  // the variable it was made for (or one sharing its settings)
    int m_instances; // cells that use it; 0 at construction

  private:
    friend class CRuleBase;
    friend class CFuzValue;
    // This value when it is linguistic, else null: the kind test of every
    // degree an inference reads, far cheaper than a cast.
    CFuzValue* m_fuzzy = nullptr;
};

// The value of a linguistic cell: its meaning, kept compressed to its support.
class CFuzValue : public CValue
{
  public:
    CFuzValue(char* expression, int varIndex);
    ~CFuzValue() override;

    void update(CRuleBase* rb) override;

    CFuzzyDiscreteSet* m_meaning; // owned; null until an update succeeds

  private:
    friend class CRuleBase;
    // The settings object the meaning was made with: a meaning carried over
    // to new rules is kept only for that object, whatever variable holds it.
    const CSettings* m_meaningSettings = nullptr;
};

// The value of a Takagi-Sugeno succedent cell: a0 + a1*x1 + ... + an*xn.
class CLinCValue : public CValue
{
  public:
    // Takes over the text and the nAnt + 1 coefficients (released with delete[]).
    CLinCValue(char* expression, int varIndex, double* coefs);
    ~CLinCValue() override;

    // Renews the coefficients for the current number of antecedents, so that
    // a base that gained an antecedent never has them written past their end.
    void update(CRuleBase* rb) override;
    // a0 when constOnly is nonzero, else a0 + a1*x[0] + ... + an*x[n-1].
    double getValue(InfInput x, int n, int constOnly) const;

    double* m_coefs;
};

// The syntax error of a rule base: which of its cells do not parse. Thrown by
// pointer; the catcher deletes it, also through an ESyntax*.
class ESyntaxRB : public ESyntax
{
  public:
    // Takes over the grids: nRules x nAnt bytes, rule r and antecedent k at
    // r*nAnt + k, and nRules x nSuc bytes likewise; 1 marks a cell that does
    // not parse. Their sizes are those of rb at this moment.
    ESyntaxRB(CRuleBase* rb, char* errAnt, char* errSuc);
    // Takes the grids and the rule base over; the source is left with none.
    ESyntaxRB(ESyntaxRB& other);
    ESyntaxRB& operator=(const ESyntaxRB&) = delete;
    ~ESyntaxRB() override;

    // Writes "syntax error in rulebase term(s):" and one line per rule to the
    // standard output: 'x' for a marked cell, '.' for a good one, the
    // antecedents, '|', the succedents.
    void display();

    char* m_errAnt;        // released with delete[]
    char* m_errSuc;        // released with delete[]
    CRuleBase* m_ruleBase; // not owned

  private:
    // The grid shape, so that display never reads past the grids even when
    // the rule base has changed since.
    int m_nRules;
    int m_nAnt;
    int m_nSuc;
};

class CRuleBase
{
  public:
    static constexpr int noVariable = 16777216;

    // The learning road's constructor: entry e of the nAnt + nSuc names and
    // kinds becomes an antecedent (kind 0) or a succedent (kind 1) with
    // CLinguisticSettings on dimension e of the universe and disc samples; an
    // entry of another kind adds no variable. Names are copied; the universe
    // stays the caller's. Perception-based logical deduction, no rules yet.
    CRuleBase(int nAnt, int nSuc, char** names, int* kinds, CUniverse* universe, int disc);
    // Antecedent "X" and succedent "Y" on [0, 1] with the one rule "me" ->
    // "me" (linguistic) or "me" -> "0.5" (Takagi-Sugeno and singleton).
    explicit CRuleBase(enums::typeOfBase type);
    // No variables, no rules and no inference method.
    CRuleBase();
    // Reads the rule-base text file at path; the base is named after path.
    // Keys count only where a line begins (after blanks) and outside the
    // comment block, from the first "!COMMENT!" that begins a line to the
    // first "!END_COMMENT!" after it, which holds the description.
    // A file that cannot be read or is malformed throws ESyntax* (an
    // ESyntaxRB* when cells do not parse, its rule base then null) and no
    // rule base is made.
    explicit CRuleBase(char* path);
    CRuleBase(const CRuleBase&) = delete;
    CRuleBase& operator=(const CRuleBase&) = delete;
    ~CRuleBase();

    void initialSettings();

    // Data model.
    int nAntVar() const { return m_antVars.GetSize(); }
    int nSucVar() const { return m_sucVars.GetSize(); }
    // The length of antecedent 0's column; 0 without antecedents.
    int nRules() const;
    // Succedent number j as a variable index, and a succedent's variable
    // index as its number: the one mapping is its own inverse.
    static constexpr int sucVarIndex(int j) { return -1 - j; }
    static constexpr int sucNumber(int v) { return -1 - v; }
    int minVarIndex() const { return -nSucVar(); }
    int maxVarIndex() const { return nAntVar() - 1; }
    CFuzzyVariable* getFVar(int v) const;
    char* getVarName(int v) const;
    CSettings* getVarSet(int v) const;
    int getVarDisc(int v) const;
    double getVarContextLow(int v) const;
    double getVarContextHigh(int v) const;
    enums::typeOfBase getTypeOfBase() const { return m_typeOfBase; }
    void setTypeOfBase(enums::typeOfBase type) { m_typeOfBase = type; }
    char* getAntExpression(int i, int r) const;
    // j is the succedent number, not a variable index.
    char* getSucExpression(int j, int r) const;
    // Kept by the pool value; null while the cell has no meaning.
    CFuzzyDiscreteSet* getSucDiscMeaning(int j, int r) const;
    // At a crisp value, which must lie in the antecedent's context.
    double getAntMembDeg(int i, int r, double x) const;
    // At a sample index.
    double getAntMembDeg(int i, int r, int s) const;
    double getSucMembDeg(int j, int r, int s) const;
    // Copies the nAnt crisp inputs into m_input.
    void updateInput(InfInput in);

    // Meanings.
    // Recomputes every pool value, then the sharpness, and renews the input
    // buffer. Throws ESyntaxRB* marking every cell whose text does not
    // parse; every other value is still updated.
    void updateMeanings();
    // Per rule: the 16-bit sum of the sharpness of its linguistic antecedent
    // cells, 0 when any of them has sharpness 0. Returns 0.
    int computeSharpness();

    // Rules and pool.
    // The pool index of the value for text in variable v, shared when one
    // fits, else new; its count goes up by one. text is copied.
    int indexOf(const char* text, int v);
    // Replaces every rule by those of the list, in order, and updates the
    // meanings. Throws std::invalid_argument, changing nothing, when a rule
    // does not hold one text per variable.
    void setRules(const Rules& rules);
    // Rebuilds the rules from n rows of 1 + nAnt + nSuc cells, row after
    // row: the active flag, the antecedent texts, the succedent texts. A flag
    // cell is active unless it is null or begins with '0'. Every old pool
    // value is freed. The meanings are left to the next update.
    void rebuildPool2(char** table, int n);
    // The same from a column-major table: cell (r, c) at c*n + r.
    void rebuildPool(char** table, int n);
    // The first index from minVarIndex up to (not including) v whose
    // variable holds settings; noVariable when none does.
    int aliasBase(CSettings* settings, int v) const;
    // The first index whose variable has this name; noVariable when none.
    int indexByVarName(const char* name) const;
    // Takes var over as the last antecedent, each rule's cell taking the
    // text of variable from's cell; then updates the meanings. Returns 0.
    int addFVar(CFuzzyVariable* var, int from);
    // Frees the variable, its cells' share of the pool and its settings
    // unless another variable still holds them. The per-rule arrays stay.
    // Returns 0.
    int deleteFVar(int v);

    // Inference entry.
    // Clamps the crisp inputs in the caller's array to the antecedent
    // contexts, infers and defuzzifies; the output of succedent 0. Throws
    // std::logic_error for a base without antecedents, succedents or methods
    // (or with a method for fuzzy input)
    // and std::domain_error for an input that is not finite (the array is
    // then left as it was).
    double doInference(InfInput in);
    void boundInput(InfInput in);
    void setUseFilter(bool on);
    void updateFilter() {}
    // No inference consults the filter.
    double filteredInference(InfInput* in);

    // Merging and listing (rulebase_merge.cpp).
    // Compares the cell of variable vA in rule rA with the cell of vB in rule
    // rB: -1 when either is not one parsed expression (so such a cell differs
    // even from itself), 100 for other atomic terms, for small, medium and
    // big the result of CLingTerm::cmpLingTerms (0 the same, 1 the first is
    // narrower, 2 the second, 100 incomparable), else the byte-wise
    // comparison of the texts (0 when equal).
    int cmpExpressions(int vA, int rA, int vB, int rB) const;
    // 0 when rules a and b stand in the relation of type, else -1: 0 the
    // same antecedents and succedents, 1 the same antecedents and other
    // succedents, 2 other antecedents and the same succedents, -1 both
    // other, any other type always.
    int testSameness(int a, int b, int type) const;
    // The groups of rules that stand in the relation of type with the group's
    // first rule, in the order of their first rule, each rule in one group at
    // most; null when there is none. The array and its groups are the
    // caller's.
    CTypedPtrArray<CPtrArray, CArray<int, int>*>* findIdenticalRules(int type) const;
    // Replaces each group of rules with the same antecedents and other
    // succedents by one rule with the antecedent texts of its last member
    // and the succedent "about x", x the context point of the mean typical
    // value of the members' succedents; the merged rules come first, every
    // rule becomes active. 1 when the rules changed, 0 when there was nothing
    // to merge or the base has not one evaluative succedent. Throws
    // std::invalid_argument, the rules unchanged, for a member whose
    // succedent names no evaluative expression. The argument has no effect.
    int mergeInconsistentRules(int);
    // One table row per rule: "\t<number>\t&\t", "#" for an inactive rule,
    // the cells separated by "\t&\t" with an arrow cell between antecedents
    // and succedents, then two backslashes and a line feed.
    std::string getRules() const;
    // "a1 | a2 => s1" into dst, which must have room for the whole line.
    // Returns 0.
    int rule2str(int r, char* dst) const;

    // Text file (rulebase_file_writer.cpp; the reader in rulebase_file.cpp).
    // Writes the base to path (created or replaced): 0, or -1 when the file
    // cannot be written, the file at path then left as it was. A base that
    // would not read back as it is
    // throws std::invalid_argument ("Cannot save the rule base: ..." saying
    // what and why) before the file is opened, so nothing is written:
    // - a description that holds "!END_COMMENT!", or begins or ends with a
    //   carriage return (read as part of the line break around it);
    // - no inference or no defuzzification method, or one that no row of
    //   m_infTable or m_defTable holds (the file names a method by its key);
    // - the Takagi-Sugeno inference method in a linguistic base, or another
    //   in a Takagi-Sugeno or singleton one; linear combinations other than
    //   as the settings of such a base's succedents, or other settings
    //   there (also as an alias);
    // - a variable name that is empty, begins with a blank, or holds a ','
    //   or a line break (the reader skips the blanks after "name=" and ends
    //   the name at either);
    // - a name of a user term that the block writes when it holds a ',' or
    //   a line break, ends with a blank, begins with one (but the first
    //   name), or is empty (but the first of several);
    // - a cell text that is empty, or holds a '"' or a line break, or that
    //   the settings its variable reads back with do not read (such as the
    //   "nonsense words" that a failing setRules leaves, or an "about x" out
    //   of the context), naming the rule, the cell and why;
    // - triang settings whose user terms do not begin with the triangles of
    //   their context, which the reader makes again: only the terms after
    //   those are written;
    // - settings of a kind without a block ("basic"), or a context that is
    //   no interval of finite width even in all its digits (a bound is
    //   written with six digits where they read back as a context, for
    //   linguistic settings as a symmetric one exactly when it is, in which
    //   every cell of the variables that the block's settings serve still
    //   reads, such as an "about x" near a bound; else with the digits that
    //   give the bound back exactly);
    // - samples outside 2 to 100000 in a linguistic block, or samples of a
    //   triang or linc variable other than those its block reads back with,
    //   the samples of the last block before it that sets some (a variable
    //   that shares settings but not samples is written in full, not as an
    //   alias);
    // - base parameters, or parameters of a user term that the block writes,
    //   that single precision does not read back as valid (each is written
    //   as the value the reader will hold, in six digits that give it back:
    //   a normal value's own, below single precision's normal range those
    //   of the value read, so that 1e-40 is written 9.99995e-41 and 1e-107
    //   0; where those would not read back as valid, the single precision
    //   values in six digits, else in nine). A file read back and written
    //   again is the same text.
    // The whole text is made before any file is opened, and written to a
    // new file in the path's folder that is renamed over the path once it
    // is whole, so that no failure leaves a file that stood there cut short
    // (and none leaves the new file behind). A symbolic link stays and its
    // target is replaced; the file replaced keeps its owner, group and
    // permission bits, a new one gets the umask's as from fopen. Written in
    // place instead, where a failure can still cut it: a path that is no
    // regular file (a device, a pipe), a file of several names, one whose
    // owner a new file of the saver's cannot take on, and one in a folder
    // that takes no new file or lets no rename replace it.
    // One base is written as the format has it and refused on reading: a
    // base without rules, whose "NumberOfRules=0" the reader takes for a
    // damaged file.
    int savetofile(char* path);
    // Writes the base to f and closes it: 0, or -1 when a write failed. A
    // base that savetofile refuses throws the same, f closed and written to
    // by nothing.
    int save(FILE* f);
    // Writes the block of antecedent (side 0) or succedent (side 1) n as
    // savetofile writes it into the file, and flushes f, which stays open:
    // 0, or -1 when the write or the flush failed (or f had failed before,
    // its error flag set). Throws as savetofile,
    // writing nothing, for a block that would not read back, and for an
    // alias when the block it names would not; the other blocks do not
    // count. Throws std::out_of_range, writing nothing, for a side or an n
    // that names no variable.
    int writeFVar(FILE* f, int side, int n);
    // The key of the first table row holding the method; "" when none does.
    static const char* getInfName(TInfMethod fn);
    static const char* getDefName(TDefuzzMethod fn);

    // Analysis and sub-bases (rulebase_analysis.cpp). Groups are returned
    // as by findIdenticalRules: the array and its groups are the caller's.
    // The antecedents of rules a and b: 0 the same, 1 a's are narrower, 2
    // b's are, 100 neither (also when a cell differs in text only).
    int cmpAntecedents(int a, int b) const;
    // 1 when another rule has the same antecedents and other succedents.
    int isInconsistent(int r) const;
    // 1 when another rule with the same text in succedent 0 has broader
    // antecedents.
    int isRedundantWRTAnt(int r) const;
    // Groups of rules with one conclusion whose antecedents are broader than
    // those of the group's first rule.
    CTypedPtrArray<CPtrArray, CArray<int, int>*>* findRedundantRulesFromExpreswrtAnt() const;
    // Groups of rules with the same antecedents whose conclusions differ in
    // the hedge only, the sharpest conclusion first.
    CTypedPtrArray<CPtrArray, CArray<int, int>*>* findRedundantRulesFromExpreswrtSucc() const;
    // Returns 0 and changes nothing.
    int findRedundantRulesFromMeanings(int) const;
    // A new rule base, the caller's, of the rules with a nonzero entry in
    // rules (all when null) over the variables with a nonzero role (one entry
    // per variable, antecedents first: 1 antecedent, 2 succedent; null keeps
    // every variable in its place). Every rule taken is active; the meanings
    // are left to the next update. Throws std::invalid_argument, making
    // nothing, for a role other than 0, 1 or 2, for a chosen variable whose
    // settings are neither linguistic, triang nor linear combinations, and
    // for role 1 of a variable of linear combinations.
    CRuleBase* createDescriptionFrom(int* rules, int* roles) const;

    static const TInfMethodRow m_infTable[infTableSize];
    static const TInfMethodRow m_infCrispTable[infCrispTableSize];
    static const TInfMethodRow m_infSingleTable[infSingleTableSize];
    static const TDefuzzMethodRow m_defTable[defTableSize];

    bool m_useFilter;
    char* m_description;
    char* m_name;
    enums::typeOfBase m_typeOfBase;
    double m_virtMaxHigh;
    double m_virtMaxLow;
    TInfMethod m_infMethod;
    TDefuzzMethod m_defuzzMethod;
    CTypedPtrArray<CPtrArray, CFuzzyVariable*> m_antVars;
    CTypedPtrArray<CPtrArray, CFuzzyVariable*> m_sucVars;
    CTypedPtrArray<CPtrArray, CValue*> m_pool; // a freed value leaves a null slot
    double* m_input;                           // nAnt values, released with delete[]
    int m_smoothGrid;
    unsigned short* m_sharpness; // nRules values, released with delete[]
    int m_firedCount;            // -1 until an inference has run
    char* m_fired;               // nRules values, released with delete[]
    char* m_active;              // nRules values, released with delete[]

  private:
    // What the meanings of a settings object's texts depend on, as far as it
    // can be seen from outside: its context and polarity, its words and
    // their sets, and for evaluative settings the term table and the hedge
    // constants.
    struct SettingsStamp {
        const CSettings* settings = nullptr;
        std::vector<double> numbers;
        std::vector<const void*> parts;
        bool operator==(const SettingsStamp& other) const
        {
            return settings == other.settings && numbers == other.numbers && parts == other.parts;
        }
    };
    static SettingsStamp stampOf(const CSettings* settings);
    // The stamps of the settings of every variable, one per settings object.
    std::vector<SettingsStamp> currentStamps() const;
    // The settings, of those stamped in current, that are as they were when
    // the meanings were last computed.
    std::vector<const CSettings*> unchangedSettings(const std::vector<SettingsStamp>& current) const;
    // Appends a new value for text in variable v with a count of 1.
    int appendValue(const char* text, int v);

    // What reading a cell text as one evaluative expression gave: the
    // record's term, hedge and sign, and its sharpness.
    struct ParsedCell {
        bool parsed = false;
        int term = 0;
        int hedge = 0;
        int sign = 0;
        int sharpness = 0;
    };
    // The reading of text in settings (not parsed when they are no
    // CBasicSettings or the text is no evaluative expression), kept per
    // settings object and text, since the merge and every sharpness
    // computation read the same texts again.
    const ParsedCell& parsedCell(CSettings* settings, const char* text) const;
    // Drops the kept readings unless they were made with the settings as
    // stamps says they are now; called before a run of parsedCell.
    void keepReadingsFor(const std::vector<SettingsStamp>& stamps) const;
    // Computes the sharpness, the settings being as stamps say.
    void computeSharpness(const std::vector<SettingsStamp>& stamps);
    mutable std::unordered_map<std::string, ParsedCell> m_parsedCells;
    mutable std::vector<SettingsStamp> m_parsedStamps;

    // The stamps of the settings as the last meaning update found them: every
    // meaning the pool holds was computed with settings in that state, unless
    // they have changed since.
    std::vector<SettingsStamp> m_meaningStamps;
    // Per pool slot: 1 where the value took over the meaning of an equal
    // value of the rules it replaced, so that the next meaning update need
    // not compute it again while its variable still holds the settings and
    // the number of samples the meaning was made with.
    std::vector<char> m_carried;

    // The pool value of variable v's cell in rule r, which must be linguistic.
    CFuzValue* fuzValue(int v, int r) const;
    // The meaning of variable v's cell in rule r.
    CFuzzyDiscreteSet* cellMeaning(int v, int r) const;
    // Appends a new variable made of a copy of name, settings and disc.
    void appendVariable(const char* name, CSettings* settings, int disc, bool antecedent);
    // Frees every pool value and empties the pool and the columns.
    void clearPool();
    // New per-rule arrays for n rules: fired and sharpness zeroed, active
    // from flags (all 1 when flags is null).
    void allocRuleArrays(int n, const char* flags);
    void freeRuleArrays();
    // Lets the pool values made for the variable at index removed, now
    // gone, refer to a variable that still exists.
    void reindexPool(int removed);
    // Everything the destructor frees; also undoes a constructor that fails.
    void destroy();
};
