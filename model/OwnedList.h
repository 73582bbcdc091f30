// OwnedList<T>: the list type of the face's items and of an item's characters.
//
// A doubly linked list of heap objects that it owns: it deletes what it holds when it is
// destroyed, by DeleteAt/Delete/DeleteAll, and hands ownership back with Detach. The links live in
// the elements (T derives from ListNode, as every CObject does), so an object is in one list at a
// time and finding an element's position costs nothing. It is used the way the class library's
// object list was:
//
//   for (CItem* item : face.m_items) ...                      in-order walk
//   POSITION pos = list.GetHeadPosition();                     walk with positions:
//   while (pos) { CChar* c = list.GetNext(pos); ... }          GetNext returns the element at pos
//                                                              and moves pos on (GetPrev back)
//   list.GetHead(), list.GetTail()                             first and last (null when empty)
//   list.AddTail(new CChar), list.InsertAfter(caret, c)        adding takes ownership
//   list.InsertBefore(pos, c), list.InsertAfter(pos, c)        around a position or an element
//   list.Next(c), list.Prev(c)                                 the neighbours of an element
//   list.Detach(item)  -> std::unique_ptr                      take out without deleting
//   list.Delete(item), list.DeleteAt(pos), list.DeleteAll()    take out and delete
//   list.IndexOf(c), list.At(i), list.Find(c), list.FindIndex(i), list.GetCount()
//
// A position is its element and stays valid while other elements are added or removed. Calls
// naming an element or position of another list, or none, change nothing and return null (or -1);
// an element offered for insertion is then deleted, since the list took it, unless it already
// belongs to a list.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>

template <class T>
class OwnedList;

class ListNode {
protected:
    ListNode() = default;
    ~ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

private:
    template <class T>
    friend class OwnedList;
    ListNode* m_pListPrev = nullptr;
    ListNode* m_pListNext = nullptr;
    const void* m_pListOwner = nullptr;
};
using POSITION = ListNode*;

template <class T>
class OwnedList {
    static T* E(POSITION pos) { return static_cast<T*>(pos); }
    bool Holds(const ListNode* node) const { return node && node->m_pListOwner == this; }

public:
    OwnedList() { static_assert(std::is_base_of_v<ListNode, T>); }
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

    T* GetHead() const { return E(m_head); }
    T* GetTail() const { return E(m_tail); }
    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    T* GetAt(POSITION pos) const { return Holds(pos) ? E(pos) : nullptr; }
    // The element at pos; pos moves to the next one (null after the tail).
    T* GetNext(POSITION& pos) const
    {
        T* e = GetAt(pos);
        pos = e ? pos->m_pListNext : nullptr;
        return e;
    }
    T* GetPrev(POSITION& pos) const
    {
        T* e = GetAt(pos);
        pos = e ? pos->m_pListPrev : nullptr;
        return e;
    }
    T* Next(const T* element) const { return Holds(element) ? E(element->m_pListNext) : nullptr; }
    T* Prev(const T* element) const { return Holds(element) ? E(element->m_pListPrev) : nullptr; }

    // Adding takes ownership of element.
    POSITION AddHead(T* element) { return Link(element, nullptr, m_head); }
    POSITION AddTail(T* element) { return Link(element, m_tail, nullptr); }
    POSITION AddTail(std::unique_ptr<T> element) { return AddTail(element.release()); }
    POSITION InsertBefore(POSITION pos, T* element)
    {
        return Holds(pos) ? Link(element, pos->m_pListPrev, pos) : Refuse(element);
    }
    POSITION InsertAfter(POSITION pos, T* element)
    {
        return Holds(pos) ? Link(element, pos, pos->m_pListNext) : Refuse(element);
    }
    POSITION InsertBefore(const T* where, T* element) { return InsertBefore(Find(where), element); }
    POSITION InsertAfter(const T* where, T* element) { return InsertAfter(Find(where), element); }

    POSITION Find(const T* element) const { return Holds(element) ? const_cast<T*>(element) : nullptr; }
    // Null when index is outside 0..count-1.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        POSITION pos = m_head;
        while (index--)
            pos = pos->m_pListNext;
        return pos;
    }
    T* At(int index) const { return E(FindIndex(index)); }
    // 0-based; -1 when element is not in the list.
    int IndexOf(const T* element) const
    {
        if (!Holds(element))
            return -1;
        int i = 0;
        for (const ListNode* n = element->m_pListPrev; n; n = n->m_pListPrev)
            ++i;
        return i;
    }

    // Takes the element out and gives it to the caller.
    std::unique_ptr<T> Detach(POSITION pos)
    {
        if (!Holds(pos))
            return nullptr;
        (pos->m_pListPrev ? pos->m_pListPrev->m_pListNext : m_head) = pos->m_pListNext;
        (pos->m_pListNext ? pos->m_pListNext->m_pListPrev : m_tail) = pos->m_pListPrev;
        pos->m_pListPrev = pos->m_pListNext = nullptr;
        pos->m_pListOwner = nullptr;
        --m_count;
        return std::unique_ptr<T>(E(pos));
    }
    std::unique_ptr<T> Detach(const T* element) { return Detach(Find(element)); }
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
        for (ListNode* n = m_head; n; n = n->m_pListNext)
            n->m_pListOwner = this;
        for (ListNode* n = other.m_head; n; n = n->m_pListNext)
            n->m_pListOwner = &other;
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
        T* operator*() const { return E(m_pos); }
        iterator& operator++()
        {
            m_pos = m_pos->m_pListNext;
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
            m_pos = m_pos ? m_pos->m_pListPrev : m_list->m_tail;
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
    POSITION Link(T* element, POSITION prev, POSITION next)
    {
        if (!element || element->m_pListOwner)
            return nullptr;
        ListNode* node = element;
        node->m_pListPrev = prev;
        node->m_pListNext = next;
        node->m_pListOwner = this;
        (prev ? prev->m_pListNext : m_head) = node;
        (next ? next->m_pListPrev : m_tail) = node;
        ++m_count;
        return node;
    }
    POSITION Refuse(T* element)
    {
        if (element && !element->m_pListOwner)
            delete element;
        return nullptr;
    }

    POSITION m_head = nullptr;
    POSITION m_tail = nullptr;
    int m_count = 0;
};
