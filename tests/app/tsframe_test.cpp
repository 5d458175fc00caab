// The generated frame: every control under its id and name with its label,
// range and initial value, the menus, and the run-time connections, checked
// on a frame whose virtual operations only record that they were called.

#include <gtest/gtest.h>

#include "tests/support/wx_test_environment.h"

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "app/plot_ctrl_custom.h"
#include "app/tsframe.h"
#include "kit/plot/plot_data.h"
#include "kit/plot/plot_event.h"

namespace
{

// A frame whose overridden operations only append their own name to calls, so a test can read
// which operations an event reached and in what order. With baseQuit true, QuitProc also runs
// TSFrame's own quit.
class RecordingFrame : public TSFrame
{
  public:
    explicit RecordingFrame(bool baseQuit = false) : TSFrame(nullptr), m_baseQuit(baseQuit) {}
    // Runs while RecordingFrame's overrides are still in place, before TSFrame's destructor
    // starts.
    ~RecordingFrame() override { StopForwarding(); }

    void OpenFile() override { calls.push_back("OpenFile"); }
    void Compute() override { calls.push_back("Compute"); }
    void DisplaySetChange() override { calls.push_back("DisplaySetChange"); }
    void PlotMove(wxPlotCtrlEvent&) override { calls.push_back("PlotMove"); }
    void PlotPointDown(wxPlotCtrlEvent&) override { calls.push_back("PlotPointDown"); }
    void PlotCursorChanging(wxPlotCtrlEvent&) override { calls.push_back("PlotCursorChanging"); }
    void BatchProcess() override { calls.push_back("BatchProcess"); }
    void SaveAll() override { calls.push_back("SaveAll"); }
    void SaveSel() override { calls.push_back("SaveSel"); }
    void HelpAbout() override { calls.push_back("HelpAbout"); }
    void UpdatePreds() override { calls.push_back("UpdatePreds"); }
    void GraphRefresh() override { calls.push_back("GraphRefresh"); }
    // The call is always recorded. Only a frame built with baseQuit true goes on to the base quit,
    // which closes the frame (see QuitOfTheFrameItselfClosesItOnce).
    void QuitProc() override
    {
        calls.push_back("QuitProc");
        if (m_baseQuit)
            TSFrame::QuitProc();
    }
    void TimerHintText() override { calls.push_back("TimerHintText"); }

    // Operation names in call order. Tests that send several events clear it first so each check
    // sees only the newest calls.
    std::vector<std::string> calls;

  private:
    bool m_baseQuit;
};

// Deletes the frame at the end of a test, as the application's exit does.
struct FrameGuard {
    RecordingFrame* frame;
    // The delete still runs when an ASSERT ends a test early, so the frame is freed on every path.
    ~FrameGuard() { delete frame; }
};

// Chooses which checks checkControl applies to a row; Panel checks only the window's class.
enum class Kind { Label, Spin, Check, Button, Text, Gauge, Panel };

// One expected control. min and max are read only for Spin, max also serves as a Gauge's range,
// and initial is the value of a Spin or Gauge and the on/off state (0 or 1) of a Check.
struct ControlRow {
    const wxWindowIDRef* id;
    const char* name;
    Kind kind;
    const char* label; // label or text; null where there is none to check
    int min, max, initial;
};

// The expected controls, page by page. Each row's name is the spelling of its id, and labels are
// compared as exact text, so any change to a control's label, range or start value must be
// repeated here.
const ControlRow kControls[] = {
    // Page "Global"
    {&TSFrame::ID_STATICTEXT3, "ID_STATICTEXT3", Kind::Label, "Validation set:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL14, "ID_SPINCTRL14", Kind::Spin, nullptr, 0, 100, 18},
    {&TSFrame::ID_STATICTEXT2, "ID_STATICTEXT2", Kind::Label, "Testing set:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL15, "ID_SPINCTRL15", Kind::Spin, nullptr, 0, 100, 0},
    {&TSFrame::ID_STATICTEXT5, "ID_STATICTEXT5", Kind::Label, "Prediction values:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL16, "ID_SPINCTRL16", Kind::Spin, nullptr, 0, 100, 18},
    {&TSFrame::ID_BUTTON1, "ID_BUTTON1", Kind::Button, "Open file", 0, 0, 0},
    {&TSFrame::ID_BUTTON2, "ID_BUTTON2", Kind::Button, "Batch process", 0, 0, 0},
    {&TSFrame::ID_BUTTON3, "ID_BUTTON3", Kind::Button, "Save all", 0, 0, 0},
    {&TSFrame::ID_BUTTON4, "ID_BUTTON4", Kind::Button, "Save Selected", 0, 0, 0},
    {&TSFrame::ID_BUTTON5, "ID_BUTTON5", Kind::Button, "Compute", 0, 0, 0},
    {&TSFrame::ID_GAUGE1, "ID_GAUGE1", Kind::Gauge, nullptr, 0, 100, 0},
    {&TSFrame::ID_STATICTEXT10, "ID_STATICTEXT10", Kind::Label, "Predictors:", 0, 0, 0},
    {&TSFrame::ID_STATICTEXT9, "ID_STATICTEXT9", Kind::Label, "--", 0, 0, 0},
    {&TSFrame::ID_STATICTEXT11, "ID_STATICTEXT11", Kind::Label, "Time:", 0, 0, 0},
    {&TSFrame::ID_STATICTEXT12, "ID_STATICTEXT12", Kind::Label, "--", 0, 0, 0},
    {&TSFrame::ID_TEXTCTRL3, "ID_TEXTCTRL3", Kind::Text, "Comment", 0, 0, 0},
    {&TSFrame::ID_PANEL2, "ID_PANEL2", Kind::Panel, nullptr, 0, 0, 0},
    // Page "View"
    {&TSFrame::ID_STATICTEXT1, "ID_STATICTEXT1", Kind::Label, "Number of visible predictors:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL1, "ID_SPINCTRL1", Kind::Spin, nullptr, 0, 100, 3},
    {&TSFrame::ID_CHECKBOX6, "ID_CHECKBOX6", Kind::Check, "Predictors (selected)", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL3, "ID_SPINCTRL3", Kind::Spin, nullptr, 0, 100, 0},
    {&TSFrame::ID_SPINCTRL5, "ID_SPINCTRL5", Kind::Spin, nullptr, 0, 100, 0},
    {&TSFrame::ID_SPINCTRL17, "ID_SPINCTRL17", Kind::Spin, nullptr, 0, 100, 0},
    {&TSFrame::ID_SPINCTRL18, "ID_SPINCTRL18", Kind::Spin, nullptr, 0, 100, 0},
    {&TSFrame::ID_SPINCTRL19, "ID_SPINCTRL19", Kind::Spin, nullptr, 0, 100, 0},
    {&TSFrame::ID_CHECKBOX9, "ID_CHECKBOX9", Kind::Check, "TrendCycle", 0, 0, 1},
    {&TSFrame::ID_BUTTON6, "ID_BUTTON6", Kind::Button, "Refresh", 0, 0, 0},
    {&TSFrame::ID_PANEL4, "ID_PANEL4", Kind::Panel, nullptr, 0, 0, 0},
    // Page "Trend Cycle"
    {&TSFrame::ID_CHECKBOX2, "ID_CHECKBOX2", Kind::Check, "Linguistic (standard)", 0, 0, 1},
    {&TSFrame::ID_CHECKBOX1, "ID_CHECKBOX1", Kind::Check, "Linguistic (independent)", 0, 0, 1},
    {&TSFrame::ID_STATICTEXT13, "ID_STATICTEXT13", Kind::Label, "Base width:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL21, "ID_SPINCTRL21", Kind::Spin, nullptr, 2, 100, 12},
    {&TSFrame::ID_PANEL5, "ID_PANEL5", Kind::Panel, nullptr, 0, 0, 0},
    // Page "Season"
    {&TSFrame::ID_STATICTEXT6, "ID_STATICTEXT6", Kind::Label, "Season dependency from:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL12, "ID_SPINCTRL12", Kind::Spin, nullptr, 0, 100, 1},
    {&TSFrame::ID_STATICTEXT7, "ID_STATICTEXT7", Kind::Label, "to:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL13, "ID_SPINCTRL13", Kind::Spin, nullptr, 0, 100, 4},
    {&TSFrame::ID_CHECKBOX7, "ID_CHECKBOX7", Kind::Check, "Additive decompostion", 0, 0, 1},
    {&TSFrame::ID_CHECKBOX8, "ID_CHECKBOX8", Kind::Check, "Multiplicative decompostion", 0, 0, 1},
    {&TSFrame::ID_STATICTEXT4, "ID_STATICTEXT4", Kind::Label, "Season size:", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL20, "ID_SPINCTRL20", Kind::Spin, nullptr, 2, 100, 12},
    {&TSFrame::ID_PANEL6, "ID_PANEL6", Kind::Panel, nullptr, 0, 0, 0},
    // Page "Linguistic independent"
    {&TSFrame::ID_CHECKBOX3, "ID_CHECKBOX3", Kind::Check, "Value", 0, 0, 1},
    {&TSFrame::ID_SPINCTRL6, "ID_SPINCTRL6", Kind::Spin, nullptr, 0, 99, 0},
    {&TSFrame::ID_SPINCTRL2, "ID_SPINCTRL2", Kind::Spin, nullptr, 0, 99, 4},
    {&TSFrame::ID_CHECKBOX4, "ID_CHECKBOX4", Kind::Check, "Difference", 0, 0, 1},
    {&TSFrame::ID_SPINCTRL7, "ID_SPINCTRL7", Kind::Spin, nullptr, 0, 99, 0},
    {&TSFrame::ID_SPINCTRL8, "ID_SPINCTRL8", Kind::Spin, nullptr, 0, 99, 4},
    {&TSFrame::ID_CHECKBOX5, "ID_CHECKBOX5", Kind::Check, "2nd Diff.", 0, 0, 1},
    {&TSFrame::ID_SPINCTRL10, "ID_SPINCTRL10", Kind::Spin, nullptr, 0, 99, 0},
    {&TSFrame::ID_SPINCTRL4, "ID_SPINCTRL4", Kind::Spin, nullptr, 0, 99, 4},
    {&TSFrame::ID_STATICTEXT8, "ID_STATICTEXT8", Kind::Label, "Total", 0, 0, 0},
    {&TSFrame::ID_SPINCTRL11, "ID_SPINCTRL11", Kind::Spin, nullptr, 0, 99, 2},
    {&TSFrame::ID_SPINCTRL9, "ID_SPINCTRL9", Kind::Spin, nullptr, 0, 99, 5},
    {&TSFrame::ID_PANEL11, "ID_PANEL11", Kind::Panel, nullptr, 0, 0, 0},
    // The lower panes
    {&TSFrame::ID_PANEL3, "ID_PANEL3", Kind::Panel, nullptr, 0, 0, 0},
    {&TSFrame::ID_PANEL8, "ID_PANEL8", Kind::Panel, nullptr, 0, 0, 0},
    {&TSFrame::ID_TEXTCTRL1, "ID_TEXTCTRL1", Kind::Text, "", 0, 0, 0},
    {&TSFrame::ID_PANEL1, "ID_PANEL1", Kind::Panel, nullptr, 0, 0, 0},
    {&TSFrame::ID_TEXTCTRL2, "ID_TEXTCTRL2", Kind::Text, "", 0, 0, 0},
    {&TSFrame::ID_PANEL9, "ID_PANEL9", Kind::Panel, nullptr, 0, 0, 0},
};

// Casts the window to the class its kind names and checks that kind's fields. An ASSERT_NE here
// returns only from this function, so a window of the wrong class skips the remaining checks of
// that row but not the rows after it.
void checkControl(wxWindow* w, const ControlRow& row)
{
    switch (row.kind) {
    case Kind::Label: {
        wxStaticText* t = wxDynamicCast(w, wxStaticText);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetLabel(), row.label);
        break;
    }
    case Kind::Spin: {
        wxSpinCtrl* s = wxDynamicCast(w, wxSpinCtrl);
        ASSERT_NE(s, nullptr);
        // The range and start value of each spin control must match its row exactly.
        EXPECT_EQ(s->GetMin(), row.min);
        EXPECT_EQ(s->GetMax(), row.max);
        EXPECT_EQ(s->GetValue(), row.initial);
        // The text and the value agree at start.
        EXPECT_EQ(s->GetTextValue(), wxString::Format("%d", row.initial));
        // No arrow-key stepping, no wrapping.
        EXPECT_FALSE(s->HasFlag(wxSP_ARROW_KEYS));
        EXPECT_FALSE(s->HasFlag(wxSP_WRAP));
        break;
    }
    case Kind::Check: {
        wxCheckBox* c = wxDynamicCast(w, wxCheckBox);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetLabel(), row.label);
        // For a check box, initial is 0 or 1, compared as off or on.
        EXPECT_EQ(c->GetValue(), row.initial != 0);
        EXPECT_FALSE(c->Is3State());
        break;
    }
    case Kind::Button: {
        wxButton* b = wxDynamicCast(w, wxButton);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetLabel(), row.label);
        break;
    }
    case Kind::Text: {
        wxTextCtrl* t = wxDynamicCast(w, wxTextCtrl);
        ASSERT_NE(t, nullptr);
        // For a text control, the row's label holds the expected starting text; two rows expect an
        // empty one.
        EXPECT_EQ(t->GetValue(), row.label);
        break;
    }
    case Kind::Gauge: {
        wxGauge* g = wxDynamicCast(w, wxGauge);
        ASSERT_NE(g, nullptr);
        // For a gauge, the row's max is its range.
        EXPECT_EQ(g->GetRange(), row.max);
        EXPECT_EQ(g->GetValue(), row.initial);
        break;
    }
    case Kind::Panel:
        // A page or pane is only checked to be a wxPanel.
        EXPECT_NE(wxDynamicCast(w, wxPanel), nullptr);
        break;
    }
}

// For every row: the window is found by its id, carries the row's name, has no tooltip, is enabled
// and is shown (panels excepted), and then passes its kind's checks.
TEST(TSFrameLayout, EveryControlHasItsIdNameLabelRangeAndInitialValue)
{
    FrameGuard guard{new RecordingFrame};
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        // FindWindow searches the frame's descendants, so a control nested in a notebook page or
        // splitter pane is still found.
        wxWindow* w = guard.frame->FindWindow(row.id->GetValue());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetName(), row.name);
        EXPECT_EQ(w->GetToolTip(), nullptr);
        EXPECT_TRUE(w->IsEnabled());
        // The notebook hides the pages that are not selected.
        if (row.kind != Kind::Panel) {
            // IsShown reports a window's own flag, so controls on pages not selected still count
            // as shown; only the page panels are hidden.
            EXPECT_TRUE(w->IsShown());
        }
        checkControl(w, row);
    }
}

// Checks that every listed id is a real, distinct value and that the ids were handed out in the
// listed order. It then checks that key member pointers are the windows found under their ids and
// names.
TEST(TSFrameLayout, IdsAreDistinctAndNamedWindowsAreTheMembers)
{
    const wxWindowIDRef* all[] = {
        &TSFrame::ID_STATICTEXT3,     &TSFrame::ID_SPINCTRL14,      &TSFrame::ID_STATICTEXT2,
        &TSFrame::ID_SPINCTRL15,      &TSFrame::ID_STATICTEXT5,     &TSFrame::ID_SPINCTRL16,
        &TSFrame::ID_BUTTON1,         &TSFrame::ID_BUTTON2,         &TSFrame::ID_BUTTON3,
        &TSFrame::ID_BUTTON4,         &TSFrame::ID_BUTTON5,         &TSFrame::ID_GAUGE1,
        &TSFrame::ID_STATICTEXT10,    &TSFrame::ID_STATICTEXT9,     &TSFrame::ID_STATICTEXT11,
        &TSFrame::ID_STATICTEXT12,    &TSFrame::ID_TEXTCTRL3,       &TSFrame::ID_PANEL2,
        &TSFrame::ID_STATICTEXT1,     &TSFrame::ID_SPINCTRL1,       &TSFrame::ID_CHECKBOX6,
        &TSFrame::ID_SPINCTRL3,       &TSFrame::ID_SPINCTRL5,       &TSFrame::ID_SPINCTRL17,
        &TSFrame::ID_SPINCTRL18,      &TSFrame::ID_SPINCTRL19,      &TSFrame::ID_CHECKBOX9,
        &TSFrame::ID_BUTTON6,         &TSFrame::ID_PANEL4,          &TSFrame::ID_CHECKBOX2,
        &TSFrame::ID_CHECKBOX1,       &TSFrame::ID_STATICTEXT13,    &TSFrame::ID_SPINCTRL21,
        &TSFrame::ID_PANEL5,          &TSFrame::ID_STATICTEXT6,     &TSFrame::ID_SPINCTRL12,
        &TSFrame::ID_STATICTEXT7,     &TSFrame::ID_SPINCTRL13,      &TSFrame::ID_CHECKBOX7,
        &TSFrame::ID_CHECKBOX8,       &TSFrame::ID_STATICTEXT4,     &TSFrame::ID_SPINCTRL20,
        &TSFrame::ID_PANEL6,          &TSFrame::ID_CHECKBOX3,       &TSFrame::ID_SPINCTRL6,
        &TSFrame::ID_SPINCTRL2,       &TSFrame::ID_CHECKBOX4,       &TSFrame::ID_SPINCTRL7,
        &TSFrame::ID_SPINCTRL8,       &TSFrame::ID_CHECKBOX5,       &TSFrame::ID_SPINCTRL10,
        &TSFrame::ID_SPINCTRL4,       &TSFrame::ID_STATICTEXT8,     &TSFrame::ID_SPINCTRL11,
        &TSFrame::ID_SPINCTRL9,       &TSFrame::ID_PANEL11,         &TSFrame::ID_NOTEBOOK1,
        &TSFrame::ID_PANEL3,          &TSFrame::ID_GRID1,           &TSFrame::ID_PANEL8,
        &TSFrame::ID_TEXTCTRL1,       &TSFrame::ID_PANEL1,          &TSFrame::ID_TEXTCTRL2,
        &TSFrame::ID_PANEL9,          &TSFrame::ID_SPLITTERWINDOW4, &TSFrame::ID_SPLITTERWINDOW3,
        &TSFrame::ID_SPLITTERWINDOW2, &TSFrame::ID_SPLITTERWINDOW1, &TSFrame::ID_STATUSBAR1,
        &TSFrame::ID_MENUITEMOPEN,    &TSFrame::ID_MENUITEMBATCH,   &TSFrame::ID_MENUITEMSAVESEL,
        &TSFrame::ID_MENUITEMSAVEALL, &TSFrame::ID_MENUITEM1,       &TSFrame::ID_MENUITEMCOMP,
        &TSFrame::ID_MENUITEMFIT,     &TSFrame::ID_MENUITEM2,       &TSFrame::ID_MENUITEMABOUT,
        &TSFrame::ID_TIMER1,          &TSFrame::ID_PLOTCTRL,        &TSFrame::ID_TEXTCTRL,
        &TSFrame::ID_TIMERHINTTEXT,
    };
    // insert's .second is false for a repeated id, which flags duplicates. The size check then
    // confirms that all 82 entries are distinct.
    std::set<int> seen;
    for (const wxWindowIDRef* id : all) {
        EXPECT_NE(id->GetValue(), wxID_ANY);
        EXPECT_NE(id->GetValue(), wxID_NONE);
        EXPECT_TRUE(seen.insert(id->GetValue()).second) << id->GetValue();
    }
    EXPECT_EQ(seen.size(), 82u);
    // Fresh ids are handed out in the listed order: each one follows its
    // predecessor in the direction of the first step.
    const int direction = all[1]->GetValue() > all[0]->GetValue() ? 1 : -1;
    for (std::size_t i = 1; i < std::size(all); ++i)
        EXPECT_GT(direction * (all[i]->GetValue() - all[i - 1]->GetValue()), 0) << "id " << i;

    FrameGuard guard{new RecordingFrame};
    RecordingFrame& f = *guard.frame;
    const struct {
        wxWindow* member;
        const wxWindowIDRef* id;
        const char* name;
    } windows[] = {
        {f.Notebook1, &TSFrame::ID_NOTEBOOK1, "ID_NOTEBOOK1"},
        {f.Grid1, &TSFrame::ID_GRID1, "ID_GRID1"},
        {f.SplitterWindow1, &TSFrame::ID_SPLITTERWINDOW1, "ID_SPLITTERWINDOW1"},
        {f.SplitterWindow2, &TSFrame::ID_SPLITTERWINDOW2, "ID_SPLITTERWINDOW2"},
        {f.SplitterWindow3, &TSFrame::ID_SPLITTERWINDOW3, "ID_SPLITTERWINDOW3"},
        {f.SplitterWindow4, &TSFrame::ID_SPLITTERWINDOW4, "ID_SPLITTERWINDOW4"},
        {f.StatusBar1, &TSFrame::ID_STATUSBAR1, "ID_STATUSBAR1"},
        {f.PlotCtrl, &TSFrame::ID_PLOTCTRL, "wxPlotCtrl"},
        {f.SpinCtrl14, &TSFrame::ID_SPINCTRL14, "ID_SPINCTRL14"},
        {f.Button5, &TSFrame::ID_BUTTON5, "ID_BUTTON5"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.member, nullptr);
        EXPECT_EQ(w.member->GetId(), w.id->GetValue());
        EXPECT_EQ(w.member->GetName(), w.name);
        // FindWindow must return the very member pointer, not another window that happens to share
        // the id.
        EXPECT_EQ(f.FindWindow(w.id->GetValue()), w.member);
    }
    // The frame itself is named "wxID_ANY", and the plot control is named "wxPlotCtrl" rather than
    // after its id.
    EXPECT_EQ(f.GetName(), "wxID_ANY");
    // ID_TEXTCTRL is declared, yet no window under the frame carries it.
    EXPECT_EQ(f.FindWindow(TSFrame::ID_TEXTCTRL.GetValue()), nullptr);
}

// Checks the frame's title and style flags, the notebook's pages, the chain of splitters with what
// each holds, the parents and styles of the chart, grid and text panes, the status bar, and the
// hint timer.
TEST(TSFrameLayout, FrameNotebookSplittersStatusBarAndTimer)
{
    FrameGuard guard{new RecordingFrame};
    RecordingFrame& f = *guard.frame;
    EXPECT_EQ(f.GetTitle(), "Time Series Prediction");
    EXPECT_TRUE(f.HasFlag(wxALWAYS_SHOW_SB));
    EXPECT_TRUE(f.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(f.HasFlag(wxCLOSE_BOX));

    const char* pages[] = {"Global", "View", "Trend Cycle", "Season", "Linguistic independent"};
    wxWindow* pageWindows[] = {f.Panel2, f.Panel4, f.Panel5, f.Panel6, f.Panel11};
    // The pages must appear in this order with these panels, which are the Kind::Panel rows of
    // each page in kControls.
    ASSERT_EQ(f.Notebook1->GetPageCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f.Notebook1->GetPageText(i), pages[i]);
        EXPECT_EQ(f.Notebook1->GetPage(i), pageWindows[i]);
    }
    // The Global page is selected at start.
    EXPECT_EQ(f.Notebook1->GetSelection(), 0);

    // From top to bottom: notebook, chart, grid, then the two panes side by side.
    const struct {
        wxSplitterWindow* splitter;
        wxWindow* first;
        wxWindow* second;
        wxSplitMode mode;
    } splits[] = {
        {f.SplitterWindow1, f.Notebook1, f.SplitterWindow2, wxSPLIT_HORIZONTAL},
        {f.SplitterWindow2, f.Panel3, f.SplitterWindow3, wxSPLIT_HORIZONTAL},
        {f.SplitterWindow3, f.Panel8, f.SplitterWindow4, wxSPLIT_HORIZONTAL},
        {f.SplitterWindow4, f.Panel1, f.Panel9, wxSPLIT_VERTICAL},
    };
    // Each splitter must be split, hold its two windows in order, split in the given mode and keep
    // a minimum pane size of 10.
    for (const auto& s : splits) {
        SCOPED_TRACE(s.splitter->GetName().ToStdString());
        EXPECT_TRUE(s.splitter->IsSplit());
        EXPECT_EQ(s.splitter->GetWindow1(), s.first);
        EXPECT_EQ(s.splitter->GetWindow2(), s.second);
        EXPECT_EQ(s.splitter->GetSplitMode(), s.mode);
        EXPECT_EQ(s.splitter->GetMinimumPaneSize(), 10);
    }
    // Of the splitters, only the top one is checked for live update.
    EXPECT_TRUE(f.SplitterWindow1->HasFlag(wxSP_LIVE_UPDATE));
    EXPECT_EQ(f.PlotCtrl->GetParent(), f.Panel3);
    EXPECT_EQ(f.Grid1->GetParent(), f.Panel8);
    EXPECT_EQ(f.TextCtrl1->GetParent(), f.Panel1);
    EXPECT_EQ(f.TextCtrl2->GetParent(), f.Panel9);
    EXPECT_TRUE(f.TextCtrl1->IsMultiLine());
    EXPECT_TRUE(f.TextCtrl1->HasFlag(wxTE_NOHIDESEL));
    EXPECT_TRUE(f.TextCtrl1->HasFlag(wxHSCROLL));
    EXPECT_TRUE(f.TextCtrl2->IsMultiLine());
    // The comment field on the Global page is a single line, unlike the two lower panes.
    EXPECT_TRUE(f.TextCtrl3->IsSingleLine());

    EXPECT_EQ(f.GetStatusBar(), f.StatusBar1);
    // The status bar has one field and no size grip.
    EXPECT_EQ(f.StatusBar1->GetFieldsCount(), 1);
    EXPECT_FALSE(f.StatusBar1->HasFlag(wxSTB_SIZEGRIP));

    EXPECT_EQ(f.Timer1.GetId(), TSFrame::ID_TIMER1.GetValue());
    EXPECT_EQ(f.Timer1.GetOwner(), &f);
    EXPECT_TRUE(f.Timer1.IsRunning());
    EXPECT_TRUE(f.Timer1.IsOneShot());
    // The one-shot 500 ms timer is already running once the frame is built, and its owner is the
    // frame, so its tick arrives at the frame as a timer event.
    EXPECT_EQ(f.Timer1.GetInterval(), 500);
}

TEST(TSFrameLayout, MenusHoldTheirItemsInOrder)
{
    FrameGuard guard{new RecordingFrame};
    wxMenuBar* bar = guard.frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // The menu bar holds exactly three menus; positions 0 to 2 are checked below.
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    const struct {
        size_t menu;
        const char* title;
        std::vector<std::pair<const wxWindowIDRef*, const char*>> items; // null id: separator
    } menus[] = {
        {0,
         "File",
         {{&TSFrame::ID_MENUITEMOPEN, "Open"},
          {&TSFrame::ID_MENUITEMBATCH, "Batch"},
          {&TSFrame::ID_MENUITEMSAVESEL, "Save selected"},
          {&TSFrame::ID_MENUITEMSAVEALL, "Save all"},
          {&TSFrame::ID_MENUITEM1, "Quit"}}},
        {1,
         "Series",
         {{&TSFrame::ID_MENUITEMCOMP, "Compute"},
          {nullptr, ""},
          {&TSFrame::ID_MENUITEMFIT, "Fit"},
          {&TSFrame::ID_MENUITEM2, "Deselect"}}},
        {2, "Help", {{&TSFrame::ID_MENUITEMABOUT, "About"}}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.title);
        EXPECT_EQ(bar->GetMenuLabelText(m.menu), m.title);
        wxMenu* menu = bar->GetMenu(m.menu);
        ASSERT_EQ(menu->GetMenuItemCount(), m.items.size());
        for (size_t i = 0; i < m.items.size(); ++i) {
            // FindItemByPosition counts separators too, so the positions in items include them.
            wxMenuItem* item = menu->FindItemByPosition(i);
            if (!m.items[i].first) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetId(), m.items[i].first->GetValue());
            EXPECT_EQ(item->GetItemLabel(), m.items[i].second);
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
            EXPECT_EQ(item->GetHelp(), "");
            // Every real item is a normal item with no help text and no accelerator.
            EXPECT_EQ(item->GetAccel(), nullptr);
        }
    }
}

// Sends one event the way the toolkit delivers it: to the source window,
// from where command events travel up to the frame.
struct Delivery {
    const char* what;
    // send fires one event at the frame. expected lists the operations it must reach in order, and
    // is empty when none should run.
    std::function<void(RecordingFrame&)> send;
    std::vector<std::string> expected;
};

// A command event carrying w's id, with SetInt(1) for a check box as if it had been ticked. It is
// handled starting at w, so it reaches a frame handler only by travelling up the parent chain.
void click(wxWindow* w, wxEventType type)
{
    wxCommandEvent ev(type, w->GetId());
    ev.SetEventObject(w);
    if (type == wxEVT_CHECKBOX)
        ev.SetInt(1);
    w->HandleWindowEvent(ev);
}

// A spin event carries the control's current value as its position and starts at the control
// itself.
void spin(wxSpinCtrl* s)
{
    wxSpinEvent ev(wxEVT_SPINCTRL, s->GetId());
    ev.SetEventObject(s);
    ev.SetPosition(s->GetValue());
    s->HandleWindowEvent(ev);
}

// Menu events are handled starting at the frame, since their id is bound in the frame's table.
void menu(RecordingFrame& f, const wxWindowIDRef& id)
{
    wxCommandEvent ev(wxEVT_MENU, id.GetValue());
    ev.SetEventObject(&f);
    f.HandleWindowEvent(ev);
}

// A chart event travels from the chart up to the frame.
void chart(RecordingFrame& f, wxEventType type)
{
    // The chart is both the event's source and where handling starts.
    wxPlotCtrlEvent ev(type, f.PlotCtrl->GetId(), f.PlotCtrl);
    ev.SetEventObject(f.PlotCtrl);
    f.PlotCtrl->HandleWindowEvent(ev);
}

// One frame serves every delivery, and calls is cleared before each. The "menu Fit" and "chart
// double click" rows expect no call, and Fit's effect on the chart is checked in
// FitAndDeselectActOnTheChartWithoutEvents.
TEST(TSFrameEvents, EachSourceReachesItsOperation)
{
    const Delivery deliveries[] = {
        {"Open file", [](RecordingFrame& f) { click(f.Button1, wxEVT_BUTTON); }, {"OpenFile"}},
        {"Batch process", [](RecordingFrame& f) { click(f.Button2, wxEVT_BUTTON); }, {"BatchProcess"}},
        {"Save all", [](RecordingFrame& f) { click(f.Button3, wxEVT_BUTTON); }, {"SaveAll"}},
        {"Save Selected", [](RecordingFrame& f) { click(f.Button4, wxEVT_BUTTON); }, {"SaveSel"}},
        {"Compute", [](RecordingFrame& f) { click(f.Button5, wxEVT_BUTTON); }, {"Compute"}},
        {"visible predictors", [](RecordingFrame& f) { spin(f.SpinCtrl1); }, {"DisplaySetChange"}},
        {"Predictors (selected)",
         [](RecordingFrame& f) { click(f.CheckBox6, wxEVT_CHECKBOX); },
         {"UpdatePreds"}},
        {"number 1", [](RecordingFrame& f) { spin(f.SpinCtrl3); }, {"DisplaySetChange"}},
        {"number 2", [](RecordingFrame& f) { spin(f.SpinCtrl5); }, {"DisplaySetChange"}},
        {"number 3", [](RecordingFrame& f) { spin(f.SpinCtrl17); }, {"DisplaySetChange"}},
        {"number 4", [](RecordingFrame& f) { spin(f.SpinCtrl18); }, {"DisplaySetChange"}},
        {"number 5", [](RecordingFrame& f) { spin(f.SpinCtrl19); }, {"DisplaySetChange"}},
        {"TrendCycle", [](RecordingFrame& f) { click(f.CheckBox9, wxEVT_CHECKBOX); }, {"DisplaySetChange"}},
        {"Refresh", [](RecordingFrame& f) { click(f.Button6, wxEVT_BUTTON); }, {"GraphRefresh"}},
        {"menu Open", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMOPEN); }, {"OpenFile"}},
        {"menu Batch", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMBATCH); }, {"BatchProcess"}},
        {"menu Save selected", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMSAVESEL); }, {"SaveSel"}},
        {"menu Save all", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMSAVEALL); }, {"SaveAll"}},
        {"menu Quit", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEM1); }, {"QuitProc"}},
        {"menu Compute", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMCOMP); }, {"Compute"}},
        {"menu Fit", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMFIT); }, {}},
        {"menu Deselect", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEM2); }, {"GraphRefresh"}},
        {"menu About", [](RecordingFrame& f) { menu(f, TSFrame::ID_MENUITEMABOUT); }, {"HelpAbout"}},
        {"hint timer",
         [](RecordingFrame& f) {
             // The event is built from Timer1, so it carries the timer's id, and the frame's table
             // routes it to TimerHintText.
             wxTimerEvent ev(f.Timer1);
             f.HandleWindowEvent(ev);
         },
         {"TimerHintText"}},
        {"close box",
         [](RecordingFrame& f) {
             wxCloseEvent ev(wxEVT_CLOSE_WINDOW, f.GetId());
             ev.SetEventObject(&f);
             // A vetoable close reaches QuitProc. The recording override does not close the frame,
             // so the shared frame stays alive for the rows that follow.
             ev.SetCanVeto(true);
             f.HandleWindowEvent(ev);
         },
         {"QuitProc"}},
        {"chart mouse motion",
         [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_MOUSE_MOTION); },
         {"PlotMove"}},
        {"chart point clicked",
         [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_POINT_CLICKED); },
         {"PlotPointDown"}},
        {"chart cursor changing",
         [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_CURSOR_CHANGING); },
         {"PlotCursorChanging"}},
        {"chart clicked", [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_CLICKED); }, {"PlotPointDown"}},
        {"chart double click", [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_DOUBLECLICKED); }, {}},
        // The chart's other events reach no handler of the frame's table.
        {"chart error", [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_ERROR); }, {}},
        {"chart view changing", [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_VIEW_CHANGING); }, {}},
        {"chart view changed", [](RecordingFrame& f) { chart(f, wxEVT_PLOTCTRL_VIEW_CHANGED); }, {}},
        {"grid cell click",
         [](RecordingFrame& f) {
             // A synthetic cell click handled at the grid reaches no operation of the frame.
             wxGridEvent ev(f.Grid1->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, f.Grid1, 0, 0);
             f.Grid1->HandleWindowEvent(ev);
         },
         {}},
        // The settings controls of the other pages have no handler.
        {"Validation set", [](RecordingFrame& f) { spin(f.SpinCtrl14); }, {}},
        {"Base width", [](RecordingFrame& f) { spin(f.SpinCtrl21); }, {}},
        {"Season size", [](RecordingFrame& f) { spin(f.SpinCtrl20); }, {}},
        {"Additive", [](RecordingFrame& f) { click(f.CheckBox7, wxEVT_CHECKBOX); }, {}},
        {"Value", [](RecordingFrame& f) { click(f.CheckBox3, wxEVT_CHECKBOX); }, {}},
        {"Total", [](RecordingFrame& f) { spin(f.SpinCtrl9); }, {}},
    };
    FrameGuard guard{new RecordingFrame};
    for (const Delivery& d : deliveries) {
        SCOPED_TRACE(d.what);
        guard.frame->calls.clear();
        d.send(*guard.frame);
        EXPECT_EQ(guard.frame->calls, d.expected);
    }
}

TEST(TSFrameEvents, AGridCellClickMovesTheGridCursor)
{
    // The click comes from the grid's own window, as a person's does: the
    // frame's handler must leave it to the grid.
    FrameGuard guard{new RecordingFrame};
    RecordingFrame& f = *guard.frame;
    f.Timer1.Stop(); // its tick would be a call of its own on a slow run
    // The frame is shown and events are yielded so the grid has real geometry before cell
    // rectangles are measured.
    f.Show();
    f.Grid1->CreateGrid(3, 4);
    wx_test::Yield();
    ASSERT_EQ(f.Grid1->GetGridCursorRow(), 0);
    ASSERT_EQ(f.Grid1->GetGridCursorCol(), 0);
    // Aims at the centre of the cell at row 2, column 3. CellToRect gives unscrolled grid
    // coordinates, so CalcScrolledPosition turns them into the grid window's coordinates.
    const wxRect cell = f.Grid1->CellToRect(2, 3);
    const wxPoint at =
        f.Grid1->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2);
    wxWindow* cells = f.Grid1->GetGridWindow();
    wx_test::SendMouse(cells, wxEVT_LEFT_DOWN, at, true);
    wx_test::SendMouse(cells, wxEVT_LEFT_UP, at, false);
    wx_test::Yield();
    EXPECT_EQ(f.Grid1->GetGridCursorRow(), 2);
    EXPECT_EQ(f.Grid1->GetGridCursorCol(), 3);
    // The message after << is only evaluated when the expectation fails, so front() is read only
    // from a list that is not empty.
    EXPECT_TRUE(f.calls.empty()) << f.calls.front();
}

TEST(TSFrameEvents, QuitOfTheFrameItselfClosesItOnce)
{
    // Without an override, quitting closes the frame; the close event this
    // raises must not come back into another quit.
    RecordingFrame* frame = new RecordingFrame(true);
    frame->Show();
    menu(*frame, TSFrame::ID_MENUITEM1);
    EXPECT_EQ(frame->calls, std::vector<std::string>{"QuitProc"});
    // After the close, the frame is either already being deleted or waiting on wxPendingDelete.
    EXPECT_TRUE(frame->IsBeingDeleted() || wxPendingDelete.Member(frame));
    wxYield(); // the toolkit deletes the closed frame
    // Nothing left to delete here; the sanitizer build shows a leak otherwise.
}

// Fit and Deselect change the chart directly, without going through events. The handlers bound
// below count any view or curve-selection event the chart raises while they run.
TEST(TSFrameEvents, FitAndDeselectActOnTheChartWithoutEvents)
{
    FrameGuard guard{new RecordingFrame};
    RecordingFrame& f = *guard.frame;
    int chartEvents = 0;
    // Each handler counts and then calls Skip, so counting does not change how the chart handles
    // its own events.
    for (const auto& type : {wxEVT_PLOTCTRL_VIEW_CHANGING, wxEVT_PLOTCTRL_VIEW_CHANGED,
                             wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, wxEVT_PLOTCTRL_CURVE_SEL_CHANGED})
        f.PlotCtrl->Bind(type, [&](wxPlotCtrlEvent& e) {
            ++chartEvents;
            e.Skip();
        });

    // With no curves at all, neither does anything harmful.
    menu(f, TSFrame::ID_MENUITEMFIT);
    // With no curves there is still no active curve afterwards, which the index of -1 shows.
    menu(f, TSFrame::ID_MENUITEM2);
    EXPECT_EQ(f.PlotCtrl->GetCurveCount(), 0);
    EXPECT_EQ(f.PlotCtrl->GetActiveIndex(), -1);

    // A four-point curve with x from 1 to 4 and y from 10 to 40, made the active curve.
    f.PlotCtrl->AddCurve(new wxPlotData({1, 2, 3, 4}, {10, 40, 20, 30}), true, false);
    ASSERT_EQ(f.PlotCtrl->GetActiveIndex(), 0);
    // Zooming in by 8 narrows the view, so Fit's widening can be measured against it.
    ASSERT_TRUE(f.PlotCtrl->ZoomBy(8, 8, false));
    const wxRect2DDouble zoomed = f.PlotCtrl->GetViewRect();
    f.calls.clear();
    chartEvents = 0;

    menu(f, TSFrame::ID_MENUITEMFIT);
    const wxRect2DDouble fitted = f.PlotCtrl->GetViewRect();
    // Fit must widen the view to more than four times the zoomed width and cover every point,
    // without reaching any operation.
    EXPECT_GT(fitted.m_width, zoomed.m_width * 4);
    EXPECT_LE(fitted.m_x, 1.0);
    EXPECT_GE(fitted.m_x + fitted.m_width, 4.0);
    EXPECT_LE(fitted.m_y, 10.0);
    EXPECT_GE(fitted.m_y + fitted.m_height, 40.0);
    EXPECT_TRUE(f.calls.empty());

    menu(f, TSFrame::ID_MENUITEM2);
    // Deselect clears the active curve and reaches GraphRefresh, yet neither menu item made the
    // chart raise any counted event.
    EXPECT_EQ(f.PlotCtrl->GetActiveIndex(), -1);
    EXPECT_EQ(f.calls, std::vector<std::string>{"GraphRefresh"});
    EXPECT_EQ(chartEvents, 0);
}

} // namespace
