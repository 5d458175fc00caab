#include "app/ts_prediction_app.h"

#include <iostream>

#include <wx/msgdlg.h>

#include "app/exception_message.h"
#include "app/tsframe_main.h"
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
        delete frame;
        frame = nullptr;
        wxAppBase::OnExit();
    } catch (...) {
    }
    return 0;
}

bool wxTSPredictionApp::OnExceptionInMainLoop()
{
    const std::string message = current_exception_message();
    std::clog << "Error: " << message << std::endl;
    wxMessageBox(wxString::FromUTF8(message), APP_STR, wxOK | wxICON_ERROR, frame);
    return true;
}
