// One random edit of a file's bytes at a position, for the seeded mutation tests that stand in for
// libFuzzer: a flipped bit, an interesting byte, a cut, a removed run or an inserted run.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <random>

template <std::size_t N>
void MutateAt(QByteArray& bytes, qsizetype at, std::mt19937& random, const unsigned char (&interesting)[N])
{
    switch (random() % 5) {
    case 0: bytes[at] = char(bytes[at] ^ (1 << (random() % 8))); break;
    case 1: bytes[at] = char(interesting[random() % N]); break;
    case 2: bytes.truncate(at); break;
    case 3: bytes.remove(at, 1 + qsizetype(random() % 8)); break;
    default: bytes.insert(at, QByteArray(1 + int(random() % 8), char(random()))); break;
    }
}
