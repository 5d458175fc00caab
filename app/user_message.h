#pragma once
// The window's error and warning boxes and its question: a modal message
// with the program's name as its caption and an OK button, or Yes and No.
// (About has a box of its own.)

#include <wx/string.h>

class wxWindow;

// The boxes' caption: short enough for the title bar of a box as narrow as
// its message makes it ("No serie data"), where the window's title with
// its version would be cut.
extern const char* const kMessageCaption;

// Something failed: what did not happen, and why.
void ShowError(wxWindow* parent, const wxString& text);

// Something happened, with what the user should know about it.
void ShowWarning(wxWindow* parent, const wxString& text);

// Something may be done, at a cost the user should weigh: true when the
// answer is Yes; No, the default, leaves things as they are.
bool AskToGoOn(wxWindow* parent, const wxString& text);
