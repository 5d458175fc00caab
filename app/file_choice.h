#pragma once
// The file dialogs of Open, Batch and the saves, behind one seam: a test sets
// an answerer, which is asked instead of showing a dialog, so that nothing
// waits for a person.

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/window.h>

class FileChoiceAnswerer
{
  public:
    virtual ~FileChoiceAnswerer() = default;
    // The dialog that would be shown (its title and wxFD_* style); false
    // cancels it, true chooses the full paths in paths.
    virtual bool Answer(const wxString& title, long style, wxArrayString& paths) = 0;
};

// Null puts the real dialogs back.
void SetFileChoiceAnswerer(FileChoiceAnswerer* answerer);

// Shows a file dialog with the wildcard "All files (*)|*" and the window name
// "filedlg", no default folder and no default file. On a choice, gives the
// chosen full paths, in the dialog's order; with wxFD_CHANGE_DIR the working
// directory is then the folder of the chosen files. False when cancelled.
bool ChooseFiles(wxWindow* parent, const wxString& title, long style, wxArrayString& paths);
