#include "app/tsframe_main.h"

void TSFrameMain::SaveAll() {}

void TSFrameMain::SaveSel() {}

void TSFrameMain::SavePredictions(wxString) {}

void TSFrameMain::SaveSelected(wxString, int) {}
