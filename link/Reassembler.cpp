#include <algorithm>
#include <cstring>
#include <new>

#include "link/Link.h"

namespace heatlink {

void Reassembler::Reset()
{
    m_collected = 0;
    m_need = 8;
    m_phase = 0;
    m_message = Message();
}

bool Reassembler::Feed(const uint8_t* data, size_t count, Sink complete)
{
    size_t pos = 0;
    while (pos < count) {
        if (m_phase == 0) {
            size_t take = std::min(m_need - m_collected, count - pos);
            std::memcpy(m_header + m_collected, data + pos, take);
            m_collected += take;
            pos += take;
            if (m_collected < m_need)
                break;
            uint64_t length = Be32(m_header + 4);
            if (length > kMaxPayload) {
                Reset();
                return false;
            }
            Message message;
            message.size = uint32_t(8 + length);
            message.bytes.reset(new (std::nothrow) uint8_t[8 + length]);
            if (!message.bytes) {
                Reset();  // the rest of this chunk is dropped
                return true;
            }
            std::memcpy(message.bytes.get(), m_header, 8);
            if (length == 0) {
                Reset();
                if (!complete(std::move(message)))
                    return false;
                continue;
            }
            m_message = std::move(message);
            m_phase = 1;
            m_need = 8 + length;
            m_collected = 8;
        } else {
            size_t take = std::min(m_need - m_collected, count - pos);
            std::memcpy(m_message.bytes.get() + m_collected, data + pos, take);
            m_collected += take;
            pos += take;
            if (m_collected == m_need) {
                Message message = std::move(m_message);
                Reset();
                if (!complete(std::move(message)))
                    return false;
            }
        }
    }
    return true;
}

}  // namespace heatlink
