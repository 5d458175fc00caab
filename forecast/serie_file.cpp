// The series-file reader: an optional comment line, an optional name, then
// one value text per line (the second token of a line that has two or more),
// values with a decimal comma.

#include "forecast/serie_file.h"

#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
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

// Where reading the joined value texts ended after `count` numbers: the
// first character that the next extraction would have started from, or the
// end of the text.
std::size_t reading_end(const std::string& joined, std::size_t count)
{
    std::istringstream again(joined);
    again >> decimal_point(',');
    double x = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        again >> x;
    std::size_t pos = count == 0 ? 0 : static_cast<std::size_t>(again.tellg());
    while (pos < joined.size() && joined[pos] == '\t')
        ++pos;
    return pos;
}

} // namespace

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
    if (first.empty())
        throw std::runtime_error("No serie data");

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
    const std::size_t end = reading_end(joined, reading.values);
    reading.atLimit = reading.values == max_values;
    if (end < joined.size()) {
        std::size_t i = 0;
        while (i + 1 < offsets.size() && offsets[i + 1] <= end)
            ++i;
        reading.stopped = true;
        reading.line = texts[i].line;
        reading.text = texts[i].text;
        reading.at = end - offsets[i];
    } else if (unread.line != 0) {
        reading.stopped = true;
        reading.line = unread.line;
        reading.text = unread.text;
    }
    reading.atLimit = reading.atLimit && reading.stopped;
}

void DataAnalyzer::LoadSerie(std::string fileName, Serie& serie, std::string& name, std::string& comment)
{
    SerieFileReading reading;
    read_serie_file(fileName, serie, name, comment, reading);
}

} // namespace wexal
