#pragma once

#include "platform/TextCodec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a file's bytes, and as the text the program reads from such a file.
inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString FuzzFileText(const uint8_t* data, size_t size) {
    return TextCodec::Decode(FuzzBytes(data, size));
}
