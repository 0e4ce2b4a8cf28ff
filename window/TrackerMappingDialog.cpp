// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TrackerMappingDialog.h"

#include "translations/Settings.h"
#include "widgets/MessageBox.h"
#include "window/DialogParts.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

// Lets the user say which columns of a tracker's header feed an import, and keeps that choice in
// the settings under a key made from the header. An import goes through ask, which starts from the
// kept or guessed mapping, takes its answer from a queued reply, the scripted default or the
// dialog, and stores what was chosen. While the dialog is open, check guards the OK button, and
// mapping reads the fields once it is accepted. The queued reply is one static value shared by all
// callers.
std::optional<std::optional<imports::TrackerMapping>> &nextAnswer()
{
    // The outer optional says whether an answer is queued, the inner one whether that answer is a
    // mapping or a cancel.
    static std::optional<std::optional<imports::TrackerMapping>> answer;
    return answer;
}

// One key a header, whatever its length: its columns in order, hashed.
QString settingsKey(const std::vector<std::string> &header)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const std::string &column : header) {
        hash.addData(QByteArray::fromStdString(column));
        // The separator after each column keeps headers apart whose joined text is equal: "ab",
        // "c" and "a", "bc" would otherwise share a key.
        hash.addData(QByteArrayView("\x1F", 1));
    }
    return QStringLiteral("imports/trackerMapping/") + QString::fromLatin1(hash.result().toHex());
}

// Replaces whatever was kept for the same header. The settings name and key must match those in
// remembered, or the mapping is not found again.
void remember(const std::vector<std::string> &header, const imports::TrackerMapping &mapping)
{
    QSettings settings(language::settingsName(), language::settingsName());
    settings.setValue(settingsKey(header), QString::fromStdString(imports::mappingText(mapping)));
}

QString joinedValues(const std::vector<std::string> &values)
{
    QStringList list;
    for (const std::string &value : values)
        list << QString::fromStdString(value);
    return list.join(QStringLiteral(" | "));
}

// Undoes joinedValues, trimming each value and dropping blank ones: "Epic | | Story " gives "Epic"
// and "Story".
std::vector<std::string> splitValues(const QString &text)
{
    std::vector<std::string> values;
    for (const QString &value : text.split(u'|', Qt::SkipEmptyParts))
        if (const QString trimmed = value.trimmed(); !trimmed.isEmpty())
            values.push_back(trimmed.toStdString());
    return values;
}

} // namespace

TrackerMappingDialog::TrackerMappingDialog(QWidget *parent, const std::vector<std::string> &header,
                                           const imports::TrackerMapping &initial)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TrackerMappingDialog"));
    setWindowTitle(tr("Colunas do rastreador"));
    auto *form = new QFormLayout(this);
    // Each entry carries its column's name as data, and the "none" entry an empty string, so
    // mapping never takes a translated label for a column.
    const auto columnChoice = [&](const char *objectName, const std::string &chosen, const QString &none) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(objectName));
        if (!none.isEmpty())
            combo->addItem(none, QString());
        for (const std::string &column : header)
            combo->addItem(QString::fromStdString(column), QString::fromStdString(column));
        const int at = combo->findData(QString::fromStdString(chosen));
        // A column not in this header falls back to the first entry: "none" where the list offers
        // it, otherwise the header's first column.
        combo->setCurrentIndex(at >= 0 ? at : 0);
        return combo;
    };
    const QString noColumn = tr("(nenhuma)");
    name = columnChoice("nameColumn", initial.name, {});
    kind = columnChoice("kindColumn", initial.kind, tr("(nenhuma: toda linha é um caso de uso)"));
    actorValues = new QLineEdit(joinedValues(initial.actorValues), this);
    actorValues->setObjectName(QStringLiteral("actorValues"));
    useCaseValues = new QLineEdit(joinedValues(initial.useCaseValues), this);
    useCaseValues->setObjectName(QStringLiteral("useCaseValues"));
    useCaseValues->setPlaceholderText(tr("vazio: toda linha que não é de ator"));
    transactions = columnChoice("transactionsColumn", initial.transactions, tr("(nenhuma: a informar)"));
    package = columnChoice("packageColumn", initial.package, noColumn);
    notes = columnChoice("notesColumn", initial.notes, noColumn);
    form->addRow(tr("&Nome:"), name);
    form->addRow(tr("&Tipo ou etiqueta:"), kind);
    form->addRow(tr("Valores de &ator (separados por |):"), actorValues);
    form->addRow(tr("Valores de &caso de uso (separados por |):"), useCaseValues);
    form->addRow(tr("T&ransações ou tamanho:"), transactions);
    form->addRow(tr("&Pacote:"), package);
    form->addRow(tr("N&otas:"), notes);
    problem = problemLine(this, QStringLiteral("mappingProblem"));
    form->addRow(problem);
    QDialogButtonBox *buttons = okCancelButtons(this);
    form->addRow(buttons);
    // Connected only now that the fields are filled and the problem line and buttons exist, since
    // check uses them all. The direct call below covers the initial state.
    connect(kind, &QComboBox::currentIndexChanged, this, &TrackerMappingDialog::check);
    connect(actorValues, &QLineEdit::textChanged, this, &TrackerMappingDialog::check);
    connect(useCaseValues, &QLineEdit::textChanged, this, &TrackerMappingDialog::check);
    check();
}

void TrackerMappingDialog::check()
{
    // Kinds' values say nothing without the kind's column.
    const bool refused = kind->currentData().toString().isEmpty()
        && (!actorValues->text().trimmed().isEmpty() || !useCaseValues->text().trimmed().isEmpty());
    showProblem(problem, refused ? tr("Os valores de ator e de caso de uso pedem a coluna do tipo.") : QString());
    if (auto *buttons = findChild<QDialogButtonBox *>())
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!refused);
}

imports::TrackerMapping TrackerMappingDialog::mapping() const
{
    imports::TrackerMapping chosen;
    chosen.name = name->currentData().toString().toStdString();
    chosen.kind = kind->currentData().toString().toStdString();
    // Without a kind column both value lists stay empty, whatever the fields hold.
    if (!chosen.kind.empty()) {
        chosen.actorValues = splitValues(actorValues->text());
        chosen.useCaseValues = splitValues(useCaseValues->text());
    }
    chosen.transactions = transactions->currentData().toString().toStdString();
    chosen.package = package->currentData().toString().toStdString();
    chosen.notes = notes->currentData().toString().toStdString();
    return chosen;
}

std::optional<imports::TrackerMapping> TrackerMappingDialog::remembered(const std::vector<std::string> &header)
{
    const QSettings settings(language::settingsName(), language::settingsName());
    const QString kept = settings.value(settingsKey(header)).toString();
    // A header never stored reads as empty text, which counts as nothing kept.
    if (kept.isEmpty())
        return std::nullopt;
    return imports::readMapping(kept.toStdString()).mapping;
}

std::optional<imports::TrackerMapping> TrackerMappingDialog::ask(QWidget *parent,
                                                                 const std::vector<std::string> &header)
{
    imports::TrackerMapping initial = remembered(header).value_or(imports::guessedMapping(header));
    // The name list has no "none" entry, so a name is always needed. Setting it here gives the
    // scripted path, which builds no dialog, the same default.
    if (initial.name.empty() && !header.empty())
        initial.name = header.front();
    std::optional<imports::TrackerMapping> chosen;
    // A queued answer wins even while message boxes are scripted, and is cleared once taken, so it
    // serves a single call.
    if (nextAnswer()) {
        chosen = *nextAnswer();
        nextAnswer().reset();
    } else if (MessageBox::isScripted()) {
        chosen = initial;
    } else {
        TrackerMappingDialog dialog(parent, header, initial);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.mapping();
    }
    // Queued and scripted answers are kept as well as the user's own. A cancel leaves the earlier
    // mapping untouched.
    if (chosen)
        remember(header, *chosen);
    return chosen;
}

// Passing nullopt queues a cancel rather than clearing the queue. A second call before ask
// replaces the first.
void TrackerMappingDialog::setNextAnswer(std::optional<imports::TrackerMapping> answer)
{
    nextAnswer() = std::move(answer);
}
