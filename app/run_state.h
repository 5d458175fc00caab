#pragma once
// Whether a computation or batch is running: asked by Compute (a press is
// then a Stop), by the fill (a fill inside the run keeps a Stop), by the
// close (it asks the run to stop and waits for it) and by the handlers that
// must not start anything over a run or read its half-made results (Open,
// Batch and the saves). The frame keeps the state; the Compute button's
// label and colour follow it.

class TSFrameMain;

bool ComputationRunning(const TSFrameMain& frame);

// Refuses in the status bar when a run is in progress; true when refused.
bool RefuseWhileRunning(TSFrameMain& frame);

// The refusal's text, which the run's end takes away again.
extern const char* const kRunningRefusal;
