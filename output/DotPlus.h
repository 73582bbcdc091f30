// CDotPlus: thickens the thin strokes of the first-pass die raster in place. Three stages, with
// run lengths 1, 2 and 3, each add one dot beside the strokes exactly that thick: first next to
// vertical runs (horizontal strokes), then next to horizontal runs (vertical strokes), each set of
// added dots filtered and extended along the stroke's edge before it is merged. A one-dot line
// ends four dots thick; strokes of four dots or more are left as they are.
//
// The work is done on whole 64-bit words of black pixels (InkPlane), 64 columns or 64 dots of a
// row at a time; in a marks plane a set bit is a dot to add.
#pragma once

#include <memory>

#include "imaging/MonoBits.h"
#include "platform/gdi/Bitmap.h"

class CDotPlus {
public:
    CDotPlus();
    virtual ~CDotPlus();
    CDotPlus(const CDotPlus&) = delete;
    CDotPlus& operator=(const CDotPlus&) = delete;

    // Thickens bitmap (1-bit) in place; its bits past the width stay as they were.
    void Process(CBitmap* bitmap);

    // Removes the marks (black in marks) that have fewer than two marks in their 3 x 3 block
    // (themselves counted) and fewer than three black direct neighbours in reference; in row order,
    // at once.
    static void FilterMarks(CBitmap* marks, const CBitmap* reference);
    // Black wherever a or b is black; null when they differ in size.
    static std::unique_ptr<CBitmap> AndBitmaps(const CBitmap* a, const CBitmap* b);
    static void CopyBits(const CBitmap* source, CBitmap* destination);

    struct Stage {
        int runLength;
        // Stages 1 and 3 walk columns bottom to top and rows right to left, marking above and left
        // of the runs and checking below and right when extending; stage 2 the other way round.
        bool fromEnd;
    };
    static constexpr Stage kStages[3] = {{1, true}, {2, false}, {3, true}};

    // The steps of a stage on word planes (ink or marks, 1 set).
    static InkPlane MarkVerticalRuns(const InkPlane& base, const Stage& stage);
    static InkPlane MarkHorizontalRuns(const InkPlane& base, const Stage& stage);
    static void FilterMarks(InkPlane& marks, const InkPlane& reference);
    static void ExtendVerticalMarks(InkPlane& marks, const InkPlane& base, const Stage& stage);
    static void ExtendHorizontalMarks(InkPlane& marks, const InkPlane& base, const Stage& stage);
    // base := base OR marks.
    static void Combine(InkPlane& base, const InkPlane& marks);
    static void RunStage(InkPlane& base, const Stage& stage);
};
