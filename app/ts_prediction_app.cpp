/*
 * Runs the program: OnInit makes ',' the global decimal point, then creates and shows the main
 * frame. CallEventHandler and OnExceptionInMainLoop log an escaped exception to std::clog and show
 * it over the frame. OnRun and OnExit swallow whatever escapes the loop or the shutdown, and both
 * return 0.
 */
#include "app/ts_prediction_app.h"

#include <iostream>

#include "app/exception_message.h"
#include "app/tsframe_main.h"
#include "app/user_message.h"
#include "numeric/formatting.h"

wxString APP_STR;

wxTSPredictionApp::wxTSPredictionApp() : frame(nullptr) {}

// The command line is not read.
bool wxTSPredictionApp::OnInit()
{
    wexal::global_decimal_point = ',';
    frame = new TSFrameMain(nullptr, -1, wxDefaultPosition, wxDefaultSize);
    frame->Show();
    frame->Refresh();
    return true;
}

int wxTSPredictionApp::OnRun()
{
    try {
        wxAppBase::OnRun();
    } catch (...) {
    }
    return 0;
}

int wxTSPredictionApp::OnExit()
{
    try {
        // Deleting the frame and setting the pointer to null here means that a message shown later
        // gets no parent, rather than a destroyed one.
        delete frame;
        frame = nullptr;
        wxAppBase::OnExit();
    } catch (...) {
    }
    return 0;
}

namespace
{

// Call only inside a catch block.
void show_current_exception(wxWindow* parent)
{
    const std::string message = current_exception_message();
    std::clog << "Error: " << message << std::endl;
    ShowError(parent, wxString::FromUTF8(message));
}

} // namespace

void wxTSPredictionApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const
{
    try {
        wxApp::CallEventHandler(handler, functor, event);
    } catch (...) {
        show_current_exception(frame);
    }
}

bool wxTSPredictionApp::OnExceptionInMainLoop()
{
    show_current_exception(frame);
    return true;
}
