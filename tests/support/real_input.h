#pragma once
// Real X input for the tests that need it: xdotool moves the pointer and
// presses keys and buttons through the test's X server, so that the toolkit
// delivers them as it does a person's. Such a test program runs alone: the
// windows of tests beside it could be under the pointer or take the focus.

#include <cstdlib>
#include <string>

#include <wx/gdicmn.h>

namespace real_input
{

// Runs xdotool with the arguments, given ten seconds at most.
inline bool Xdotool(const std::string& args)
{
    return std::system(("timeout 10 xdotool " + args).c_str()) == 0;
}

// Moves the pointer to the screen pixel.
inline bool MovePointer(const wxPoint& at)
{
    return Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y));
}

} // namespace real_input
