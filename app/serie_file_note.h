#pragma once
// What the user is told about a series file that was not read to its end:
// the reader takes the values it can read and ignores the rest, so a file in
// another format (decimal points, dates, words, binary) must never be taken
// silently.

#include <string>

#include "forecast/serie_file.h"

// One sentence naming the file, how many values were read and where the
// reading stopped; empty when the file was read to its end.
std::string ReadingNote(const std::string& file, const wexal::SerieFileReading& reading);

// Open refuses a file from which no value was read.
bool ReadingRefused(const wexal::SerieFileReading& reading);

// Open's message for a refused file or one read in part: the note, that a
// refused file was not opened, and, when a text that is not a number ended
// the reading, the format of a series file. Empty when there is nothing to
// say.
std::string OpenReadingText(const std::string& file, const wexal::SerieFileReading& reading);

// Open's question before it takes a file read in part: the note, the format
// of a series file where a text that is not a number ended the reading, and
// whether to open the values read.
std::string OpenInPartQuestion(const std::string& file, const wexal::SerieFileReading& reading);
