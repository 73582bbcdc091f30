// Opening a document: .glf files through the archive, pictures as a new face whose model is found
// by the picture's size or its file name.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "app/AppState.h"
#include "imaging/Tiff.h"
#include "model/FaceFile.h"
#include "model/GlyphoryDoc.h"
#include "platform/sink.h"

bool IsPictureFileName(const QString& path)
{
    const QString last3 = path.right(3);
    const QString last4 = path.right(4);
    for (const char* ext : {"tif", "bmp", "jpg"})
        if (last3.compare(QLatin1String(ext), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* ext : {"jpeg", "tiff"})
        if (last4.compare(QLatin1String(ext), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

BOOL CGlyphoryDoc::OnOpenDocument(const QString& path)
{
    if (IsPictureFileName(path))
        return AfxCheckRegularFile(path) && OpenImageAsDocument(path);
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    if (!IsReadableGlfVersion(m_nFileVersion)) {
        AfxMessageBox(QStringLiteral("This file cannot be opened!"), MB_OK);
        return FALSE;
    }
    return TRUE;
}

SIZE CGlyphoryDoc::GetImagePixelSize(const QString& path)
{
    if (!CStamper::ConvertToWorkFile(path))
        return {};
    const QString temp = CStamper::ConvertedWorkFile();
    CTiff tiff;
    CTiff::BitmapPtr bitmap = tiff.LoadTiff(temp);
    // The work file is as large as the picture in grey; the face's import writes its own.
    QFile::remove(temp);
    if (!bitmap)
        return {};
    return {bitmap->Width(), bitmap->Height()};
}

QString FindModelForPicture(int width, int height, const QString& fileName)
{
    // Millimetres to pixels at 600 dpi, rounded.
    auto pixels = [](double mm) { return int(mm / 0.042333333333333334 + 0.5); };
    const int rows = StampModelCount < kStampModelSlots ? StampModelCount : kStampModelSlots;
    for (int i = 0; i < rows; ++i) {
        const CStampModel& m = StampModelTable[i];
        const int dw = pixels(m.m_dWidthMm) - width;
        const int dh = pixels(m.m_dHeightMm) - height;
        if (dw >= -1 && dw <= 9 && dh >= -1 && dh <= 9)
            return m.m_strCode;
    }
    QString code = fileName.mid(fileName.lastIndexOf(u'/') + 1).left(3);
    for (const char* old : {"K60", "K61", "K64", "K68", "K74", "K77"})
        if (code == QLatin1String(old))
            code[0] = u'M';
    return FindStampModel(code) ? code : QString();
}

BOOL CGlyphoryDoc::OpenImageAsDocument(const QString& path)
{
    const SIZE size = GetImagePixelSize(path);
    if (size.cx == 0 || size.cy == 0) {
        // Nothing opens: the operator hears why, as for a picture that fits no model.
        ReportNotImported();
        return FALSE;
    }
    const QString code = FindModelForPicture(size.cx, size.cy, path);
    const CStampModel* model = code.isEmpty() ? nullptr : FindStampModel(code);
    if (!model) {
        AfxMessageBox(QCoreApplication::translate("CGlyphoryDoc", "No stamp model fits %1 (%2 x %3 pixels).")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(size.cx)
                          .arg(size.cy),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CStamper& face = *m_pStamper;
    face.m_strModel = code;
    if (size.cx > size.cy)
        SetFaceSizeMm(face, model->m_dWidthMm, model->m_dHeightMm);
    else
        SetFaceSizeMm(face, model->m_dHeightMm, model->m_dWidthMm);
    // A picture that cannot be imported is reported there; the face opens empty.
    face.ImportImageFile(path);
    face.CenterEach(TRUE, TRUE);
    face.SelectAll(FALSE);
    return TRUE;
}
