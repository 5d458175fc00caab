#pragma once
// Whether a computation or batch is running: asked by Compute (a press is
// then a Stop), by the fill (a fill inside the run keeps a Stop) and by the
// handlers that must not start anything over a run or read its half-made
// results (Open, Batch and the saves). The Compute button's label is the
// running state.

class TSFrame;

bool ComputationRunning(const TSFrame& frame);

// Refuses in the status bar when a run is in progress; true when refused.
bool RefuseWhileRunning(TSFrame& frame);
