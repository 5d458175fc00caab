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
    // loop goes on, so that the window and the user's results stay.
    bool OnExceptionInMainLoop() override;

    TSFrameMain* frame;
};
