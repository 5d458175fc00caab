/*
 * Implements the untyped pointer array's edits on one buffer whose first m_nSize slots are live
 * and whose capacity is m_nMaxSize. Growth goes through the shared set_array_size, which fills new
 * slots with nulls. RemoveAt never shrinks the buffer; FreeExtra trims it to the size.
 */
#include "fuzzy/array.h"

#include <vector>

void CPtrArray::SetSize(int nNewSize, int nGrowBy)
{
    fuzzy_detail::set_array_size(m_elements, m_nSize, m_nMaxSize, m_nGrowStep, nNewSize, nGrowBy);
}

void CPtrArray::SetAtGrow(int nIndex, void* p)
{
    FUZZY_ASSERT(nIndex >= 0);
    // Passing -1 keeps the current grow step; e.g. index 9 in an array of size 3 grows it to size
    // 10, with slots 3–8 null.
    if (nIndex >= m_nSize)
        SetSize(nIndex + 1, -1);
    m_elements[nIndex] = p;
}

int CPtrArray::Add(void* p)
{
    int nIndex = m_nSize;
    SetAtGrow(nIndex, p);
    return nIndex;
}

void CPtrArray::RemoveAt(int nIndex, int nCount)
{
    FUZZY_ASSERT(nIndex >= 0);
    FUZZY_ASSERT(nCount >= 0);
    FUZZY_ASSERT(nIndex + nCount <= m_nSize);
    std::copy(m_elements + nIndex + nCount, m_elements + m_nSize, m_elements + nIndex);
    m_nSize -= nCount;
}

void CPtrArray::InsertAt(int nIndex, void* p, int nCount)
{
    FUZZY_ASSERT(nIndex >= 0);
    FUZZY_ASSERT(nCount > 0);
    if (nIndex >= m_nSize) {
        // Past the end, the array simply grows; any gap between the old size and nIndex stays
        // null.
        SetSize(nIndex + nCount, -1);
    } else {
        int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        // copy_backward is needed because the ranges overlap, with the destination further right;
        // a forward copy would overwrite elements before moving them.
        std::copy_backward(m_elements + nIndex, m_elements + nOldSize, m_elements + nOldSize + nCount);
        std::fill(m_elements + nIndex, m_elements + nIndex + nCount, nullptr);
    }
    FUZZY_ASSERT(nIndex + nCount <= m_nSize);
    std::fill(m_elements + nIndex, m_elements + nIndex + nCount, p);
}

void CPtrArray::InsertAt(int nStartIndex, CPtrArray* pNewArray)
{
    FUZZY_ASSERT(pNewArray != NULL);
    FUZZY_ASSERT(nStartIndex >= 0);
    if (pNewArray->GetSize() == 0)
        return;
    // Taken first, so that inserting an array into itself inserts its old contents.
    std::vector<void*> inserted(pNewArray->m_elements, pNewArray->m_elements + pNewArray->m_nSize);
    // Makes room with nCount copies of the first pointer, then overwrites them with the real
    // elements.
    InsertAt(nStartIndex, inserted[0], static_cast<int>(inserted.size()));
    std::copy(inserted.begin(), inserted.end(), m_elements + nStartIndex);
}

int CPtrArray::Append(const CPtrArray& src)
{
    FUZZY_ASSERT(this != &src);
    int nOldSize = m_nSize;
    if (src.m_nSize == 0)
        return nOldSize;
    SetSize(m_nSize + src.m_nSize);
    std::copy(src.m_elements, src.m_elements + src.m_nSize, m_elements + nOldSize);
    return nOldSize;
}

void CPtrArray::Copy(const CPtrArray& src)
{
    FUZZY_ASSERT(this != &src);
    SetSize(src.m_nSize);
    std::copy(src.m_elements, src.m_elements + src.m_nSize, m_elements);
}

void CPtrArray::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    void** shrunk = nullptr;
    // An empty array ends with a null buffer, the same state that SetSize(0) leaves.
    if (m_nSize > 0) {
        shrunk = new void*[m_nSize];
        std::copy(m_elements, m_elements + m_nSize, shrunk);
    }
    delete[] m_elements;
    m_elements = shrunk;
    m_nMaxSize = m_nSize;
}
