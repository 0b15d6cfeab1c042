#pragma once

#include "calcsheet/CalcEvaluator.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class CalcHost;

// Why a calculation stopped; thrown inside the pass and turned into a failed CalcResult by
// CalculateSheet, never beyond it.
struct CalcFailure {
    QString Reason;
};

// How the pass over the text ended.
enum class PassEnding { AtEnd, Hex, Voyage };

// The main pass of a calculation: one walk over the tidied text, left to right, one character a turn,
// with the running totals, the memories and the rewritten sheet. A turn runs in numbered steps whose
// order decides the language's results (precedence, signs, brackets, fields), so the code keeps the
// numbers; what they mean for the user is in CalcLanguage.h and CalcEvaluator.h.
class CalcPass {
public:
    CalcPass(const QString& text, const CalcRequest& request, CalcHost& host, const QString& decimalPlaces);

    // Walks the text; throws CalcFailure when the calculation fails.
    void Run();

    PassEnding Ending() const { return ending_; }
    // After "hex" or "gdr": the text after the farthest position the pass reached.
    QString RestOfText() const { return text_.mid(furthest_ + 1); }
    // The end step's first part: a bracket's set-aside total that still waits comes back.
    void AddBackSetAsideTotal();
    double Total() const { return total_; }
    const QString& Out() const { return out_; }
    const QString& UsageLog() const { return usageLog_; }
    const QString& DecimalPlaces() const { return dp_; }
    const QString& HexResult() const { return hexResult_; }
    const std::optional<QString>& NewDecimalPlaces() const { return newDecimalPlaces_; }

    // The number formatted with this calculation's decimal places; throws when they cannot be read.
    QString Format(double value) const;

private:
    // Where a turn goes on after reading a number or a command.
    enum class Next { Turn, ApplyTerm, Separator };

    // --- The turn (CalcPass.cpp) ---
    void RunTurn();
    void CountStep();
    void Emit(char16_t character);
    void UpdateFields(char16_t& ch, char16_t taken, bool opensValue);
    void WriteOutput(char16_t ch, bool opensValue, bool valueFieldBefore);
    void OpenBracket();
    Next ReadNumber(char16_t ch);
    void ApplyTerm();
    void Separator(char16_t& ch);
    void CheckFinite(double value, const char* what) const;

    // --- Commands (CalcPassCommands.cpp) ---
    Next ReadCommand(char16_t& ch);
    Next RunWithoutArgument();
    Next RunWithArgument();
    Next RunTakeValue(const QString& name, const QString& argument);
    void RunNumberArgument(const QString& name, const QString& argument, double value);
    void RunTwoPartCommand(const QString& name, const QString& argument);
    void Until();
    bool DateCommand(const QString& argument);
    void RunVoyageCommand(const QString& argument);
    double Operand(const QString& text) const;
    void Log(const QString& entry);
    double& Memory(int index) { return memories_[static_cast<size_t>(index)]; }

    const QString text_;
    const bool sheet_;
    const QDateTime now_;
    CalcHost& host_;

    qsizetype position_ = 0; // the character of this turn
    qsizetype next_ = 0;     // the character of the next turn
    qsizetype furthest_ = -1;
    long long steps_ = 0;
    PassEnding ending_ = PassEnding::AtEnd;

    std::array<double, 26> memories_{};
    double total_ = 0;
    double subtotal_ = 0;
    double term_ = 0;
    double prev_ = 0;
    double shownValue_ = 0;
    double allButLast_ = 0;
    double lastTerm_ = 0;
    double lastNumber_ = 0;
    double lastSubtotal_ = 0;
    double savedTotal_ = 0;
    double savedSubtotal_ = 0;

    QString out_;
    QString usageLog_;
    QString dp_;
    QString cmdName_;
    QString cmdArg_;
    QString numText_;
    QString hexResult_;
    std::optional<QString> newDecimalPlaces_;
    char16_t pendingOp_ = 0; // 0: none yet
    char16_t prevCh_ = 0;    // 0: none

    bool skipping_ = false;
    bool inCommand_ = false;
    bool inArgument_ = false;
    bool subtracting_ = false;
    bool inSubtotalField_ = false;
    bool inTotalField_ = false;
    bool inComment_ = false;
    bool inValueField_ = false;
    bool afterSubtotal_ = false;
    bool applyToTotal_ = false;
    bool bracketPending_ = false;
    bool inBracket_ = false;
    bool negateNext_ = false;
    bool degrees_ = false;
    bool repeating_ = false;
    qsizetype repeatStart_ = 0;
    int64_t repeatCount_ = 0;
};
