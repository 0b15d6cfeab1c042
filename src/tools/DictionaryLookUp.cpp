#include "tools/DictionaryLookUp.h"

#include "platform/Platform.h"
#include "settings/DictionaryConfig.h"
#include "typing/KeystrokeOutput.h"

// The dictionary's keys are typed only once its window is in front: a dictionary that does not start,
// or whose window never comes up, must not receive them in the application the user works in, where
// keys such as Ctrl + A and Ctrl + V would replace the whole document by the word.
void DictionaryLookUp::LookUpInDictionary(const QString& word) {
    Platform& platform = context_.Desktop;
    const ClipboardSnapshot saved = platform.SaveClipboard();
    platform.ClearClipboard();
    platform.SetClipboardText(word);
    platform.Sleep(40);
    if (ActivateDictionary()) {
        platform.Sleep(40);
        // The user still holds Alt of Alt + D: with it, the dictionary would take Ctrl + A for
        // Ctrl + Alt + A.
        context_.Output.ReleaseAltKeys();
        context_.Output.TypeText(context_.Dictionary.DictionaryKeys);
    }
    platform.Sleep(40);
    platform.RestoreClipboard(saved);
}

bool DictionaryLookUp::ActivateDictionary() {
    Platform& platform = context_.Desktop;
    const QString& title = context_.Dictionary.DictionaryTitle;
    if (platform.ActivateApplication(title))
        return true;
    if (!platform.StartProgram(context_.Dictionary.DictionaryCommand))
        return false;
    // A program just started takes a moment to show its window; the program's own windows go on
    // answering meanwhile.
    for (int waited = 0; waited < DictionaryStartMs; waited += DictionaryPollMs) {
        platform.Sleep(DictionaryPollMs);
        platform.ProcessEvents();
        if (platform.ActivateApplication(title))
            return true;
    }
    return false;
}
