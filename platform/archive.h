// The binary archive of the stamp-face documents: little-endian numbers, the framework's string
// and count forms, and the object tags with one index counter per file.
//
// Storing appends to a byte buffer (Bytes() when done); loading reads bytes in memory or a file from
// its position to its end. The reader never reads past the end and never asks for more memory than
// the bytes left could fill: every failure throws CArchiveException and leaves what was read so far
// to the caller's unwinding.
#pragma once

#include <QByteArray>
#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "platform/win.h"

// What the document tells the operator when reading throws CArchiveException.
inline constexpr char16_t kUnexpectedFileFormat[] = u"Unexpected file format.";

class CArchiveException : public std::exception {
public:
    enum Cause {
        generic,        // a value the reader cannot accept
        endOfFile,      // the data ends before the structure is complete
        badIndex,       // a tag names no class read so far, a null tag or an object reference
        badClass,       // an unknown class name, a name too long, or a class not expected here
        badSchema,      // a class stored with another schema
        noMemory,       // no memory for what the data asks
    };
    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    const char* what() const noexcept override;
    Cause m_cause;
};

class QIODevice;

class CArchive {
public:
    enum Mode { store, load };

    // A storing archive.
    CArchive();
    // A loading archive over bytes (shared, not copied).
    explicit CArchive(const QByteArray& bytes);
    // A loading archive over an open random-access device (a file), from its position to its end.
    explicit CArchive(QIODevice* device);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // What a storing archive has written.
    QByteArray Bytes() const;
    // Bytes a loading archive has not read yet.
    std::uint64_t Remaining() const { return std::uint64_t(m_end - m_cur) + m_deviceLeft; }

    // Raw bytes.
    void Write(const void* data, std::size_t count)
    {
        if (count == 0)
            return;
        if (count > m_capacity - m_length)
            Grow(count);
        std::memcpy(m_out + m_length, data, count);
        m_length += count;
    }
    void Read(void* data, std::size_t count);
    // Throws endOfFile unless count more bytes are there to read.
    void Need(std::uint64_t count) const
    {
        if (count > Remaining())
            throw CArchiveException(CArchiveException::endOfFile);
    }

    CArchive& operator<<(BYTE v) { return Put(v); }
    CArchive& operator<<(WORD v) { return Put(v); }
    CArchive& operator<<(int v) { return Put(v); }
    CArchive& operator<<(DWORD v) { return Put(v); }
    CArchive& operator<<(double v) { return Put(v); }
    // The wide form: 0xFF, 0xFFFE, the length, UTF-16LE units.
    CArchive& operator<<(const QString& s);

    CArchive& operator>>(BYTE& v) { return Get(v); }
    CArchive& operator>>(WORD& v) { return Get(v); }
    CArchive& operator>>(int& v) { return Get(v); }
    CArchive& operator>>(DWORD& v) { return Get(v); }
    CArchive& operator>>(double& v) { return Get(v); }
    // The wide form, or the narrow form in Windows-1252.
    CArchive& operator>>(QString& s);

    // A count: a WORD below 0xFFFF, else 0xFFFF and a DWORD.
    void WriteCount(DWORD count);
    DWORD ReadCount();

    // Object tags. A class is identified by a key that the caller chooses (its run-time class).
    // The first object of a class is preceded by its name and schema, later ones by a short
    // reference to the class's index; classes and objects share one index counter starting at 1.
    void WriteClass(const void* classKey, std::string_view name, WORD schema);
    // Reads a class tag and returns the key of its class; a new-class tag is resolved by
    // resolve(context, name, schema), which returns the key or throws. A null tag, an object
    // reference and an index not read so far throw badIndex; a name of 64 characters or more
    // throws badClass.
    using ClassResolver = const void* (*)(void* context, std::string_view name, WORD schema);
    const void* ReadClass(ClassResolver resolve, void* context);
    // Gives the object that follows its tag the next index (storing and loading alike).
    void MapObject() { ++m_nMapCount; }

    static constexpr WORD wNullTag = 0;
    static constexpr WORD wNewClassTag = 0xFFFF;
    static constexpr WORD wClassTag = 0x8000;
    static constexpr WORD wBigObjectTag = 0x7FFF;
    static constexpr DWORD dwBigClassTag = 0x80000000;
    static constexpr std::size_t kMaxClassName = 63;

private:
    template <class T>
    CArchive& Put(T v)
    {
        static_assert(std::endian::native == std::endian::little);
        Write(&v, sizeof v);
        return *this;
    }
    template <class T>
    CArchive& Get(T& v)
    {
        static_assert(std::endian::native == std::endian::little);
        if (std::size_t(m_end - m_cur) < sizeof v)
            Fill(sizeof v);
        std::memcpy(&v, m_cur, sizeof v);
        m_cur += sizeof v;
        return *this;
    }
    // Makes at least count bytes (no more than the buffer holds) readable at m_cur.
    void Fill(std::size_t count);
    void Grow(std::size_t count);
    std::uint64_t ReadStringLength(std::size_t& unit);

    Mode m_mode;
    // Storing.
    BYTE* m_out = nullptr;
    std::size_t m_length = 0;
    std::size_t m_capacity = 0;
    struct StoredClass {
        const void* key;
        DWORD index;
    };
    std::vector<StoredClass> m_storedClasses;
    // Loading: the bytes from m_cur to m_end, then m_deviceLeft more on the device.
    QByteArray m_in;  // the bytes, or the device's read buffer
    const BYTE* m_cur = nullptr;
    const BYTE* m_end = nullptr;
    QIODevice* m_device = nullptr;
    std::uint64_t m_deviceLeft = 0;
    QString m_lastString;
    struct LoadedClass {
        DWORD index;
        const void* key;
    };
    std::vector<LoadedClass> m_loadedClasses;  // by ascending index
    DWORD m_nMapCount = 1;
};
