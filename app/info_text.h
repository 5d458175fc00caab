#pragma once
// The texts of the information panes: one list line and one details entry per
// drawn variant, and where the panes must scroll to follow the active variant.
// Numbers use '.' whatever locale the toolkit has set.

#include <string>

#include "forecast/analyse_info.h"

// "No.<k+1> Predictor, name: <name>, validation error: <v>" and, with a
// testing part, ", testing error: <t>"; k is the 0-based result index.
std::string info_head(const wexal::AnalyseInfo& info, int k, int nTesting);

// The list pane's line: the head and a line break.
std::string info_line(const wexal::AnalyseInfo& info, int k, int nTesting);

// The details pane's entry: the head, ", " and the variant's description, and
// an empty line. A description that throws is left out with its ", ".
std::string info_detailed(wexal::AnalyseInfo& info, int k, int nTesting);

// "No." followed by p: what the details pane is searched for.
std::string details_key(int p);

// Where the details pane's text shows the entry numbered `number`: the first
// line that begins with its key and no further digit ("No.1" is not the
// start of "No.12 Predictor"), or -1.
template <typename Text> long find_details_entry(const Text& details, int number)
{
    const std::string key = details_key(number);
    const Text wanted(key.begin(), key.end());
    for (auto at = details.find(wanted); at != Text::npos; at = details.find(wanted, at + 1)) {
        const auto next = at + wanted.size();
        const bool startsLine = at == 0 || details[at - 1] == typename Text::value_type('\n');
        const bool wholeNumber = next == details.size() || details[next] < typename Text::value_type('0') ||
                                 details[next] > typename Text::value_type('9');
        if (startsLine && wholeNumber)
            return static_cast<long>(at);
    }
    return -1;
}

// The span of line `line` (from 0) of a pane's text, without its line break,
// as a selection from `from` up to, not including, `to`; positions count
// characters. False when there is no such line.
template <typename Text> bool line_span(const Text& text, int line, long& from, long& to)
{
    if (line < 0)
        return false;
    typename Text::size_type start = 0;
    for (int l = 0; l < line; ++l) {
        const auto brk = text.find(typename Text::value_type('\n'), start);
        if (brk == Text::npos)
            return false;
        start = brk + 1;
    }
    // The empty rest after the last break holds no variant: not a line.
    if (start >= text.size())
        return false;
    const auto brk = text.find(typename Text::value_type('\n'), start);
    from = static_cast<long>(start);
    to = static_cast<long>(brk == Text::npos ? text.size() : brk);
    return true;
}
