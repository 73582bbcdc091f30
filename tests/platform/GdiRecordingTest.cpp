#include <gtest/gtest.h>

#include "tests/platform/GdiTestUtil.h"

TEST(GdiRecording, LogsPrimitivesInLogicalUnitsWithTheirObjects)
{
    CRecordingDC dc(200, 100, 32);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(42333, 42333);
    dc.SetViewportExt(10000, 10000);

    CPen pen;
    LOGBRUSH lb {BS_SOLID, RGB(255, 160, 160), nullptr};
    const DWORD dashes[] = {100, 50};
    pen.ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 30, &lb, 2, dashes);
    CBrush brush(RGB(1, 2, 3));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(100, 200, 3000, 1500);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);

    CFont font;
    font.CreateFont(
        -352, 0, 900, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0, QStringLiteral("Helvetica"));
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(RGB(64, 64, 160));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    dc.TextOut(500, 600, QStringLiteral("A"));
    dc.SelectObject(oldFont);

    CRecordingDC src(4, 4, 1);
    dc.SetStretchBltMode(HALFTONE);
    dc.StretchBlt(10, 20, 300, 400, &src, 0, 0, 4, 4, SRCAND);

    ASSERT_EQ(dc.Records().size(), 3u);
    const GdiRecord& rect = dc.Records()[0];
    EXPECT_EQ(rect.op, QStringLiteral("Rectangle"));
    EXPECT_EQ(rect.points, (std::vector<POINT> {{100, 200}, {3000, 1500}}));
    EXPECT_EQ(rect.pen.elpPenStyle, PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT);
    EXPECT_EQ(rect.pen.elpWidth, 30u);
    EXPECT_EQ(rect.pen.elpColor, RGB(255, 160, 160));
    EXPECT_EQ(rect.pen.elpStyleEntry, (std::vector<DWORD> {100, 50}));
    EXPECT_EQ(rect.brush.lbStyle, BS_SOLID);
    EXPECT_EQ(rect.brush.lbColor, RGB(1, 2, 3));

    const GdiRecord& text = dc.Records()[1];
    EXPECT_EQ(text.op, QStringLiteral("TextOut"));
    EXPECT_EQ(text.text, QStringLiteral("A"));
    EXPECT_EQ(text.points, (std::vector<POINT> {{500, 600}}));
    EXPECT_EQ(text.font.lfHeight, -352);
    EXPECT_EQ(text.font.lfEscapement, 900);
    EXPECT_EQ(text.font.lfWeight, FW_BOLD);
    EXPECT_EQ(text.font.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(text.font.lfFaceName, QStringLiteral("Helvetica"));
    EXPECT_EQ(text.textColor, RGB(64, 64, 160));
    EXPECT_EQ(text.bkMode, TRANSPARENT);
    EXPECT_EQ(text.textAlign, TA_BASELINE | TA_CENTER);
    EXPECT_EQ(text.pen.elpPenStyle, PS_SOLID);  // the stock pen is back

    const GdiRecord& blit = dc.Records()[2];
    EXPECT_EQ(blit.op, QStringLiteral("StretchBlt"));
    EXPECT_EQ(blit.rop, SRCAND);
    EXPECT_EQ(blit.stretchMode, HALFTONE);
    EXPECT_EQ(blit.points, (std::vector<POINT> {{10, 20}, {300, 400}}));
    EXPECT_EQ(blit.source, (std::vector<POINT> {{0, 0}, {4, 4}}));
    EXPECT_EQ(blit.sourceBitsPixel, 1);
    EXPECT_EQ(blit.sourceWidth, 4);

    // The recording context draws as well.
    EXPECT_EQ(dc.Surface().BitsPixel(), 32);
    EXPECT_NE(dc.GetPixel(100, 200), RGB(255, 255, 255));
    EXPECT_EQ(dc.RecordsOf(QStringLiteral("TextOut")).size(), 1u);
}
