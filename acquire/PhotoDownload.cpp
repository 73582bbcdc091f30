// The Download button of the import dialog: the receipt number, the request to the photo-order
// service, the picture fetch into the dialog's folder, and the choice of the new file.
#include <QFile>
#include <QListWidget>
#include <QTemporaryFile>
#include <cstdio>

#include "acquire/HttpsClient.h"
#include "acquire/ImageImportDlg.h"
#include "acquire/InputPhotoNoDlg.h"
#include "acquire/KitImage.h"
#include "acquire/PhotoService.h"
#include "app/AppState.h"
#include "platform/codepage.h"
#include "platform/sink.h"

void CImageImportDlg::OnDownload()
{
    CInputPhotoNoDlg dialog(this);
    for (int i = 0; i < CInputPhotoNoDlg::kGroups; ++i)
        dialog.m_strReceiptPart[i] = m_strReceiptPart[i];
    if (dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < CInputPhotoNoDlg::kGroups; ++i)
        m_strReceiptPart[i] = dialog.m_strReceiptPart[i];

    const QString hash = MakeAuthHash();
    BOOL ok = FALSE;
    try {
        ok = RequestPhoto(hash, dialog.m_strReceiptNumber);
    } catch (const CInternetException& e) {
        e.ReportError();
        return;
    }
    if (!ok) {
        if (m_bDownloadUnreadable) {
            // The operator asked for another picture: the one chosen before is not imported in its place.
            {
                const QSignalBlocker block(m_listFiles);
                m_listFiles->clearSelection();
            }
            m_strSelectedPath.clear();
            ForgetPicture();
            InvalidatePreview(m_rcLeftPreview);
            InvalidatePreview(m_rcRightPreview);
        }
        AfxMessageBox(QString::fromUtf16(photo::kFailedMessage), MB_OK);
        return;
    }
    FillFileList();
    for (int row = 0; row < m_listFiles->count(); ++row) {
        if (m_listFiles->item(row)->text().compare(m_strDownloadFileName, Qt::CaseInsensitive) == 0) {
            {
                const QSignalBlocker block(m_listFiles);
                m_listFiles->setCurrentRow(row);
            }
            OnSelChangeFileList();
            break;
        }
    }
}

QString CImageImportDlg::MakeAuthHash() const { return photo::AuthHash(m_strTerminalId, photo::ReadSharedKey()); }

BOOL CImageImportDlg::RequestPhoto(const QString& hash, const QString& receiptNumber)
{
    // Without an image folder the picture would land in the root folder.
    if (m_strServiceHost.isEmpty() || m_strFolder.isEmpty())
        return FALSE;
    const HttpsTarget request {m_strServiceHost, photo::RequestTarget(hash, receiptNumber, m_strTerminalId),
                               photo::ServiceCaFile()};
    QByteArray reply;
    const HttpsReply answer = HttpsPost(request, [&reply](const char* bytes, std::size_t size) {
        if (reply.size() + qint64(size) > photo::kMaxReplyBytes)
            return false;
        reply.append(bytes, qsizetype(size));
        return true;
    });
    if (answer.status != 200 || !answer.complete)
        return FALSE;

    // The raw reply, block by block, and its text.
    QString text;
    QFile receive(photo::ReceiveFilePath());
    const bool keep = receive.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (qsizetype at = 0; at < reply.size(); at += qsizetype(kHttpsBlockSize)) {
        const QByteArray block = reply.mid(at, qsizetype(kHttpsBlockSize));
        if (keep)
            receive.write(block);
        text += codepage::DecodeCp1252(block);
    }
    receive.close();

    const QString plain = photo::PlainReply(text);
    const QString resultCode = photo::ReplyValue(plain, QStringLiteral("result_code:"));
    const QString id = photo::ReplyValue(plain, QStringLiteral("id:"));
    const QString pictureUrl = photo::ReplyValue(plain, QStringLiteral("picture_url:"));
    const QString extension = photo::ReplyValue(plain, QStringLiteral("picture_ext:"));
    if (resultCode != QStringLiteral("200"))
        return FALSE;

    const QString picturePath = photo::StripServiceAddress(pictureUrl, m_strServiceHost);
    // The file lands in the dialog's folder and nowhere else.
    if (!photo::IsPlainNamePart(receiptNumber) || !photo::IsPlainNamePart(extension))
        return FALSE;
    m_strDownloadFileName = receiptNumber + u'.' + extension;
    m_strDownloadPath = m_strFolder + u'/' + m_strDownloadFileName;
    return HttpsDownloadToFile(picturePath, id);
}

BOOL CImageImportDlg::HttpsDownloadToFile(const QString& picturePath, const QString&)
{
    m_bDownloadUnreadable = false;
    const QByteArray target = codepage::EncodeCp1252(picturePath);
    if (!photo::IsSendableTarget(target))
        return FALSE;
    // Written beside the target under a name of its own; it takes the target's name (replacing an
    // older file of that name) only when complete and a picture that the kit reads.
    QTemporaryFile file(m_strFolder + QStringLiteral("/.download-XXXXXX"));
    if (!file.open())
        return FALSE;
    qint64 written = 0;
    const HttpsReply answer =
        HttpsPost(HttpsTarget {m_strServiceHost, target, photo::ServiceCaFile()},
                  [&](const char* bytes, std::size_t size) {
                      written += qint64(size);
                      return written <= photo::kMaxPictureBytes && file.write(bytes, qint64(size)) == qint64(size);
                  });
    if (answer.status != 200 || !answer.complete || !file.flush())
        return FALSE;
    if (!KitImage(IKFileLoad(file.fileName(), 0, 0, 0, 0, "", "", ""))) {
        m_bDownloadUnreadable = true;
        return FALSE;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_strDownloadPath).constData()) != 0)
        return FALSE;
    file.setAutoRemove(false);
    return TRUE;
}
