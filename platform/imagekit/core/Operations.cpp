#include "platform/imagekit/core/Operations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/imagekit/core/KitImage.h"

namespace imagekit {

namespace {

// Palette of a 1-bit picture as grey values.
void MonoGreys(const QImage& image, int grey[2])
{
    for (int i = 0; i < 2; ++i)
        grey[i] = i < image.colorCount() ? Grey(image.color(i)) : i * 255;
}

// Palette entry of a 1-bit picture whose grey value is nearest to c's.
int NearestMonoIndex(const QImage& image, QRgb c)
{
    int grey[2];
    MonoGreys(image, grey);
    int g = Grey(c);
    return std::abs(grey[1] - g) < std::abs(grey[0] - g) ? 1 : 0;
}

struct MonoPixel {
    static std::uint32_t Get(const uchar* line, int x) { return std::uint32_t(MonoBit(line, x)); }
    static void Set(uchar* line, int x, std::uint32_t v) { SetMonoBit(line, x, int(v)); }
};
struct GreyPixel {
    static std::uint32_t Get(const uchar* line, int x) { return line[x]; }
    static void Set(uchar* line, int x, std::uint32_t v) { line[x] = uchar(v); }
};
struct ColourPixel {
    static std::uint32_t Get(const uchar* line, int x) { return reinterpret_cast<const QRgb*>(line)[x]; }
    static void Set(uchar* line, int x, std::uint32_t v) { reinterpret_cast<QRgb*>(line)[x] = v; }
};

// dst(x, y) = src(sourceOf(x, y)), or fill where that lies outside the source.
template <class Pixel, class F>
void Remap(const QImage& src, QImage& dst, std::uint32_t fill, F sourceOf)
{
    const int w = src.width(), h = src.height();
    for (int y = 0; y < dst.height(); ++y) {
        uchar* out = dst.scanLine(y);
        for (int x = 0; x < dst.width(); ++x) {
            auto [sx, sy] = sourceOf(x, y);
            Pixel::Set(out, x, sx >= 0 && sx < w && sy >= 0 && sy < h ? Pixel::Get(src.constScanLine(sy), sx) : fill);
        }
    }
}

template <class F>
void RemapAny(const QImage& src, QImage& dst, std::uint32_t fill, F sourceOf)
{
    switch (KindOf(src)) {
    case Kind::Mono:
        Remap<MonoPixel>(src, dst, fill, sourceOf);
        break;
    case Kind::Grey:
        Remap<GreyPixel>(src, dst, fill, sourceOf);
        break;
    case Kind::Colour:
        Remap<ColourPixel>(src, dst, fill, sourceOf);
        break;
    case Kind::None:
        break;
    }
}

QImage SameFormat(const QImage& like, int width, int height)
{
    QImage image(width, height, like.format());
    if (!image.isNull() && like.format() == QImage::Format_Mono)
        image.setColorTable(like.colorTable());
    return image;
}

struct Tap {
    int index;
    double weight;
};

// For each of the to destination pixels, the source pixels it covers and their shares.
std::vector<std::vector<Tap>> AreaTaps(int from, int to)
{
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    const double scale = double(from) / double(to);
    for (int d = 0; d < to; ++d) {
        double start = double(std::int64_t(d) * from) / to;
        double end = double(std::int64_t(d + 1) * from) / to;
        int s1 = std::min(from, int(std::ceil(end)));
        for (int s = int(std::floor(start)); s < s1; ++s) {
            double overlap = std::min(end, double(s + 1)) - std::max(start, double(s));
            if (overlap > 0)
                taps[std::size_t(d)].push_back({s, overlap / scale});
        }
    }
    return taps;
}

int Rounded(double v) { return std::clamp(int(std::floor(v + 0.5)), 0, 255); }

}  // namespace

QImage ToGrey(const QImage& image)
{
    QImage grey(image.size(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    switch (KindOf(image)) {
    case Kind::Grey:
        return image.copy();
    case Kind::Mono: {
        int lut[2];
        MonoGreys(image, lut);
        for (int y = 0; y < image.height(); ++y) {
            const uchar* in = image.constScanLine(y);
            uchar* out = grey.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                out[x] = uchar(lut[MonoBit(in, x)]);
        }
        return grey;
    }
    case Kind::Colour:
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            uchar* out = grey.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                out[x] = uchar(Grey(in[x]));
        }
        return grey;
    case Kind::None:
        break;
    }
    return {};
}

QImage ToMono(const QImage& image, int threshold)
{
    QImage grey = ToGrey(image);
    QImage mono = NewMono(image.width(), image.height());
    if (grey.isNull() || mono.isNull())
        return {};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        uchar* out = mono.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            SetMonoBit(out, x, in[x] >= threshold ? 1 : 0);
    }
    return mono;
}

QImage Resized(const QImage& image, int width, int height)
{
    const Kind kind = KindOf(image);
    if (kind == Kind::None || width <= 0 || height <= 0)
        return {};
    const QImage source = kind == Kind::Mono ? ToGrey(image) : image;
    QImage result = kind == Kind::Mono ? NewMono(width, height) : QImage(width, height, image.format());
    if (source.isNull() || result.isNull())
        return {};
    const int channels = kind == Kind::Colour ? 3 : 1;
    const int sw = source.width(), sh = source.height();
    const auto columns = AreaTaps(sw, width);
    const auto rows = AreaTaps(sh, height);

    // Which destination rows each source row feeds, and the last source row of each.
    std::vector<std::vector<Tap>> feeds(static_cast<std::size_t>(sh));
    for (int d = 0; d < height; ++d)
        for (const Tap& t : rows[std::size_t(d)])
            feeds[std::size_t(t.index)].push_back({d, t.weight});

    std::vector<double> in(std::size_t(sw) * channels), across(std::size_t(width) * channels);
    std::map<int, std::vector<double>> open;  // destination rows being summed
    for (int sy = 0; sy < sh; ++sy) {
        if (feeds[std::size_t(sy)].empty())
            continue;
        const uchar* line = source.constScanLine(sy);
        for (int x = 0; x < sw; ++x) {
            if (channels == 1) {
                in[std::size_t(x)] = line[x];
            } else {
                QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                in[std::size_t(x) * 3] = qRed(c);
                in[std::size_t(x) * 3 + 1] = qGreen(c);
                in[std::size_t(x) * 3 + 2] = qBlue(c);
            }
        }
        for (int dx = 0; dx < width; ++dx)
            for (int c = 0; c < channels; ++c) {
                double sum = 0;
                for (const Tap& t : columns[std::size_t(dx)])
                    sum += t.weight * in[std::size_t(t.index) * channels + c];
                across[std::size_t(dx) * channels + c] = sum;
            }
        for (const Tap& f : feeds[std::size_t(sy)]) {
            std::vector<double>& acc = open[f.index];
            acc.resize(across.size(), 0.0);
            for (std::size_t i = 0; i < across.size(); ++i)
                acc[i] += f.weight * across[i];
            if (rows[std::size_t(f.index)].back().index != sy)
                continue;
            uchar* out = result.scanLine(f.index);
            for (int x = 0; x < width; ++x) {
                if (kind == Kind::Colour)
                    reinterpret_cast<QRgb*>(out)[x] =
                        qRgb(Rounded(acc[std::size_t(x) * 3]), Rounded(acc[std::size_t(x) * 3 + 1]),
                             Rounded(acc[std::size_t(x) * 3 + 2]));
                else if (kind == Kind::Grey)
                    out[x] = uchar(Rounded(acc[std::size_t(x)]));
                else
                    SetMonoBit(out, x, Rounded(acc[std::size_t(x)]) >= 128 ? 1 : 0);
            }
            open.erase(f.index);
        }
    }
    return result;
}

QImage Rotated(const QImage& image, int hundredths, QRgb fill, bool* quarterTurn)
{
    if (quarterTurn)
        *quarterTurn = false;
    const Kind kind = KindOf(image);
    if (kind == Kind::None)
        return {};
    const int angle = ((hundredths % 36000) + 36000) % 36000;
    const int w = image.width(), h = image.height();
    std::uint32_t fillValue = kind == Kind::Mono   ? std::uint32_t(NearestMonoIndex(image, fill))
                              : kind == Kind::Grey ? std::uint32_t(Grey(fill))
                                                   : (fill | 0xff000000u);
    struct At {
        int x, y;
    };
    if (angle == 0)
        return image.copy();
    if (angle == 9000 || angle == 27000) {
        QImage result = SameFormat(image, h, w);
        if (result.isNull())
            return result;
        if (angle == 9000)
            RemapAny(image, result, fillValue, [w](int x, int y) { return At{w - 1 - y, x}; });
        else
            RemapAny(image, result, fillValue, [h](int x, int y) { return At{y, h - 1 - x}; });
        if (quarterTurn)
            *quarterTurn = true;
        return result;
    }
    if (angle == 18000) {
        QImage result = SameFormat(image, w, h);
        if (!result.isNull())
            RemapAny(image, result, fillValue, [w, h](int x, int y) { return At{w - 1 - x, h - 1 - y}; });
        return result;
    }
    const double radians = angle / 100.0 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double bw = std::abs(w * c) + std::abs(h * s), bh = std::abs(w * s) + std::abs(h * c);
    const std::int64_t nw = std::max<std::int64_t>(1, std::int64_t(std::ceil(bw - 1e-6)));
    const std::int64_t nh = std::max<std::int64_t>(1, std::int64_t(std::ceil(bh - 1e-6)));
    if (!SizeAllowed(nw, nh))
        return {};
    QImage result = SameFormat(image, int(nw), int(nh));
    if (result.isNull())
        return result;
    // y runs downwards, so a counter-clockwise turn on screen maps (dx, dy) to
    // (dx c + dy s, -dx s + dy c); each destination pixel takes the source pixel under its centre.
    const double cx = w / 2.0, cy = h / 2.0, ncx = double(nw) / 2.0, ncy = double(nh) / 2.0;
    RemapAny(image, result, fillValue, [=](int x, int y) {
        double dx = x + 0.5 - ncx, dy = y + 0.5 - ncy;
        return At{int(std::floor(cx + dx * c - dy * s)), int(std::floor(cy + dx * s + dy * c))};
    });
    return result;
}

int LevelDelta(int level)
{
    level = std::clamp(level, -100, 100);
    return (level * 255 + (level >= 0 ? 50 : -50)) / 100;
}

QImage Levelled(const QImage& image, int level)
{
    const Kind kind = KindOf(image);
    if (kind == Kind::None)
        return {};
    QImage result = image.copy();
    if (kind == Kind::Mono || result.isNull())
        return result;
    uchar lut[256];
    const int delta = LevelDelta(level);
    for (int v = 0; v < 256; ++v)
        lut[v] = uchar(std::clamp(v + delta, 0, 255));
    for (int y = 0; y < result.height(); ++y) {
        uchar* line = result.scanLine(y);
        if (kind == Kind::Grey) {
            for (int x = 0; x < result.width(); ++x)
                line[x] = lut[line[x]];
        } else {
            QRgb* px = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < result.width(); ++x)
                px[x] = qRgb(lut[qRed(px[x])], lut[qGreen(px[x])], lut[qBlue(px[x])]);
        }
    }
    return result;
}

}  // namespace imagekit
