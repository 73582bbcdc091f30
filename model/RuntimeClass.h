// Run-time classes: the objects of a face that the document archive creates by the class name
// stored before them.
#pragma once

#include <memory>
#include <string_view>

#include "model/OwnedList.h"
#include "platform/archive.h"
#include "platform/win.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    WORD m_wSchema;
    CObject* (*m_pfnCreateObject)();

    CObject* CreateObject() const { return m_pfnCreateObject(); }
    // A registered class of that exact name, or null.
    static const CRuntimeClass* FromName(std::string_view name);
};

// The base of the face's objects; its list links let one OwnedList at a time hold it.
class CObject : public ListNode {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar) = 0;

    bool IsKindOf(const CRuntimeClass* rc) const { return GetRuntimeClass() == rc; }

protected:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Adds a class to the registry; registering a class twice keeps one entry.
void RegisterRuntimeClass(const CRuntimeClass* rc);
// Registers CChar, CItem and CStamper (schema 1), as start-up does before anything is read.
void RegisterModelClasses();

// Writes the tag of obj (its class name the first time, a class reference afterwards) and its
// record.
void WriteObject(CArchive& ar, CObject& obj);
// Reads a tagged object of the class expected and its record. Throws CArchiveException for an
// unregistered class, another schema, another class than expected, a null tag or an object
// reference.
std::unique_ptr<CObject> ReadObject(CArchive& ar, const CRuntimeClass* expected);

// A list in the archive's object-list form: a count, then each element with its tag. Loading
// appends elements of class T (T::GetThisClass()) and nothing else.
template <class T>
void SerializeObjectList(CArchive& ar, OwnedList<T>& list)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(list.GetCount()));
        for (T* element : list)
            WriteObject(ar, *element);
        return;
    }
    DWORD count = ar.ReadCount();
    ar.Need(std::uint64_t(count) * 2);  // every element takes at least its tag
    for (; count; --count)
        list.AddTail(static_cast<T*>(ReadObject(ar, T::GetThisClass()).release()));
}
