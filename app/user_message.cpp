/*
 * Shows modal message boxes captioned with the program's name; show returns the button ShowModal
 * reports, which only AskToGoOn reads.
 */
#include "app/user_message.h"

#include <wx/msgdlg.h>

#include "app/version.h"

const char* const kMessageCaption = kProgramName;

namespace
{

int show(wxWindow* parent, const wxString& text, long style)
{
    wxMessageDialog box(parent, text, kMessageCaption, style);
    return box.ShowModal();
}

} // namespace

void ShowError(wxWindow* parent, const wxString& text) { show(parent, text, wxOK | wxICON_ERROR); }

void ShowWarning(wxWindow* parent, const wxString& text) { show(parent, text, wxOK | wxICON_WARNING); }

bool AskToGoOn(wxWindow* parent, const wxString& text)
{
    // Anything but wxID_YES counts as No.
    return show(parent, text, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) == wxID_YES;
}
