// The benchmarks' face-sized scene: 30 short text items in two faces and four sizes, 20 lines,
// rectangles and ellipses (some filled, dotted, rounded or arcs), a 1-bit and a grey image.
#pragma once

#include <memory>
#include <vector>

#include "model/Item.h"
#include "model/Stamper.h"

namespace bench {

// The scene's items: 30 text items, then 20 shapes, then the two images.
inline std::vector<std::unique_ptr<CItem>> SceneItems()
{
    std::vector<std::unique_ptr<CItem>> items;
    const QString words[] = {QStringLiteral("Quarnefold Stamps"), QStringLiteral("Inkrune 1344"),
        QStringLiteral("Approved"), QStringLiteral("Paid with thanks"), QStringLiteral("Rubber & Die Co.")};
    for (int i = 0; i < 30; ++i) {
        auto item = std::make_unique<CItem>();
        item->m_nKind = kItemText;
        item->m_rect = RECT {200 + (i % 2) * 2700, 150 + (i / 2) * 300, 2700 + (i % 2) * 2700, 450 + (i / 2) * 300};
        auto marker = std::make_unique<CChar>();
        marker->m_strFace = QStringLiteral("Arial");
        marker->m_dSize = 8;
        marker->m_dLeading = 9.6;
        item->m_chars.AddTail(marker.release());
        for (QChar ch : words[i % 5]) {
            auto c = std::make_unique<CChar>();
            c->m_nCode = ch.unicode();
            c->m_strFace = i % 3 == 0 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
            c->m_dSize = 6 + (i % 4) * 2;
            c->m_dLeading = c->m_dSize * 1.2;
            c->m_bBold = i % 4 == 1;
            item->m_chars.AddTail(c.release());
        }
        items.push_back(std::move(item));
    }
    for (int i = 0; i < 20; ++i) {
        auto item = std::make_unique<CItem>();
        item->m_nKind = kItemLine + i % 3;
        int x = 150 + (i % 5) * 1100, y = 150 + (i / 5) * 1100;
        item->m_rect = RECT {x, y, x + 900, y + 700};
        item->m_dThickness = 0.2 + 0.1 * (i % 4);
        item->m_nCornerStyle = i % 2;
        item->m_bFill = i % 7 == 3;
        item->m_nArcDir = i % 9 == 4 ? 10 : 1;
        if (i % 6 == 5) {
            item->m_dStartAngle = 30;
            item->m_dEndAngle = 250;
        }
        if (i % 5 == 2) {
            item->m_dRadiusX = 1.5;
            item->m_dRadiusY = 1.0;
        }
        items.push_back(std::move(item));
    }
    // A 30 x 20 mm 1-bit picture at 600 dpi and a 20 x 15 mm grey one from 400 x 300 pixels.
    auto mono = std::make_unique<CItem>();
    mono->m_nKind = kItemImage;
    mono->m_rect = RECT {300, 1200, 3300, 3200};
    mono->m_nImageWidth = 709;
    mono->m_nImageHeight = 472;
    int stride = int(ImageRowBytes(709, false));
    BYTE* bits = mono->AllocImage(stride * 472);
    for (int y = 0; y < 472; ++y)
        for (int b = 0; b < stride; ++b)
            bits[y * stride + b] = BYTE(((y / 8) % 2) ? 0xF0 : 0x0F);
    items.push_back(std::move(mono));
    auto grey = std::make_unique<CItem>();
    grey->m_nKind = kItemImage;
    grey->m_bGreyImage = 1;
    grey->m_rect = RECT {3400, 2200, 5400, 3700};
    grey->m_nImageWidth = 400;
    grey->m_nImageHeight = 300;
    BYTE* g = grey->AllocImage(400 * 300 * 4);
    for (int i = 0; i < 400 * 300; ++i) {
        g[i * 4] = g[i * 4 + 1] = g[i * 4 + 2] = BYTE((i % 400) * 255 / 399);
        g[i * 4 + 3] = 0;
    }
    items.push_back(std::move(grey));
    return items;
}

// The scene on a face that holds it, with the canvas margin a new document gets (10 mm in each
// direction); its model code M32 gives it the date window.
inline std::unique_ptr<CStamper> SceneFace()
{
    auto face = std::make_unique<CStamper>();
    face->m_strModel = QStringLiteral("M32");
    face->m_nWidth = 5690;
    face->m_nHeight = 4660;
    face->m_nCanvasWidth = face->m_nWidth + 1000;
    face->m_nCanvasHeight = face->m_nHeight + 1000;
    for (auto& item : SceneItems())
        face->m_items.AddTail(item.release());
    return face;
}

}  // namespace bench
