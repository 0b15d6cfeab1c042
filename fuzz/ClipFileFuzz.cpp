// Fuzzes the clip file: ClipFile::Parse on any file (binary too), then the clips stored and
// composed again.
#include "FuzzInput.h"

#include "clips/ClipFile.h"
#include "clips/ClipStore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QString> clips = ClipFile::Parse(FuzzFileText(data, size));
    if (clips.size() > static_cast<size_t>(ClipStore::MaxClips)) {
        std::abort();
    }
    for (const QString& clip : clips) {
        if (clip.isEmpty()) {
            std::abort(); // empty pieces are skipped
        }
    }
    ClipStore store;
    store.SetClips(clips);
    const std::vector<QString> again = ClipFile::Parse(ClipFile::Compose(store.Clips()));
    if (again.size() > clips.size()) {
        std::abort();
    }
    return 0;
}
