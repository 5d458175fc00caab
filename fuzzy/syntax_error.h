#pragma once
// The engine's syntax error. It is thrown by pointer (throw new ESyntax(...));
// whoever catches it deletes it. The rule base's ESyntaxRB derives from it, so
// a handler of ESyntax* also catches and deletes that one.

class ESyntax
{
  public:
    // Keeps its own copies of message and text (either may be null).
    ESyntax(const char* message, int position, const char* text);
    ESyntax(const ESyntax& other);
    ESyntax& operator=(const ESyntax& other);
    virtual ~ESyntax();

    // Writes the error to the standard output, with an arrow under the text
    // up to the fault when the position lies within the text. The arrow is
    // drawn into the text copy.
    void display();

    char* m_message; // released with delete[]
    char* m_text;    // released with delete[]
    int m_position;  // counted from 0 in m_text; 0 when unknown
};
