/*
 * Builds the text of the About box. It joins the window-title prefix and the system description
 * into a fixed welcome, a list of plot controls and a closing line that names kProgramName.
 */
#include "app/about_text.h"

#include "app/version.h"

// Adjacent string literals merge at compile time, so each '+' joins one std::string with one
// literal block. The first '+' compiles because appTitle is already a std::string.
std::string AboutText(const std::string& appTitle, const std::string& system)
{
    // Joined rather than formatted, so that a '%' in either argument is text.
    return "Welcome to " + appTitle +
           "!\n"
           "\n"
           "\n"
           " running under " +
           system +
           ".\n"
           "\n"
           " Plot controls:\n"
           "\n"
           "Move origin: Scrollbars, left-mouse drag on axis labels, arrow keys,\n"
           "shift+ctrl+alt and left mouse drag.\n"
           "Zoom plot: Select area with mouse or [qwe|asd|zxc] keys, where 's' fits plot.\n"
           "Select curve: shift key cycles through them.\n"
           "Delete curve: delete key.\n"
           "Select points: shift + left mouse drag to select area.\n"
           "Unselect points: ctrl + left mouse drag to select area.\n"
           "Move cursor: Select point w/ left mouse button, move forward and,\n"
           "backwards using ',<' or '.>' keys.\n"
           "\n"
           "Fuzzy-transform forecasting by the " +
           kProgramName + " developers.";
}
