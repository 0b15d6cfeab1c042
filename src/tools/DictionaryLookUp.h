#pragma once

#include <QString>

class KeystrokeOutput;
class Platform;
struct DictionaryConfig;

// Alt + D: hands the word to the dictionary program that DAZora.txt names. The word goes through the
// clipboard (kept and put back afterwards); the dictionary is brought to the front, or started and
// waited for, and the configured keys are typed into it.
class DictionaryLookUp {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        const DictionaryConfig& Dictionary;
    };

    explicit DictionaryLookUp(Context context) : context_(context) {}

    // How long a dictionary just started has to show its window, and how often it is looked for.
    static constexpr int DictionaryStartMs = 5000;
    static constexpr int DictionaryPollMs = 100;

    void LookUpInDictionary(const QString& word);

private:
    // Brings the dictionary to the front, starting it and waiting for its window when it does not
    // run; false when its window does not come up.
    bool ActivateDictionary();

    Context context_;
};
