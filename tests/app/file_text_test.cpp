// A file's text as the window shows it: UTF-8 when it is valid UTF-8, else
// Latin-1, so that a name or comment written in Latin-1 does not vanish.

#include "app/file_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(FileText, Utf8StaysAndAnythingElseReadsAsLatin1)
{
    const struct {
        const char* label;
        std::string file;
        std::string utf8;
    } cases[] = {
        {"empty", "", ""},
        {"ASCII", "AirPassengers", "AirPassengers"},
        {"UTF-8", "N\xc3\xa1zev", "N\xc3\xa1zev"},
        {"four-byte UTF-8", "\xf0\x9f\x93\x88", "\xf0\x9f\x93\x88"},
        {"Latin-1", "N\xe1zev", "N\xc3\xa1zev"},
        {"Latin-1 at the end", "J\xe4", "J\xc3\xa4"},
        // Valid UTF-8 but for one byte: the whole text is Latin-1.
        {"mixed", "\xc3\xa1 \xe1", "\xc3\x83\xc2\xa1 \xc3\xa1"},
        {"a cut sequence", "ab\xc3", "ab\xc3\x83"},
        {"an overlong form", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},
        {"a lone continuation byte", "\x80", "\xc2\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileTextUtf8(c.file), c.utf8) << c.label;
        EXPECT_EQ(FromFileText(c.file).utf8_string(), c.utf8) << c.label;
    }
    EXPECT_EQ(FromFileText("N\xe1zev"), wxString(L"N\u00e1zev"));
}
