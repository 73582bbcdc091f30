#include "tests/e2e/Expected.h"

#include <QFile>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "imaging/Tiff.h"
#include "model/GlyphoryDoc.h"
#include "output/Convert.h"
#include "output/JobRaster.h"

namespace {

// The standard edition's table and millimetres, as the program under test has them.
std::unique_ptr<CGlyphoryDoc> DocumentOf(std::unique_ptr<CStamper> face)
{
    Edition = kEditionStandard;
    Units = 1;
    FillStampModelTable(Edition);
    auto doc = std::make_unique<CGlyphoryDoc>();
    doc->m_pStamper = std::move(face);
    return doc;
}

} // namespace

std::vector<unsigned char> ExpectedDieRaster(std::unique_ptr<CStamper> face, const QString& work)
{
    std::unique_ptr<CGlyphoryDoc> doc = DocumentOf(std::move(face));
    const QString first = work + QStringLiteral("/Thermal.tmp");
    const QString second = work + QStringLiteral("/Thermal2.tmp");
    DieModelCode = doc->m_pStamper->m_strModel;
    PurpleInk = 0;
    CConvert convert;
    convert.m_nMode = 0;
    CTiff tiff;
    JobGeometry geometry;
    if (!doc->RenderDieTiff(first, 600, 0) || !doc->RenderDieTiff(second, 600, 1)
        || !convert.Convert(first, FALSE, FALSE) || !convert.Convert(second, TRUE, FALSE)
        || !tiff.MergeTiffAnd(first, second) || !ReadJobGeometry(first, &geometry))
        return {};
    std::vector<unsigned char> rows(size_t(geometry.height) * kRasterLineBytes);
    if (!ReadJobRows(first, geometry, rows.data()))
        return {};
    QFile::remove(first);
    QFile::remove(second);
    return rows;
}

QByteArray ExpectedFaceTiff(std::unique_ptr<CStamper> face, const QString& work)
{
    std::unique_ptr<CGlyphoryDoc> doc = DocumentOf(std::move(face));
    const QString path = work + QStringLiteral("/expected.tif");
    if (!doc->RenderFaceTiff(path, 600))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
