#include "app/info_text.h"

#include <locale>
#include <sstream>

#include "fuzzy/syntax_error.h"

namespace
{

// A stream whose numbers read as "%g" and "%d" do in the "C" locale.
std::ostringstream classic_stream()
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

} // namespace

std::string info_head(const wexal::AnalyseInfo& info, int k, int nTesting)
{
    std::ostringstream out = classic_stream();
    out << "No." << (k + 1) << " Predictor, "
        << "name: " << info.predictorName() << ", validation error: " << info.validationError;
    if (nTesting > 0)
        out << ", "
            << "testing error: " << info.testingError;
    return out.str();
}

std::string info_line(const wexal::AnalyseInfo& info, int k, int nTesting)
{
    return info_head(info, k, nTesting) + "\n";
}

std::string info_detailed(wexal::AnalyseInfo& info, int k, int nTesting)
{
    std::string entry = info_head(info, k, nTesting);
    try {
        const std::string description = info.variant->getDescription();
        entry += ", " + description;
    } catch (ESyntax* e) {
        delete e;
    } catch (...) {
        // The entry is written without the description.
    }
    return entry + "\n\n";
}

std::string details_key(int p)
{
    std::ostringstream out = classic_stream();
    out << "No." << p;
    return out.str();
}
