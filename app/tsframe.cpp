/*
 * Builds the main window in code: the frame; a tree of four splitters that holds a five-page
 * settings notebook, the chart panel, the results grid and two read-only text panes; then a
 * one-field status bar, the menus and the hint timer. Next it binds the buttons, spin controls,
 * check boxes, menu items, timer and close event, and, once the chart exists, the chart too, each
 * to a thin handler. Most handlers act only while m_forwarding is true, and then pass on to a
 * frame method such as OpenFile, Compute or SaveAll; the destructor clears the flag. A close from
 * outside goes through QuitProc, whose m_closingItself flag lets its own close event through.
 */
#include "app/tsframe.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "app/plot_ctrl_custom.h"

// Reserved here, in this order, when the program starts.
const wxWindowIDRef TSFrame::ID_STATICTEXT3 = wxWindow::NewControlId();
// A control gets its id when it is created, and for a control with a handler the same id filters
// its Bind in step 8. The ids come from the toolkit's pool of automatic ids, so none is a fixed
// number.
const wxWindowIDRef TSFrame::ID_SPINCTRL14 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL15 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT5 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL16 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_BUTTON1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_BUTTON2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_BUTTON3 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_BUTTON4 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_BUTTON5 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_GAUGE1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT10 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT9 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT11 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT12 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_TEXTCTRL3 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX6 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL3 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL5 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL17 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL18 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL19 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX9 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_BUTTON6 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL4 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT13 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL21 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL5 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT6 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL12 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT7 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL13 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX7 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX8 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT4 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL20 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL6 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX3 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL6 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX4 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL7 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL8 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_CHECKBOX5 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL10 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL4 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATICTEXT8 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL11 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPINCTRL9 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL11 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_NOTEBOOK1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL3 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_GRID1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL8 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_TEXTCTRL1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_TEXTCTRL2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_PANEL9 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPLITTERWINDOW4 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPLITTERWINDOW3 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPLITTERWINDOW2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_SPLITTERWINDOW1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_STATUSBAR1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMOPEN = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMBATCH = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMSAVESEL = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMSAVEALL = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEM1 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMCOMP = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMFIT = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEM2 = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_MENUITEMABOUT = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_TIMER1 = wxWindow::NewControlId();
// The chart is created with this id in step 9, and all four chart bindings filter on it, so the
// creation and the bindings must use the same member.
const wxWindowIDRef TSFrame::ID_PLOTCTRL = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_TEXTCTRL = wxWindow::NewControlId();
const wxWindowIDRef TSFrame::ID_TIMERHINTTEXT = wxWindow::NewControlId();

namespace
{

// kBorder is the border in pixels around most sizer items. kCentred centres an item both ways with
// a border on every side, and kVCentred centres it only vertically.
const int kBorder = 5;
const int kCentred = wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
const int kVCentred = wxALL | wxALIGN_CENTER_VERTICAL;

// A designed size that is smaller than what the toolkit needs to show the
// control whole (a spin control's buttons, a label's line) grows to that.
void atLeastBest(wxWindow* w, wxSize designed)
{
    // Each axis is taken on its own. A designed 48x21 with a best size of 90x34 becomes 90x34, and
    // a designed 83x23 with a best size of 75x30 becomes 83x30.
    const wxSize best = w->GetBestSize();
    const wxSize size(std::max(designed.x, best.x), std::max(designed.y, best.y));
    // Sizers lay out from the minimum size, so without SetMinSize the next layout could shrink the
    // control back below its best size.
    w->SetMinSize(size);
    w->SetSize(size);
}

// A window's name is the name of its id.
wxSpinCtrl* makeSpin(wxWindow* parent, wxWindowID id, const char* name, int min, int max, int initial,
                     wxSize size)
{
    // The text argument and the initial value agree, so the control shows the initial number at
    // once. The user can spin only within min and max.
    wxSpinCtrl* spin = new wxSpinCtrl(parent, id, wxString::Format("%d", initial), wxDefaultPosition, size, 0,
                                      min, max, initial, name);
    atLeastBest(spin, size);
    return spin;
}

wxStaticText* makeLabel(wxWindow* parent, wxWindowID id, const char* name, const char* label,
                        wxSize size = wxDefaultSize)
{
    wxStaticText* text = new wxStaticText(parent, id, label, wxDefaultPosition, size, 0, name);
    // Only an explicit size is enforced; a label made with wxDefaultSize already takes its best
    // size.
    if (size != wxDefaultSize)
        atLeastBest(text, size);
    return text;
}

wxCheckBox* makeCheck(wxWindow* parent, wxWindowID id, const char* name, const char* label, bool checked)
{
    wxCheckBox* box =
        new wxCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    box->SetValue(checked);
    return box;
}

wxButton* makeButton(wxWindow* parent, wxWindowID id, const char* name, const char* label,
                     wxSize size = wxDefaultSize)
{
    wxButton* button = new wxButton(parent, id, label, wxDefaultPosition, size, 0, wxDefaultValidator, name);
    if (size != wxDefaultSize)
        atLeastBest(button, size);
    return button;
}

wxSplitterWindow* makeSplitter(wxWindow* parent, wxWindowID id, const char* name, wxSize size, long style)
{
    // With a minimum pane size of zero, dragging a sash to an edge would remove a pane. The
    // 10-pixel minimum keeps both panes, and the 10x10 minimum size lets an enclosing splitter
    // shrink this one almost completely.
    wxSplitterWindow* s = new wxSplitterWindow(parent, id, wxDefaultPosition, size, style, name);
    s->SetMinSize(wxSize(10, 10));
    s->SetMinimumPaneSize(10);
    return s;
}

wxPanel* makePanel(wxWindow* parent, wxWindowID id, const char* name, wxSize size = wxDefaultSize)
{
    // wxTAB_TRAVERSAL lets Tab move between the panel's child controls, in the order they were
    // created.
    return new wxPanel(parent, id, wxDefaultPosition, size, wxTAB_TRAVERSAL, name);
}

} // namespace

// The id, position and size arguments are ignored. The frame is created in two steps through
// Create, with wxID_ANY and default geometry, and then gets a fixed client size.
TSFrame::TSFrame(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // 1. The frame
    Create(parent, wxID_ANY, "Time Series Prediction", wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE | wxALWAYS_SHOW_SB, "wxID_ANY");
    // 950x700 is the client area, inside the borders, the menu bar and the status bar.
    SetClientSize(wxSize(950, 700));
    {
        wxIcon icon;
        icon.CopyFromBitmap(wxArtProvider::GetBitmap(wxART_CDROM, wxART_FRAME_ICON));
        SetIcon(icon);
    }

    // 2. The splitter tree, the notebook and its pages, the lower panes
    SplitterWindow1 = makeSplitter(this, ID_SPLITTERWINDOW1, "ID_SPLITTERWINDOW1", wxSize(944, 550),
                                   wxSP_3D | wxSP_LIVE_UPDATE | wxFULL_REPAINT_ON_RESIZE);
    // The designed height of 116 is only a start; the notebook's minimum height is set from its
    // pages once they are all added.
    Notebook1 =
        new wxNotebook(SplitterWindow1, ID_NOTEBOOK1, wxDefaultPosition, wxSize(940, 116), 0, "ID_NOTEBOOK1");

    // The pages keep the designed order of their controls, but a row that
    // is wider than the window on this toolkit (its spin controls need room
    // for their buttons) goes on over two lines, so that nothing is cut off.

    // Page "Global"
    Panel2 = makePanel(Notebook1, ID_PANEL2, "ID_PANEL2");
    // Two columns, filled row by row: the counts and the buttons on the first row, the progress
    // grid and the comment on the second. Column 0 takes the spare width.
    wxFlexGridSizer* globalGrid = new wxFlexGridSizer(2, 2, 0, 0);
    // Each count's label above its spin control.
    wxFlexGridSizer* counts = new wxFlexGridSizer(2, 3, 0, 0);
    StaticText3 = makeLabel(Panel2, ID_STATICTEXT3, "ID_STATICTEXT3", "Validation set:");
    SpinCtrl14 = makeSpin(Panel2, ID_SPINCTRL14, "ID_SPINCTRL14", 0, 100, 18, wxSize(48, 21));
    StaticText2 = makeLabel(Panel2, ID_STATICTEXT2, "ID_STATICTEXT2", "Testing set:");
    SpinCtrl15 = makeSpin(Panel2, ID_SPINCTRL15, "ID_SPINCTRL15", 0, 100, 0, wxSize(48, 21));
    StaticText5 = makeLabel(Panel2, ID_STATICTEXT5, "ID_STATICTEXT5", "Prediction values:");
    SpinCtrl16 = makeSpin(Panel2, ID_SPINCTRL16, "ID_SPINCTRL16", 0, 100, 18, wxSize(48, 21));
    // A flex grid fills its cells row by row, so adding the three labels before the three spin
    // controls puts each label above its own control.
    counts->Add(StaticText3, 1, kCentred, kBorder);
    counts->Add(StaticText2, 1, kCentred, kBorder);
    counts->Add(StaticText5, 1, kCentred, 4);
    counts->Add(SpinCtrl14, 1, kCentred, kBorder);
    counts->Add(SpinCtrl15, 1, kCentred, kBorder);
    counts->Add(SpinCtrl16, 1, kCentred, kBorder);
    globalGrid->Add(counts, 1, wxALL | wxEXPAND, 2);

    // Two rows of three cells hold the five buttons: Open, Batch and Save all on the first row,
    // Save Selected and Compute on the second, and the last cell stays empty.
    wxFlexGridSizer* buttons = new wxFlexGridSizer(2, 3, 0, 0);
    Button1 = makeButton(Panel2, ID_BUTTON1, "ID_BUTTON1", "Open file", wxSize(83, 23));
    buttons->Add(Button1, 1, wxALL | wxEXPAND, kBorder);
    Button2 = makeButton(Panel2, ID_BUTTON2, "ID_BUTTON2", "Batch process");
    buttons->Add(Button2, 1, wxALL | wxEXPAND, kBorder);
    Button3 = makeButton(Panel2, ID_BUTTON3, "ID_BUTTON3", "Save all");
    buttons->Add(Button3, 1, wxALL | wxEXPAND, kBorder);
    Button4 = makeButton(Panel2, ID_BUTTON4, "ID_BUTTON4", "Save Selected");
    buttons->Add(Button4, 1, wxALL | wxEXPAND, kBorder);
    Button5 = makeButton(Panel2, ID_BUTTON5, "ID_BUTTON5", "Compute");
    buttons->Add(Button5, 1, wxALL | wxEXPAND, kBorder);
    globalGrid->Add(buttons, 1, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 2);

    // The gauge stands above the count label.
    wxFlexGridSizer* progress = new wxFlexGridSizer(2, 4, 0, 0);
    // The first row is spacer, gauge, spacer, spacer, so the gauge stands in column 1 above the
    // predictor count label. The 220-pixel spacer sits above the time label in column 3.
    progress->Add(54, 10, 1, kCentred, kBorder);
    Gauge1 = new wxGauge(Panel2, ID_GAUGE1, 100, wxDefaultPosition, wxSize(146, 9), wxGA_HORIZONTAL,
                         wxDefaultValidator, "ID_GAUGE1");
    progress->Add(Gauge1, 1, kCentred, 1);
    progress->Add(32, 10, 1, kCentred, kBorder);
    progress->Add(220, 10, 1, kCentred, kBorder);
    StaticText10 = makeLabel(Panel2, ID_STATICTEXT10, "ID_STATICTEXT10", "Predictors:");
    progress->Add(StaticText10, 1, kCentred, kBorder);
    // The two "--" labels get a designed width, which atLeastBest keeps as their minimum, so their
    // columns already hold room before a run writes to them.
    StaticText9 = makeLabel(Panel2, ID_STATICTEXT9, "ID_STATICTEXT9", "--", wxSize(68, 13));
    progress->Add(StaticText9, 1, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    StaticText11 = makeLabel(Panel2, ID_STATICTEXT11, "ID_STATICTEXT11", "Time:");
    progress->Add(StaticText11, 1, kCentred, kBorder);
    StaticText12 = makeLabel(Panel2, ID_STATICTEXT12, "ID_STATICTEXT12", "--", wxSize(133, 13));
    progress->Add(StaticText12, 1, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    globalGrid->Add(progress, 1, wxALL | wxEXPAND, 2);

    wxBoxSizer* comment = new wxBoxSizer(wxVERTICAL);
    // It shows the series' comment, which no file takes back: typing would
    // only mislead.
    TextCtrl3 = new wxTextCtrl(Panel2, ID_TEXTCTRL3, "Comment", wxDefaultPosition, wxSize(447, 37),
                               wxTE_READONLY, wxDefaultValidator, "ID_TEXTCTRL3");
    // The comment box may be narrower than designed: the time label beside
    // it grows to its whole line ("... Mem: ... Bytes.") once a run reports,
    // and takes that room from it.
    TextCtrl3->SetMinSize(wxSize(300, 37));
    // Proportion 0 in a vertical box keeps the control at its own height, while wxEXPAND stretches
    // it across the cell's width.
    comment->Add(TextCtrl3, 0, wxALL | wxEXPAND, kBorder);
    globalGrid->Add(comment, 1, wxALL | wxEXPAND, 2);
    globalGrid->AddGrowableCol(0, 1);
    // Column 3 of the progress grid holds the time label, so that label, and not the others, gets
    // the spare width of its row.
    progress->AddGrowableCol(3, 1);
    Panel2->SetSizer(globalGrid);
    // SetSizeHints makes the sizer's minimum the page's minimum size; the notebook's best size,
    // used below for its minimum height, is built from these page sizes.
    globalGrid->SetSizeHints(Panel2);

    // Page "View": the count of visible predictors with the display
    // switches, then the five chosen numbers beside their check box.
    Panel4 = makePanel(Notebook1, ID_PANEL4, "ID_PANEL4");
    wxBoxSizer* viewRows = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* viewFirst = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* viewSecond = new wxBoxSizer(wxHORIZONTAL);
    StaticText1 = makeLabel(Panel4, ID_STATICTEXT1, "ID_STATICTEXT1", "Number of visible predictors:");
    viewFirst->Add(StaticText1, 0, kVCentred, kBorder);
    SpinCtrl1 = makeSpin(Panel4, ID_SPINCTRL1, "ID_SPINCTRL1", 0, 100, 3, wxSize(48, 24));
    viewFirst->Add(SpinCtrl1, 0, kVCentred, kBorder);
    CheckBox6 = makeCheck(Panel4, ID_CHECKBOX6, "ID_CHECKBOX6", "Predictors (selected)", false);
    viewSecond->Add(CheckBox6, 0, kVCentred, kBorder);
    SpinCtrl3 = makeSpin(Panel4, ID_SPINCTRL3, "ID_SPINCTRL3", 0, 100, 0, wxSize(50, 21));
    viewSecond->Add(SpinCtrl3, 0, kVCentred, kBorder);
    SpinCtrl5 = makeSpin(Panel4, ID_SPINCTRL5, "ID_SPINCTRL5", 0, 100, 0, wxSize(50, 21));
    viewSecond->Add(SpinCtrl5, 0, kVCentred, kBorder);
    SpinCtrl17 = makeSpin(Panel4, ID_SPINCTRL17, "ID_SPINCTRL17", 0, 100, 0, wxSize(50, 21));
    viewSecond->Add(SpinCtrl17, 0, kVCentred, kBorder);
    SpinCtrl18 = makeSpin(Panel4, ID_SPINCTRL18, "ID_SPINCTRL18", 0, 100, 0, wxSize(50, 21));
    viewSecond->Add(SpinCtrl18, 0, kVCentred, kBorder);
    SpinCtrl19 = makeSpin(Panel4, ID_SPINCTRL19, "ID_SPINCTRL19", 0, 100, 0, wxSize(50, 21));
    viewSecond->Add(SpinCtrl19, 0, kVCentred, kBorder);
    // The TrendCycle box and Refresh are created after the five spin controls, so Tab reaches them
    // last, even though they are laid out on the first row.
    CheckBox9 = makeCheck(Panel4, ID_CHECKBOX9, "ID_CHECKBOX9", "TrendCycle", true);
    viewFirst->Add(CheckBox9, 0, kVCentred, kBorder);
    Button6 = makeButton(Panel4, ID_BUTTON6, "ID_BUTTON6", "Refresh");
    viewFirst->Add(Button6, 0, kVCentred, kBorder);
    viewRows->Add(viewFirst, 0, wxALIGN_LEFT, 0);
    viewRows->Add(viewSecond, 0, wxALIGN_LEFT, 0);
    // viewRest holds no control yet; with proportion 1 and wxEXPAND, it takes the page's spare
    // height below the two rows.
    wxFlexGridSizer* viewRest = new wxFlexGridSizer(0, 3, 0, 0);
    viewRows->Add(viewRest, 1, wxEXPAND, 0);
    Panel4->SetSizer(viewRows);
    viewRows->SetSizeHints(Panel4);

    // Page "Trend Cycle"
    Panel5 = makePanel(Notebook1, ID_PANEL5, "ID_PANEL5");
    wxFlexGridSizer* trendRow = new wxFlexGridSizer(1, 6, 0, 0);
    CheckBox2 = makeCheck(Panel5, ID_CHECKBOX2, "ID_CHECKBOX2", "Linguistic (standard)", true);
    trendRow->Add(CheckBox2, 1, kCentred, kBorder);
    CheckBox1 = makeCheck(Panel5, ID_CHECKBOX1, "ID_CHECKBOX1", "Linguistic (independent)", true);
    trendRow->Add(CheckBox1, 1, kCentred, kBorder);
    StaticText13 = makeLabel(Panel5, ID_STATICTEXT13, "ID_STATICTEXT13", "Base width:");
    trendRow->Add(StaticText13, 1, kVCentred, kBorder);
    // Base width starts at 12 and cannot be spun below 2.
    SpinCtrl21 = makeSpin(Panel5, ID_SPINCTRL21, "ID_SPINCTRL21", 2, 100, 12, wxSize(41, 21));
    trendRow->Add(SpinCtrl21, 1, wxALL, kBorder);
    Panel5->SetSizer(trendRow);
    trendRow->SetSizeHints(Panel5);

    // Page "Season": the season range and the decompositions, then the size.
    Panel6 = makePanel(Notebook1, ID_PANEL6, "ID_PANEL6");
    wxBoxSizer* seasonRows = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* seasonFirst = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* seasonSecond = new wxBoxSizer(wxHORIZONTAL);
    StaticText6 = makeLabel(Panel6, ID_STATICTEXT6, "ID_STATICTEXT6", "Season dependency from:");
    seasonFirst->Add(StaticText6, 0, kVCentred, kBorder);
    SpinCtrl12 = makeSpin(Panel6, ID_SPINCTRL12, "ID_SPINCTRL12", 0, 100, 1, wxSize(48, 21));
    seasonFirst->Add(SpinCtrl12, 0, kVCentred, kBorder);
    StaticText7 = makeLabel(Panel6, ID_STATICTEXT7, "ID_STATICTEXT7", "to:");
    seasonFirst->Add(StaticText7, 0, kVCentred, kBorder);
    SpinCtrl13 = makeSpin(Panel6, ID_SPINCTRL13, "ID_SPINCTRL13", 0, 100, 4, wxSize(48, 21));
    seasonFirst->Add(SpinCtrl13, 0, kVCentred, kBorder);
    CheckBox7 = makeCheck(Panel6, ID_CHECKBOX7, "ID_CHECKBOX7", "Additive decompostion", true);
    seasonFirst->Add(CheckBox7, 0, kVCentred, kBorder);
    CheckBox8 = makeCheck(Panel6, ID_CHECKBOX8, "ID_CHECKBOX8", "Multiplicative decompostion", true);
    seasonFirst->Add(CheckBox8, 0, kVCentred, kBorder);
    StaticText4 = makeLabel(Panel6, ID_STATICTEXT4, "ID_STATICTEXT4", "Season size:");
    seasonSecond->Add(StaticText4, 0, kVCentred, kBorder);
    // Season size, like base width, starts at 12 and cannot go below 2.
    SpinCtrl20 = makeSpin(Panel6, ID_SPINCTRL20, "ID_SPINCTRL20", 2, 100, 12, wxSize(43, 21));
    seasonSecond->Add(SpinCtrl20, 0, wxALL, kBorder);
    seasonRows->Add(seasonFirst, 0, wxALIGN_LEFT, 0);
    seasonRows->Add(seasonSecond, 0, wxALIGN_LEFT, 0);
    Panel6->SetSizer(seasonRows);
    seasonRows->SetSizeHints(Panel6);

    // Page "Linguistic independent": per group its heading above the least
    // and the largest number of inputs of its kind; two groups to a line.
    Panel11 = makePanel(Notebook1, ID_PANEL11, "ID_PANEL11", wxSize(938, 108));
    wxFlexGridSizer* groups = new wxFlexGridSizer(2, 2, 0, 0);
    // Each group is a vertical box, with its heading centred on top and its least and largest spin
    // controls side by side below. groups has two columns, so Value and Difference share the first
    // line, and 2nd Diff. and Total the second.
    auto addGroup = [&](wxWindow* heading, wxSpinCtrl* least, wxSpinCtrl* largest) {
        wxBoxSizer* group = new wxBoxSizer(wxVERTICAL);
        wxBoxSizer* top = new wxBoxSizer(wxHORIZONTAL);
        top->Add(heading, 0, kVCentred, kBorder);
        group->Add(top, 0, wxALIGN_CENTER_HORIZONTAL, 0);
        wxBoxSizer* bottom = new wxBoxSizer(wxHORIZONTAL);
        bottom->Add(least, 0, kVCentred, kBorder);
        bottom->Add(largest, 0, kVCentred, kBorder);
        group->Add(bottom, 0, wxALIGN_CENTER_HORIZONTAL, 0);
        groups->Add(group, 1, kCentred, kBorder);
    };
    // All eight spin controls on this page take 0 to 99. The least starts at 0 and the largest at
    // 4 for Value, Difference and 2nd Diff.; for Total they start at 2 and 5.
    const wxSize inputs(40, 21);
    CheckBox3 = makeCheck(Panel11, ID_CHECKBOX3, "ID_CHECKBOX3", "Value", true);
    SpinCtrl6 = makeSpin(Panel11, ID_SPINCTRL6, "ID_SPINCTRL6", 0, 99, 0, inputs);
    SpinCtrl2 = makeSpin(Panel11, ID_SPINCTRL2, "ID_SPINCTRL2", 0, 99, 4, inputs);
    addGroup(CheckBox3, SpinCtrl6, SpinCtrl2);
    CheckBox4 = makeCheck(Panel11, ID_CHECKBOX4, "ID_CHECKBOX4", "Difference", true);
    SpinCtrl7 = makeSpin(Panel11, ID_SPINCTRL7, "ID_SPINCTRL7", 0, 99, 0, inputs);
    SpinCtrl8 = makeSpin(Panel11, ID_SPINCTRL8, "ID_SPINCTRL8", 0, 99, 4, inputs);
    addGroup(CheckBox4, SpinCtrl7, SpinCtrl8);
    CheckBox5 = makeCheck(Panel11, ID_CHECKBOX5, "ID_CHECKBOX5", "2nd Diff.", true);
    SpinCtrl10 = makeSpin(Panel11, ID_SPINCTRL10, "ID_SPINCTRL10", 0, 99, 0, inputs);
    SpinCtrl4 = makeSpin(Panel11, ID_SPINCTRL4, "ID_SPINCTRL4", 0, 99, 4, inputs);
    addGroup(CheckBox5, SpinCtrl10, SpinCtrl4);
    StaticText8 = makeLabel(Panel11, ID_STATICTEXT8, "ID_STATICTEXT8", "Total");
    SpinCtrl11 = makeSpin(Panel11, ID_SPINCTRL11, "ID_SPINCTRL11", 0, 99, 2, inputs);
    SpinCtrl9 = makeSpin(Panel11, ID_SPINCTRL9, "ID_SPINCTRL9", 0, 99, 5, inputs);
    addGroup(StaticText8, SpinCtrl11, SpinCtrl9);
    // The designed 938x108 was only the page's first size. Clearing the minimum lets SetSizeHints
    // below set it from the groups, so the page can be narrower than designed.
    Panel11->SetMinSize(wxDefaultSize);
    Panel11->SetSizer(groups);
    groups->SetSizeHints(Panel11);

    // No page is added with select set to true, so the notebook shows the first page it received,
    // Global.
    Notebook1->AddPage(Panel2, "Global", false);
    Notebook1->AddPage(Panel4, "View", false);
    Notebook1->AddPage(Panel5, "Trend Cycle", false);
    Notebook1->AddPage(Panel6, "Season", false);
    Notebook1->AddPage(Panel11, "Linguistic independent", false);
    // The notebook is never lower than its tallest page, so the first sash
    // stops where every page shows whole.
    Notebook1->SetMinSize(wxSize(10, Notebook1->GetBestSize().y));

    // SplitterWindow2 puts the chart panel above SplitterWindow3; SplitterWindow3 puts the grid
    // above SplitterWindow4; and SplitterWindow4 puts the list pane to the left of the details
    // pane.
    SplitterWindow2 =
        makeSplitter(SplitterWindow1, ID_SPLITTERWINDOW2, "ID_SPLITTERWINDOW2", wxSize(946, 276), wxSP_3D);
    Panel3 = makePanel(SplitterWindow2, ID_PANEL3, "ID_PANEL3");
    // The chart panel's sizer stays empty until step 9 adds the chart with proportion 1, so the
    // chart then fills the panel.
    wxBoxSizer* chartBox = new wxBoxSizer(wxHORIZONTAL);
    Panel3->SetSizer(chartBox);

    SplitterWindow3 =
        makeSplitter(SplitterWindow2, ID_SPLITTERWINDOW3, "ID_SPLITTERWINDOW3", wxDefaultSize, wxSP_3D);
    Panel8 = makePanel(SplitterWindow3, ID_PANEL8, "ID_PANEL8");
    wxBoxSizer* gridBox = new wxBoxSizer(wxHORIZONTAL);
    Grid1 = new wxGrid(Panel8, ID_GRID1, wxDefaultPosition, wxSize(928, 154), 0, "ID_GRID1");
    // The grid and the panes show results: a value typed there would reach
    // neither the chart nor the saved files. Their cells and lines are still
    // selected, and the panes' text copied.
    Grid1->EnableEditing(false);
    gridBox->Add(Grid1, 2, wxEXPAND, 0);
    Panel8->SetSizer(gridBox);

    SplitterWindow4 =
        makeSplitter(SplitterWindow3, ID_SPLITTERWINDOW4, "ID_SPLITTERWINDOW4", wxSize(952, 176), wxSP_3D);
    Panel1 = makePanel(SplitterWindow4, ID_PANEL1, "ID_PANEL1", wxSize(450, 162));
    // Its first size is no minimum: the sash moves left of it at start.
    Panel1->SetMinSize(wxDefaultSize);
    wxBoxSizer* listBox = new wxBoxSizer(wxHORIZONTAL);
    // wxTE_NOHIDESEL keeps the selection visible when the pane loses focus. wxHSCROLL keeps long
    // lines whole, behind a horizontal scroll bar, where TextCtrl2 wraps at word boundaries
    // instead.
    TextCtrl1 = new wxTextCtrl(Panel1, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxSize(357, 171),
                               wxTE_MULTILINE | wxTE_RICH | wxTE_NOHIDESEL | wxHSCROLL | wxTE_READONLY,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    listBox->Add(TextCtrl1, 1, wxEXPAND, 0);
    Panel1->SetSizer(listBox);
    Panel9 = makePanel(SplitterWindow4, ID_PANEL9, "ID_PANEL9");
    wxBoxSizer* detailsBox = new wxBoxSizer(wxHORIZONTAL);
    TextCtrl2 = new wxTextCtrl(Panel9, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxSize(570, 200),
                               wxTE_MULTILINE | wxTE_RICH | wxTE_WORDWRAP | wxTE_READONLY, wxDefaultValidator,
                               "ID_TEXTCTRL2");
    detailsBox->Add(TextCtrl2, 1, wxEXPAND, 0);
    Panel9->SetSizer(detailsBox);

    // The lower panes keep no minimum size of their own, so that the sashes
    // can go where the window puts them (a splitter honours its panes'
    // minimum sizes).

    // 3. The splits, innermost first
    SplitterWindow4->SplitVertically(Panel1, Panel9);
    // Splitting sets the sash position again (a position of 0 means halfway), so the position is
    // set only after SplitVertically has run.
    SplitterWindow4->SetSashPosition(350);
    SplitterWindow3->SplitHorizontally(Panel8, SplitterWindow4);
    // The grid starts 120 pixels high, above the two text panes.
    SplitterWindow3->SetSashPosition(120);
    // No position is given here, so the toolkit's default applies and splits the height in half
    // between the chart and the rest.
    SplitterWindow2->SplitHorizontally(Panel3, SplitterWindow3);
    SplitterWindow1->SplitHorizontally(Notebook1, SplitterWindow2);
    // The notebook is asked for 100 pixels; its minimum height, taken from its tallest page,
    // prevails when the pages need more.
    SplitterWindow1->SetSashPosition(100);

    // 4. The status bar: one field, no size grip. A text longer than the
    // field ends in "..." and shows whole in the field's tooltip.
    StatusBar1 =
        new wxStatusBar(this, ID_STATUSBAR1, wxSTB_ELLIPSIZE_END | wxSTB_SHOW_TIPS | wxFULL_REPAINT_ON_RESIZE,
                        "ID_STATUSBAR1");
    // A negative width makes the one field variable, so it takes the whole bar; with a single
    // field, the value -10 gives the same result as any other negative value.
    const int widths[1] = {-10};
    const int styles[1] = {wxSB_NORMAL};
    // Both arrays have exactly one entry, matching the field count passed with them.
    StatusBar1->SetFieldsCount(1, widths);
    StatusBar1->SetStatusStyles(1, styles);
    SetStatusBar(StatusBar1);

    // 5. The menus
    MenuBar1 = new wxMenuBar();
    MenuFile = new wxMenu();
    // As bound in step 8, ID_MENUITEM1 (Quit) goes to OnMenuItem1Selected, and ID_MENUITEM2
    // (Deselect) goes to OnMenuItem1Selected1.
    MenuItemOpen = MenuFile->Append(new wxMenuItem(MenuFile, ID_MENUITEMOPEN, "Open", wxEmptyString));
    MenuItemBatch = MenuFile->Append(new wxMenuItem(MenuFile, ID_MENUITEMBATCH, "Batch", wxEmptyString));
    MenuItemSaveSel =
        MenuFile->Append(new wxMenuItem(MenuFile, ID_MENUITEMSAVESEL, "Save selected", wxEmptyString));
    MenuItemSaveAll =
        MenuFile->Append(new wxMenuItem(MenuFile, ID_MENUITEMSAVEALL, "Save all", wxEmptyString));
    MenuItem1 = MenuFile->Append(new wxMenuItem(MenuFile, ID_MENUITEM1, "Quit", wxEmptyString));
    MenuBar1->Append(MenuFile, "File");
    MenuSeries = new wxMenu();
    MenuItemComp = MenuSeries->Append(new wxMenuItem(MenuSeries, ID_MENUITEMCOMP, "Compute", wxEmptyString));
    MenuSeries->AppendSeparator();
    MenuItemFit = MenuSeries->Append(new wxMenuItem(MenuSeries, ID_MENUITEMFIT, "Fit", wxEmptyString));
    MenuItem2 = MenuSeries->Append(new wxMenuItem(MenuSeries, ID_MENUITEM2, "Deselect", wxEmptyString));
    MenuBar1->Append(MenuSeries, "Series");
    MenuHelp = new wxMenu();
    MenuItemAbout = MenuHelp->Append(new wxMenuItem(MenuHelp, ID_MENUITEMABOUT, "About", wxEmptyString));
    MenuBar1->Append(MenuHelp, "Help");
    SetMenuBar(MenuBar1);

    // 6. The hint timer: one shot at first; the chart's mouse makes it repeat.
    Timer1.SetOwner(this, ID_TIMER1);
    // Starting the timer before the bindings are made does no harm: its first tick comes from the
    // event loop, after the constructor has finished.
    Timer1.Start(500, wxTIMER_ONE_SHOT);

    // 7.
    Center(wxBOTH);

    // 8. The connections, the chart's after it exists
    Bind(wxEVT_BUTTON, &TSFrame::OnButtonOpenClick, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &TSFrame::OnButtonBatchClick, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &TSFrame::OnButtonSaveAllClick, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &TSFrame::OnButtonSaveSelClick, this, ID_BUTTON4);
    Bind(wxEVT_BUTTON, &TSFrame::OnButtonRecomputeClick, this, ID_BUTTON5);
    // The visible-predictors spin control, the five chosen-number spin controls and the TrendCycle
    // box all lead to DisplaySetChange; the Predictors (selected) box leads to UpdatePreds
    // instead.
    Bind(wxEVT_SPINCTRL, &TSFrame::OnSpinCtrlPredictorsChange, this, ID_SPINCTRL1);
    Bind(wxEVT_CHECKBOX, &TSFrame::OnCheckBoxPrimaryClick, this, ID_CHECKBOX6);
    // The five chosen-number spin controls share one handler, so the handler cannot tell which of
    // them changed.
    Bind(wxEVT_SPINCTRL, &TSFrame::OnSpinCtrlPred1Change, this, ID_SPINCTRL3);
    Bind(wxEVT_SPINCTRL, &TSFrame::OnSpinCtrlPred1Change, this, ID_SPINCTRL5);
    Bind(wxEVT_SPINCTRL, &TSFrame::OnSpinCtrlPred1Change, this, ID_SPINCTRL17);
    Bind(wxEVT_SPINCTRL, &TSFrame::OnSpinCtrlPred1Change, this, ID_SPINCTRL18);
    Bind(wxEVT_SPINCTRL, &TSFrame::OnSpinCtrlPred1Change, this, ID_SPINCTRL19);
    Bind(wxEVT_CHECKBOX, &TSFrame::OnCheckBoxTrendCycleClick, this, ID_CHECKBOX9);
    Bind(wxEVT_BUTTON, &TSFrame::OnButtonRefreshClick, this, ID_BUTTON6);
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &TSFrame::OnGridDataCellLeftClick, this, ID_GRID1);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemOpenSelected, this, ID_MENUITEMOPEN);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemBatchSelected, this, ID_MENUITEMBATCH);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemSaveSelSelected, this, ID_MENUITEMSAVESEL);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemSaveAllSelected, this, ID_MENUITEMSAVEALL);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItem1Selected, this, ID_MENUITEM1);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemComputeSelected, this, ID_MENUITEMCOMP);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemFitSelected, this, ID_MENUITEMFIT);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItem1Selected1, this, ID_MENUITEM2);
    Bind(wxEVT_MENU, &TSFrame::OnMenuItemAboutSelected, this, ID_MENUITEMABOUT);
    Bind(wxEVT_TIMER, &TSFrame::OnTimerHintTrigger, this, ID_TIMER1);
    // Bound without an id, so every close of the frame comes to OnClose, whether from the title
    // bar or from Close in QuitProc.
    Bind(wxEVT_CLOSE_WINDOW, &TSFrame::OnClose, this);

    // 9. The chart
    PlotCtrl = new PlotCtrlCustom(Panel3, ID_PLOTCTRL, wxDefaultPosition, wxDefaultSize,
                                  static_cast<wxPlotCtrlAxis_Type>(544), "wxPlotCtrl");
    // Adding the chart to chartBox with proportion 1 and wxEXPAND makes it fill the chart panel
    // along both axes.
    chartBox->Add(PlotCtrl, 1, wxEXPAND, 0);
    PlotCtrl->SetMinExpValue(1000000);
    Bind(wxEVT_PLOTCTRL_MOUSE_MOTION, &TSFrame::OnPlotMove, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_POINT_CLICKED, &TSFrame::OnPlotPointDown, this, ID_PLOTCTRL);
    Bind(wxEVT_PLOTCTRL_CURSOR_CHANGING, &TSFrame::OnPlotCursorChanging, this, ID_PLOTCTRL);
    // A click on a point and a click on the chart elsewhere both go to PlotPointDown.
    Bind(wxEVT_PLOTCTRL_CLICKED, &TSFrame::OnPlotPointDown, this, ID_PLOTCTRL);
}

TSFrame::~TSFrame()
{
    // Once m_forwarding is false, every handler that checks it does nothing, so events that arrive
    // while the child windows are being destroyed reach no frame method. Stopping the timer ends
    // its ticks.
    m_forwarding = false;
    Timer1.Stop();
}

// The close event this sends comes back to OnClose, which must then let the
// frame close instead of calling QuitProc again.
void TSFrame::QuitProc()
{
    // Close sends the close event at once, so the flag covers just that call. The frame's default
    // close handling destroys the window later, at idle time, which leaves the member safe to
    // reset afterwards.
    m_closingItself = true;
    Close(true);
    m_closingItself = false;
}

// Open, Batch, Save all, Save Selected and Compute each have a button and a menu item, and both
// lead to the same frame method.
void TSFrame::OnButtonOpenClick(wxCommandEvent&)
{
    if (m_forwarding)
        OpenFile();
}

void TSFrame::OnButtonBatchClick(wxCommandEvent&)
{
    if (m_forwarding)
        BatchProcess();
}

void TSFrame::OnButtonSaveAllClick(wxCommandEvent&)
{
    if (m_forwarding)
        SaveAll();
}

void TSFrame::OnButtonSaveSelClick(wxCommandEvent&)
{
    if (m_forwarding)
        SaveSel();
}

void TSFrame::OnButtonRecomputeClick(wxCommandEvent&)
{
    if (m_forwarding)
        Compute();
}

void TSFrame::OnSpinCtrlPredictorsChange(wxSpinEvent&)
{
    if (m_forwarding)
        DisplaySetChange();
}

void TSFrame::OnCheckBoxPrimaryClick(wxCommandEvent&)
{
    if (m_forwarding)
        UpdatePreds();
}

void TSFrame::OnSpinCtrlPred1Change(wxSpinEvent&)
{
    if (m_forwarding)
        DisplaySetChange();
}

void TSFrame::OnCheckBoxTrendCycleClick(wxCommandEvent&)
{
    if (m_forwarding)
        DisplaySetChange();
}

void TSFrame::OnButtonRefreshClick(wxCommandEvent&)
{
    if (m_forwarding)
        GraphRefresh();
}

// Adds nothing of its own; the grid keeps its usual click handling.
void TSFrame::OnGridDataCellLeftClick(wxGridEvent& event) { event.Skip(); }

// The menu handlers follow the same rule as the buttons: they do nothing while m_forwarding is
// false.
void TSFrame::OnMenuItemOpenSelected(wxCommandEvent&)
{
    if (m_forwarding)
        OpenFile();
}

void TSFrame::OnMenuItemBatchSelected(wxCommandEvent&)
{
    if (m_forwarding)
        BatchProcess();
}

void TSFrame::OnMenuItemSaveSelSelected(wxCommandEvent&)
{
    if (m_forwarding)
        SaveSel();
}

void TSFrame::OnMenuItemSaveAllSelected(wxCommandEvent&)
{
    if (m_forwarding)
        SaveAll();
}

// Quit goes through QuitProc, like a close from the title bar.
void TSFrame::OnMenuItem1Selected(wxCommandEvent&)
{
    if (m_forwarding)
        QuitProc();
}

void TSFrame::OnMenuItemComputeSelected(wxCommandEvent&)
{
    if (m_forwarding)
        Compute();
}

// Zero zooms make the view span the bounds of all curves.
void TSFrame::OnMenuItemFitSelected(wxCommandEvent&) { PlotCtrl->SetZoom(0, 0, 0, 0, false); }

void TSFrame::OnMenuItem1Selected1(wxCommandEvent&)
{
    // Deselect sets the chart's active index to -1 whether or not the frame forwards; only the
    // redraw depends on m_forwarding.
    PlotCtrl->SetActiveIndex(-1, false);
    if (m_forwarding)
        GraphRefresh();
}

void TSFrame::OnMenuItemAboutSelected(wxCommandEvent&)
{
    if (m_forwarding)
        HelpAbout();
}

// The timer's ticks reach TimerHintText only while the frame forwards.
void TSFrame::OnTimerHintTrigger(wxTimerEvent&)
{
    if (m_forwarding)
        TimerHintText();
}

void TSFrame::OnClose(wxCloseEvent& event)
{
    // m_closingItself is true only during QuitProc's call to Close.
    if (m_closingItself) {
        event.Skip(); // the toolkit's own handling destroys the frame
        return;
    }
    // The event is neither skipped nor vetoed, so the frame stays open until QuitProc closes it
    // itself. While m_forwarding is false, a close from outside does nothing at all.
    if (m_forwarding)
        QuitProc();
}

void TSFrame::OnPlotMove(wxPlotCtrlEvent& event)
{
    // The three chart handlers pass the chart event itself on to the frame's methods.
    if (m_forwarding)
        PlotMove(event);
}

void TSFrame::OnPlotPointDown(wxPlotCtrlEvent& event)
{
    if (m_forwarding)
        PlotPointDown(event);
}

void TSFrame::OnPlotCursorChanging(wxPlotCtrlEvent& event)
{
    if (m_forwarding)
        PlotCursorChanging(event);
}

void TSFrame::OnSplitterWindow1SashPosChanging(wxSplitterEvent&) {}

void TSFrame::OnPanelGlobalPaint(wxPaintEvent&) {}

void TSFrame::OnSpinCtrlNoSelChange(wxSpinEvent&)
{
    if (m_forwarding)
        UpdatePreds();
}

// No entries: every handler is connected at run time.
// clang-format off
wxBEGIN_EVENT_TABLE(TSFrame, wxFrame)
wxEND_EVENT_TABLE()
