#pragma once
// A process-wide C++ locale with a decimal comma and grouped thousands, as a
// toolkit might install it; restored when the guard goes.

#include <locale>
#include <string>

namespace app_test
{

class CommaPunct : public std::numpunct<char>
{
  protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class CommaLocale
{
  public:
    CommaLocale() : old(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {}
    ~CommaLocale() { std::locale::global(old); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

  private:
    std::locale old;
};

} // namespace app_test
