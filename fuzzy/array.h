#pragma once
// The engine's growable arrays: untyped pointers (CPtrArray), its typed view
// (CTypedPtrArray) and plain values (CArray). Indexes count from 0. The arrays
// own their storage only, never the objects their elements point to.

#include <algorithm>
#include <climits>

#include "fuzzy/fassert.h"

namespace fuzzy_detail
{

// Capacity growth shared by both array kinds. Elements that come into being
// by growth are value-initialised (null pointers, zeros).
template <typename T>
void set_array_size(T*& elements, int& size, int& maxSize, int& growStep, int nNewSize, int nGrowBy)
{
    FUZZY_ASSERT(nNewSize >= 0);
    if (nGrowBy != -1)
        growStep = nGrowBy;

    if (nNewSize == 0) {
        delete[] elements;
        elements = nullptr;
        size = maxSize = 0;
    } else if (elements == nullptr) {
        elements = new T[nNewSize]();
        size = maxSize = nNewSize;
    } else if (nNewSize <= maxSize) {
        std::fill(elements + std::min(size, nNewSize), elements + nNewSize, T());
        size = nNewSize;
    } else {
        int step = growStep;
        if (step == 0)
            step = std::min(1024, std::max(4, size / 8));
        // Saturating, so that a huge step cannot wrap the capacity round.
        int nNewMax = maxSize + std::min(step, INT_MAX - maxSize);
        if (nNewSize > nNewMax)
            nNewMax = nNewSize;
        FUZZY_ASSERT(nNewMax >= maxSize);
        T* grown = new T[nNewMax];
        std::copy(elements, elements + size, grown);
        FUZZY_ASSERT(nNewSize > size);
        std::fill(grown + size, grown + nNewMax, T());
        delete[] elements;
        elements = grown;
        size = nNewSize;
        maxSize = nNewMax;
    }
}

} // namespace fuzzy_detail

class CPtrArray
{
  public:
    CPtrArray() = default;
    // Copies the element pointers, not what they point to.
    CPtrArray(const CPtrArray& other) { Copy(other); }
    CPtrArray& operator=(const CPtrArray& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ~CPtrArray() { delete[] m_elements; }

    int GetSize() const { return m_nSize; }

    void* GetAt(int nIndex) const
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }
    void SetAt(int nIndex, void* p)
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        m_elements[nIndex] = p;
    }
    void*& ElementAt(int nIndex)
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }
    void*& operator[](int nIndex)
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }
    void* operator[](int nIndex) const { return GetAt(nIndex); }

    void SetSize(int nNewSize, int nGrowBy = -1);
    void SetAtGrow(int nIndex, void* p);
    int Add(void* p);
    void RemoveAll() { SetSize(0); }
    void RemoveAt(int nIndex, int nCount = 1);
    void InsertAt(int nIndex, void* p, int nCount = 1);
    void InsertAt(int nStartIndex, CPtrArray* pNewArray);
    int Append(const CPtrArray& src);
    void Copy(const CPtrArray& src);
    void FreeExtra();

    void** m_elements = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowStep = 0;
};

// A CPtrArray whose element access is typed. TYPE is a pointer type.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS
{
  public:
    CTypedPtrArray() = default;

    // All object pointers share one representation, so an element slot can be
    // handed out as a reference of the element type.
    TYPE& operator[](int nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(nIndex)); }
    TYPE operator[](int nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE GetAt(int nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
};

// Growable array of plain values (the engine uses CArray<int, int>).
template <class TYPE, class ARG_TYPE> class CArray
{
  public:
    CArray() = default;
    CArray(const CArray& other) { copyFrom(other); }
    CArray& operator=(const CArray& other)
    {
        if (this != &other)
            copyFrom(other);
        return *this;
    }
    ~CArray() { delete[] m_elements; }

    int GetSize() const { return m_nSize; }

    TYPE GetAt(int nIndex) const
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }
    TYPE& ElementAt(int nIndex)
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }
    TYPE& operator[](int nIndex)
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }
    const TYPE& operator[](int nIndex) const
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize);
        return m_elements[nIndex];
    }

    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        fuzzy_detail::set_array_size(m_elements, m_nSize, m_nMaxSize, m_nGrowStep, nNewSize, nGrowBy);
    }
    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        FUZZY_ASSERT(nIndex >= 0);
        if (nIndex >= m_nSize)
            SetSize(nIndex + 1, -1);
        m_elements[nIndex] = newElement;
    }
    int Add(ARG_TYPE newElement)
    {
        int nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        FUZZY_ASSERT(nIndex >= 0);
        FUZZY_ASSERT(nCount >= 0);
        FUZZY_ASSERT(nIndex + nCount <= m_nSize);
        std::copy(m_elements + nIndex + nCount, m_elements + m_nSize, m_elements + nIndex);
        m_nSize -= nCount;
    }
    void RemoveAll() { SetSize(0); }

    TYPE* m_elements = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowStep = 0;

  private:
    void copyFrom(const CArray& other)
    {
        SetSize(other.m_nSize);
        std::copy(other.m_elements, other.m_elements + other.m_nSize, m_elements);
    }
};
