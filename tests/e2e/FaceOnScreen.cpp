#include "tests/e2e/FaceOnScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;
// The grid's fine and coarse lines.
constexpr QRgb kFineGrid = 0xF0F0F0u;
constexpr QRgb kCoarseGrid = 0xDCDCDCu;

QRgb Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

bool IsGrid(QRgb c)
{
    return c == kFineGrid || c == kCoarseGrid;
}

// Centres of the runs of neighbouring positions whose count reaches half the largest count.
std::vector<double> Lines(const std::vector<int>& counts)
{
    const int most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    std::vector<double> lines;
    if (most < 4)
        return lines;
    for (size_t i = 0; i < counts.size();) {
        if (counts[i] * 2 < most) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < counts.size() && counts[end] * 2 >= most)
            ++end;
        lines.push_back((double(i) + double(end - 1)) / 2.0);
        i = end;
    }
    return lines;
}

// The lines of one axis: those at step, 2 step, ... below extent.
bool FitAxis(
    const std::vector<double>& lines, int extent, int step, double offset, double* origin, double* scale)
{
    const int expected = (extent - 1) / step;
    if (expected < 2 || int(lines.size()) != expected)
        return false;
    *scale = (lines.back() - lines.front()) / double(step * (expected - 1));
    *origin = offset + lines.front() - *scale * step;
    return *scale > 0;
}

} // namespace

QPoint FaceMap::ToScreen(int x, int y) const
{
    return QPoint(int(std::lround(x0 + sx * x)), int(std::lround(y0 + sy * y)));
}

QRect FaceMap::Rect() const
{
    return QRect(ToScreen(0, 0), ToScreen(width, height) - QPoint(1, 1));
}

QRect WhiteArea(const QImage& shot, const QRect& within)
{
    const QRect area = within & shot.rect();
    std::vector<int> rows(size_t(area.height()), 0), columns(size_t(area.width()), 0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (Rgb(shot, area.x() + x, area.y() + y) == kWhite) {
                ++rows[size_t(y)];
                ++columns[size_t(x)];
            }
    // The longest run of mostly white lines; the face's own lines (grid, frames) are short gaps.
    auto span = [](const std::vector<int>& counts, int length) {
        constexpr int kGap = 4;
        int bestFirst = -1, bestLast = -1, first = -1, last = -1;
        for (int i = 0; i < int(counts.size()); ++i) {
            if (counts[size_t(i)] * 10 < length * 3)
                continue;
            if (first < 0 || i - last > kGap + 1)
                first = i;
            last = i;
            if (last - first > bestLast - bestFirst) {
                bestFirst = first;
                bestLast = last;
            }
        }
        return std::pair { bestFirst, bestLast };
    };
    const auto [top, bottom] = span(rows, area.width());
    const auto [left, right] = span(columns, area.height());
    if (top < 0 || left < 0)
        return QRect();
    return QRect(area.x() + left, area.y() + top, right - left + 1, bottom - top + 1);
}

std::optional<FaceMap> FindFace(const QImage& shot, const QRect& within, int width, int height, int step)
{
    const QRect area = within & shot.rect();
    std::vector<int> columns(size_t(area.width()), 0), rows(size_t(area.height()), 0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (IsGrid(Rgb(shot, area.x() + x, area.y() + y))) {
                ++columns[size_t(x)];
                ++rows[size_t(y)];
            }
    FaceMap map;
    map.width = width;
    map.height = height;
    if (!FitAxis(Lines(columns), width, step, area.x(), &map.x0, &map.sx)
        || !FitAxis(Lines(rows), height, step, area.y(), &map.y0, &map.sy))
        return std::nullopt;
    return map;
}

std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture, const QRect& within)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    struct Dot {
        int x, y;
        QRgb rgb;
    };
    std::vector<Dot> dots;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (qAlpha(source.pixel(x, y)) == 255)
                dots.push_back({ x, y, source.pixel(x, y) & 0xFFFFFFu });
    if (dots.empty())
        return std::nullopt;
    // The dots that stand out from the others first, so that most places fail at once.
    std::stable_sort(
        dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return qGray(a.rgb) < qGray(b.rgb); });
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24
            && std::abs(qBlue(a) - qBlue(b)) <= 24;
    };
    const QRect area = within & shot.rect();
    const int allowed = int(dots.size()) / 20;
    for (int top = area.top(); top + source.height() <= area.bottom() + 1; ++top)
        for (int left = area.left(); left + source.width() <= area.right() + 1; ++left) {
            int misses = 0;
            for (const Dot& d : dots)
                if (!near(Rgb(shot, left + d.x, top + d.y), d.rgb) && ++misses > allowed)
                    break;
            if (misses <= allowed)
                return QPoint(left + source.width() / 2, top + source.height() / 2);
        }
    return std::nullopt;
}

int DarkPixels(const QImage& shot, const QRect& within)
{
    const QRect area = within & shot.rect();
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 96)
                ++dark;
    return dark;
}
