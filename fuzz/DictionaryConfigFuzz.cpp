// Fuzzes the dictionary configuration DAZora.txt: DictionaryConfig::Parse on any file, with the
// program named in it existing or not.
#include "FuzzInput.h"

#include "settings/DictionaryConfig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzFileText(data, size);
    for (const bool exists : {false, true}) {
        const DictionaryConfig config =
            DictionaryConfig::Parse(text, [exists](const QString&) { return exists; });
        if (config.DictionaryCommand.contains(u'\n') || config.DictionaryTitle.contains(u'\n')) {
            std::abort(); // the command and the title are one line each
        }
    }
    return 0;
}
