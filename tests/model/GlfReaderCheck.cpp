#include "GlfReaderCheck.h"

#include <QBuffer>
#include <QByteArray>

#include "model/FaceFile.h"

namespace {

QByteArray Store(CStamper& face)
{
    CArchive out;
    StoreFaceFile(out, face);
    return out.Bytes();
}

// What a load through a device gives: the bytes the face stores, "rejected" or "not read".
QByteArray LoadThroughDevice(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    try {
        CArchive in(&device);
        int version = 0;
        std::unique_ptr<CStamper> face = LoadFaceFile(in, version);
        return face ? Store(*face) : QByteArray("not read");
    } catch (const CArchiveException&) {
        return QByteArray("rejected");
    }
}

}  // namespace

bool GlfReaderHoldsOn(const std::uint8_t* data, std::size_t size)
{
    RegisterModelClasses();
    QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray throughDevice = LoadThroughDevice(input);
    std::unique_ptr<CStamper> face;
    try {
        CArchive in(input);
        int version = 0;
        face = LoadFaceFile(in, version);
    } catch (const CArchiveException&) {
        return throughDevice == "rejected";
    }
    if (!face)
        return throughDevice == "not read";

    QByteArray first = Store(*face);
    if (throughDevice != first)
        return false;
    try {
        CArchive in(first);
        int version = 0;
        std::unique_ptr<CStamper> again = LoadFaceFile(in, version);
        return again && in.Remaining() == 0 && Store(*again) == first;
    } catch (const CArchiveException&) {
        return false;
    }
}
