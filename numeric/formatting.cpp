#include "numeric/formatting.h"

#include <algorithm>

namespace wexal
{

char global_decimal_point = ',';

void set_decimal_separator(std::ios_base& s, char c)
{
    const std::locale loc(std::locale::classic(), new custom_decimal_separator<char>(c, 0));
    // ios_base::imbue alone leaves a stream writing and reading with the
    // number facets of the locale it was built with.
    if (auto* stream = dynamic_cast<std::basic_ios<char>*>(&s))
        stream->imbue(loc);
    else
        s.imbue(loc);
}

std::ostream& operator<<(std::ostream& os, decimal_point dp)
{
    set_decimal_separator(os, dp.separator);
    return os;
}

std::istream& operator>>(std::istream& is, decimal_point dp)
{
    set_decimal_separator(is, dp.separator);
    return is;
}

char decimal_separator() { return global_decimal_point; }

void decimal_separator(char c) { global_decimal_point = c; }

namespace
{
// The classic locale's white space, whatever locale the process has.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
} // namespace

std::string& ltrim(std::string& s)
{
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), is_space));
    return s;
}

std::string& rtrim(std::string& s)
{
    s.erase(std::find_if_not(s.rbegin(), s.rend(), is_space).base(), s.end());
    return s;
}

std::string& trim(std::string& s) { return ltrim(rtrim(s)); }

std::string append_spaces_to_width(std::string s, unsigned w)
{
    if (s.size() < w)
        s.append(w - s.size(), ' ');
    return s;
}

std::string remove_spaces(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

} // namespace wexal
