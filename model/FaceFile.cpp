#include "model/FaceFile.h"

#include <new>

#include "app/AppState.h"

void StoreFaceFile(CArchive& ar, CStamper& face)
{
    ar << kGlfFileVersion;
    face.Serialize(ar);
}

std::unique_ptr<CStamper> LoadFaceFile(CArchive& ar, int& version)
{
    ar >> version;
    if (!IsReadableGlfVersion(version))
        return nullptr;
    LoadedFileVersion = version;
    try {
        auto face = std::make_unique<CStamper>();
        face->Serialize(ar);
        return face;
    } catch (const std::bad_alloc&) {
        throw CArchiveException(CArchiveException::noMemory);
    }
}
