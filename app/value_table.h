#pragma once
// The value grid's layout: one season to a row, numbers with a decimal comma
// whatever locale the toolkit has set.

#include <string>
#include <vector>

#include "kit/vector/doublevector.h"

struct ValueTable {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> columnLabels; // "1" to cols
    std::vector<std::string> cells;        // row by row, rows * cols; "" past the last value

    const std::string& cell(int row, int col) const
    {
        return cells[static_cast<std::size_t>(row) * cols + col];
    }
};

// Value i goes to row i / seasonSize, column i % seasonSize. A season size
// below 1 (which the window's control never gives) is taken as 1 rather than
// divided by.
ValueTable value_table(const doubleVector& values, int seasonSize);
