// Drawing a face-sized scene: 30 text runs, 20 shapes, a 1-bit and a grey image, into the 600-dpi
// 1-bit die raster (1344 x 1100 dots, both output passes) and into a screen bitmap at 100 % zoom.
// Text runs are drawn character by character with the item fonts and measuring, as the boxed
// layout does: each character measured twice, its font made twice, its metrics read and drawn.
// The same items as a face of their own are painted as the view paints: an off-screen buffer of
// the client size filled white, mapped to the face, grid, face and date window, then one blit.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstring>

#include "SceneFace.h"
#include "app/AppState.h"
#include "model/Item.h"
#include "model/Stamper.h"
#include "platform/gdi/Gdi.h"

namespace {

struct Scene {
    std::vector<std::unique_ptr<CItem>> texts, shapes, images;

    Scene()
    {
        for (auto& item : bench::SceneItems()) {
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

// One paint through an off-screen buffer of w x h pixels: made, filled white, drawn by draw
// (mapping included), set back to pixels and blitted onto the window.
template <class Draw>
void PaintThroughBuffer(CDC& window, int w, int h, Draw&& draw)
{
    CBitmap buffer;
    buffer.CreateCompatibleBitmap(&window, w, h);
    CDC mem;
    mem.CreateCompatibleDC(&window);
    CBitmap* old = mem.SelectObject(&buffer);
    mem.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    draw(mem);
    mem.SetMapMode(MM_TEXT);
    mem.SetViewportOrg(0, 0);
    window.BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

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
    for (auto _ : state)
        PaintThroughBuffer(window.dc, w, h, [&](CDC& mem) {
            mem.SetMapMode(MM_ANISOTROPIC);
            mem.SetViewportExt(10000, 10000);
            mem.SetWindowExt(d, d);
            mem.SetViewportOrg(int(500 * fit), int(500 * fit));
            scene.Draw(&mem);
        });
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
    std::unique_ptr<CStamper> face = bench::SceneFace();
    const double zoom = state.range(0) / 100.0;
    Raster window(kClientWidth, kClientHeight, 32);
    for (auto _ : state)
        PaintThroughBuffer(window.dc, kClientWidth, kClientHeight, [&](CDC& mem) {
            PrepareView(mem, *face, zoom);
            face->DrawGrid(&mem, TRUE, FALSE);
            face->Draw(&mem);
            face->DrawDateArea(&mem);
        });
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
