// Kit images for the kit's tests, made and read through the kit's own entry points.
#pragma once

#include <QRgb>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "platform/imagekit/KitExports.h"

// Owns a kit image and frees it with IKFreeMemory.
class Image {
public:
    Image() = default;
    explicit Image(HIKIMAGE handle) : m_handle(handle) {}
    Image(Image&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Image& operator=(Image&& other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Image()
    {
        if (m_handle)
            IKFreeMemory(m_handle);
    }
    HIKIMAGE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // The two-word record that some operations take.
    const IKIMAGEREC* record()
    {
        m_record = {m_handle, 0};
        return &m_record;
    }

private:
    HIKIMAGE m_handle = nullptr;
    IKIMAGEREC m_record{};
};

// Rows of '#' (black) and '.' (white) as a 1-bit image.
Image MonoImage(const std::vector<std::string>& rows);
// width x height colour pixels, rows top first.
Image ColourImage(int width, int height, const std::vector<QRgb>& pixels);
// Grey values, rows top first, made grey by the kit's own conversion.
Image GreyImage(int width, int height, const std::vector<int>& values);

IKIMAGEINFO Info(HIKIMAGE image);
// Pixels through IKBitmapFromDib: rows of '#' and '.' for a 1-bit image.
std::vector<std::string> MonoRows(HIKIMAGE image);
// Colour pixels through IKBitmapFromDib, rows top first.
std::vector<QRgb> ColourPixels(HIKIMAGE image);
// Grey values (the red channel of IKBitmapFromDib's 32-bit bitmap).
std::vector<int> GreyValues(HIKIMAGE image);

QByteArray ReadBytes(const QString& path);
