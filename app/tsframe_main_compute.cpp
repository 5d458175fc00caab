#include "app/tsframe_main.h"

void TSFrameMain::Compute() {}

void TSFrameMain::startComputation() {}

void TSFrameMain::endComputation() {}

void TSFrameMain::Recompute() {}

void TSFrameMain::setGauge(int, int) {}

void GUISettings::setGauge(int, int) {}

void GUISettings::watchGUI() {}
