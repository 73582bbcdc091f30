#include "output/Convert.h"

#include <QFile>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "app/AppState.h"
#include "imaging/Tiff.h"
#include "imaging/TiffFormat.h"
#include "output/FaceRaster.h"

namespace {

constexpr BYTE kDieFirst[6] = {0, 48, 80, 152, 168, 255};
constexpr BYTE kDieSecond[6] = {0, 140, 255, 255, 255, 255};
constexpr BYTE kLabelDotCheck[6] = {255, 80, 0, 0, 0, 0};
constexpr BYTE kLabelPurpleFirst[6] = {128, 0, 0, 0, 0, 0};
constexpr BYTE kLabelPurpleSecond[6] = {96, 0, 0, 0, 0, 0};
constexpr BYTE kLabelFirst[6] = {255, 128, 0, 0, 0, 0};
constexpr BYTE kLabelSecond[6] = {255, 0, 0, 0, 0, 0};

// The wait cursor while a file is converted, where there is a screen to show it on.
class WaitCursor {
public:
    WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

// Rows of the ramp's start by model: the dies with a top margin start lower.
int RampModelOffset(const QString& model)
{
    if (model == u"MV70")
        return 1819;
    if (model == u"MV66")
        return 875;
    if (model == u"MV80")
        return 926;
    if (model == u"MW82")
        return 920;
    return 0;
}

}  // namespace

CConvert::CConvert() = default;
CConvert::~CConvert() = default;

BOOL CConvert::Convert(const QString& path, BOOL bSecondPass, BOOL bDotCheck)
{
    m_bSecondPass = bSecondPass ? 1 : 0;
    m_bDotCheck = bDotCheck ? 1 : 0;
    WaitCursor wait;
    m_strPath = path;
    if (!LoadTiff())
        return FALSE;
    MarkRings();
    return WriteTiff();
}

BOOL CConvert::LoadTiff()
{
    CTiff tiff;
    m_pBitmap = tiff.LoadTiff(m_strPath);
    m_levels.clear();
    m_nWidth = m_nHeight = 0;
    if (!m_pBitmap)
        return FALSE;
    m_nResolution = tiff.GetXResolution();
    m_nWidth = m_pBitmap->Width();
    m_nHeight = m_pBitmap->Height();
    m_levels.assign(std::size_t(m_nWidth) * std::size_t(m_nHeight), BYTE(m_nLevels - 1));
    ReadBitmapBits();
    return TRUE;
}

void CConvert::ReadBitmapBits()
{
    if (!m_pBitmap)
        return;
    for (int y = 0; y < m_nHeight; ++y) {
        const BYTE* bits = m_pBitmap->Row(y);
        BYTE* levels = m_levels.data() + std::size_t(y) * std::size_t(m_nWidth);
        for (int x0 = 0; x0 < m_nWidth; x0 += 8) {
            const BYTE byte = bits[x0 >> 3];
            if (byte == 0xFF)
                continue;
            const int end = std::min(x0 + 8, m_nWidth);
            for (int x = x0; x < end; ++x)
                if (byte == 0x00 || !(byte & (0x80 >> (x - x0))))
                    levels[x] = 0;
        }
    }
}

void CConvert::MarkRings()
{
    if (!m_pBitmap || m_nWidth <= 0)
        return;
    // Bit planes of 64 dots a word, the leftmost dot in the most significant bit, 1 for a dot
    // already reached. A sweep reaches the unreached dots inside the border that have a reached
    // neighbour.
    using Word = std::uint64_t;
    const int words = (m_nWidth + 63) / 64, bytes = (m_nWidth + 7) / 8;
    std::vector<Word> reached(std::size_t(words) * std::size_t(m_nHeight), 0);
    auto plane = [&](std::vector<Word>& p, int y) { return p.data() + std::size_t(y) * std::size_t(words); };
    for (int y = 0; y < m_nHeight; ++y) {
        const BYTE* bits = m_pBitmap->Row(y);
        Word* row = plane(reached, y);
        for (int j = 0; j < bytes; ++j)
            row[j / 8] |= Word(BYTE(~bits[j])) << (56 - 8 * (j % 8));
    }
    std::vector<Word> inside(std::size_t(words), 0);
    for (int x = 1; x < m_nWidth - 1; ++x)
        inside[std::size_t(x / 64)] |= Word(1) << (63 - x % 64);
    // Each dot with the dots left and right of it.
    auto spread = [&](const Word* row, int k) {
        const Word left = k > 0 ? row[k - 1] << 63 : 0, right = k + 1 < words ? row[k + 1] >> 63 : 0;
        return row[k] | (row[k] >> 1) | left | (row[k] << 1) | right;
    };
    std::vector<Word> next = reached;
    for (int level = 0; level < m_nLevels - 2; ++level) {
        for (int y = 1; y + 1 < m_nHeight; ++y) {
            const Word* above = plane(reached, y - 1);
            const Word* row = plane(reached, y);
            const Word* below = plane(reached, y + 1);
            Word* out = plane(next, y);
            BYTE* levels = m_levels.data() + std::size_t(y) * std::size_t(m_nWidth);
            for (int k = 0; k < words; ++k) {
                const Word near = spread(above, k) | spread(row, k) | spread(below, k);
                const Word fresh = near & inside[std::size_t(k)] & ~row[k];
                if (!fresh)
                    continue;
                out[k] |= fresh;
                for (Word bits = fresh; bits; bits &= bits - 1)
                    levels[k * 64 + 63 - std::countr_zero(bits)] = BYTE(level + 1);
            }
        }
        reached = next;
    }
}

BYTE CConvert::LevelToGray(int level) const
{
    const int i = std::clamp(level, 0, 5);
    if (m_nMode == 0)
        return m_bSecondPass ? kDieSecond[i] : kDieFirst[i];
    if (m_bDotCheck)
        return kLabelDotCheck[i];
    if (PurpleInk)
        return m_bSecondPass ? kLabelPurpleSecond[i] : kLabelPurpleFirst[i];
    return m_bSecondPass ? kLabelSecond[i] : kLabelFirst[i];
}

BYTE CConvert::DieRampValue(int row)
{
    const int e = (DieBitmapHeight - DieFaceHeightDots) / 2 - 10;
    const long long h = (long long)row - e - RampModelOffset(DieModelCode);
    // Without a face height there is nothing to spread the ramp over.
    const double step = DieFaceHeightDots > 0 ? 32.0 / DieFaceHeightDots : 0.0;
    return BYTE(unsigned(96 - TruncToInt(double(h) * step)) & 0xFF);
}

BOOL CConvert::WriteTiff()
{
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return FALSE;
    const bool die = m_nMode == 0;
    BYTE gray[6];
    for (int level = 0; level < 6; ++level)
        gray[level] = LevelToGray(level);
    // Levels are 0 to 5 by construction.
    auto fillRow = [&](int y, BYTE* out) {
        const BYTE* levels = m_levels.data() + std::size_t(y) * std::size_t(m_nWidth);
        if (!die) {
            for (int x = 0; x < m_nWidth; ++x)
                out[x] = gray[levels[x]];
            return;
        }
        BYTE row[6];
        std::copy(gray, gray + 6, row);
        if (!m_bSecondPass)
            row[2] = row[3] = row[4] = DieRampValue(y);
        for (int x = 0; x < m_nWidth; ++x)
            out[x] = row[levels[m_nWidth - 1 - x]];
    };
    return WriteTiffFile(QFile::encodeName(m_strPath).constData(),
                         BuildGreyTiffHeader(m_nWidth, m_nHeight, m_nResolution), m_nHeight,
                         std::size_t(m_nWidth), fillRow)
               ? TRUE
               : FALSE;
}
