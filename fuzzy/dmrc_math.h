#pragma once
// The engine's numeric one-liners (linear map, clamping, mean).

// x carried from [a, b] onto [c, d].
inline double linearMap(double x, double a, double b, double c, double d)
{
    return c + (x - a) / (b - a) * (d - c);
}

// x clamped into [lo, hi]; a NaN x comes back unchanged.
inline double bound(double lo, double x, double hi)
{
    if (lo > x)
        return lo;
    if (x > hi)
        return hi;
    return x;
}

inline double avg(double a, double b) { return (a + b) / 2; }
