/*
 * Builds the two versions of the database text and of the clips that the save loop writes in turn,
 * and the exact bytes each should leave on disk. The bytes come from the same text, encoded by
 * TextCodec; the clips first go through ClipFile::Compose.
 */
#include "SaveLoop.h"

#include "clips/ClipFile.h"
#include "platform/TextCodec.h"

namespace SaveLoop {

QString DatabaseVersion(int version) {
    QString text =
        QStringLiteral("0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  1 0 "
                       "Owner -- 00 ZadeduzaLinuxEnd1");
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        for (int entry = 0; entry < 150; ++entry) {
            // There are 26 letters times 150 entries, so 3900 short forms, each number padded to
            // four digits; letter 'a' with entry 7 gives "a0007".
            text += QStringLiteral("\r\n%1%2\t%1%2\u00A1\u00A1\u00A1\u00A1expansion %3 of version %4")
                        .arg(QChar::fromLatin1(letter))
                        .arg(entry, 4, 10, QChar(u'0'))
                        .arg(entry)
                        .arg(version);
        }
    }
    return text + QStringLiteral("\r\n");
}

std::vector<QString> ClipsVersion(int version) {
    std::vector<QString> clips;
    for (int clip = 0; clip < 12; ++clip) {
        clips.push_back(QStringLiteral("clip %1 of version %2 ").arg(clip).arg(version).repeated(200));
    }
    return clips;
}

QByteArray DatabaseBytes(int version) {
    return TextCodec::Encode(DatabaseVersion(version));
}

QByteArray ClipBytes(int version) {
    return TextCodec::Encode(ClipFile::Compose(ClipsVersion(version)));
}

} // namespace SaveLoop
