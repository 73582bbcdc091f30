// The photo download against the fake photo-order service: the request the service receives, the
// reading of its reply, the picture fetch into the dialog's folder, the refusals, and the receipt
// dialog.
#include <sys/stat.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include "AcquireTestSupport.h"
#include "acquire/HttpsClient.h"
#include "acquire/InputPhotoNoDlg.h"
#include "acquire/PhotoService.h"
#include "app/Settings.h"
#include "platform/profile.h"

namespace {

constexpr char kKey[] = "AbCdEfGh12345678";
const QString kFailed = QString::fromUtf16(photo::kFailedMessage);

QByteArray PngBytes()
{
    QImage picture = GreyPicture(24, 16, 90);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return bytes;
}

// What a service answers instead of a picture when something behind it fails.
const QByteArray kErrorPage = "<html><body><h1>503 Service Unavailable</h1></body></html>\r\n";

QString Sha256Hex(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// Answers the receipt dialog with the given groups and records what it offered.
class ReceiptAnswer : public ReceiptDialogRunner {
public:
    ReceiptAnswer() : m_previous(SetReceiptDialogRunner(this)) {}
    ~ReceiptAnswer() override { SetReceiptDialogRunner(m_previous); }
    int Run(CInputPhotoNoDlg& dialog) override
    {
        offered.clear();
        for (QLineEdit* edit : dialog.m_editPart)
            offered << edit->text();
        if (cancel)
            return IDCANCEL;
        for (int i = 0; i < CInputPhotoNoDlg::kGroups; ++i)
            dialog.m_editPart[i]->setText(groups.value(i));
        dialog.OnOK();
        return IDOK;
    }
    QStringList groups {"AAAA", "BBBB", "CCCC", "DDDD"};
    QStringList offered;
    bool cancel = false;

private:
    ReceiptDialogRunner* m_previous;
};

class PhotoDownload : public ImportDialogFixture {
protected:
    static void SetUpTestSuite() { service = new FakePhotoService; }
    static void TearDownTestSuite()
    {
        delete service;
        service = nullptr;
    }

    void SetUp() override
    {
        ImportDialogFixture::SetUp();
        ASSERT_TRUE(service->IsRunning()) << service->Error().toStdString();
        // The service is reached on 127.0.0.1 whatever proxy the machine has.
        qputenv("no_proxy", "*");
        qputenv("NO_PROXY", "*");
        SetHttpsConnectTo(QStringLiteral("127.0.0.1:%1").arg(service->Port()));
        SetSetting(photo::kKeyServiceHost, QStringLiteral("photo.test"));
        SetSetting(photo::kKeyServiceCaFile, service->CaFile());
        WriteKey(kKey, 0600);
        service->ClearLog();
        service->SetRoutes({});
    }
    void TearDown() override
    {
        SetHttpsConnectTo(QString());
        ImportDialogFixture::TearDown();
    }

    static void SetSetting(const char16_t* key, const QString& value)
    {
        Profile().WriteProfileString(QString::fromUtf16(kSectionSettings), QString::fromUtf16(key), value);
    }
    void WriteKey(const QByteArray& key, int mode)
    {
        const QString path = photo::KeyFilePath();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(key + "\n");
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    // The reply of the request and the routes of the pictures.
    void Serve(const QByteArray& reply, int status = 200, QJsonObject pictures = {})
    {
        pictures.insert(QStringLiteral("/api/d_picture_receive.php"), FakePhotoService::Route(status, reply));
        service->SetRoutes(pictures);
    }
    QStringList Targets() const
    {
        QStringList targets;
        for (const QJsonValue& request : service->Requests())
            targets << request.toObject().value(QStringLiteral("target")).toString();
        return targets;
    }
    QStringList FolderFiles() const
    {
        return QDir(ImageFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The query values of the first request.
    QUrlQuery FirstQuery() const
    {
        const QString target = Targets().value(0);
        return QUrlQuery(target.mid(target.indexOf(u'?') + 1));
    }

    static FakePhotoService* service;
    ReceiptAnswer receipt;
};
FakePhotoService* PhotoDownload::service = nullptr;

TEST_F(PhotoDownload, RequestCarriesTheHashReceiptAndTerminalIdentifier)
{
    struct Case {
        const char* configIni;
        const char* nemboIni;
        const char* terminal;
        QByteArray hashed;
    };
    const Case cases[] = {
        {"", nullptr, "00700", QByteArray("007") + kKey + "00"},
        {"[Settings]\r\nTerminal_ID=X9\r\n", nullptr, "X9", QByteArray("X9") + kKey + "X9"},
        {"[Settings]\r\nTerminal_ID=\r\n", "[settings]\r\nterminal_id=N12345\r\n", "N12345",
         QByteArray("N12") + kKey + "45"},
        {"[Settings]\r\nTerminal_ID=ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n", nullptr, "ABCDEFGHIJKLMNOPQRS",
         QByteArray("ABC") + kKey + "RS"},
    };
    Serve(R"({"result_code":200,"id":"1","picture_url":"\/p.png","picture_ext":"png"})", 200,
          {{QStringLiteral("/p.png"), FakePhotoService::Route(200, PngBytes())}});
    receipt.groups = {"A B", "\xc3\xbc&", "-_.~", "x"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        program.WriteFile(QStringLiteral("Config.ini"), c.configIni);
        QFile::remove(program.File(QStringLiteral("NEMBO-YARD.ini")));
        if (c.nemboIni)
            program.WriteFile(QStringLiteral("NEMBO-YARD.ini"), c.nemboIni);
        service->ClearLog();
        Open();
        EXPECT_EQ(dialog->m_strTerminalId, QString::fromLatin1(c.terminal));
        dialog->m_btnDownload->click();

        const QString hash = Sha256Hex(c.hashed);
        EXPECT_EQ(Targets().value(0), QStringLiteral("/api/d_picture_receive.php?auth=") + hash +
                                          QStringLiteral("&receipt_number=A%20B%C3%BC%26-_.~x&d_terminal_nembo_id=") +
                                          QString::fromLatin1(c.terminal));
        dialog.reset();
    }

    // One request as the service sees it: a POST of HTTP/1.1 without body or further headers.
    const QJsonObject request = service->Requests().first().toObject();
    EXPECT_EQ(request.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(request.value(QStringLiteral("version")).toString(), QStringLiteral("HTTP/1.1"));
    EXPECT_EQ(request.value(QStringLiteral("body_length")).toInt(), 0);
    QStringList headers;
    for (const QJsonValue& h : request.value(QStringLiteral("headers")).toArray()) {
        const QJsonArray pair = h.toArray();
        headers << pair[0].toString().toLower() + u'=' + pair[1].toString();
    }
    headers.sort();
    EXPECT_EQ(headers, (QStringList {"content-length=0", "host=photo.test", "user-agent=HttpTest1 Browser"}));
}

TEST_F(PhotoDownload, MissingOrExposedKeySendsAnEmptyHash)
{
    Serve(R"({"result_code":404})");
    struct Case {
        const char* name;
        int mode;  // -1: no key file
    };
    for (const Case& c : {Case {"missing", -1}, Case {"readable by others", 0644}, Case {"group-writable", 0620},
                          Case {"private", 0600}, Case {"read-only", 0400}}) {
        SCOPED_TRACE(c.name);
        if (c.mode < 0)
            QFile::remove(photo::KeyFilePath());
        else
            WriteKey(kKey, c.mode);
        service->ClearLog();
        Open();
        dialog->m_btnDownload->click();
        const bool usable = c.mode == 0600 || c.mode == 0400;
        EXPECT_EQ(FirstQuery().queryItemValue(QStringLiteral("auth")),
                  usable ? Sha256Hex(QByteArray("007") + kKey + "00") : QString());
        dialog.reset();
    }
    EXPECT_EQ(messages.Texts().size(), 5);
}

// One reply of the service and what the download makes of it.
struct ReplyCase {
    const char* name;
    QByteArray reply;
    int replyStatus;
    QJsonObject pictures;
    QStringList groups;
    QString fetched;   // target of the picture fetch; empty: none
    QString file;      // the file written and selected; empty: failure
};

TEST_F(PhotoDownload, ReplyDecidesWhatIsFetchedAndWritten)
{
    const QJsonObject png = FakePhotoService::Route(200, PngBytes());
    const QStringList receipt16 {"AAAA", "BBBB", "CCCC", "DDDD"};
    const QByteArray padding = "\"note\":\"" + QByteArray(1500, 'n') + "\",";
    const ReplyCase cases[] = {
        {"members in any order",
         R"({"picture_ext":"png","picture_url":"https:\/\/photo.test\/pics\/a.png","id":"7","result_code":200})", 200,
         {{"/pics/a.png", png}}, receipt16, "/pics/a.png", "AAAABBBBCCCCDDDD.png"},
        {"http address of the service",
         R"({"result_code":200,"id":"7","picture_url":"http:\/\/photo.test\/pics\/a.png","picture_ext":"png"})", 200,
         {{"/pics/a.png", png}}, receipt16, "/pics/a.png", "AAAABBBBCCCCDDDD.png"},
        {"another host's address kept whole",
         R"({"result_code":200,"id":"7","picture_url":"https:\/\/cdn.example\/a.png","picture_ext":"png"})", 200,
         {{"https://cdn.example/a.png", png}}, receipt16, "https://cdn.example/a.png", "AAAABBBBCCCCDDDD.png"},
        {"value cut at a comma",
         R"({"result_code":200,"id":"7","picture_url":"\/pics\/a,b.png","picture_ext":"PNG"})", 200,
         {{"/pics/a", png}}, receipt16, "/pics/a", "AAAABBBBCCCCDDDD.PNG"},
        {"short groups joined as they are",
         R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 200, {{"/a.png", png}},
         {"12", "", "345", "6"}, "/a.png", "123456.png"},
        {"reply across 1000-byte blocks",
         "{\"result_code\":200,\"id\":\"7\"," + padding + R"("picture_url":"\/a.png","picture_ext":"png"})", 200,
         {{"/a.png", png}}, receipt16, "/a.png", "AAAABBBBCCCCDDDD.png"},
        {"result code other than 200", R"({"result_code":404,"id":"7","picture_url":"\/a.png","picture_ext":"png"})",
         200, {{"/a.png", png}}, receipt16, "", ""},
        {"result code with more digits",
         R"({"result_code":2000,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 200, {{"/a.png", png}},
         receipt16, "", ""},
        {"status other than 200", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 500,
         {{"/a.png", png}}, receipt16, "", ""},
        {"no picture_ext", R"({"result_code":200,"id":"7","picture_url":"\/a.png"})", 200, {{"/a.png", png}},
         receipt16, "", ""},
        {"extension climbing out", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"..\/x"})",
         200, {{"/a.png", png}}, receipt16, "", ""},
        {"extension with a drive colon", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"c:x"})",
         200, {{"/a.png", png}}, receipt16, "", ""},
        {"receipt with a separator", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})",
         200, {{"/a.png", png}}, {"AB/C", "DDDD", "", ""}, "", ""},
        {"receipt with a parent reference",
         R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 200, {{"/a.png", png}},
         {"..", "", "", ""}, "", ""},
        {"extension ending in a line end",
         "{\"result_code\":200,\"id\":\"7\",\"picture_url\":\"\\/a.png\",\"picture_ext\":\"png\"\r\n}", 200,
         {{"/a.png", png}}, receipt16, "/a.png", "AAAABBBBCCCCDDDD.png"},
        {"values between line ends and spaces",
         "{\"result_code\":200 ,\r\n\"id\":\"7\",\r\n\"picture_url\":\"\\/a.png\" ,\r\n\"picture_ext\":\"png\"\r\n}\r\n",
         200, {{"/a.png", png}}, receipt16, "/a.png", "AAAABBBBCCCCDDDD.png"},
        {"reply laid out with spaces",
         R"({ "result_code": 200, "id": "7", "picture_url": "\/a.png", "picture_ext": "png" })", 200,
         {{"/a.png", png}}, receipt16, "/a.png", "AAAABBBBCCCCDDDD.png"},
        {"extension with a control character", "{\"result_code\":200,\"picture_url\":\"/a.png\",\"picture_ext\":\"pn\x01g\"}",
         200, {{"/a.png", png}}, receipt16, "", ""},
        {"extension with a tab", "{\"result_code\":200,\"picture_url\":\"/a.png\",\"picture_ext\":\"pn\tg\"}", 200,
         {{"/a.png", png}}, receipt16, "", ""},
        {"receipt ending in a space", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})",
         200, {{"/a.png", png}}, {"AAAA", "BBBB", "CCCC", "DDD "}, "", ""},
        {"receipt beginning with a space", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})",
         200, {{"/a.png", png}}, {" AAA", "BBBB", "", ""}, "", ""},
        {"receipt with a line end", R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 200,
         {{"/a.png", png}}, {"AA\nA", "BBBB", "", ""}, "", ""},
        {"picture not found", R"({"result_code":200,"id":"7","picture_url":"\/gone.png","picture_ext":"png"})", 200,
         {}, receipt16, "/gone.png", ""},
        {"picture that cannot be read", R"({"result_code":200,"id":"7","picture_url":"\/a.jpg","picture_ext":"jpg"})",
         200, {{"/a.jpg", FakePhotoService::Route(200, kErrorPage)}}, receipt16, "/a.jpg", ""},
        {"address that would split the request line",
         "{\"result_code\":200,\"id\":\"7\",\"picture_url\":\"/a.png HTTP/1.1\r\nX: y\",\"picture_ext\":\"png\"}",
         200, {{"/a.png", png}}, receipt16, "", ""},
        {"reply above 1 MiB", "{\"result_code\":200," + QByteArray(1 << 20, ' ') + "}", 200, {}, receipt16, "", ""},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(ImageFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ImageFolder()));
        QFile::remove(program.File(QStringLiteral("Receive.txt")));
        messages.shown.clear();
        service->ClearLog();
        Serve(c.reply, c.replyStatus, c.pictures);
        receipt.groups = c.groups;
        Open();
        dialog->m_btnDownload->click();

        QStringList expectedTargets {Targets().value(0)};
        EXPECT_TRUE(expectedTargets.first().startsWith(QStringLiteral("/api/d_picture_receive.php?")));
        if (!c.fetched.isEmpty())
            expectedTargets << c.fetched;
        EXPECT_EQ(Targets(), expectedTargets);
        const bool repliedOk = c.replyStatus == 200 && c.reply.size() <= (1 << 20);
        EXPECT_EQ(program.ReadFile(QStringLiteral("Receive.txt")), repliedOk ? c.reply : QByteArray());
        if (c.file.isEmpty()) {
            EXPECT_EQ(messages.Texts(), QStringList {kFailed});
            EXPECT_EQ(messages.shown.empty() ? 0u : messages.shown[0].type, UINT(MB_OK));
            EXPECT_EQ(FolderFiles(), QStringList {});
            EXPECT_TRUE(dialog->m_strSelectedPath.isEmpty());
        } else {
            EXPECT_EQ(messages.Texts(), QStringList {});
            EXPECT_EQ(FolderFiles(), QStringList {c.file});
            EXPECT_EQ(QFile(ImagePath(c.file)).size(), PngBytes().size());
            ASSERT_NE(dialog->m_listFiles->currentItem(), nullptr);
            EXPECT_EQ(dialog->m_listFiles->currentItem()->text(), c.file);
            EXPECT_EQ(dialog->m_strSelectedPath, ImagePath(c.file));
            EXPECT_TRUE(dialog->m_btnOK->isEnabled());
        }
        dialog.reset();
    }
    // Nothing ever landed beside the image folder.
    EXPECT_FALSE(QFile::exists(program.File(QStringLiteral("x"))));
    EXPECT_FALSE(QFile::exists(program.File(QStringLiteral("png"))));
}

TEST_F(PhotoDownload, UnreadablePictureIsReportedKeepsTheOlderFileAndLeavesNothingToImport)
{
    // The previous customer's photo is chosen; this receipt's picture came once before.
    WritePicture(ImagePath(QStringLiteral("previous.png")), ColourPicture(60, 40));
    WritePicture(ImagePath(QStringLiteral("AAAABBBBCCCCDDDD.jpg")), GreyPicture(30, 20));
    const QByteArray older = program.ReadFile(QStringLiteral("images/AAAABBBBCCCCDDDD.jpg"));
    Serve(R"({"result_code":200,"id":"7","picture_url":"\/pics\/a.jpg","picture_ext":"jpg"})", 200,
          {{QStringLiteral("/pics/a.jpg"), FakePhotoService::Route(200, kErrorPage)}});
    Open();
    ASSERT_TRUE(Click(QStringLiteral("previous.png")));
    Draw();
    ASSERT_TRUE(dialog->m_btnOK->isEnabled());

    dialog->m_btnDownload->click();
    EXPECT_EQ(Targets().size(), 2);
    EXPECT_EQ(messages.Texts(), QStringList {kFailed});
    EXPECT_EQ(FolderFiles(), (QStringList {"AAAABBBBCCCCDDDD.jpg", "previous.png"}));
    EXPECT_EQ(program.ReadFile(QStringLiteral("images/AAAABBBBCCCCDDDD.jpg")), older);
    // Nothing is left to import: no entry chosen, no previews, no work file, OK disabled.
    EXPECT_TRUE(dialog->m_listFiles->selectedItems().isEmpty());
    EXPECT_TRUE(dialog->m_strSelectedPath.isEmpty());
    EXPECT_FALSE(dialog->m_btnOK->isEnabled());
    EXPECT_FALSE(QFile::exists(dialog->GetPreviewTempPath()));
    Draw();
    EXPECT_TRUE(PreviewIsBlank(dialog->m_rcLeftPreview));
    dialog->m_btnOK->click();
    EXPECT_EQ(dialog->result(), 0);

    // A readable picture of the same receipt replaces the older file and is chosen.
    Serve(R"({"result_code":200,"id":"7","picture_url":"\/pics\/a.jpg","picture_ext":"jpg"})", 200,
          {{QStringLiteral("/pics/a.jpg"), FakePhotoService::Route(200, PngBytes())}});
    dialog->m_btnDownload->click();
    EXPECT_EQ(messages.Texts(), QStringList {kFailed});
    EXPECT_EQ(program.ReadFile(QStringLiteral("images/AAAABBBBCCCCDDDD.jpg")), PngBytes());
    EXPECT_EQ(FolderFiles(), (QStringList {"AAAABBBBCCCCDDDD.jpg", "previous.png"}));
    EXPECT_EQ(dialog->m_strSelectedPath, ImagePath(QStringLiteral("AAAABBBBCCCCDDDD.jpg")));
    EXPECT_TRUE(dialog->m_btnOK->isEnabled());
}

TEST_F(PhotoDownload, ConnectionFailuresAreReportedOnceAndChangeNothing)
{
    Serve(R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 200,
          {{"/a.png", FakePhotoService::Route(200, PngBytes())}});
    program.WriteFile(QStringLiteral("images/old.png"), "x");
    struct Case {
        const char* name;
        QString host;
        QString caFile;
        bool closedPort;
    };
    const Case cases[] = {
        {"certificate of another CA", QStringLiteral("photo.test"), service->OtherCaFile(), false},
        {"certificate of another host", QStringLiteral("other.test"), service->CaFile(), false},
        {"no extra CA", QStringLiteral("photo.test"), QString(), false},
        {"nobody listening", QStringLiteral("photo.test"), service->CaFile(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        service->ClearLog();
        SetSetting(photo::kKeyServiceHost, c.host);
        SetSetting(photo::kKeyServiceCaFile, c.caFile);
        SetHttpsConnectTo(QStringLiteral("127.0.0.1:%1").arg(c.closedPort ? 1 : service->Port()));
        Open();
        dialog->m_btnDownload->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text, kFailed);
        EXPECT_FALSE(messages.shown[0].text.isEmpty());
        EXPECT_EQ(Targets(), QStringList {});
        EXPECT_EQ(FolderFiles(), QStringList {"old.png"});
        EXPECT_FALSE(QFile::exists(program.File(QStringLiteral("Receive.txt"))));
        dialog.reset();
    }
}

TEST_F(PhotoDownload, WithoutAServiceHostNothingIsSent)
{
    SetSetting(photo::kKeyServiceHost, QString());
    Open();
    dialog->m_btnDownload->click();
    EXPECT_EQ(messages.Texts(), QStringList {kFailed});
    EXPECT_EQ(Targets(), QStringList {});
}

TEST_F(PhotoDownload, WithoutAnImageFolderNothingIsSentOrWritten)
{
    Serve(R"({"result_code":200,"id":"7","picture_url":"\/a.png","picture_ext":"png"})", 200,
          {{"/a.png", FakePhotoService::Route(200, PngBytes())}});
    AppSettings.FolderImage.clear();
    Open();
    ASSERT_TRUE(dialog->m_strFolder.isEmpty());
    dialog->m_btnDownload->click();
    EXPECT_EQ(messages.Texts(), QStringList {kFailed});
    EXPECT_EQ(Targets(), QStringList {});
    EXPECT_FALSE(QFile::exists(QStringLiteral("/AAAABBBBCCCCDDDD.png")));
}

TEST_F(PhotoDownload, ReceiptGroupsAreOfferedAgainUntilTheDialogCloses)
{
    Serve(R"({"result_code":404})");
    Open();
    dialog->m_btnDownload->click();
    EXPECT_EQ(receipt.offered, (QStringList {"", "", "", ""}));
    receipt.groups = {"1111", "22", "3", ""};
    dialog->m_btnDownload->click();
    EXPECT_EQ(receipt.offered, (QStringList {"AAAA", "BBBB", "CCCC", "DDDD"}));
    receipt.cancel = true;
    service->ClearLog();
    dialog->m_btnDownload->click();
    EXPECT_EQ(receipt.offered, (QStringList {"1111", "22", "3", ""}));
    EXPECT_EQ(Targets(), QStringList {});
}

TEST(ReceiptDialog, FocusMovesOnAfterFourCharacters)
{
    CInputPhotoNoDlg dlg;
    dlg.show();
    dlg.m_editPart[0]->setFocus();
    QTest::keyClicks(dlg.m_editPart[0], QStringLiteral("ABC"));
    EXPECT_EQ(dlg.focusWidget(), dlg.m_editPart[0]);
    QTest::keyClicks(dlg.m_editPart[0], QStringLiteral("D"));
    EXPECT_EQ(dlg.focusWidget(), dlg.m_editPart[1]);
    QTest::keyClicks(dlg.m_editPart[1], QStringLiteral("EFGH"));
    EXPECT_EQ(dlg.focusWidget(), dlg.m_editPart[2]);
    QTest::keyClicks(dlg.m_editPart[2], QStringLiteral("IJKLM"));
    EXPECT_EQ(dlg.m_editPart[2]->text(), QStringLiteral("IJKL"));
    EXPECT_EQ(dlg.focusWidget(), dlg.m_editPart[3]);
    QTest::keyClicks(dlg.m_editPart[3], QStringLiteral("NOPQ"));
    EXPECT_EQ(dlg.focusWidget(), dlg.m_editPart[3]);
    dlg.m_btnOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strReceiptNumber, QStringLiteral("ABCDEFGHIJKLNOPQ"));
}

}  // namespace
