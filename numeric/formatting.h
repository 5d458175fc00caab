#pragma once
// Number punctuation per stream (a chosen decimal separator) and the small
// string helpers of the engine's text outputs.

#include <cstddef>
#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>

namespace wexal
{

// The default separator; ',' until changed.
extern char global_decimal_point;

template <typename CharT> class custom_decimal_separator : public std::numpunct<CharT>
{
  public:
    custom_decimal_separator(CharT separator, std::size_t refs)
        : std::numpunct<CharT>(refs), m_separator(separator)
    {
    }

  protected:
    CharT do_decimal_point() const override { return m_separator; }

  private:
    CharT m_separator;
};

// The manipulator: `os << decimal_point(',')`; the stream keeps it.
struct decimal_point {
    decimal_point() : separator(global_decimal_point) {}
    explicit decimal_point(char c) : separator(c) {}
    char separator;
};

// Gives the stream the classic locale with its number punctuation replaced, so
// that a locale the toolkit installs never changes the engine's number text.
void set_decimal_separator(std::ios_base& s, char c);

std::ostream& operator<<(std::ostream& os, decimal_point dp);
std::istream& operator>>(std::istream& is, decimal_point dp);

char decimal_separator();
void decimal_separator(char c);

template <typename T> std::string real_to_string(T v)
{
    std::ostringstream s;
    s << decimal_point() << v;
    return s.str();
}

// An integer has no decimal separator and the engine's punctuation groups
// no digits: the same text, without building a stream and its locale.
inline std::string real_to_string(int v) { return std::to_string(v); }
inline std::string real_to_string(unsigned v) { return std::to_string(v); }
inline std::string real_to_string(long v) { return std::to_string(v); }
inline std::string real_to_string(unsigned long v) { return std::to_string(v); }
inline std::string real_to_string(long long v) { return std::to_string(v); }
inline std::string real_to_string(unsigned long long v) { return std::to_string(v); }

// White space is that of the classic locale.
std::string& ltrim(std::string& s);
std::string& rtrim(std::string& s);
std::string& trim(std::string& s);

std::string append_spaces_to_width(std::string s, unsigned w);
std::string remove_spaces(std::string s);

} // namespace wexal
