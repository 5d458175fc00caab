/*
 * Routes every file choice either to a test's answerer or to a real wxFileDialog, and gives the
 * chosen paths in the same form either way.
 */
#include "app/file_choice.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{

// Never deleted here; it stays set until SetFileChoiceAnswerer replaces it.
FileChoiceAnswerer* g_answerer = nullptr;

} // namespace

void SetFileChoiceAnswerer(FileChoiceAnswerer* answerer) { g_answerer = answerer; }

bool ChooseFiles(wxWindow* parent, const wxString& title, long style, wxArrayString& paths)
{
    // Cleared first, so that a cancel leaves no stale paths behind.
    paths.clear();
    if (g_answerer) {
        if (!g_answerer->Answer(title, style, paths) || paths.empty())
            return false;
        // What the real dialog does on its own with this style.
        if (style & wxFD_CHANGE_DIR)
            wxSetWorkingDirectory(wxFileName(paths[0]).GetPath());
        return true;
    }
    wxFileDialog dialog(parent, title, wxEmptyString, wxEmptyString, "All files (*)|*", style,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Without wxFD_MULTIPLE, only GetPath gives the one choice.
    if (style & wxFD_MULTIPLE)
        dialog.GetPaths(paths);
    else
        paths.push_back(dialog.GetPath());
    return !paths.empty();
}
