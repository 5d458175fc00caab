#pragma once
// The text to show for the exception being handled. Call it only inside a
// catch block. An ESyntax thrown by pointer is deleted here.

#include <string>

std::string current_exception_message();
