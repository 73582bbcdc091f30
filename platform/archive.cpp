#include "platform/archive.h"

#include <algorithm>
#include <cstdlib>

#include <QIODevice>

#include "platform/codepage.h"

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case endOfFile: return "archive: unexpected end of data";
    case badIndex: return "archive: bad object tag";
    case badClass: return "archive: unexpected class";
    case badSchema: return "archive: unexpected schema";
    case noMemory: return "archive: out of memory";
    case generic: break;
    }
    return "archive: unexpected value";
}

CArchive::CArchive() : m_mode(store) {}

namespace {

constexpr qsizetype kReadBuffer = 64 * 1024;

}  // namespace

CArchive::CArchive(const QByteArray& bytes)
    : m_mode(load),
      m_in(bytes),
      m_cur(reinterpret_cast<const BYTE*>(m_in.constData())),
      m_end(m_cur + m_in.size())
{
}

CArchive::CArchive(QIODevice* device) : m_mode(load), m_device(device)
{
    qint64 left = device->size() - device->pos();
    m_deviceLeft = left > 0 ? std::uint64_t(left) : 0;
    m_in.resize(kReadBuffer);
    m_cur = m_end = reinterpret_cast<const BYTE*>(m_in.constData());
}

void CArchive::Fill(std::size_t count)
{
    Need(count);
    std::size_t kept = std::size_t(m_end - m_cur);
    BYTE* buffer = reinterpret_cast<BYTE*>(m_in.data());
    std::memmove(buffer, m_cur, kept);
    std::size_t wanted = std::size_t(std::min<std::uint64_t>(m_deviceLeft, std::uint64_t(kReadBuffer) - kept));
    if (m_device->read(reinterpret_cast<char*>(buffer + kept), qint64(wanted)) != qint64(wanted))
        throw CArchiveException(CArchiveException::endOfFile);
    m_deviceLeft -= wanted;
    m_cur = buffer;
    m_end = buffer + kept + wanted;
}

CArchive::~CArchive() { std::free(m_out); }

QByteArray CArchive::Bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_out), qsizetype(m_length));
}

void CArchive::Grow(std::size_t count)
{
    std::size_t capacity = std::max(m_length + count, m_capacity * 2 + 256);
    auto* grown = static_cast<BYTE*>(std::realloc(m_out, capacity));
    if (!grown)
        throw CArchiveException(CArchiveException::noMemory);
    m_out = grown;
    m_capacity = capacity;
}

void CArchive::Read(void* data, std::size_t count)
{
    Need(count);
    std::size_t held = std::min(count, std::size_t(m_end - m_cur));
    if (held)
        std::memcpy(data, m_cur, held);
    m_cur += held;
    count -= held;
    if (count == 0)
        return;
    BYTE* rest = static_cast<BYTE*>(data) + held;
    if (count >= std::size_t(kReadBuffer / 2)) {
        // Large blocks go from the device to their place in one read.
        if (m_device->read(reinterpret_cast<char*>(rest), qint64(count)) != qint64(count))
            throw CArchiveException(CArchiveException::endOfFile);
        m_deviceLeft -= count;
        return;
    }
    Fill(count);
    std::memcpy(rest, m_cur, count);
    m_cur += count;
}

CArchive& CArchive::operator<<(const QString& s)
{
    std::size_t length = std::size_t(s.size());
    *this << BYTE(0xFF) << WORD(0xFFFE);
    if (length < 0xFF) {
        *this << BYTE(length);
    } else if (length < 0xFFFE) {
        *this << BYTE(0xFF) << WORD(length);
    } else {
        if (length >= 0xFFFFFFFFu)
            throw CArchiveException(CArchiveException::generic);
        *this << BYTE(0xFF) << WORD(0xFFFF) << DWORD(length);
    }
    Write(s.utf16(), length * 2);
    return *this;
}

std::uint64_t CArchive::ReadStringLength(std::size_t& unit)
{
    // One, three or seven bytes; the marker 0xFFFE in the three-byte place means that UTF-16
    // units follow, with the length after it.
    unit = 1;
    BYTE b;
    WORD w;
    *this >> b;
    if (b < 0xFF)
        return b;
    *this >> w;
    if (w == 0xFFFE) {
        unit = 2;
        *this >> b;
        if (b < 0xFF)
            return b;
        *this >> w;
    }
    if (w < 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    if (d < 0xFFFFFFFFu)
        return d;
    std::uint64_t q;
    Get(q);
    return q;
}

CArchive& CArchive::operator>>(QString& s)
{
    std::size_t unit;
    std::uint64_t length = ReadStringLength(unit);
    if (length > Remaining() / unit)
        throw CArchiveException(CArchiveException::endOfFile);
    if (unit == 2) {
        // Runs of characters repeat one face name: share the string read last when it is the same.
        std::size_t bytes = std::size_t(length) * 2;
        if (qsizetype(length) == m_lastString.size() && std::size_t(m_end - m_cur) >= bytes &&
            std::memcmp(m_cur, m_lastString.utf16(), bytes) == 0) {
            m_cur += bytes;
            s = m_lastString;
            return *this;
        }
        s = QString(qsizetype(length), Qt::Uninitialized);
        Read(s.data(), bytes);
        m_lastString = s;
    } else {
        QByteArray narrow(qsizetype(length), Qt::Uninitialized);
        Read(narrow.data(), std::size_t(length));
        s = codepage::DecodeCp1252(narrow);
    }
    return *this;
}

void CArchive::WriteCount(DWORD count)
{
    if (count < 0xFFFF) {
        *this << WORD(count);
    } else {
        *this << WORD(0xFFFF) << count;
    }
}

DWORD CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    return d;
}

void CArchive::WriteClass(const void* classKey, std::string_view name, WORD schema)
{
    for (const StoredClass& c : m_storedClasses) {
        if (c.key != classKey)
            continue;
        if (c.index < wBigObjectTag) {
            *this << WORD(wClassTag | c.index);
        } else {
            *this << wBigObjectTag << DWORD(dwBigClassTag | c.index);
        }
        return;
    }
    if (name.size() > kMaxClassName)
        throw CArchiveException(CArchiveException::badClass);
    *this << wNewClassTag << schema << WORD(name.size());
    Write(name.data(), name.size());
    m_storedClasses.push_back({classKey, m_nMapCount++});
}

const void* CArchive::ReadClass(ClassResolver resolve, void* context)
{
    WORD tag;
    *this >> tag;
    if (tag == wNewClassTag) {
        WORD schema, length;
        *this >> schema >> length;
        if (length > kMaxClassName)
            throw CArchiveException(CArchiveException::badClass);
        char name[kMaxClassName];
        Read(name, length);
        const void* key = resolve(context, std::string_view(name, length), schema);
        m_loadedClasses.push_back({m_nMapCount++, key});
        return key;
    }
    DWORD objectTag;
    if (tag == wBigObjectTag)
        *this >> objectTag;
    else
        objectTag = (DWORD(tag & wClassTag) << 16) | (tag & ~wClassTag);
    // A null tag or a reference to an object read before: neither is a new element.
    if (!(objectTag & dwBigClassTag))
        throw CArchiveException(CArchiveException::badIndex);
    DWORD index = objectTag & ~dwBigClassTag;
    auto it = std::lower_bound(m_loadedClasses.begin(), m_loadedClasses.end(), index,
                               [](const LoadedClass& c, DWORD i) { return c.index < i; });
    if (it == m_loadedClasses.end() || it->index != index)
        throw CArchiveException(CArchiveException::badIndex);
    return it->key;
}
