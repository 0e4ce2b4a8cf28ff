// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/InventoryWindow.h"

#include "model/EstimateModel.h"
#include "translations/Settings.h"
#include "window/InventoryModel.h"

#include "translations/Catalogues.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A column chosen from a list: the interface, or the class (whose first entry
// gives it back to the rule). The model takes the entry's place less `offset`.
class ChoiceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // `offset` is the place of choice 0 in the list. The interface column passes 0, so entry and
    // choice agree. The class column passes 1, because its first entry stands for choice -1:
    // choice -1 shows entry 0, and choice 2 shows entry 3.
    ChoiceDelegate(QStringList choices, int offset, QObject *parent)
        : QStyledItemDelegate(parent)
        , choices(std::move(choices))
        , offset(offset)
    { }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(choices);
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // Reads the choice under ChoiceRole, a number, not the text the cell shows. The entry to
        // select is then plain arithmetic, whatever language the entries are in.
        static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(InventoryModel::ChoiceRole).toInt() + offset);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The inverse of setEditorData, and it must use the same offset: in the class column,
        // entry 0 is written as -1, which hands the class back to the rule. The base class would
        // write the combo's text instead of a number.
        model->setData(index, static_cast<QComboBox *>(editor)->currentIndex() - offset, InventoryModel::ChoiceRole);
    }

private:
    QStringList choices;
    int offset;
};

// Sorts by the model's own order, which reads the rows in place.
class SortingProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    SortingProxy(InventoryModel *model, QObject *parent)
        : QSortFilterProxyModel(parent)
        , model(model)
    {
        // The base class knows its source only as a QAbstractItemModel, so the typed pointer is
        // kept beside it for lessThan. Both must name the same model, which the proxy does not
        // own.
        setSourceModel(model);
    }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        // Qt passes source indexes here, not proxy ones, so the rows are already the list's own
        // and need no mapping. Both indexes are in the column being sorted.
        return model->lessThan(left.row(), right.row(), left.column());
    }

private:
    InventoryModel *model;
};

// The classes as a heading of counts, in the order of estimate::complexities.
QString pluralHeading(estimate::Complexity complexity)
{
    // The macro only marks the texts for extraction under the InventorySection context; the array
    // holds them untranslated. They are looked up by that class's tr() at each call, so the
    // context here and the class there must stay the same. The enum's value is the index, so the
    // order matters too.
    static const char *const headings[]
        = {QT_TRANSLATE_NOOP("InventorySection", "Simples"), QT_TRANSLATE_NOOP("InventorySection", "Médios"),
           QT_TRANSLATE_NOOP("InventorySection", "Complexos")};
    return InventorySection::tr(headings[std::size_t(complexity)]);
}

// A long name is quoted by its start, enough to find it.
QString shortName(const QString &name)
{
    // A name of 40 UTF-16 units is shown whole; one of 41 or more keeps its first 40 and gains the
    // ellipsis.
    constexpr qsizetype shown = 40;
    return InventorySection::tr("«%1»").arg(name.size() > shown ? name.left(shown) + u'…' : name);
}

// A place kept where no screen is now (a screen unplugged, another layout) would
// open the window out of reach: so its top, where it is grabbed, must show on some
// screen, or it opens in the middle of `near`'s screen, no larger than its room.
QRect onScreen(const QRect &kept, const QScreen *near)
{
    constexpr int grabWidth = 120;
    constexpr int grabHeight = 30;
    // Only a strip 30 high along the top edge is tested: a window whose body shows but whose top
    // is off every screen counts as out of reach.
    const QRect top(kept.topLeft(), QSize(kept.width(), grabHeight));
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(top);
        // Each screen is judged alone, and the whole height of the strip must fit. A place 860
        // wide at x = 1850 on a screen ending at 1920 shows 70 of the 120 needed, so that screen
        // does not count; at x = 1800 it shows 120 and does. A window narrower than 120 must show
        // its full width.
        if (shown.width() >= std::min(grabWidth, kept.width()) && shown.height() >= grabHeight)
            return kept;
    }
    // With no screen to go by, the room is the kept place itself, so the result is that same
    // place. Otherwise only the side that is too large shrinks: 2000 x 700 in a room of 1920 x
    // 1040 becomes 1920 x 700, centred.
    const QRect room = near ? near->availableGeometry() : QRect(kept.topLeft(), kept.size());
    QRect placed(QPoint(), kept.size().boundedTo(room.size()));
    placed.moveCenter(room.center());
    return placed;
}

QAction *tableAction(QWidget *owner, const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, owner);
    action->setShortcut(shortcut);
    // Each table its own keys: Delete in one does not delete in the other.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to the table makes its key work there and also lists it in the table's
    // context menu, so the order of the calls is the order of the menu.
    owner->addAction(action);
    return action;
}

} // namespace

// The model is not taken over: its owner must keep it alive as long as the section. The labels are
// built before the model's signals are connected, because showTotals writes to both of them.
InventorySection::InventorySection(InventoryModel *model, const QString &caption, const QString &name, QWidget *parent)
    : QWidget(parent)
    , model(model)
{
    setObjectName(name);
    proxy = new SortingProxy(model, this);
    proxy->setSortRole(InventoryModel::SortRole);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the filter look in all columns, so a class or a note finds its row as well
    // as a name does.
    proxy->setFilterKeyColumn(-1);

    view = new QTableView(this);
    view->setObjectName(name + QStringLiteral("Tabela"));
    // Before the model: set after, it resizes each of a long list's rows one by one.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    // Setting the model also gives the header its columns, so the widths below have to come after
    // this line.
    view->setModel(proxy);
    // The list's own order until a heading is clicked: set before sorting is
    // enabled, which sorts at once by the indicator's column (the first, else).
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(InventoryModel::NameColumn, 260);
    view->setColumnWidth(InventoryModel::RuleColumn, 200);
    view->setColumnWidth(InventoryModel::ClassColumn, 190);
    // The package, last, takes what is left.
    view->setColumnWidth(InventoryModel::NoteColumn, 260);
    // Actors have 5 columns and MostColumn is 5, so this holds only for use cases, with their 7.
    // The test also guards the width of LeastColumn: in the actors' table that number, 4, is the
    // package.
    if (model->columnCount() > InventoryModel::MostColumn) {
        // A use case's range beside its note, in the width the actors' list takes.
        view->setColumnWidth(InventoryModel::RuleColumn, 120);
        view->setColumnWidth(InventoryModel::NoteColumn, 200);
        view->setColumnWidth(InventoryModel::LeastColumn, 90);
    }
    // chosenRows relies on this: selectedRows() reports only rows selected across all their
    // columns, which selecting cell by cell would seldom give.
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    view->setWordWrap(false);
    view->setAccessibleName(QString(caption).remove(u'&'));
    const QStringList rules = model->ruleChoices();
    // Transactions have no choices, so that column keeps the ordinary editor for typing.
    if (!rules.isEmpty())
        view->setItemDelegateForColumn(InventoryModel::RuleColumn, new ChoiceDelegate(rules, 0, view));
    QStringList classes {tr("pela regra")};
    for (const estimate::Complexity complexity : estimate::complexities)
        classes << QString::fromUtf8(estimate::className(complexity));
    // A view does not own the delegates set on its columns; having the view as parent is what
    // keeps this one alive and destroys it in the end. The 1 accounts for the "pela regra" entry
    // placed before the classes.
    view->setItemDelegateForColumn(InventoryModel::ClassColumn, new ChoiceDelegate(classes, 1, view));

    actions.add = tableAction(view, tr("&Incluir"), QKeySequence(Qt::Key_Insert));
    actions.remove = tableAction(view, tr("&Excluir"), QKeySequence(Qt::Key_Delete));
    actions.duplicate = tableAction(view, tr("&Duplicar"), QKeySequence(Qt::CTRL | Qt::Key_D));
    actions.up = tableAction(view, tr("&Subir"), QKeySequence(Qt::ALT | Qt::Key_Up));
    actions.down = tableAction(view, tr("D&escer"), QKeySequence(Qt::ALT | Qt::Key_Down));
    actions.copy = tableAction(view, tr("&Copiar"), QKeySequence::Copy);
    actions.paste = tableAction(view, tr("Co&lar"), QKeySequence::Paste);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actions.add, &QAction::triggered, this, &InventorySection::addRow);
    connect(actions.remove, &QAction::triggered, this, &InventorySection::removeRows);
    connect(actions.duplicate, &QAction::triggered, this, &InventorySection::duplicateRows);
    connect(actions.up, &QAction::triggered, this, [this] { moveRow(-1); });
    connect(actions.down, &QAction::triggered, this, [this] { moveRow(1); });
    connect(actions.copy, &QAction::triggered, this, &InventorySection::copyRows);
    connect(actions.paste, &QAction::triggered, this, &InventorySection::pasteRows);

    auto *heading = new QLabel(caption, this);
    heading->setBuddy(view);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(heading);
    buttons->addStretch();
    // Copy and paste get no button; they are reached by their keys and the context menu.
    for (QAction *action : {actions.add, actions.remove, actions.duplicate, actions.up, actions.down}) {
        auto *button = new QToolButton(this);
        button->setDefaultAction(action);
        // The keys stay with the table; the buttons are for the mouse.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    totals = new QLabel(this);
    totals->setObjectName(name + QStringLiteral("Totais"));
    repeated = new QLabel(this);
    repeated->setObjectName(name + QStringLiteral("Repetidos"));
    // The names are the user's own text: as plain text, one that looks like markup is shown as
    // typed.
    repeated->setTextFormat(Qt::PlainText);
    repeated->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(view, 1);
    layout->addWidget(totals);
    layout->addWidget(repeated);

    connect(model, &InventoryModel::changed, this, &InventorySection::showTotals);
    connect(model, &InventoryModel::notice, this, &InventorySection::message);
    // The model signals only changes, so the first totals and repeated names are asked for here.
    showTotals(true);
}

// The selection comes in no useful order, so it is sorted by view row before mapping; after
// mapping, that order could no longer be found. A sorted view showing list rows 7, 2 and 5, all
// selected, gives 7, 2, 5. The result may therefore not ascend, and callers needing the first or
// last list row must search for it.
QList<int> InventorySection::chosenRows() const
{
    QModelIndexList chosen = view->selectionModel()->selectedRows();
    if (chosen.isEmpty() && view->currentIndex().isValid())
        chosen << view->currentIndex();
    std::sort(chosen.begin(), chosen.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<int> rows;
    for (const QModelIndex &index : chosen)
        rows << proxy->mapToSource(index).row();
    return rows;
}

void InventorySection::goTo(int row, int column, bool editing)
{
    // The row and column are the list's, not the view's. A row the filter hides, or one out of
    // range, maps to an invalid index, and then the current row and the selection stay as they
    // were.
    const QModelIndex index = proxy->mapFromSource(model->index(row, column));
    if (!index.isValid())
        return;
    // Selects the whole row and nothing else, so the next command acts on this row alone.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
    if (editing)
        view->edit(index);
}

void InventorySection::addRow()
{
    // After the current row, or at the end; a filter hiding the new row would
    // leave the user typing into nothing, so it goes.
    const QModelIndex current = view->currentIndex();
    // The position is in the list, so it stays right when the filter is cleared below, which
    // changes only the proxy's rows. In a sorted view the new row appears where the order puts it,
    // and goTo finds it there.
    const int at = current.isValid() ? proxy->mapToSource(current).row() + 1 : model->rowCount();
    if (!proxy->filterRegularExpression().pattern().isEmpty()) {
        emit needsAllRows();
        emit message(tr("O filtro foi limpo para mostrar a linha incluída."));
    }
    model->addRow(at);
    goTo(at, InventoryModel::NameColumn, true);
}

void InventorySection::removeRows()
{
    const QList<int> rows = chosenRows();
    if (rows.isEmpty())
        return;
    // Once the rows are gone, this position holds the row that followed the first one removed.
    // Removing 3 and 5 from six rows (0 to 5) leaves four, and row 3 is the old 4. Removing the
    // last row falls back to the new last one, and an emptied list has nowhere to go.
    const int first = *std::min_element(rows.begin(), rows.end());
    model->removeRows(rows);
    if (model->rowCount() > 0)
        goTo(std::min(first, model->rowCount() - 1), std::max(view->currentIndex().column(), 0));
}

void InventorySection::duplicateRows()
{
    const QList<int> rows = chosenRows();
    if (rows.isEmpty())
        return;
    // The copies follow the highest chosen list row, so the first copy is one past it: duplicating
    // 2 and 4 puts copies at 5 and 6 and goes to 5.
    const int after = *std::max_element(rows.begin(), rows.end());
    model->duplicateRows(rows);
    goTo(after + 1, InventoryModel::NameColumn);
}

void InventorySection::moveRow(int by)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    // Moving is in the list's own order: a sorted view goes back to it first.
    if (proxy->sortColumn() >= 0) {
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        proxy->sort(-1);
    }
    // Read again, since leaving the sorted order may have moved the current row within the proxy
    // and the index taken above would point at another one.
    const QModelIndex here = view->currentIndex();
    // The neighbour is the next row shown, not the next in the list. With a filter showing only
    // list rows 2 and 6, moving 2 down goes to 6, past the hidden ones. Beyond either end the
    // index is invalid and nothing moves.
    const QModelIndex neighbour = proxy->index(here.row() + by, here.column());
    if (!neighbour.isValid())
        return;
    const int to = proxy->mapToSource(neighbour).row();
    model->moveRow(proxy->mapToSource(here).row(), to);
    goTo(to, here.column());
}

void InventorySection::copyRows()
{
    const QList<int> rows = chosenRows();
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(model->copiedRows(rows));
}

void InventorySection::pasteRows()
{
    const QString text = QGuiApplication::clipboard()->text();
    const QModelIndex current = view->currentIndex();
    const int at = current.isValid() ? proxy->mapToSource(current).row() + 1 : model->rowCount();
    const InventoryModel::Pasting pasted = model->paste(text, at);
    if (pasted.added > 0)
        goTo(at, InventoryModel::NameColumn);
    if (pasted.errors.isEmpty()) {
        // With rows pasted and none refused, the empty text clears whatever message an earlier
        // action left.
        emit message(pasted.added == 0 ? tr("Nada a colar: a área de transferência não tem linhas.") : QString());
        return;
    }
    // Every refused line is told, so none is lost unseen; a long paste lists the first ones.
    constexpr qsizetype listed = 12;
    QString report = pasted.added == 1 ? tr("1 linha colada; ") : tr("%1 linhas coladas; ").arg(pasted.added);
    report += pasted.errors.size() == 1 ? tr("1 recusada, corrija-a e cole de novo:")
                                        : tr("%1 recusadas, corrija-as e cole de novo:").arg(pasted.errors.size());
    // With 15 refused lines, the first 12 are listed and the last line counts the other 3.
    for (qsizetype i = 0; i < std::min(listed, pasted.errors.size()); ++i)
        report += u'\n' + pasted.errors[i];
    if (pasted.errors.size() > listed)
        report += u'\n' + tr("… e mais %1.").arg(pasted.errors.size() - listed);
    emit message(report);
}

void InventorySection::showTotals(bool names)
{
    const estimate::ClassTotals counted = model->classTotals();
    QStringList parts;
    // Count and heading are paired by position, so the totals must come in the order of
    // estimate::complexities.
    for (std::size_t i = 0; i < counted.size(); ++i)
        parts << pluralHeading(estimate::complexities[i]) + QStringLiteral(": ") + QString::number(counted[i]);
    totals->setText(parts.join(QStringLiteral(" · ")));
    // An edit that cannot have touched a name leaves the line of repeated names as it is and saves
    // searching the list for them.
    if (!names)
        return;
    // The first names, then how many more: a list of thousands stays one line.
    constexpr qsizetype listed = 10;
    const QStringList twice = model->repeatedNames();
    QStringList shown;
    for (qsizetype i = 0; i < std::min(listed, twice.size()); ++i)
        shown << shortName(twice[i]);
    QString listText = shown.join(QStringLiteral(", "));
    if (twice.size() > listed) {
        // Grouped as a planner writes it in the window's language: "99.990", "99,990".
        const QLocale locale(
            language::current() == language::Language::English ? QLocale::English : QLocale::Portuguese,
            language::current() == language::Language::English ? QLocale::UnitedStates : QLocale::Brazil);
        listText += u' ' + tr("… e mais %1").arg(locale.toString(qlonglong(twice.size() - listed)));
    }
    repeated->setText(tr("Nomes repetidos: %1").arg(listText));
    repeated->setVisible(!twice.isEmpty());
}

// `parent` must not be null: its icon and its screen are read here. It also owns the window, while
// the window owns both models and both sections.
InventoryWindow::InventoryWindow(QWidget *parent, EstimateModel *model)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AtoresECasosDeUso"));
    setWindowTitle(tr("Atores e casos de uso"));
    setWindowIcon(parent->windowIcon());

    // The stack keeps these two actions enabled or disabled as steps come and go, and adds the
    // name of the step to the text given here.
    undo = model->undoStack()->createUndoAction(this, tr("Desfazer"));
    undo->setShortcut(QKeySequence::Undo);
    redo = model->undoStack()->createRedoAction(this, tr("Refazer"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(undo);
    addAction(redo);

    filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("Filtro"));
    filter->setClearButtonEnabled(true);
    filter->setPlaceholderText(tr("nome, classe, observação..."));
    auto *filterLabel = new QLabel(tr("&Filtrar:"), this);
    filterLabel->setBuddy(filter);
    auto *top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filter, 1);
    for (QAction *action : {undo, redo}) {
        auto *button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        top->addWidget(button);
    }

    actors = new InventorySection(InventoryModel::actors(model, this), tr("&Atores"), QStringLiteral("Atores"), this);
    useCases = new InventorySection(InventoryModel::useCases(model, this), tr("&Casos de uso"),
                                    QStringLiteral("CasosDeUso"), this);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(actors);
    split->addWidget(useCases);
    split->setChildrenCollapsible(false);

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("Mensagem"));
    // Plain text also keeps the line breaks that put each refused line of a paste report on its
    // own line.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *close = new QPushButton(tr("Fechar"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(message, 1);
    bottom->addWidget(close, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);

    // Both tables share one filter and one message line: a message from either replaces the last,
    // and adding a row under a filter in one table clears it for both. The filter text is taken
    // literally, so a dot or an asterisk matches itself.
    for (InventorySection *section : {actors, useCases}) {
        connect(filter, &QLineEdit::textChanged, section->proxy, &QSortFilterProxyModel::setFilterFixedString);
        connect(section, &InventorySection::message, message, &QLabel::setText);
        connect(section, &InventorySection::needsAllRows, filter, &QLineEdit::clear);
    }
    resize(860, 600);
    if (language::settingsReadable()) {
        const QRect kept
            = QSettings(language::settingsName(), language::settingsName()).value(QLatin1String(placeKey)).toRect();
        // With no place kept yet, the value is a null rectangle, which is not valid, and the size
        // set above stands.
        if (kept.isValid())
            setGeometry(onScreen(kept, parent->screen()));
    }
}

const char *const InventoryWindow::placeKey = "listaAtoresECasosDeUso/lugar";

void InventoryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closing hides the window, so its place is saved by hideEvent as with any other way of
        // closing it.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InventoryWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimized window is hidden too, and its place is the one it had.
    if (event->spontaneous() || !language::settingsReadable())
        return;
    // A maximized window keeps the place it would return to, not the whole screen. geometry()
    // leaves out the frame, as setGeometry does when the place is read back, so the window does
    // not creep at each opening.
    QSettings(language::settingsName(), language::settingsName())
        .setValue(QLatin1String(placeKey), isMaximized() || isFullScreen() ? normalGeometry() : geometry());
}

InventoryWindow *InventoryWindow::open(QWidget *parent, EstimateModel *model)
{
    // Closing only hides the window, so it is found here again with its filter and sorting. The
    // search goes by type among direct children, and `model` counts only when the window is built:
    // one already there keeps the model it began with.
    auto *list = parent->findChild<InventoryWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!list)
        list = new InventoryWindow(parent, model);
    list->show();
    list->raise();
    list->activateWindow();
    return list;
}

#include "InventoryWindow.moc"
