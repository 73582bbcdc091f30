#include "output/Convert.h"

#include <QFile>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "app/AppState.h"
#include "imaging/MonoBits.h"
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

namespace {

// For each byte of 1-bit dots, eight bytes in memory order with 0xFF where the byte's bit is set,
// the most significant bit first: the mask that writes the levels of eight dots at once.
const std::array<std::uint64_t, 256> kDotMask = [] {
    static_assert(std::endian::native == std::endian::little);
    std::array<std::uint64_t, 256> t {};
    for (int byte = 0; byte < 256; ++byte)
        for (int k = 0; k < 8; ++k)
            if (byte & (0x80 >> k))
                t[std::size_t(byte)] |= std::uint64_t(0xFF) << (8 * k);
    return t;
}();

constexpr std::uint64_t Eight(BYTE level) { return 0x0101010101010101ull * level; }

// Sets the levels of the dots of a byte's set bits to level: eight at once where eight fit.
void SetLevels(BYTE* levels, int x, int width, unsigned byte, BYTE level)
{
    if (x + 8 <= width) {
        std::uint64_t eight;
        std::memcpy(&eight, levels + x, 8);
        const std::uint64_t mask = kDotMask[byte];
        eight = (eight & ~mask) | (Eight(level) & mask);
        std::memcpy(levels + x, &eight, 8);
        return;
    }
    for (int k = 0; x + k < width; ++k)
        if (byte & (0x80u >> k))
            levels[x + k] = level;
}

}  // namespace

void CConvert::ReadBitmapBits()
{
    if (!m_pBitmap)
        return;
    // Every black dot to level 0, eight at a time; all-white bytes are skipped, as the levels start
    // at 5.
    for (int y = 0; y < m_nHeight; ++y) {
        const BYTE* bits = m_pBitmap->Row(y);
        BYTE* levels = m_levels.data() + std::size_t(y) * std::size_t(m_nWidth);
        for (int x = 0; x < m_nWidth; x += 8)
            if (const BYTE byte = bits[x >> 3]; byte != 0xFF)
                SetLevels(levels, x, m_nWidth, BYTE(~byte), 0);
    }
}

void CConvert::MarkRings()
{
    if (!m_pBitmap || m_nWidth <= 0)
        return;
    // A bit plane of 64 dots a word (InkPlane), 1 for a dot already reached, black dots first. A
    // sweep reaches the unreached dots inside the border that have a reached neighbour. The rows
    // are updated as the sweep passes, as the spreads of the rows around each were taken before.
    using Word = InkPlane::Word;
    InkPlane reached(*m_pBitmap);
    const int words = reached.Words();
    std::vector<Word> inside(static_cast<std::size_t>(words), 0);
    for (int x = 1; x < m_nWidth - 1; ++x)
        inside[std::size_t(x / 64)] |= Word(1) << (63 - x % 64);
    // Each dot with the dots left and right of it, for three rows at a time.
    std::vector<Word> spreads(3 * static_cast<std::size_t>(words));
    auto spread = [&](int y, Word* out) {
        const Word* row = reached.Row(y);
        for (int k = 0; k < words; ++k)
            out[k] = row[k] | FromLeft(row, k) | FromRight(row, k, words);
    };
    for (int level = 0; level < m_nLevels - 2; ++level) {
        if (m_nHeight < 3)
            break;
        Word* above = spreads.data();
        Word* at = above + words;
        Word* below = at + words;
        spread(0, above);
        spread(1, at);
        for (int y = 1; y + 1 < m_nHeight; ++y) {
            spread(y + 1, below);
            Word* row = reached.Row(y);
            BYTE* levels = m_levels.data() + std::size_t(y) * std::size_t(m_nWidth);
            for (int k = 0; k < words; ++k) {
                const Word fresh = (above[k] | at[k] | below[k]) & inside[std::size_t(k)] & ~row[k];
                if (!fresh)
                    continue;
                row[k] |= fresh;
                for (Word bits = fresh; bits; bits &= bits - 1)
                    levels[k * 64 + 63 - std::countr_zero(bits)] = BYTE(level + 1);
            }
            std::swap(above, at);
            std::swap(at, below);
        }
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
    // Levels are 0 to 5 by construction. Eight dots of level 5 at once, the common case away from
    // the ink; die rows mirrored.
    const int width = m_nWidth;
    constexpr std::uint64_t kEightFives = 0x0505050505050505ull;
    auto fillRow = [&](int y, BYTE* __restrict out) {
        const BYTE* __restrict levels = m_levels.data() + std::size_t(y) * std::size_t(width);
        BYTE row[6];
        std::copy(gray, gray + 6, row);
        if (die && !m_bSecondPass)
            row[2] = row[3] = row[4] = DieRampValue(y);
        const std::uint64_t eightWhite = 0x0101010101010101ull * row[5];
        // Output dot x takes level `from + step x`.
        const BYTE* from = die ? levels + width - 1 : levels;
        const std::ptrdiff_t step = die ? -1 : 1;
        int x = 0;
        for (; x + 8 <= width; x += 8, from += 8 * step) {
            std::uint64_t eight;
            std::memcpy(&eight, die ? from - 7 : from, 8);
            if (eight == kEightFives) {
                std::memcpy(out + x, &eightWhite, 8);
                continue;
            }
            for (int k = 0; k < 8; ++k)
                out[x + k] = row[from[k * step]];
        }
        for (; x < width; ++x, from += step)
            out[x] = row[*from];
    };
    return WriteTiffFile(QFile::encodeName(m_strPath).constData(),
                         BuildGreyTiffHeader(m_nWidth, m_nHeight, m_nResolution), m_nHeight,
                         std::size_t(m_nWidth), fillRow)
               ? TRUE
               : FALSE;
}
