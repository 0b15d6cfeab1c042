// The word capture's engine, fed the user's keys one pass at a time, and what it decides to do.
#include "shortforms/DatabaseTestText.h"

#include "expander/WordCaptureEngine.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "shortforms/ShortFormStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace CaptureActions;

// Short forms with their stored expansions (the short form, then what is typed after it).
const QStringList Entries = [] {
    QStringList entries = {
        "ab\tabout",
        "abt\tabt\u00A1\u00A1\u00A1about",
        "d\td\u00A1and",
        "frm\tfrm\u00A1\u00A1\u00A1from\u00B7",
        "frmt\tfrmt\u00A1\u00A1\u00A1\u00A1format",
        "g\tgo",
        "ln\tln\u00A1\u00A1one`two",
        "rt\trt\u00A1ate",
    };
    // Every letter group needs an entry; these are never typed.
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString shortForm = QString(letter) + QStringLiteral("qj");
        entries << shortForm + u'\t' + shortForm + QStringLiteral(" filler");
    }
    entries.sort();
    return entries;
}();

// The settings a case runs with.
enum class Setup { Plain, InPlace, Level3, Activating };

Settings SettingsFor(Setup setup) {
    Settings settings;
    settings.VocabularyLevel = setup == Setup::Level3 ? 3 : 9;
    settings.DisplayInPlaceMode = setup == Setup::InPlace;
    settings.ActivateUsedWords = setup == Setup::Activating;
    return settings;
}

// One press of the user. Keys are written as they are typed on a US keyboard (capitals and shifted
// punctuation with Shift) or in braces: modifiers "+" Shift, "^" Ctrl, "#" left Windows key, then a
// character or one of bs, del, F6, F11, and "~" when the key is still down, its modifiers up, in the
// pass after it. {caret} is the caret moved by the user (a click), {esc} a press of Esc.
struct Press {
    int Code = 0;
    bool Shift = false;
    bool Ctrl = false;
    bool LeftWindows = false;
    bool Held = false;
    bool CaretMoved = false;
    bool Escape = false;
};

Press PressOf(QChar character) {
    static const std::map<char16_t, int> Plain = {
        {u' ', Vk::Space},     {u'\t', Vk::Tab},      {u'\r', Vk::Return},     {u'\'', Vk::Quote},
        {u'.', Vk::Period},    {u',', Vk::Comma},     {u'/', Vk::Slash},       {u'\\', Vk::Backslash},
        {u';', Vk::Semicolon}, {u'-', Vk::Minus},     {u'[', Vk::LeftBracket}, {u']', Vk::RightBracket},
        {u'=', Vk::Equals},    {u'`', Vk::BackQuote},
    };
    static const std::map<char16_t, int> Shifted = {
        {u'!', Vk::Digit0 + 1}, {u'(', Vk::Digit0 + 9}, {u')', Vk::Digit0},    {u'"', Vk::Quote},
        {u'>', Vk::Period},     {u'?', Vk::Slash},      {u':', Vk::Semicolon},
    };
    const char16_t c = character.unicode();
    if (c >= u'a' && c <= u'z') {
        return {Vk::A + (c - u'a')};
    }
    if (c >= u'A' && c <= u'Z') {
        return {Vk::A + (c - u'A'), true};
    }
    if (c >= u'0' && c <= u'9') {
        return {Vk::Digit0 + (c - u'0')};
    }
    if (Plain.contains(c)) {
        return {Plain.at(c)};
    }
    return {Shifted.at(c), true};
}

Press BracedPress(QStringView token) {
    static const std::map<QString, int> Named = {
        {"bs", Vk::Back}, {"del", Vk::Delete}, {"F6", Vk::F6}, {"F11", Vk::F11}};
    if (token == u"caret") {
        return {.CaretMoved = true};
    }
    if (token == u"esc") {
        return {.Escape = true};
    }
    Press press;
    for (; token.size() > 1 && QStringView(u"+^#").contains(token[0]); token = token.mid(1)) {
        press.Shift |= token[0] == u'+';
        press.Ctrl |= token[0] == u'^';
        press.LeftWindows |= token[0] == u'#';
    }
    if ((press.Held = token.size() > 1 && token.endsWith(u'~'))) {
        token.chop(1);
    }
    const QString name = token.toString();
    press.Code = Named.contains(name) ? Named.at(name) : PressOf(token[0]).Code;
    return press;
}

std::vector<Press> Presses(const QString& keys) {
    std::vector<Press> presses;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] != u'{') {
            presses.push_back(PressOf(keys[i]));
            continue;
        }
        const qsizetype close = keys.indexOf(u'}', i + 2);
        presses.push_back(BracedPress(QStringView(keys).mid(i + 1, close - i - 1)));
        i = close;
    }
    return presses;
}

// The engine with a database, carrying out the actions that feed back into it as the program does.
class Capture {
public:
    explicit Capture(Setup setup)
        : settings_(SettingsFor(setup)), database_(LoadedDatabase(Entries)),
          engine_(settings_, database_, QStringLiteral("Zadeduza")) {}

    // Every action of the passes that type `keys`: the modifiers go down in a pass of their own,
    // then the key, and everything is up in the next pass.
    CaptureActionList Type(const QString& keys) {
        CaptureActionList actions;
        for (const Press& press : Presses(keys)) {
            if (press.CaretMoved) {
                Take(engine_.CaretMoved(Around), actions);
                continue;
            }
            if (press.Escape) {
                Take(engine_.RefuseOffer(Around), actions);
                continue;
            }
            const CaptureKey modifiers{
                .Shift = press.Shift, .Ctrl = press.Ctrl, .LeftWindows = press.LeftWindows};
            if (press.Shift || press.Ctrl || press.LeftWindows) {
                Pass(modifiers, actions);
            }
            CaptureKey down = modifiers;
            down.Code = press.Code;
            down.State = static_cast<short>(0x8001);
            Pass(down, actions);
            if (press.Held) {
                Pass({.Code = press.Code, .State = static_cast<short>(0x8000)}, actions);
            }
            Pass({}, actions);
        }
        return actions;
    }

    WordCaptureEngine::Surroundings Around;

private:
    void Pass(const CaptureKey& key, CaptureActionList& actions) { Take(engine_.Step(key, Around), actions); }

    void Take(const CaptureActionList& pass, CaptureActionList& actions) {
        for (const CaptureAction& action : pass) {
            if (const auto* define = std::get_if<SetDefineMode>(&action)) {
                Around.DefineMode = define->On;
            } else if (const auto* store = std::get_if<StoreEntry>(&action)) {
                UpdateShortForm(database_, StoreMode::N, {}, store->ShortForm, store->Expansion);
            } else if (const auto* activate = std::get_if<ActivateEntry>(&action)) {
                database_.MarkActivated(activate->Letter, activate->Position);
            }
            actions.push_back(action);
        }
    }

    Settings settings_;
    ShortFormDatabase database_;
    WordCaptureEngine engine_;
};

QString Quoted(QString text) {
    text.replace(u'\b', QStringLiteral("\\b"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"));
    return u'"' + text + u'"';
}

// What the actions do to the application's text and the database, one item each.
std::string Transcript(const CaptureActionList& actions) {
    QStringList items;
    for (const CaptureAction& action : actions) {
        if (const auto* type = std::get_if<Type>(&action)) {
            items << (type->Literal ? QStringLiteral("type as typed ") : QStringLiteral("type ")) +
                         Quoted(type->Text);
        } else if (const auto* preview = std::get_if<ShowPreview>(&action)) {
            items << QStringLiteral("preview ") + Quoted(preview->Text);
        } else if (std::holds_alternative<HidePreview>(action)) {
            items << QStringLiteral("hide");
        } else if (const auto* store = std::get_if<StoreEntry>(&action)) {
            items << QStringLiteral("store ") + Quoted(store->ShortForm) + u' ' + Quoted(store->Expansion);
        } else if (const auto* define = std::get_if<SetDefineMode>(&action)) {
            items << (define->On ? QStringLiteral("define on") : QStringLiteral("define off"));
        } else if (const auto* activate = std::get_if<ActivateEntry>(&action)) {
            items << QStringLiteral("activate ") + Quoted(activate->Line);
        }
    }
    return items.join(u", ").toStdString();
}

struct CaptureCase {
    const char* Name;
    Setup With;
    const char16_t* Keys;
    const char* Does;
};

void PrintTo(const CaptureCase& c, std::ostream* out) {
    *out << c.Name;
}

class WordCaptureTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(WordCaptureTest, TypesWhatTheKeysCallFor) {
    const CaptureCase& c = GetParam();
    Capture capture(c.With);
    EXPECT_EQ(Transcript(capture.Type(QString::fromUtf16(c.Keys))), c.Does);
}

// A word end's pending text erases its key's character (and each leading mark one letter more),
// then types the rest and the key's character again.
INSTANTIATE_TEST_SUITE_P(
    Keys, WordCaptureTest,
    ::testing::Values(
        // Word ends.
        CaptureCase{"SpaceTypesTheRest", Setup::Plain, u"ab ", R"(type "\bout ")"},
        CaptureCase{"MarksEraseTypedLetters", Setup::Plain, u"abt,", R"(type "\b\b\b\babout,")"},
        CaptureCase{"LineBreakMarkIsEnter", Setup::Plain, u"ln\t", R"(type "\b\b\bone\rtwo\t")"},
        CaptureCase{"NoSuchShortForm", Setup::Plain, u"abx ", ""},
        CaptureCase{"PeriodKeepsTheWordGoing", Setup::Plain, u"ab.ab ", R"(type "\bout.")"},
        CaptureCase{"BackslashLeavesNoCharacter", Setup::Plain, u"ab\\", R"(type "\bout")"},
        CaptureCase{"F6HasNoCharacterToErase", Setup::Plain, u"ab{F6}", R"(type "out")"},
        CaptureCase{"ShiftedOneIsAWordEnd", Setup::Plain, u"ab!", R"(type "\bout!")"},
        CaptureCase{"F11DropsTheExpansionAndTypesAPeriod", Setup::Plain, u"ab{F11} ", R"(type ".")"},
        // Suffix keys: their own character is erased with the rest.
        CaptureCase{"SuffixEd", Setup::Plain, u"rt]", R"(type "\b\bated")"},
        CaptureCase{"SuffixEdAfterAConsonant", Setup::Plain, u"ab]", R"(type "\bouted")"},
        CaptureCase{"SuffixIngDropsTheE", Setup::Plain, u"rt{+]}", R"(type "\b\bating")"},
        CaptureCase{"SuffixS", Setup::Plain, u"rt[", R"(type "\b\bates")"},
        CaptureCase{"SuffixNess", Setup::Plain, u"rt{+[}", R"(type "\b\bateness")"},
        CaptureCase{"SuffixLy", Setup::Plain, u"rt=", R"(type "\b\bately")"},
        CaptureCase{"SuffixMent", Setup::Plain, u"rt{+=}", R"(type "\b\batement")"},
        // Rejection.
        CaptureCase{"BackQuoteRejectsAndErasesItself", Setup::Plain, u"ab` ", R"(type "\b")"},
        CaptureCase{"ShiftSpaceKeepsTheWordGoing", Setup::Plain, u"ab{+ }ab ", ""},
        CaptureCase{"ShiftTabKeepsTheWordGoing", Setup::Plain, u"ab{+\t}ab ", ""},
        // Sentence capitals.
        CaptureCase{"CapitalAfterAPeriod", Setup::Plain, u"x. ab ", R"(type "\bA", type "\bout ")"},
        CaptureCase{"CapitalAnd", Setup::Plain, u"x. d ", R"(type "\bD", type "\b\bAnd ")"},
        CaptureCase{"ShiftedAnd", Setup::Plain, u"D ", R"(type "\b\bAnd ")"},
        CaptureCase{"CapitalOfAWhollyErasedWord", Setup::Plain, u"x. abt ",
                    R"(type "\bA", type "\b\b\b\bAbout ")"},
        CaptureCase{"ShiftedWhollyErasedWord", Setup::Plain, u"Abt ", R"(type "\b\b\b\bAbout ")"},
        CaptureCase{"ACapitalIsForItsOwnWordOnly", Setup::Plain, u"Dx d ", R"(type "\b\band ")"},
        CaptureCase{"CapitalAfterEnterAfterAQuote", Setup::Plain, u"x\"\rab ",
                    R"(type "\bA", type "\bout ")"},
        CaptureCase{"NoCapitalAfterAComma", Setup::Plain, u"x, ab ", R"(type "\bout ")"},
        CaptureCase{"HeldQuestionMarkStillEndsTheSentence", Setup::Plain, u"x{+/~} ab ",
                    R"(type "\bA", type "\bout ")"},
        // Backspace.
        CaptureCase{"ShiftBackspaceCorrectsTheWord", Setup::Plain, u"abx{+bs} ", R"(type "\bout ")"},
        CaptureCase{"WindowsBackspaceCorrectsTheWord", Setup::Plain, u"abx{#bs} ", R"(type "\bout ")"},
        CaptureCase{"PlainBackspaceEndsTheLookup", Setup::Plain, u"abx{bs} ", ""},
        // Define Mode: what the user types is stored as it was typed; the second press erases the
        // short form and the text after it and types the text again in the short form's place, so
        // that a cancel leaves the short form where it was.
        CaptureCase{
            "DefineModeStores", Setup::Plain, u"cf{^\\}of course{^\\} cf ",
            R"(define on, store "cf" "of course°", type "\b\b\b\b\b\b\b\b\b\b\b", type as typed "of course", )"
            R"(define off, type "\b\b\bof course ")"},
        CaptureCase{
            "DefineModeKeepsCapitalsDigitsAndPunctuation", Setup::Plain, u"kq{^\\}5 Oak Lane, No. 2!{^\\}",
            R"(define on, store "kq" "5 Oak Lane, No. 2!°", type "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b", )"
            R"(type as typed "5 Oak Lane, No. 2!", define off)"},
        CaptureCase{
            "DefineModeBackspaceTakesBack", Setup::Plain, u"kq{^\\}kinf{bs}d{^\\}",
            R"(define on, store "kq" "kind°", type "\b\b\b\b\b\b", type as typed "kind", define off)"},
        CaptureCase{"DefineModeBackspacePastItsTextTakesTheShortFormsLetters", Setup::Plain,
                    u"kq{^\\}{bs}x{^\\}",
                    R"(define on, store "kq" "x°", type "\b\b", type as typed "x", define off)"},
        CaptureCase{"DefineModeTabIsStoredAsItsMark", Setup::Plain, u"kq{^\\}a\tb{^\\}",
                    R"(define on, store "kq" "a///b°", type "\b\b\b\b\b", type as typed "a\tb", define off)"},
        CaptureCase{
            "DefineModeBracesAreTypedAsCharacters", Setup::Plain, u"kq{^\\}{+[}B1{+]}{^\\}",
            R"(define on, store "kq" "{B1}°", type "\b\b\b\b\b\b", type as typed "{B1}", define off)"},
        CaptureCase{"DefineModeWithNothingDeletesAndLeavesTheWord", Setup::Plain, u"ab{^\\}{^\\} ab ",
                    R"(define on, store "ab" "", define off)"},
        CaptureCase{"DefineModeAfterADigitDefinesNothing", Setup::Plain, u"a1{^\\}x{^\\}",
                    "define on, define off"},
        CaptureCase{"EnterCancelsDefineModeAndLeavesTheText", Setup::Plain, u"cf{^\\}of\r",
                    "define on, define off"},
        // Digits.
        CaptureCase{"DigitDropsThePendingExpansion", Setup::Plain, u"ab1 ", ""},
        CaptureCase{"WordAfterADigitIsNotLookedUp", Setup::Plain, u"1ab ", ""},
        // Held keys and shortcuts.
        CaptureCase{"HeldLetterCountsOnce", Setup::Plain, u"{a~}b ", R"(type "\bout ")"},
        CaptureCase{"LetterOutlastingCtrlIsNoLetter", Setup::Plain, u"{^a~}b ", ""},
        // Vocabulary level and activation by use.
        CaptureCase{"BeyondTheLevel", Setup::Level3, u"frmt ", ""},
        CaptureCase{"MarkedEntryAtAnyLevel", Setup::Level3, u"frm ", R"(type "\b\b\b\bfrom ")"},
        CaptureCase{"UsedEntryIsActivated", Setup::Activating, u"ab ab ",
                    R"(type "\bout ", activate "ab\tabout", type "\bout ")"},
        // The display in place: a window beside the caret; nothing is typed for it.
        CaptureCase{"InPlaceShownThenTyped", Setup::InPlace, u"ab ",
                    R"(preview "about", hide, type "\bout ")"},
        CaptureCase{"InPlaceFollowsALongerShortForm", Setup::InPlace, u"abt ",
                    R"(preview "about", preview "about", hide, type "\b\b\b\babout ")"},
        CaptureCase{"InPlaceShowsALineBreakMark", Setup::InPlace, u"ln", R"(preview "one`two")"},
        CaptureCase{"InPlaceGoesWithAnotherLetter", Setup::InPlace, u"abx ", R"(preview "about", hide)"},
        CaptureCase{"InPlaceGoesWithARejection", Setup::InPlace, u"ab`",
                    R"(preview "about", hide, type "\b")"},
        CaptureCase{"InPlaceGoesWhenTheCaretMoved", Setup::InPlace, u"ab{caret} ",
                    R"(preview "about", hide)"},
        CaptureCase{"InPlaceGoesWithADigit", Setup::InPlace, u"ab1", R"(preview "about", hide)"},
        CaptureCase{"EscRefusesTheOffer", Setup::InPlace, u"ab{esc} ", R"(preview "about", hide)"}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) { return std::string(info.param.Name); });

// The caption tells the user what the capture is doing after each key.
TEST(WordCaptureCaption, FollowsTheWord) {
    const struct {
        const char16_t* Keys;
        const char* Caption;
    } steps[] = {
        {u"a", "Zadeduza"},        {u"b", "--> about"},     {u"x", "Zadeduza"},   {u" ", "Zadeduza"},
        {u"1", "Zadeduza -"},      {u"a", "Zadeduza -"},    {u".", "Zadeduza -"}, {u" ", "Zadeduza"},
        {u"{^\\}", "Define Mode"}, {u"ab", "Define Mode "},
    };
    Capture capture(Setup::Plain);
    QString caption;
    for (const auto& step : steps) {
        for (const CaptureAction& action : capture.Type(QString::fromUtf16(step.Keys))) {
            if (const auto* set = std::get_if<Caption>(&action)) {
                caption = set->Text;
            }
        }
        EXPECT_EQ(caption.toStdString(), step.Caption) << QString::fromUtf16(step.Keys).toStdString();
    }
}

TEST(WordCaptureCaption, ShowsTheExpansionInCapitalsWhileCapsLockIsOn) {
    Capture capture(Setup::Plain);
    capture.Around.CapsLockOn = true;
    const CaptureActionList actions = capture.Type(QStringLiteral("abt"));
    const auto label = std::find_if(actions.rbegin(), actions.rend(), [](const CaptureAction& a) {
        return std::holds_alternative<PanelLabel>(a);
    });
    ASSERT_NE(label, actions.rend());
    // " <": no longer short form begins with the word.
    EXPECT_EQ(std::get<PanelLabel>(*label).Text, QStringLiteral("ABOUT <"));
}

} // namespace
