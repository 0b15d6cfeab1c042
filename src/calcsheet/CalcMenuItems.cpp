#include "calcsheet/CalcMenuItems.h"

#include "platform/ProgramFolder.h"
#include "platform/Waits.h"
#include "typing/KeystrokeOutput.h"

namespace CalcMenuItems {

void TypeItemText(KeystrokeOutput& output, const QString& text) {
    if (output.BringTargetToFront) {
        output.BringTargetToFront();
    }
    // These texts are language pieces for the user to finish, not calculated sheets: their macro
    // codes are played.
    output.TypeText(text);
}

void TypeSampleSheet(KeystrokeOutput& output, Platform& platform, const ProgramFolder& folder,
                     const QString& fileName) {
    const QString text = folder.ReadProgramFile(fileName);
    WaitSeconds(platform, SampleSheetPause);
    TypeItemText(output, text);
}

} // namespace CalcMenuItems
