#include "app/tsframe_main.h"

#include "forecast/analyse_info.h"

void TSFrameMain::AddInfo(wexal::AnalyseInfo&, int, wxColour) {}

void TSFrameMain::AddInfoLine(wexal::AnalyseInfo&, int, wxColour) {}

void TSFrameMain::AddInfoDetailed(wexal::AnalyseInfo&, int, wxColour) {}

void TSFrameMain::AddInfoSelection(wexal::AnalyseInfo&, int, wxColour) {}

void TSFrameMain::UpdateActiveCurve(int) {}

void TSFrameMain::DisplaySerieName(wxString, wxString) {}

void TSFrameMain::SetTable(doubleVector&, int) {}
