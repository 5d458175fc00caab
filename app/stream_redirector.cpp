#include "app/stream_redirector.h"

StreamRedirector::StreamRedirector(std::ostream& target, const char* path)
    : m_file(path, std::ios::out | std::ios::trunc), m_target(&target), m_saved(target.rdbuf())
{
    m_target->rdbuf(m_file.rdbuf());
}

StreamRedirector::~StreamRedirector()
{
    m_target->flush();
    // A log that could not be opened leaves the stream failed; its own
    // buffer should start clean.
    m_target->rdbuf(m_saved);
    m_target->clear();
}
