// What the program must produce for a face, computed in the test through the program's own
// rendering, grading and merging.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "model/Stamper.h"

// The payload of the raster frame that printing face as a die sends: its two passes rendered at
// 600 dpi, graded and merged, in lines of 1344 bytes. work is a folder for the job files. Empty
// when a step fails.
std::vector<unsigned char> ExpectedDieRaster(std::unique_ptr<CStamper> face, const QString& work);

// The bytes of the TIFF export of face (the plain face at 600 dpi); empty when none is written.
QByteArray ExpectedFaceTiff(std::unique_ptr<CStamper> face, const QString& work);

// The bytes of the reserve file that Ctrl+Shift+Alt+R writes for face: its die, pass 0, at 600 dpi.
QByteArray ExpectedReserveFile(std::unique_ptr<CStamper> face, const QString& work);

// The payload of the raster frame that the reserve window's Thermal Print sends when face is its
// one entry, reserved by a program that printed nothing before.
std::vector<unsigned char> ExpectedReserveBatchRaster(std::unique_ptr<CStamper> face, const QString& work);
