#include "acquire/HttpsClient.h"

#include <curl/curl.h>

#include <QFile>
#include <algorithm>
#include <memory>

#include "platform/sink.h"

namespace {

QString g_connectTo;

constexpr char kUserAgent[] = "HttpTest1 Browser";
// WinINet's default time limits: 60 s to connect, 30 s without data.
constexpr long kConnectTimeoutSeconds = 60;
constexpr long kStallSeconds = 30;

void GlobalInit()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

struct Transfer {
    CURL* curl = nullptr;
    const HttpsBodySink* sink = nullptr;
    bool refused = false;  // status other than 200: the body is not read
    bool stopped = false;  // the sink asked to stop
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t total = size * count;
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        t->refused = true;
        return 0;
    }
    for (size_t done = 0; done < total;) {
        const size_t block = std::min(kHttpsBlockSize, total - done);
        if (!(*t->sink)(data + done, block)) {
            t->stopped = true;
            return 0;
        }
        done += block;
    }
    return total;
}

SlistPtr Append(SlistPtr list, const char* line)
{
    curl_slist* grown = curl_slist_append(list.get(), line);
    if (!grown)
        return list;
    list.release();
    return SlistPtr(grown);
}

}  // namespace

void CInternetException::ReportError() const { AfxMessageBox(m_strError, MB_OK | MB_ICONEXCLAMATION); }

void SetHttpsConnectTo(const QString& addressAndPort) { g_connectTo = addressAndPort; }

HttpsReply HttpsPost(const HttpsTarget& request, const HttpsBodySink& sink)
{
    GlobalInit();
    CurlPtr curl(curl_easy_init());
    if (!curl)
        throw CInternetException(QString::fromLatin1(curl_easy_strerror(CURLE_FAILED_INIT)));

    char error[CURL_ERROR_SIZE] = {};
    const QByteArray url = "https://" + request.host.toUtf8() + "/";
    const QByteArray caFile = QFile::encodeName(request.extraCaFile);
    const QByteArray connectTo = "::" + g_connectTo.toUtf8();
    // No headers beyond the request line, the host and the length of the empty body.
    SlistPtr headers;
    for (const char* line : {"Accept:", "Content-Type:", "Expect:"})
        headers = Append(std::move(headers), line);
    SlistPtr connectList;
    if (!g_connectTo.isEmpty())
        connectList = Append(std::move(connectList), connectTo.constData());

    Transfer transfer;
    transfer.curl = curl.get();
    transfer.sink = &sink;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PORT, 443L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REQUEST_TARGET, request.target.constData());
    curl_easy_setopt(c, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, 0L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (connectList)
        curl_easy_setopt(c, CURLOPT_CONNECT_TO, connectList.get());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);

    const CURLcode code = curl_easy_perform(c);
    HttpsReply reply;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    if (code == CURLE_WRITE_ERROR && (transfer.refused || transfer.stopped))
        return reply;
    if (code != CURLE_OK)
        throw CInternetException(error[0] ? QString::fromUtf8(error).trimmed()
                                          : QString::fromLatin1(curl_easy_strerror(code)));
    reply.complete = reply.status == 200;
    return reply;
}
