#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

// Every event the main window raises, named after its handler: control_event. The list is the one
// place the names are written; the enumeration and the names below are made from it, so that a
// handler put on, or raised for, a misspelt event does not compile. A menu raises its Click event as
// it opens; a menu item of a control array raises its array's event with its index.
// clang-format off
#define ZADEDUZA_MAIN_WINDOW_EVENTS(X)                                                                    \
    /* The form */                                                                                       \
    X(Form_Resize) X(Form_Unload)                                                                        \
    /* Buttons, the check box and the overlay box */                                                     \
    X(cmdAtoZ_Click) X(cmdIntro_Click) X(cmdCopy_Click) X(cmdMPaste_Click) X(cmdCopyScreen_Click)       \
    X(cmdCCPaste_Click) X(cmdDisplay_Click) X(cmdSelectCalc_Click) X(cmdSelectDisp_Click)               \
    X(chkIncWinClip_Click) X(txtAux_MouseDown)                                                           \
    /* File */                                                                                           \
    X(mnuFile_Click) X(mnuExport_Click) X(mnuImport_Click) X(mnuOriginalDB_Click) X(mnuCustomDB_Click)  \
    X(mnuCustListAdd_Click) X(mnuCustListRemove_Click)                                                   \
    /* Edit */                                                                                           \
    X(mnuEdit_Click) X(mnuSortIncr_Click) X(mnuSortDecr_Click) X(mnuCut_Click) X(mnuPaste_Click)        \
    X(mnuPasteToPick_Click) X(mnuAddSF_Click) X(mnuInit_Click) X(mnuPasteCC_Click) X(ConstantItem_Click) \
    X(mnuPasteFormulas_Click) X(FormulaItem_Click) X(mnuPasteCalcSheets_Click) X(SampleSheetItem_Click)  \
    /* Hold */                                                                                           \
    X(mnuOptions_Click) X(mnuPosition_Click) X(mnuArea_Click) X(mnuPWReq5_Click) X(mnuStartMin_Click)   \
    X(mnuTipOfDay_Click) X(mnuChooseColor_Click) X(mnuAdjustColor_Click) X(mnuDefCol_Click)             \
    X(mnuDefPickColor_Click) X(mnuDefDispColor_Click) X(mnuFont_Click) X(mnuSmall_Click)                \
    X(mnuMedium_Click) X(mnuLarge_Click) X(mnuSizePos_Click) X(mnuReturnDefPos_Click)                   \
    X(mnuReturnStartup_Click) X(mnuAltClip_Click) X(mnuExpandOffOn_Click) X(mnuLookAheadOffOn_Click)    \
    X(mnuAutoCaps_Click) X(mnuAllLowerCase_Click) X(mnuVocab_Click) X(VocabularyLevelItem_Click)        \
    X(ActivateUsedWordsItem_Click) X(ShowOnlyActiveItem_Click) X(mnuFloatingDisplay_Click)              \
    X(DisplayInPlaceItem_Click) X(UseDisplayPanelItem_Click) X(NoExpansionDisplayItem_Click)            \
    X(PanelAlwaysVisibleItem_Click) X(mnuDisplayLists_Click) X(ShortFormListItem_Click)                 \
    X(mnuStatsDisp_Click) X(StatsWhileTypingItem_Click) X(StatsAtCloseItem_Click) X(mnuCtrlSpace_Click) \
    X(mnuProtect_Click) X(StartWithDesktopItem_Click) X(ExpandInApplicationItem_Click)                   \
    X(ApplicationRulesItem_Click)                                                                        \
    /* The menu bar's items, and Help */                                                                 \
    X(mnuPick_Click) X(mnuSymbols_Click) X(mnuHelp_Click) X(mnuHowToUse_Click)                          \
    X(mnuAboutDezidez_Click) X(mnuMode_Click)
// clang-format on

enum class MainWindowEvent {
#define ZADEDUZA_EVENT_ENUMERATOR(name) name,
    ZADEDUZA_MAIN_WINDOW_EVENTS(ZADEDUZA_EVENT_ENUMERATOR)
#undef ZADEDUZA_EVENT_ENUMERATOR
};

inline constexpr std::array MainWindowEventNames{
#define ZADEDUZA_EVENT_NAME(name) std::string_view(#name),
    ZADEDUZA_MAIN_WINDOW_EVENTS(ZADEDUZA_EVENT_NAME)
#undef ZADEDUZA_EVENT_NAME
};

inline constexpr std::size_t MainWindowEventCount = MainWindowEventNames.size();

// The event's name, as "cmdCopy_Click".
constexpr std::string_view NameOf(MainWindowEvent event) {
    return MainWindowEventNames[static_cast<std::size_t>(event)];
}

inline QString EventName(MainWindowEvent event) {
    const std::string_view name = NameOf(event);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The event of that name; none when the window has no such event.
constexpr std::optional<MainWindowEvent> EventNamed(std::string_view name) {
    for (std::size_t index = 0; index < MainWindowEventCount; ++index) {
        if (MainWindowEventNames[index] == name) {
            return static_cast<MainWindowEvent>(index);
        }
    }
    return std::nullopt;
}

// The Click event of the control named `controlName` ("mnuCut" gives mnuCut_Click). Where the name is
// a constant, as in the main window's tables, a control without a Click event does not compile.
constexpr MainWindowEvent ClickOf(std::string_view controlName) {
    constexpr std::string_view Suffix = "_Click";
    for (std::size_t index = 0; index < MainWindowEventCount; ++index) {
        const std::string_view name = MainWindowEventNames[index];
        if (name.size() == controlName.size() + Suffix.size() && name.starts_with(controlName) &&
            name.ends_with(Suffix)) {
            return static_cast<MainWindowEvent>(index);
        }
    }
    throw std::invalid_argument("the main window has no Click event for this control");
}
