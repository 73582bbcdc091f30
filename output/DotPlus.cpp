#include "output/DotPlus.h"

#include <cstring>
#include <vector>

#include "imaging/Tiff.h"

namespace {

// Bit of pixel x within its byte (most significant bit leftmost) and its inverse.
constexpr BYTE kMask[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
constexpr BYTE kInverse[8] = {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};

inline bool Black(const BYTE* row, int x) { return !(row[x >> 3] & kMask[x & 7]); }
inline void Mark(BYTE* row, int x) { row[x >> 3] &= kInverse[x & 7]; }
inline void Unmark(BYTE* row, int x) { row[x >> 3] |= kMask[x & 7]; }

// Black at (x, y); everything outside the bitmap is white.
inline bool BlackAt(const CBitmap& b, int x, int y)
{
    return x >= 0 && y >= 0 && x < b.Width() && y < b.Height() && Black(b.Row(y), x);
}

// The walk of a row or column of n pixels: index i of the walk gives the pixel.
inline int Walk(bool fromEnd, int n, int i) { return fromEnd ? n - 1 - i : i; }

// A mark extension walking along a line. A marked pixel ends the extension and lets its unmarked
// successor start one; an extending pixel is marked while the base is white at it and black on the
// checked side, else the extension stops.
struct Extension {
    bool extending = false;
    bool previousMarked = false;

    // Whether the pixel at this step becomes marked.
    bool Step(bool marked, bool canGrow)
    {
        if (marked) {
            extending = false;
            previousMarked = true;
            return false;
        }
        if (previousMarked)
            extending = true;
        previousMarked = false;
        if (!extending)
            return false;
        if (canGrow)
            return true;
        extending = false;
        return false;
    }
};

}  // namespace

CDotPlus::CDotPlus() = default;
CDotPlus::~CDotPlus() = default;

BOOL CDotPlus::NewMarksPlane(Plane slot, const CBitmap* like)
{
    auto plane = std::make_unique<CBitmap>();
    if (!like || !plane->CreateBitmap(like->Width(), like->Height(), 1, 1, nullptr))
        return FALSE;
    std::memset(plane->Bits(), 0xFF, plane->ByteCount());
    m_planes[slot] = std::move(plane);
    return TRUE;
}

BOOL CDotPlus::MarkVerticalRuns(const Stage& stage)
{
    const CBitmap* base = m_planes[stage.base].get();
    if (!base || !NewMarksPlane(stage.vertical, base))
        return FALSE;
    CBitmap& marks = *m_planes[stage.vertical];
    const int width = base->Width(), height = base->Height(), n = stage.runLength;
    const int bytes = (width + 7) / 8;
    const BYTE last = width % 8 ? BYTE(0xFF << (8 - width % 8)) : BYTE(0xFF);
    // Eight columns at a time: a white dot is marked when the n dots before it in the walk are
    // black and the one before those is white or lies before the walk's start.
    for (int i = n; i < height; ++i) {
        const BYTE* in = base->Row(Walk(stage.fromEnd, height, i));
        BYTE* out = marks.Row(Walk(stage.fromEnd, height, i));
        const BYTE* before = i > n ? base->Row(Walk(stage.fromEnd, height, i - n - 1)) : nullptr;
        for (int j = 0; j < bytes; ++j) {
            BYTE m = in[j] & (before ? before[j] : 0xFF) & (j == bytes - 1 ? last : 0xFF);
            for (int k = 1; k <= n && m; ++k)
                m &= BYTE(~base->Row(Walk(stage.fromEnd, height, i - k))[j]);
            out[j] &= BYTE(~m);
        }
    }
    return TRUE;
}

BOOL CDotPlus::MarkHorizontalRuns(const Stage& stage)
{
    const CBitmap* base = m_planes[stage.base].get();
    if (!base || !NewMarksPlane(stage.horizontal, base))
        return FALSE;
    CBitmap& marks = *m_planes[stage.horizontal];
    const int width = base->Width(), height = base->Height();
    for (int y = 0; y < height; ++y) {
        const BYTE* in = base->Row(y);
        BYTE* out = marks.Row(y);
        int run = 0;
        for (int i = 0; i < width;) {
            const int x = Walk(stage.fromEnd, width, i);
            // Whole bytes of one colour: white ones without a run before them mark nothing, black
            // ones lengthen the run.
            const bool byteStart = stage.fromEnd ? (x & 7) == 7 : (x & 7) == 0;
            if (byteStart && (stage.fromEnd ? x >= 7 : x + 8 <= width)) {
                const BYTE whole = in[x >> 3];
                if ((whole == 0xFF && run == 0) || whole == 0x00) {
                    run = whole == 0x00 ? run + 8 : 0;
                    i += 8;
                    continue;
                }
            }
            if (Black(in, x)) {
                ++run;
            } else {
                if (run == stage.runLength)
                    Mark(out, x);
                run = 0;
            }
            ++i;
        }
    }
    return TRUE;
}

void CDotPlus::FilterMarks(CBitmap* marks, const CBitmap* reference)
{
    if (!marks || !reference || reference->Width() != marks->Width() || reference->Height() != marks->Height())
        return;
    const int width = marks->Width(), height = marks->Height();
    for (int y = 0; y < height; ++y) {
        BYTE* row = marks->Row(y);
        for (int x = 0; x < width; ++x) {
            if ((x & 7) == 0 && row[x >> 3] == 0xFF && x + 8 <= width) {
                x += 7;
                continue;
            }
            if (!Black(row, x))
                continue;
            int near = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near += BlackAt(*marks, x + dx, y + dy) ? 1 : 0;
            if (near >= 2)
                continue;
            const int inked = int(BlackAt(*reference, x - 1, y)) + int(BlackAt(*reference, x + 1, y)) +
                              int(BlackAt(*reference, x, y - 1)) + int(BlackAt(*reference, x, y + 1));
            if (inked < 3)
                Unmark(row, x);
        }
    }
}

BOOL CDotPlus::ExtendVerticalMarks(const Stage& stage)
{
    CBitmap* marks = m_planes[stage.vertical].get();
    const CBitmap* base = m_planes[stage.base].get();
    if (!marks || !base)
        return FALSE;
    const int width = marks->Width(), height = marks->Height();
    const int side = stage.fromEnd ? 1 : -1;  // the row below, or above
    for (int y = 0; y < height; ++y) {
        BYTE* row = marks->Row(y);
        const BYTE* in = base->Row(y);
        for (bool leftToRight : {true, false}) {
            Extension extension;
            for (int i = 0; i < width;) {
                const int x = Walk(!leftToRight, width, i);
                // Bytes without marks change nothing while no extension runs.
                const bool byteStart = leftToRight ? (x & 7) == 0 && x + 8 <= width : (x & 7) == 7;
                if (byteStart && row[x >> 3] == 0xFF && !extension.extending && !extension.previousMarked) {
                    i += 8;
                    continue;
                }
                const bool marked = Black(row, x);
                if (extension.Step(marked, !marked && !Black(in, x) && BlackAt(*base, x, y + side)))
                    Mark(row, x);
                ++i;
            }
        }
    }
    return TRUE;
}

BOOL CDotPlus::ExtendHorizontalMarks(const Stage& stage)
{
    CBitmap* marks = m_planes[stage.horizontal].get();
    const CBitmap* base = m_planes[stage.base].get();
    if (!marks || !base)
        return FALSE;
    const int width = marks->Width(), height = marks->Height();
    const int side = stage.fromEnd ? 1 : -1;  // the column on the right, or on the left
    // Every column walked at once, bottom to top and then top to bottom; busy[j] tells whether an
    // extension of one of the eight columns of byte j is under way.
    std::vector<Extension> columns(static_cast<std::size_t>(width));
    std::vector<BYTE> busy(static_cast<std::size_t>((width + 7) / 8));
    for (bool bottomToTop : {true, false}) {
        std::fill(columns.begin(), columns.end(), Extension());
        std::fill(busy.begin(), busy.end(), BYTE(0));
        for (int i = 0; i < height; ++i) {
            const int y = Walk(bottomToTop, height, i);
            BYTE* row = marks->Row(y);
            const BYTE* in = base->Row(y);
            for (int j = 0; j < int(busy.size()); ++j) {
                if (row[j] == 0xFF && !busy[j])
                    continue;
                BYTE now = 0;
                for (int x = j * 8; x < std::min(width, j * 8 + 8); ++x) {
                    Extension& column = columns[std::size_t(x)];
                    const bool marked = Black(row, x);
                    if (column.Step(marked, !marked && !Black(in, x) && BlackAt(*base, x + side, y)))
                        Mark(row, x);
                    if (column.extending || column.previousMarked)
                        now |= kMask[x & 7];
                }
                busy[std::size_t(j)] = now;
            }
        }
    }
    return TRUE;
}

std::unique_ptr<CBitmap> CDotPlus::AndBitmaps(const CBitmap* a, const CBitmap* b)
{
    if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height() || a->BitsPixel() != 1 ||
        b->BitsPixel() != 1)
        return nullptr;
    auto result = std::make_unique<CBitmap>();
    if (!result->CreateBitmap(a->Width(), a->Height(), 1, 1, a->Bits()))
        return nullptr;
    BYTE* out = result->Bits();
    const BYTE* in = b->Bits();
    for (std::size_t i = 0, n = result->ByteCount(); i < n; ++i)
        out[i] &= in[i];
    return result;
}

void CDotPlus::CopyBits(const CBitmap* source, CBitmap* destination)
{
    if (!source || !destination || source->ByteCount() != destination->ByteCount())
        return;
    std::memcpy(destination->Bits(), source->Bits(), source->ByteCount());
}

BOOL CDotPlus::CombineStage(const Stage& stage)
{
    // The base holds the vertical marks already.
    m_planes[stage.result] = AndBitmaps(m_planes[stage.base].get(), m_planes[stage.horizontal].get());
    return m_planes[stage.result] != nullptr;
}

BOOL CDotPlus::RunStage(const Stage& stage)
{
    if (!MarkVerticalRuns(stage))
        return FALSE;
    FilterMarks(m_planes[stage.vertical].get(), m_planes[stage.base].get());
    if (!ExtendVerticalMarks(stage))
        return FALSE;
    m_planes[stage.base] = AndBitmaps(m_planes[stage.base].get(), m_planes[stage.vertical].get());
    if (!MarkHorizontalRuns(stage))
        return FALSE;
    FilterMarks(m_planes[stage.horizontal].get(), m_planes[stage.base].get());
    return ExtendHorizontalMarks(stage) && CombineStage(stage);
}

void CDotPlus::Process(CBitmap* bitmap)
{
    if (!bitmap || bitmap->IsNull())
        return;
    m_planes[kBase1] = CTiff::ToMonoBitmap(*bitmap);
    if (m_planes[kBase1] && RunStage(kStages[0]) && RunStage(kStages[1])) {
        CopyBits(m_planes[kResult2].get(), bitmap);
        m_planes[kBase3] = CTiff::ToMonoBitmap(*m_planes[kResult2]);
        if (m_planes[kBase3] && RunStage(kStages[2]))
            CopyBits(m_planes[kResult3].get(), bitmap);
    }
    for (auto& plane : m_planes)
        plane.reset();
}
