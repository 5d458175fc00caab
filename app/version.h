#pragma once
// The program's version as the window title shows it.

namespace AutoVersion
{
static constexpr char FULLVERSION_STRING[] = "1.4.10.11";
static constexpr long BUILDS_COUNT = 1666;
} // namespace AutoVersion
