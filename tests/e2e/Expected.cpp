#include "tests/e2e/Expected.h"

#include <QFile>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "imaging/Tiff.h"
#include "model/GlyphoryDoc.h"
#include "output/Convert.h"
#include "output/JobRaster.h"
#include "output/ReserveDlg.h"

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

// The job rows of the 8-bit job file at path; empty when it cannot be read.
std::vector<unsigned char> JobRows(const QString& path)
{
    JobGeometry geometry;
    if (!ReadJobGeometry(path, &geometry))
        return {};
    std::vector<unsigned char> rows(size_t(geometry.height) * kRasterLineBytes);
    if (!ReadJobRows(path, geometry, rows.data()))
        return {};
    return rows;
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
    if (!doc->RenderDieTiff(first, 600, 0) || !doc->RenderDieTiff(second, 600, 1)
        || !convert.Convert(first, FALSE, FALSE) || !convert.Convert(second, TRUE, FALSE)
        || !tiff.MergeTiffAnd(first, second))
        return {};
    std::vector<unsigned char> rows = JobRows(first);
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

QByteArray ExpectedReserveFile(std::unique_ptr<CStamper> face, const QString& work)
{
    std::unique_ptr<CGlyphoryDoc> doc = DocumentOf(std::move(face));
    const QString path = work + QStringLiteral("/Reserve1.tmp");
    if (!doc->RenderDieTiff(path, 600, 0))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<unsigned char> ExpectedReserveBatchRaster(std::unique_ptr<CStamper> face, const QString& work)
{
    std::unique_ptr<CGlyphoryDoc> doc = DocumentOf(std::move(face));
    // The reserve command's render leaves the die geometry that the batch's grading takes.
    const QString reserved = work + QStringLiteral("/Reserve1.tmp");
    const QString job = work + QStringLiteral("/Thermal.tmp");
    if (!doc->RenderDieTiff(reserved, 600, 0))
        return {};
    const std::unique_ptr<CBitmap> sheet = BuildReserveSheet({ reserved });
    DieModelCode.clear();
    PurpleInk = 0;
    CConvert convert;
    convert.m_nMode = 0;
    CTiff tiff;
    if (!sheet || !tiff.SaveMonoTiff(job, *sheet, 600) || !convert.Convert(job, FALSE, FALSE))
        return {};
    std::vector<unsigned char> rows = JobRows(job);
    QFile::remove(job);
    return rows;
}
