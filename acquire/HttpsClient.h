// HTTPS POSTs to one host through libcurl, as the photo download makes them: user agent
// "HttpTest1 Browser", port 443, HTTP/1.1, no headers and no body, the system's proxy settings
// (libcurl's environment variables). Certificate and host checks are always on; an extra CA file
// may be given. Redirects are not followed, so nothing is sent to another host.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>

// A connection that could not be made or broke off: libcurl's text for it.
class CInternetException {
public:
    explicit CInternetException(QString text) : m_strError(std::move(text)) {}
    const QString& GetErrorMessage() const { return m_strError; }
    // Shows the text in a message box, as the class library reports its internet exceptions.
    void ReportError() const;

private:
    QString m_strError;
};

// Receives the body of a reply with status 200 in blocks of at most kHttpsBlockSize bytes;
// returns false to stop the transfer (the reply is then incomplete).
using HttpsBodySink = std::function<bool(const char* bytes, std::size_t size)>;
inline constexpr std::size_t kHttpsBlockSize = 1000;

struct HttpsReply {
    long status = 0;       // HTTP status of the reply
    bool complete = false; // status 200 and the whole body given to the sink
};

struct HttpsTarget {
    QString host;           // host name, connected to on port 443
    QByteArray target;      // request target sent as it stands: a path, or a full address
    QString extraCaFile;    // PEM file trusted beside the system's certificates; empty: none
};

// One POST. Throws CInternetException when no connection can be made or it breaks off.
HttpsReply HttpsPost(const HttpsTarget& request, const HttpsBodySink& sink);

// Tests: every connection goes to this "address:port" instead of the host's port 443 (the host
// name still decides the certificate check). Empty restores the real connection.
void SetHttpsConnectTo(const QString& addressAndPort);
