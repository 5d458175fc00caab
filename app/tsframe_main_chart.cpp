#include "app/tsframe_main.h"

#include "kit/plot/generic_pen.h"

void TSFrameMain::UpdateGraph() {}

void TSFrameMain::UpdateGraphAll() {}

void TSFrameMain::UpdateGraphSel() {}

void TSFrameMain::resetPlot() {}

void TSFrameMain::AddGraphSerie(doubleVector&, wxGenericPen) {}

wxColour GetColInd(int) { return wxColour(); }

void IndexToRGB(int, int, int, int& r, int& g, int& b) { r = g = b = 0; }
