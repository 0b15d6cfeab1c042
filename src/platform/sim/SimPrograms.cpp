/*
 * Marks or unmarks a name; repeated calls have no further effect.
 */
#include "platform/sim/SimPrograms.h"

void SimPrograms::SetMissing(const QString& programOrPath, bool missing) {
    if (missing) {
        Missing.insert(programOrPath);
    } else {
        Missing.remove(programOrPath);
    }
}
