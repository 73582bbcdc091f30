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
