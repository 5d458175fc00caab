/*
 * Tests the List template: add links items at the tail, remove unlinks every item that compares
 * equal and keeps m_head, m_tail and m_count right, clear drops the nodes without deleting items,
 * and freeItems deletes each item once. CountedItem counts its destructor calls, so the tests can
 * see which operations delete items.
 */
#include "fuzzy/list.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Items that count their destruction; equal when their keys are (a key of
// -1 compares by identity only).
struct CountedItem {
    explicit CountedItem(int k, int* deaths) : key(k), deaths(deaths) {}
    virtual ~CountedItem() { ++*deaths; }
    // Nonzero for the same object, or for equal keys other than -1.
    int compare(CountedItem* other) { return other == this || (key != -1 && other->key == key); }
    int key;
    int* deaths;
};

// Walks the nodes from m_head through m_next, so it also checks the links.
std::vector<int> keys(const List<CountedItem>& list)
{
    std::vector<int> out;
    for (Node<CountedItem>* n = list.m_head; n; n = n->m_next)
        out.push_back(n->m_item->key);
    return out;
}

TEST(List, AddAppendsAtTheTail)
{
    int deaths = 0;
    CountedItem a(1, &deaths), b(2, &deaths);
    List<CountedItem> list;
    EXPECT_EQ(list.add(&a), &a);
    list.add(&b);
    EXPECT_EQ(list.m_count, 2);
    EXPECT_EQ(keys(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.m_tail->m_item, &b);
}

TEST(List, RemoveTakesOutEveryEqualItemAndKeepsTheTail)
{
    int deaths = 0;
    CountedItem a(1, &deaths), b(2, &deaths), c(1, &deaths), d(3, &deaths), e(1, &deaths);
    List<CountedItem> list;
    for (CountedItem* item : {&a, &b, &c, &d, &e})
        list.add(item);
    // Removes a, c and e, every item with key 1, and leaves d as the tail.
    list.remove(&a);
    EXPECT_EQ(keys(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.m_count, 2);
    EXPECT_EQ(list.m_tail->m_item, &d);
    // The tail is right: the next add lands at the end.
    CountedItem f(4, &deaths);
    list.add(&f);
    EXPECT_EQ(keys(list), (std::vector<int>{2, 3, 4}));
    list.remove(&b);
    list.remove(&d);
    list.remove(&f);
    EXPECT_EQ(list.m_count, 0);
    EXPECT_EQ(list.m_head, nullptr);
    EXPECT_EQ(list.m_tail, nullptr);
    EXPECT_EQ(deaths, 0) << "remove deletes no item";
}

TEST(List, ClearKeepsItemsAndFreeItemsDeletesEachOnce)
{
    int deaths = 0;
    {
        List<CountedItem> list;
        CountedItem kept(-1, &deaths);
        list.add(&kept);
        list.clear();
        EXPECT_EQ(list.m_count, 0);
        EXPECT_EQ(deaths, 0);
    }
    // The only death is the stack item going out of scope; the list's destructor deleted nothing.
    EXPECT_EQ(deaths, 1); // the stack item itself
    deaths = 0;
    {
        List<CountedItem> list;
        for (int i = 0; i < 3; ++i)
            list.add(new CountedItem(-1, &deaths));
        list.freeItems();
        EXPECT_EQ(deaths, 3);
        EXPECT_EQ(list.m_head, nullptr);
    }
    // The list's destructor after freeItems deletes nothing more.
    EXPECT_EQ(deaths, 3);
}

} // namespace
