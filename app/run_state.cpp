/*
 * Reads the frame's running flag and, when it is set, puts the refusal text in the status bar.
 */
#include "app/run_state.h"

#include "app/tsframe_main.h"

const char* const kRunningRefusal = "A computation is running: press Stop, or wait for it to end.";

bool ComputationRunning(const TSFrameMain& frame) { return frame.running; }

bool RefuseWhileRunning(TSFrameMain& frame)
{
    if (!ComputationRunning(frame))
        return false;
    frame.SetStatusText(kRunningRefusal);
    return true;
}
