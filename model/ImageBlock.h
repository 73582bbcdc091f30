// The byte block of an image item: owned, zero-filled when made, freed with its owner.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "platform/win.h"

class ImageBlock {
public:
    ImageBlock() = default;
    ImageBlock(const ImageBlock&) = delete;
    ImageBlock& operator=(const ImageBlock&) = delete;
    ImageBlock(ImageBlock&& other) noexcept { Swap(other); }
    ImageBlock& operator=(ImageBlock&& other) noexcept
    {
        if (this != &other) {
            Free();
            Swap(other);
        }
        return *this;
    }
    ~ImageBlock() { Free(); }

    // Replaces the block by a new one of size zero bytes; false (and no block) when size is 0 or
    // no memory is there.
    bool Allocate(std::size_t size)
    {
        Free();
        if (size == 0)
            return false;
        m_data = static_cast<BYTE*>(std::calloc(size, 1));
        if (!m_data)
            return false;
        m_size = size;
        return true;
    }
    // The same without zeroing, for bytes about to be overwritten.
    bool AllocateForOverwrite(std::size_t size)
    {
        Free();
        if (size == 0)
            return false;
        m_data = static_cast<BYTE*>(std::malloc(size));
        if (!m_data)
            return false;
        m_size = size;
        return true;
    }
    void Free()
    {
        std::free(m_data);
        m_data = nullptr;
        m_size = 0;
    }
    void Swap(ImageBlock& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
    }

    BYTE* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    bool IsNull() const { return m_data == nullptr; }

private:
    BYTE* m_data = nullptr;
    std::size_t m_size = 0;
};
