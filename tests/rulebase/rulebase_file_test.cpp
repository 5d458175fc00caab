/*
 * Exercises writing a CRuleBase as text with savetofile, save and writeFVar, and reading such text
 * back through the constructor that takes a path. The RuleBaseFile fixture gives each test its own
 * temporary folder and helpers: saved returns what a save wrote, read and refusal turn a thrown
 * ESyntax into a failure or a record, and expectRoundTrip saves, reads, saves again and compares
 * the texts, the variables and rules, and inference on a grid. Free helpers build bases by hand,
 * from learned data or with linear-combination succedents. The tests pin the exact format, the
 * messages for malformed files, how numbers keep their value, aliases, user terms and locale, and
 * how a save treats the file at its path and refuses a base whose text would not read back.
 */
#include "rulebase/rulebase_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzzy/linc_settings.h"
#include "fuzzy/linguistic_settings.h"
#include "fuzzy/parametric_sets.h"
#include "fuzzy/settings.h"
#include "fuzzy/syntax_error.h"
#include "kit/vector/doublevector.h"
#include "rulebase/create_rulebase.h"
#include "rulebase/defuzzification_methods.h"
#include "rulebase/inference_methods.h"
#include "rulebase/rulebase.h"
#include "rulebase/rules.h"

namespace fs = std::filesystem;

namespace
{

// Base parameters for a case about the first two; the other two keep the
// order that the settings require.
ATBasePar baseParameters(double smc2, double mea1)
{
    ATBasePar par;
    par.m_smc2 = smc2;
    par.m_mea1 = mea1;
    // Written after the first two as lingparams=smc2 mea1 centOfTerms bic1; 0.4 and 0.94 lie above
    // any first two a case passes, so the four stay in the increasing order the reader requires.
    par.m_centOfTerms = 0.4;
    par.m_bic1 = 0.94;
    return par;
}

// A fresh folder per test under the system's temporary directory, removed with all it holds
// afterwards, and helpers that save into it, read from it and compare bases.
class RuleBaseFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the buffer itself becomes the folder's
        // path; if no folder can be made, the test stops here.
        std::string pattern = (fs::temp_directory_path() / "kelvaro-rbfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    // remove_all takes the folder with every file and link a test left in it.
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    std::string write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps line breaks and carriage returns exactly as given; the stream is a
        // temporary, so the file is closed and complete before the path is returned.
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    static std::string slurp(const std::string& file)
    {
        // The whole file is read in binary mode, so a carriage return shows in a comparison.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A refused save throws the message and leaves the file that stood at
    // its path as it was; returns that path.
    std::string expectSaveRefused(CRuleBase& rb, const std::string& message) const
    {
        // The file at the path holds kept before the call and must hold exactly that afterwards,
        // so a refused save neither truncates nor replaces it.
        const std::string there = write("there.rb", "kept\n");
        std::string target = there;
        try {
            // savetofile takes a non-const char pointer, hence the copy.
            rb.savetofile(target.data());
            // Reached only when no exception came; the file's content is printed to show what was
            // written.
            ADD_FAILURE() << "saved:\n" << slurp(there);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(slurp(there), "kept\n");
        return there;
    }

    std::string saved(CRuleBase& rb, const std::string& name = "saved.rb") const
    {
        std::string file = path(name);
        // 0 means success; the tests on failing saves expect -1.
        EXPECT_EQ(rb.savetofile(file.data()), 0);
        return slurp(file);
    }
    // The text a save of rb writes, leaving no file behind.
    std::string fileText(CRuleBase& rb) const
    {
        // The scratch file is removed again, so a later folderNames sees only the files the test
        // made itself.
        const std::string text = saved(rb, "expected.rb");
        fs::remove(path("expected.rb"));
        return text;
    }

    // Reads the file; a syntax error fails the test with its message.
    static std::unique_ptr<CRuleBase> read(std::string file)
    {
        try {
            // The constructor reads the file at the path and throws ESyntax by pointer when it
            // cannot.
            return std::make_unique<CRuleBase>(file.data());
        } catch (ESyntax* e) {
            // Takes ownership of the thrown object, so it is deleted on every way out of the
            // handler.
            std::unique_ptr<ESyntax> error(e);
            ADD_FAILURE() << "read failed: " << (e->m_message ? e->m_message : "") << " | "
                          << (e->m_text ? e->m_text : "");
        }
        // Null after a failure; callers check it with ASSERT_TRUE before use.
        return nullptr;
    }

    // thrown says whether an ESyntax came; hasText tells a null m_text from an empty one, which
    // text alone cannot.
    struct Refusal {
        bool thrown = false;
        std::string message;
        bool hasText = false;
        std::string text;
    };

    static Refusal refusal(std::string file)
    {
        Refusal r;
        try {
            // Built only to be thrown away; when nothing is thrown, the record keeps thrown false.
            CRuleBase rb(file.data());
        } catch (ESyntax* e) {
            std::unique_ptr<ESyntax> error(e);
            r.thrown = true;
            r.message = e->m_message ? e->m_message : "";
            r.hasText = e->m_text != nullptr;
            r.text = e->m_text ? e->m_text : "";
        }
        return r;
    }

    // Save, read back and save again: both texts equal, and the read-back base
    // infers as the original at a grid of inputs.
    void expectRoundTrip(CRuleBase& rb, const std::string& label)
    {
        SCOPED_TRACE(label);
        // The first save goes to first.rb, which several tests read again after this helper
        // returns.
        const std::string first = saved(rb, "first.rb");
        std::unique_ptr<CRuleBase> back = read(path("first.rb"));
        ASSERT_TRUE(back);
        // The read-back base must write byte for byte the same text, so reading keeps everything
        // the writer puts in.
        EXPECT_EQ(saved(*back, "second.rb"), first);
        // The read-back base is named after the path it was read from.
        EXPECT_STREQ(back->m_name, path("first.rb").c_str());
        expectSameParts(rb, *back);
        expectSameInference(rb, *back);
    }

    // What the file holds besides the numbers: the header, the names, the
    // user terms and the rules. An empty description is written as none.
    static void expectSameParts(const CRuleBase& a, const CRuleBase& b)
    {
        // A null and an empty description both compare as (none), since an empty one is written as
        // none.
        auto description = [](const CRuleBase& rb) {
            return rb.m_description && rb.m_description[0] ? std::string(rb.m_description) : "(none)";
        };
        EXPECT_EQ(description(b), description(a));
        EXPECT_EQ(b.getTypeOfBase(), a.getTypeOfBase());
        EXPECT_EQ(b.m_useFilter, a.m_useFilter);
        ASSERT_EQ(b.nAntVar(), a.nAntVar());
        ASSERT_EQ(b.nSucVar(), a.nSucVar());
        ASSERT_EQ(b.nRules(), a.nRules());
        // minVarIndex to maxVarIndex covers every variable, the succedents by negative index as
        // elsewhere in these tests.
        for (int v = a.minVarIndex(); v <= a.maxVarIndex(); ++v) {
            EXPECT_STREQ(b.getVarName(v), a.getVarName(v)) << "variable " << v;
            EXPECT_EQ(b.getVarDisc(v), a.getVarDisc(v)) << "variable " << v;
            EXPECT_EQ(userTerms(b.getVarSet(v)), userTerms(a.getVarSet(v))) << "variable " << v;
        }
        for (int r = 0; r < a.nRules(); ++r) {
            // Inactive rules are written behind a '#', and the flag must come back.
            EXPECT_EQ(b.m_active[r], a.m_active[r]) << "rule " << r;
            for (int i = 0; i < a.nAntVar(); ++i)
                EXPECT_STREQ(b.getAntExpression(i, r), a.getAntExpression(i, r)) << "rule " << r;
            for (int j = 0; j < a.nSucVar(); ++j)
                EXPECT_STREQ(b.getSucExpression(j, r), a.getSucExpression(j, r)) << "rule " << r;
        }
    }

    // Each user term as its names and its set's type, one line per term.
    static std::vector<std::string> userTerms(CSettings* settings)
    {
        std::vector<std::string> terms;
        // Settings that are not CBasicSettings give an empty list.
        auto* basic = dynamic_cast<CBasicSettings*>(settings);
        for (int t = 0; basic && t < basic->m_userTerms.GetSize(); ++t) {
            std::string line;
            // m_names ends in a null pointer; a null m_names counts as no names.
            for (char** name = basic->m_userTerms[t]->m_names; name && *name; ++name)
                line += std::string("[") + *name + "]";
            // A line such as [low][lo] triang: each name in brackets, then the set's type name.
            terms.push_back(line + " " + basic->m_userTerms[t]->m_element->getName());
        }
        return terms;
    }

    static void expectSameInference(CRuleBase& a, CRuleBase& b)
    {
        ASSERT_EQ(a.nAntVar(), b.nAntVar());
        // Without an antecedent or a succedent there is nothing to compare.
        if (a.nAntVar() == 0 || a.nSucVar() == 0)
            return;
        // The smooth defuzzification runs 81 inferences per antecedent, 81 to
        // the power of their number in all; a coarser grid keeps it short.
        a.m_smoothGrid = b.m_smoothGrid = 10;
        // The tolerance scales with the first succedent's width, giving 2e-5 for a context of <-1,
        // 1>.
        const double width = a.getVarContextHigh(-1) - a.getVarContextLow(-1);
        const int steps = 7;
        // An odometer of 7 steps per antecedent, 7 to the power of their number in all: 343 points
        // for three antecedents.
        std::vector<int> index(static_cast<std::size_t>(a.nAntVar()), 0);
        for (;;) {
            // Each base gets its own copy of the point, since doInference takes a writable
            // pointer.
            std::vector<double> x(index.size()), y(index.size());
            for (int i = 0; i < a.nAntVar(); ++i) {
                const double lo = a.getVarContextLow(i), hi = a.getVarContextHigh(i);
                // Divided first: a width near the largest double times the
                // index would overflow.
                x[i] = y[i] = index[i] == steps - 1 ? hi : lo + (hi - lo) / (steps - 1) * index[i];
            }
            // The file keeps six digits of bounds and single-precision
            // parameters, so the two may differ by rounding only.
            EXPECT_NEAR(a.doInference(x.data()), b.doInference(y.data()), 1e-5 * width) << "at " << x[0];
            // Increments the first digit and carries into the next at 7; a carry past the last
            // antecedent means every point has been visited.
            int i = 0;
            while (i < a.nAntVar() && ++index[i] == steps)
                index[i++] = 0;
            if (i == a.nAntVar())
                break;
        }
    }

    // The absolute path of this test's folder, set in SetUp.
    fs::path dir;
};

void addVariable(CRuleBase& rb, const char* name, CSettings* settings, int disc, bool antecedent)
{
    // The name is strdup'ed; handing one settings object to several variables makes them share it,
    // which the writer shows as alias(...) in the later blocks.
    auto* var = new CFuzzyVariable(strdup(name), settings, disc);
    (antecedent ? rb.m_antVars : rb.m_sucVars).Add(var);
}

void setRules(CRuleBase& rb, const std::vector<std::vector<std::string>>& rows,
              const std::vector<bool>& flags = {})
{
    // The Rules flag is false here. Each row becomes a Rule whose own flag, taken from flags or
    // true when flags is empty, comes back as m_active, as the handmade base's third rule shows.
    Rules rules(false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Rule rule(flags.empty() || flags[r]);
        rule.terms = rows[r];
        rules.insert(rule);
    }
    // setRules parses the cells, and a cell that does not parse makes it throw ESyntaxRB, which
    // the test on refused cells relies on.
    rb.setRules(rules);
}

void addUserTermTo(CBasicSettings& s, CFuzzyParamSet* set, std::vector<const char*> names)
{
    // Value-initialized, so the slot after the last name stays null and ends the list as the loops
    // over m_names expect.
    char** list = new char*[names.size() + 1]();
    for (std::size_t i = 0; i < names.size(); ++i)
        list[i] = strdup(names[i]);
    // The term is appended after those the settings already hold, such as the built-in triangles
    // of triang settings.
    s.m_userTerms.Add(new CUserTerm(set, list));
}

doubleMatrix learningData()
{
    // Two lags of a seasonal pattern with a trend; every context bound is
    // short in decimal, so the file keeps it exactly.
    const double pattern[] = {12, 15, 14, 18, 22, 25, 24, 20, 17, 14, 13, 16};
    // Each row holds three consecutive values of the 12-step pattern, raised by 1 every four
    // positions: row 0 is 12, 15, 14 and row 4 is 23, 26, 25.
    const int rows = 60;
    doubleMatrix m(rows, 3);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c)
            m(r, c) = pattern[(r + c) % 12] + (r + c) / 4;
    return m;
}

// The base of the round trips: antecedents with user terms, an
// alias, triang settings and a bipolar succedent.
std::unique_ptr<CRuleBase> handmadeBase()
{
    auto rb = std::make_unique<CRuleBase>();
    // A default base has no inference method, and a save refuses a base without one.
    rb->m_infMethod = LLogInfPreCrisp;
    // Two lines test that the comment block keeps an inner line break.
    rb->m_description = strdup("Hand-made base\nwith two lines");
    auto* x = new CLinguisticSettings(0, 10);
    addUserTermTo(*x, new CFuzzyTriangSet(0, 2, 4, 0, 10), {"low", "lo"});
    auto* g = new CFuzzyGaussianSet(0, 10);
    const double gp[4] = {0.5, 4, 6, 0.5};
    // Four Gaussian parameters, written back in this order as parameters= 0.5 4 6 0.5.
    g->setParams(gp);
    addUserTermTo(*x, g, {"bump"});
    addVariable(*rb, "x", x, 51, true);
    addVariable(*rb, "x2", x, 51, true); // shares x's settings: an alias
    // Triang settings on <-6, 6> bring seven built-in terms, which the writer leaves out and the
    // reader makes again.
    addVariable(*rb, "t", new CTriangSettings(-6, 6), 51, true);
    auto* y = new CLinguisticSettings(-1, 1);
    // A quadratic set, written with six parameters, on the context <-1, 1>.
    addUserTermTo(*y, new CFuzzyQuadraticSet(-1, -0.5, 0, 0.2, 0.5, 1, -1, 1), {"q"});
    addVariable(*rb, "y", y, 101, false);
    // Three antecedent cells and the succedent per row; rule 2 is inactive, so its line begins
    // with '#'.
    setRules(*rb,
             {{"ve sm", "low", "+sm", "-bi"},
              {"bump or low", "not lo", "ve +me", "q"},
              {"bi", "ex bi", "ze", "about 0.5"},
              {"ml me", "undef", "ro -sm", "ze"}},
             {true, true, false, true});
    return rb;
}

std::unique_ptr<CRuleBase> takagiBase(enums::typeOfBase type)
{
    auto rb = std::make_unique<CRuleBase>();
    // The type is written as TypeOfDescription and decides which settings and which inference
    // method the reader accepts.
    rb->setTypeOfBase(type);
    rb->m_infMethod = LLinCInfCrispSet;
    rb->m_defuzzMethod = SimpleCOG;
    addVariable(*rb, "a", new CLinguisticSettings(0, 1), 21, true);
    addVariable(*rb, "b", new CTriangSettings(0, 10), 21, true);
    addVariable(*rb, "z", new CLinCSettings(-10, 10), 21, false);
    // Succedent cells are linear combinations of x1 and x2, the antecedents by position, or a
    // constant; x3 would be out of range, as a later test shows.
    setRules(*rb, {{"sm", "sm", "2 + 3*x1 - x2"}, {"bi", "me", "-x2*0.5 + 1e-3 x1"}, {"me", "bi", "0.5"}});
    return rb;
}

} // namespace

TEST_F(RuleBaseFile, LearnedBaseRoundTrips)
{
    std::unique_ptr<CRuleBase> rb(wexal::create_rulebase(learningData()));
    // More than three rules, so the round trip covers a base of some size.
    ASSERT_GT(rb->nRules(), 3);
    // The round trip writes first.rb and second.rb; saved then writes saved.rb for the key checks
    // below.
    expectRoundTrip(*rb, "learned");
    const std::string text = saved(*rb);
    // A learned base writes these keys and no user terms.
    EXPECT_NE(text.find("InfMethod=Logical_Deduction\n"), std::string::npos);
    EXPECT_NE(text.find("DefuzzMethod=SimpDefuzzLingExpression\n"), std::string::npos);
    // The default base parameters of a learned variable, in the order written.
    EXPECT_NE(text.find(" lingparams=0.05 0.304 0.4 0.94\n"), std::string::npos);
    EXPECT_EQ(text.find("UserTerm"), std::string::npos);
    // rfind from position 0 tests a prefix: the file begins with the description's comment block
    // and then the type line.
    EXPECT_EQ(text.rfind("!COMMENT!\nAhoj\n!END_COMMENT!\n\nTypeOfDescription=linguistic\n", 0), 0u);
}

TEST_F(RuleBaseFile, HandmadeBaseWithUserTermsAliasAndTriangRoundTrips)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    expectRoundTrip(*rb, "handmade");
    // The saved text is copied to a new name, so the read sees the same file under another path.
    std::unique_ptr<CRuleBase> back = read(write("h.rb", saved(*rb)));
    ASSERT_TRUE(back);
    // The alias shares its target's settings object again.
    EXPECT_EQ(back->getVarSet(1), back->getVarSet(0));
    EXPECT_EQ(back->getVarDisc(1), 51);
    EXPECT_STREQ(back->m_description, "Hand-made base\nwith two lines");
    EXPECT_EQ(back->m_active[2], 0);
    EXPECT_EQ(back->m_active[3], 1);
    auto* x = dynamic_cast<CBasicSettings*>(back->getVarSet(0));
    ASSERT_EQ(x->m_userTerms.GetSize(), 2);
    EXPECT_STREQ(x->m_userTerms[0]->m_names[0], "low");
    EXPECT_STREQ(x->m_userTerms[0]->m_names[1], "lo");
    // The names end in a null pointer after the second.
    EXPECT_EQ(x->m_userTerms[0]->m_names[2], nullptr);
    EXPECT_STREQ(x->m_userTerms[1]->m_element->getName(), "gaussian");
}

TEST_F(RuleBaseFile, TheWrittenTextIsTheFormat)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string text = saved(*rb);
    // The whole expected text. Variable blocks are numbered from 1, and an alias block holds only
    // name and settings. Triang settings write neither samples nor base parameters nor their
    // built-in terms. Each rule line starts with a blank when active and '#' when not, with '|'
    // between the antecedents and the succedent.
    const std::string want =
        "!COMMENT!\nHand-made base\nwith two lines\n!END_COMMENT!\n\n"
        "TypeOfDescription=linguistic\n"
        "InfMethod=Logical_Deduction\n"
        "DefuzzMethod=SimpDefuzzLingExpression\n"
        "UseFuzzyFilter=false\n\n"
        "NumberOfAntecedentVariables=3\n"
        "NumberOfSuccedentVariables=1\n"
        "NumberOfRules=4\n\n"
        "AntVariable1\n name=x\n settings=linguistic\n context=<0,10>\n"
        " discretization=51\n lingparams=0.05 0.304 0.4 0.94\n"
        " UserTerm\n  name=low, lo\n  type=triang\n  parameters= 0 2 4\n End_UserTerm\n"
        " UserTerm\n  name=bump\n  type=gaussian\n  parameters= 0.5 4 6 0.5\n End_UserTerm\n"
        "End_AntVariable1\n\n"
        "AntVariable2\n name=x2\n settings=alias(x)\nEnd_AntVariable2\n\n"
        "AntVariable3\n name=t\n settings=triang\n context=<-6,6>\nEnd_AntVariable3\n\n"
        "SucVariable1\n name=y\n settings=linguistic\n context=<-1,1>\n"
        " discretization=101\n lingparams=0.05 0.304 0.4 0.94\n"
        " UserTerm\n  name=q\n  type=quadratic\n  parameters= -1 -0.5 0 0.2 0.5 1\n"
        " End_UserTerm\nEnd_SucVariable1\n\n"
        "RULES\n"
        " \"ve sm\" \"low\" \"+sm\" | \"-bi\"\n"
        " \"bump or low\" \"not lo\" \"ve +me\" | \"q\"\n"
        "# \"bi\" \"ex bi\" \"ze\" | \"about 0.5\"\n"
        " \"ml me\" \"undef\" \"ro -sm\" | \"ze\"\n"
        "END_RULES\n";
    EXPECT_EQ(text, want);
}

TEST_F(RuleBaseFile, TakagiSugenoAndSingletonBasesRoundTrip)
{
    for (enums::typeOfBase type : {enums::takagi_sugeno, enums::singleton}) {
        std::unique_ptr<CRuleBase> rb = takagiBase(type);
        rb->setUseFilter(true);
        // _BaseNames gives the type's label for the trace.
        expectRoundTrip(*rb, _BaseNames[type]);
        std::unique_ptr<CRuleBase> back = read(write("ts.rb", saved(*rb)));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getTypeOfBase(), type);
        EXPECT_TRUE(back->m_useFilter);
        // The succedent's settings are linear combinations again after reading.
        EXPECT_TRUE(back->getVarSet(-1)->isLinC());
    }
}

TEST_F(RuleBaseFile, EveryMethodRowRoundTrips)
{
    // Every inference row that fits a linguistic base, with the default
    // defuzzification, then every defuzzification row.
    for (int i = 0; i < infTableSize; ++i) {
        // A row pairs the key written after InfMethod= with its function; LLinCInfCrispSet, the
        // Takagi-Sugeno method, is skipped because a linguistic base refuses it.
        const TInfMethodRow& row = CRuleBase::m_infTable[i];
        if (row.function == LLinCInfCrispSet)
            continue;
        std::unique_ptr<CRuleBase> rb = handmadeBase();
        rb->m_infMethod = row.function;
        const std::string first = saved(*rb, "m1.rb");
        // The row's key, not its function name, is what the file holds.
        EXPECT_NE(first.find(std::string("InfMethod=") + row.key + "\n"), std::string::npos) << row.key;
        std::unique_ptr<CRuleBase> back = read(path("m1.rb"));
        ASSERT_TRUE(back) << row.key;
        EXPECT_EQ(back->m_infMethod, row.function) << row.key;
        EXPECT_EQ(saved(*back, "m2.rb"), first) << row.key;
        // These two methods are left out of the inference check; the last test shows doInference
        // throwing logic_error for LZadInfFuz.
        if (row.function != LLogInfFuz && row.function != LZadInfFuz)
            expectSameInference(*rb, *back);
    }
    // Every defuzzification row with the handmade base; each must read back as its own function
    // and save the same text again.
    for (int d = 0; d < defTableSize; ++d) {
        const TDefuzzMethodRow& row = CRuleBase::m_defTable[d];
        std::unique_ptr<CRuleBase> rb = handmadeBase();
        rb->m_defuzzMethod = row.function;
        const std::string first = saved(*rb, "d1.rb");
        std::unique_ptr<CRuleBase> back = read(path("d1.rb"));
        ASSERT_TRUE(back) << row.key;
        // "SimpDefuzzLingExpression_COG" extends the key of another row and
        // still reads back as its own method.
        EXPECT_EQ(back->m_defuzzMethod, row.function) << row.key;
        EXPECT_EQ(saved(*back, "d2.rb"), first) << row.key;
        expectSameInference(*rb, *back);
    }
    std::unique_ptr<CRuleBase> ts = takagiBase(enums::takagi_sugeno);
    // A Takagi-Sugeno base writes the key of the row skipped above.
    EXPECT_NE(saved(*ts).find("InfMethod=Takagi-Sugeno Inference\n"), std::string::npos);
}

TEST_F(RuleBaseFile, MethodNamesAreLookedUpExactlyFirstThenByPrefix)
{
    struct Case {
        const char* value;
        TInfMethod inf;
    } const infCases[] = {
        {"Logical_Deduction", LLogInfPreCrisp},
        {"LLogInfPreCrisp", LLogInfPreCrisp},                // a code
        {"LZadInfCrispProd", LZadInfCrispProd},              // a code that extends another code
        {"LZadInfCrispProdX", LZadInfCrispMin},              // no exact row: the first prefix
        {"Fuzzy_Approximation-func_luk  ", LZadInfCrispLuk}, // trailing blanks do not count
        {"LLogInfFuzzy", LLogInfFuz},
    };
    struct DefCase {
        const char* value;
        TDefuzzMethod def;
    } const defCases[] = {
        {"SimpDefuzzLingExpression_COG", SimpDefuzDMRC_COG},
        {"SimpDefuzzLingExpression_COGX", SimpDefuzDMRC},
        {"SimpDefuzzLingExpression", SimpDefuzDMRC},
        {"MOM", MOM},
        {"DefuzDMRC", DefuzDMRC},
        {"Smooth Deffuz Ling Expr", SmoothDeffuzLingExpr},
    };
    // A minimal base of one antecedent and one succedent whose only varying parts are the two
    // method values.
    auto file = [](const std::string& inf, const std::string& def) {
        return "InfMethod=" + inf + "\nDefuzzMethod=" + def +
               "\nNumberOfAntecedentVariables=1\nNumberOfSuccedentVariables=1\nNumberOfRules=1\n"
               "AntVariable1\n name=x\n settings=linguistic\n context=<0,1>\n discretization=11\n"
               "End_AntVariable1\nSucVariable1\n name=y\n settings=linguistic\n context=<0,1>\n"
               " discretization=11\nEnd_SucVariable1\nRULES\n \"sm\" | \"bi\"\nEND_RULES\n";
    };
    // Each inference value is read with MOM as the defuzzification method.
    for (const Case& c : infCases) {
        std::unique_ptr<CRuleBase> rb = read(write("i.rb", file(c.value, "MOM")));
        ASSERT_TRUE(rb) << c.value;
        EXPECT_EQ(rb->m_infMethod, c.inf) << c.value;
    }
    for (const DefCase& c : defCases) {
        std::unique_ptr<CRuleBase> rb = read(write("d.rb", file("Logical_Deduction", c.value)));
        ASSERT_TRUE(rb) << c.value;
        EXPECT_EQ(rb->m_defuzzMethod, c.def) << c.value;
    }
    // getInfName and getDefName map a function back to its row's key, and null to an empty string.
    EXPECT_STREQ(CRuleBase::getInfName(LLinCInfCrispSet), "Takagi-Sugeno Inference");
    EXPECT_STREQ(CRuleBase::getInfName(nullptr), "");
    EXPECT_STREQ(CRuleBase::getDefName(SimpDefuzDMRC_COG), "SimpDefuzzLingExpression_COG");
    EXPECT_STREQ(CRuleBase::getDefName(nullptr), "");
}

namespace
{

// A small well-formed file; the malformed ones replace one piece of it.
const char* const goodFile = "!COMMENT!\nsmall base\n!END_COMMENT!\n"
                             "TypeOfDescription=linguistic\n"
                             "InfMethod=Logical_Deduction\n"
                             "DefuzzMethod=SimpDefuzzLingExpression\n"
                             "UseFuzzyFilter=false\n\n"
                             "NumberOfAntecedentVariables=2\n"
                             "NumberOfSuccedentVariables=1\n"
                             "NumberOfRules=2\n\n"
                             "AntVariable1\n name=x\n settings=linguistic\n context=<0,10>\n"
                             " discretization=101\n lingparams=0.05 0.304 0.4 0.94\n"
                             " UserTerm\n  name=low\n  type=triang\n  parameters= 0 2 4\n End_UserTerm\n"
                             "End_AntVariable1\n\n"
                             "AntVariable2\n name=w\n settings=alias(x)\nEnd_AntVariable2\n\n"
                             "SucVariable1\n name=y\n settings=linguistic\n context=<0,1>\n"
                             " discretization=101\nEnd_SucVariable1\n\n"
                             "RULES\n \"sm\" \"low\" | \"sm\"\n \"bi\" \"bi\" | \"bi\"\nEND_RULES\n";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Replaces the first occurrence only. A missing piece is reported as a failure and the text is
    // returned unchanged, so the case then reads the good file and its own checks fail too.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST_F(RuleBaseFile, TheGoodFileReads)
{
    std::unique_ptr<CRuleBase> rb = read(write("good.rb", goodFile));
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->nAntVar(), 2);
    EXPECT_EQ(rb->nRules(), 2);
    EXPECT_STREQ(rb->m_description, "small base");
    EXPECT_STREQ(rb->getAntExpression(1, 0), "low");
    double in[2] = {0, 0};
    // Only checks that inference runs and returns a value that is not negative.
    EXPECT_GE(rb->doInference(in), 0);
}

TEST_F(RuleBaseFile, MalformedFilesAreRefusedWithTheirMessage)
{
    struct Case {
        const char* from; // a piece of the good file
        const char* to;   // and what replaces it
        const char* message;
        const char* text; // the start of the error's text; null for none
    };
    // Each case replaces one piece of goodFile. Where a text is given, the error's m_text must
    // start at the place it names in the file, compared by prefix. Numbers just past a 32-bit
    // range test that a value is not cut short: 4294967297 is 2^32 + 1, which cut to 32 bits would
    // be 1, and 4294967298 would be 2, the right count of antecedents, yet both are refused. 1e39
    // lies beyond single precision.
    const Case cases[] = {
        {"END_RULES", "END", "bad file type", nullptr},
        {"=linguistic\nInf", "=fuzzy\nInf", "unknown type of description ", "fuzzy\nInf"},
        {"AntVariable1\n name=x", "AntVariable2\n name=x", "variables out of order", "AntVariable2\n name=x"},
        {"End_AntVariable1", "End_AntVariable3", "Variable dont match End_Variable", "AntVariable1\n name=x"},
        {"End_AntVariable1", "End_Ant", "missing: End_AntVariable", "AntVariable1\n name=x"},
        {"End_SucVariable1", "", "missing: End_SucVariable", "SucVariable1\n name=y"},
        {" name=w", " nome=w", "missing: name", nullptr},
        {" name=y\n settings", " name=y\n setting", "missing: settings", nullptr},
        {"context=<0,10>", "contxt=<0,10>", "missing: context", nullptr},
        {"context=<0,10>", "context=<0;10>", "missing: ,", "context=<0;10>"},
        {"context=<0,10>", "context=<10,0>", "bad context bounds", "context=<10,0>"},
        {"context=<0,10>", "context=<3,3>", "bad context bounds", "context=<3,3>"},
        {"context=<0,10>", "context=<0,inf>", "bad context bounds", "context=<0,inf>"},
        {"context=<0,10>", "context=<nan,10>", "bad context bounds", "context=<nan,10>"},
        {"context=<0,10>", "context=<0,1e999>", "bad context bounds", "context=<0,1e999>"},
        {"context=<0,10>", "context=<-1e308,1e308>", "bad context bounds", "context=<-1e308,1e308>"},
        {" discretization=101\n lingparams", " lingparams", "missing: discretization", nullptr},
        {"discretization=101\n lingparams", "discretization=0\n lingparams", "bad value of discretization",
         nullptr},
        {"discretization=101\n lingparams", "discretization=1\n lingparams", "bad value of discretization",
         nullptr},
        {"discretization=101\n lingparams", "discretization=-5\n lingparams", "bad value of discretization",
         nullptr},
        {"discretization=101\n lingparams", "discretization=100001\n lingparams",
         "bad value of discretization", nullptr},
        {"discretization=101\n lingparams", "discretization=4294967297\n lingparams",
         "bad value of discretization", nullptr},
        {"name=y\n settings=linguistic", "name=y\n settings=linc",
         "wrong settings type for a given description type", "1\n name=y\n settings=linc"},
        {"name=x\n settings=linguistic", "name=x\n settings=linc",
         "wrong settings type for a given description type", "1\n name=x\n settings=linc"},
        {"name=x\n settings=linguistic", "name=x\n settings=fuzzy", "unknown type of settings ", "fuzzy\n"},
        {"alias(x)", "alias x)", "missing: (", "alias x)"},
        {"alias(x)", "alias(x", "missing: )", "alias(x\n"},
        {"alias(x)", "alias( z )", "alias to nonexistent variable ", "alias( z )"},
        {"alias(x)", "alias(w)", "alias to nonexistent variable ", "alias(w)"},
        {"0.05 0.304 0.4 0.94", "0.05 0.304 0.4", "missing or bad parameter", "1\n name=x"},
        {"0.05 0.304 0.4 0.94", "0.05 0.304 0.4 x", "missing or bad parameter", "1\n name=x"},
        {"0.05 0.304 0.4 0.94", "0.5 0.304 0.4 0.94", "missing or bad parameter", "1\n name=x"},
        {"0.05 0.304 0.4 0.94", "0.05 0.45 0.4 0.94", "missing or bad parameter", "1\n name=x"},
        {"0.05 0.304 0.4 0.94", "0.05 0.304 0.4 1.5", "missing or bad parameter", "1\n name=x"},
        {"0.05 0.304 0.4 0.94", "-0.05 0.304 0.4 0.94", "missing or bad parameter", "1\n name=x"},
        {"0.05 0.304 0.4 0.94", "0.05 0.304 0.4 inf", "missing or bad parameter", "1\n name=x"},
        {"  type=triang", "  type=circle", "unknown type of fuzzy set ", "circle\n"},
        {"parameters= 0 2 4", "parameters= 0 2", "missing or bad parameter", " 0 2\n"},
        {"parameters= 0 2 4", "parameters= 0 5 4", "missing or bad parameter", " 0 5 4\n"},
        {"parameters= 0 2 4", "parameters= 0 nan 4", "missing or bad parameter", " 0 nan 4\n"},
        {"parameters= 0 2 4", "parameters= 0 2 1e39", "missing or bad parameter", " 0 2 1e39\n"},
        {"type=triang\n  parameters= 0 2 4", "type=gaussian\n  parameters= 0 2 4 1",
         "missing or bad parameter", " 0 2 4 1\n"},
        {"type=triang\n  parameters= 0 2 4", "type=trapezoid\n  parameters= 0 3 2 4",
         "missing or bad parameter", " 0 3 2 4\n"},
        {" End_UserTerm", "", "missing: End_UserTerm", "UserTerm\n  name=low"},
        {"  name=low\n", "", "missing: name", "\n  type=triang"},
        {"  type=triang\n", "", "missing: type", "\n  name=low"},
        {"  parameters= 0 2 4\n", "", "missing: parameters", "\n  name=low"},
        {"InfMethod=Logical_Deduction", "", "missing: InfMethod", nullptr},
        {"InfMethod=Logical_Deduction", "InfMethod=Guess", "unknown type of inference method ", "Guess\n"},
        {"InfMethod=Logical_Deduction", "InfMethod=Takagi-Sugeno Inference",
         "wrong inference method for a given description type", "Takagi-Sugeno Inference\n"},
        {"DefuzzMethod=SimpDefuzzLingExpression", "", "missing: DefuzzMethod", nullptr},
        {"DefuzzMethod=SimpDefuzzLingExpression", "DefuzzMethod=Centroid",
         "unknown type of defuzzification method ", "Centroid\n"},
        {"NumberOfAntecedentVariables=2", "", "missing: NumberOfAntecedentVariables", nullptr},
        {"NumberOfAntecedentVariables=2", "NumberOfAntecedentVariables=1",
         "bad value of NumberOfAntecedentVariables", nullptr},
        {"NumberOfAntecedentVariables=2", "NumberOfAntecedentVariables=4294967298",
         "bad value of NumberOfAntecedentVariables", nullptr},
        {"NumberOfSuccedentVariables=1", "", "missing: NumberOfSuccedentVariables", nullptr},
        {"NumberOfSuccedentVariables=1", "NumberOfSuccedentVariables=0",
         "bad value of NumberOfSuccedentVariables", nullptr},
        {"NumberOfRules=2", "", "missing: NumberOfRules", nullptr},
        {"NumberOfRules=2", "NumberOfRules=0", "bad value of NumberOfRules", nullptr},
        {"NumberOfRules=2", "NumberOfRules=-3", "bad value of NumberOfRules", nullptr},
        {"NumberOfRules=2", "NumberOfRules=99999999999", "bad value of NumberOfRules", nullptr},
        {" \"sm\" \"low\" | \"sm\"", " \"sm\" \"low\" \"sm\"", "error in rules", nullptr},
        {" \"bi\" \"bi\" | \"bi\"", " \"bi\" \"bi | bi", "error in rules", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Each case writes over bad.rb, so the folder holds one malformed file at a time.
        const Refusal r = refusal(write("bad.rb", replaced(goodFile, c.from, c.to)));
        // A case that reads without error stops the whole test here.
        ASSERT_TRUE(r.thrown);
        EXPECT_EQ(r.message, c.message);
        if (c.text) {
            ASSERT_TRUE(r.hasText);
            EXPECT_EQ(r.text.substr(0, std::strlen(c.text)), c.text);
        } else {
            // A message without a text must come with a null m_text; the first 40 characters of
            // the text help when it does not.
            EXPECT_FALSE(r.hasText) << r.text.substr(0, 40);
        }
    }
}

TEST_F(RuleBaseFile, KindsThatDoNotFitTheDescriptionAreRefused)
{
    struct Case {
        const char* file;
        const char* message;
    };
    // A Takagi-Sugeno header; each case adds blocks whose kinds do not fit it.
    const std::string ts = "TypeOfDescription=takagi_sugeno\nInfMethod=Takagi-Sugeno Inference\n"
                           "DefuzzMethod=MOM\nNumberOfAntecedentVariables=1\nNumberOfSuccedentVariables=1\n"
                           "NumberOfRules=1\n";
    const std::string ant =
        "AntVariable1\n name=a\n settings=linguistic\n context=<0,1>\n discretization=11\n"
        "End_AntVariable1\n";
    const std::string rules = "RULES\n \"sm\" | \"1\"\nEND_RULES\n";
    // The first two give the succedent triang settings or an alias of a linguistic antecedent, the
    // third puts linear combinations among the antecedents, and the fourth pairs a
    // linear-combination succedent with a linguistic method.
    const std::string cases[][2] = {
        {ts + ant + "SucVariable1\n name=z\n settings=triang\n context=<0,1>\nEnd_SucVariable1\n" + rules,
         "wrong settings type for a given description type"},
        {ts + ant + "SucVariable1\n name=z\n settings=alias(a)\nEnd_SucVariable1\n" + rules,
         "wrong settings type for a given description type"},
        {ts + "AntVariable1\n name=a\n settings=linc\n context=<0,1>\nEnd_AntVariable1\n" +
             "SucVariable1\n name=z\n settings=linc\n context=<0,1>\nEnd_SucVariable1\n" + rules,
         "Takagi-Sugeno or singleton type variable among antecedents"},
        {replaced(ts, "Takagi-Sugeno Inference", "Logical_Deduction") + ant +
             "SucVariable1\n name=z\n settings=linc\n context=<0,1>\nEnd_SucVariable1\n" + rules,
         "wrong inference method for a given description type"},
    };
    for (const auto& c : cases) {
        const Refusal r = refusal(write("kind.rb", c[0]));
        ASSERT_TRUE(r.thrown) << c[0];
        EXPECT_EQ(r.message, c[1]) << c[0];
    }
    // The same base with a linc succedent reads.
    std::unique_ptr<CRuleBase> rb = read(write(
        "ok.rb",
        ts + ant + "SucVariable1\n name=z\n settings=linc\n context=<0,1>\nEnd_SucVariable1\n" + rules));
    ASSERT_TRUE(rb);
    double in[1] = {0.2};
    // The one rule concludes the constant 1, so inference at 0.2 gives exactly 1.
    EXPECT_DOUBLE_EQ(rb->doInference(in), 1);
}

TEST_F(RuleBaseFile, CellsThatDoNotParseGiveTheRuleBaseErrorWithoutItsBase)
{
    // Rule 2 gets a word that names no term in antecedent 2 and a succedent cell whose text begins
    // with a quote.
    const std::string file = replaced(goodFile, " \"bi\" \"bi\" | \"bi\"", " \"bi\" \"huge\" | \"\"bi\"");
    std::string p = write("cells.rb", file);
    try {
        CRuleBase rb(p.data());
        ADD_FAILURE() << "no error";
    } catch (ESyntaxRB* e) {
        std::unique_ptr<ESyntaxRB> error(e);
        // Construction failed, so the error holds no base.
        EXPECT_EQ(e->m_ruleBase, nullptr);
        // Rule 2: antecedent 2 ("huge") and the succedent, whose text is
        // "\"bi": the closing quote is sought from the text's second
        // character on.
        EXPECT_EQ(std::vector<char>(e->m_errAnt, e->m_errAnt + 4), (std::vector<char>{0, 0, 0, 1}));
        EXPECT_EQ(std::vector<char>(e->m_errSuc, e->m_errSuc + 2), (std::vector<char>{0, 1}));
    } catch (ESyntax* e) {
        delete e;
        ADD_FAILURE() << "not the rule-base error";
    }
}

TEST_F(RuleBaseFile, AFileThatCannotBeOpenedIsASyntaxError)
{
    const Refusal r = refusal(path("missing.rb"));
    ASSERT_TRUE(r.thrown);
    // The message and, as the error's text, the path that could not be opened.
    EXPECT_EQ(r.message, "cannot read file by open");
    EXPECT_EQ(r.text, path("missing.rb"));
}

TEST_F(RuleBaseFile, SavingWherePathCannotBeOpenedReturnsMinusOne)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    std::string nowhere = path("no/such/dir/x.rb");
    // A path under missing folders and a path that is a folder both give -1 and no exception.
    EXPECT_EQ(rb->savetofile(nowhere.data()), -1);
    std::string folder = dir.string();
    EXPECT_EQ(rb->savetofile(folder.data()), -1);
    // Skipped where the system has no /dev/full.
    if (fs::exists("/dev/full")) {
        // Every write fails there; the error shows when the stream closes.
        std::string full = "/dev/full";
        EXPECT_EQ(rb->savetofile(full.data()), -1);
    }
}

// The names in the folder, temporary files included.
std::vector<std::string> folderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(RuleBaseFile, ASaveThatFailsLateLeavesTheOldFileWhole)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    // The saved text is longer than 200 bytes, so the 200-byte limit in the child must cut the
    // write short.
    ASSERT_GT(saved(*rb, "probe.rb").size(), 200u);
    fs::remove(path("probe.rb"));
    // 3000 bytes, more than the limit, stand in the file the child saves over.
    const std::string old(3000, 'o');
    std::string file = write("old.rb", old);
    // The limit stays in the child; past it a write fails with EFBIG instead
    // of the signal ending the process.
    const auto saveUnderLimit = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 200;
        // The limit applies to every file the child writes, whatever its name.
        setrlimit(RLIMIT_FSIZE, &limit);
        // _Exit skips destructors and exit handlers; the child exits with 0 only when savetofile
        // returned -1.
        std::_Exit(rb->savetofile(file.data()) == -1 ? 0 : 1);
    };
    EXPECT_EXIT(saveUnderLimit(), ::testing::ExitedWithCode(0), "");
    // The old 3000 bytes remain, and the save left no other file in the folder.
    EXPECT_EQ(slurp(file), old);
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"old.rb"});
}

TEST_F(RuleBaseFile, AFileThatMayBeWrittenInAFolderThatTakesNoNewFileIsSaved)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string expected = fileText(*rb);
    std::string file = write("old.rb", "old\n");
    // Only the execute bits are taken off, so the file may be read and written by anyone.
    fs::permissions(file, fs::perms::all &
                              ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    // Open to every user, but for new files.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes into any folder: the child gives that up first.
    const auto saveAsAUser = [&] {
        // Group before user, since after setuid the child could no longer change its group; exit
        // code 2 marks that step failing, apart from the save's 1.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            std::_Exit(2);
        std::_Exit(rb->savetofile(file.data()) == 0 ? 0 : 1);
    };
    EXPECT_EXIT(saveAsAUser(), ::testing::ExitedWithCode(0), "");
    // Write permission goes back on the folder so that TearDown can remove what it holds.
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    // The text reached the existing file and no other name appeared, so the save wrote into the
    // file itself.
    EXPECT_EQ(slurp(file), expected);
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"old.rb"});
}

TEST_F(RuleBaseFile, AFileOfSeveralNamesIsSavedUnderEach)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string expected = fileText(*rb);
    std::string file = write("old.rb", "old\n");
    // A second name for the same file; the save must show under both names, so it keeps the file
    // instead of putting a new one under one name.
    fs::create_hard_link(file, path("other.rb"));
    EXPECT_EQ(rb->savetofile(file.data()), 0);
    EXPECT_EQ(slurp(file), expected);
    EXPECT_EQ(slurp(path("other.rb")), expected);
    // Both names and nothing else.
    EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"old.rb", "other.rb"}));
}

TEST_F(RuleBaseFile, AFileSavedBySomeoneElseKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string expected = fileText(*rb);
    std::string file = write("old.rb", "old\n");
    // Gives the file away; the save must leave its owner and group as they are.
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    EXPECT_EQ(rb->savetofile(file.data()), 0);
    EXPECT_EQ(slurp(file), expected);
    struct stat st {
    };
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"old.rb"});
}

TEST_F(RuleBaseFile, ASaveReplacesTheFileBehindALinkAndKeepsItsPermissions)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string expected = fileText(*rb);

    const std::string target = write("target.rb", "old\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string link = path("link.rb");
    // A relative link to target.rb; the save writes through it and leaves the link a link.
    fs::create_symlink("target.rb", link);
    EXPECT_EQ(rb->savetofile(link.data()), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(slurp(target), expected);
    // The target keeps its mode: read and write for the owner, read for the group.
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The save left no other name beside the link and its target.
    EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"link.rb", "target.rb"}));

    // A new file gets the bits that fopen gives it.
    const mode_t mask = umask(027);
    std::string fresh = path("fresh.rb");
    const int result = rb->savetofile(fresh.data());
    // A file made by fopen under the same mask gives the mode to compare with.
    std::FILE* f = std::fopen(path("by_fopen").c_str(), "w");
    // The mask is restored before any assertion could end the test early.
    umask(mask);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(slurp(fresh), expected);
    EXPECT_EQ(fs::status(fresh).permissions(), fs::status(path("by_fopen")).permissions());
    EXPECT_EQ(fs::status(fresh).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(RuleBaseFile, SavingToAStreamWritesThereAndSaysWhenItFailed)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string expected = saved(*rb, "expected.rb");
    const std::string file = path("stream.rb");
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(rb->save(f), 0);
    // The full text is in the file once save returns, so nothing was left waiting in the stream's
    // buffer.
    EXPECT_EQ(slurp(file), expected);
    if (fs::exists("/dev/full")) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        // Every write to /dev/full fails, and save reports -1.
        EXPECT_EQ(rb->save(full), -1);
    }
}

TEST_F(RuleBaseFile, DescriptionsComeBackAsWritten)
{
    // Only the line breaks that the writer puts around the text are taken
    // off again, so blanks and line breaks at either end survive.
    struct Case {
        const char* description; // null: none
        const char* back;        // null: none
    } const cases[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"plain", "plain"},
        {"ends in blanks   ", "ends in blanks   "},
        {"ends in a line break\n", "ends in a line break\n"},
        {"  starts with blanks", "  starts with blanks"},
        {"\n\nstarts with line breaks", "\n\nstarts with line breaks"},
        {"two\r\nlines", "two\r\nlines"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRuleBase> rb = handmadeBase();
        free(rb->m_description);
        rb->m_description = c.description ? strdup(c.description) : nullptr;
        const std::string text = saved(*rb);
        // A null or empty description writes no comment block at all.
        EXPECT_EQ(text.find("!COMMENT!") != std::string::npos, c.back != nullptr) << text.substr(0, 30);
        std::unique_ptr<CRuleBase> back = read(path("saved.rb"));
        ASSERT_TRUE(back);
        if (c.back)
            EXPECT_STREQ(back->m_description, c.back);
        else
            EXPECT_EQ(back->m_description, nullptr);
    }
}

TEST_F(RuleBaseFile, NumbersKeepSixDigitsAndSinglePrecision)
{
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = LLogInfPreCrisp;
    auto* x = new CLinguisticSettings(0.123456789, 98765.4321);
    // In the struct's order smc2, bic1, mea1, centOfTerms; the file writes them as smc2, mea1,
    // centOfTerms, bic1.
    ATBasePar par{0.0512345678, 0.9412345678, 0.3012345678, 0.4012345678};
    x->setATBasePar(par);
    addUserTermTo(*x, new CFuzzyTriangSet(1.23456789, 2.5, 3.1, 0.123456789, 98765.4321), {"u"});
    addVariable(*rb, "x", x, 11, true);
    addVariable(*rb, "y", new CLinguisticSettings(0, 1), 11, false);
    setRules(*rb, {{"sm", "bi"}});

    const std::string text = saved(*rb);
    // Bounds keep six significant digits: 0.123456789 becomes 0.123457 and 98765.4321 becomes
    // 98765.4.
    EXPECT_NE(text.find(" context=<0.123457,98765.4>\n"), std::string::npos);
    EXPECT_NE(text.find(" lingparams=0.0512346 0.301235 0.401235 0.941235\n"), std::string::npos);
    // User-term parameters keep six digits too, so 1.23456789 is written as 1.23457.
    EXPECT_NE(text.find("  parameters= 1.23457 2.5 3.1\n"), std::string::npos);

    std::unique_ptr<CRuleBase> back = read(path("saved.rb"));
    ASSERT_TRUE(back);
    // The bounds read back as exactly the doubles of the six-digit texts.
    EXPECT_EQ(back->getVarContextLow(0), 0.123457);
    EXPECT_EQ(back->getVarContextHigh(0), 98765.4);
    auto* s = dynamic_cast<CLinguisticSettings*>(back->getVarSet(0));
    // Base parameters come back as the float nearest the six-digit text, widened to double.
    EXPECT_EQ(s->m_smc2, static_cast<double>(0.0512346f));
    EXPECT_EQ(s->m_mea1, static_cast<double>(0.301235f));
    EXPECT_EQ(s->m_centOfTerms, static_cast<double>(0.401235f));
    EXPECT_EQ(s->m_bic1, static_cast<double>(0.941235f));
    double p[3];
    dynamic_cast<CFuzzyParamSet*>(s->m_userTerms[0]->m_element)->getParams(p);
    // Parameters of a user term come back in single precision as well.
    EXPECT_EQ(p[0], static_cast<double>(1.23457f));
    EXPECT_EQ(p[2], static_cast<double>(3.1f));
}

TEST_F(RuleBaseFile, ContextsNearTheLargestDoubleReadAndRoundTrip)
{
    // Twice such a bound overflows, and the triangles of triang settings
    // are laid at thirds of each side.
    struct Case {
        const char* settings;
        const char* context;
        const char* cells[3];
    } const cases[] = {
        {"triang", "<-1e308,1>", {"-bi", "ze", "+bi"}},
        {"triang", "<-1,1e308>", {"-bi", "ze", "+bi"}},
        {"linguistic\n discretization=101\n lingparams=0.05 0.304 0.4 0.94",
         "<-1e308,1>",
         {"sm", "me", "bi"}},
        {"linguistic\n discretization=101\n lingparams=0.05 0.304 0.4 0.94",
         "<-1,1e308>",
         {"sm", "me", "bi"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " " + c.context);
        const std::string file =
            std::string("InfMethod=Logical_Deduction\nDefuzzMethod=SimpDefuzzLingExpression\n"
                        "NumberOfAntecedentVariables=1\nNumberOfSuccedentVariables=1\nNumberOfRules=3\n"
                        "AntVariable1\n name=x\n settings=") +
            c.settings + "\n context=" + c.context +
            "\nEnd_AntVariable1\n"
            // Parameters in single precision, as they read back.
            "SucVariable1\n name=y\n settings=linguistic\n context=<0,1>\n discretization=101\n"
            " lingparams=0.05 0.304 0.4 0.94\nEnd_SucVariable1\nRULES\n \"" +
            c.cells[0] + "\" | \"sm\"\n \"" + c.cells[1] + "\" | \"me\"\n \"" + c.cells[2] +
            "\" | \"bi\"\nEND_RULES\n";
        std::unique_ptr<CRuleBase> rb = read(write("wide.rb", file));
        ASSERT_TRUE(rb);
        const double low = rb->getVarContextLow(0), high = rb->getVarContextHigh(0);
        auto* settings = dynamic_cast<CBasicSettings*>(rb->getVarSet(0));
        for (int t = 0; t < settings->m_userTerms.GetSize(); ++t) {
            double p[3];
            dynamic_cast<CFuzzyTriangSet*>(settings->m_userTerms[t]->m_element)->getParams(p);
            // The built-in triangles lie inside the context in order, so no parameter overflowed.
            EXPECT_TRUE(low <= p[0] && p[0] <= p[1] && p[1] <= p[2] && p[2] <= high) << t;
        }
        // The rules tell the two ends apart.
        double in = low;
        const double atLow = rb->doInference(&in);
        in = high;
        // The lowest input must infer below the highest: the first rule concludes sm, the last bi.
        EXPECT_LT(atLow, rb->doInference(&in));
        expectRoundTrip(*rb, "wide");
    }
}

TEST_F(RuleBaseFile, NumbersThatSixDigitsWouldBreakGetTheDigitsThatReadBack)
{
    // A level with a small variation: every context is 1000 in six digits.
    auto level = [] {
        doubleMatrix m(7, 3);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 3; ++c)
                m(r, c) = 1000 + (r + c + 1) * 1e-4;
        return std::unique_ptr<CRuleBase>(wexal::create_rulebase(m));
    };
    auto base = [](CSettings* x, std::vector<std::string> cells) {
        auto rb = std::make_unique<CRuleBase>();
        rb->m_infMethod = LLogInfPreCrisp;
        // As many samples as a triang block first in the file reads back with.
        addVariable(*rb, "x", x, wexal::learning_samples, true);
        addVariable(*rb, "y", new CLinguisticSettings(0, 1), 51, false);
        setRules(*rb, {{cells[0], "sm"}, {cells[1], "me"}, {cells[2], "bi"}});
        return rb;
    };
    // The widest symmetric context whose width is finite; in six digits
    // its width overflows.
    auto widest = [&base](CSettings* x) { return base(x, {"-bi", "ze", "+bi"}); };
    // The first two base parameters are equal in six digits.
    auto close = [&base] {
        auto* x = new CLinguisticSettings(0, 10);
        // 0.2999999 and 0.3 both print as 0.3 in six digits.
        x->setATBasePar(baseParameters(0.2999999, 0.3));
        return base(x, {"sm", "me", "bi"});
    };
    struct Case {
        const char* label;
        std::function<std::unique_ptr<CRuleBase>()> make;
        const char* sixDigits; // what six digits would have written
    } const cases[] = {
        {"learned from a level", level, "context=<1000,1000>"},
        {"widest linguistic", [&] { return widest(new CLinguisticSettings(-8.9884656e307, 8.9884656e307)); },
         "context=<-8.98847e+307,8.98847e+307>"},
        {"widest triang", [&] { return widest(new CTriangSettings(-8.9884656e307, 8.9884656e307)); },
         "context=<-8.98847e+307,8.98847e+307>"},
        // Six digits would make the context symmetric, which gives
        // evaluative settings other terms.
        {"almost symmetric",
         [&] {
             // Six digits print these bounds as -1 and 1.
             return base(new CLinguisticSettings(-1.0000001, 1.0000002), {"sm", "me", "bi"});
         },
         "context=<-1,1>"},
        {"base parameters", close, "lingparams=0.3 0.3 0.4 0.94"},
        // Six digits would leave the number of a cell out of its context.
        {"a cell at the high bound",
         [&] {
             // In six digits the context would end at 1, leaving about 1.0000001 beyond it.
             return base(new CLinguisticSettings(0, 1.0000001), {"about 1.0000001", "me", "bi"});
         },
         "name=x\n settings=linguistic\n context=<0,1>"},
        {"a triang cell at the low bound",
         [&] {
             return base(new CTriangSettings(-1.0000001, 10), {"about -1.0000001", "ze", "+bi"});
         },
         "context=<-1,10>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CRuleBase> rb = c.make();
        const std::string text = saved(*rb);
        // The six-digit text must be absent: the writer chose more digits.
        EXPECT_EQ(text.find(c.sixDigits), std::string::npos) << text;
        expectRoundTrip(*rb, c.label);
        std::unique_ptr<CRuleBase> back = read(path("first.rb"));
        if (!back)
            continue; // read has failed the test
        // The first antecedent's bounds need more digits: they come back
        // as they were.
        EXPECT_EQ(back->getVarContextLow(0), rb->getVarContextLow(0));
        EXPECT_EQ(back->getVarContextHigh(0), rb->getVarContextHigh(0));
        // Its base parameters come back in single precision, in order.
        auto* a = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(0));
        auto* b = dynamic_cast<CLinguisticSettings*>(back->getVarSet(0));
        if (a && b) {
            // Each comes back as the float of the original value, widened to double.
            EXPECT_EQ(b->m_smc2, static_cast<double>(static_cast<float>(a->m_smc2)));
            EXPECT_EQ(b->m_mea1, static_cast<double>(static_cast<float>(a->m_mea1)));
        }
    }
}

TEST_F(RuleBaseFile, ContextsThatSixDigitsRoundKeepThemWhereEveryCellStillReads)
{
    // Only the context whose cell six digits would break gets more of
    // them; the others keep the text such files always had.
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = LLogInfPreCrisp;
    addVariable(*rb, "x", new CLinguisticSettings(0, 1.0000001), 51, true);
    addVariable(*rb, "z", new CLinguisticSettings(0, 2.0000001), 51, true);
    addVariable(*rb, "y", new CLinguisticSettings(0, 1.0000001), 51, false);
    // x's cell about 0.5 fits in <0, 1> and y's about 1 lies at its bound 1, so six digits serve
    // both; z's about 2.0000001 sits at its own bound, which six digits would round to 2.
    setRules(*rb, {{"about 0.5", "about 2.0000001", "about 1"}, {"bi", "sm", "sm"}});
    const std::string text = saved(*rb);
    EXPECT_NE(text.find(" name=x\n settings=linguistic\n context=<0,1>\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" name=z\n settings=linguistic\n context=<0,2.0000001>\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(" name=y\n settings=linguistic\n context=<0,1>\n"), std::string::npos) << text;
    // The two contexts written in six digits must still read back to texts and inference that
    // agree.
    expectRoundTrip(*rb, "one context of three");
}

TEST_F(RuleBaseFile, SinglePrecisionNumbersAreWrittenAsTheReaderHoldsThem)
{
    // Each value as the peak of a user term and, where it can be one, as the
    // first base parameter. Below single precision's normal range the
    // reader holds another value than six digits of the double name; the
    // file names that one, so that a second writing is the same text.
    struct Case {
        double value;
        const char* written;
        bool baseParameter;
    } const cases[] = {
        {1e-40, "9.99995e-41", true},
        {-1e-40, "-9.99995e-41", false},
        {3e-45, "2.8026e-45", true},
        {1e-44, "9.80909e-45", true},
        {1.1e-38, "1.1e-38", true},
        {1e-46, "0", true},
        {1e-107, "0", true},
        {-1e-107, "-0", false},
        {1.17549435e-38, "1.17549e-38", true}, // the smallest normal value
        {0.0512345678, "0.0512346", true},
        {0.25, "0.25", true},
        {9.9999996e-5, "0.0001", true}, // six digits round up to a power of ten
        {9.9999996, "10", false},
        {999999.5, "1e+06", false},
        {3.4028234663852886e38, "3.40282e+38", false}, // the largest float
        {-3.4028234663852886e38, "-3.40282e+38", false},
    };
    // Below the normal range single precision holds subnormals: 3e-45 is held as twice the
    // smallest, written 2.8026e-45, while 1e-46 lies under half the smallest and becomes 0,
    // keeping its sign for -1e-107.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        auto rb = std::make_unique<CRuleBase>();
        rb->m_infMethod = LLogInfPreCrisp;
        // The triangle runs from the smaller of value and 0 to the larger of value and 1, so the
        // value is always its peak; 0.25 gives 0 0.25 1.
        const double low = std::min(c.value, 0.0), high = std::max(c.value, 1.0);
        // A context of plus or minus 4e38 holds every value, the largest float included.
        auto* x = new CLinguisticSettings(-4e38, 4e38);
        addUserTermTo(*x, new CFuzzyTriangSet(low, c.value, high, -4e38, 4e38), {"peak"});
        addVariable(*rb, "x", x, 51, true);
        auto* y = new CLinguisticSettings(0, 1);
        if (c.baseParameter) {
            // Only values that can stay below 0.304 as the first base parameter are used; negative
            // ones and those above it are not.
            y->setATBasePar(baseParameters(c.value, 0.304));
        }
        addVariable(*rb, "y", y, 51, false);
        setRules(*rb, {{"peak", "sm"}, {"bi", "bi"}});

        const std::string first = saved(*rb, "first.rb");
        const std::string v = c.written;
        // For 0.25 the expected line is parameters= 0 0.25 1; for a negative value the written
        // text fills the first two places and 1 the third.
        const std::string params = "  parameters= " + (low == c.value ? v : "0") + " " + v + " " +
                                   (high == c.value ? v : "1") + "\n";
        EXPECT_NE(first.find(params), std::string::npos) << first;
        if (c.baseParameter) {
            EXPECT_NE(first.find(std::string(" lingparams=") + c.written + " 0.304 0.4 0.94\n"),
                      std::string::npos)
                << first;
        }
        std::unique_ptr<CRuleBase> back = read(path("first.rb"));
        ASSERT_TRUE(back);
        // The second save of the read-back base must repeat the first text exactly.
        EXPECT_EQ(saved(*back, "second.rb"), first);
    }

    // Two base parameters that six digits make equal, the first just above
    // a six-digit rounding that its single precision value lies below.
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = LLogInfPreCrisp;
    auto* x = new CLinguisticSettings(0, 1);
    // The double lies just above 0.1000025 and would print as 0.100003, equal to the second; its
    // float lies below 0.1000025, so the writer names it 0.100002 and the order survives.
    x->setATBasePar(baseParameters(0.10000250057995319, 0.100003));
    addVariable(*rb, "x", x, 51, true);
    addVariable(*rb, "y", new CLinguisticSettings(0, 1), 51, false);
    setRules(*rb, {{"sm", "sm"}, {"bi", "bi"}});
    const std::string first = saved(*rb, "first.rb");
    EXPECT_NE(first.find(" lingparams=0.100002 0.100003 0.4 0.94\n"), std::string::npos) << first;
    std::unique_ptr<CRuleBase> back = read(path("first.rb"));
    ASSERT_TRUE(back);
    EXPECT_EQ(saved(*back, "second.rb"), first);
}

TEST_F(RuleBaseFile, SharedSettingsWithSamplesOfTheirOwnAreWrittenInFull)
{
    // An alias takes its target's samples: a variable with others is
    // written in full, and a later one with the same may name it.
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = LLogInfPreCrisp;
    auto* x = new CLinguisticSettings(0, 10);
    addUserTermTo(*x, new CFuzzyTriangSet(0, 2, 4, 0, 10), {"low"});
    addVariable(*rb, "x", x, 51, true);
    // x2 shares x's settings but has 11 samples, not 51; an alias would read back with x's 51, so
    // x2 is written in full, and x3, also with 11, may name x2.
    addVariable(*rb, "x2", x, 11, true);
    addVariable(*rb, "x3", x, 11, true);
    addVariable(*rb, "y", new CLinguisticSettings(0, 1), 101, false);
    setRules(*rb, {{"low", "low", "sm", "sm"}, {"me", "ml me", "me", "me"}, {"bi", "bi", "ex bi", "bi"}});
    const std::string text = saved(*rb);
    EXPECT_NE(
        text.find("AntVariable2\n name=x2\n settings=linguistic\n context=<0,10>\n discretization=11\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("AntVariable3\n name=x3\n settings=alias(x2)\n"), std::string::npos) << text;
    expectRoundTrip(*rb, "own samples");
    std::unique_ptr<CRuleBase> back = read(path("first.rb"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getVarSet(2), back->getVarSet(1));
    // x2's full block gives it settings of its own on reading.
    EXPECT_NE(back->getVarSet(1), back->getVarSet(0));
}

TEST_F(RuleBaseFile, NumbersIgnoreTheProcessLocale)
{
    // A numpunct facet whose decimal point is a comma.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    const std::string before = saved(*rb, "before.rb");
    // The global locale holds the comma for both the save and the read, and is restored before any
    // assertion.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string during = saved(*rb, "during.rb");
    std::unique_ptr<CRuleBase> back = read(path("during.rb"));
    std::locale::global(previous);
    EXPECT_EQ(during, before);
    ASSERT_TRUE(back);
    // -1 read back exactly shows the number was parsed with a point despite the comma locale.
    EXPECT_EQ(back->getVarContextLow(-1), -1);
    // The writer still writes a point.
    EXPECT_NE(during.find("0.304"), std::string::npos);
}

TEST_F(RuleBaseFile, TriangAndLincVariablesTakeTheSamplesOfTheBlockReadBefore)
{
    const std::string head = "TypeOfDescription=linguistic\nInfMethod=Logical_Deduction\n"
                             "DefuzzMethod=MOM\nNumberOfAntecedentVariables=2\nNumberOfSuccedentVariables=1\n"
                             "NumberOfRules=1\n";
    const std::string triang1 =
        "AntVariable1\n name=t\n settings=triang\n context=<0,10>\nEnd_AntVariable1\n";
    const std::string ling2 =
        "AntVariable2\n name=l\n settings=linguistic\n context=<0,1>\n discretization=31\n"
        "End_AntVariable2\n";
    const std::string triangSuc =
        "SucVariable1\n name=y\n settings=triang\n context=<0,10>\nEnd_SucVariable1\n";
    const std::string rules = "RULES\n \"sm\" \"sm\" | \"bi\"\nEND_RULES\n";
    std::unique_ptr<CRuleBase> rb = read(write("s.rb", head + triang1 + ling2 + triangSuc + rules));
    ASSERT_TRUE(rb);
    // Before any block that sets a count: the learning's 301.
    EXPECT_EQ(rb->getVarDisc(0), 301);
    EXPECT_EQ(rb->getVarDisc(1), 31);
    // The triang succedent takes the 31 of the linguistic block read just before it.
    EXPECT_EQ(rb->getVarDisc(-1), 31);
    // Written without a count, it reads back the same.
    EXPECT_EQ(saved(*rb).find(" discretization=301"), std::string::npos);
    std::unique_ptr<CRuleBase> back = read(path("saved.rb"));
    ASSERT_TRUE(back);
    // Read again without a count, it gets 301 once more.
    EXPECT_EQ(back->getVarDisc(0), 301);
}

TEST_F(RuleBaseFile, UserTermsReadIntoTriangSettingsAreWrittenAfterItsOwnTerms)
{
    const std::string file =
        "InfMethod=Logical_Deduction\nDefuzzMethod=MOM\nNumberOfAntecedentVariables=2\n"
        "NumberOfSuccedentVariables=1\nNumberOfRules=1\n"
        "AntVariable1\n name=t\n settings=triang\n context=<0,10>\n"
        " UserTerm\n  name= odd ,  even \n  type=trapezoid\n  parameters=0 1 2 3 4\n"
        " End_UserTerm\nEnd_AntVariable1\n"
        "AntVariable2\n name=u\n settings=alias( t )\n"
        " UserTerm\n  name=other\n  type=quadratic\n  parameters=0 1 2 3 4 5\n End_UserTerm\n"
        "End_AntVariable2\n"
        "SucVariable1\n name=y\n settings=triang\n context=<0,10>\nEnd_SucVariable1\n"
        "RULES\n \"even\" \"other\" | \"bi\"\nEND_RULES\n";
    // The trapezoid is given five parameters and keeps the first four, written back as 0 1 2 3;
    // the alias block's term lands in the settings it shares.
    std::unique_ptr<CRuleBase> rb = read(write("t.rb", file));
    ASSERT_TRUE(rb);
    auto* t = dynamic_cast<CBasicSettings*>(rb->getVarSet(0));
    ASSERT_EQ(rb->getVarSet(1), t);
    // The three built-in triangles, then the two read.
    ASSERT_EQ(t->m_userTerms.GetSize(), 5);
    // Blanks right after "name=" stay, those after a ',' go, trailing ones go.
    EXPECT_STREQ(t->m_userTerms[3]->m_names[0], " odd");
    EXPECT_STREQ(t->m_userTerms[3]->m_names[1], "even");
    EXPECT_STREQ(t->m_userTerms[4]->m_element->getName(), "quadratic");
    // Both are written in the block of the settings, the triangles that the
    // reader makes again are not.
    const std::string text = saved(*rb);
    EXPECT_NE(
        text.find("AntVariable1\n name=t\n settings=triang\n context=<0,10>\n"
                  " UserTerm\n  name= odd, even\n  type=trapezoid\n  parameters= 0 1 2 3\n End_UserTerm\n"
                  " UserTerm\n  name=other\n  type=quadratic\n  parameters= 0 1 2 3 4 5\n End_UserTerm\n"
                  "End_AntVariable1\n"),
        std::string::npos)
        << text;
    // No built-in term name is written.
    EXPECT_EQ(text.find("name=sm"), std::string::npos) << text;
    expectRoundTrip(*rb, "read from a file");
}

TEST_F(RuleBaseFile, ATriangVariablesOwnUserTermsReadBackAsTheRulesUseThem)
{
    // Contexts with the three, the seven and none of the built-in
    // triangles; a term added to each, which the rules use.
    struct Case {
        double low, high;
        int builtIn;
    } const cases[] = {{0, 10, 3}, {-6, 6, 7}, {2, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        auto rb = std::make_unique<CRuleBase>();
        rb->m_infMethod = LLogInfPreCrisp;
        auto* t = new CTriangSettings(c.low, c.high);
        // Built-in counts per context: three on <0, 10>, seven on <-6, 6>, none on <2, 6>.
        ASSERT_EQ(t->m_userTerms.GetSize(), c.builtIn);
        // On <0, 10>, mid is 5 and quarter 2.5, so the triangle is 2.5 5 7.5 and the trapezoid 0 0
        // 2.5 5.
        const double mid = (c.low + c.high) / 2, quarter = (c.high - c.low) / 4;
        addUserTermTo(*t, new CFuzzyTriangSet(mid - quarter, mid, mid + quarter, c.low, c.high),
                      {"mid", "m"});
        addUserTermTo(*t, new CFuzzyTrapezoidSet(c.low, c.low, mid - quarter, mid, c.low, c.high), {"left"});
        // The first block sets no samples: a triang one reads back with the
        // learning's.
        addVariable(*rb, "t", t, wexal::learning_samples, true);
        addVariable(*rb, "t2", t, wexal::learning_samples, true); // an alias writes no terms of its own
        addVariable(*rb, "y", new CLinguisticSettings(0, 1), 51, false);
        setRules(*rb,
                 {{"mid", "left", "me"}, {"left", "not m", "sm"}, {"not left and not mid", "mid", "bi"}});
        const std::string text = saved(*rb);
        // The own terms are written with their names; built-in ones such as sm and ze are not.
        EXPECT_NE(text.find("  name=mid, m\n  type=triang\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("  name=sm"), std::string::npos) << text;
        EXPECT_EQ(text.find("  name=ze"), std::string::npos) << text;
        expectRoundTrip(*rb, "own terms");
        std::unique_ptr<CRuleBase> back = read(path("first.rb"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getVarSet(0), back->getVarSet(1));
        // Read back, the settings hold the built-in terms again plus the two own ones.
        EXPECT_EQ(dynamic_cast<CBasicSettings*>(back->getVarSet(0))->m_userTerms.GetSize(), c.builtIn + 2);
        // A sub-base copies the terms, the built-in ones included.
        std::unique_ptr<CRuleBase> sub(rb->createDescriptionFrom(nullptr, nullptr));
        sub->updateMeanings();
        // The sub-base's copied settings must round-trip as well.
        expectRoundTrip(*sub, "sub-base");
    }
}

namespace
{

// What the key tables change in a base of two inputs and three rules.
struct Texts {
    const char* description = "A base of two inputs";
    std::vector<const char*> names = {"x", "t", "y"};
    // The names of x's one user term; its last name is the cell the first rule uses.
    std::vector<const char*> termNames = {"low"};  // of x's user term
    std::vector<const char*> triangTermNames = {}; // of a term added to t's; none without
};

// Each rule fires on inputs of its own, so that a rule lost or a context
// changed changes some of the outputs.
std::unique_ptr<CRuleBase> twoInputBase(const Texts& texts)
{
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = LLogInfPreCrisp;
    rb->m_description = texts.description ? strdup(texts.description) : nullptr;
    auto* x = new CLinguisticSettings(0, 10);
    addUserTermTo(*x, new CFuzzyTriangSet(0, 2, 4, 0, 10), texts.termNames);
    addVariable(*rb, texts.names[0], x, 51, true);
    auto* t = new CTriangSettings(0, 10);
    std::string tMiddle = "me";
    if (!texts.triangTermNames.empty()) {
        addUserTermTo(*t, new CFuzzyTriangSet(3, 5, 7, 0, 10), texts.triangTermNames);
        // The second rule then names t's middle by the added term's first name instead of me.
        tMiddle = texts.triangTermNames[0];
    }
    addVariable(*rb, texts.names[1], t, 51, true);
    addVariable(*rb, texts.names[2], new CLinguisticSettings(0, 1), 51, false);
    // The first rule names x's term by its last name, or sm when the term has no name.
    const std::string xLow = texts.termNames.empty() ? "sm" : texts.termNames.back();
    setRules(*rb, {{xLow, "sm", "sm"}, {"me", tMiddle, "ml me"}, {"ve bi", "bi", "bi"}});
    return rb;
}

} // namespace

TEST_F(RuleBaseFile, DescriptionsHoldingKeysReadBackAsSaved)
{
    // Every key the reader looks for, inside a line and where a line begins.
    const char* const descriptions[] = {
        "NumberOfRules=1 were kept",
        "UseFuzzyFilter=true is for later",
        "context=<0,1000> in the raw data",
        "x has name=speed and settings=triang",
        "Learned RULES; see END_RULES",
        "InfMethod=Fuzzy_Approximation was tried first",
        "DefuzzMethod=ModifiedCOG looked worse",
        "NumberOfAntecedentVariables=1 was too few",
        "TypeOfDescription=takagi_sugeno next",
        "AntVariable1 is x, End_AntVariable1",
        "Keys where lines begin:\nNumberOfRules=1\nUseFuzzyFilter=true\nTypeOfDescription=singleton\n"
        "InfMethod=Fuzzy_Approximation\nDefuzzMethod=MOM\nNumberOfAntecedentVariables=1\n"
        "NumberOfSuccedentVariables=2",
        "AntVariable1\n name=speed\n settings=triang\n context=<0,1000>\nEnd_AntVariable1",
        "SucVariable1\n name=z\n settings=linguistic\n context=<5,6>\n discretization=3\n"
        " lingparams=0.1 0.2 0.3 0.4\nEnd_SucVariable1",
        "AntVariable2\n name=t\n settings=alias(x)\nEnd_AntVariable2",
        " UserTerm\n  name=low\n  type=gaussian\n  parameters= 1 2 3 4\n End_UserTerm",
        "type=trapezoid\nparameters= 0 1 2 3\nname=q",
        "RULES\n \"bi\" \"bi\" | \"sm\"\nEND_RULES",
        "\tRULES indented\n   END_RULES",
        "!COMMENT! nested !COMMENT!\nis text too",
        "; not a rule\n# nor this",
    };
    // Each description, from a key inside a line to whole blocks and rules, must come back
    // unchanged and leave the rest of the file read as written.
    for (const char* description : descriptions) {
        Texts texts;
        texts.description = description;
        std::unique_ptr<CRuleBase> rb = twoInputBase(texts);
        expectRoundTrip(*rb, description);
    }
}

TEST_F(RuleBaseFile, NamesHoldingKeysReadBackAsSaved)
{
    struct Case {
        const char* label;
        Texts texts;
    };
    auto names = [](const char* x, const char* t, const char* y) {
        Texts texts;
        texts.names = {x, t, y};
        return texts;
    };
    auto terms = [](std::vector<const char*> xTerm, std::vector<const char*> tTerm = {}) {
        Texts texts;
        texts.termNames = xTerm;
        texts.triangTermNames = tTerm;
        return texts;
    };
    // With no description there is no comment block, so these markers, placed in names, are the
    // first the reader meets.
    Texts bare = names("!COMMENT!x", "t!COMMENT!", "!END_COMMENT!");
    bare.description = nullptr;
    const Case cases[] = {
        {"RULES", names("RULES", "END_RULES", "y")},
        {"settings=", names("settings=triang", "t", "y settings=linc")},
        {"context=<", names("context=<0>", "context=<5 6", "y")},
        {"discretization= and lingparams=", names("discretization=3", "t", "lingparams=0.1 0.2 0.3 0.4")},
        {"UserTerm", names("UserTerm", "End_UserTerm", "y")},
        {"block markers", names("End_AntVariable1", "AntVariable3", "SucVariable2")},
        {"other blocks' markers", names("SucVariable1", "End_SucVariable1", "AntVariable1")},
        {"name= and alias", names("name=q", "x settings=alias(x)", "y")},
        {"header keys", names("NumberOfRules=1", "UseFuzzyFilter=true", "TypeOfDescription=singleton")},
        {"comment markers", bare},
        {"comment markers with a description", names("!COMMENT!x", "!END_COMMENT!", "y")},
        {"term type=", terms({"type=gaussian"})},
        {"term parameters=", terms({"lo", "parameters= 1 2 3"})},
        {"term End_UserTerm", terms({"End_UserTerm"})},
        {"term block end", terms({"lo", "End_AntVariable1"})},
        {"term markers", terms({"UserTerm", "name=low"})},
        {"triang term keys", terms({"low"}, {"type=gaussian", "End_UserTerm", "End_AntVariable2"})},
        {"term named as a block", terms({"lo", "AntVariable3"})},
        {"first term name after blanks", terms({"  low", "lo"})},
        {"empty first of two names", terms({"", "low"})},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRuleBase> rb = twoInputBase(c.texts);
        expectRoundTrip(*rb, c.label);
    }
}

TEST_F(RuleBaseFile, KeysCountOnlyWhereALineBeginsOutsideTheComment)
{
    struct Case {
        const char* label;
        const char* from;
        const char* to;
        int rules;
        bool filter;
        const char* description; // null: none
    } const cases[] = {
        {"blanks before keys", "NumberOfRules=2\n", " \t NumberOfRules=2\n", 2, false, "small base"},
        {"keys behind text", "UseFuzzyFilter=false\n",
         "UseFuzzyFilter=false NumberOfRules=1 UseFuzzyFilter=true\n", 2, false, "small base"},
        {"keys in the comment", "small base\n", "small base\nNumberOfRules=1\nUseFuzzyFilter=true\n", 2,
         false, "small base\nNumberOfRules=1\nUseFuzzyFilter=true"},
        {"a comment marker behind text", "!COMMENT!\nsmall base\n!END_COMMENT!\n",
         "; !COMMENT!\nsmall base\n!END_COMMENT!\nUseFuzzyFilter=true\n", 2, true, nullptr},
        {"a comment that does not end", "!END_COMMENT!\n", "\nNumberOfRules=1\n", 1, false, nullptr},
        {"a byte-order mark before the comment", "!COMMENT!\nsmall base\n",
         "\xEF\xBB\xBF!COMMENT!\nsmall base\nNumberOfRules=1\n", 2, false, "small base\nNumberOfRules=1"},
    };
    // In the cases, blanks before a key still count, a key after other text on its line does not,
    // and keys inside the comment belong to the description. A comment marker after text starts no
    // comment. Where a key appears twice the earlier line decides: the earlier UseFuzzyFilter=true
    // wins over the later false, and an unended comment gives no description while the
    // NumberOfRules=1 after it wins over the later 2. The bytes before the opening marker in the
    // last case still let the comment be found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CRuleBase> rb = read(write("lines.rb", replaced(goodFile, c.from, c.to)));
        ASSERT_TRUE(rb);
        EXPECT_EQ(rb->nRules(), c.rules);
        EXPECT_EQ(rb->m_useFilter, c.filter);
        if (c.description)
            EXPECT_STREQ(rb->m_description, c.description);
        else
            EXPECT_EQ(rb->m_description, nullptr);
    }
}

TEST_F(RuleBaseFile, WhatWouldNotReadBackIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char* label;
        std::function<void(CRuleBase&)> change;
        const char* message;
    };
    auto description = [](const char* text) {
        return [text](CRuleBase& rb) {
            free(rb.m_description);
            rb.m_description = strdup(text);
        };
    };
    auto name = [](int v, const char* text) {
        return [v, text](CRuleBase& rb) {
            free(rb.getFVar(v)->m_name);
            rb.getFVar(v)->m_name = strdup(text);
        };
    };
    auto termNames = [](int v, int t, std::vector<const char*> names) {
        return [v, t, names](CRuleBase& rb) {
            CUserTerm* term = dynamic_cast<CBasicSettings*>(rb.getVarSet(v))->m_userTerms[t];
            // The term's names and their array are freed, then a new null-ended list of copies is
            // put in.
            for (char** n = term->m_names; *n; ++n)
                free(*n);
            delete[] term->m_names;
            term->m_names = new char*[names.size() + 1]();
            for (std::size_t i = 0; i < names.size(); ++i)
                term->m_names[i] = strdup(names[i]);
        };
    };
    // Cells as a base may hold them after a failed meaning update.
    auto cell = [](int r, int column, const char* text) {
        return [r, column, text](CRuleBase& rb) {
            std::vector<std::string> cells;
            for (int q = 0; q < rb.nRules(); ++q) {
                cells.push_back("1");
                for (int i = 0; i < rb.nAntVar(); ++i)
                    cells.push_back(rb.getAntExpression(i, q));
                for (int j = 0; j < rb.nSucVar(); ++j)
                    cells.push_back(rb.getSucExpression(j, q));
            }
            // Per rule the table holds a 1 and then every antecedent and succedent text, so the
            // changed slot is r·(1 + antecedents + succedents) + 1 + column; for rule 2, column 1
            // and three variables that is 2·4 + 2 = 10.
            cells[static_cast<std::size_t>(r * (1 + rb.nAntVar() + rb.nSucVar()) + 1 + column)] = text;
            std::vector<char*> table;
            for (std::string& c : cells)
                table.push_back(&c[0]);
            // The pool is rebuilt from the flat table of texts for every rule.
            rb.rebuildPool2(table.data(), rb.nRules());
        };
    };
    // Every refusal message begins with this text.
    const std::string prefix = "Cannot save the rule base: ";
    // Messages count variables, terms, names and rules from 1. User term 4 of antecedent 2 is the
    // added mid, after t's three built-in triangles. In the samples case antecedent 1 gets 11, so
    // t's block, which carries no count, would read back with 11 instead of its 301. A Gaussian
    // width of 1e-46 would read back as 0.
    const Case cases[] = {
        {"end marker", description("see\n!END_COMMENT!\nbelow"), "its description holds \"!END_COMMENT!\"."},
        {"end marker inside", description("a !END_COMMENT! b"), "its description holds \"!END_COMMENT!\"."},
        {"leading CR", description("\rfirst"), "its description begins with a carriage return."},
        {"trailing CR", description("last\r"), "its description ends with a carriage return."},
        {"empty name", name(0, ""), "the name of antecedent 1 is empty."},
        {"leading blank", name(0, " x"), "the name of antecedent 1 begins with a blank."},
        {"leading tab", name(1, "\tt"), "the name of antecedent 2 begins with a blank."},
        {"comma", name(-1, "y,z"), "the name of succedent 1 holds a ','."},
        {"line feed", name(1, "t\nu"), "the name of antecedent 2 holds a line break."},
        {"carriage return", name(-1, "y\r"), "the name of succedent 1 holds a line break."},
        {"term comma", termNames(0, 0, {"lo,w"}), "name 1 of user term 1 of antecedent 1 holds a ','."},
        {"term line break", termNames(0, 0, {"lo", "w\n"}),
         "name 2 of user term 1 of antecedent 1 holds a line break."},
        {"term trailing blank", termNames(0, 0, {"low "}),
         "name 1 of user term 1 of antecedent 1 ends with a blank."},
        {"term blanks only", termNames(0, 0, {"  "}),
         "name 1 of user term 1 of antecedent 1 ends with a blank."},
        {"later term leading blank", termNames(0, 0, {"low", " lo"}),
         "name 2 of user term 1 of antecedent 1 begins with a blank."},
        {"later term empty", termNames(0, 0, {"low", ""}), "name 2 of user term 1 of antecedent 1 is empty."},
        {"only term name empty", termNames(0, 0, {""}), "name 1 of user term 1 of antecedent 1 is empty."},
        {"triang term", termNames(1, 3, {"mi,d"}), "name 1 of user term 4 of antecedent 2 holds a ','."},
        {"empty cell", cell(2, 1, ""), "the text of antecedent 2 in rule 3 is empty."},
        {"quote in a cell", cell(0, 0, "lo\"w"), "the text of antecedent 1 in rule 1 holds a '\"'."},
        {"leading quote in a cell", cell(1, 2, "\"me"), "the text of succedent 1 in rule 2 holds a '\"'."},
        {"line break in a cell", cell(1, 0, "me\nor bi"),
         "the text of antecedent 1 in rule 2 holds a line break."},
        {"a triangle beyond single precision",
         [](CRuleBase& rb) {
             auto* x = dynamic_cast<CBasicSettings*>(rb.getVarSet(0));
             addUserTermTo(*x, new CFuzzyTriangSet(0, 1, 1e39, 0, 1e39), {"vast"});
         },
         "the parameters of user term 2 of antecedent 1 do not read back in single precision."},
        {"a gaussian width below single precision",
         [](CRuleBase& rb) {
             auto* x = dynamic_cast<CBasicSettings*>(rb.getVarSet(0));
             addUserTermTo(*x, new CFuzzyGaussianSet(1e-46, 4, 6, 0.5, 0, 10), {"sharp"});
         },
         "the parameters of user term 2 of antecedent 1 do not read back in single precision."},
        {"base parameters equal in single precision",
         [](CRuleBase& rb) {
             dynamic_cast<CLinguisticSettings*>(rb.getVarSet(0))
                 ->setATBasePar(baseParameters(0.3, 0.30000000001));
         },
         "the base parameters of antecedent 1 do not keep their order in single precision."},
        {"too few samples", [](CRuleBase& rb) { rb.getFVar(0)->m_disc = 1; },
         "the number of samples of antecedent 1, 1, lies outside 2 to 100000."},
        {"too many samples", [](CRuleBase& rb) { rb.getFVar(-1)->m_disc = 100001; },
         "the number of samples of succedent 1, 100001, lies outside 2 to 100000."},
        // The block of triang settings has no samples: it takes those of
        // the block before it.
        {"triang samples of their own",
         [](CRuleBase& rb) {
             rb.getFVar(0)->m_disc = 11;
             rb.getFVar(1)->m_disc = 301;
         },
         "antecedent 2 has 301 samples, but its triang block would read back with 11."},
        {"basic settings",
         [](CRuleBase& rb) {
             delete rb.getFVar(1)->m_settings;
             rb.getFVar(1)->m_settings = new CBasicSettings(0, 10);
         },
         "the settings of antecedent 2 are of the kind \"basic\", which the file has no block for."},
        {"a context of infinite width",
         [](CRuleBase& rb) {
             delete rb.getFVar(1)->m_settings;
             rb.getFVar(1)->m_settings = new CTriangSettings(-1e308, 1e308);
         },
         "the context of antecedent 2 is no interval of finite width."},
        {"triang terms changed",
         [](CRuleBase& rb) {
             auto* t = dynamic_cast<CBasicSettings*>(rb.getVarSet(1));
             delete t->m_userTerms[0];
             t->m_userTerms.RemoveAt(0);
         },
         "the user terms of antecedent 2 do not begin with the terms its triang settings are built with."},
    };
    Texts texts;
    // t gets a fourth user term, named mid, for the triang term case.
    texts.triangTermNames = {"mid"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CRuleBase> rb = twoInputBase(texts);
        c.change(*rb);
        // Three ways to save are refused alike: over an existing file, to a new path, which must
        // not come into being, and to an open stream, which ends empty.
        expectSaveRefused(*rb, prefix + c.message);
        std::string absent = path("absent.rb");
        EXPECT_THROW(rb->savetofile(absent.data()), std::invalid_argument);
        EXPECT_FALSE(fs::exists(absent));
        // The stream is closed and left empty.
        std::FILE* f = std::fopen(absent.c_str(), "w");
        ASSERT_NE(f, nullptr);
        EXPECT_THROW(rb->save(f), std::invalid_argument);
        EXPECT_EQ(slurp(absent), "");
        fs::remove(absent);
    }
}

TEST_F(RuleBaseFile, ACellThatWouldNotReadBackIsRefusedBeforeTheFileIsOpened)
{
    // Cells as a failing setRules leaves them, in contexts that six digits
    // keep and in contexts that they round.
    auto linguistic = [](double high) {
        return [high] {
            auto rb = std::make_unique<CRuleBase>();
            rb->m_infMethod = LLogInfPreCrisp;
            addVariable(*rb, "x", new CLinguisticSettings(0, high), 51, true);
            addVariable(*rb, "t", new CTriangSettings(0, high), 51, true);
            addVariable(*rb, "y", new CLinguisticSettings(0, high), 51, false);
            setRules(*rb, {{"sm", "sm", "sm"}, {"bi", "bi", "bi"}});
            return rb;
        };
    };
    struct Case {
        const char* label;
        std::function<std::unique_ptr<CRuleBase>()> make;
        std::vector<std::vector<std::string>> rules;
        const char* message;
    };
    // In the second rule the first cell is two words that form no expression.
    const std::vector<std::vector<std::string>> words = {{"sm", "sm", "sm"}, {"nonsense words", "bi", "bi"}};
    const char* const wordsMessage =
        "the text of antecedent 1 in rule 2, \"nonsense words\", would not read back: atomic term expected.";
    const Case cases[] = {
        {"words", linguistic(1), words, wordsMessage},
        {"words in contexts that six digits round", linguistic(1.0000001), words, wordsMessage},
        {"a number beyond the context",
         linguistic(1),
         {{"sm", "about 2", "sm"}},
         "the text of antecedent 2 in rule 1, \"about 2\", would not read back: fuzzy number out of "
         "context."},
        {"a number beyond a rounded context",
         linguistic(1.0000001),
         {{"sm", "sm", "about 1.0000002"}},
         "the text of succedent 1 in rule 1, \"about 1.0000002\", would not read back: fuzzy number out of "
         "context."},
        {"a negative term",
         linguistic(1),
         {{"bi", "bi", "bi"}, {"sm", "sm", "-sm"}},
         "the text of succedent 1 in rule 2, \"-sm\", would not read back: negative term is not allowed in "
         "this context."},
        {"a linear combination of a third antecedent",
         [] { return takagiBase(enums::takagi_sugeno); },
         {{"sm", "sm", "1 + x3"}},
         "the text of succedent 1 in rule 1, \"1 + x3\", would not read back: index out of range."},
    };
    const std::string prefix = "Cannot save the rule base: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CRuleBase> rb = c.make();
        try {
            // setRules must throw ESyntaxRB for the given rows; the save must then name the first
            // cell that would not read back, with the parser's message.
            setRules(*rb, c.rules);
            ADD_FAILURE() << "the rules were taken";
        } catch (ESyntaxRB* e) {
            delete e;
        }
        const std::string there = expectSaveRefused(*rb, prefix + c.message);
        // Opening with w empties the file; the save must refuse without writing into it.
        std::FILE* f = std::fopen(there.c_str(), "w");
        ASSERT_NE(f, nullptr);
        EXPECT_THROW(rb->save(f), std::invalid_argument);
        EXPECT_EQ(slurp(there), "");
    }
}

TEST_F(RuleBaseFile, TheBlockWriterWritesTheFilesBlocksOrRefusesTheOneThatWouldNotReadBack)
{
    // x's context needs all its digits for a cell of x2, which shares its
    // settings; y's keeps six.
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = LLogInfPreCrisp;
    auto* x = new CLinguisticSettings(0, 1.0000001);
    addVariable(*rb, "x", x, 51, true);
    addVariable(*rb, "x2", x, 51, true);
    auto* t = new CTriangSettings(0, 10);
    addVariable(*rb, "t", t, 51, true);
    addVariable(*rb, "y", new CLinguisticSettings(0, 2.0000001), 51, false);
    setRules(*rb, {{"sm", "about 1.0000001", "sm", "sm"}, {"bi", "me", "bi", "bi"}});

    const std::string file = path("block.rb");
    // writeFVar writes one variable block: side 0 for antecedent n and side 1 for succedent n,
    // counting from 0. The stream is closed before an exception travels on, so the file can be
    // read afterwards.
    auto block = [&](int side, int n) {
        std::FILE* f = std::fopen(file.c_str(), "w");
        EXPECT_NE(f, nullptr);
        try {
            EXPECT_EQ(rb->writeFVar(f, side, n), 0);
        } catch (...) {
            std::fclose(f);
            throw;
        }
        std::fclose(f);
        return slurp(file);
    };
    const std::string text = saved(*rb);
    EXPECT_NE(text.find(" name=x\n settings=linguistic\n context=<0,1.0000001>\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(" name=y\n settings=linguistic\n context=<0,2>\n"), std::string::npos) << text;
    const std::size_t from = text.find("AntVariable1\n"), to = text.find("RULES\n");
    const std::string blocks[] = {block(0, 0), block(0, 1), block(0, 2), block(1, 0)};
    // Together the four blocks give exactly the saved text from the first variable block up to
    // RULES.
    EXPECT_EQ(blocks[0] + blocks[1] + blocks[2] + blocks[3], text.substr(from, to - from));

    // Another block that would not read back changes none of these.
    addUserTermTo(*t, new CFuzzyTriangSet(0, 1, 1e39, 0, 1e39), {"vast"});
    EXPECT_EQ(block(0, 0), blocks[0]);
    EXPECT_EQ(block(0, 1), blocks[1]);
    EXPECT_EQ(block(1, 0), blocks[3]);
    EXPECT_THROW(block(0, 2), std::invalid_argument);
    // The refused block left nothing in the file it was given.
    EXPECT_EQ(slurp(file), "");
    // The whole save refuses too.
    EXPECT_THROW(saved(*rb), std::invalid_argument);

    // Index 3 with three antecedents, succedent 1 with one succedent, index -1 and side 2 all lie
    // outside the base and throw out_of_range before anything is written.
    for (const auto& [side, n] : {std::pair{0, 3}, {1, 1}, {0, -1}, {2, 0}}) {
        EXPECT_THROW(block(side, n), std::out_of_range) << side << " " << n;
        EXPECT_EQ(slurp(file), "");
    }
}

TEST_F(RuleBaseFile, ABaseWithoutAMethodTheFileCanNameIsRefused)
{
    // The key of a method's row is what the file holds.
    const TInfMethod unlisted = [](CRuleBase&, InfInput) -> CFuzzyDiscreteSet* { return nullptr; };
    const TDefuzzMethod unlistedDef = [](CRuleBase&, CFuzzyDiscreteSet*, double* out) { return out; };
    struct Case {
        const char* label;
        std::function<void(CRuleBase&)> change;
        const char* message;
    };
    // When both methods are missing, the inference method is the one reported.
    const Case cases[] = {
        {"no inference method", [](CRuleBase& rb) { rb.m_infMethod = nullptr; },
         "it has no inference method."},
        {"no defuzzification method", [](CRuleBase& rb) { rb.m_defuzzMethod = nullptr; },
         "it has no defuzzification method."},
        {"neither", [](CRuleBase& rb) { rb.m_infMethod = nullptr, rb.m_defuzzMethod = nullptr; },
         "it has no inference method."},
        {"an unlisted inference method", [&](CRuleBase& rb) { rb.m_infMethod = unlisted; },
         "its inference method is in no row of the method table."},
        {"an unlisted defuzzification method", [&](CRuleBase& rb) { rb.m_defuzzMethod = unlistedDef; },
         "its defuzzification method is in no row of the method table."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CRuleBase> rb = handmadeBase();
        c.change(*rb);
        const std::string message = "Cannot save the rule base: " + std::string(c.message);
        expectSaveRefused(*rb, message);
        // The stream that save is given is closed, and nothing is written to it.
        const std::string file = write("stream.rb", "kept\n");
        // Opened for appending, so a refusal must leave the old text and add nothing.
        std::FILE* f = std::fopen(file.c_str(), "a");
        ASSERT_NE(f, nullptr);
        try {
            rb->save(f);
            ADD_FAILURE() << "saved to the stream";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(slurp(file), "kept\n");
    }
    // A base as its default constructor leaves it has no inference method.
    CRuleBase empty;
    // A default-constructed base is refused for the same reason as the first case.
    expectSaveRefused(empty, "Cannot save the rule base: it has no inference method.");
}

TEST_F(RuleBaseFile, TheBlockWriterSaysWhenItsWriteFailed)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    // Unbuffered, the write itself fails; buffered, the flush does.
    for (bool buffered : {false, true}) {
        SCOPED_TRACE(buffered ? "buffered" : "unbuffered");
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        // With buffering off, each write reaches the device at once.
        if (!buffered)
            std::setvbuf(full, nullptr, _IONBF, 0);
        // Antecedent 0 and succedent 0 both report -1; the second call runs on a stream whose
        // first write has already failed.
        EXPECT_EQ(rb->writeFVar(full, 0, 0), -1);
        EXPECT_EQ(rb->writeFVar(full, 1, 0), -1);
        std::fclose(full);
    }
}

TEST_F(RuleBaseFile, MethodsAndKindsThatTheReaderRefusesAreNotWritten)
{
    // The reader takes linear combinations, and the Takagi-Sugeno method,
    // in the succedents of a Takagi-Sugeno or singleton base only.
    struct Case {
        const char* label;
        enums::typeOfBase type;
        std::function<void(CRuleBase&)> change;
        const char* message;
    };
    // Replaces variable v's settings with those make returns, deleting the old ones first.
    auto settingsOf = [](int v, std::function<CSettings*(CRuleBase&)> make) {
        return [v, make](CRuleBase& rb) {
            CSettings* settings = make(rb);
            delete rb.getFVar(v)->m_settings;
            rb.getFVar(v)->m_settings = settings;
        };
    };
    const Case cases[] = {
        {"a linguistic method", enums::takagi_sugeno, [](CRuleBase& rb) { rb.m_infMethod = LLogInfPreCrisp; },
         "its inference method, \"Logical_Deduction\", does not fit a takagi_sugeno base."},
        {"the Takagi-Sugeno method", enums::linguistic,
         [](CRuleBase& rb) {
             delete rb.getFVar(-1)->m_settings;
             rb.getFVar(-1)->m_settings = new CLinguisticSettings(-10, 10);
             // A linguistic succedent lets these rows parse before the Takagi-Sugeno method is
             // set.
             setRules(rb, {{"sm", "sm", "sm"}, {"bi", "me", "bi"}});
             rb.m_infMethod = LLinCInfCrispSet;
         },
         "its inference method, \"Takagi-Sugeno Inference\", does not fit a linguistic base."},
        {"linear combinations in a linguistic base", enums::linguistic,
         settingsOf(-1, [](CRuleBase&) { return new CLinCSettings(-10, 10); }),
         "the block of succedent 1 would not read back: wrong settings type for a given description type."},
        {"an evaluative succedent", enums::singleton,
         settingsOf(-1, [](CRuleBase&) { return new CLinguisticSettings(-10, 10); }),
         "the block of succedent 1 would not read back: wrong settings type for a given description type."},
        {"linear combinations for an antecedent", enums::takagi_sugeno,
         settingsOf(1, [](CRuleBase&) { return new CLinCSettings(0, 10); }),
         "the block of antecedent 2 would not read back: Takagi-Sugeno or singleton type variable among "
         "antecedents."},
        // As an alias the succedent takes the antecedent's kind.
        {"a succedent sharing an antecedent's settings", enums::takagi_sugeno,
         [](CRuleBase& rb) {
             delete rb.getFVar(-1)->m_settings;
             // The succedent now holds antecedent 0's settings pointer, so it would be written as
             // an alias whose block takes a linguistic kind.
             rb.getFVar(-1)->m_settings = rb.getVarSet(0);
             setRules(rb, {{"sm", "sm", "sm"}, {"bi", "me", "bi"}});
         },
         "the block of succedent 1 would not read back: wrong settings type for a given description type."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<CRuleBase> rb = takagiBase(c.type);
        // A linguistic case starts from the Takagi-Sugeno base, switched to a linguistic method
        // and type before its change.
        if (c.type == enums::linguistic) {
            rb->m_infMethod = LLogInfPreCrisp;
            rb->setTypeOfBase(enums::linguistic);
        }
        c.change(*rb);
        expectSaveRefused(*rb, "Cannot save the rule base: " + std::string(c.message));
    }
}

TEST_F(RuleBaseFile, SettingsSharedWithALaterBlockAreNamedWhereTheyCanBeReadBack)
{
    // The reader knows only the blocks before: an alias names one of those,
    // so a base whose antecedent shares settings with a succedent, or whose
    // succedents share them, reads back sharing them again.
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, bool>> variables; // name, antecedent
        bool antecedentShares;
        std::vector<std::string> rule;
        const char* fullBlock;
        const char* aliasBlock;
        int partner; // the variable the last succedent shares settings with
    } const cases[] = {
        {"antecedent and succedent",
         {{"x", true}, {"y", false}},
         true,
         {"sm", "bi"},
         "AntVariable1\n name=x\n settings=linguistic\n",
         "SucVariable1\n name=y\n settings=alias(x)\nEnd_SucVariable1",
         0},
        {"two succedents",
         {{"x", true}, {"y1", false}, {"y2", false}},
         false,
         {"sm", "bi", "me"},
         "SucVariable1\n name=y1\n settings=linguistic\n",
         "SucVariable2\n name=y2\n settings=alias(y1)\nEnd_SucVariable2",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto rb = std::make_unique<CRuleBase>();
        rb->m_infMethod = LLogInfPreCrisp;
        CLinguisticSettings* shared = new CLinguisticSettings(0, 1);
        for (const auto& [name, antecedent] : c.variables) {
            // The antecedent takes the shared settings only when antecedentShares is set;
            // otherwise each antecedent gets its own and only the succedents share.
            CSettings* settings = antecedent && !c.antecedentShares ? new CLinguisticSettings(0, 1) : shared;
            addVariable(*rb, name, settings, 11, antecedent);
        }
        setRules(*rb, {c.rule});
        const std::string text = saved(*rb);
        EXPECT_NE(text.find(c.fullBlock), std::string::npos) << text;
        EXPECT_NE(text.find(c.aliasBlock), std::string::npos) << text;
        expectRoundTrip(*rb, c.label);
        std::unique_ptr<CRuleBase> back = read(path("saved.rb"));
        ASSERT_TRUE(back);
        // sucVarIndex turns the last succedent's position into its variable index; its settings
        // must be the partner's, -1 being the first succedent.
        EXPECT_EQ(back->getVarSet(CRuleBase::sucVarIndex(back->nSucVar() - 1)), back->getVarSet(c.partner));
    }
}

TEST_F(RuleBaseFile, SharedSettingsWhoseNameWouldNotReadBackAreWrittenInFull)
{
    // The reader takes an alias's name up to the first ')' and finds the
    // first variable of that name: a name holding a ')', or one that another
    // variable read before bears too, would name no variable or another one.
    // Such a block is written in full; a later variable may still name one
    // whose name reads back.
    struct Variable {
        const char* name;
        bool antecedent;
        bool shares; // else settings of its own on [0, 5]
    };
    struct Case {
        const char* label;
        std::vector<Variable> variables;
        std::vector<std::string> rule;
        std::vector<const char*> blocks;
        std::vector<std::pair<int, int>> sharing; // variables that share settings when read back
        std::vector<std::pair<int, int>> apart;
    } const cases[] = {
        {"a name with parentheses",
         {{"S(t)", true, true}, {"y", false, true}},
         {"sm", "bi"},
         {"AntVariable1\n name=S(t)\n settings=linguistic\n",
          "SucVariable1\n name=y\n settings=linguistic\n"},
         {},
         {{0, -1}}},
        {"a later name that reads back",
         {{"dS(t-1)", true, true}, {"b", true, true}, {"y", false, true}},
         {"sm", "me", "bi"},
         {"AntVariable2\n name=b\n settings=linguistic\n", "SucVariable1\n name=y\n settings=alias(b)\n"},
         {{1, -1}},
         {{0, 1}}},
        {"two variables of one name",
         {{"x", true, false}, {"x", true, true}, {"y", false, true}},
         {"sm", "me", "bi"},
         {"AntVariable2\n name=x\n settings=linguistic\n", "SucVariable1\n name=y\n settings=linguistic\n"},
         {},
         {{0, -1}, {1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto rb = std::make_unique<CRuleBase>();
        rb->m_infMethod = LLogInfPreCrisp;
        CLinguisticSettings* shared = new CLinguisticSettings(0, 1);
        for (const Variable& v : c.variables)
            addVariable(*rb, v.name, v.shares ? shared : new CLinguisticSettings(0, 5), 11, v.antecedent);
        setRules(*rb, {c.rule});
        const std::string text = saved(*rb);
        // No alias may name S(t), dS(t-1) or the twice-used x.
        EXPECT_EQ(text.find("alias(S(t"), std::string::npos) << text;
        EXPECT_EQ(text.find("alias(dS"), std::string::npos) << text;
        EXPECT_EQ(text.find("alias(x)"), std::string::npos) << text;
        for (const char* block : c.blocks)
            EXPECT_NE(text.find(block), std::string::npos) << block << "\n" << text;
        expectRoundTrip(*rb, c.label);
        std::unique_ptr<CRuleBase> back = read(path("saved.rb"));
        ASSERT_TRUE(back);
        for (const auto& [a, b] : c.sharing)
            EXPECT_EQ(back->getVarSet(a), back->getVarSet(b)) << a << " and " << b;
        for (const auto& [a, b] : c.apart)
            EXPECT_NE(back->getVarSet(a), back->getVarSet(b)) << a << " and " << b;
    }
}

TEST_F(RuleBaseFile, ABaseWithoutRulesIsWrittenButNotRead)
{
    std::unique_ptr<CRuleBase> rb = handmadeBase();
    setRules(*rb, {});
    EXPECT_NE(saved(*rb).find("NumberOfRules=0\n"), std::string::npos);
    // Zero rules are written, but the reader refuses NumberOfRules=0, as the malformed cases list.
    EXPECT_EQ(refusal(path("saved.rb")).message, "bad value of NumberOfRules");
}

TEST_F(RuleBaseFile, FewerRulesThanDeclaredWarnAndKeepTheRulesRead)
{
    const std::string file = replaced(goodFile, "NumberOfRules=2", "NumberOfRules=7");
    ::testing::internal::CaptureStdout();
    std::unique_ptr<CRuleBase> rb = read(write("few.rb", file));
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(rb);
    EXPECT_EQ(out, "warning: bad value of NumberOfRules=7, new value NumberOfRules=2\n");
    EXPECT_EQ(rb->nRules(), 2);

    // More rules than declared: those after the declared count are not read.
    std::unique_ptr<CRuleBase> one =
        read(write("one.rb", replaced(goodFile, "NumberOfRules=2", "NumberOfRules=1")));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->nRules(), 1);
}

TEST_F(RuleBaseFile, RuleLinesAcceptCommentsInactiveMarksAndAnyLineBreak)
{
    // After RULES come a CRLF, two comment lines starting with ';', a '#' line with words behind
    // its cells, a lone CR, and cells with no blanks between them. The '#' rule reads inactive and
    // the other active.
    std::string file =
        replaced(goodFile, "RULES\n \"sm\" \"low\" | \"sm\"\n \"bi\" \"bi\" | \"bi\"\n",
                 "RULES\r\n; first comment\r\n;second\n#\"sm\" \"low\" | \"sm\" trailing words\n\r"
                 "   \"bi\"\"bi\"|\"bi\"\n");
    std::unique_ptr<CRuleBase> rb = read(write("lines.rb", file));
    ASSERT_TRUE(rb);
    ASSERT_EQ(rb->nRules(), 2);
    EXPECT_EQ(rb->m_active[0], 0);
    EXPECT_EQ(rb->m_active[1], 1);
    EXPECT_STREQ(rb->getAntExpression(1, 0), "low");
    EXPECT_STREQ(rb->getSucExpression(0, 1), "bi");
    // Reading leaves m_firedCount at -1.
    EXPECT_EQ(rb->m_firedCount, -1);
}

TEST_F(RuleBaseFile, KeysOfAVariableAreSoughtInItsOwnBlockOnly)
{
    // The second block has no context of its own; the first one's must not
    // serve it.
    const std::string file =
        replaced(goodFile, " settings=alias(x)\n", " settings=linguistic\n discretization=11\n");
    // With the alias replaced by a block that lacks a context, the reader does not take x's
    // context from the block before.
    EXPECT_EQ(refusal(write("own.rb", file)).message, "missing: context");
    // A block's user term may not end in the next block.
    const std::string spill = replaced(goodFile, " End_UserTerm\nEnd_AntVariable1", "End_AntVariable1");
    EXPECT_EQ(refusal(write("spill.rb", spill)).message, "missing: End_UserTerm");
}

TEST_F(RuleBaseFile, AFuzzyInputMethodRefusesCrispInference)
{
    std::unique_ptr<CRuleBase> rb =
        read(write("fuz.rb", replaced(goodFile, "Logical_Deduction", "LZadInfFuz")));
    ASSERT_TRUE(rb);
    double in[2] = {1, 1};
    EXPECT_THROW(rb->doInference(in), std::logic_error);
}

TEST(UserTermBlock, AppendsTheTermOnTheGivenContext)
{
    CBasicSettings s(0, 100);
    // Names split at commas with the blanks around them dropped; the Gaussian keeps its first four
    // parameters and leaves the fifth, 99.
    std::string text = "\n  name=a,b , c\n  type=gaussian\n  parameters= 2 40 60 3 99\n";
    EXPECT_EQ(addUserTerm(text.data(), 7, 0, 100, &s), 0);
    ASSERT_EQ(s.m_userTerms.GetSize(), 1);
    char** names = s.m_userTerms[0]->m_names;
    EXPECT_STREQ(names[0], "a");
    EXPECT_STREQ(names[1], "b");
    EXPECT_STREQ(names[2], "c");
    EXPECT_EQ(names[3], nullptr);
    CFuzzySet* set = s.m_userTerms[0]->m_element;
    // The set is built on the context 0 to 100 passed with the text.
    EXPECT_EQ(set->getLowUniv(), 0);
    EXPECT_EQ(set->getHighUniv(), 100);
    double x = 50;
    // Degree 1 at 50, the middle of 40 and 60, and exp(-2) at 38.
    EXPECT_EQ(set->getMembDeg(&x), 1);
    x = 38;
    EXPECT_DOUBLE_EQ(set->getMembDeg(&x), std::exp(-4.0 / 2));

    // A triangle 3 2 1 is out of order; the reader throws ESyntax and the settings keep their one
    // term.
    std::string bad = "\n  name=z\n  type=triang\n  parameters= 3 2 1\n";
    try {
        addUserTerm(bad.data(), 0, 0, 100, &s);
        ADD_FAILURE() << "accepted";
    } catch (ESyntax* e) {
        std::unique_ptr<ESyntax> error(e);
        EXPECT_STREQ(e->m_message, "missing or bad parameter");
    }
    EXPECT_EQ(s.m_userTerms.GetSize(), 1);
}
