#pragma once
// Points a standard stream at a string for the object's lifetime. The stream
// gets its own buffer and locale back however the test ends, so that an
// assertion that fails early leaves no stream writing into a destroyed buffer.

#include <locale>
#include <ostream>
#include <sstream>
#include <string>

class StreamCapture
{
  public:
    explicit StreamCapture(std::ostream& stream)
        : m_stream(stream), m_locale(stream.getloc()), m_old(stream.rdbuf(m_text.rdbuf()))
    {
    }
    ~StreamCapture()
    {
        m_stream.rdbuf(m_old);
        m_stream.imbue(m_locale);
    }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    std::string text() const { return m_text.str(); }
    void clear() { m_text.str(std::string()); }

  private:
    std::ostream& m_stream;
    std::locale m_locale;
    std::ostringstream m_text;
    std::streambuf* m_old;
};
