#include "app/gui_settings.h"

#include <wx/app.h>

#include "app/tsframe_main.h"

GUISettings::GUISettings(TSFrameMain* owner) : frame(owner) {}

void GUISettings::setGauge(int i, int n) { frame->setGauge(i, n); }

void GUISettings::watchGUI()
{
    if (frame->progress.turnDue(frame->stopWatch.Time()))
        turnEventLoop();
}

void GUISettings::turnEventLoop()
{
    // Inside another Yield (a handler run from the event loop's own Yield)
    // the toolkit refuses a nested one; it is skipped rather than asserted.
    if (wxTheApp)
        wxTheApp->Yield(true);
    // The run ends here: the labels show where it stopped.
    int i = 0, n = 0;
    if (frame->StopRequested() && frame->progress.unshown(i, n))
        frame->ShowProgress(i, n, frame->stopWatch.Time());
}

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
