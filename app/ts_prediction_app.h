#pragma once
// The application object: start-up, the main loop and shutdown.

#include <wx/app.h>
#include <wx/string.h>

class TSFrameMain;

// The window-title prefix: product, version and build. Empty until the main
// window composes it.
extern wxString APP_STR;

class wxTSPredictionApp : public wxApp
{
  public:
    wxTSPredictionApp();

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    // An exception that escapes a handler is shown and logged, and the main
    // loop goes on, so that the window and the user's results stay. Every
    // handler runs through CallEventHandler, also for events that were
    // queued, which the toolkit's own handling would let end the program.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
    bool OnExceptionInMainLoop() override;

    TSFrameMain* frame;
};
