/*
 * Text helpers for the file reader: moving a cursor over blanks, line ends, words, comma-separated
 * names and numbers; copying pieces out as new strings; reading a whole file; and normalising
 * spacing. Two allocators are in use. newstr, newstrBetw and each word of extWords use malloc and
 * are released with free. spcComp, strnew, fread2buf and the extWords array use new[]. Missing
 * markers and unreadable files raise an ESyntax thrown as a pointer, which the catcher deletes.
 */
#include "fuzzy/strings.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <new>
#include <string>

#include "fuzzy/syntax_error.h"

namespace
{

bool is_blank(char c)
{
    // Bytes 1 through 32 are blanks, so tab, newline and carriage return count while the
    // terminator does not.
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// A free-released copy of len characters.
char* malloc_copy(const char* from, std::size_t len)
{
    char* copy = static_cast<char*>(std::malloc(len + 1));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, from, len);
    copy[len] = '\0';
    return copy;
}

[[noreturn]] void throw_missing(const char* marker, const char* text)
{
    std::string message = std::string("missing: ") + marker;
    throw new ESyntax(message.c_str(), 0, text);
}

// Numbers are read with '.' whatever locale the process runs in.
locale_t classic_c_locale()
{
    // Made once on first use and shared by every later call, so "1.5" reads the same under any
    // process locale.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

} // namespace

bool is_nl(const char* p) { return *p == '\n' || *p == '\r'; }

void spaces(char*& p)
{
    while (is_blank(*p))
        ++p;
}

char* newstr(char*& out, const char* from, const char* to)
{
    // Without an end, the copy stops at a comma, a control byte (including the terminator) or a
    // byte above 127: "ab,cd" gives "ab".
    if (!to) {
        to = from;
        while (*to != ',') {
            unsigned char u = static_cast<unsigned char>(*to);
            if (u < 32 || u > 127)
                break;
            ++to;
        }
    }
    out = malloc_copy(from, static_cast<std::size_t>(to - from));
    return out;
}

void skipnl(char*& p)
{
    if (!is_nl(p))
        return;
    // Two line-end characters are one line end only when they differ, so "\r\n" and "\n\r" are
    // skipped as one while "\n\n" leaves an empty line.
    char first = *p++;
    if (is_nl(p) && *p != first)
        ++p;
}

void skipnlback(char*& p, const char* start)
{
    if (p <= start || !is_nl(p - 1))
        return;
    // The mirror of skipnl backwards, never passing start.
    char first = *--p;
    if (p > start && is_nl(p - 1) && p[-1] != first)
        --p;
}

void nextline(char*& p)
{
    while (*p && !is_nl(p))
        ++p;
    skipnl(p);
}

void prevlineend(char*& p, const char* start)
{
    while (p > start && *p && !is_nl(p))
        --p;
    skipnlback(p, start);
}

char* newstrBetw(char*& out, const char* text, const char* begin, const char* end, int required)
{
    // The first occurrence of begin anywhere in text is used; when it or end is absent, required
    // chooses between a null result and an ESyntax.
    const char* found = std::strstr(text, begin);
    if (!found) {
        if (!required) {
            out = nullptr;
            return nullptr;
        }
        throw_missing(begin, text);
    }
    char* field = const_cast<char*>(found) + std::strlen(begin);
    // Blanks on begin's line and at most one line end are skipped, so a value on the next line
    // starts at that line's first character.
    while (is_blank(*field) && !is_nl(field))
        ++field;
    skipnl(field);
    if (!end)
        return newstr(out, field);

    const char* endFound = std::strstr(field, end);
    if (!endFound) {
        if (!required) {
            out = nullptr;
            return nullptr;
        }
        throw_missing(end, text);
    }
    char* last = const_cast<char*>(endFound);
    // Only blanks on the marker's own line are trimmed, then one line end: "<a> x y </a>" with
    // markers "<a>" and "</a>" gives "x y".
    while (last > field && is_blank(last[-1]) && !is_nl(last - 1))
        --last;
    skipnlback(last, field);
    return newstr(out, field, last);
}

char* spcComp(const char* s)
{
    static const char separators[] = "()<>{},";
    std::size_t length = std::strlen(s);
    std::string result;
    result.reserve(2 * length + 1);
    while (*s == ' ')
        ++s;
    for (; *s; ++s) {
        char c = *s;
        // Separators and blanks other than ' ' get one space on each side, runs of spaces shrink
        // to one, and leading and trailing spaces go: "f(a,b)" becomes "f ( a , b )". A tab is
        // kept, not turned into a space: "a\tb" becomes "a \t b".
        bool spaced = c != ' ' && (is_blank(c) || std::strchr(separators, c));
        if (spaced && !result.empty() && result.back() != ' ')
            result += ' ';
        result += c;
        if (spaced)
            result += ' ';
        std::size_t n = result.size();
        if (n >= 2 && result[n - 1] == ' ' && result[n - 2] == ' ')
            result.pop_back();
    }
    if (!result.empty() && result.back() == ' ')
        result.pop_back();
    // Callers may rewrite the text in place; keep the room of the worst case.
    char* out = new char[2 * length + 2];
    std::memcpy(out, result.c_str(), result.size() + 1);
    return out;
}

char** extWords(const char* s, int* n)
{
    // Each ' ' starts a new word, so the text must hold single spaces: "a b" gives two words, an
    // empty text one empty word, and two spaces in a row an empty word between them.
    int count = 1;
    for (const char* p = s; *p; ++p)
        if (*p == ' ')
            ++count;
    std::unique_ptr<char*[]> words(new char*[count]());
    int made = 0;
    try {
        const char* from = s;
        while (made < count) {
            const char* to = std::strchr(from, ' ');
            if (!to)
                to = from + std::strlen(from);
            words[made] = malloc_copy(from, static_cast<std::size_t>(to - from));
            ++made;
            from = to + 1;
        }
    } catch (...) {
        // On a failed copy the words made so far are freed, and the unique_ptr frees the array.
        for (int i = 0; i < made; ++i)
            std::free(words[i]);
        throw;
    }
    *n = count;
    return words.release();
}

void delWords(char** words, int n)
{
    if (!words)
        return;
    // Matches extWords: free for each word, delete[] for the array.
    for (int i = 0; i < n; ++i)
        std::free(words[i]);
    delete[] words;
}

// Stops at a line end, so counting words never crosses into the next line.
void nextword(char*& p)
{
    while (*p && !is_blank(*p))
        ++p;
    while (is_blank(*p) && !is_nl(p))
        ++p;
}

int wcnt2nl(const char* text)
{
    char* p = const_cast<char*>(text);
    spaces(p);
    int count = 0;
    while (*p && !is_nl(p)) {
        ++count;
        nextword(p);
    }
    return count;
}

// Names are separated by commas and may contain blanks: "big, very small\n" counts as two names.
void nextname(char*& p)
{
    while (*p && *p != ',' && !is_nl(p))
        ++p;
    while ((*p == ',' || is_blank(*p)) && !is_nl(p))
        ++p;
}

int namecnt2nl(const char* text)
{
    char* p = const_cast<char*>(text);
    spaces(p);
    int count = 0;
    while (*p && !is_nl(p)) {
        ++count;
        nextname(p);
    }
    return count;
}

char* trimspaces(char*& s)
{
    std::size_t length = std::strlen(s);
    // Bytes are compared as signed char, so besides blanks and control bytes, every byte above 127
    // at the end is trimmed too.
    while (length > 0 && static_cast<signed char>(s[length - 1]) < 33)
        --length;
    s[length] = '\0';
    return s;
}

void nextreal(char*& p)
{
    while (std::isdigit(static_cast<unsigned char>(*p)) || (*p && std::strchr("+-eE.", *p)))
        ++p;
}

int real2buf(const char* text, double* out, int max)
{
    char* p = const_cast<char*>(text);
    int stored = 0;
    while (stored < max) {
        spaces(p);
        char* end = p;
        // Read as float and widened, so each stored value has float precision; reading stops at
        // max values or at the first text that is not a number.
        float value = strtof_l(p, &end, classic_c_locale());
        if (end == p)
            break;
        out[stored++] = value;
        char* next = p;
        nextreal(next);
        // A number that nextreal cannot walk over (such as "inf") is still
        // passed, so that it is not read again.
        p = next > p ? next : end;
    }
    return stored;
}

int replace(char* text, char* scratch, int n, const char* what, const char* with)
{
    const int whatLength = static_cast<int>(std::strlen(what));
    const int withLength = static_cast<int>(std::strlen(with));
    int written = 0;
    for (int i = 0; i < n;) {
        // Non-overlapping matches are replaced left to right: "aaa" with "aa" replaced by "b"
        // gives "ba". An empty what copies the text unchanged. Both text and scratch must hold the
        // result and its terminator.
        if (whatLength > 0 && i + whatLength <= n && std::memcmp(text + i, what, whatLength) == 0) {
            std::memcpy(scratch + written, with, withLength);
            written += withLength;
            i += whatLength;
        } else {
            scratch[written++] = text[i++];
        }
    }
    scratch[written] = '\0';
    std::memcpy(text, scratch, static_cast<std::size_t>(written) + 1);
    return written;
}

int fread2buf(char*& out, const char* path)
{
    // The file is closed by the unique_ptr on every path, including each throw.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file)
        throw new ESyntax("cannot read file by open", 0, path);
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        throw new ESyntax("cannot read file by seek 1", 0, path);
    long length = std::ftell(file.get());
    // The bound keeps length + 1 allocatable and the length itself returnable as int.
    if (length < 0 || length >= INT_MAX)
        throw new ESyntax("cannot read file by tell", 0, path);
    if (std::fseek(file.get(), 0, SEEK_SET) != 0)
        throw new ESyntax("cannot read file by seek 2", 0, path);
    std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(length) + 1]);
    std::size_t got = std::fread(buffer.get(), 1, static_cast<std::size_t>(length), file.get());
    if (got != static_cast<std::size_t>(length) || std::ferror(file.get()))
        throw new ESyntax("cannot read file by read", 0, path);
    // The file is read in binary mode, so the returned count is the byte count, and the terminator
    // is added after it.
    buffer[length] = '\0';
    out = buffer.release();
    return static_cast<int>(length);
}

char* strnew(const char* s)
{
    // A null source gives null; any other string gets a new[] copy, released with delete[].
    if (!s)
        return nullptr;
    std::size_t length = std::strlen(s);
    char* copy = new char[length + 1];
    std::memcpy(copy, s, length + 1);
    return copy;
}
