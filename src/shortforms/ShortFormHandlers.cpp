/*
 * Connects the main window's a-z buttons and short-form menu items to the actions that show lists
 * and change vocabulary settings. RegisterHandlers hands MainWindowEvents one lambda per event,
 * each calling the matching member. The letter and list clicks build their text from the database
 * and put it in the display box. The vocabulary items change Settings, mark them to be saved and
 * refresh the menu's checks. AdjustDisplayAndStatus redraws a letter list on show by calling
 * cmdAtoZ_Click with LastLetterIndex.
 */
#include "shortforms/ShortFormHandlers.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "shortforms/ShortFormLists.h"
#include "shortforms/frmEdit.h"
#include "ui/HoldMenu.h"
#include "ui/MainWindowEvents.h"
#include "ui/frmZarozuv.h"

#include <QPlainTextEdit>

#include <iterator>

void ShortFormHandlers::RegisterHandlers(MainWindowEvents& events) {
    using enum MainWindowEvent;
    events.Handle(cmdAtoZ_Click, [this](int index) { this->cmdAtoZ_Click(index); });
    events.Handle(ShortFormListItem_Click, [this](int index) { this->ShortFormListItem_Click(index); });
    events.Handle(VocabularyLevelItem_Click, [this](int level) { this->VocabularyLevelItem_Click(level); });
    events.Handle(ActivateUsedWordsItem_Click, [this](int) { this->ActivateUsedWordsItem_Click(); });
    events.Handle(ShowOnlyActiveItem_Click, [this](int) { this->ShowOnlyActiveItem_Click(); });
    events.Handle(mnuVocab_Click,
                  [this](int) { ShowVocabularyChecks(context_.MainWindow, context_.Setting); });
    events.Handle(mnuAddSF_Click, [this](int) { context_.Editor.OpenFromMenu(); });
}

bool ShortFormHandlers::LowerCase() const {
    return context_.CapsLockOn || context_.Setting.AllLowerCase;
}

void ShortFormHandlers::cmdAtoZ_Click(int index) {
    // An index outside 0 to 25 returns before LastLetterIndex is stored, so AdjustDisplayAndStatus
    // never replays a bad index.
    if (index < 0 || index >= static_cast<int>(std::size(context_.Database.LetterGroups))) {
        return;
    }
    LastLetterIndex = index;
    const Settings& setting = context_.Setting;
    // A negative key-state result counts Ctrl as held during the click, which makes a long list
    // show only its tail.
    const LetterListOptions options{.ShowOnlyActive = setting.ShowOnlyActive,
                                    .VocabularyLevel = setting.VocabularyLevel,
                                    .LowerCase = LowerCase(),
                                    .CtrlDown = context_.Desktop.GetAsyncKeyState(Vk::Control) < 0};
    frmZarozuv& window = context_.MainWindow;
    window.ShowInDisplay(LetterListText(context_.Database, index, options));
    window.txtDisplay->setFocus();
}

void ShortFormHandlers::ShortFormListItem_Click(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(ShortFormListItems))) {
        return;
    }
    const ShortFormListItem& item = ShortFormListItems[index];
    context_.MainWindow.ShowInDisplay(
        ListShortForms(context_.Database, item.Kind, item.Letters, item.MinSaved, LowerCase()));
}

void ShortFormHandlers::VocabularyLevelItem_Click(int level) {
    // SettingsChanged is set inside AdjustDisplayAndStatus, which also redraws a letter list on
    // show for the new level.
    context_.Setting.VocabularyLevel = static_cast<int16_t>(level);
    AdjustDisplayAndStatus();
    ShowVocabularyChecks(context_.MainWindow, context_.Setting);
}

void ShortFormHandlers::ActivateUsedWordsItem_Click() {
    // This switch does not change which letter-list entries show, so it sets SettingsChanged
    // itself and redraws nothing.
    context_.Setting.ActivateUsedWords = !context_.Setting.ActivateUsedWords;
    context_.SettingsChanged = true;
    ShowVocabularyChecks(context_.MainWindow, context_.Setting);
}

void ShortFormHandlers::ShowOnlyActiveItem_Click() {
    context_.Setting.ShowOnlyActive = !context_.Setting.ShowOnlyActive;
    AdjustDisplayAndStatus();
    ShowVocabularyChecks(context_.MainWindow, context_.Setting);
}

void ShortFormHandlers::AdjustDisplayAndStatus() {
    context_.SettingsChanged = true;
    const QString shown = context_.MainWindow.DisplayText();
    // A letter list's heading begins with its count, so a leading digit means a letter list is on
    // show; a marker list's heading begins with a letter and is left as it is.
    if (!shown.isEmpty() && shown[0].isDigit()) {
        cmdAtoZ_Click(LastLetterIndex);
    }
}
