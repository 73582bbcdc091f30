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

// The screen at 96 dpi and zoom 1 with the face 20 pixels from the corner, in a small client area.
struct Screen {
    CBitmap surface;
    std::unique_ptr<CWindowDC> dc;
    Screen()
    {
        surface.CreateBitmap(64, 64, 1, 32, nullptr);
        dc = std::make_unique<CWindowDC>(&surface);
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(264583, 264583);
        dc->SetViewportExt(10000, 10000);
        dc->SetViewportOrg(20, 20);
    }
};

void DrawOnScreen(CStamper& face, bool grid, bool scale)
{
    Screen screen;
    face.DrawGrid(screen.dc.get(), grid, scale);
    face.Draw(screen.dc.get());
    face.DrawDateArea(screen.dc.get());
}

// Everything selected, the last item current and, when it is a text, edited at its end.
void DrawEditedOnScreen(CStamper& face)
{
    for (CItem* item : face.m_items)
        item->m_bSelected = TRUE;
    if (!face.m_items.IsEmpty()) {
        face.m_pCurrent = face.m_items.GetTail();
        if (!face.m_pCurrent->m_chars.IsEmpty())
            face.m_pCurrent->m_pCaret = face.m_pCurrent->m_chars.GetTail();
    }
    Screen screen;
    face.Draw(screen.dc.get());
    face.DrawDateArea(screen.dc.get());
}

// The proof page's face: pass 1, pass 0 and the date window.
void DrawProof(CStamper& face)
{
    Screen screen;
    Flags proof(1, 1, 1);
    face.Draw(screen.dc.get());
    RenderPass = 0;
    face.Draw(screen.dc.get());
    face.DrawDateArea(screen.dc.get());
}

// The view's grid and scale, each shown or not, are chosen by bits of gridAndScale.
void DrawOn(CGlyphoryDoc& doc, GlfRoad road, std::size_t size, const QString& folder, unsigned gridAndScale)
{
    doc.m_bMaskOutsideFace = int(size % 3 == 0);
    const int printQNum = AppSettings.PrintQNum;
    AppSettings.PrintQNum = int(size % 2);
    switch (road) {
    case GlfRoad::diePass0: doc.RenderDieTiff(folder + QStringLiteral("die.tif"), 600, 0); break;
    case GlfRoad::diePass1: doc.RenderDieTiff(folder + QStringLiteral("die.tif"), 600, 1); break;
    case GlfRoad::labelPass0: doc.RenderLabelTiff(folder + QStringLiteral("label.tif"), 600, 0); break;
    case GlfRoad::labelPass1: doc.RenderLabelTiff(folder + QStringLiteral("label.tif"), 600, 1); break;
    case GlfRoad::exportedFace: doc.RenderFaceTiff(folder + QStringLiteral("face.tif"), 600); break;
    case GlfRoad::dotCheck: doc.RenderDotCheckTiff(folder + QStringLiteral("dotcheck.tif")); break;
    case GlfRoad::screen: DrawOnScreen(*doc.m_pStamper, gridAndScale & 1, gridAndScale & 2); break;
    case GlfRoad::screenEdited: DrawEditedOnScreen(*doc.m_pStamper); break;
    case GlfRoad::proofPage: DrawProof(*doc.m_pStamper); break;
    case GlfRoad::count: break;
    }
    AppSettings.PrintQNum = printQNum;
}

// The loaded face in a document, or null.
std::unique_ptr<CGlyphoryDoc> LoadedDocument(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<CStamper> face = Load(data, size);
    if (!face)
        return nullptr;
    if (!FindStampModel(face->m_strModel) && StampModelCount > 0)
        face->m_strModel = StampModelTable[size % std::size_t(StampModelCount)].m_strCode;
    auto doc = std::make_unique<CGlyphoryDoc>();
    doc->m_pStamper = std::move(face);
    return doc;
}

}  // namespace

void DrawLoadedFace(const std::uint8_t* data, std::size_t size, const QString& folder)
{
    std::unique_ptr<CGlyphoryDoc> doc = LoadedDocument(data, size);
    for (int road = 0; doc && road < int(GlfRoad::count); ++road)
        DrawOn(*doc, GlfRoad(road), size, folder, 3);
}

void DrawLoadedFace(const std::uint8_t* data, std::size_t size, const QString& folder, std::uint8_t choice)
{
    // Slots of 32 per road, in the order of GlfRoad: the die's two passes, several times slower than
    // any other road, take two each; what they add to the exported face's road (dilation,
    // thickening, turning, margins) follows the model and the dots more than the file.
    static constexpr int kSlots[int(GlfRoad::count)] = {2, 2, 4, 4, 4, 4, 4, 4, 4};
    int slot = choice % 32, road = 0;
    while (slot >= kSlots[road])
        slot -= kSlots[road++];
    if (std::unique_ptr<CGlyphoryDoc> doc = LoadedDocument(data, size))
        DrawOn(*doc, GlfRoad(road), size, folder, choice / 32);
}

std::uint8_t RoadOfInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return std::uint8_t(hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24));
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
