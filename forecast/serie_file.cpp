// The series-file reader: an optional comment line, an optional name, then
// one value text per line (the second token of a line that has two or more),
// values with a decimal comma.

#include "forecast/serie_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "forecast/data_analyzer.h"
#include "numeric/formatting.h"
#include "numeric/serie_helpers.h"

namespace wexal
{

namespace
{

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The line's value text: its second token when it has two or more, else its
// only token; false for a line without a token.
bool value_text(const std::string& line, std::string& text)
{
    std::size_t pos = 0;
    std::string tokens[2];
    int found = 0;
    while (found < 2) {
        while (pos < line.size() && is_blank(line[pos]))
            ++pos;
        if (pos == line.size())
            break;
        const std::size_t start = pos;
        while (pos < line.size() && !is_blank(line[pos]))
            ++pos;
        tokens[found++] = line.substr(start, pos - start);
    }
    if (found == 0)
        return false;
    text = tokens[found - 1];
    return true;
}

std::string base_name(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The white space before the next token, counting the line ends passed.
void skip_blanks(std::istream& in, unsigned& line)
{
    for (int c = in.peek(); c != std::char_traits<char>::eof() && is_blank(static_cast<char>(c));
         c = in.peek())
        if (in.get() == '\n')
            ++line;
}

struct ValueText {
    std::string text;
    unsigned line;
};

// Where each of the first `count` numbers of the joined value texts ends:
// the first character that the next extraction starts from.
std::vector<std::size_t> number_ends(const std::string& joined, std::size_t count)
{
    std::istringstream again(joined);
    again >> decimal_point(',');
    std::vector<std::size_t> ends;
    double x = 0.0;
    for (std::size_t i = 0; i < count && again >> x; ++i)
        ends.push_back(static_cast<std::size_t>(again.tellg()));
    return ends;
}

// The value text that holds character `pos` of the joined texts.
std::size_t text_at(const std::vector<std::size_t>& offsets, std::size_t pos)
{
    return static_cast<std::size_t>(std::upper_bound(offsets.begin(), offsets.end(), pos) - offsets.begin()) -
           1;
}

// The first value text that gave more than one number, or `none`.
std::size_t first_text_of_numbers(const std::vector<std::size_t>& offsets,
                                  const std::vector<std::size_t>& ends, std::size_t none)
{
    for (std::size_t k = 1; k < ends.size(); ++k)
        if (text_at(offsets, ends[k] - 1) == text_at(offsets, ends[k - 1] - 1))
            return text_at(offsets, ends[k] - 1);
    return none;
}

// Why the file cannot be opened or read, or empty when it can. Asked only
// of a file that gave no token, so that an empty file stays one.
std::string read_failure(const std::string& fileName)
{
    const auto reason = [] { return std::generic_category().message(errno ? errno : EIO); };
    errno = 0;
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        return reason();
    char byte;
    const bool failed = std::fread(&byte, 1, 1, file) == 0 && std::ferror(file);
    const std::string why = failed ? reason() : std::string();
    std::fclose(file);
    return why;
}

} // namespace

SerieFileUnreadable::SerieFileUnreadable(const std::string& reason)
    : std::runtime_error("No serie data"), why(reason)
{
}

void read_serie_file(const std::string& fileName, Serie& serie, std::string& name, std::string& comment,
                     SerieFileReading& reading)
{
    std::ifstream in(fileName, std::ios::binary);
    // The classic locale fixes what counts as white space, whatever locale
    // the toolkit installs.
    in.imbue(std::locale::classic());
    unsigned lineNo = 1;

    std::string first;
    skip_blanks(in, lineNo);
    in >> first;
    if (first.empty()) {
        const std::string failure = read_failure(fileName);
        if (!failure.empty())
            throw SerieFileUnreadable(failure);
        throw std::runtime_error("No serie data");
    }

    std::string serieName = first;
    if (first[0] == '#') {
        std::string rest;
        std::getline(in, rest);
        ++lineNo;
        comment = trim(rest);
        std::string next;
        skip_blanks(in, lineNo);
        if (in >> next)
            serieName = next;
    }

    std::string line;
    std::getline(in, line);
    if (serieName[0] >= '0' && serieName[0] <= '9') {
        line = serieName + "\t" + line;
        serieName = base_name(fileName);
    }

    // Each value text that does not end the reading gives at least one
    // number, so texts past the last one that can be read are never looked at.
    std::vector<ValueText> texts;
    std::string text;
    if (value_text(line, text))
        texts.push_back({text, lineNo});
    while (texts.size() < max_values && std::getline(in, line)) {
        ++lineNo;
        if (value_text(line, text))
            texts.push_back({text, lineNo});
    }
    // Only to say where a file longer than a series can be stopped being read.
    ValueText unread{"", 0};
    if (texts.size() == max_values)
        while (unread.line == 0 && std::getline(in, line)) {
            ++lineNo;
            if (value_text(line, text))
                unread = {text, lineNo};
        }

    std::string joined;
    std::vector<std::size_t> offsets;
    for (const ValueText& t : texts) {
        offsets.push_back(joined.size());
        joined += t.text;
        joined += '\t';
    }
    std::istringstream values(joined);
    values >> decimal_point(',');
    values >> serie;
    name = serieName;

    reading = SerieFileReading();
    reading.values = serie.size();
    const std::vector<std::size_t> ends = number_ends(joined, reading.values);
    std::size_t end = ends.empty() ? 0 : ends.back();
    while (end < joined.size() && joined[end] == '\t')
        ++end;
    reading.atLimit = reading.values == max_values;
    const std::size_t none = texts.size();
    std::size_t mixed = first_text_of_numbers(offsets, ends, none);
    if (end < joined.size()) {
        const std::size_t i = text_at(offsets, end);
        reading.stopped = true;
        reading.line = texts[i].line;
        reading.text = texts[i].text;
        reading.at = end - offsets[i];
        const char c = reading.text[reading.at];
        if (reading.at > 0 && (c == ';' || c == ',') && (mixed == none || mixed == i)) {
            mixed = i;
            reading.mixedSeparator = c;
        }
    } else if (unread.line != 0) {
        reading.stopped = true;
        reading.line = unread.line;
        reading.text = unread.text;
    }
    if (mixed != none) {
        reading.mixedLine = texts[mixed].line;
        reading.mixedText = texts[mixed].text;
        for (std::size_t k = 0; k < ends.size(); ++k)
            if (text_at(offsets, ends[k] - 1) == mixed)
                reading.mixedNumbers.push_back(serie.getValues()[k]);
    }
    reading.atLimit = reading.atLimit && reading.stopped;
}

void DataAnalyzer::LoadSerie(std::string fileName, Serie& serie, std::string& name, std::string& comment)
{
    SerieFileReading reading;
    read_serie_file(fileName, serie, name, comment, reading);
}

} // namespace wexal
