// What the .glf reader and the face drawing must hold to on any input: no crash, no overflow and
// no read outside the data (the sanitizers watch that), the same result from memory and through a
// device, a file that loads writes bytes that load and write again unchanged, and a face that
// loads draws on every road: die, label, dot-check strip and exported face, the screen with grid,
// trackers and caret, and the proof page.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// False when the input broke the round trip.
bool GlfReaderHoldsOn(const std::uint8_t* data, std::size_t size);

// Loads the input and, when it is a face, draws it on every road, the rasters as files in folder
// (ending in '/'). A face whose model has no die is drawn at a model of the table chosen by the
// input's size. Needs the standard model table and a Qt GUI application.
void DrawLoadedFace(const std::uint8_t* data, std::size_t size, const QString& folder);
