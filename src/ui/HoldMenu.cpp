#include "ui/HoldMenu.h"

#include "settings/Settings.h"
#include "ui/frmZarozuv.h"

#include <QAction>

namespace {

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
    Set(window.MenuItem(QStringLiteral("DisplayInPlaceItem")), setting.DisplayInPlaceMode);
    Set(window.MenuItem(QStringLiteral("UseDisplayPanelItem")), setting.DisplayPanelMode);
    Set(window.MenuItem(QStringLiteral("NoExpansionDisplayItem")),
        !setting.DisplayInPlaceMode && !setting.DisplayPanelMode);
    if (QAction* alwaysVisible = window.MenuItem(QStringLiteral("PanelAlwaysVisibleItem"))) {
        alwaysVisible->setEnabled(setting.DisplayPanelMode);
        alwaysVisible->setChecked(!setting.PanelAutoHide);
    }
}

void ShowStatisticsSwitches(frmZarozuv& window, const Settings& setting) {
    Set(window.MenuItem(QStringLiteral("StatsWhileTypingItem")),
        setting.StatsWhileTyping ? QStringLiteral("Statistics while &typing now On, turn OFF")
                                 : QStringLiteral("Statistics while &typing now Off, turn ON"),
        setting.StatsWhileTyping);
    Set(window.MenuItem(QStringLiteral("StatsAtCloseItem")),
        setting.StatsAtClose ? QStringLiteral("Statistics at &close now On, turn OFF")
                             : QStringLiteral("Statistics at &close now Off, turn On"),
        setting.StatsAtClose);
}

void ShowAppearance(frmZarozuv& window, const Settings& setting) {
    const Settings defaults; // the colours an absent settings field gives
    Set(window.mnuDefCol, setting.MainColour == defaults.MainColour);
    Set(window.mnuDefPickColor, setting.PickColour == defaults.PickColour);
    Set(window.mnuDefDispColor, setting.PanelColour == defaults.PanelColour);
    Set(window.mnuSmall, setting.MainFontSize == 8);
    Set(window.mnuMedium, setting.MainFontSize == 10);
    Set(window.mnuLarge, setting.MainFontSize == 12);
}

void ShowLocks(frmZarozuv& window, const HoldMenuState& state) {
    window.mnuProtect->setEnabled(true);
    Set(window.mnuProtect, QStringLiteral("Use &Protected Mode"), state.Setting.ProtectedMode);
    window.mnuPWReq5->setEnabled(true);
    Set(window.mnuPWReq5, QStringLiteral("&Require Password on Pick List 5"), state.PickList5Password);
}

} // namespace

void ShowVocabularyChecks(frmZarozuv& window, const Settings& setting) {
    for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        Set(window.MenuItem(QStringLiteral("VocabularyLevelItem%1").arg(level)),
            setting.VocabularyLevel == level);
    }
    Set(window.MenuItem(QStringLiteral("ActivateUsedWordsItem")), setting.ActivateUsedWords);
    Set(window.MenuItem(QStringLiteral("ShowOnlyActiveItem")), setting.ShowOnlyActive);
}

void ShowApplicationRuleItem(frmZarozuv& window, const QString& application, bool expands) {
    QAction* item = window.MenuItem(QStringLiteral("ExpandInApplicationItem"));
    if (!item) {
        return;
    }
    const QString name = application.isEmpty() ? QStringLiteral("this application") : application;
    // An "&" of the name is shown, not taken for the item's access key.
    Set(item, QStringLiteral("Expand in %1").arg(QString(name).replace(u'&', QStringLiteral("&&"))), expands);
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
    Set(window.MenuItem(QStringLiteral("StartWithDesktopItem")), state.StartsWithDesktop);
    ShowApplicationRuleItem(window, state.TargetApplication, state.ExpandsInTarget);
}
