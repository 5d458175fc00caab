#pragma once
// An n-dimensional array stored flat, row-major: the first index is the most
// significant. Its iterator turns a tuple of indexes into a flat position.

#include <stdexcept>
#include <vector>

namespace wexal
{

// The product of the extents; 0 for an empty list.
unsigned long long global_size(const std::vector<unsigned>& extents);

// A plain holder of a list of extents or indexes.
struct Extents {
    std::vector<unsigned> values;
};
extern Extents ext;
extern Extents ind;

template <typename T> class MultiArray
{
  public:
    class iterator
    {
      public:
        // No index applied yet; complete, so that it dereferences as it stands.
        iterator(MultiArray& array, unsigned long long position)
            : m_array(&array), m_position(position), m_applied(0), m_complete(true)
        {
        }

        // Applies the next index.
        iterator& operator[](unsigned i)
        {
            if (m_applied == m_array->m_extents.size())
                bad_indexes();
            m_position = m_position * m_array->m_extents[m_applied] + i;
            ++m_applied;
            m_complete = m_applied == m_array->m_extents.size();
            return *this;
        }

        // The indexes are not checked against their extents.
        T& operator*() const
        {
            if (!m_complete)
                bad_indexes();
            return m_array->m_elements[m_position];
        }

        iterator& operator++()
        {
            ++m_position;
            return *this;
        }

        unsigned long long getGlobalIndex() const { return m_position; }

        bool operator==(const iterator& o) const
        {
            return m_array == o.m_array && m_position == o.m_position;
        }
        bool operator!=(const iterator& o) const { return !(*this == o); }

      private:
        MultiArray* m_array;
        unsigned long long m_position;
        unsigned m_applied;
        bool m_complete;
    };

    MultiArray() = default;

    void resize(const std::vector<unsigned>& extents)
    {
        m_extents = extents;
        m_elements.resize(global_size(extents));
    }

    unsigned long long size() const { return m_elements.size(); }
    const std::vector<unsigned>& extents() const { return m_extents; }

    void fill(T value)
    {
        for (T& e : m_elements)
            e = value;
    }

    iterator begin() { return iterator(*this, 0); }
    iterator end() { return iterator(*this, size()); }

    iterator getIterator(const std::vector<unsigned>& indexes)
    {
        if (indexes.size() != m_extents.size())
            bad_indexes();
        iterator it = begin();
        for (unsigned i : indexes)
            it[i];
        return it;
    }

    T& getValue(const std::vector<unsigned>& indexes) { return *getIterator(indexes); }

    // The element at a flat position, unchecked.
    T& element(unsigned long long position) { return m_elements[position]; }
    const T& element(unsigned long long position) const { return m_elements[position]; }

  private:
    [[noreturn]] static void bad_indexes() { throw std::domain_error("Incorectly specified indexes."); }

    std::vector<unsigned> m_extents;
    std::vector<T> m_elements;
};

} // namespace wexal
