#pragma once
// The program's name and version as the window title shows them.

// The name alone: the message boxes' caption, and the title's first word.
inline constexpr char kProgramName[] = "Kelvaro";

namespace AutoVersion
{
static constexpr char FULLVERSION_STRING[] = "1.4.10.11";
static constexpr long BUILDS_COUNT = 1666;
} // namespace AutoVersion
