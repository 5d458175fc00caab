#pragma once
// Where a text pane scrolls to. A GTK text view scrolls to a position only
// as far as it must, so an entry further down would stand at the pane's
// bottom, and it glides there over several frames, so a second scroll
// right after a first starts from where the first began.

class wxTextCtrl;

// Scrolls the pane at once so that the line of `position` is its first
// visible line, or as near the top as the text below it allows.
void ShowAtTop(wxTextCtrl& pane, long position);
