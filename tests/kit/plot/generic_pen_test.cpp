/*
 * Tests wxGenericPen, which holds a colour with alpha, a width, a style, a cap and a join. Each
 * part must survive conversion to a toolkit wxPen and back, must match the same pen built with
 * setters, and must make two pens unequal when it alone differs. A default pen is black, one wide
 * and solid, with round cap and join, and a negative width becomes 0.
 */
#include "kit/plot/generic_pen.h"

#include <gtest/gtest.h>

namespace
{

struct PenCase {
    wxColour colour;
    int width;
    wxPenStyle style;
    wxPenCap cap;
    wxPenJoin join;
};

// The cases vary alpha, including fully transparent, and include width 0.
const PenCase kPens[] = {
    {wxColour(10, 20, 30, 40), 3, wxPENSTYLE_DOT, wxCAP_BUTT, wxJOIN_MITER},
    {wxColour(200, 100, 0, 128), 1, wxPENSTYLE_LONG_DASH, wxCAP_PROJECTING, wxJOIN_BEVEL},
    {wxColour(0, 0, 255), 5, wxPENSTYLE_SOLID, wxCAP_ROUND, wxJOIN_ROUND},
    {wxColour(1, 2, 3, 0), 0, wxPENSTYLE_SHORT_DASH, wxCAP_BUTT, wxJOIN_ROUND},
};

void ExpectPen(const wxGenericPen& pen, const PenCase& c)
{
    EXPECT_EQ(pen.GetColour(), c.colour);
    EXPECT_EQ(pen.GetColour().Alpha(), c.colour.Alpha());
    EXPECT_EQ(pen.GetWidth(), c.width);
    EXPECT_EQ(pen.GetStyle(), c.style);
    EXPECT_EQ(pen.GetCap(), c.cap);
    EXPECT_EQ(pen.GetJoin(), c.join);
}

TEST(GenericPen, EveryPartSurvivesTheToolkitPenBothWays)
{
    for (const PenCase& c : kPens) {
        // The widths 3, 1, 5 and 0 are all different, so the width names the failing case.
        SCOPED_TRACE(c.width);
        const wxGenericPen pen(c.colour, c.width, c.style, c.cap, c.join);
        ExpectPen(pen, c);

        const wxPen made = pen.GetPen();
        ASSERT_TRUE(made.IsOk());
        EXPECT_EQ(made.GetColour().Alpha(), c.colour.Alpha());
        EXPECT_EQ(made.GetWidth(), c.width);
        EXPECT_EQ(made.GetStyle(), c.style);
        EXPECT_EQ(made.GetCap(), c.cap);
        EXPECT_EQ(made.GetJoin(), c.join);

        // Rebuilding from the toolkit pen must return every part, alpha included.
        const wxGenericPen back(made);
        ExpectPen(back, c);
        EXPECT_EQ(back, pen);

        wxGenericPen set;
        // The fourth argument is alpha; without it the colour is opaque, as checked at the end.
        set.SetColour(c.colour.Red(), c.colour.Green(), c.colour.Blue(), c.colour.Alpha());
        set.SetWidth(c.width);
        set.SetStyle(c.style);
        set.SetCap(c.cap);
        set.SetJoin(c.join);
        EXPECT_EQ(set, pen);
    }
}

TEST(GenericPen, PensThatDifferInAnyOnePartAreNotEqual)
{
    const wxGenericPen base(wxColour(10, 20, 30, 200), 2, wxPENSTYLE_SOLID, wxCAP_ROUND, wxJOIN_ROUND);
    EXPECT_TRUE(base == wxGenericPen(base));
    EXPECT_FALSE(base != wxGenericPen(base));
    // Each pen leaves the later constructor arguments at their defaults, which match base's solid
    // style and round cap and join, so it differs from base in its named part only.
    const struct {
        const char* part;
        wxGenericPen pen;
    } others[] = {
        {"colour", wxGenericPen(wxColour(10, 20, 31, 200), 2)},
        {"alpha", wxGenericPen(wxColour(10, 20, 30, 199), 2)},
        {"width", wxGenericPen(wxColour(10, 20, 30, 200), 3)},
        {"style", wxGenericPen(wxColour(10, 20, 30, 200), 2, wxPENSTYLE_DOT)},
        {"cap", wxGenericPen(wxColour(10, 20, 30, 200), 2, wxPENSTYLE_SOLID, wxCAP_BUTT)},
        {"join", wxGenericPen(wxColour(10, 20, 30, 200), 2, wxPENSTYLE_SOLID, wxCAP_ROUND, wxJOIN_MITER)},
    };
    for (const auto& o : others) {
        EXPECT_FALSE(base == o.pen) << o.part;
        EXPECT_TRUE(base != o.pen) << o.part;
    }
}

TEST(GenericPen, DefaultsAndBadInput)
{
    const PenCase black{wxColour(0, 0, 0), 1, wxPENSTYLE_SOLID, wxCAP_ROUND, wxJOIN_ROUND};
    ExpectPen(wxGenericPen(), black);
    ExpectPen(wxGenericPen(wxColour(0, 0, 0)), black);
    ExpectPen(wxGenericPen(wxNullPen), black); // a pen that is not made gives the default
    // Both the constructor and SetWidth turn a negative width into 0.
    EXPECT_EQ(wxGenericPen(*wxRED, -4).GetWidth(), 0);
    wxGenericPen pen;
    pen.SetWidth(-1);
    EXPECT_EQ(pen.GetWidth(), 0);
    pen.SetColour(1, 2, 3);
    EXPECT_EQ(pen.GetColour().Alpha(), wxALPHA_OPAQUE);
}

} // namespace
