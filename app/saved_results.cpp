/*
 * Saves the drawn variants as three text files named from N: a report with names, errors and
 * descriptions, a plain list of values, and an x/y table. DescribeSavedVariant first copies what
 * the writers need out of an AnalyseInfo. WriteSavedFiles writes either every variant or only the
 * first, and SavedFilesText phrases for the status line which files were written. A file that
 * fails to open or to close is reported by path, and the others are still written.
 */
#include "app/saved_results.h"

#include <algorithm>
#include <fstream>
#include <locale>

#include "forecast/completes.h"
#include "numeric/formatting.h"

namespace
{

// Marks off each entry's values and, in the all-variants report, the end of each entry.
const char* const kRule = "-----------------";

void WriteValues(std::ostream& out, const std::vector<SavedPoint>& points)
{
    // Values are separated by spaces, with a trailing space and no line break; the callers add the
    // breaks.
    for (const SavedPoint& p : points)
        out << p.y << " ";
}

void WriteInfoRest(std::ostream& out, const SavedVariant& v)
{
    // Continues the entry's first line after its number, and always includes the testing error.
    out << ", " << v.name << ", validation error: " << v.validationError
        << ", testing error: " << v.testingError << ", " << v.description << "\n";
}

// Items 2 to 4 of an entry: the rule, the values, the trend-cycle values.
void WriteEntryValues(std::ostream& out, const SavedVariant& v, bool showTrendCycle)
{
    out << kRule << "\n";
    WriteValues(out, v.curve);
    if (showTrendCycle) {
        // The trend-cycle values go on a line of their own after the curve.
        out << "\n"
            << "TrendCycle: ";
        WriteValues(out, v.trendCycle);
    }
}

void WritePoints(std::ostream& out, const std::vector<SavedPoint>& points)
{
    for (const SavedPoint& p : points)
        out << p.x << "\t" << p.y << "\n";
}

} // namespace

SavedVariant DescribeSavedVariant(wexal::AnalyseInfo& info, int number)
{
    SavedVariant v;
    v.number = number;
    v.validationError = info.validationError;
    v.testingError = info.testingError;
    // A variant without a usable name is still saved with its values.
    wexal::completes([&] { v.name = info.predictorName(); });
    // Left out when it fails; the comma before it stays.
    v.description = wexal::description_or_empty(*info.variant);
    return v;
}

void WriteAllReport(std::ostream& out, const std::string& serieName,
                    const std::vector<SavedVariant>& variants, bool showTrendCycle)
{
    out << serieName << " " << serieName << ": "
        << "\n";
    for (const SavedVariant& v : variants) {
        out << "Prediction No.:" << v.number;
        WriteInfoRest(out, v);
        WriteEntryValues(out, v, showTrendCycle);
        out << "\n" << kRule << "\n";
    }
}

void WriteAllPlain(std::ostream& out, const std::string& serieName, const std::vector<SavedVariant>& variants)
{
    // No line break follows the name, so the first variant's values share its line.
    out << serieName << " ";
    for (const SavedVariant& v : variants) {
        WriteValues(out, v.curve);
        out << "\n";
    }
}

void WriteAllTable(std::ostream& out, const std::string& serieName, const std::vector<SavedVariant>& variants)
{
    out << serieName << " "
        << "\n";
    for (const SavedVariant& v : variants) {
        WritePoints(out, v.curve);
        out << "\n";
    }
}

void WriteSelectedReport(std::ostream& out, const std::string& serieName, const SavedVariant& variant,
                         bool showTrendCycle)
{
    out << serieName << " "
        << "\n";
    out << "selected prediction No.:" << variant.number;
    WriteInfoRest(out, variant);
    WriteEntryValues(out, variant, showTrendCycle);
}

void WriteSelectedPlain(std::ostream& out, const std::string& serieName, const SavedVariant& variant)
{
    out << serieName << " ";
    WriteValues(out, variant.curve);
}

void WriteSelectedTable(std::ostream& out, const std::string& serieName, const SavedVariant& variant)
{
    out << serieName << " "
        << "\n";
    WritePoints(out, variant.curve);
}

std::vector<std::string> WriteSavedFiles(const std::string& N, const std::string& serieName,
                                         const std::vector<SavedVariant>& variants, bool selected,
                                         bool showTrendCycle)
{
    std::vector<std::string> failed;
    // Selected with nothing to save writes no file and reports no failure.
    if (selected && variants.empty())
        return failed;
    // The report's numbers are written with '.', the others with ','; neither
    // may follow whatever locale the toolkit has installed.
    const struct {
        std::string path;
        char separator;
        int kind;
    } files[] = {{N, '.', 0}, {N + "_plain.txt", ',', 1}, {N + "_table.txt", ',', 2}};
    for (const auto& f : files) {
        std::ofstream out(f.path, std::ios::out | std::ios::trunc);
        if (!out) {
            failed.push_back(f.path);
            continue;
        }
        // Inserted before any output, so that the separator holds from the first number on.
        out << wexal::decimal_point(f.separator);
        switch (f.kind) {
        case 0:
            // Selected writes only variants.front(), which the empty check above ensures exists.
            if (selected)
                WriteSelectedReport(out, serieName, variants.front(), showTrendCycle);
            else
                WriteAllReport(out, serieName, variants, showTrendCycle);
            break;
        case 1:
            if (selected)
                WriteSelectedPlain(out, serieName, variants.front());
            else
                WriteAllPlain(out, serieName, variants);
            break;
        default:
            if (selected)
                WriteSelectedTable(out, serieName, variants.front());
            else
                WriteAllTable(out, serieName, variants);
            break;
        }
        out.close();
        // Close flushes, so a failure while writing or flushing shows only now and also counts the
        // path as failed.
        if (!out)
            failed.push_back(f.path);
    }
    return failed;
}

std::string SavedFilesText(const std::string& N, const std::vector<std::string>& failed, std::size_t variants)
{
    std::vector<std::string> written;
    // Rebuilds the same three paths as WriteSavedFiles so that they can be matched against the
    // failed list.
    for (const std::string& path : {N, N + "_plain.txt", N + "_table.txt"})
        if (std::find(failed.begin(), failed.end(), path) == failed.end())
            written.push_back(path);
    // Nothing written means no message at all.
    if (written.empty())
        return "";
    // When all three are written, N is named with its suffixes; otherwise only the first written
    // path is named, with a count, e.g. Saved "N_plain.txt" (2 of the 3 files) when the report
    // failed.
    const std::string saved =
        written.size() == 3
            ? "Saved \"" + N + "\", with its \"_plain.txt\" and \"_table.txt\" files"
            : "Saved \"" + written.front() + "\" (" + std::to_string(written.size()) + " of the 3 files)";
    // A series alone on the chart is saved as its name, which reads as a
    // save that lost the variants unless it is said.
    if (variants == 0)
        return saved + ": no variant was drawn, so " + (written.size() == 1 ? "it holds" : "they hold") +
               " no values.";
    return saved + ".";
}
