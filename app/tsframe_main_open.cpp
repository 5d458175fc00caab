#include "app/tsframe_main.h"

void TSFrameMain::OpenFile() {}

void TSFrameMain::HelpAbout() {}
