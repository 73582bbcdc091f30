#include "GlfReaderCheck.h"

#include <QByteArray>

#include "model/FaceFile.h"

namespace {

QByteArray Store(CStamper& face)
{
    CArchive out;
    StoreFaceFile(out, face);
    return out.Bytes();
}

}  // namespace

bool GlfReaderHoldsOn(const std::uint8_t* data, std::size_t size)
{
    RegisterModelClasses();
    std::unique_ptr<CStamper> face;
    try {
        CArchive in(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
        int version = 0;
        face = LoadFaceFile(in, version);
    } catch (const CArchiveException&) {
        return true;
    }
    if (!face)
        return true;

    QByteArray first = Store(*face);
    try {
        CArchive in(first);
        int version = 0;
        std::unique_ptr<CStamper> again = LoadFaceFile(in, version);
        return again && in.Remaining() == 0 && Store(*again) == first;
    } catch (const CArchiveException&) {
        return false;
    }
}
