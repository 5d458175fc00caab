// The series-file reader: an optional comment line, an optional name, then
// one value text per line (the second token of a line that has two or more),
// values with a decimal comma.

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

} // namespace

void DataAnalyzer::LoadSerie(std::string fileName, Serie& serie, std::string& name, std::string& comment)
{
    std::ifstream in(fileName, std::ios::binary);
    // The classic locale fixes what counts as white space, whatever locale
    // the toolkit installs.
    in.imbue(std::locale::classic());

    std::string first;
    in >> first;
    if (first.empty())
        throw std::runtime_error("No serie data");

    std::string serieName = first;
    if (first[0] == '#') {
        std::string rest;
        std::getline(in, rest);
        comment = trim(rest);
        std::string next;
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
    std::vector<std::string> texts;
    std::string text;
    if (value_text(line, text))
        texts.push_back(text);
    while (texts.size() < max_values && std::getline(in, line))
        if (value_text(line, text))
            texts.push_back(text);

    std::string joined;
    for (const std::string& t : texts) {
        joined += t;
        joined += '\t';
    }
    std::istringstream values(joined);
    values >> decimal_point(',');
    values >> serie;
    name = serieName;
}

} // namespace wexal
