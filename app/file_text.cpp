/*
 * Makes file text displayable. Bytes that form valid UTF-8 pass unchanged; any other text is
 * re-encoded byte by byte, each read as Latin-1, into UTF-8, and can then be wrapped as a
 * wxString.
 */
#include "app/file_text.h"

#include <cstddef>

namespace
{

// Well-formed UTF-8 (RFC 3629): no overlong form, no surrogate, nothing
// past U+10FFFF.
bool ValidUtf8(const std::string& text)
{
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length;
        unsigned char low = 0x80, high = 0xbf; // the range of the second byte
        if (c < 0x80)
            length = 1;
        else if (c >= 0xc2 && c <= 0xdf)
            length = 2;
        else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            // A lead byte of E0 needs a second byte from A0 up, which rules out overlong forms; ED
            // stops at 9F, which excludes surrogates.
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            // F0 starting at 90 rules out overlong forms; F4 ending at 8F keeps the value within
            // U+10FFFF.
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else
            return false;
        // A sequence cut off by the end of the text makes the text invalid.
        if (n - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char b = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? b < low || b > high : b < 0x80 || b > 0xbf)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string FileTextUtf8(const std::string& text)
{
    if (ValidUtf8(text))
        return text;
    std::string utf8;
    // Each byte becomes at most two, so twice the size is enough.
    utf8.reserve(2 * text.size());
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            utf8 += ch;
        else {
            // E.g. the Latin-1 byte 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
            utf8 += static_cast<char>(0xc0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return utf8;
}

wxString FromFileText(const std::string& text)
{
    const std::string utf8 = FileTextUtf8(text);
    return wxString::FromUTF8(utf8.data(), utf8.size());
}
