/*
 * Tests the pointer array, its typed wrapper and the int array. Elements are addresses from P,
 * compared only by identity. The tests pin capacity growth, null or zero filling of new slots,
 * shifting on insert and remove, copying, and the assertion text each bad argument produces.
 */
#include "fuzzy/array.h"

#include <gtest/gtest.h>

#include "tests/fuzzy/assert_text.h"

namespace
{

// Eight distinct, stable addresses, so P(i) needs i below 8 and nothing is owned or freed.
int slots[8];
void* P(int i) { return &slots[i]; }

TEST(PtrArray, AppendingOneAtATimeGrowsByFourFirst)
{
    CPtrArray a;
    // The first Add allocates exactly one slot; after that the step is four while an eighth of the
    // size is below four: capacity 1, then 1+4=5 at the second element, 9 at the sixth, 13 at the
    // tenth.
    const int expected[] = {1, 5, 5, 5, 5, 9, 9, 9, 9, 13};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Add(P(i % 8)), i);
        EXPECT_EQ(a.m_nMaxSize, expected[i]) << "after " << i + 1 << " elements";
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.GetAt(i), P(i % 8));
}

TEST(PtrArray, GrowthStepIsAnEighthOfTheSizeBetweenFourAnd1024)
{
    struct Case {
        int size;
        int capacityAfterAdd;
    };
    // Step is size/8 clamped to [4, 1024]: 39/8=4 gives 43, 40/8=5 gives 45, 80 gives 90,
    // 8191/8=1023 gives 9214, 8192 gives 9216, and 20000 is capped at +1024.
    const Case cases[] = {{1, 5},       {39, 43},      {40, 45}, {80, 90}, {8191, 8191 + 1023},
                          {8192, 9216}, {20000, 21024}};
    for (const Case& c : cases) {
        CPtrArray a;
        a.SetSize(c.size);
        ASSERT_EQ(a.m_nMaxSize, c.size);
        a.Add(P(0));
        EXPECT_EQ(a.GetSize(), c.size + 1);
        EXPECT_EQ(a.m_nMaxSize, c.capacityAfterAdd) << "size " << c.size;
        EXPECT_EQ(a.GetAt(c.size), P(0));
        // SetSize fills the new slots with null, so the slot just before the appended one reads
        // null.
        EXPECT_EQ(a.GetAt(c.size - 1), nullptr);
    }
}

TEST(PtrArray, GrowthStepGivenToSetSizeIsKept)
{
    CPtrArray a;
    a.SetSize(1);
    // Growing from capacity 1 with step 10 gives 1+10=11; the step is stored and reused, so
    // SetSize(12) gives 11+10=21.
    a.SetSize(2, 10);
    EXPECT_EQ(a.m_nMaxSize, 11);
    EXPECT_EQ(a.m_nGrowStep, 10);
    a.SetSize(12);
    EXPECT_EQ(a.m_nMaxSize, 21);
    // A request beyond capacity + step gets exactly what it asks for.
    a.SetSize(100);
    EXPECT_EQ(a.m_nMaxSize, 100);
}

TEST(PtrArray, SetAtGrowFillsTheGapWithNulls)
{
    CPtrArray a;
    a.SetAtGrow(5, P(1));
    ASSERT_EQ(a.GetSize(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], nullptr);
    EXPECT_EQ(a[5], P(1));
}

TEST(PtrArray, ShrinkingKeepsCapacityAndRegrowingGivesNulls)
{
    CPtrArray a;
    for (int i = 0; i < 5; ++i)
        a.Add(P(i));
    int capacity = a.m_nMaxSize;
    // Shrinking keeps the storage, but regrowing nulls the slots again, so the old P(2)..P(4) do
    // not reappear.
    a.SetSize(2);
    EXPECT_EQ(a.m_nMaxSize, capacity);
    a.SetSize(5);
    EXPECT_EQ(a.GetAt(1), P(1));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(a.GetAt(i), nullptr);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.m_nMaxSize, 0);
    EXPECT_EQ(a.m_elements, nullptr);
}

TEST(PtrArray, RemoveAtClosesTheGapAndKeepsCapacity)
{
    CPtrArray a;
    for (int i = 0; i < 6; ++i)
        a.Add(P(i));
    int capacity = a.m_nMaxSize;
    // Removes P(1), P(2) and P(3); the tail moves down without freeing storage.
    a.RemoveAt(1, 3);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0], P(0));
    EXPECT_EQ(a[1], P(4));
    EXPECT_EQ(a[2], P(5));
    EXPECT_EQ(a.m_nMaxSize, capacity);

    CPtrArray empty;
    // A zero count at index 0 is accepted even on an empty array.
    empty.RemoveAt(0, 0);
    EXPECT_EQ(empty.GetSize(), 0);
}

TEST(PtrArray, InsertAtInsideShiftsAndBeyondGrows)
{
    CPtrArray a;
    for (int i = 0; i < 3; ++i)
        a.Add(P(i));
    a.InsertAt(1, P(7), 2);
    const void* inside[] = {P(0), P(7), P(7), P(1), P(2)};
    ASSERT_EQ(a.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], inside[i]);

    // Index 7 is two past the end of five elements: slots 5 and 6 become null and the size becomes
    // 8.
    a.InsertAt(7, P(6));
    const void* beyond[] = {P(0), P(7), P(7), P(1), P(2), nullptr, nullptr, P(6)};
    ASSERT_EQ(a.GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a[i], beyond[i]);
}

TEST(PtrArray, InsertAtArrayInsertsInOrderAlsoIntoItself)
{
    CPtrArray a, b;
    a.Add(P(0));
    a.Add(P(1));
    b.Add(P(5));
    b.Add(P(6));
    a.InsertAt(1, &b);
    const void* merged[] = {P(0), P(5), P(6), P(1)};
    ASSERT_EQ(a.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a[i], merged[i]);

    // Inserting the array into itself at 0 gives its four elements followed by the same four.
    a.InsertAt(0, &a);
    const void* doubled[] = {P(0), P(5), P(6), P(1), P(0), P(5), P(6), P(1)};
    ASSERT_EQ(a.GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a[i], doubled[i]);

    CPtrArray empty;
    a.InsertAt(2, &empty);
    EXPECT_EQ(a.GetSize(), 8);
}

TEST(PtrArray, AppendCopyAndFreeExtra)
{
    CPtrArray a, b;
    a.Add(P(0));
    b.Add(P(1));
    b.Add(P(2));
    // Append returns the index where the appended elements begin, here the old size 1.
    EXPECT_EQ(a.Append(b), 1);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[2], P(2));

    CPtrArray c;
    c.Add(P(4));
    // Copy replaces the whole content, so c's own P(4) is gone.
    c.Copy(a);
    ASSERT_EQ(c.GetSize(), 3);
    EXPECT_EQ(c[0], P(0));
    EXPECT_EQ(c[1], P(1));

    // FreeExtra cuts capacity down to the size; at size 0 it releases the storage altogether.
    c.FreeExtra();
    EXPECT_EQ(c.m_nMaxSize, 3);
    EXPECT_EQ(c[2], P(2));
    c.SetSize(0);
    c.FreeExtra();
    EXPECT_EQ(c.m_elements, nullptr);
}

TEST(PtrArray, CopiesAreIndependent)
{
    CPtrArray a;
    a.Add(P(0));
    CPtrArray b(a);
    b[0] = P(1);
    b.Add(P(2));
    EXPECT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a[0], P(0));
    a = b;
    // Self-assignment must leave the two elements in place.
    a = a;
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1], P(2));
}

TEST(PtrArrayDeath, AssertionsNameTheirConditions)
{
    CPtrArray a;
    a.Add(P(0));
    a.Add(P(1));
    // assertion_text escapes the regex characters in the condition, so each death test matches the
    // literal message.
    const char* index = "nIndex >= 0 && nIndex < m_nSize";
    EXPECT_DEATH(a.GetAt(2), assertion_text(index));
    EXPECT_DEATH(a.GetAt(-1), assertion_text(index));
    EXPECT_DEATH(a.SetAt(2, nullptr), assertion_text(index));
    EXPECT_DEATH(a[2], assertion_text(index));
    EXPECT_DEATH(a.ElementAt(5), assertion_text(index));
    // One past the end of the two elements is refused as a whole rather than clipped.
    EXPECT_DEATH(a.RemoveAt(1, 2), assertion_text("nIndex + nCount <= m_nSize"));
    EXPECT_DEATH(a.RemoveAt(-1, 1), assertion_text("nIndex >= 0"));
    EXPECT_DEATH(a.RemoveAt(0, -1), assertion_text("nCount >= 0"));
    EXPECT_DEATH(a.SetAtGrow(-1, nullptr), assertion_text("nIndex >= 0"));
    EXPECT_DEATH(a.SetSize(-1), assertion_text("nNewSize >= 0"));
    EXPECT_DEATH(a.InsertAt(0, P(0), 0), assertion_text("nCount > 0"));
    EXPECT_DEATH(a.InsertAt(0, static_cast<CPtrArray*>(nullptr)), assertion_text("pNewArray != NULL"));
    // Appending or copying an array into itself is asserted against, not handled.
    EXPECT_DEATH(a.Append(a), assertion_text("this != &src"));
    EXPECT_DEATH(a.Copy(a), assertion_text("this != &src"));
}

struct Item {
    int value;
};

TEST(TypedPtrArray, ElementAccessIsTypedAndWritesThrough)
{
    Item x{1}, y{2};
    // operator[] on the typed array returns a reference into the base array's storage, so a write
    // is visible through the CPtrArray view.
    CTypedPtrArray<CPtrArray, Item*> a;
    a.Add(&x);
    EXPECT_EQ(a[0]->value, 1);
    a[0] = &y;
    EXPECT_EQ(a.GetAt(0), &y);
    EXPECT_EQ(static_cast<CPtrArray&>(a).GetAt(0), &y);
    EXPECT_DEATH(a[1], assertion_text("nIndex >= 0 && nIndex < m_nSize"));
}

TEST(IntArray, GrowsWithZerosLikeThePointerArray)
{
    // Same growth as the pointer array: two Adds give capacity 5, and SetAtGrow(6) fills slots 2
    // to 5 with zeros.
    CArray<int, int> a;
    EXPECT_EQ(a.Add(7), 0);
    EXPECT_EQ(a.Add(8), 1);
    EXPECT_EQ(a.m_nMaxSize, 5);
    a.SetAtGrow(6, 9);
    ASSERT_EQ(a.GetSize(), 7);
    const int expected[] = {7, 8, 0, 0, 0, 0, 9};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a[i], expected[i]);
    a.RemoveAt(0, 2);
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[4], 9);
    a.ElementAt(0) = 3;
    EXPECT_EQ(a[0], 3);
    a.RemoveAll();
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.m_nMaxSize, 0);
}

TEST(IntArray, CopiesAreIndependent)
{
    CArray<int, int> a;
    a.Add(1);
    CArray<int, int> b(a);
    b[0] = 2;
    EXPECT_EQ(a[0], 1);
    a = b;
    EXPECT_EQ(a[0], 2);
}

TEST(IntArrayDeath, AssertionsNameTheirConditions)
{
    CArray<int, int> a;
    a.Add(1);
    EXPECT_DEATH(a[1], assertion_text("nIndex >= 0 && nIndex < m_nSize"));
    EXPECT_DEATH(a.ElementAt(-1), assertion_text("nIndex >= 0 && nIndex < m_nSize"));
    EXPECT_DEATH(a.SetAtGrow(-1, 0), assertion_text("nIndex >= 0"));
    EXPECT_DEATH(a.RemoveAt(0, 2), assertion_text("nIndex + nCount <= m_nSize"));
    EXPECT_DEATH(a.SetSize(-2), assertion_text("nNewSize >= 0"));
}

} // namespace
