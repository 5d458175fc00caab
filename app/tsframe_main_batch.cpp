#include "app/tsframe_main.h"

void TSFrameMain::BatchProcess() {}
