#include "expander/SpacesKeysEvents.h"

#include "expander/TypingCounters.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"
#include "typing/SpacesKeys.h"
#include "typing/frmDat.h"
#include "typing/frmInit.h"
#include "ui/MainWindowEvents.h"

SpacesKeysEvents::SpacesKeysEvents(Context context)
    : c_(context), dat_(std::make_unique<frmDat>(c_.Desktop, c_.Setting, [this] { MarkSettingsChanged(); })),
      init_(std::make_unique<frmInit>(c_.Desktop, c_.Output.SeqNumber)) {}

SpacesKeysEvents::~SpacesKeysEvents() = default;

void SpacesKeysEvents::RegisterHandlers(MainWindowEvents& events) {
    events.Handle(MainWindowEvent::mnuCtrlSpace_Click, [this](int) { mnuCtrlSpace_Click(); });
    events.Handle(MainWindowEvent::mnuInit_Click, [this](int) { mnuInit_Click(); });
}

bool SpacesKeysEvents::CtrlSpaces(int keyCode) {
    const bool quoteKey = keyCode == Vk::Quote;
    const int count = quoteKey ? c_.Setting.CtrlQuoteSpaces : c_.Setting.CtrlSpaceSpaces;
    const SpacesKeys::Typed typed = SpacesKeys::TypeSpaces(c_.Output, quoteKey, count);
    c_.Counters.ExpansionCount += typed.Expansions;
    c_.Counters.SavedCount += typed.Saved;
    return typed.Expansions > 0;
}

void SpacesKeysEvents::mnuCtrlSpace_Click() {
    dat_->Open();
    KeepOwn(*dat_);
}

void SpacesKeysEvents::mnuInit_Click() {
    init_->Open();
    KeepOwn(*init_);
}

// A dialog the user types into is never taken for the application the program types into.
void SpacesKeysEvents::KeepOwn(QWidget& dialog) {
    const WindowHandle handle = c_.Desktop.HandleOfWindow(dialog);
    c_.Target.RemoveOwnWindow(handle);
    c_.Target.AddOwnWindow(handle);
}

void SpacesKeysEvents::MarkSettingsChanged() {
    if (!c_.Setting.PositionFromCommandLine) {
        c_.DatabaseChanged = true;
        c_.SettingsChanged = true;
    }
}
