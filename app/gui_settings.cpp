#include "app/gui_settings.h"

GUISettings::GUISettings(TSFrameMain* owner) : frame(owner) {}

int shown_count(const wexal::Settings& s)
{
    if (!s.showSelected)
        return s.nVisible;
    int n = 0;
    for (int number : s.selectedPredictors)
        if (number != 0)
            ++n;
    return n;
}
