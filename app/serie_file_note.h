#pragma once
// What the user is told about a series file that was not read to its end,
// or whose value texts look like lines of another format: the reader takes
// the values it can read and ignores the rest, and a comma-separated line
// such as "1949-01,112" reads as two numbers, so a file in another format
// (decimal points, dates, separators, words, binary) must never be taken
// silently.

#include <string>

#include "forecast/serie_file.h"

// One sentence naming the file, how many values were read and where the
// reading stopped, led by the first value text that looks like a line of
// another format; empty when the file was read to its end and none does.
std::string ReadingNote(const std::string& file, const wexal::SerieFileReading& reading);

// Open refuses a file from which no value was read.
bool ReadingRefused(const wexal::SerieFileReading& reading);

// Open asks before it takes a file read in part or one that may be of
// another format.
bool ReadingAsked(const wexal::SerieFileReading& reading);

// The format of a series file, in one sentence.
std::string SerieFileFormatHint();

// Open's message for a refused file or one it asks about: the note, that a
// refused file was not opened, and, when a text that is not a number ended
// the reading or a text may be of another format, the format of a series
// file. Empty when there is nothing to say.
std::string OpenReadingText(const std::string& file, const wexal::SerieFileReading& reading);

// Open's question before it takes a file it asks about: the message above,
// then whether to open the file, or the values read from a file read in
// part.
std::string OpenInPartQuestion(const std::string& file, const wexal::SerieFileReading& reading);

// Open's message for a file that cannot be opened or read, with the
// system's reason: 'Cannot read "noread.txt": Permission denied.'
std::string UnreadableFileText(const std::string& file, const std::string& reason);

// The batch's reason for such a file, which its list puts after the file's
// name: "cannot be read (Permission denied)".
std::string UnreadableFileReason(const std::string& reason);
