#pragma once
// The window's error and warning boxes: a modal message with the window's
// title as its caption and an OK button. (About has a box of its own.)

#include <wx/string.h>

class wxWindow;

// Something failed: what did not happen, and why.
void ShowError(wxWindow* parent, const wxString& text);

// Something happened, with what the user should know about it.
void ShowWarning(wxWindow* parent, const wxString& text);
