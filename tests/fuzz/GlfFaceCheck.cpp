#include "GlfFaceCheck.h"

#include <QBuffer>
#include <QByteArray>

#include "app/AppState.h"
#include "app/Settings.h"
#include "app/StampModel.h"
#include "model/FaceFile.h"
#include "model/GlyphoryDoc.h"
#include "platform/gdi/Gdi.h"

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

std::unique_ptr<CStamper> Load(const std::uint8_t* data, std::size_t size)
{
    RegisterModelClasses();
    QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        CArchive in(input);
        int version = 0;
        return LoadFaceFile(in, version);
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

// The render flags around one drawing.
struct Flags {
    Flags(int output, int pass, int proof)
    {
        RenderForOutput = output;
        RenderPass = pass;
        RenderForProof = proof;
    }
    ~Flags() { RenderForOutput = RenderPass = RenderLabel = RenderForProof = 0; }
};

// The screen at 96 dpi and zoom 1 with the face 20 pixels from the corner, and the proof page.
void DrawOnScreenAndProof(CStamper& face)
{
    CRecordingDC dc(64, 64);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(264583, 264583);
    dc.SetViewportExt(10000, 10000);
    dc.SetViewportOrg(20, 20);
    face.DrawGrid(&dc, TRUE, TRUE);
    face.Draw(&dc);
    face.DrawDateArea(&dc);

    // Everything selected, the last item current and, when it is a text, edited at its end.
    for (CItem* item : face.m_items)
        item->m_bSelected = TRUE;
    if (!face.m_items.IsEmpty()) {
        face.m_pCurrent = face.m_items.GetTail();
        if (!face.m_pCurrent->m_chars.IsEmpty())
            face.m_pCurrent->m_pCaret = face.m_pCurrent->m_chars.GetTail();
    }
    face.Draw(&dc);
    face.DrawDateArea(&dc);

    Flags proof(1, 1, 1);
    face.Draw(&dc);
    RenderPass = 0;
    face.Draw(&dc);
    face.DrawDateArea(&dc);
}

}  // namespace

void DrawLoadedFace(const std::uint8_t* data, std::size_t size, const QString& folder)
{
    std::unique_ptr<CStamper> face = Load(data, size);
    if (!face)
        return;
    if (!FindStampModel(face->m_strModel) && StampModelCount > 0)
        face->m_strModel = StampModelTable[size % std::size_t(StampModelCount)].m_strCode;
    CGlyphoryDoc doc;
    doc.m_pStamper = std::move(face);
    doc.m_bMaskOutsideFace = int(size % 3 == 0);
    AppSettings.PrintQNum = int(size % 2);
    for (int pass : {0, 1}) {
        doc.RenderDieTiff(folder + QStringLiteral("die.tif"), 600, pass);
        doc.RenderLabelTiff(folder + QStringLiteral("label.tif"), 600, pass);
    }
    doc.RenderFaceTiff(folder + QStringLiteral("face.tif"), 600);
    doc.RenderDotCheckTiff(folder + QStringLiteral("dotcheck.tif"));
    DrawOnScreenAndProof(*doc.m_pStamper);
}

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
