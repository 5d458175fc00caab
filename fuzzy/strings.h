#pragma once
// String helpers of the engine on null-terminated char strings: the spacing
// and splitting of expression texts, and the cursor-style scanning, line
// handling and file loading of the rule-base file reader.
//
// A cursor is a char*& that the helper advances. A blank is a character with
// a code from 1 to 32 (line breaks included); a line break is '\n' or '\r'.
// Characters are signed: bytes above 127 are neither blanks nor printable.
// Which copies are released with free and which with delete[] is stated at
// each helper. Only newstrBetw and fread2buf throw (ESyntax*, by pointer).

// Whether *p is a line break.
bool is_nl(const char* p);

// Advances p over blanks.
void spaces(char*& p);

// out becomes a new copy (released with free) of [from, to); without to, of
// the text up to the first ',' or the first character whose code is below 32
// (the end included) or above 127. Returns out.
char* newstr(char*& out, const char* from, const char* to = nullptr);

// Skips one line break at p: CR LF and LF CR count as one, LF LF as two.
void skipnl(char*& p);

// The mirror image of skipnl, stepping back from p over the line break just
// before it. Never steps before start, the beginning of the buffer.
void skipnlback(char*& p, const char* start);

// Advances p to the next line break or the end, then past that line break.
void nextline(char*& p);

// Moves p back to the nearest line break or 0 byte at or before p, but not
// before start, then steps back over that line break (skipnlback).
void prevlineend(char*& p, const char* start);

// The field of text between the markers begin and end, as the rule-base
// file reader takes its fields: the rest of begin's line is skipped when it is
// blank; the blanks and the one line break before end are dropped. Without
// end, the field runs as in newstr. A missing marker gives null when
// required is 0, else throws ESyntax "missing: <marker>" with text as its
// text. out (and the result) is released with free.
char* newstrBetw(char*& out, const char* text, const char* begin, const char* end, int required);

// A new copy of s (released with delete[]) with single blanks, a blank on
// either side of each of ( ) < > { } , and of other blanks than ' ', and none
// at either end. "(sm or me)" becomes "( sm or me )".
char* spcComp(const char* s);

// Splits s at each ' ' into *n words: a new array (released with delete[])
// of new words (each released with free). An empty s gives one empty word.
char** extWords(const char* s, int* n);
// Releases what extWords returned.
void delWords(char** words, int n);

// The number of words from p to the end of its line.
int wcnt2nl(const char* p);
// Advances p over one word and the blanks after it, stopping at a line break
// or the end.
void nextword(char*& p);

// The number of comma-separated names from p to the end of its line.
int namecnt2nl(const char* p);
// Advances p over one name (up to ',' or a line break or the end), then over
// the commas and blanks that follow, stopping at a line break or the end.
void nextname(char*& p);

// Cuts off, in place, the trailing characters whose code is below 33 (bytes
// above 127 included). Returns s.
char* trimspaces(char*& s);

// Advances p over digits, '+', '-', 'e', 'E' and '.'.
void nextreal(char*& p);

// Reads up to max blank-separated numbers from text into out, each with
// single precision and '.' as decimal separator whatever the locale; stops at
// the first text that is not a number. Returns how many were stored.
int real2buf(const char* text, double* out, int max);

// Replaces every occurrence of what among the n characters of text by with.
// The result is built in scratch and copied back over text, terminated; both
// must have room for it. Returns the new length.
int replace(char* text, char* scratch, int n, const char* what, const char* with);

// Reads the whole file at path into out, a new buffer (released with
// delete[]) of its length + 1 characters ending in 0; returns the length.
// Throws ESyntax (position 0, text path) when the file cannot be opened or
// read in full; out is then left as it was.
int fread2buf(char*& out, const char* path);

// A new copy of s (released with delete[]); null for null.
char* strnew(const char* s);
