// Drawing a face-sized scene: 30 text runs, 20 shapes, a 1-bit and a grey image, into the 600-dpi
// 1-bit die raster (1344 x 1100 dots, both output passes) and into a screen bitmap at 100 % zoom.
// Text runs are drawn character by character with the item fonts and measuring, as the boxed
// layout does: each character measured twice, its font made twice, its metrics read and drawn.
// The same items as a face of their own are painted as the view paints: an off-screen buffer of
// the client size filled white, mapped to the face, grid, face and date window, then one blit.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstring>

#include "app/AppState.h"
#include "model/Item.h"
#include "model/Stamper.h"
#include "platform/gdi/Gdi.h"

namespace {

// The scene's items: 30 text items, then 20 shapes, then the two images.
std::vector<std::unique_ptr<CItem>> SceneItems()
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
std::unique_ptr<CStamper> SceneFace()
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

struct Scene {
    std::vector<std::unique_ptr<CItem>> texts, shapes, images;

    Scene()
    {
        for (auto& item : SceneItems()) {
            auto& kind = item->m_nKind == kItemText ? texts : item->m_nKind == kItemImage ? images : shapes;
            kind.push_back(std::move(item));
        }
    }

    static void DrawRun(CDC* dc, const CItem& item)
    {
        UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
        int x = item.m_rect.left;
        for (const CChar* c : item.m_chars)
            if (c->m_nCode)
                item.GetCharExtent(dc, c);
        for (const CChar* c : item.m_chars) {
            std::unique_ptr<CFont> font = item.CreateCharFont(dc, c);
            CFont* old = dc->SelectObject(font.get());
            TEXTMETRIC tm;
            dc->GetTextMetrics(&tm);
            dc->SelectObject(old);
        }
        for (const CChar* c : item.m_chars) {
            if (!c->m_nCode)
                continue;
            int w = item.GetCharExtent(dc, c).cx;
            std::unique_ptr<CFont> font = item.CreateCharFont(dc, c);
            CFont* old = dc->SelectObject(font.get());
            int oldMode = dc->SetBkMode(TRANSPARENT);
            COLORREF oldColor = dc->SetTextColor(item.CharColor(*c));
            dc->TextOut(x, item.m_rect.top, QString(QChar(char16_t(c->m_nCode))));
            dc->SetTextColor(oldColor);
            dc->SetBkMode(oldMode);
            dc->SelectObject(old);
            x += w;
        }
        dc->SetTextAlign(oldAlign);
    }

    void Draw(CDC* dc) const
    {
        bool secondPass = RenderForOutput && RenderPass;
        if (!secondPass)
            for (const auto& t : texts)
                DrawRun(dc, *t);
        for (const auto& s : shapes) {
            if (secondPass && s->m_nMode == 0)
                continue;
            switch (s->m_nKind) {
            case kItemLine: s->DrawLine(dc); break;
            case kItemRectangle: s->DrawRectangle(dc); break;
            default: s->DrawEllipse(dc); break;
            }
        }
        for (const auto& i : images)
            i->DrawImage(dc);
    }
};

struct Raster {
    CDC dc;
    CBitmap bitmap;
    Raster(int w, int h, int bpp)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(w, h, 1, UINT(bpp), nullptr);
        dc.SelectObject(&bitmap);
    }
};

void BM_FaceOutputBothPasses(benchmark::State& state)
{
    Scene scene;
    Raster die(1344, 1100, 1);
    for (auto _ : state) {
        for (int pass : {0, 1}) {
            die.dc.SetMapMode(MM_TEXT);
            die.dc.FillSolidRect(0, 0, 1344, 1100, RGB(255, 255, 255));
            die.dc.SetMapMode(MM_ANISOTROPIC);
            die.dc.SetWindowExt(42333, 42333);
            die.dc.SetViewportExt(10000, 10000);
            RenderForOutput = 1;
            RenderPass = pass;
            scene.Draw(&die.dc);
            RenderForOutput = RenderPass = 0;
        }
    }
}
BENCHMARK(BM_FaceOutputBothPasses)->Unit(benchmark::kMillisecond);

void BM_FaceScreenPaint(benchmark::State& state)
{
    // A 1200 x 900 view at zoom 1.0: the canvas (face plus 10 mm) fitted to the window.
    Scene scene;
    const int w = 1200, h = 900;
    Raster window(w, h, 32);
    const double fit = std::min(double(w) / 6690, double(h) / 5660);
    const int d = int(10000 / fit / 1.0);
    for (auto _ : state) {
        CBitmap buffer;
        buffer.CreateCompatibleBitmap(&window.dc, w, h);
        CDC mem;
        mem.CreateCompatibleDC(&window.dc);
        CBitmap* old = mem.SelectObject(&buffer);
        mem.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
        mem.SetMapMode(MM_ANISOTROPIC);
        mem.SetViewportExt(10000, 10000);
        mem.SetWindowExt(d, d);
        mem.SetViewportOrg(int(500 * fit), int(500 * fit));
        scene.Draw(&mem);
        mem.SetMapMode(MM_TEXT);
        mem.SetViewportOrg(0, 0);
        window.dc.BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
        mem.SelectObject(old);
    }
}
BENCHMARK(BM_FaceScreenPaint)->Unit(benchmark::kMillisecond);

// The view's client area and the mapping it gives its buffer: the canvas fitted to the client
// area and multiplied by the zoom; above 1.0 the face sits in the canvas margin and the canvas is
// scrolled to its middle, else the face is centred in the client area.
constexpr int kClientWidth = 1600, kClientHeight = 1000;

void PrepareView(CDC& dc, const CStamper& face, double zoom)
{
    const double fit = std::min(double(kClientWidth) / face.m_nCanvasWidth, double(kClientHeight) / face.m_nCanvasHeight);
    const int d = int(10000 / fit / zoom);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(10000, 10000);
    dc.SetWindowExt(d, d);
    SIZE offset;
    POINT scroll {0, 0};
    if (zoom > 1.0) {
        offset = SIZE {(face.m_nCanvasWidth - face.m_nWidth) / 2, (face.m_nCanvasHeight - face.m_nHeight) / 2};
        SIZE canvas {face.m_nCanvasWidth, face.m_nCanvasHeight};
        dc.LPtoDP(&canvas);
        scroll = POINT {(canvas.cx - kClientWidth) / 2, (canvas.cy - kClientHeight) / 2};
    } else {
        SIZE client {kClientWidth, kClientHeight};
        dc.DPtoLP(&client);
        offset = SIZE {(client.cx - face.m_nWidth) / 2, (client.cy - face.m_nHeight) / 2};
    }
    dc.LPtoDP(&offset);
    dc.SetViewportOrg(offset.cx - scroll.x, offset.cy - scroll.y);
}

// One paint of the view at the zoom factor range(0) / 100: buffer, white fill, mapping, grid
// lines, face, date window, blit.
void BM_ViewPaint(benchmark::State& state)
{
    std::unique_ptr<CStamper> face = SceneFace();
    const double zoom = state.range(0) / 100.0;
    Raster window(kClientWidth, kClientHeight, 32);
    for (auto _ : state) {
        CBitmap buffer;
        buffer.CreateCompatibleBitmap(&window.dc, kClientWidth, kClientHeight);
        CDC mem;
        mem.CreateCompatibleDC(&window.dc);
        CBitmap* old = mem.SelectObject(&buffer);
        mem.FillSolidRect(0, 0, kClientWidth, kClientHeight, RGB(255, 255, 255));
        PrepareView(mem, *face, zoom);
        face->DrawGrid(&mem, TRUE, FALSE);
        face->Draw(&mem);
        face->DrawDateArea(&mem);
        mem.SetMapMode(MM_TEXT);
        mem.SetViewportOrg(0, 0);
        window.dc.BitBlt(0, 0, kClientWidth, kClientHeight, &mem, 0, 0, SRCCOPY);
        mem.SelectObject(old);
    }
}
BENCHMARK(BM_ViewPaint)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The blit of the same buffer alone, the floor under every paint.
void BM_ViewBlitOnly(benchmark::State& state)
{
    Raster window(kClientWidth, kClientHeight, 32);
    Raster buffer(kClientWidth, kClientHeight, 32);
    for (auto _ : state)
        window.dc.BitBlt(0, 0, kClientWidth, kClientHeight, &buffer.dc, 0, 0, SRCCOPY);
}
BENCHMARK(BM_ViewBlitOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MinimumFontSize = 8.0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
