#pragma once
// The succedent text of a merged rule, the fuzzy number "about x" on the
// succedent's context [low, high], written in the classic locale.

#include <string>

// x with six decimals, as printf's "%f" writes it, wherever they move x by
// less than a millionth of the context's width (every context of width 1 or
// more); on a narrower context as many decimals as that bound needs. The
// number read back always lies inside the context.
std::string about_text(double x, double low, double high);
