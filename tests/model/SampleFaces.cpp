#include "SampleFaces.h"

#include "GlfBytes.h"
#include "model/FaceFile.h"

// The classes are registered before anything runs, as at start-up.
static const bool kClassesRegistered = (RegisterModelClasses(), true);

CChar* MakeChar(char16_t code, double size, const QString& face)
{
    auto* c = new CChar;
    c->m_nCode = code;
    c->m_strFace = face;
    c->m_dSize = size;
    c->m_dLeading = size;
    c->m_dCharGap = 0.25;
    return c;
}

CItem* MakeTextItem(const QString& text, int kind)
{
    auto* item = new CItem;
    item->m_nKind = kind;
    item->m_rect = {100, 200, 4100, 900};
    item->m_chars.AddTail(MakeChar(0));
    for (QChar ch : text)
        item->m_chars.AddTail(MakeChar(ch.unicode()));
    return item;
}

CItem* MakeShapeItem(int kind)
{
    auto* item = new CItem;
    item->m_nKind = kind;
    item->m_rect = {300, 400, 2300, 1400};
    item->m_dThickness = 0.3;
    return item;
}

CItem* MakeImageItem(int width, int height, bool grey)
{
    auto* item = new CItem;
    item->m_nKind = kItemImage;
    item->m_rect = {0, 0, width * 4, height * 4};
    item->m_bFixAspect = 1;
    item->m_nImageWidth = width;
    item->m_nImageHeight = height;
    item->m_bGreyImage = grey;
    int bytes = int(ImageRowBytes(width, grey) * height);
    BYTE* bits = item->AllocImage(bytes);
    for (int i = 0; i < bytes; ++i)
        bits[i] = (grey && i % 4 == 3) ? 0 : BYTE(i * 37 + 11);
    return item;
}

std::unique_ptr<CStamper> MakeFace()
{
    auto face = std::make_unique<CStamper>();
    face->m_strModel = QStringLiteral("M60");
    face->m_nWidth = 6000;
    face->m_nHeight = 3000;
    face->m_nCanvasWidth = 7000;
    face->m_nCanvasHeight = 4000;
    face->m_nBorder = 2;
    face->m_dBorderLine = 0.75;
    face->m_dBorderWidth = 58.5;
    face->m_dBorderHeight = 28.25;
    face->m_dBorderRadiusX = 1.5;
    face->m_dBorderRadiusY = 3.0;
    return face;
}

std::unique_ptr<CStamper> MakeEveryKindFace()
{
    std::unique_ptr<CStamper> face = MakeFace();
    CItem* text = MakeTextItem(QStringLiteral("Ab\rc\u00e9\u0e01"));
    text->m_nLayout = 0;
    text->m_bAutoSize = 1;
    text->m_bFill = 1;
    text->m_nMode = 2;
    CChar* second = text->m_chars.At(2);
    second->m_strFace = QStringLiteral("DejaVu Sans");
    second->m_dWidthScale = 80.0;
    second->m_dHeightScale = 120.0;
    second->m_dCharGap = -0.5;
    second->m_nAlign = 4;
    second->m_bItalic = second->m_bBold = second->m_bUnderline = 1;
    second->m_dReserved = 7.25;
    face->m_items.AddTail(text);

    CItem* curved = MakeTextItem(QStringLiteral("Round"), kItemCurvedText);
    curved->m_dStartAngle = 200.5;
    curved->m_dEndAngle = 340.0;
    curved->m_nArcDir = 2;
    face->m_items.AddTail(curved);

    CItem* line = MakeShapeItem(kItemLine);
    line->m_rect = {5000, 100, 200, 2900};
    line->m_nPenStyle = 3;
    line->m_nCornerStyle = 2;
    face->m_items.AddTail(line);

    CItem* rect = MakeShapeItem(kItemRectangle);
    rect->m_bFill = 1;
    rect->m_nArcDir = 10;
    rect->m_dRadiusX = 1.25;
    rect->m_dRadiusY = 0.75;
    face->m_items.AddTail(rect);

    CItem* ellipse = MakeShapeItem(kItemEllipse);
    ellipse->m_nMode = 1;
    ellipse->m_dStartAngle = 10.0;
    ellipse->m_dEndAngle = 100.0;
    face->m_items.AddTail(ellipse);

    face->m_items.AddTail(MakeImageItem(21, 3, false));
    face->m_items.AddTail(MakeImageItem(5, 2, true));
    return face;
}

QByteArray SaveFace(CStamper& face)
{
    CArchive ar;
    StoreFaceFile(ar, face);
    return ar.Bytes();
}

std::unique_ptr<CStamper> LoadFace(const QByteArray& bytes, int* version)
{
    CArchive ar(bytes);
    int v = 0;
    std::unique_ptr<CStamper> face = LoadFaceFile(ar, v);
    if (version)
        *version = v;
    return face;
}

std::vector<QByteArray> GlfSeedFiles()
{
    std::vector<QByteArray> files;
    CStamper empty;
    empty.m_strModel = QStringLiteral("M60");
    files.push_back(SaveFace(empty));

    CStamper text;
    text.m_strModel = QStringLiteral("M32");
    text.m_items.AddTail(MakeTextItem(QStringLiteral("AB")));
    text.m_items.AddTail(MakeShapeItem(kItemLine));
    text.m_items.AddTail(MakeTextItem(QStringLiteral("C\rD"), kItemCurvedText));
    files.push_back(SaveFace(text));

    files.push_back(SaveFace(*MakeEveryKindFace()));

    // Version 101 with an old model code, a narrow face name and a 1-bit image.
    GlfBytes old;
    old.i32(101).nstr("K74").raw(GlfBytes().face().b.mid(14)).count(2).newClass("CItem");
    GlfBytes::Item image;
    image.kind = kItemImage;
    image.imageWidth = 16;
    image.imageHeight = 2;
    image.byteCount = 4;
    image.bits = QByteArray::fromHex("0ff0f00f");
    old.item(image, 101).count(0);
    GlfBytes::Item textItem;
    textItem.kind = kItemText;
    old.classRef(1).item(textItem, 101).count(2).newClass("CChar").chr({});
    old.classRef(4).u16('x').nstr("Arial").f64(9).f64(100).f64(100).f64(9).f64(0).i32(1).i32(0).i32(1).i32(0).f64(0);
    files.push_back(old.b);
    return files;
}
