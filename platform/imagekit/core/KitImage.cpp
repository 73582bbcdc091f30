#include "platform/imagekit/core/KitImage.h"

#include "platform/imagekit/core/Operations.h"

namespace imagekit {

Kind KindOf(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
        return Kind::Mono;
    case QImage::Format_Grayscale8:
        return Kind::Grey;
    case QImage::Format_RGB32:
        return Kind::Colour;
    default:
        return Kind::None;
    }
}

IKImageData* FromHandle(HIKIMAGE handle)
{
    if (!handle || handle->magic != IKImageData::kMagic || KindOf(handle->image) == Kind::None)
        return nullptr;
    return handle;
}

HIKIMAGE NewImage(QImage image, int dpiX, int dpiY)
{
    if (image.isNull() || KindOf(image) == Kind::None)
        return nullptr;
    auto* data = new IKImageData;
    data->image = std::move(image);
    data->dpiX = dpiX > 0 ? dpiX : 0;
    data->dpiY = dpiY > 0 ? dpiY : 0;
    return data;
}

void FreeImage(IKImageData* data)
{
    data->magic = 0;
    delete data;
}

namespace {

// A colour laid on white by its transparency.
QRgb OnWhite(QRgb c)
{
    int a = qAlpha(c);
    if (a == 255)
        return c | 0xff000000u;
    auto mix = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
}

bool IsGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

}  // namespace

QImage NewMono(int width, int height)
{
    QImage mono(width, height, QImage::Format_Mono);
    if (!mono.isNull())
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return mono;
}

QImage Normalise(const QImage& source, bool grey)
{
    if (source.isNull())
        return {};
    QImage result;
    switch (source.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: {
        result = source.convertToFormat(QImage::Format_Mono);
        QList<QRgb> table = result.colorTable();
        while (table.size() < 2)
            table.append(table.isEmpty() ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        table.resize(2);
        for (QRgb& c : table)
            c = OnWhite(c);
        result.setColorTable(table);
        return result;
    }
    case QImage::Format_Indexed8: {
        QList<QRgb> table = source.colorTable();
        bool allGrey = true;
        for (QRgb& c : table) {
            c = OnWhite(c);
            allGrey = allGrey && IsGrey(c);
        }
        table.resize(256, qRgb(0, 0, 0));
        result = QImage(source.size(), allGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        if (result.isNull())
            return result;
        for (int y = 0; y < source.height(); ++y) {
            const uchar* in = source.constScanLine(y);
            if (allGrey) {
                uchar* out = result.scanLine(y);
                for (int x = 0; x < source.width(); ++x)
                    out[x] = uchar(qRed(table[in[x]]));
            } else {
                QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
                for (int x = 0; x < source.width(); ++x)
                    out[x] = table[in[x]];
            }
        }
        return result;
    }
    case QImage::Format_Grayscale8:
        return source;
    case QImage::Format_Grayscale16:
        return source.convertToFormat(QImage::Format_Grayscale8);
    default:
        break;
    }
    if (source.hasAlphaChannel()) {
        result = source.convertToFormat(QImage::Format_ARGB32);
        if (result.isNull())
            return result;
        for (int y = 0; y < result.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x)
                line[x] = OnWhite(line[x]);
        }
        result.reinterpretAsFormat(QImage::Format_RGB32);
    } else {
        result = source.convertToFormat(QImage::Format_RGB32);
    }
    if (grey && !result.isNull())
        return ToGrey(result);
    return result;
}

}  // namespace imagekit
