#pragma once

#include <QString>

#include <vector>

class ClipStore;
class ProgramFolder;

// The clip file VEVadar.dta: "Clips::", then each clip from the oldest followed by "|#|", then CR LF.
// Clips are written as they are, line breaks included.
namespace ClipFile {

inline const QString FileName = QStringLiteral("VEVadar.dta");
inline const QString Header = QStringLiteral("Clips::");
inline const QString Separator = QStringLiteral("|#|");

// The file's whole text for these clips.
QString Compose(const std::vector<QString>& clips);
// The clips of a file's text: the 7 header characters are skipped unread, then each text before a
// separator is a clip, up to twelve; what follows the last separator is ignored. Empty pieces (a
// clip that held the separator itself) are skipped.
std::vector<QString> Parse(const QString& text);

} // namespace ClipFile

// Fills the store from the program folder's clip file; a missing or unreadable file is an empty
// store.
void LoadClips(const ProgramFolder& folder, ClipStore& store);
// A clip file that is not one (it does not begin with the header: another program's file, a binary
// file) is moved aside to "VEVadar.dta.bad", so that the clips saved from now on do not replace it.
// Gives the name it was moved to, or an empty text when the file is a clip file or there is none.
QString SetAsideForeignClipFile(ProgramFolder& folder);
// Writes the store to the clip file atomically, readable by the user only; false when refused.
bool SaveClips(ProgramFolder& folder, const ClipStore& store);
