// The variant colours are looked up by name: every name must be one the
// toolkit's colour database knows, and the used ones give these colours.

#include <gtest/gtest.h>

#include "tests/support/wx_test_environment.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "app/colour_table.h"

namespace
{

TEST(ColourTable, TheUsedEntriesNameTheseColours)
{
    // The expected red, green and blue of the first 30 names, in order; entries 1 and 14 both come
    // out as pure green.
    const unsigned char rgb[30][3] = {
        {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {165, 42, 42},   {95, 159, 159},  {255, 127, 0},
        {66, 66, 111},   {0, 255, 255},   {47, 47, 47},    {107, 35, 142},  {35, 142, 35},   {204, 127, 50},
        {219, 219, 112}, {128, 128, 128}, {0, 255, 0},     {147, 219, 112}, {79, 47, 47},    {159, 159, 95},
        {191, 216, 216}, {192, 192, 192}, {143, 143, 188}, {50, 204, 50},   {255, 0, 255},   {142, 35, 107},
        {50, 204, 153},  {50, 50, 204},   {107, 142, 35},  {234, 234, 173}, {147, 112, 219}, {66, 111, 66},
    };
    wxColourDatabase db;
    for (int i = 0; i < 30; ++i) {
        // A name the database does not know gives a colour that is not ok, so the lookup is
        // asserted before its parts are compared.
        const wxColour c = db.Find(Colr[i]);
        ASSERT_TRUE(c.IsOk()) << i << " " << Colr[i];
        EXPECT_EQ(c.Red(), rgb[i][0]) << Colr[i];
        EXPECT_EQ(c.Green(), rgb[i][1]) << Colr[i];
        EXPECT_EQ(c.Blue(), rgb[i][2]) << Colr[i];
    }
}

TEST(ColourTable, EveryNameIsKnown)
{
    wxColourDatabase db;
    // All 60 entries are checked here, the 30 past the compared ones only for being found.
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(db.Find(Colr[i]).IsOk()) << i << " " << Colr[i];
    // The same name may stand in more than one entry, as GREEN does at 1 and 14.
    EXPECT_STREQ(Colr[1], "GREEN");
    EXPECT_STREQ(Colr[14], "GREEN");
    EXPECT_STREQ(Colr[43], "RED");
    EXPECT_STREQ(Colr[59], "YELLOW GREEN");
}

} // namespace
