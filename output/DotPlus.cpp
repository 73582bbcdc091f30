#include "output/DotPlus.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Word = InkPlane::Word;

// A row or column of n taken in a stage's direction: index i of the walk gives the position.
int Walk(bool fromEnd, int n, int i) { return fromEnd ? n - 1 - i : i; }

bool Empty(const Word* row, int words) { return std::all_of(row, row + words, [](Word w) { return w == 0; }); }

// Word k of a row with the pixel d places to the right (Ahead) or left (Behind) of each pixel in its
// place; pixels from outside the row are 0 (white, unmarked). 0 < d < 64.
Word Ahead(const Word* row, int k, int words, int d)
{
    return (row[k] << d) | (k + 1 < words ? row[k + 1] >> (64 - d) : 0);
}

Word Behind(const Word* row, int k, int d) { return (row[k] >> d) | (k > 0 ? row[k - 1] << (64 - d) : 0); }

// The pixels of a word reached from its seeds by moving right (towards the less significant bits)
// or left through the pixels of pass, seeds included.
Word FillRight(Word seeds, Word pass)
{
    for (int d = 1; d < 64; d *= 2) {
        seeds |= pass & (seeds >> d);
        pass &= pass >> d;
    }
    return seeds;
}

Word FillLeft(Word seeds, Word pass)
{
    for (int d = 1; d < 64; d *= 2) {
        seeds |= pass & (seeds << d);
        pass &= pass << d;
    }
    return seeds;
}

}  // namespace

CDotPlus::CDotPlus() = default;
CDotPlus::~CDotPlus() = default;

// A white dot is marked when the n dots before it in the walk are black and the one before those
// is white or lies before the walk's start: 64 columns at a time.
InkPlane CDotPlus::MarkVerticalRuns(const InkPlane& base, const Stage& stage)
{
    const int height = base.Height(), words = base.Words(), n = stage.runLength;
    InkPlane marks(base.Width(), height);
    const Word* run[4];
    for (int i = n; i < height; ++i) {
        // A run needs ink in the row just before.
        if (Empty(base.Row(Walk(stage.fromEnd, height, i - 1)), words))
            continue;
        const Word* at = base.Row(Walk(stage.fromEnd, height, i));
        const Word* before = i > n ? base.Row(Walk(stage.fromEnd, height, i - n - 1)) : nullptr;
        for (int d = 1; d <= n; ++d)
            run[d - 1] = base.Row(Walk(stage.fromEnd, height, i - d));
        Word* out = marks.Row(Walk(stage.fromEnd, height, i));
        for (int k = 0; k < words; ++k) {
            Word m = ~at[k] & (before ? ~before[k] : ~Word(0));
            for (int d = 0; d < n; ++d)
                m &= run[d][k];
            out[k] = m;
        }
        out[words - 1] &= base.LastMask();
    }
    return marks;
}

// The same along the rows: from the right end (mark left of the run) or from the left end.
InkPlane CDotPlus::MarkHorizontalRuns(const InkPlane& base, const Stage& stage)
{
    const int height = base.Height(), words = base.Words(), n = stage.runLength;
    InkPlane marks(base.Width(), height);
    for (int y = 0; y < height; ++y) {
        const Word* row = base.Row(y);
        if (Empty(row, words))
            continue;
        Word* out = marks.Row(y);
        for (int k = 0; k < words; ++k) {
            // The word and the one the run may reach into: after it from the end, before it else.
            const Word at = row[k];
            Word m;
            if (stage.fromEnd) {
                const Word next = k + 1 < words ? row[k + 1] : 0;
                m = ~at & ~((at << (n + 1)) | (next >> (63 - n)));
                for (int d = 1; d <= n; ++d)
                    m &= (at << d) | (next >> (64 - d));
            } else {
                const Word previous = k > 0 ? row[k - 1] : 0;
                m = ~at & ~((at >> (n + 1)) | (previous << (63 - n)));
                for (int d = 1; d <= n; ++d)
                    m &= (at >> d) | (previous << (64 - d));
            }
            out[k] = m;
        }
        out[words - 1] &= base.LastMask();
    }
    return marks;
}

// Visiting the marks in row order and removing them at once gives the same as deciding all on the
// marks as they were: a mark is only removed when no mark is next to it, so its removal changes no
// other mark's count. Removed: no mark among the 8 neighbours and fewer than 3 of the 4 direct
// neighbours black in reference.
void CDotPlus::FilterMarks(InkPlane& marks, const InkPlane& reference)
{
    if (reference.Width() != marks.Width() || reference.Height() != marks.Height())
        return;
    const int height = marks.Height(), words = marks.Words();
    const std::vector<Word> none(static_cast<std::size_t>(words), 0);
    std::vector<Word> above = none;  // the row above as it was before filtering
    std::vector<Word> row(static_cast<std::size_t>(words));
    for (int y = 0; y < height; ++y) {
        std::memcpy(row.data(), marks.Row(y), std::size_t(words) * sizeof(Word));
        const Word* below = y + 1 < height ? marks.Row(y + 1) : none.data();
        const Word* inkAbove = y > 0 ? reference.Row(y - 1) : none.data();
        const Word* inkBelow = y + 1 < height ? reference.Row(y + 1) : none.data();
        const Word* ink = reference.Row(y);
        Word* out = marks.Row(y);
        for (int k = 0; k < words; ++k) {
            if (!row[k])
                continue;
            auto around = [&](const Word* r) { return r[k] | Behind(r, k, 1) | Ahead(r, k, words, 1); };
            const Word near = around(above.data()) | around(below) | Behind(row.data(), k, 1) |
                              Ahead(row.data(), k, words, 1);
            const Word left = Behind(ink, k, 1), right = Ahead(ink, k, words, 1);
            const Word up = inkAbove[k], down = inkBelow[k];
            const Word threeInked = (left & right & (up | down)) | (up & down & (left | right));
            out[k] = row[k] & ~(~near & ~threeInked);
        }
        above.swap(row);
    }
}

// Each row walked left to right and then right to left: from the dot after a mark, dots are marked
// while the base is white there and black on the checked side (the row below, or above). A mark
// ends the extension before it and starts one after it; dots marked in the first walk count as
// marks in the second.
void CDotPlus::ExtendVerticalMarks(InkPlane& marks, const InkPlane& base, const Stage& stage)
{
    const int height = marks.Height(), words = marks.Words();
    const int side = stage.fromEnd ? 1 : -1;
    for (int y = 0; y < height; ++y) {
        Word* row = marks.Row(y);
        if (y + side < 0 || y + side >= height || Empty(row, words))
            continue;
        const Word* at = base.Row(y);
        const Word* beside = base.Row(y + side);
        // The carry: whether the last dot of the word before is marked, so that the next may grow.
        // Words without marks and without a carry change nothing.
        Word carry = 0;
        for (int k = 0; k < words; ++k) {
            if (row[k] | carry) {
                const Word pass = ~at[k] & beside[k] & ~row[k];
                row[k] |= FillRight(((row[k] >> 1) | (carry << 63)) & pass, pass);
            }
            carry = row[k] & 1;
        }
        carry = 0;
        for (int k = words - 1; k >= 0; --k) {
            if (row[k] | carry) {
                const Word pass = ~at[k] & beside[k] & ~row[k];
                row[k] |= FillLeft(((row[k] << 1) | carry) & pass, pass);
            }
            carry = row[k] >> 63;
        }
    }
}

// Each column walked bottom to top and then top to bottom, all columns at once: the same rule,
// the checked side the column on the right (or left).
void CDotPlus::ExtendHorizontalMarks(InkPlane& marks, const InkPlane& base, const Stage& stage)
{
    const int height = marks.Height(), words = marks.Words();
    // Per column: extending, and whether the dot before was marked.
    std::vector<Word> extending(static_cast<std::size_t>(words)), previousMarked(extending);
    for (bool bottomToTop : {true, false}) {
        std::fill(extending.begin(), extending.end(), 0);
        std::fill(previousMarked.begin(), previousMarked.end(), 0);
        for (int i = 0; i < height; ++i) {
            const int y = Walk(bottomToTop, height, i);
            const Word* at = base.Row(y);
            Word* row = marks.Row(y);
            for (int k = 0; k < words; ++k) {
                const Word marked = row[k], open = extending[std::size_t(k)] | previousMarked[std::size_t(k)];
                if (!(marked | open))
                    continue;
                const Word beside = stage.fromEnd ? Ahead(at, k, words, 1) : Behind(at, k, 1);
                Word grown = open & ~marked & ~at[k] & beside;
                if (k == words - 1)
                    grown &= base.LastMask();
                row[k] = marked | grown;
                extending[std::size_t(k)] = grown;
                previousMarked[std::size_t(k)] = marked;
            }
        }
    }
}

void CDotPlus::Combine(InkPlane& base, const InkPlane& marks)
{
    for (int y = 0; y < base.Height(); ++y) {
        Word* row = base.Row(y);
        const Word* add = marks.Row(y);
        for (int k = 0; k < base.Words(); ++k)
            row[k] |= add[k];
    }
}

void CDotPlus::RunStage(InkPlane& base, const Stage& stage)
{
    InkPlane vertical = MarkVerticalRuns(base, stage);
    FilterMarks(vertical, base);
    ExtendVerticalMarks(vertical, base, stage);
    Combine(base, vertical);
    InkPlane horizontal = MarkHorizontalRuns(base, stage);
    FilterMarks(horizontal, base);
    ExtendHorizontalMarks(horizontal, base, stage);
    Combine(base, horizontal);
}

void CDotPlus::FilterMarks(CBitmap* marks, const CBitmap* reference)
{
    if (!marks || !reference || reference->Width() != marks->Width() || reference->Height() != marks->Height() ||
        marks->BitsPixel() != 1 || reference->BitsPixel() != 1)
        return;
    InkPlane plane(*marks);
    FilterMarks(plane, InkPlane(*reference));
    plane.StoreInto(*marks);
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

void CDotPlus::Process(CBitmap* bitmap)
{
    if (!bitmap || bitmap->IsNull() || bitmap->BitsPixel() != 1)
        return;
    InkPlane plane(*bitmap);
    for (const Stage& stage : kStages)
        RunStage(plane, stage);
    plane.StoreInto(*bitmap);
}
