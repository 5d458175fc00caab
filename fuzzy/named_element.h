#pragma once
// A fuzzy set or an operator with the names it is written by: the user terms
// and connectives of a variable's settings.

#include <cstdlib>
#include <cstring>

template <class T> class CNamedElement
{
  public:
    // Takes over the element; name2 may be null.
    CNamedElement(T* element, const char* name, const char* name2 = nullptr)
        : m_names(new char*[3]()), m_element(element)
    {
        m_names[0] = strdup(name);
        if (name2)
            m_names[1] = strdup(name2);
    }

    // Takes over the element and a ready null-terminated list of names, each
    // released with free, the list with delete[].
    CNamedElement(T* element, char** names) : m_names(names), m_element(element) {}

    CNamedElement(const CNamedElement&) = delete;
    CNamedElement& operator=(const CNamedElement&) = delete;

    ~CNamedElement()
    {
        if (m_names) {
            for (char** name = m_names; *name; ++name)
                std::free(*name);
            delete[] m_names;
        }
        delete m_element;
    }

    // The first name (every element has one).
    const char* firstName() const { return m_names && m_names[0] ? m_names[0] : ""; }

    char** m_names;
    T* m_element;
};
