// CDotPlus: thickens the thin strokes of the first-pass die raster in place. Three stages, with
// run lengths 1, 2 and 3, each add one dot beside the strokes exactly that thick: first next to
// vertical runs (horizontal strokes), then next to horizontal runs (vertical strokes), each set of
// added dots filtered and extended along the stroke's edge before it is merged. A one-dot line
// ends four dots thick; strokes of four dots or more are left as they are.
//
// Planes are 1-bit bitmaps of the input's size; in a marks plane black is a dot to add.
#pragma once

#include <memory>

#include "platform/gdi/Bitmap.h"

class CDotPlus {
public:
    CDotPlus();
    virtual ~CDotPlus();
    CDotPlus(const CDotPlus&) = delete;
    CDotPlus& operator=(const CDotPlus&) = delete;

    // Thickens bitmap (1-bit) in place. Should a step fail, the bitmap keeps what was last copied
    // into it (the result of stage 2, or the input).
    void Process(CBitmap* bitmap);

    // Removes the marks that have fewer than two marks in their 3 x 3 block (themselves counted)
    // and fewer than three black direct neighbours in reference; in row order, at once.
    static void FilterMarks(CBitmap* marks, const CBitmap* reference);
    // Black wherever a or b is black; null when they differ in size.
    static std::unique_ptr<CBitmap> AndBitmaps(const CBitmap* a, const CBitmap* b);
    static void CopyBits(const CBitmap* source, CBitmap* destination);

private:
    enum Plane {
        kBase1, kVertical1, kHorizontal1,
        kBase2,  // the result of stage 1
        kVertical2, kHorizontal2, kResult2,
        kBase3, kVertical3, kHorizontal3, kResult3,
        kPlaneCount
    };
    struct Stage {
        int runLength;
        Plane base, vertical, horizontal, result;
        // Stages 1 and 3 walk columns bottom to top and rows right to left, marking above and left
        // of the runs and checking below and right when extending; stage 2 the other way round.
        bool fromEnd;
    };
    static constexpr Stage kStages[3] = {
        {1, kBase1, kVertical1, kHorizontal1, kBase2, true},
        {2, kBase2, kVertical2, kHorizontal2, kResult2, false},
        {3, kBase3, kVertical3, kHorizontal3, kResult3, true},
    };

    // The stage's steps in order; each is 0 when a plane it needs is missing.
    BOOL RunStage(const Stage& stage);
    BOOL MarkVerticalRuns(const Stage& stage);
    BOOL MarkHorizontalRuns(const Stage& stage);
    BOOL ExtendVerticalMarks(const Stage& stage);
    BOOL ExtendHorizontalMarks(const Stage& stage);
    BOOL CombineStage(const Stage& stage);
    // A white plane of the input's size into slot; FALSE when it cannot be made.
    BOOL NewMarksPlane(Plane slot, const CBitmap* like);

    std::unique_ptr<CBitmap> m_planes[kPlaneCount];
};
