// The index label: a small picture of the face on the label of the model's tray, with the model
// code beside it when the settings ask for it (CGlyphoryDoc::RenderLabelTiff).
#pragma once

#include <QString>

// A label kind: its key, the label's size in mm for a landscape face (width at least the
// height) and for any other, when the raster is turned afterwards, the size of the face's place
// on it (for the model code's position), and the kinds whose code is centred at mid-height and
// that get a white left margin.
struct LabelKind {
    enum Turn { Never, WhenNotLandscape, WhenLandscape };
    const char16_t* key;  // "A_Label" ... "G_Label"
    double landscapeWidth, landscapeHeight;
    double otherWidth, otherHeight;
    Turn turn;
    double placeLong, placeShort;  // mm
    bool centred;
    bool leftMargin;
};

// The kind of a model's label (exact codes); nullptr for a model without one.
const LabelKind* FindLabelKind(const QString& model);
// The fraction of its size the face is drawn at on the label.
double LabelFaceScale(const QString& model, int printQNum);

struct LabelPoint {
    double x, y;  // mm from the label's left and top edges
};
// Where the model code stands on a label of w x h mm (as drawn, before turning).
LabelPoint LabelCodePosition(const LabelKind& kind, bool landscape, double w, double h);
