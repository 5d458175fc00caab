#pragma once
// An ordered set that keeps at most a given number of the smallest elements.
// Equal elements keep the order they came in, and of equal largest ones the
// last to come goes first.

#include <iterator>
#include <set>
#include <stdexcept>

template <class T, class Compare> class limited_set
{
  public:
    typedef typename std::multiset<T, Compare>::const_iterator const_iterator;

    explicit limited_set(int limit) : limit(limit) {}
    virtual ~limited_set() = default;
    limited_set(const limited_set&) = default;
    limited_set& operator=(const limited_set&) = default;

    // After the elements that compare equal to x.
    void insert(const T& x)
    {
        elements.insert(x);
        reduceIfNeeded();
    }

    void reduceIfNeeded()
    {
        while (isOverfull())
            removeMaxElement();
    }

    bool isOverfull() const { return static_cast<long long>(elements.size()) > limit; }

    void removeMaxElement()
    {
        if (!elements.empty())
            elements.erase(std::prev(elements.end()));
    }

    // A copy of the smallest element. Throws std::invalid_argument when the
    // set is empty.
    T min() const
    {
        if (elements.empty())
            throw std::invalid_argument("The set is empty: it has no smallest element.");
        return *elements.begin();
    }

    std::size_t size() const { return elements.size(); }
    bool empty() const { return elements.empty(); }
    int getLimit() const { return limit; }
    const_iterator begin() const { return elements.begin(); }
    const_iterator end() const { return elements.end(); }

  private:
    std::multiset<T, Compare> elements;
    int limit;
};
