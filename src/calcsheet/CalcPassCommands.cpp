// The commands between "<" and ">" of the main pass (its step 11).
#include "calcsheet/CalcPass.h"

#include "calcsheet/CalcArithmetic.h"
#include "calcsheet/CalcDates.h"
#include "calcsheet/CalcLanguage.h"
#include "calcsheet/CalcLimits.h"
#include "calcsheet/CalcNumberFormat.h"
#include "calcsheet/Voyage.h"

#include <algorithm>

namespace {

void Check(const CalcValue& value) {
    if (!value.Ok()) {
        throw CalcFailure{value.Failure};
    }
}

} // namespace

// Reads one character of a command: the name up to the first space, then the argument (only the last
// space-separated word counts). ">" runs the command.
CalcPass::Next CalcPass::ReadCommand(char16_t& ch) {
    if (ch == u'<') {
        cmdName_.clear();
        cmdArg_.clear();
        subtracting_ = subtracting_ || prevCh_ == u'-';
        inArgument_ = false;
        return Next::Separator;
    }
    if (ch == u'>') {
        inCommand_ = false;
        return inArgument_ ? RunWithArgument() : RunWithoutArgument();
    }
    inArgument_ = inArgument_ || ch == u' ';
    if (!inArgument_) {
        cmdName_ += QChar(ch);
    } else if (ch == u' ') {
        // A space inside a command starts the argument afresh and is no separator.
        cmdArg_.clear();
        ch = pendingOp_;
    } else {
        cmdArg_ += QChar(ch);
    }
    return Next::Separator;
}

CalcPass::Next CalcPass::RunWithoutArgument() {
    const QString name = cmdName_.toLower();
    if (const std::optional<int> memory = MemoryIndexOf(name)) {
        term_ = Memory(*memory);
    } else if (name == u"until") {
        Until();
    } else if (name == u"dt") {
        return DateCommand(QStringLiteral("b")) ? Next::Turn : Next::ApplyTerm;
    } else {
        term_ = ConstantValue(name).value_or(0);
    }
    Log(u'<' + name + QStringLiteral("> "));
    if (name == u"new") {
        total_ = 0;
        subtotal_ = 0;
        prev_ = 0;
        term_ = 0;
    }
    return Next::ApplyTerm;
}

CalcPass::Next CalcPass::RunWithArgument() {
    const QString name = cmdName_.toLower();
    const QString argument = cmdArg_.toLower();
    const QString trimmed = argument.trimmed();
    if (name == u"dpp") {
        dp_ = trimmed;
        // Only a setting that can be read becomes permanent: a bad one would make every later
        // calculation fail. This calculation fails with it all the same.
        if (DecimalsPatternOf(trimmed)) {
            newDecimalPlaces_ = trimmed;
        }
    } else if (name == u"dp") {
        dp_ = trimmed;
    } else if (name == u"tr") {
        degrees_ = trimmed == u"d";
    } else if (name == u"dt") {
        return DateCommand(argument) ? Next::Turn : Next::ApplyTerm;
    } else if (name == u"gdr") {
        RunVoyageCommand(trimmed);
        return Next::Turn;
    }
    if (name == u"trig" || name == u"if") {
        // These take two parts whatever the argument looks like: "<trig 30>" is a mistake, not a 0.
        RunTwoPartCommand(name, argument);
        return Next::ApplyTerm;
    }
    const std::optional<double> number = ReadArgumentNumber(argument);
    const std::optional<int> letter = MemoryIndexOf(argument);
    if (argument.size() == 1 && QStringView(u"=@#+!").contains(argument[0])) {
        return RunTakeValue(name, argument);
    }
    if (number || letter) {
        RunNumberArgument(name, argument, number ? *number : Memory(*letter));
    }
    return Next::ApplyTerm;
}

// "<x =>", "<x !>", "<x +>", "<x #>", "<x @>": a memory takes a value of the running calculation.
CalcPass::Next CalcPass::RunTakeValue(const QString& name, const QString& argument) {
    double value = 0;
    switch (argument[0].unicode()) {
    case u'=':
        value = total_;
        total_ = 0;
        subtotal_ = 0;
        prev_ = 0;
        term_ = 0;
        break;
    case u'@':
        value = allButLast_;
        break;
    case u'+':
        value = lastTerm_;
        break;
    case u'#':
        value = lastNumber_;
        break;
    default:
        value = afterSubtotal_ ? lastSubtotal_ : total_;
        break;
    }
    if (const std::optional<int> memory = MemoryIndexOf(name)) {
        Memory(*memory) = argument == u"+" ? Memory(*memory) + value : value;
        CheckFinite(Memory(*memory), "a memory");
        Log(u'<' + name + u' ' + argument + QStringLiteral("> "));
    }
    return Next::ApplyTerm;
}

// A command whose argument is a number or a memory letter: a memory is set, or a function runs.
void CalcPass::RunNumberArgument(const QString& name, const QString& argument, double value) {
    if (const std::optional<int> memory = MemoryIndexOf(name)) {
        Memory(*memory) = value;
        Log(u'<' + name + QStringLiteral(" = ") + argument + QStringLiteral("> "));
        return;
    }
    if (name == u"repeat") {
        // Repeats do not nest: a repeat met while a repeat pass runs is not started again, or the
        // passes would never end.
        if (!repeating_) {
            const std::optional<int32_t> count = WholeNumber32(value);
            if (!count) {
                throw CalcFailure{QStringLiteral("the repeat count %1 is too large").arg(argument)};
            }
            repeatCount_ = *count;
            repeatStart_ = position_;
        }
    } else if (name == u"hex") {
        const std::optional<QString> hex = HexText(value);
        if (!hex) {
            throw CalcFailure{QStringLiteral("%1 is outside the range that \"hex\" converts").arg(argument)};
        }
        hexResult_ = *hex;
        ending_ = PassEnding::Hex;
    } else {
        const CalcValue result = ApplyFunction(name, value, degrees_);
        Check(result);
        term_ = result.Value;
    }
    Log(u'<' + name + u' ' + argument + QStringLiteral("> "));
}

// "<trig A:B>" and "<if leN:M>".
void CalcPass::RunTwoPartCommand(const QString& name, const QString& argument) {
    const qsizetype colon = argument.indexOf(u':');
    if (colon < 0) {
        throw CalcFailure{QStringLiteral("\"<%1 %2>\" needs a \":\"").arg(name, argument)};
    }
    const QString before = argument.left(colon);
    const QString after = argument.mid(colon + 1);
    if (name == u"trig") {
        const CalcValue ratio = TriangleRatio(Operand(before), Operand(after));
        Check(ratio);
        term_ = ratio.Value;
        return;
    }
    const QString test = before.left(2);
    const double compared = Operand(before.mid(2));
    const bool met = (test == u"eq" && total_ == compared) || (test == u"ls" && total_ < compared) ||
                     (test == u"le" && total_ <= compared) || (test == u"gr" && total_ > compared) ||
                     (test == u"ge" && total_ >= compared);
    term_ = met ? Operand(after) : 0;
}

double CalcPass::Operand(const QString& text) const {
    if (const std::optional<double> number = ReadArgumentNumber(text)) {
        return *number;
    }
    if (const std::optional<int> memory = MemoryIndexOf(text)) {
        return memories_[static_cast<size_t>(*memory)];
    }
    return 0;
}

void CalcPass::Until() {
    if (repeatCount_ <= 1) {
        repeating_ = false;
        repeatStart_ = 0;
    } else {
        next_ = repeatStart_ + 1;
        repeating_ = true;
    }
    --repeatCount_;
}

// "dt": in a calc sheet the rest of the line becomes the date and time; false in a plain selection,
// where the command does nothing.
bool CalcPass::DateCommand(const QString& argument) {
    if (!sheet_) {
        return false;
    }
    const qsizetype lineEnd = text_.indexOf(u'\r', position_ + 1);
    const qsizetype last = lineEnd < 0 ? text_.size() - 1 : lineEnd - 1;
    next_ = last + 1;
    furthest_ = std::max(furthest_, last);
    if (!repeating_) {
        out_ += FormatCalcDate(now_, argument);
    }
    prevCh_ = u'>';
    return true;
}

void CalcPass::RunVoyageCommand(const QString& argument) {
    const VoyageOutcome outcome = RunVoyage(argument, host_, CalcStepLimit - steps_);
    steps_ += outcome.Steps;
    if (!outcome.Failure.isEmpty()) {
        throw CalcFailure{outcome.Failure};
    }
    ending_ = PassEnding::Voyage;
}

void CalcPass::Log(const QString& entry) {
    if (!repeating_) {
        usageLog_ += entry;
    }
}
