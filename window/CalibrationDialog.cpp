// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CalibrationDialog.h"

#include "calibration/figures.h"
#include "calibration/outliers.h"
#include "estimate/plan.h"
#include "estimatefile/estimatefile.h"
#include "estimatefile/folderhistory.h"
#include "model/EstimateModel.h"
#include "numbers/numbers.h"
#include "widgets/Application.h"
#include "widgets/FileDialog.h"
#include "widgets/Help.h"
#include "widgets/Locale.h"
#include "widgets/MessageBox.h"
#include "window/CalibrationPlotView.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <string_view>

// The projects used, kept in the columns they were read into: a million rows
// cost nothing more until they scroll into view.
class ProjectsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the whole table at once, moving the columns in rather than copying them. Empty
    // columns give an empty table, which is how clear() uses it.
    void setProjects(calibration::ProjectColumns shown)
    {
        // The swap sits between the two reset calls so that attached views drop their row count
        // and selection; without them a view could ask for rows of the old list.
        beginResetModel();
        list = std::move(shown);
        endResetModel();
    }
    // The reference holds until the next setProjects(). showReading() and showFigures() read the
    // projects from here, because the reading's own columns have been moved away by then.
    const calibration::ProjectColumns &projects() const { return list; }

    // A valid parent is a cell, and cells of a flat table have no children, so it answers 0.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(list.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The cast makes a negative row a huge number, so one comparison refuses both ends of the
        // range.
        if (!index.isValid() || std::size_t(index.row()) >= list.size())
            return {};
        if (role == Qt::TextAlignmentRole)
            return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const std::size_t row = std::size_t(index.row());
        // Asked for again on every cell drawn, so a repaint is enough to show the numbers with a
        // new separator.
        const char32_t separator = decimalSeparator();
        switch (index.column()) {
        // The name is a view that need not end in a zero byte, so its length is passed along.
        case 0: {
            const std::string_view name = list.name(row);
            return QString::fromUtf8(name.data(), qsizetype(name.size()));
        }
        case 1:
            return QString::fromStdString(numbers::decimalText(list.ptuc(row), separator));
        case 2:
            return QString::fromStdString(numbers::decimalText(list.actualHours(row), separator));
        // Column 3, hours per point, is worked out as it is drawn and not stored: 1500 hours over
        // 100 points is 15.
        default:
            return QString::fromStdString(calibration::rateText(list.actualHours(row) / list.ptuc(row), separator));
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // QT_TR_NOOP only marks the titles for the translators; the static array keeps the source
        // texts, and tr() translates at each call.
        static const char *const titles[] = {QT_TR_NOOP("Projeto"), QT_TR_NOOP("PTUC"), QT_TR_NOOP("Esforço real (h)"),
                                             QT_TR_NOOP("Horas por ponto")};
        return section >= 0 && section < 4 ? tr(titles[section]) : QVariant();
    }

private:
    calibration::ProjectColumns list;
};

// What one run of the worker hands to the dialog. The worker fills it and the dialog looks at it
// only after the thread has finished, so no lock is needed. `calibration` stays empty when the
// reading failed or calibrate() gave none.
struct CalibrationDialog::Reading {
    QString path;
    Kind kind = Kind::CsvFile;
    calibration::History history; // without its projects: they are read into `projects`
    calibration::ProjectColumns projects;
    std::optional<estimate::Calibration> calibration;
};

namespace {

// Streams the rows of a CSV file to `use` and returns the rest of the history. A file that cannot
// be opened comes back as a history with `error` set, which load() tests before calibrating.
calibration::History readCsv(const QString &path, const std::function<void(calibration::Project &&)> &use)
{
    // A reason given here ends the attempt before the file is opened and becomes the error the
    // user reads.
    if (const QString why = estimatefile::notRegularFile(path); !why.isEmpty()) {
        calibration::History history;
        history.error = why.toStdString();
        return history;
    }
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file) {
        calibration::History history;
        // A free function has no tr(), so the dialog's context is named by hand to find its
        // translations.
        history.error = QCoreApplication::translate("CalibrationDialog", "o arquivo não pôde ser aberto").toStdString();
        return history;
    }
    csv::LineReader lines(file);
    calibration::History history = calibration::readHistory(lines, use);
    std::fclose(file);
    return history;
}

// Makes a cell that can be selected but not edited. It has no owner until the caller puts it into
// a table, which then deletes it.
QTableWidgetItem *item(const QString &text, const QString &tip = {})
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setToolTip(tip);
    return cell;
}

QLabel *wrappingLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // These labels show paths and texts taken from the user's files; with automatic detection, a
    // name that looks like markup would be rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

// Keeps one dialog per window: an existing direct child is shown again, and `model` counts only
// when a new one is made. The constructor asks for no deletion on close, so a closed dialog comes
// back with the history it had.
CalibrationDialog *CalibrationDialog::open(QWidget *window, EstimateModel *model)
{
    auto *dialog = window->findChild<CalibrationDialog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new CalibrationDialog(window, model);
    // Shown without blocking, so the estimate can be edited meanwhile. Raising and activating
    // matter for a dialog already open behind another window.
    dialog->QDialog::show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

CalibrationDialog::CalibrationDialog(QWidget *window, EstimateModel *model)
    : QDialog(window)
    , model(model)
{
    setObjectName(QStringLiteral("DialogoCalibracao"));
    setWindowTitle(tr("Calibrar com projetos concluídos"));

    csvButton = new QPushButton(tr("Arquivo &CSV..."), this);
    csvButton->setObjectName(QStringLiteral("ArquivoCsv"));
    csvButton->setToolTip(tr("Um arquivo CSV com os projetos concluídos: projeto, PTUC e horas; as colunas do modo em "
                             "lote com as horas reais; ou a base pública de UCP."));
    folderButton = new QPushButton(tr("&Pasta de estimativas..."), this);
    folderButton->setObjectName(QStringLiteral("PastaDeEstimativas"));
    folderButton->setToolTip(tr("Uma pasta de estimativas (.ucp) cujas propriedades trazem o esforço real."));
    connect(csvButton, &QPushButton::clicked, this, [this] { guarded([this] { choose(Kind::CsvFile); }); });
    connect(folderButton, &QPushButton::clicked, this, [this] { guarded([this] { choose(Kind::Folder); }); });

    source = wrappingLabel(this, "FonteDoHistorico");
    message = wrappingLabel(this, "MensagemDoHistorico");
    message->setAccessibleName(tr("Situação do histórico"));

    projectsModel = new ProjectsModel(this);
    projects = new QTableView(this);
    projects->setObjectName(QStringLiteral("ProjetosUsados"));
    projects->setAccessibleName(tr("Projetos usados"));
    projects->setModel(projectsModel);
    projects->verticalHeader()->hide();
    // Fixed heights spare the view from measuring rows by their contents, which would mean asking
    // the model for texts not in sight.
    projects->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    projects->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    projects->setSelectionBehavior(QAbstractItemView::SelectRows);

    leftOut = new QTableWidget(0, 3, this);
    leftOut->setObjectName(QStringLiteral("ProjetosDeixadosDeFora"));
    leftOut->setAccessibleName(tr("Deixados de fora"));
    leftOut->setHorizontalHeaderLabels({tr("Linha"), tr("Projeto"), tr("Motivo")});
    leftOut->verticalHeader()->hide();
    leftOut->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    leftOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    leftOutSummary = wrappingLabel(this, "ResumoDeixadosDeFora");

    rate = wrappingLabel(this, "TaxaDoHistorico");
    rate->setAccessibleName(tr("Horas por ponto da equipe"));
    methods = wrappingLabel(this, "MetodosDaCalibracao");
    methods->setAccessibleName(tr("Métodos de contagem"));
    methodWarning = wrappingLabel(this, "AvisoDeMetodo");
    methodWarning->setAccessibleName(tr("Aviso sobre o método"));
    QFont warningFont = methodWarning->font();
    warningFont.setBold(true);
    methodWarning->setFont(warningFont);
    methodWarning->hide();
    // One column per entry of calibration::models, in that order; showFigures() pairs value `m` of
    // a row with models[m] and depends on it.
    figures = new QTableWidget(0, int(calibration::models.size()), this);
    figures->setObjectName(QStringLiteral("FigurasDosModelos"));
    figures->setAccessibleName(tr("Precisão de cada modelo"));
    QStringList modelNames;
    // Inside this loop `model` is a calibration model and hides the EstimateModel of the same
    // name.
    for (calibration::Model model : calibration::models)
        modelNames << QString::fromUtf8(calibration::modelName(model));
    figures->setHorizontalHeaderLabels(modelNames);
    // Each column as wide as its heading or its widest figure ("Schneider and
    // Winters" is the widest heading in English), the last taking what is left.
    figures->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    figures->horizontalHeader()->setStretchLastSection(true);
    // With no scroll bar, a column that did not fit would be out of reach; showFigures() therefore
    // sets a minimum width that holds them all.
    figures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    verdicts = wrappingLabel(this, "Veredictos");
    verdicts->setAccessibleName(tr("O que os números dizem"));
    QFont bold = verdicts->font();
    bold.setBold(true);
    verdicts->setFont(bold);
    outliers = wrappingLabel(this, "AvisoDeProjetosDistantes");
    outliers->setAccessibleName(tr("Projetos distantes dos outros"));
    outliers->hide();

    // The holder stays in the layout while the plot inside it is hidden, so the results column
    // keeps its stretching space at the bottom.
    plotArea = new QWidget(this);
    plotArea->setObjectName(QStringLiteral("plotArea"));
    auto *plotLayout = new QVBoxLayout(plotArea);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    plot = new CalibrationPlotView(plotArea);
    plot->setObjectName(QStringLiteral("GraficoDaCalibracao"));
    plotLayout->addWidget(plot);
    plot->hide();

    useButton = new QPushButton(tr("&Usar esta calibração"), this);
    useButton->setObjectName(QStringLiteral("UsarCalibracao"));
    useButton->setEnabled(false);
    connect(useButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // The dialog closes only if the calibration was taken; otherwise it stays open.
            if (useCalibration())
                accept();
        });
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fechar"));
    // The role just places the button. The box's accepted signal is left unconnected, since it
    // would close the dialog whatever useCalibration() answered.
    buttons->addButton(useButton, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *choice = new QHBoxLayout;
    choice->addWidget(csvButton);
    choice->addWidget(folderButton);
    choice->addStretch(1);
    auto *used = new QVBoxLayout;
    used->addWidget(new QLabel(tr("Projetos usados:"), this));
    used->addWidget(projects, 2);
    used->addWidget(new QLabel(tr("Deixados de fora:"), this));
    used->addWidget(leftOut, 1);
    used->addWidget(leftOutSummary);
    auto *results = new QVBoxLayout;
    results->addWidget(rate);
    results->addWidget(methods);
    results->addWidget(methodWarning);
    results->addWidget(figures);
    results->addWidget(verdicts);
    results->addWidget(outliers);
    results->addWidget(plotArea, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(used, 1);
    columns->addLayout(results, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(source);
    layout->addWidget(message);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    resize(900, 600);
    // Must come after every widget exists, as it touches nearly all of them. It gives a new dialog
    // the same empty state that load() starts from.
    clear();
    // The estimate's method may change while the dialog is open.
    connect(model, &EstimateModel::inputsChanged, this, &CalibrationDialog::showMethods);
    // The figures hold texts already formatted, so they are built again; the projects are
    // formatted while painting, so a repaint will do.
    followSeparator(this, [this] {
        showFigures();
        projects->viewport()->update();
    });
}

// Closing the window during a long read blocks here until it ends. The handler that would show the
// result is tied to this dialog and does not run once it is gone.
CalibrationDialog::~CalibrationDialog()
{
    // A history still being read finishes first: its thread may not outlive us.
    if (worker)
        worker->wait();
}

// Asks for a file or a folder and loads it. Cancelling gives an empty path and leaves the history
// on show untouched.
void CalibrationDialog::choose(Kind kind)
{
    FileDialog::Request request;
    if (kind == Kind::CsvFile) {
        request.title = tr("Histórico de projetos concluídos");
        request.filter = tr("Arquivos CSV (*.csv *.txt);;Todos os arquivos (*)");
        request.fileMode = QFileDialog::ExistingFile;
    } else {
        request.title = tr("Pasta de estimativas concluídas");
        request.fileMode = QFileDialog::Directory;
    }
    // One folder for both: a team keeps its history, CSV or estimates, in one place.
    const QString folderKey = QStringLiteral("pastaDoHistorico");
    request.directory = FileDialog::lastFolder(folderKey);
    const QString path = FileDialog::ask(this, request);
    if (path.isEmpty())
        return;
    // A path that does not exist is not remembered as the next starting folder, but it is still
    // loaded, so that the user is told why it fails.
    if (QFileInfo(path).exists())
        FileDialog::rememberFolder(folderKey, path);
    load(path, kind);
}

// Returns to the state with no history. showReading() builds on this: where it returns early, the
// figures stay hidden and the button disabled because they were left so here.
void CalibrationDialog::clear()
{
    projectsModel->setProjects(calibration::ProjectColumns());
    leftOut->setRowCount(0);
    leftOutSummary->clear();
    rate->clear();
    methods->clear();
    methodWarning->clear();
    methodWarning->hide();
    useButton->setToolTip({});
    useButton->setAccessibleDescription({});
    figures->setRowCount(0);
    figures->hide();
    plot->hide();
    verdicts->clear();
    outliers->clear();
    outliers->hide();
    useButton->setEnabled(false);
    // With no calibration, showFigures() and showMethods() return at once, so a change of
    // separator or method during a read cannot refill the emptied widgets.
    calibration.reset();
    shownSource.clear();
    source->setText(tr("Escolha um arquivo CSV ou uma pasta de estimativas com o esforço real dos projetos "
                       "concluídos."));
    message->clear();
}

// Reads and calibrates in a thread of its own, then shows the result in the dialog's thread.
// `worker` is set from here until the finished handler clears it, and that marks a read in
// progress.
void CalibrationDialog::load(const QString &path, Kind kind)
{
    if (worker)
        return; // one history at a time
    clear();
    source->setText(QDir::toNativeSeparators(path));
    message->setText(tr("Lendo o histórico..."));
    csvButton->setEnabled(false);
    folderButton->setEnabled(false);
    // Shared by the thread's function and the finished handler, so it lives as long as either
    // needs it. The thread's function captures this alone and touches no widget.
    auto reading = std::make_shared<Reading>();
    reading->path = path;
    reading->kind = kind;
    worker = QThread::create([reading] {
        // An exception escaping the thread's function would end the program, so it is turned into
        // an error text like any other failed reading.
        try {
            // Each row straight into the columns: no row's texts are kept.
            const auto use
                = [&projects = reading->projects](calibration::Project &&project) { projects.push_back(project); };
            reading->history = reading->kind == Kind::Folder ? estimatefile::readHistoryFolder(reading->path, use)
                                                             : readCsv(reading->path, use);
            // A history with an error is not calibrated, even if some rows had reached the columns
            // before it.
            if (reading->history.error.empty()) {
                reading->calibration = calibration::calibrate(reading->projects);
                if (reading->calibration)
                    reading->calibration->points = calibration::keptPoints(reading->projects);
            }
        } catch (const std::exception &failure) {
            // Whatever was read before the failure is dropped. A calibration already made may
            // remain, but showReading() returns on the error before it looks at it.
            reading->history = {};
            reading->projects = calibration::ProjectColumns();
            reading->history.error
                = QCoreApplication::translate("CalibrationDialog", "o histórico não pôde ser lido (%1)")
                      .arg(QString::fromUtf8(failure.what()))
                      .toStdString();
        }
    });
    // Naming `this` as the context makes the handler run in the dialog's thread, where widgets may
    // be touched. `worker` is cleared first, so a slot of loaded() can start another load().
    connect(worker, &QThread::finished, this, [this, reading] {
        worker = nullptr;
        csvButton->setEnabled(true);
        folderButton->setEnabled(true);
        showReading(*reading);
        emit loaded();
    });
    // The thread object is deleted later, from the event loop, after the handler above has let go
    // of the pointer.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Started after both connections, so even a read that ends at once is noticed.
    worker->start();
}

// Ends in one of three ways: an error message alone; the tables with a message that the projects
// are too few; or the tables, figures and an enabled button. It expects clear() to have run and
// moves parts out of `reading`, which is spent afterwards.
void CalibrationDialog::showReading(Reading &reading)
{
    calibration::History &history = reading.history;
    // Keeps the path as chosen, for useCalibration() to store; the form with native separators is
    // for display.
    shownSource = reading.path;
    const QString where = QDir::toNativeSeparators(reading.path);
    if (reading.kind == Kind::Folder)
        source->setText(tr("Pasta: %1").arg(where));
    else if (history.layout)
        source->setText(tr("Arquivo: %1 (%2)").arg(where, QString::fromUtf8(calibration::layoutName(*history.layout))));
    else
        source->setText(tr("Arquivo: %1").arg(where));

    if (!history.error.empty()) {
        message->setText(
            withClosingPeriod(tr("O histórico não pôde ser usado: %1").arg(QString::fromStdString(history.error))));
        return;
    }
    // From here on reading.projects has been moved from, which is why the count in the message
    // below comes from the model.
    projectsModel->setProjects(std::move(reading.projects));
    // The rows must exist before setItem() can fill them.
    leftOut->setRowCount(int(history.leftOut.size()));
    for (std::size_t i = 0; i < history.leftOut.size(); ++i) {
        const calibration::LeftOut &out = history.leftOut[i];
        const int row = int(i);
        leftOut->setItem(row, 0,
                         item(out.line == 0 ? QStringLiteral("—") : QString::fromStdString(std::to_string(out.line))));
        leftOut->setItem(row, 1, item(QString::fromStdString(out.project)));
        const QString reason = QString::fromStdString(out.reason);
        // The reason is also the tool tip, as the column may be too narrow for it.
        leftOut->setItem(row, 2, item(reason, reason));
    }
    // The list may hold fewer entries than were counted: with 5000 left out and 1000 listed, both
    // numbers are given. When they agree, the summary stays empty.
    if (history.leftOutCount > history.leftOut.size())
        leftOutSummary->setText(tr("%1 deixados de fora; os primeiros %2 estão listados.")
                                    .arg(QString::fromStdString(std::to_string(history.leftOutCount)),
                                         QString::fromStdString(std::to_string(history.leftOut.size()))));

    // The projects and those left out are already in their tables, so the user can see what was
    // read and why the rest was refused.
    if (!reading.calibration) {
        message->setText(tr("São precisos ao menos %1 projetos concluídos utilizáveis; este histórico tem %2. Sem "
                            "eles não há taxa nem precisão a mostrar.")
                             .arg(QString::fromStdString(std::to_string(calibration::fewestProjects)),
                                  QString::fromStdString(std::to_string(projectsModel->projects().size()))));
        return;
    }
    message->clear();
    // Set before showFigures(), which does nothing without it.
    calibration = std::move(reading.calibration);
    showFigures();
    useButton->setEnabled(true);
}

// Fills the results from `calibration` and the projects in the model. It runs after a reading and
// again on a change of separator, so it sets every text and cell anew instead of adding to them.
void CalibrationDialog::showFigures()
{
    if (!calibration)
        return;
    const char32_t separator = decimalSeparator();
    rate->setText(QString::fromStdString(calibration::rateSummary(*calibration, separator)));
    showMethods();
    const std::vector<calibration::FigureRow> rows = calibration::figureRows(*calibration, separator);
    figures->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString meaning = QString::fromStdString(rows[r].meaning);
        figures->setVerticalHeaderItem(int(r), item(QString::fromStdString(rows[r].label), meaning));
        for (std::size_t m = 0; m < rows[r].values.size(); ++m) {
            // A model without figures explains itself in the tool tip of its cells; the others
            // show what the row means.
            const std::string why = calibration::noFiguresReason(*calibration, calibration::models[m]);
            QTableWidgetItem *cell
                = item(QString::fromStdString(rows[r].values[m]), why.empty() ? meaning : QString::fromStdString(why));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figures->setItem(int(r), int(m), cell);
        }
    }
    // Every figure in sight: a scroll bar would hide SA, the one that says most.
    figures->resizeRowsToContents();
    // Wide enough for every column at its own width: none cut, none scrolled away.
    int columnsWidth = 0;
    // Takes for each column the wider of its heading and its widest cell, plus one pixel for the
    // grid line: a heading of 80 over cells of 60 and 95 gives 96.
    for (int column = 0; column < figures->columnCount(); ++column) {
        int widest = figures->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < figures->rowCount(); ++row)
            widest = std::max(widest,
                              figures->sizeHintForIndex(figures->model()->index(row, column)).width()
                                  + (figures->showGrid() ? 1 : 0));
        columnsWidth += widest;
    }
    // Adds the row headings and the frame on both sides: 120 for the headings, columns of 96 and
    // 80 and a frame of 1 make 298.
    figures->setMinimumWidth(figures->verticalHeader()->sizeHint().width() + columnsWidth + 2 * figures->frameWidth());
    // length() is the sum of the row heights, so this has to follow resizeRowsToContents().
    figures->setFixedHeight(figures->horizontalHeader()->height() + figures->verticalHeader()->length()
                            + 2 * figures->frameWidth());
    figures->show();
    // The estimate at hand among the projects, at this calibration's rate.
    std::optional<report::CurrentEstimate> current;
    // An empty optional compares as less than 0, so a missing value and a zero both leave
    // `current` empty and the plot gets no current estimate. With 120 points at a rate of 20, it
    // gets 2400 hours.
    if (const auto points = numbers::shownValue(model->sheet().text(estimate::Field::Ptuc), separator); points > 0)
        current = report::CurrentEstimate {*points, *points * calibration->rate};
    plot->setCalibration(*calibration, current);
    plot->show();
    QStringList said;
    for (const std::string &verdict : calibration::verdicts(*calibration))
        said << QString::fromStdString(verdict);
    // The reasons in the tool tips are repeated here in plain sight, one line per model that has
    // no figures.
    for (const calibration::Model each : calibration::models)
        if (const std::string why = calibration::noFiguresReason(*calibration, each); !why.empty())
            said << QString::fromStdString(why);
    verdicts->setText(said.join(u'\n'));
    // The same warning the command line gives: the median resists them, MAE and MMRE do not.
    const QString far
        = QString::fromStdString(calibration::outlierWarning(*calibration, projectsModel->projects(), separator));
    // An empty text means no warning; the label is then hidden, and takes no room in the column.
    outliers->setText(far);
    outliers->setVisible(!far.isEmpty());
}

// Compares the projects' counting method with the estimate's. It also runs on every inputsChanged,
// which can come before any history is loaded, hence the early return.
void CalibrationDialog::showMethods()
{
    if (!calibration)
        return;
    const estimate::Method own = model->inputs().method;
    methods->setText(tr("Método dos projetos: %1. Desta estimativa: %2.")
                         .arg(QString::fromStdString(estimate::projectsMethodText(*calibration)),
                              QString::fromStdString(estimate::methodWithWeights(own))));
    // Said beside the rate and on the button that would use it, for one who reads
    // the dialog and one who hears it.
    const QString warning = QString::fromStdString(estimate::methodWarning(*calibration, own));
    // An empty warning is written too, so one from an earlier method disappears from the label and
    // the button once the methods agree.
    methodWarning->setText(warning);
    methodWarning->setAccessibleDescription(warning);
    methodWarning->setVisible(!warning.isEmpty());
    useButton->setToolTip(warning);
    useButton->setAccessibleDescription(warning);
}

// Puts the calibration into the estimate through a copy of its details, handed back in a single
// changeDetails() call. Returns false, changing nothing, when there is no calibration.
bool CalibrationDialog::useCalibration()
{
    if (!calibration)
        return false;
    estimate::Details details = model->details();
    // Copied, not moved: the dialog keeps its own and can still show and offer it after closing.
    details.effort.calibration = calibration;
    details.effort.calibrationSource = shownSource.toStdString();
    // The rate source is a field of its own, so storing a calibration does not by itself select
    // it.
    details.effort.rate = estimate::RateSource::Calibrated;
    model->changeDetails(details, tr("escolha da calibração"));
    return true;
}

#include "CalibrationDialog.moc"
