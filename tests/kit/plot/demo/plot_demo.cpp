// A small window with a few curves, to look at the chart and to take
// pictures of it. Not installed.
//
//   plot_demo                 shows the window until it is closed
//   plot_demo --check         shows it, reads the screen back and checks
//                             that each curve's colour is on it; the exit
//                             status says whether they all are
//   plot_demo --close-after MS  closes the window after MS milliseconds
//   plot_demo --size WxH      the window's size (900x520 by default)
//   plot_demo --scale F       multiplies every value by F (large values
//                             show the exponent notation of the labels)

#include "kit/plot/plot_ctrl.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

double g_scale = 1.0;

struct DemoCurve {
    const char* name;
    wxColour colour;
    int width;
    wxPenStyle style;
};

const DemoCurve kCurves[] = {
    {"series", wxColour(0, 0, 0), 2, wxPENSTYLE_SOLID},
    {"forecast 1", wxColour(255, 0, 0), 1, wxPENSTYLE_SOLID},
    {"trend-cycle 1", wxColour(255, 0, 0), 3, wxPENSTYLE_DOT_DASH},
    {"forecast 2", wxColour(0, 0, 255), 1, wxPENSTYLE_SOLID},
    {"forecast 3", wxColour(35, 142, 35), 1, wxPENSTYLE_SOLID},
};

// A seasonal series on a rising trend, in the manner of monthly sales.
double Series(int i)
{
    return 120 + 2.2 * i + (20 + 0.25 * i) * std::sin(i * 2 * M_PI / 12.0) + 8 * std::sin(i * 0.7);
}

void Fill(wxPlotCtrl* plot)
{
    const int n = 132, f = 18;
    for (std::size_t c = 0; c < sizeof kCurves / sizeof kCurves[0]; ++c) {
        const int count = c == 0 ? n : n + f;
        auto* data = new wxPlotData(count);
        for (int i = 0; i < count; ++i) {
            double y = Series(i);
            if (c == 2)
                y = 120 + 2.2 * i;
            else if (c > 0 && i >= n - 18)
                y = Series(i) + (static_cast<double>(c) - 2.5) * 6 * std::cos(i * 0.9);
            data->SetValue(i, i + 1, y * g_scale);
        }
        data->SetPens(wxGenericPen(kCurves[c].colour, kCurves[c].width, kCurves[c].style));
        data->SetName(kCurves[c].name);
        plot->AddCurve(data);
    }
    plot->SetActiveIndex(3, false);
    plot->SetCursorDataIndex(3, 140, false);
    plot->SetShowKey(true);
    plot->SetMinExpValue(1000000);
}

// True when some pixel of the image has the colour exactly.
bool HasColour(const wxImage& image, const wxColour& colour)
{
    const unsigned char* p = image.GetData();
    const long count = static_cast<long>(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < count; ++i, p += 3)
        if (p[0] == colour.Red() && p[1] == colour.Green() && p[2] == colour.Blue())
            return true;
    return false;
}

class DemoApp : public wxApp
{
  public:
    bool OnInit() override
    {
        for (int i = 1; i < argc; ++i) {
            if (argv[i] == "--check")
                m_check = true;
            else if (argv[i] == "--close-after" && i + 1 < argc)
                argv[++i].ToLong(&m_closeAfter);
            else if (argv[i] == "--size" && i + 1 < argc) {
                long w = 0, h = 0;
                const wxString size = argv[++i];
                if (size.BeforeFirst('x').ToLong(&w) && size.AfterFirst('x').ToLong(&h) && w > 0 && h > 0)
                    m_size = wxSize(static_cast<int>(w), static_cast<int>(h));
            } else if (argv[i] == "--scale" && i + 1 < argc)
                argv[++i].ToCDouble(&g_scale);
        }
        m_frame = new wxFrame(nullptr, wxID_ANY, "Kelvaro chart", wxPoint(0, 0), m_size);
        m_plot = new wxPlotCtrl(m_frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(m_plot, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        Fill(m_plot);
        m_frame->Show();
        if (m_check || m_closeAfter > 0) {
            m_timer.Bind(wxEVT_TIMER, &DemoApp::OnTimer, this);
            // The check looks again every 100 ms until the X server shows
            // the curves, for at most 10 s (a busy machine maps slowly).
            if (m_check)
                m_timer.Start(100);
            else
                m_timer.StartOnce(static_cast<int>(m_closeAfter));
        }
        return true;
    }

    int OnRun() override
    {
        wxApp::OnRun();
        return m_result;
    }

  private:
    void OnTimer(wxTimerEvent&)
    {
        if (m_check) {
            const bool last = ++m_looks >= 100;
            m_result = Check(last);
            if (m_result != 0 && !last)
                return;
            m_timer.Stop();
        }
        m_frame->Close();
    }

    // Reads back what the X server shows of the plot area; report says
    // whether to name the colours that are missing.
    int Check(bool report)
    {
        wxWindow* area = m_plot->GetPlotArea();
        const wxRect onScreen(area->GetScreenPosition(), area->GetClientSize());
        wxBitmap shot(onScreen.width, onScreen.height, 24);
        {
            wxScreenDC screen;
            wxMemoryDC mdc(shot);
            mdc.Blit(0, 0, onScreen.width, onScreen.height, &screen, onScreen.x, onScreen.y);
        }
        const wxImage image = shot.ConvertToImage();
        int missing = 0;
        for (const DemoCurve& c : kCurves) {
            if (!HasColour(image, c.colour)) {
                if (report)
                    std::fprintf(stderr, "the colour of %s (%d, %d, %d) is not on the screen\n", c.name,
                                 c.colour.Red(), c.colour.Green(), c.colour.Blue());
                ++missing;
            }
        }
        if (missing == 0)
            std::printf("every curve's colour is on the screen\n");
        return missing == 0 ? 0 : 1;
    }

    wxFrame* m_frame = nullptr;
    wxPlotCtrl* m_plot = nullptr;
    wxTimer m_timer;
    wxSize m_size{900, 520};
    bool m_check = false;
    int m_looks = 0;
    long m_closeAfter = 0;
    int m_result = 0;
};

} // namespace

wxIMPLEMENT_APP(DemoApp);
