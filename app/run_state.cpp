#include "app/run_state.h"

#include <wx/button.h>

#include "app/tsframe.h"

bool ComputationRunning(const TSFrame& frame) { return frame.Button5 && frame.Button5->GetLabel() == "Stop"; }

bool RefuseWhileRunning(TSFrame& frame)
{
    if (!ComputationRunning(frame))
        return false;
    frame.SetStatusText("A computation is running: press Stop, or wait for it to end.");
    return true;
}
