#include "app/serie_file_note.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"

namespace
{

// A file's text as a message can show it: printable ASCII, anything else as
// '?', cut after 20 characters.
std::string Excerpt(const std::string& text)
{
    const std::size_t kShown = 20;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > kShown)
        out += "...";
    return out;
}

std::string WhereItStopped(const wexal::SerieFileReading& r)
{
    std::string where = "reading stopped on line " + std::to_string(r.line);
    if (r.atLimit)
        return where;
    where += ", at \"" + Excerpt(r.text.substr(r.at)) + "\"";
    if (r.at > 0)
        where += " in \"" + Excerpt(r.text) + "\"";
    return where;
}

// A number as the file would write it, with a decimal comma.
std::string WithComma(double x)
{
    std::ostringstream out;
    out << wexal::decimal_point(',') << x;
    return out.str();
}

// "two numbers (1949 and -1,112)": the first three, and "..." for more.
std::string NumbersRead(const std::vector<double>& numbers)
{
    const std::size_t n = numbers.size();
    const std::size_t kListed = 3;
    std::string text = (n == 2   ? std::string("two")
                        : n == 3 ? std::string("three")
                                 : std::to_string(n)) +
                       " numbers (";
    for (std::size_t i = 0; i < n && i < kListed; ++i) {
        if (i > 0)
            text += i + 1 == n ? " and " : ", ";
        text += WithComma(numbers[i]);
    }
    return text + (n > kListed ? ", ...)" : ")");
}

// Why a file read without a stop, or with one, may not be a series file:
// empty when no value text looks like a line of another format.
std::string OtherFormatLead(const std::string& quoted, const wexal::SerieFileReading& r)
{
    if (r.mixedLine == 0 || r.mixedNumbers.empty())
        return "";
    std::string lead = "Line " + std::to_string(r.mixedLine) + ", \"" + Excerpt(r.mixedText) + "\", ";
    if (r.mixedNumbers.size() > 1)
        lead += "reads as " + NumbersRead(r.mixedNumbers);
    else
        lead += "holds a \"" + std::string(1, r.mixedSeparator) + "\" after the number " +
                WithComma(r.mixedNumbers[0]);
    return lead + ": " + quoted + " may be in another format";
}

const char* const kFormatHint =
    "A series file holds one value a line, written with a decimal comma, such as 112,5.";

} // namespace

std::string ReadingNote(const std::string& file, const wexal::SerieFileReading& r)
{
    const std::string quoted = "\"" + file + "\"";
    if (r.values == 0)
        return "No value could be read from " + quoted + ": " +
               (r.stopped ? WhereItStopped(r) : std::string("it has no value lines")) + ".";
    const std::string lead = OtherFormatLead(quoted, r);
    // A text of two numbers or more was read whole: two values at least.
    if (!r.stopped)
        return lead.empty() ? lead
                            : lead + ", and the " + std::to_string(r.values) +
                                  " values read from it may not be its series.";
    const std::string before = lead.empty() ? lead : lead + ". ";
    if (r.atLimit)
        return before + "Only the first " + std::to_string(wexal::max_values) + " values of " + quoted +
               " were read, the most a series holds: " + WhereItStopped(r) + ".";
    const std::string count =
        r.values == 1 ? std::string("Only 1 value was") : "Only " + std::to_string(r.values) + " values were";
    return before + count + " read from " + quoted + ": " + WhereItStopped(r) + ".";
}

std::string SerieFileFormatHint() { return kFormatHint; }

bool ReadingRefused(const wexal::SerieFileReading& r) { return r.values == 0; }

bool ReadingAsked(const wexal::SerieFileReading& r) { return r.values > 0 && (r.stopped || r.mixedLine > 0); }

std::string OpenReadingText(const std::string& file, const wexal::SerieFileReading& r)
{
    std::string text = ReadingNote(file, r);
    if (text.empty())
        return text;
    if (ReadingRefused(r))
        text += "\nThe file was not opened.";
    if ((r.stopped && !r.atLimit) || r.mixedLine > 0)
        text += "\n\n" + SerieFileFormatHint();
    return text;
}

std::string OpenInPartQuestion(const std::string& file, const wexal::SerieFileReading& r)
{
    // "it" is the file where all its values were read, else the values read.
    return OpenReadingText(file, r) + "\n\n" +
           (!r.stopped || r.values == 1 ? "Open it anyway?" : "Open them anyway?");
}

std::string UnreadableFileText(const std::string& file, const std::string& reason)
{
    return "Cannot read \"" + file + "\": " + reason + ".";
}

std::string UnreadableFileReason(const std::string& reason) { return "cannot be read (" + reason + ")"; }
