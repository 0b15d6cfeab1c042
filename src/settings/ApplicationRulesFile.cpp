#include "settings/ApplicationRulesFile.h"

#include "platform/ProgramFolder.h"

namespace {

const QString RulesFile = QString::fromLatin1(ApplicationRules::FileName);

// Text has no control characters but line ends and tabs: anything else is a file of another kind.
bool LooksLikeText(const QByteArray& bytes) {
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 32 && code != '\r' && code != '\n' && code != '\t') {
            return false;
        }
    }
    return true;
}

bool HasRuleLines(const QString& text) {
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#')) {
            return true;
        }
    }
    return false;
}

// A name beside the file that holds nothing yet: an earlier damaged file is never written over.
QString FreeAsideName(const ProgramFolder& folder) {
    QString name = RulesFile + QStringLiteral(".damaged");
    for (int n = 2; folder.Exists(name); ++n) {
        name = RulesFile + QStringLiteral(".damaged%1").arg(n);
    }
    return name;
}

} // namespace

LoadedApplicationRules LoadApplicationRules(ProgramFolder& folder, bool writeIfMissing) {
    LoadedApplicationRules loaded;
    if (!folder.Exists(RulesFile)) {
        loaded.Rules = ApplicationRules::Defaults();
        if (writeIfMissing) {
            SaveApplicationRules(folder,
                                 loaded.Rules); // a folder that cannot be written is reported elsewhere
        }
        return loaded;
    }
    const std::optional<QByteArray> bytes = folder.ReadBytes(RulesFile);
    const std::optional<QString> text = folder.ReadText(RulesFile);
    QStringList problems;
    ApplicationRules rules;
    bool damaged = !bytes || !text || !LooksLikeText(*bytes);
    if (!damaged) {
        rules = ApplicationRules::Parse(*text, problems);
        damaged = rules.Rules().empty() && HasRuleLines(*text);
    }
    if (!damaged) {
        loaded.Rules = std::move(rules);
        loaded.Problems = problems;
        return loaded;
    }
    loaded.Rules = ApplicationRules::Defaults();
    const QString aside = FreeAsideName(folder);
    if (folder.CopyFile(RulesFile, aside) && folder.Remove(RulesFile)) {
        loaded.KeptAs = aside;
        if (writeIfMissing) {
            SaveApplicationRules(folder, loaded.Rules);
        }
    } else {
        // It cannot be moved: it stays where it is, untouched, and this session uses the shipped rules.
        loaded.Problems << QStringLiteral("The file cannot be read; the shipped rules are used");
    }
    return loaded;
}

bool SaveApplicationRules(ProgramFolder& folder, const ApplicationRules& rules) {
    return folder.WriteText(RulesFile, rules.FileText());
}
