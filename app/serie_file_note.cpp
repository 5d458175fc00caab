#include "app/serie_file_note.h"

#include <cstddef>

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

const char* const kFormatHint =
    "A series file holds one value a line, written with a decimal comma, such as 112,5.";

} // namespace

std::string ReadingNote(const std::string& file, const wexal::SerieFileReading& r)
{
    const std::string quoted = "\"" + file + "\"";
    if (r.values == 0)
        return "No value could be read from " + quoted + ": " +
               (r.stopped ? WhereItStopped(r) : std::string("it has no value lines")) + ".";
    if (!r.stopped)
        return "";
    if (r.atLimit)
        return "Only the first " + std::to_string(wexal::max_values) + " values of " + quoted +
               " were read, the most a series holds: " + WhereItStopped(r) + ".";
    const std::string count =
        r.values == 1 ? std::string("Only 1 value was") : "Only " + std::to_string(r.values) + " values were";
    return count + " read from " + quoted + ": " + WhereItStopped(r) + ".";
}

bool ReadingRefused(const wexal::SerieFileReading& r) { return r.values == 0; }

std::string OpenReadingText(const std::string& file, const wexal::SerieFileReading& r)
{
    std::string text = ReadingNote(file, r);
    if (text.empty())
        return text;
    if (ReadingRefused(r))
        text += "\nThe file was not opened.";
    if (r.stopped && !r.atLimit)
        text += "\n\n" + std::string(kFormatHint);
    return text;
}

std::string OpenInPartQuestion(const std::string& file, const wexal::SerieFileReading& r)
{
    return OpenReadingText(file, r) + "\n\n" + (r.values == 1 ? "Open it anyway?" : "Open them anyway?");
}
