#include "app/pane_scroll.h"

#include <wx/textctrl.h>

void ShowAtTop(wxTextCtrl& pane, long position)
{
    // The pane's own scroll takes the place of one it still owes (a pane
    // scrolls to its end as text is appended), so that none comes after.
    pane.ShowPosition(position);
    // The scroll bar moves the view at once and ends a glide; its position
    // counts the pixels above the view. A position equal to the current one
    // is not set again, so a glide would go on: one beside it is set first.
    const int top = pane.GetScrollPos(wxVERTICAL) + pane.PositionToCoords(position).y;
    pane.SetScrollPos(wxVERTICAL, top + 1);
    pane.SetScrollPos(wxVERTICAL, top);
}
