#include "AcquireTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QListWidget>
#include <QTest>

#include "app/AppState.h"
#include "app/ImageKitBinding.h"

namespace {

// The kit of the build's program folder, bound once for the test program.
class KitEnvironment : public ::testing::Environment {
public:
    void SetUp() override { LoadImageKitLibraries(QStringLiteral(GLYPHORY_PROGRAM_DIR "/Lib/")); }
    void TearDown() override { FreeImageKitLibraries(); }
};
[[maybe_unused]] ::testing::Environment* const g_kit = ::testing::AddGlobalTestEnvironment(new KitEnvironment);

}  // namespace

void WritePicture(const QString& path, const QImage& picture)
{
    QImageWriter writer(path, QFileInfo(path).suffix().toLower().toLatin1());
    ASSERT_TRUE(writer.write(picture)) << path.toStdString() << ": " << writer.errorString().toStdString();
}

QImage ColourPicture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QImage GreyPicture(int width, int height, int value)
{
    QImage picture(width, height, QImage::Format_Grayscale8);
    picture.fill(qRgb(value, value, value));
    return picture;
}

QImage MonoPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    picture.fill(1);
    for (int x = 0; x < width / 2; ++x)
        picture.setPixel(x, 0, 0);
    return picture;
}

int TurnOfPicture(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    auto ink = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
    if (ink(16, 7) && !ink(7, 7) && ink(4, 9))
        return 1;
    if (ink(7, 7) && !ink(16, 7) && ink(19, 9))
        return -1;
    return 0;
}

void ImportDialogFixture::SetUp()
{
    m_savedFolder = AppSettings.FolderImage;
    ASSERT_TRUE(QDir().mkpath(ImageFolder()));
    AppSettings.FolderImage = ImageFolder();
}

void ImportDialogFixture::TearDown()
{
    dialog.reset();
    AppSettings.FolderImage = m_savedFolder;
}

CImageImportDlg& ImportDialogFixture::Open()
{
    dialog = std::make_unique<CImageImportDlg>();
    dialog->OnInitDialog();
    dialog->show();
    QApplication::processEvents();
    return *dialog;
}

bool ImportDialogFixture::Choose(const QString& name)
{
    const QList<QListWidgetItem*> found = dialog->m_listFiles->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    dialog->m_listFiles->setCurrentItem(found.first());
    return true;
}

bool ImportDialogFixture::Click(const QString& name)
{
    QListWidget* list = dialog->m_listFiles;
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
    return list->currentItem() == found.first() && found.first()->isSelected();
}

void ImportDialogFixture::Draw() { dialog->repaint(); }

bool ImportDialogFixture::PreviewIsBlank(const RECT& rect)
{
    const QImage shown =
        dialog->grab(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)).toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != shown.pixel(0, 0))
                return false;
    return true;
}

FakePhotoService::FakePhotoService()
{
    const QString dir = m_dir.path();
    QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the certificate extensions");
        return;
    }
    ext.write("subjectAltName=DNS:photo.test\nbasicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n");
    ext.close();
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    auto ca = [&](const QString& name, const QString& subject) {
        return Run(QStringList {QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                   QStringList {QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                                name + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                QStringLiteral("-subj"), subject, QStringLiteral("-addext"),
                                QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                                QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    };
    if (!ca(QStringLiteral("ca"), QStringLiteral("/CN=Photo Test CA")) ||
        !ca(QStringLiteral("other-ca"), QStringLiteral("/CN=Other Test CA")) ||
        !Run(QStringList {QStringLiteral("req"), QStringLiteral("-new")} + ec +
             QStringList {QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                          QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=photo.test")}) ||
        !Run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
              QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
              QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
              QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")}))
        return;

    SetRoutes({});
    m_server.setWorkingDirectory(dir);
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start(QStringLiteral("python3"),
                   {QStringLiteral(GLYPHORY_SOURCE_DIR "/tests/acquire/fake_photo_service.py"), QStringLiteral("--cert"),
                    m_dir.filePath(QStringLiteral("server.pem")), QStringLiteral("--key"),
                    m_dir.filePath(QStringLiteral("server.key")), QStringLiteral("--routes"),
                    m_dir.filePath(QStringLiteral("routes.json")), QStringLiteral("--log"),
                    m_dir.filePath(QStringLiteral("requests.jsonl"))});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("python3 did not start");
        return;
    }
    while (!m_server.canReadLine() && m_server.waitForReadyRead(15000)) {
    }
    const QByteArray line = m_server.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        m_error = QStringLiteral("the service did not start: ") + QString::fromUtf8(m_server.readAllStandardError());
        return;
    }
    m_port = line.mid(5).toInt();
}

FakePhotoService::~FakePhotoService()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

bool FakePhotoService::Run(const QStringList& arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir.path());
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl ") + arguments.join(u' ') + QStringLiteral(": ") +
                  QString::fromUtf8(openssl.readAll());
        return false;
    }
    return true;
}

void FakePhotoService::SetRoutes(const QJsonObject& routes)
{
    QFile file(m_dir.filePath(QStringLiteral("routes.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(routes).toJson());
}

QJsonObject FakePhotoService::Route(int status, const QByteArray& body)
{
    return QJsonObject {{QStringLiteral("status"), status},
                        {QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())}};
}

QJsonArray FakePhotoService::Requests() const
{
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    QJsonArray requests;
    if (!file.open(QIODevice::ReadOnly))
        return requests;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    }
    return requests;
}

void FakePhotoService::ClearLog() { QFile::remove(m_dir.filePath(QStringLiteral("requests.jsonl"))); }
