#include "calcsheet/CalcPass.h"

#include "calcsheet/CalcArithmetic.h"
#include "calcsheet/CalcLanguage.h"
#include "calcsheet/CalcLimits.h"
#include "calcsheet/CalcNumberFormat.h"
#include "calcsheet/NumberPattern.h"

#include <algorithm>
#include <cmath>

namespace {

// The operators that combine a term with the one before it: "/", "*", "^", "+", "-", "\" and "&".
bool IsCombiningOperator(char16_t character) {
    return character == u'+' || character == u'-' || IsTightOperator(QChar(character));
}

bool IsWhitespace(char16_t character) {
    return character == u' ' || character == u'\t' || character == u'\n';
}

} // namespace

CalcPass::CalcPass(const QString& text, const CalcRequest& request, CalcHost& host,
                   const QString& decimalPlaces)
    : text_(text), sheet_(request.IsCalcSheet), now_(request.Now), host_(host), dp_(decimalPlaces) {
    out_.reserve(text.size() + 64);
}

void CalcPass::Run() {
    for (position_ = 0; position_ < text_.size() && ending_ == PassEnding::AtEnd; position_ = next_) {
        CountStep();
        furthest_ = std::max(furthest_, position_);
        next_ = position_ + 1;
        RunTurn();
    }
}

void CalcPass::CountStep() {
    if (++steps_ > CalcStepLimit) {
        throw CalcFailure{QStringLiteral("it would take more than %1 steps (is a repeat count too large?)")
                              .arg(FormatWithPattern(static_cast<double>(CalcStepLimit), u"#,##0"))};
    }
}

QString CalcPass::Format(double value) const {
    CheckFinite(value, "a value");
    const std::optional<QString> text = FormatCalcNumber(value, dp_);
    if (!text) {
        throw CalcFailure{
            QStringLiteral(
                "the decimal places setting \"%1\" is neither \"$\", \"f\" nor a number of 0 or more")
                .arg(dp_)};
    }
    return *text;
}

void CalcPass::CheckFinite(double value, const char* what) const {
    if (!std::isfinite(value)) {
        throw CalcFailure{QStringLiteral("%1 grew too large to hold").arg(QLatin1StringView(what))};
    }
}

void CalcPass::Emit(char16_t character) {
    if (!repeating_ && character != 0) {
        out_ += QChar(character);
    }
}

// One turn: steps 1 to 16 for the character at position_.
void CalcPass::RunTurn() {
    char16_t ch = text_[position_].unicode();
    const char16_t taken = ch;
    const bool valueFieldBefore = inValueField_;
    // 1: a comment of a calc sheet is copied as it is.
    if (sheet_ && inComment_ && ch != u']') {
        Emit(ch);
        return;
    }
    // 2
    const bool opensValue = prevCh_ == u'>' && ch == u'(';
    skipping_ = skipping_ || ch == u'[' || ch == u'{' || opensValue;
    afterSubtotal_ = afterSubtotal_ || ch == u'{';
    inComment_ = inComment_ || ch == u'[';
    // 3 to 5
    UpdateFields(ch, taken, opensValue);
    // 6
    if (ch == u']') {
        inComment_ = false;
        skipping_ = false;
    }
    inCommand_ = inCommand_ || ch == u'<';
    if (sheet_ && inComment_) {
        Emit(ch);
        return;
    }
    // 7
    WriteOutput(ch, opensValue, valueFieldBefore);
    // 8: a closing bracket separates like a space.
    if (ch == u')' && !inValueField_) {
        ch = u' ';
        inBracket_ = false;
    }
    // 9: "-" right after a tight operator negates the next operand.
    if (IsTightOperator(QChar(prevCh_)) && ch == u'-') {
        negateNext_ = true;
        return;
    }
    // 10
    if (!inValueField_ && prevCh_ == u'(' && (IsDigit(QChar(ch)) || ch == u'<')) {
        OpenBracket();
    }
    // 11 to 13
    Next next = Next::Separator;
    if (inCommand_) {
        next = ReadCommand(ch);
    } else if (!skipping_) {
        next = ReadNumber(ch);
    }
    if (next == Next::Turn) {
        return;
    }
    if (next == Next::ApplyTerm) {
        ApplyTerm(); // 14
    }
    Separator(ch); // 15
    prevCh_ = ch;  // 16
}

// Steps 3 to 5: total, subtotal and value fields open and close. A carriage return closes a field
// that is still open: it is read as the closing character, and read again on the next turn.
void CalcPass::UpdateFields(char16_t& ch, char16_t taken, bool opensValue) {
    const auto closeAtLineEnd = [&](char16_t closing) {
        if (ch == u'\r') {
            ch = closing;
            next_ = position_;
        }
        skipping_ = inComment_;
    };
    if (ch == u'|' || (inTotalField_ && ch == u'\r')) {
        if (inTotalField_) {
            closeAtLineEnd(u'|');
            inTotalField_ = false;
        } else {
            skipping_ = true;
            inTotalField_ = true;
            afterSubtotal_ = false;
        }
    }
    inSubtotalField_ = inSubtotalField_ || taken == u'{';
    if (ch == u'}' || (inSubtotalField_ && ch == u'\r')) {
        closeAtLineEnd(u'}');
        inSubtotalField_ = false;
    }
    inValueField_ = inValueField_ || opensValue;
    if (inValueField_ && (ch == u')' || ch == u'\r')) {
        closeAtLineEnd(u')');
    }
}

// Step 7: the rewritten sheet. Fields get their new values in place of the old ones.
void CalcPass::WriteOutput(char16_t ch, bool opensValue, bool valueFieldBefore) {
    const bool inValuePart = opensValue || valueFieldBefore;
    if (!sheet_ || repeating_) {
        if (inValuePart && ch == u')') {
            inValueField_ = false;
        }
        return;
    }
    const bool keep = !IsNumberCharacter(QChar(ch));
    bool handled = false;
    if (inSubtotalField_) {
        handled = true;
        if (keep) {
            Emit(ch);
        }
    } else if (ch == u'}') {
        handled = true;
        out_ += Format(subtotal_) + u'}';
        lastSubtotal_ = subtotal_;
        subtotal_ = 0;
    }
    if (inValuePart) {
        handled = true;
        if (ch == u')') {
            out_ += Format(shownValue_) + u')';
            inValueField_ = false;
        } else if (keep) {
            Emit(ch);
        }
    }
    if (inTotalField_) {
        handled = true;
        if (keep) {
            Emit(ch);
        }
    } else if (ch == u'|') {
        handled = true;
        out_ += Format(total_) + u'|';
    }
    if (!handled) {
        Emit(ch);
    }
}

// Step 10: a bracket sets the total aside. A total still set aside by an earlier bracket comes back
// first, so that no part of the total is lost when brackets are nested.
void CalcPass::OpenBracket() {
    AddBackSetAsideTotal();
    savedTotal_ = total_;
    savedSubtotal_ = subtotal_;
    total_ = 0;
    subtotal_ = 0;
    prev_ = 0;
    bracketPending_ = true;
    inBracket_ = true;
}

void CalcPass::AddBackSetAsideTotal() {
    if (bracketPending_) {
        total_ += savedTotal_;
        subtotal_ += savedSubtotal_;
        bracketPending_ = false;
        CheckFinite(total_, "the total");
        CheckFinite(subtotal_, "the subtotal");
    }
}

// Steps 12 and 13: digits, "." and "," (after the first digit, ignored) make a number.
CalcPass::Next CalcPass::ReadNumber(char16_t ch) {
    const QChar character(ch);
    const bool numberCharacter = IsDigit(character) || ch == u'.' || (ch == u',' && !numText_.isEmpty());
    if (numberCharacter) {
        if (ch != u',') {
            numText_ += character;
        }
        if (prevCh_ == u'-') {
            numText_.prepend(u'-');
        }
        if (position_ + 1 < text_.size()) {
            return Next::Separator;
        }
    } else if (numText_.isEmpty()) {
        return Next::Separator;
    }
    if (const std::optional<double> value = ReadNumberText(numText_)) {
        term_ = *value;
        return Next::ApplyTerm;
    }
    numText_.clear();
    term_ = 0;
    return Next::Separator;
}

// Step 14: the term joins the totals, through the pending operator.
void CalcPass::ApplyTerm() {
    shownValue_ = term_;
    if (skipping_) {
        term_ = 0;
    }
    if (pendingOp_ == 0 || IsCombiningOperator(pendingOp_)) {
        // Undo the previous term's share, then combine it with this one.
        if (applyToTotal_) {
            prev_ = total_;
        } else if (subtracting_) {
            total_ += prev_;
            subtotal_ += prev_;
        } else {
            total_ -= prev_;
            subtotal_ -= prev_;
        }
        if (negateNext_) {
            term_ = -term_;
            negateNext_ = false;
        }
        allButLast_ = prev_;
        const double rightOperand = term_;
        if (pendingOp_ != 0) {
            const CalcValue combined = CombineTerms(prev_, QChar(pendingOp_), term_);
            if (!combined.Ok()) {
                throw CalcFailure{combined.Failure};
            }
            term_ = combined.Value;
        }
        lastNumber_ = rightOperand;
        if (applyToTotal_) {
            // The increase of the total. The subtotal grows by the same increase below, so that the
            // subtotals written into a sheet always add up to its grand total.
            term_ -= total_;
        }
    }
    if (pendingOp_ != u' ') {
        lastTerm_ = term_;
    }
    if (subtracting_) {
        total_ -= term_;
        subtotal_ -= term_;
    } else {
        total_ += term_;
        subtotal_ += term_;
    }
    CheckFinite(total_, "the total");
    CheckFinite(subtotal_, "the subtotal");
    if (applyToTotal_) {
        prev_ = total_;
        applyToTotal_ = false;
    } else {
        prev_ = term_;
    }
    numText_.clear();
    term_ = 0;
}

// Step 15: operators and separators.
void CalcPass::Separator(char16_t& ch) {
    if (prevCh_ == u'-' && ch == u'$') {
        ch = u'-';
    }
    if (ch == u' ') {
        subtracting_ = prevCh_ == u'-';
    } else if (ch == u'\t' || ch == u'\r') {
        subtracting_ = false;
    }
    if (IsCombiningOperator(ch) || ch == u' ' || ch == u'\t' || ch == u'\r') {
        pendingOp_ = ch;
    }
    if (IsWhitespace(prevCh_)) {
        if (IsTightOperator(QChar(pendingOp_))) {
            applyToTotal_ = true;
        } else {
            if (pendingOp_ != 0 && !inBracket_) {
                AddBackSetAsideTotal();
            }
            pendingOp_ = u' ';
        }
    }
}
