#pragma once
// The text of Help > "About".

#include <string>

// appTitle is the window-title prefix, system the toolkit's description of
// the operating system.
std::string AboutText(const std::string& appTitle, const std::string& system);
