#include "app/user_message.h"

#include <wx/msgdlg.h>

#include "app/ts_prediction_app.h"

namespace
{

void show(wxWindow* parent, const wxString& text, long icon)
{
    wxMessageDialog box(parent, text, APP_STR, wxOK | icon);
    box.ShowModal();
}

} // namespace

void ShowError(wxWindow* parent, const wxString& text) { show(parent, text, wxICON_ERROR); }

void ShowWarning(wxWindow* parent, const wxString& text) { show(parent, text, wxICON_WARNING); }

bool AskToGoOn(wxWindow* parent, const wxString& text)
{
    wxMessageDialog box(parent, text, APP_STR, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return box.ShowModal() == wxID_YES;
}
