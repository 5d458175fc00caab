#pragma once
// Text taken from a file, as the window shows it: a series' name and
// comment, or a message that holds them. A series file is written in any
// encoding; text that is valid UTF-8 is taken as UTF-8, any other as
// Latin-1 (ISO-8859-1), in which every byte is a character, so that nothing
// read vanishes. The files written keep the bytes as they were read.

#include <string>

#include <wx/string.h>

// The text in UTF-8: itself when it is valid UTF-8, else its bytes read as
// Latin-1.
std::string FileTextUtf8(const std::string& text);

// The same, as a toolkit string.
wxString FromFileText(const std::string& text);
