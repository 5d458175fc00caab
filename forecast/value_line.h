#pragma once
// The value line of the engine's text outputs.

#include <ostream>

#include "kit/vector/doublevector.h"

namespace wexal
{

// The elements in the stream's number format, separated by single blanks,
// all on one line, ended by a line feed. The packed width it needs stays on
// the stream, as it does for every packed width; an empty list writes nothing
// and leaves the stream as it was.
std::ostream& write_value_line(std::ostream& os, const doubleVector& v);

} // namespace wexal
