// What the .glf reader and the face drawing must hold to on any input: no crash, no overflow and
// no read outside the data (the sanitizers watch that), the same result from memory and through a
// device, a file that loads writes bytes that load and write again unchanged, and a face that
// loads draws on every road: die, label, dot-check strip and exported face, the screen with grid,
// trackers and caret, and the proof page (the fuzz target takes one road per input).
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// False when the input broke the round trip.
bool GlfReaderHoldsOn(const std::uint8_t* data, std::size_t size);

// The roads a loaded face is drawn on.
enum class GlfRoad {
    diePass0, diePass1, labelPass0, labelPass1, exportedFace, dotCheck,
    screen,        // grid, face and date window
    screenEdited,  // everything selected, the last item current and a text edited at its end
    proofPage,
    count
};

// Loads the input and, when it is a face, draws it on every road, the rasters as files in folder
// (ending in '/'). A face whose model has no die is drawn at a model of the table chosen by the
// input's size. Needs the standard model table and a Qt GUI application.
void DrawLoadedFace(const std::uint8_t* data, std::size_t size, const QString& folder);
// The same on one road, which choice picks (the die's passes less often than the others); on the
// screen road its bits 5 and 6 show the grid and the scale.
void DrawLoadedFace(const std::uint8_t* data, std::size_t size, const QString& folder, std::uint8_t choice);

// The road for an input that is drawn on one only, from a hash of all its bytes: whichever inputs
// the fuzzer keeps and mutates, the roads are taken in the proportions of their slots.
std::uint8_t RoadOfInput(const std::uint8_t* data, std::size_t size);
