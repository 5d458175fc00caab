#include "app/tsframe_main.h"

#include <string>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/about_text.h"
#include "app/exception_message.h"
#include "app/file_choice.h"
#include "app/file_text.h"
#include "app/plot_ctrl_custom.h"
#include "app/run_state.h"
#include "app/serie_file_note.h"
#include "app/ts_prediction_app.h"
#include "app/user_message.h"
#include "forecast/serie.h"
#include "forecast/serie_file.h"

void TSFrameMain::OpenFile()
{
    // The running analyser is never discarded: Open waits for its end.
    if (RefuseWhileRunning(*this))
        return;
    wxArrayString paths;
    if (!ChooseFiles(this, "Open file", wxFD_OPEN | wxFD_FILE_MUST_EXIST, paths))
        return;
    // What the user has stays until a new series is actually read.
    wexal::Serie serie;
    std::string name, comment;
    wexal::SerieFileReading reading;
    const std::string file = std::string(wxFileName(paths[0]).GetFullName().utf8_str());
    try {
        wexal::read_serie_file(std::string(paths[0].fn_str()), serie, name, comment, reading);
    } catch (const wexal::SerieFileUnreadable& e) {
        ShowError(this, wxString::FromUTF8(UnreadableFileText(file, e.reason())));
        return;
    } catch (...) {
        ShowError(this, wxString::FromUTF8(current_exception_message()));
        return;
    }
    // A file of another format reads as few values, as none, or as more
    // numbers than lines: one without a value is not taken at all, and one
    // read in part or that looks like another format replaces the work on
    // screen only when the user says so.
    if (ReadingRefused(reading)) {
        ShowError(this, wxString::FromUTF8(OpenReadingText(file, reading)));
        return;
    }
    if (ReadingAsked(reading) && !AskToGoOn(this, wxString::FromUTF8(OpenInPartQuestion(file, reading))))
        return;
    analyzer.reset();
    drawnSettings.reset();
    SetStatusText(wxEmptyString);
    ClearProgress();
    DisplaySerieName(FromFileText(name), FromFileText(comment));
    delete currentSerieValues;
    currentSerieValues = new doubleVector(serie.getValues());
    // A view zoomed on the previous series says nothing of this one.
    plot->SetFitOnNewCurve(true);
    ShowSerieAlone(*currentSerieValues);
    // Nor does a grid scrolled down the previous series.
    Grid1->Scroll(0, 0);
}

void TSFrameMain::HelpAbout()
{
    const std::string text =
        AboutText(std::string(APP_STR.utf8_str()), std::string(wxGetOsDescription().utf8_str()));
    wxMessageDialog box(this, wxString::FromUTF8(text), APP_STR, wxOK | wxSTAY_ON_TOP);
    box.SetSize(100, 100, 200, 200);
    box.ShowModal();
}
