// Fuzzes the tips file: any bytes are read as RAZedu.txt, the tips paged through both ways, and the
// bytes written for the next start read back to the same tips, showing the next one.
#include "FuzzInput.h"

#include "ui/TipsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TipsFile tips = TipsFile::FromBytes(FuzzBytes(data, size));
    tips.CurrentTip();
    for (int step = 0; step < TipsFile::TipCount + 2; ++step) {
        tips.Next();
        tips.CurrentTip();
    }
    tips.Previous();
    tips.CurrentTip();
    const std::optional<QByteArray> bytes = tips.BytesToWrite();
    if (!bytes) {
        return 0;
    }
    TipsFile again = TipsFile::FromBytes(*bytes);
    TipsFile following = tips;
    following.Next();
    if (again.TipsText() != tips.TipsText() || again.CurrentTip() != following.CurrentTip()) {
        std::abort(); // the file written keeps every tip, and the next start shows the one after
    }
    return 0;
}
