#include "tests/e2e/FaceFiles.h"

#include <QFile>

#include "app/AppState.h"
#include "app/StampModel.h"
#include "model/FaceFile.h"
#include "model/GlyphoryDoc.h"
#include "model/RuntimeClass.h"
#include "platform/archive.h"

namespace {

// The archive creates items and characters by their registered class names.
const bool kClassesRegistered = (RegisterModelClasses(), true);

} // namespace

std::unique_ptr<CStamper> ReadFaceFile(const QString& path, QString* error)
{
    (void)kClassesRegistered;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return nullptr;
    }
    try {
        CArchive ar(file.readAll());
        int version = 0;
        std::unique_ptr<CStamper> face = LoadFaceFile(ar, version);
        if (!face && error)
            *error = QStringLiteral("version %1 is not read").arg(version);
        return face;
    } catch (const CArchiveException&) {
        if (error)
            *error = QStringLiteral("%1 is damaged").arg(path);
        return nullptr;
    }
}

QByteArray FaceFileWithText(const QString& model, const QString& text, bool rectangle)
{
    (void)kClassesRegistered;
    CStamper face;
    face.m_strModel = model;
    FillStampModelTable(kEditionStandard);
    if (const CStampModel* row = FindStampModel(model))
        SetFaceSizeMm(face, row->m_dWidthMm, row->m_dHeightMm);
    auto* item = new CItem;
    item->m_nKind = kItemText;
    item->m_rect = { 100, 100, 3000, 900 };
    auto add = [&](char16_t code) {
        auto* c = new CChar;
        c->m_nCode = code;
        c->m_strFace = QStringLiteral("Arial");
        c->m_dSize = 12.0;
        c->m_dLeading = 12.0;
        item->m_chars.AddTail(c);
    };
    add(0);
    for (QChar ch : text)
        add(ch.unicode());
    face.m_items.AddTail(item);
    if (rectangle) {
        auto* frame = new CItem;
        frame->m_nKind = kItemRectangle;
        frame->m_rect = { 50, 50, 3400, 1000 };
        frame->m_dThickness = 0.5;
        face.m_items.AddTail(frame);
    }
    CArchive ar;
    StoreFaceFile(ar, face);
    return ar.Bytes();
}

QString ItemText(const CItem& item)
{
    QString text;
    for (const CChar* c : item.m_chars)
        if (c->m_nCode != 0 && c->m_nCode != 13)
            text += QChar(char16_t(c->m_nCode));
    return text;
}
