#include "app/info_text.h"

#include <locale>
#include <sstream>

#include "forecast/completes.h"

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
    // An entry whose description fails is written without it.
    wexal::completes([&] { entry += ", " + info.variant->getDescription(); });
    return entry + "\n\n";
}

std::string details_key(int p)
{
    std::ostringstream out = classic_stream();
    out << "No." << p;
    return out.str();
}
