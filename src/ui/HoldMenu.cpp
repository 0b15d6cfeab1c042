/*
 * Copies the settings onto the Hold menu's captions, check marks and enabled states.
 * ShowHoldMenuState is the entry point: it sets the plain switches itself and calls helpers for
 * the display, statistics, appearance, lock, vocabulary and application-rule groups. Each helper
 * finds its items on the frmZarozuv, either as members or by MainWindowEvent through MenuItem.
 */
#include "ui/HoldMenu.h"

#include "settings/Settings.h"
#include "ui/frmZarozuv.h"

#include <QAction>

namespace {

using E = MainWindowEvent;

// Both overloads skip an item that MenuItem did not find, so a menu without that item is left as
// it is.
void Set(QAction* item, bool checked) {
    if (item) {
        item->setChecked(checked);
    }
}

void Set(QAction* item, const QString& caption, bool checked) {
    if (item) {
        item->setText(caption);
        item->setChecked(checked);
    }
}

void ShowDisplaySwitches(frmZarozuv& window, const Settings& setting) {
    Set(window.MenuItem(E::DisplayInPlaceItem_Click), setting.DisplayInPlaceMode);
    Set(window.MenuItem(E::UseDisplayPanelItem_Click), setting.DisplayPanelMode);
    // This item is checked only when both other modes are off. The three are set independently, so
    // with both modes on, both of them show checked.
    Set(window.MenuItem(E::NoExpansionDisplayItem_Click),
        !setting.DisplayInPlaceMode && !setting.DisplayPanelMode);
    if (QAction* alwaysVisible = window.MenuItem(E::PanelAlwaysVisibleItem_Click)) {
        // Greyed out unless the panel is in use, and checked as the opposite of PanelAutoHide.
        alwaysVisible->setEnabled(setting.DisplayPanelMode);
        alwaysVisible->setChecked(!setting.PanelAutoHide);
    }
}

void ShowStatisticsSwitches(frmZarozuv& window, const Settings& setting) {
    Set(window.MenuItem(E::StatsWhileTypingItem_Click),
        setting.StatsWhileTyping ? QStringLiteral("Statistics while &typing now On, turn OFF")
                                 : QStringLiteral("Statistics while &typing now Off, turn ON"),
        setting.StatsWhileTyping);
    Set(window.MenuItem(E::StatsAtCloseItem_Click),
        setting.StatsAtClose ? QStringLiteral("Statistics at &close now On, turn OFF")
                             : QStringLiteral("Statistics at &close now Off, turn On"),
        setting.StatsAtClose);
}

void ShowAppearance(frmZarozuv& window, const Settings& setting) {
    // A default-constructed Settings supplies the reference colours, so each default item is
    // checked exactly when its colour matches.
    const Settings defaults; // the colours an absent settings field gives
    Set(window.mnuDefCol, setting.MainColour == defaults.MainColour);
    Set(window.mnuDefPickColor, setting.PickColour == defaults.PickColour);
    Set(window.mnuDefDispColor, setting.PanelColour == defaults.PanelColour);
    // Font sizes other than 8, 10 and 12 leave none of the three checked.
    Set(window.mnuSmall, setting.MainFontSize == 8);
    Set(window.mnuMedium, setting.MainFontSize == 10);
    Set(window.mnuLarge, setting.MainFontSize == 12);
}

void ShowLocks(frmZarozuv& window, const HoldMenuState& state) {
    // Both items are enabled again on every showing, whatever state they were in.
    window.mnuProtect->setEnabled(true);
    Set(window.mnuProtect, QStringLiteral("Use &Protected Mode"), state.Setting.ProtectedMode);
    window.mnuPWReq5->setEnabled(true);
    Set(window.mnuPWReq5, QStringLiteral("&Require Password on Pick List 5"), state.PickList5Password);
}

} // namespace

void ShowVocabularyChecks(frmZarozuv& window, const Settings& setting) {
    // Each item's index is its level. Level 8 has no item, so the list skips it, and with level 8
    // none is checked.
    for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        Set(window.MenuItem(E::VocabularyLevelItem_Click, level), setting.VocabularyLevel == level);
    }
    Set(window.MenuItem(E::ActivateUsedWordsItem_Click), setting.ActivateUsedWords);
    Set(window.MenuItem(E::ShowOnlyActiveItem_Click), setting.ShowOnlyActive);
}

void ShowApplicationRuleItem(frmZarozuv& window, const QString& application, bool expands) {
    QAction* item = window.MenuItem(E::ExpandInApplicationItem_Click);
    if (!item) {
        return;
    }
    const QString name = application.isEmpty() ? QStringLiteral("this application") : application;
    // An "&" of the name is shown, not taken for the item's access key.
    Set(item, QStringLiteral("Expand in %1").arg(QString(name).replace(u'&', QStringLiteral("&&"))), expands);
    // The check still follows expands when the item is disabled.
    item->setEnabled(!application.isEmpty());
}

void ShowHoldMenuState(frmZarozuv& window, const HoldMenuState& state) {
    const Settings& setting = state.Setting;
    window.mnuPosition->setText(setting.ExpanderEnabled
                                    ? QStringLiteral("Your Typing Speed && Other Stats")
                                    : QStringLiteral("Your Typing Speed so far this session"));
    ShowDisplaySwitches(window, setting);
    Set(window.mnuExpandOffOn, QStringLiteral("Use Abbreviation Expander     F9"), setting.ExpanderEnabled);
    Set(window.mnuLookAheadOffOn, setting.LookAhead);
    Set(window.mnuAllLowerCase, setting.AllLowerCase);
    Set(window.mnuAutoCaps, QStringLiteral("Start Sentences with a Capital Letter"), setting.AutoCaps);
    Set(window.mnuStartMin, QStringLiteral("&Start Zadeduza in Pick List Mode"), setting.StartInPickListMode);
    Set(window.mnuTipOfDay, QStringLiteral("Show &Tip Of Day"), setting.ShowTipOfDay);
    ShowStatisticsSwitches(window, setting);
    ShowAppearance(window, setting);
    ShowLocks(window, state);
    Set(window.mnuAltClip, QStringLiteral("Use CalcSheet"), setting.UseCalcSheet);
    ShowVocabularyChecks(window, setting);
    Set(window.MenuItem(E::StartWithDesktopItem_Click), state.StartsWithDesktop);
    ShowApplicationRuleItem(window, state.TargetApplication, state.ExpandsInTarget);
}
