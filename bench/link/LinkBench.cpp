// One command with acknowledgement and response, and one 1344 x 2500-byte raster frame, through
// Heatlink against the simulator, each next to a raw loopback socket doing the same exchange.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "link/Heatlink.h"
#include "tools/heatsim/HeatSim.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint32_t kRasterBytes = 1344 * 2500;

bool ReadAll(int fd, uint8_t* p, size_t n)
{
    while (n) {
        ssize_t r = recv(fd, p, n, 0);
        if (r <= 0)
            return false;
        p += r, n -= size_t(r);
    }
    return true;
}
bool WriteAll(int fd, const uint8_t* p, size_t n)
{
    while (n) {
        ssize_t r = send(fd, p, n, MSG_NOSIGNAL);
        if (r <= 0)
            return false;
        p += r, n -= size_t(r);
    }
    return true;
}

// The same exchange without the library: the peer answers a frame with an acknowledgement and,
// for a data request, a 4-byte response in the same write; the client acknowledges the response.
class RawPair {
public:
    RawPair()
    {
        int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size);
        m_client = socket(AF_INET, SOCK_STREAM, 0);
        connect(m_client, reinterpret_cast<sockaddr*>(&a), sizeof a);
        m_server = accept(listener, nullptr, nullptr);
        close(listener);
        int one = 1;
        setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        setsockopt(m_server, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        m_peer = std::thread([this] { Serve(); });
    }
    ~RawPair()
    {
        shutdown(m_client, SHUT_RDWR);
        m_peer.join();
        close(m_client);
        close(m_server);
    }
    int Client() const { return m_client; }

private:
    void Serve()
    {
        std::vector<uint8_t> payload(kRasterBytes);
        uint8_t header[8];
        while (ReadAll(m_server, header, 8)) {
            uint32_t length = uint32_t(header[4]) << 24 | header[5] << 16 | header[6] << 8 | header[7];
            if (length && !ReadAll(m_server, payload.data(), length))
                break;
            if (header[0] & 0x80)
                continue;  // the client's acknowledgement
            Bytes out{0x90, 0x00, 0, 0, 0, 0, 0, 4, header[0], header[1], 0, 0};
            if (length == 0)
                out.insert(out.end(), {header[0], header[1], 0, 0, 0, 0, 0, 4, 0, 4, 0, 1});
            if (!WriteAll(m_server, out.data(), out.size()))
                break;
        }
    }
    int m_client = -1, m_server = -1;
    std::thread m_peer;
};

struct Machine {
    Machine()
    {
        sim.Configure([](heatsim::Behaviour& b) {
            b.keepLog = false;
            b.keepRasters = false;
        });
        sim.Start();
        _QX_Open(sim.Address(), sim.Port(), &link);
    }
    ~Machine() { _QX_Close(link); }
    heatsim::Simulator sim;
    PrinterLink* link = nullptr;
};

void BM_CommandRoundTrip_Heatlink(benchmark::State& state)
{
    Machine m;
    const Bytes ask = heatsim::Simulator::Frame(heatsim::CMD_GET_COUNTER, 1, 0);
    uint8_t reply[4];
    uint16_t code;
    uint32_t length;
    for (auto _ : state) {
        if (_QX_Send(m.link, ask.data(), 8) != QX_OK || _QX_Receive(m.link, reply, 4, 3000, &code, &length) != QX_OK) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
}

void BM_CommandRoundTrip_RawSocket(benchmark::State& state)
{
    RawPair pair;
    const uint8_t ask[8] = {0x00, 0xAB, 1, 0, 0, 0, 0, 0};
    uint8_t in[24];
    for (auto _ : state) {
        const uint8_t ack[12] = {0x90, 0, 0, 0, 0, 0, 0, 4, 0x00, 0xAB, 0, 0};
        if (!WriteAll(pair.Client(), ask, 8) || !ReadAll(pair.Client(), in, 24) || !WriteAll(pair.Client(), ack, 12)) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
}

void BM_RasterFrame_Heatlink(benchmark::State& state)
{
    Machine m;
    const Bytes frame = heatsim::Simulator::Frame(heatsim::CMD_PRINT_DATA, 0, 0, Bytes(kRasterBytes, 0x80));
    for (auto _ : state) {
        if (_QX_Send(m.link, frame.data(), uint32_t(frame.size())) != QX_OK) {
            state.SkipWithError("send failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
}

void BM_RasterFrame_RawSocket(benchmark::State& state)
{
    RawPair pair;
    const Bytes frame = heatsim::Simulator::Frame(heatsim::CMD_PRINT_DATA, 0, 0, Bytes(kRasterBytes, 0x80));
    uint8_t ack[12];
    for (auto _ : state) {
        if (!WriteAll(pair.Client(), frame.data(), frame.size()) || !ReadAll(pair.Client(), ack, 12)) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
}

BENCHMARK(BM_CommandRoundTrip_Heatlink)->UseRealTime();
BENCHMARK(BM_CommandRoundTrip_RawSocket)->UseRealTime();
BENCHMARK(BM_RasterFrame_Heatlink)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterFrame_RawSocket)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
