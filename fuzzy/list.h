#pragma once
// Singly linked list of item pointers. The list owns its nodes; it owns the
// items only when freeItems is called. T provides compare(T*) (nonzero when
// equal) and a virtual destructor.

template <class T> struct Node {
    T* m_item = nullptr;
    Node* m_next = nullptr;
};

template <class T> class List
{
  public:
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() { clear(); }

    T* add(T* item)
    {
        Node<T>* node = new Node<T>;
        node->m_item = item;
        if (m_tail)
            m_tail->m_next = node;
        else
            m_head = node;
        m_tail = node;
        ++m_count;
        return item;
    }

    // Unlinks every node whose item compares equal to item; the items stay.
    void remove(T* item)
    {
        Node<T>* prev = nullptr;
        Node<T>* node = m_head;
        while (node) {
            Node<T>* next = node->m_next;
            if (node->m_item->compare(item)) {
                if (prev)
                    prev->m_next = next;
                else
                    m_head = next;
                if (m_tail == node)
                    m_tail = prev;
                delete node;
                --m_count;
            } else {
                prev = node;
            }
            node = next;
        }
    }

    void freeItems()
    {
        for (Node<T>* node = m_head; node; node = node->m_next) {
            delete node->m_item;
            node->m_item = nullptr;
        }
        clear();
    }

    void clear()
    {
        Node<T>* node = m_head;
        while (node) {
            Node<T>* next = node->m_next;
            delete node;
            node = next;
        }
        m_head = m_tail = nullptr;
        m_count = 0;
    }

    int m_count = 0;
    Node<T>* m_head = nullptr;
    Node<T>* m_tail = nullptr;
};
