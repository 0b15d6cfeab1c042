/*
 * Runs the Calc Sheet from a terminal. It reads the options, takes a bounded number of bytes from
 * a file or the input stream, converts them to CR LF lines and chooses sheet or plain mode. It
 * then calculates through CalculateSheet with a host that collects what would be typed. The typed
 * text goes to output and messages go to errors, both converted back to LF lines. Exit codes are 0
 * when done, 1 when the calculation fails and 2 when the options or input cannot be used.
 */
#include "calcsheet/CalcCommand.h"

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/CalcHost.h"
#include "calcsheet/CalcLanguage.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QString UsageText = QStringLiteral(
    "usage: zadeduza calc [--sheet | --plain] [FILE]\n"
    "Calculates FILE (or standard input) in the Calc Sheet language and writes the text Zadeduza would\n"
    "type back: the rewritten calc sheet, or the total of a plain selection. A text that begins with\n"
    "\": \" or holds \"|\" or \"{\" is a calc sheet unless --plain says otherwise.\n"
    "The usage report and messages go to standard error. Exit status: 0 done, 1 the calculation\n"
    "failed, 2 the arguments or the file cannot be used.\n");

// Text goes out UTF-8 encoded, the same encoding the input is read in.
void Write(QIODevice& device, const QString& text) {
    device.write(text.toUtf8());
}

// Warnings go to standard error; what a voyage types is collected, its Backspace codes ("{B" and a
// hexadecimal count) taking back the characters before them.
class TerminalCalcHost : public CalcHost {
public:
    explicit TerminalCalcHost(QIODevice& errors) : errors_(errors) {}

    void ShowWarning(const QString& text) override {
        Write(errors_, QStringLiteral("warning: %1\n").arg(text));
    }
    void BringTargetToFront() override {}
    // Only one hex digit is matched, so "{B10}" stays as text. Example: "abc{B2}d" adds "a", chops
    // "bc" and then adds "d", leaving "ad". A count larger than Typed empties it, because chop
    // removes everything.
    void TypeText(const QString& text) override {
        static const QRegularExpression Backspaces(QStringLiteral("\\{B([0-9A-Fa-f])\\}"));
        qsizetype from = 0;
        for (QRegularExpressionMatchIterator matches = Backspaces.globalMatch(text); matches.hasNext();) {
            const QRegularExpressionMatch match = matches.next();
            Typed += text.mid(from, match.capturedStart() - from);
            Typed.chop(match.captured(1).toInt(nullptr, 16));
            from = match.capturedEnd();
        }
        Typed += text.mid(from);
    }

    // Collects across every TypeText call. RunCalcCommand puts it before the result's own text.
    QString Typed;

private:
    QIODevice& errors_;
};

enum class Kind { AsCopied, Sheet, Plain };

struct CommandOptions {
    Kind SheetKind = Kind::AsCopied;
    QString FilePath; // empty or "-": the input stream
    bool Help = false;
    QString Error;
};

// Scanning goes on after an error, so a later error replaces an earlier one. "-" counts as the
// FILE, naming the input stream, and repeating the same sheet flag is accepted.
CommandOptions ReadOptions(const QStringList& arguments) {
    CommandOptions options;
    bool fileGiven = false;
    for (const QString& argument : arguments) {
        if (argument == u"--sheet" || argument == u"--plain") {
            const Kind kind = argument == u"--sheet" ? Kind::Sheet : Kind::Plain;
            if (options.SheetKind != Kind::AsCopied && options.SheetKind != kind) {
                options.Error = QStringLiteral("--sheet and --plain exclude each other");
            }
            options.SheetKind = kind;
        } else if (argument == u"--help" || argument == u"-h") {
            options.Help = true;
        } else if (argument.startsWith(u'-') && argument != u"-") {
            options.Error = QStringLiteral("unknown option %1").arg(argument);
        } else if (fileGiven) {
            options.Error = QStringLiteral("only one FILE can be calculated");
        } else {
            options.FilePath = argument;
            fileGiven = true;
        }
    }
    return options;
}

// More bytes than any text that can be calculated: the rest of a longer input (or an endless one) is
// not read, the calculation refuses the text all the same.
constexpr qint64 MostInputBytes = 1 << 20;

bool ReadInput(const CommandOptions& options, QIODevice& input, QByteArray& bytes, QString& error) {
    if (options.FilePath.isEmpty() || options.FilePath == u"-") {
        // One byte beyond the limit is read so that an input that is too long stays too long, and
        // CalculateSheet's length check refuses it instead of calculating a silently cut text.
        bytes = input.read(MostInputBytes + 1);
        return true;
    }
    QFile file(options.FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(options.FilePath, file.errorString());
        return false;
    }
    bytes = file.read(MostInputBytes + 1);
    return true;
}

} // namespace

int RunCalcCommand(const QStringList& arguments, QIODevice& input, QIODevice& output, QIODevice& errors,
                   const QDateTime& now) {
    const CommandOptions options = ReadOptions(arguments);
    if (options.Help) {
        Write(output, UsageText);
        return 0;
    }
    QByteArray bytes;
    QString error = options.Error;
    // Option errors are reported before anything is read, so a bad command line never consumes the
    // input.
    if (!error.isEmpty() || !ReadInput(options, input, bytes, error)) {
        Write(errors, QStringLiteral("zadeduza calc: %1\n%2").arg(error, UsageText));
        return 2;
    }
    CalcRequest request;
    // CalculateSheet expects CR LF lines, as selected text has. Invalid UTF-8 decodes to
    // replacement characters rather than failing.
    request.Selected = TextCodec::WithCrLfBreaks(QString::fromUtf8(bytes));
    // With neither flag given, the text decides through the same test the copy step uses.
    request.IsCalcSheet = options.SheetKind == Kind::AsCopied ? IsCalcSheetText(request.Selected)
                                                              : options.SheetKind == Kind::Sheet;
    request.Now = now;
    TerminalCalcHost host(errors);
    const CalcResult result = CalculateSheet(request, host);
    // On failure, output gets nothing; the reason lives in Display.
    if (!result.Ok) {
        Write(errors, QStringLiteral("zadeduza calc: %1\n").arg(TextCodec::WithLfBreaks(result.Display)));
        return 1;
    }
    // The usage report or message from a successful run goes to errors, keeping output to the
    // typed text alone.
    if (!result.Display.isEmpty()) {
        Write(errors, TextCodec::WithLfBreaks(result.Display) + u'\n');
    }
    // What a voyage typed through the host comes first, then the sheet or total that the
    // calculation returns.
    const QString typed = TextCodec::WithLfBreaks(host.Typed + result.Text);
    if (!typed.isEmpty()) {
        // A final newline is added only when the text does not already end in one.
        Write(output, typed.endsWith(u'\n') ? typed : typed + u'\n');
    }
    return 0;
}

int RunCalcCommandOnStandardStreams(const QStringList& arguments) {
    QFile input;
    QFile output;
    QFile errors;
    // Errors are unbuffered so each warning reaches the terminal as it is written. If the errors
    // stream cannot be opened, fputs is the only way left to report it.
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly) ||
        !errors.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fputs("zadeduza calc: the standard streams cannot be used\n", stderr);
        return 2;
    }
    return RunCalcCommand(arguments, input, output, errors, QDateTime::currentDateTime());
}
