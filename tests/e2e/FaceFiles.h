// .glf documents as the sessions write and read them, through the program's own file code.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "model/Stamper.h"

// The document at path; null when it cannot be read (error, when given, says why).
std::unique_ptr<CStamper> ReadFaceFile(const QString& path, QString* error = nullptr);

// The bytes of a document of model with one text item holding text and, when asked, a rectangle
// around it.
QByteArray FaceFileWithText(const QString& model, const QString& text, bool rectangle = false);

// The text of a text item without its start marker and paragraph marks.
QString ItemText(const CItem& item);
