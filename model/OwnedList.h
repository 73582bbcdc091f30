// OwnedList<T>: the list type of the face's items and of an item's characters.
//
// A doubly linked list of heap objects that it owns: it deletes what it holds when it is
// destroyed, by DeleteAt/Delete/DeleteAll, and hands ownership back with Detach. It is used the way
// the class library's object list was:
//
//   for (CItem* item : face.m_items) ...                      in-order walk
//   POSITION pos = list.GetHeadPosition();                     walk with positions:
//   while (pos) { CChar* c = list.GetNext(pos); ... }          GetNext returns the element at pos
//                                                              and moves pos on (GetPrev back)
//   list.GetHead(), list.GetTail()                             first and last (null when empty)
//   list.AddTail(new CChar), list.InsertAfter(caret, c)        adding takes ownership
//   list.InsertBefore(pos, c), list.InsertAfter(pos, c)        around a position or an element
//   list.Detach(item)  -> std::unique_ptr                      take out without deleting
//   list.Delete(item), list.DeleteAt(pos), list.DeleteAll()    take out and delete
//   list.IndexOf(c), list.At(i), list.Find(c), list.FindIndex(i), list.GetCount()
//
// A position stays valid while other elements are added or removed; it dies with its element.
// Functions that take an element find it by address (a walk); an element that is not in the list
// is an error of the caller: those calls then change nothing and return null (or -1); an element
// offered for insertion is deleted then, since the list took it.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>

struct ListNode {
    ListNode* prev = nullptr;
    ListNode* next = nullptr;
};
using POSITION = ListNode*;

template <class T>
class OwnedList {
    struct Node : ListNode {
        explicit Node(T* e) : element(e) {}
        T* element;
    };
    static Node* N(POSITION pos) { return static_cast<Node*>(pos); }

public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    OwnedList(OwnedList&& other) noexcept { Swap(other); }
    OwnedList& operator=(OwnedList&& other) noexcept
    {
        if (this != &other) {
            DeleteAll();
            Swap(other);
        }
        return *this;
    }
    ~OwnedList() { DeleteAll(); }

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    T* GetHead() const { return m_head ? N(m_head)->element : nullptr; }
    T* GetTail() const { return m_tail ? N(m_tail)->element : nullptr; }
    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    T* GetAt(POSITION pos) const { return N(pos)->element; }
    T* GetNext(POSITION& pos) const
    {
        T* e = N(pos)->element;
        pos = pos->next;
        return e;
    }
    T* GetPrev(POSITION& pos) const
    {
        T* e = N(pos)->element;
        pos = pos->prev;
        return e;
    }

    // Adding takes ownership of element.
    POSITION AddHead(T* element) { return Link(new Node(element), nullptr, m_head); }
    POSITION AddTail(T* element) { return Link(new Node(element), m_tail, nullptr); }
    POSITION AddTail(std::unique_ptr<T> element) { return AddTail(element.release()); }
    POSITION InsertBefore(POSITION pos, T* element) { return Link(new Node(element), pos->prev, pos); }
    POSITION InsertAfter(POSITION pos, T* element) { return Link(new Node(element), pos, pos->next); }
    // Around an element of the list; when where is not in it, element is deleted and null returned.
    POSITION InsertBefore(const T* where, T* element) { return InsertAt(Find(where), element, true); }
    POSITION InsertAfter(const T* where, T* element) { return InsertAt(Find(where), element, false); }

    POSITION Find(const T* element) const
    {
        for (POSITION pos = m_head; pos; pos = pos->next)
            if (N(pos)->element == element)
                return pos;
        return nullptr;
    }
    // Null when index is outside 0..count-1.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        POSITION pos = m_head;
        while (index--)
            pos = pos->next;
        return pos;
    }
    T* At(int index) const
    {
        POSITION pos = FindIndex(index);
        return pos ? N(pos)->element : nullptr;
    }
    // 0-based; -1 when element is not in the list.
    int IndexOf(const T* element) const
    {
        int i = 0;
        for (POSITION pos = m_head; pos; pos = pos->next, ++i)
            if (N(pos)->element == element)
                return i;
        return -1;
    }

    // Takes the element out and gives it to the caller.
    std::unique_ptr<T> Detach(POSITION pos)
    {
        T* e = N(pos)->element;
        Unlink(pos);
        return std::unique_ptr<T>(e);
    }
    std::unique_ptr<T> Detach(const T* element)
    {
        POSITION pos = Find(element);
        return pos ? Detach(pos) : nullptr;
    }
    void DeleteAt(POSITION pos) { Detach(pos); }
    void Delete(const T* element) { Detach(element); }
    void DeleteAll()
    {
        while (m_head)
            DeleteAt(m_head);
    }

    void Swap(OwnedList& other) noexcept
    {
        std::swap(m_head, other.m_head);
        std::swap(m_tail, other.m_tail);
        std::swap(m_count, other.m_count);
    }

    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;
        iterator() = default;
        iterator(POSITION pos, const OwnedList* list) : m_pos(pos), m_list(list) {}
        T* operator*() const { return N(m_pos)->element; }
        iterator& operator++()
        {
            m_pos = m_pos->next;
            return *this;
        }
        iterator operator++(int)
        {
            iterator t = *this;
            ++*this;
            return t;
        }
        iterator& operator--()
        {
            m_pos = m_pos ? m_pos->prev : m_list->m_tail;
            return *this;
        }
        iterator operator--(int)
        {
            iterator t = *this;
            --*this;
            return t;
        }
        bool operator==(const iterator& o) const { return m_pos == o.m_pos; }

    private:
        POSITION m_pos = nullptr;
        const OwnedList* m_list = nullptr;
    };
    iterator begin() const { return iterator(m_head, this); }
    iterator end() const { return iterator(nullptr, this); }

private:
    POSITION Link(Node* node, POSITION prev, POSITION next)
    {
        node->prev = prev;
        node->next = next;
        (prev ? prev->next : m_head) = node;
        (next ? next->prev : m_tail) = node;
        ++m_count;
        return node;
    }
    void Unlink(POSITION pos)
    {
        (pos->prev ? pos->prev->next : m_head) = pos->next;
        (pos->next ? pos->next->prev : m_tail) = pos->prev;
        --m_count;
        delete N(pos);
    }
    POSITION InsertAt(POSITION pos, T* element, bool before)
    {
        if (!pos) {
            delete element;
            return nullptr;
        }
        return before ? InsertBefore(pos, element) : InsertAfter(pos, element);
    }

    POSITION m_head = nullptr;
    POSITION m_tail = nullptr;
    int m_count = 0;
};
