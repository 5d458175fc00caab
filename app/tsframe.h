/*
 * Declares TSFrame, the abstract base of the main window: it owns the ids, the control pointers
 * and the protected handlers, while a subclass supplies every pure virtual operation. The control
 * pointers stay null until the constructor builds the layout; after that they point at child
 * windows that the frame destroys. Events go from a control, through the static event table, to an
 * On… handler, and then to one of the virtual operations below. The m_forwarding gate lets a
 * subclass shut that path off before its own members are destroyed.
 */
#pragma once
// The main window as a form designer lays it out: every control, the menus,
// the hint timer and the run-time event connections. Each handler forwards
// to a virtual operation that TSFrameMain implements; this class holds no
// behaviour beyond a default quit.

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/windowid.h>

// Forward declarations are enough because the class holds only pointers and references to these
// types; wxTimer is the one member held by value, so only its header is included.
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxCloseEvent;
class wxCommandEvent;
class wxEraseEvent;
class wxFlexGridSizer;
class wxGauge;
class wxGrid;
class wxGridEvent;
class wxGridSizer;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxNotebook;
class wxPaintEvent;
class wxPanel;
class wxSpinCtrl;
class wxSpinEvent;
class wxSplitterEvent;
class wxSplitterWindow;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxTimerEvent;
class wxPlotCtrlEvent;
// TSFrameMain uses this chart's plot area as the parent of its hover-hint label and binds the
// area's mouse-leave event.
class PlotCtrlCustom;

// Abstract because of its pure virtuals, so it can only be created through a subclass such as
// TSFrameMain.
class TSFrame : public wxFrame
{
  public:
    // Only the parent is used: the frame takes any id, the default position
    // and the default size.
    TSFrame(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
    // Runs after the subclass destructor, which has already stopped forwarding and removed its own
    // bindings.
    ~TSFrame() override;

    // A frame owns its child windows, so a copy would share the same raw control pointers.
    TSFrame(const TSFrame&) = delete;
    TSFrame& operator=(const TSFrame&) = delete;

    // Fresh ids, reserved in this order when the program starts. A reference
    // keeps each one reserved for the whole run, so that a window made later
    // with any id can never take it over once a frame is gone.
    static const wxWindowIDRef ID_STATICTEXT3;
    static const wxWindowIDRef ID_SPINCTRL14;
    static const wxWindowIDRef ID_STATICTEXT2;
    static const wxWindowIDRef ID_SPINCTRL15;
    static const wxWindowIDRef ID_STATICTEXT5;
    static const wxWindowIDRef ID_SPINCTRL16;
    static const wxWindowIDRef ID_BUTTON1;
    static const wxWindowIDRef ID_BUTTON2;
    static const wxWindowIDRef ID_BUTTON3;
    static const wxWindowIDRef ID_BUTTON4;
    static const wxWindowIDRef ID_BUTTON5;
    static const wxWindowIDRef ID_GAUGE1;
    static const wxWindowIDRef ID_STATICTEXT10;
    static const wxWindowIDRef ID_STATICTEXT9;
    static const wxWindowIDRef ID_STATICTEXT11;
    static const wxWindowIDRef ID_STATICTEXT12;
    static const wxWindowIDRef ID_TEXTCTRL3;
    static const wxWindowIDRef ID_PANEL2;
    static const wxWindowIDRef ID_STATICTEXT1;
    static const wxWindowIDRef ID_SPINCTRL1;
    static const wxWindowIDRef ID_CHECKBOX6;
    static const wxWindowIDRef ID_SPINCTRL3;
    static const wxWindowIDRef ID_SPINCTRL5;
    static const wxWindowIDRef ID_SPINCTRL17;
    static const wxWindowIDRef ID_SPINCTRL18;
    static const wxWindowIDRef ID_SPINCTRL19;
    static const wxWindowIDRef ID_CHECKBOX9;
    static const wxWindowIDRef ID_BUTTON6;
    static const wxWindowIDRef ID_PANEL4;
    static const wxWindowIDRef ID_CHECKBOX2;
    static const wxWindowIDRef ID_CHECKBOX1;
    static const wxWindowIDRef ID_STATICTEXT13;
    static const wxWindowIDRef ID_SPINCTRL21;
    static const wxWindowIDRef ID_PANEL5;
    static const wxWindowIDRef ID_STATICTEXT6;
    static const wxWindowIDRef ID_SPINCTRL12;
    static const wxWindowIDRef ID_STATICTEXT7;
    static const wxWindowIDRef ID_SPINCTRL13;
    static const wxWindowIDRef ID_CHECKBOX7;
    static const wxWindowIDRef ID_CHECKBOX8;
    static const wxWindowIDRef ID_STATICTEXT4;
    static const wxWindowIDRef ID_SPINCTRL20;
    static const wxWindowIDRef ID_PANEL6;
    static const wxWindowIDRef ID_CHECKBOX3;
    static const wxWindowIDRef ID_SPINCTRL6;
    static const wxWindowIDRef ID_SPINCTRL2;
    static const wxWindowIDRef ID_CHECKBOX4;
    static const wxWindowIDRef ID_SPINCTRL7;
    static const wxWindowIDRef ID_SPINCTRL8;
    static const wxWindowIDRef ID_CHECKBOX5;
    static const wxWindowIDRef ID_SPINCTRL10;
    static const wxWindowIDRef ID_SPINCTRL4;
    static const wxWindowIDRef ID_STATICTEXT8;
    static const wxWindowIDRef ID_SPINCTRL11;
    static const wxWindowIDRef ID_SPINCTRL9;
    static const wxWindowIDRef ID_PANEL11;
    static const wxWindowIDRef ID_NOTEBOOK1;
    static const wxWindowIDRef ID_PANEL3;
    static const wxWindowIDRef ID_GRID1;
    static const wxWindowIDRef ID_PANEL8;
    static const wxWindowIDRef ID_TEXTCTRL1;
    static const wxWindowIDRef ID_PANEL1;
    static const wxWindowIDRef ID_TEXTCTRL2;
    static const wxWindowIDRef ID_PANEL9;
    static const wxWindowIDRef ID_SPLITTERWINDOW4;
    static const wxWindowIDRef ID_SPLITTERWINDOW3;
    static const wxWindowIDRef ID_SPLITTERWINDOW2;
    static const wxWindowIDRef ID_SPLITTERWINDOW1;
    static const wxWindowIDRef ID_STATUSBAR1;
    static const wxWindowIDRef ID_MENUITEMOPEN;
    static const wxWindowIDRef ID_MENUITEMBATCH;
    static const wxWindowIDRef ID_MENUITEMSAVESEL;
    static const wxWindowIDRef ID_MENUITEMSAVEALL;
    static const wxWindowIDRef ID_MENUITEM1;
    static const wxWindowIDRef ID_MENUITEMCOMP;
    static const wxWindowIDRef ID_MENUITEMFIT;
    static const wxWindowIDRef ID_MENUITEM2;
    static const wxWindowIDRef ID_MENUITEMABOUT;
    static const wxWindowIDRef ID_TIMER1;
    // TSFrameMain filters its five plot event bindings by this id, so the chart must be created
    // with it or those handlers never fire.
    static const wxWindowIDRef ID_PLOTCTRL;
    static const wxWindowIDRef ID_TEXTCTRL;
    // This id is given to the hint label that TSFrameMain creates, not to any control that TSFrame
    // builds.
    static const wxWindowIDRef ID_TIMERHINTTEXT;

    // The operations the handlers forward to, in slot order.
    virtual void OpenFile() = 0;
    virtual void Compute() = 0;
    virtual void DisplaySetChange() = 0;
    // The plot events are passed on by reference, so an override can change the event or veto it
    // before the chart acts on it.
    virtual void PlotMove(wxPlotCtrlEvent& event) = 0;
    virtual void PlotPointDown(wxPlotCtrlEvent& event) = 0;
    virtual void PlotCursorChanging(wxPlotCtrlEvent& event) = 0;
    virtual void BatchProcess() = 0;
    virtual void SaveAll() = 0;
    virtual void SaveSel() = 0;
    virtual void HelpAbout() = 0;
    virtual void UpdatePreds() = 0;
    virtual void GraphRefresh() = 0;
    // This is the one operation that is not pure. TSFrameMain overrides it so that while a run is
    // going, it asks the run to stop, sets closeAfterRun and writes a status line instead of
    // leaving the main loop at once.
    virtual void QuitProc();
    virtual void TimerHintText() = 0;

    // Page "Global"
    wxPanel* Panel2 = nullptr;
    wxStaticText* StaticText3 = nullptr;
    // TSFrameMain connects both wxEVT_SPINCTRL and wxEVT_TEXT for this control. A click on the
    // arrows and typed text therefore each reach RunSettingChanged.
    wxSpinCtrl* SpinCtrl14 = nullptr;
    wxStaticText* StaticText2 = nullptr;
    wxSpinCtrl* SpinCtrl15 = nullptr;
    wxStaticText* StaticText5 = nullptr;
    wxSpinCtrl* SpinCtrl16 = nullptr;
    wxButton* Button1 = nullptr;
    wxButton* Button2 = nullptr;
    wxButton* Button3 = nullptr;
    wxButton* Button4 = nullptr;
    wxButton* Button5 = nullptr;
    wxGauge* Gauge1 = nullptr;
    wxStaticText* StaticText10 = nullptr;
    // TSFrameMain stores this label's minimum size as countLabelSize when it is constructed.
    wxStaticText* StaticText9 = nullptr;
    wxStaticText* StaticText11 = nullptr;
    // TSFrameMain stores this label's minimum size as timeLabelSize when it is constructed.
    wxStaticText* StaticText12 = nullptr;
    wxTextCtrl* TextCtrl3 = nullptr;
    // Page "View"
    wxPanel* Panel4 = nullptr;
    wxStaticText* StaticText1 = nullptr;
    // The View page's controls are left out of the run-setting connections in TSFrameMain.
    // Changing them never calls RunSettingChanged.
    wxSpinCtrl* SpinCtrl1 = nullptr;
    wxCheckBox* CheckBox6 = nullptr;
    wxSpinCtrl* SpinCtrl3 = nullptr;
    wxSpinCtrl* SpinCtrl5 = nullptr;
    wxSpinCtrl* SpinCtrl17 = nullptr;
    wxSpinCtrl* SpinCtrl18 = nullptr;
    wxSpinCtrl* SpinCtrl19 = nullptr;
    wxCheckBox* CheckBox9 = nullptr;
    wxButton* Button6 = nullptr;
    // Page "Trend Cycle"
    wxPanel* Panel5 = nullptr;
    // This check box is one of the seven whose clicks TSFrameMain binds to RunSettingChanged.
    wxCheckBox* CheckBox2 = nullptr;
    wxCheckBox* CheckBox1 = nullptr;
    wxStaticText* StaticText13 = nullptr;
    wxSpinCtrl* SpinCtrl21 = nullptr;
    // Page "Season"
    wxPanel* Panel6 = nullptr;
    wxStaticText* StaticText6 = nullptr;
    wxSpinCtrl* SpinCtrl12 = nullptr;
    wxStaticText* StaticText7 = nullptr;
    wxSpinCtrl* SpinCtrl13 = nullptr;
    wxCheckBox* CheckBox7 = nullptr;
    wxCheckBox* CheckBox8 = nullptr;
    wxStaticText* StaticText4 = nullptr;
    wxSpinCtrl* SpinCtrl20 = nullptr;
    // Page "Linguistic independent"
    wxPanel* Panel11 = nullptr;
    wxCheckBox* CheckBox3 = nullptr;
    wxSpinCtrl* SpinCtrl6 = nullptr;
    wxSpinCtrl* SpinCtrl2 = nullptr;
    wxCheckBox* CheckBox4 = nullptr;
    wxSpinCtrl* SpinCtrl7 = nullptr;
    wxSpinCtrl* SpinCtrl8 = nullptr;
    wxCheckBox* CheckBox5 = nullptr;
    wxSpinCtrl* SpinCtrl10 = nullptr;
    wxSpinCtrl* SpinCtrl4 = nullptr;
    wxStaticText* StaticText8 = nullptr;
    wxSpinCtrl* SpinCtrl11 = nullptr;
    wxSpinCtrl* SpinCtrl9 = nullptr;
    // The notebook, the chart, the grid and the two panes
    wxNotebook* Notebook1 = nullptr;
    wxPanel* Panel3 = nullptr;
    // TSFrameMain keeps this pointer a second time as plot.
    PlotCtrlCustom* PlotCtrl = nullptr;
    wxPanel* Panel8 = nullptr;
    wxGrid* Grid1 = nullptr;
    wxPanel* Panel1 = nullptr;
    // TSFrameMain keeps this pointer a second time as infoList.
    wxTextCtrl* TextCtrl1 = nullptr;
    wxPanel* Panel9 = nullptr;
    wxTextCtrl* TextCtrl2 = nullptr;
    // SplitterWindow1 to SplitterWindow3 get a wxEVT_SIZE binding to RowsSized, so the rows follow
    // the window's height. SplitterWindow4 only has its sash set to 420.
    wxSplitterWindow* SplitterWindow1 = nullptr;
    wxSplitterWindow* SplitterWindow2 = nullptr;
    wxSplitterWindow* SplitterWindow3 = nullptr;
    wxSplitterWindow* SplitterWindow4 = nullptr;
    // QuitProc writes its closing message through SetStatusText. ClearStatusIf empties field 0
    // only when it still shows the given non-empty text.
    wxStatusBar* StatusBar1 = nullptr;
    // Menus
    wxMenuBar* MenuBar1 = nullptr;
    wxMenu* MenuFile = nullptr;
    wxMenu* MenuSeries = nullptr;
    wxMenu* MenuHelp = nullptr;
    wxMenuItem* MenuItemOpen = nullptr;
    wxMenuItem* MenuItemBatch = nullptr;
    wxMenuItem* MenuItemSaveSel = nullptr;
    wxMenuItem* MenuItemSaveAll = nullptr;
    wxMenuItem* MenuItem1 = nullptr;
    wxMenuItem* MenuItemComp = nullptr;
    wxMenuItem* MenuItemFit = nullptr;
    wxMenuItem* MenuItem2 = nullptr;
    wxMenuItem* MenuItemAbout = nullptr;
    // The hover-hint timer
    wxTimer Timer1;

  protected:
    // A subclass calls this first in its destructor: from then on no event
    // reaches the virtual operations, whose implementation is going away.
    void StopForwarding() { m_forwarding = false; }

    // These are the targets named in the static event table. Per the StopForwarding contract, once
    // m_forwarding is false they no longer reach the virtual operations.
    void OnButtonOpenClick(wxCommandEvent& event);
    void OnButtonBatchClick(wxCommandEvent& event);
    void OnButtonSaveAllClick(wxCommandEvent& event);
    void OnButtonSaveSelClick(wxCommandEvent& event);
    void OnButtonRecomputeClick(wxCommandEvent& event);
    void OnSpinCtrlPredictorsChange(wxSpinEvent& event);
    void OnCheckBoxPrimaryClick(wxCommandEvent& event);
    void OnSpinCtrlPred1Change(wxSpinEvent& event);
    void OnCheckBoxTrendCycleClick(wxCommandEvent& event);
    void OnButtonRefreshClick(wxCommandEvent& event);
    void OnGridDataCellLeftClick(wxGridEvent& event);
    void OnMenuItemOpenSelected(wxCommandEvent& event);
    void OnMenuItemBatchSelected(wxCommandEvent& event);
    void OnMenuItemSaveSelSelected(wxCommandEvent& event);
    void OnMenuItemSaveAllSelected(wxCommandEvent& event);
    void OnMenuItem1Selected(wxCommandEvent& event);
    void OnMenuItemComputeSelected(wxCommandEvent& event);
    void OnMenuItemFitSelected(wxCommandEvent& event);
    void OnMenuItem1Selected1(wxCommandEvent& event);
    void OnMenuItemAboutSelected(wxCommandEvent& event);
    void OnTimerHintTrigger(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPlotMove(wxPlotCtrlEvent& event);
    void OnPlotPointDown(wxPlotCtrlEvent& event);
    void OnPlotCursorChanging(wxPlotCtrlEvent& event);
    // Connected to nothing; kept for the layout's designer.
    void OnSplitterWindow1SashPosChanging(wxSplitterEvent& event);
    void OnPanelGlobalPaint(wxPaintEvent& event);
    void OnSpinCtrlNoSelChange(wxSpinEvent& event);

  private:
    // Starts true and becomes false only through StopForwarding; no shown code sets it back to
    // true.
    bool m_forwarding = true;
    bool m_closingItself = false;

    // The table is static and fixed at compile time. The chart, hint and run-setting connections
    // are added at run time with Bind in TSFrameMain and removed again in its destructor.
    wxDECLARE_EVENT_TABLE();
};
