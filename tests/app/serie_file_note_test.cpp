// What Open and the batch say of a file whose value texts look like lines of
// another format; the files themselves are read in the Open tests.

#include "app/serie_file_note.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Builds a reading that found the given number of values. When line is not 0, line and text mark
// the first text in another format, numbers holds what that text parsed into, and separator is the
// character reported after the number.
wexal::SerieFileReading Mixed(std::size_t values, unsigned line, const std::string& text,
                              std::vector<double> numbers, char separator = 0)
{
    wexal::SerieFileReading r;
    r.values = values;
    r.mixedLine = line;
    r.mixedText = text;
    r.mixedNumbers = std::move(numbers);
    r.mixedSeparator = separator;
    return r;
}

// Marks a reading as stopped on line, at offset at within text. atLimit means the stop came from
// reaching the most values a series holds, which changes the second sentence of the note.
wexal::SerieFileReading Stopped(wexal::SerieFileReading r, unsigned line, const std::string& text,
                                std::size_t at, bool atLimit = false)
{
    r.stopped = true;
    r.atLimit = atLimit;
    r.line = line;
    r.text = text;
    r.at = at;
    return r;
}

} // namespace

// In these notes, numbers use a decimal comma. Up to three numbers are listed and more end in
// "...". Counts of two and three are written as words and larger counts as digits, and a long text
// is cut to its first 20 characters followed by "...". A stopped reading adds a second sentence on
// where reading ended.
TEST(SerieFileNote, NamesTheFirstTextOfAnotherFormat)
{
    const struct {
        const char* label;
        wexal::SerieFileReading reading;
        bool asked;
        std::string note;
    } cases[] = {
        {"read to its end, one number a text", Mixed(144, 0, "", {}), false, ""},
        {"three numbers", Mixed(432, 2, "1949-01-01,112", {1949, -1, -1.112}), true,
         "Line 2, \"1949-01-01,112\", reads as three numbers (1949, -1 and -1,112): \"f.csv\" may be in "
         "another format, and the 432 values read from it may not be its series."},
        {"more than three, and a long text", Mixed(8, 3, "1,2,3,4,5,6,7,8,9,10,11", {1.2, 0.3, 0.4, 0.5}),
         true,
         "Line 3, \"1,2,3,4,5,6,7,8,9,10...\", reads as 4 numbers (1,2, 0,3, 0,4, ...): \"f.csv\" may be in "
         "another format, and the 8 values read from it may not be its series."},
        {"a comma after the number", Stopped(Mixed(1, 2, "112,5,", {112.5}, ','), 2, "112,5,", 5), true,
         "Line 2, \"112,5,\", holds a \",\" after the number 112,5: \"f.csv\" may be in another format. Only "
         "1 "
         "value was read from \"f.csv\": reading stopped on line 2, at \",\" in \"112,5,\"."},
        {"at the most a series holds", Stopped(Mixed(1000, 2, "1-2", {1, -2}), 1001, "999,5", 0, true), true,
         "Line 2, \"1-2\", reads as two numbers (1 and -2): \"f.csv\" may be in another format. Only the "
         "first "
         "1000 values of \"f.csv\" were read, the most a series holds: reading stopped on line 1001."},
    };
    // In these cases ReadingAsked is false only for the reading with no mixed line, and no reading
    // is refused.
    for (const auto& c : cases) {
        EXPECT_EQ(ReadingNote("f.csv", c.reading), c.note) << c.label;
        EXPECT_EQ(ReadingAsked(c.reading), c.asked) << c.label;
        EXPECT_FALSE(ReadingRefused(c.reading)) << c.label;
    }
    // The question shows the format of a series file even after a reading
    // that stopped only at the most a series holds.
    EXPECT_EQ(OpenInPartQuestion("f.csv", cases[4].reading),
              cases[4].note +
                  "\n\nA series file holds one value a line, written with a decimal comma, such as "
                  "112,5.\n\nOpen them anyway?");
}
