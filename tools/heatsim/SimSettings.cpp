#include "tools/heatsim/SimSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace heatsim {
namespace {

class Reader {
public:
    explicit Reader(QString* error) : m_error(error) {}

    bool Number(const QJsonValue& value, const QString& key, qint64 min, qint64 max, qint64* out)
    {
        bool ok = false;
        qint64 n = 0;
        if (value.isDouble()) {
            double d = value.toDouble();
            ok = d == double(qint64(d));
            n = qint64(d);
        } else if (value.isString()) {
            n = value.toString().trimmed().toLongLong(&ok, 0);
        }
        if (!ok || n < min || n > max)
            return Fail(QStringLiteral("\"%1\": a number from %2 to %3 is needed").arg(key).arg(min).arg(max));
        *out = n;
        return true;
    }
    template <typename T>
    bool Set(const QJsonValue& value, const QString& key, T* out, qint64 min, qint64 max)
    {
        qint64 n = 0;
        if (!Number(value, key, min, max, &n))
            return false;
        *out = T(n);
        return true;
    }
    bool Flag(const QJsonValue& value, const QString& key, bool* out)
    {
        if (!value.isBool())
            return Fail(QStringLiteral("\"%1\": true or false is needed").arg(key));
        *out = value.toBool();
        return true;
    }
    template <typename T, size_t N>
    bool Words(const QJsonValue& value, const QString& key, std::array<T, N>* out, qint64 max)
    {
        QJsonArray a = value.toArray();
        if (!value.isArray() || a.size() > qsizetype(N))
            return Fail(QStringLiteral("\"%1\": a list of at most %2 numbers is needed").arg(key).arg(N));
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!Set(a[i], key, &(*out)[size_t(i)], 0, max))
                return false;
        return true;
    }
    template <size_t N>
    bool Octets(const QJsonValue& value, const QString& key, std::array<uint8_t, N>* out)
    {
        QStringList parts = value.toString().split('.');
        if (!value.isString() || parts.size() != qsizetype(N))
            return Fail(QStringLiteral("\"%1\": a dotted address is needed").arg(key));
        for (size_t i = 0; i < N; ++i)
            if (!Set(QJsonValue(parts[qsizetype(i)]), key, &(*out)[i], 0, 255))
                return false;
        return true;
    }
    bool Fail(const QString& message)
    {
        *m_error = message;
        return false;
    }

private:
    QString* m_error;
};

bool ReadState(const QJsonObject& o, MachineState* s, Reader& r)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString k = it.key();
        const QJsonValue v = it.value();
        bool ok = true;
        if (k == "status") ok = r.Set(v, k, &s->status, 0, 0xFFFF);
        else if (k == "mediaAdapter") ok = r.Set(v, k, &s->mediaAdapter, 0, 255);
        else if (k == "tray") {
            QString t = v.toString();
            if (t == "in") s->tray = TRAY_IN;
            else if (t == "out") s->tray = TRAY_OUT;
            else ok = r.Fail("\"tray\": \"in\" or \"out\" is needed");
        } else if (k == "mediaPresent") ok = r.Flag(v, k, &s->mediaPresent);
        else if (k == "statusValue") ok = r.Set(v, k, &s->statusValue, 0, 0xFFFF);
        else if (k == "statusExtra") ok = r.Set(v, k, &s->statusExtra, 0, 0xFFFF);
        else if (k == "versionMajor") ok = r.Set(v, k, &s->versionMajor, 0, 255);
        else if (k == "versionMinor") ok = r.Set(v, k, &s->versionMinor, 0, 255);
        else if (k == "headResistance") ok = r.Set(v, k, &s->headResistance, 0, 0xFFFF);
        else if (k == "measuredHeadResistance") ok = r.Set(v, k, &s->measuredHeadResistance, 0, 0xFFFF);
        else if (k == "counter") ok = r.Set(v, k, &s->counter, 0, 0xFFFF);
        else if (k == "address") ok = r.Octets(v, k, &s->network.address);
        else if (k == "subnetMask") ok = r.Octets(v, k, &s->network.subnetMask);
        else if (k == "gateway") ok = r.Octets(v, k, &s->network.gateway);
        else if (k == "port") ok = r.Set(v, k, &s->network.port, 0, 0xFFFF);
        else if (k == "parameterBlock1") ok = r.Words(v, k, &s->parameterBlock1, 0xFFFF);
        else if (k == "parameterBlock2") ok = r.Words(v, k, &s->parameterBlock2, 0xFFFF);
        else if (k == "parameterBlock3") ok = r.Words(v, k, &s->parameterBlock3, 0xFF);
        else ok = r.Fail(QStringLiteral("unknown state setting \"%1\"").arg(k));
        if (!ok)
            return false;
    }
    return true;
}

bool ReadCodeList(const QJsonValue& v, const QString& k, std::vector<uint16_t>* out, Reader& r)
{
    if (!v.isArray())
        return r.Fail(QStringLiteral("\"%1\": a list of codes is needed").arg(k));
    for (const QJsonValue& e : v.toArray()) {
        uint16_t code = 0;
        if (!r.Set(e, k, &code, 0, 0xFFFF))
            return false;
        out->push_back(code);
    }
    return true;
}

template <typename T>
bool ReadCodeMap(const QJsonValue& v, const QString& k, std::map<uint16_t, T>* out, qint64 max, Reader& r)
{
    if (!v.isObject())
        return r.Fail(QStringLiteral("\"%1\": an object of code: value is needed").arg(k));
    QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        uint16_t code = 0;
        T value = 0;
        if (!r.Set(QJsonValue(it.key()), k, &code, 0, 0xFFFF) || !r.Set(it.value(), k, &value, 0, max))
            return false;
        (*out)[code] = value;
    }
    return true;
}

bool ReadBehaviour(const QJsonObject& o, Behaviour* b, Reader& r)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString k = it.key();
        const QJsonValue v = it.value();
        bool ok = true;
        if (k == "openResult") ok = r.Set(v, k, &b->openResult, 0, 0xFFFF);
        else if (k == "openNoReply") ok = r.Flag(v, k, &b->openNoReply);
        else if (k == "openGarbled") ok = r.Flag(v, k, &b->openGarbled);
        else if (k == "closeNoReply") ok = r.Flag(v, k, &b->closeNoReply);
        else if (k == "responsesBeforeOpenReply") ok = r.Set(v, k, &b->responsesBeforeOpenReply, 0, 100);
        else if (k == "ackStatus") ok = ReadCodeMap(v, k, &b->ackStatus, 0xFFFF, r);
        else if (k == "dropAckFor") ok = ReadCodeList(v, k, &b->dropAckFor, r);
        else if (k == "dropAllAcks") ok = r.Flag(v, k, &b->dropAllAcks);
        else if (k == "ackDelayMs") ok = r.Set(v, k, &b->ackDelayMs, 0, 600000);
        else if (k == "ackAfterResponse") ok = r.Flag(v, k, &b->ackAfterResponse);
        else if (k == "replyLength") ok = ReadCodeMap(v, k, &b->replyLength, 1 << 20, r);
        else if (k == "noReplies") ok = r.Flag(v, k, &b->noReplies);
        else if (k == "writeChunks") {
            if (!v.isArray()) ok = r.Fail("\"writeChunks\": a list of sizes is needed");
            for (const QJsonValue& e : v.toArray()) {
                size_t n = 0;
                if (!(ok = r.Set(e, k, &n, 1, 1 << 30)))
                    break;
                b->writeChunks.push_back(n);
            }
        } else if (k == "splitDelayMs") ok = r.Set(v, k, &b->splitDelayMs, 0, 60000);
        else if (k == "oversizedReplyFor") ok = ReadCodeList(v, k, &b->oversizedReplyFor, r);
        else if (k == "eventAfter") {
            if (!v.isObject()) ok = r.Fail("\"eventAfter\": an object of code: [event code, status] is needed");
            QJsonObject events = v.toObject();
            for (auto e = events.begin(); ok && e != events.end(); ++e) {
                uint16_t command = 0;
                Behaviour::Event event;
                QJsonArray pair = e.value().toArray();
                ok = r.Set(QJsonValue(e.key()), k, &command, 0, 0xFFFF) &&
                     (pair.size() == 2 || r.Fail("\"eventAfter\": [event code, status] is needed")) &&
                     r.Set(pair[0], k, &event.code, 0, 0xFFFF) && r.Set(pair[1], k, &event.status, 0, 0xFFFF);
                if (ok)
                    b->eventAfter[command] = event;
            }
        } else if (k == "closeAfterCommands") ok = r.Set(v, k, &b->closeAfterCommands, 0, 1 << 30);
        else if (k == "closeOnPrintData") ok = r.Flag(v, k, &b->closeOnPrintData);
        else if (k == "resetAfterOpenReply") ok = r.Flag(v, k, &b->resetAfterOpenReply);
        else if (k == "stopReadingOnPrintData") ok = r.Flag(v, k, &b->stopReadingOnPrintData);
        else if (k == "statusScript") {
            std::vector<uint16_t> words;
            ok = ReadCodeList(v, k, &words, r);
            b->statusScript.assign(words.begin(), words.end());
        } else if (k == "resetReadyAfterReads") ok = r.Set(v, k, &b->resetReadyAfterReads, -1, 1 << 30);
        else if (k == "measureBusyReads") ok = r.Set(v, k, &b->measureBusyReads, -1, 1 << 30);
        else if (k == "trayMoveReads") ok = r.Set(v, k, &b->trayMoveReads, 0, 1 << 30);
        else if (k == "trayNeverArrives") ok = r.Flag(v, k, &b->trayNeverArrives);
        else if (k == "wrongAdapterPrompts") ok = r.Set(v, k, &b->wrongAdapterPrompts, 0, 1 << 30);
        else if (k == "wrongMediaAdapter") ok = r.Set(v, k, &b->wrongMediaAdapter, 0, 255);
        else if (k == "noMediumPrompts") ok = r.Set(v, k, &b->noMediumPrompts, 0, 1 << 30);
        else if (k == "keepRasters") ok = r.Flag(v, k, &b->keepRasters);
        else if (k == "keepLog") ok = r.Flag(v, k, &b->keepLog);
        else if (k == "logPayloadBytes") ok = r.Set(v, k, &b->logPayloadBytes, 0, qint64(1) << 40);
        else ok = r.Fail(QStringLiteral("unknown behaviour setting \"%1\"").arg(k));
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

bool ParseSimSettings(const QByteArray& json, SimSettings* settings, QString* error)
{
    QJsonParseError parseError{};
    QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull() || !document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString() : QStringLiteral("an object is needed");
        return false;
    }
    Reader r(error);
    QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        bool ok = true;
        if (it.key() == "port") ok = r.Set(it.value(), "port", &settings->port, 0, 0xFFFF);
        else if (it.key() == "state") ok = ReadState(it.value().toObject(), &settings->state, r);
        else if (it.key() == "behaviour") ok = ReadBehaviour(it.value().toObject(), &settings->behaviour, r);
        else ok = r.Fail(QStringLiteral("unknown setting \"%1\"").arg(it.key()));
        if (!ok)
            return false;
    }
    return true;
}

bool LoadSimSettings(const QString& path, SimSettings* settings, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (!ParseSimSettings(file.readAll(), settings, error)) {
        *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    return true;
}

}  // namespace heatsim
