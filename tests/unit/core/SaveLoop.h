#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The two versions of the database and of the clips that the save loop writes in turn, and what
// their files hold, byte for byte.
namespace SaveLoop {
// Version 0 or 1 of the database text: a few thousand short forms, enough for a write to take a while.
QString DatabaseVersion(int version);
std::vector<QString> ClipsVersion(int version);
QByteArray DatabaseBytes(int version);
QByteArray ClipBytes(int version);
} // namespace SaveLoop
