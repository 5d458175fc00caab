#pragma once
// Where a value falls on a grid of n samples spread evenly over [low, high],
// and where a sample lies: sample i stands for low + i·(high − low)/(n − 1).
// Near the ends of the doubles, where x − low times n − 1, the width times i,
// or the width itself overflows, the ratio is taken first; everywhere else the
// plain formula stands, so that no ordinary result changes.

// The position of x, not clamped: below 0 or above n − 1 off the grid.
// Throws std::domain_error when it is not a number: x not a number, or a
// context that is a single point or not finite.
double grid_position(double x, double low, double high, int n);

// grid_position clamped to [0, n − 1].
double sample_position(double x, double low, double high, int n);

// low + (high − low)·k/d: with d = n − 1, the point of sample k.
double grid_point(double low, double high, double k, double d);
