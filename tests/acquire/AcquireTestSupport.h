// What the import dialog's and the photo download's tests share: pictures on disk, the dialog in
// a temporary program folder, and the fake photo-order service.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "acquire/ImageImportDlg.h"
#include "tests/support/TestSupport.h"

// Readable strings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Writes picture to path in the format its extension names; fails the test when it cannot.
void WritePicture(const QString& path, const QImage& picture);
// A colour picture of one colour, a grey picture of one value, a black and white picture.
QImage ColourPicture(int width, int height, QRgb colour = qRgb(200, 40, 40));
QImage GreyPicture(int width, int height, int value = 100);
QImage MonoPicture(int width, int height);

// Which way the 24 x 24 picture of a quarter-turn button turns: 1 clockwise, -1 counter-clockwise,
// 0 neither. Three quarters of a circle from the top with the head at its end, pointing on: the
// arc passes the upper quadrant it comes from, the other upper quadrant is open, and the head
// rises above the end of the arc (at the left for clockwise, at the right otherwise).
int TurnOfPicture(const QPixmap& picture);

// The import dialog over a temporary program folder whose image folder is "images".
class ImportDialogFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString ImageFolder() const { return program.File(QStringLiteral("images")); }
    QString ImagePath(const QString& name) const { return ImageFolder() + u'/' + name; }
    // The dialog after its initialisation, shown.
    CImageImportDlg& Open();
    // Selects the list entry as the operator would; false when the list has none of that name.
    bool Choose(const QString& name);
    // A click on the list entry of that name, as the operator chooses a file; false when the list
    // has none of that name or the click did not select it.
    bool Click(const QString& name);
    // A paint of the whole dialog.
    void Draw();
    // True when the dialog shows nothing but one colour over the preview rectangle.
    bool PreviewIsBlank(const RECT& rect);

    TempProgramFolder program;
    RecordingSink messages;
    std::unique_ptr<CImageImportDlg> dialog;

private:
    QString m_savedFolder;
};

// The photo-order service: a Python HTTPS server on 127.0.0.1 with certificates made by openssl
// for "photo.test", signed by a CA of its own; a second CA signs nothing that the server shows.
class FakePhotoService {
public:
    FakePhotoService();
    ~FakePhotoService();
    bool IsRunning() const { return m_port > 0; }
    int Port() const { return m_port; }
    QString CaFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString OtherCaFile() const { return m_dir.filePath(QStringLiteral("other-ca.pem")); }
    QString Error() const { return m_error; }

    // Routes by request target without its query: status and body of the reply.
    void SetRoutes(const QJsonObject& routes);
    static QJsonObject Route(int status, const QByteArray& body);
    // The requests received since the last ClearLog, oldest first.
    QJsonArray Requests() const;
    void ClearLog();

private:
    bool Run(const QStringList& arguments);
    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;
    QString m_error;
};
