#pragma once
// Whether a computation or batch is running, for the handlers that must not
// start anything over it or read its half-made results (Open, Batch and the
// saves): the Compute button's label is the running state.

class TSFrame;

bool ComputationRunning(const TSFrame& frame);

// Refuses in the status bar when a run is in progress; true when refused.
bool RefuseWhileRunning(TSFrame& frame);
