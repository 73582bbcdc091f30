// Faces for the model tests, the fuzz seeds and the benchmark.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "model/Stamper.h"

// A text character with the attributes a typed one gets.
CChar* MakeChar(char16_t code, double size = 12.0, const QString& face = QStringLiteral("Arial"));
// A text item (kind 1 or 2) holding the start marker and text.
CItem* MakeTextItem(const QString& text, int kind = kItemText);
// A shape item (kind 3 to 5).
CItem* MakeShapeItem(int kind);
// An image item with a recognisable byte pattern: grey 4 bytes per pixel (fourth byte 0),
// else 1 bit per pixel in rows padded to 16 bits.
CItem* MakeImageItem(int width, int height, bool grey);

// A face of model M60 without items, with values other than the defaults in its stored fields.
std::unique_ptr<CStamper> MakeFace();
// MakeFace() with one item of every kind, a 1-bit and a grey image, and unusual
// values in the items' stored fields.
std::unique_ptr<CStamper> MakeEveryKindFace();

// The bytes of a .glf document of face.
QByteArray SaveFace(CStamper& face);
// Reads a .glf document; throws CArchiveException. version gets the version word.
std::unique_ptr<CStamper> LoadFace(const QByteArray& bytes, int* version = nullptr);

// A few valid files of different shapes: empty, text, every kind, version 101, old model code.
std::vector<QByteArray> GlfSeedFiles();
