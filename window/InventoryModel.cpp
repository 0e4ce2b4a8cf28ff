// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/InventoryModel.h"

#include "estimate/spread.h"
#include "model/EstimateModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QScopedValueRollback>
#include <QStyle>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using estimate::Actor;
using estimate::Complexity;
using estimate::UseCase;

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// What differs between the two lists: where each lives in the details, its
// words, and its second column.
template <class Item> struct Kind;

// An actor's second column is one of a fixed set of interfaces, stored as the enum's number.
// ItemsModel reaches whatever differs between the lists through the static members here, so both
// specialisations must offer the same names.
template <> struct Kind<Actor> {
    static std::vector<Actor> &list(estimate::Inventory &inventory) { return inventory.actors; }
    static const std::vector<Actor> &list(const estimate::Inventory &inventory) { return inventory.actors; }
    static estimate::Pasted paste(std::string_view text) { return estimate::pasteActors(text); }
    static std::vector<Actor> &good(estimate::Pasted &pasted) { return pasted.actors; }
    // The macro only marks the word for the translation tools and leaves it in the source
    // language. word() looks it up at run time in the same "InventoryModel" context, and the two
    // must agree for a translation to be found.
    static constexpr const char *one = QT_TRANSLATE_NOOP("InventoryModel", "ator");
    static constexpr const char *many = QT_TRANSLATE_NOOP("InventoryModel", "atores");

    // Display gives the name, while editing, sorting and choosing give the number, so the column
    // sorts in the enum's order and not alphabetically.
    static QVariant rule(const Actor &actor, int role)
    {
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(estimate::interfaceName(actor.interface));
        case Qt::EditRole:
        case InventoryModel::SortRole:
        case InventoryModel::ChoiceRole:
            return int(actor.interface);
        case Qt::ToolTipRole:
            return QString::fromStdString(estimate::translated(estimate::actorRule));
        default:
            return {};
        }
    }
    // The refusal, or nothing when taken.
    static QString setRule(Actor &actor, const QVariant &value)
    {
        // A text typed or dropped reads as a paste's cell does.
        if (value.typeId() == QMetaType::QString) {
            // Text goes through the reader, and the refusal repeats what was typed beside the
            // accepted names. The actor is changed only after the reading succeeds.
            const auto interface = estimate::readInterface(value.toString().toStdString());
            if (!interface)
                return InventoryModel::tr("A interface «%1» não é nenhuma das aceitas: %2.")
                    .arg(value.toString(), fromStd(estimate::interfaceChoices()));
            actor.interface = *interface;
            return {};
        }
        // Anything that is not text must convert to a number from 0 to Gui, and this is checked
        // before the cast. An interface added after Gui would be refused here until the bound is
        // moved.
        bool isNumber = false;
        const int chosen = value.toInt(&isNumber);
        if (!isNumber || chosen < 0 || chosen > int(estimate::ActorInterface::Gui))
            return InventoryModel::tr("Escolha a interface na lista.");
        actor.interface = estimate::ActorInterface(chosen);
        return {};
    }
    static QStringList ruleChoices()
    {
        QStringList choices;
        // Written out by hand, since an enum cannot be looped over: a new interface has to be
        // added here to be offered.
        for (auto interface :
             {estimate::ActorInterface::Api, estimate::ActorInterface::Protocol, estimate::ActorInterface::Gui})
            choices << QString::fromUtf8(estimate::interfaceName(interface));
        return choices;
    }
    static int ruleOrder(const Actor &actor) { return int(actor.interface); }
    // An actor has no count that could sit near a class boundary, so this is empty and classData
    // adds no such line to the tip.
    static std::string fragility(const Actor &) { return {}; }
};

// A use case's second column is a free count of transactions, so there is no list of choices, and
// the checking is left to readTransactions.
template <> struct Kind<UseCase> {
    static std::vector<UseCase> &list(estimate::Inventory &inventory) { return inventory.useCases; }
    static const std::vector<UseCase> &list(const estimate::Inventory &inventory) { return inventory.useCases; }
    static estimate::Pasted paste(std::string_view text) { return estimate::pasteUseCases(text); }
    static std::vector<UseCase> &good(estimate::Pasted &pasted) { return pasted.useCases; }
    static constexpr const char *one = QT_TRANSLATE_NOOP("InventoryModel", "caso de uso");
    static constexpr const char *many = QT_TRANSLATE_NOOP("InventoryModel", "casos de uso");

    static QVariant rule(const UseCase &useCase, int role)
    {
        switch (role) {
        case Qt::DisplayRole:
        // Shown and edited as text but sorted as a number through SortRole; as text, "10" would
        // come before "9".
        case Qt::EditRole:
            return QString::number(useCase.transactions);
        case InventoryModel::SortRole:
            return qlonglong(useCase.transactions);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::DecorationRole:
            // One transaction more or less would change the class: worth a look.
            if (estimate::onBoundary(useCase.transactions)) {
                // Fetched from the style once, at the first need, and reused, because views ask
                // for a cell's data again and again as they paint.
                static const QIcon mark = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
                return mark;
            }
            return {};
        case Qt::ToolTipRole:
            // On a boundary the tip explains the warning icon; elsewhere it gives the general rule
            // for use cases.
            return estimate::onBoundary(useCase.transactions)
                ? fromStd(estimate::boundaryNote(useCase.transactions))
                : QString::fromStdString(estimate::translated(estimate::useCaseRule));
        default:
            return {};
        }
    }
    static QString setRule(UseCase &useCase, const QVariant &value)
    {
        // The same reader serves the least and most columns in setData, so all three accept the
        // same texts. A refusal leaves the use case as it was.
        const estimate::TransactionsReading reading = estimate::readTransactions(value.toString().toStdString());
        if (!reading.value)
            return fromStd(reading.error);
        useCase.transactions = *reading.value;
        return {};
    }
    static QStringList ruleChoices() { return {}; }
    static std::int64_t ruleOrder(const UseCase &useCase) { return useCase.transactions; }
    static std::string fragility(const UseCase &useCase) { return estimate::boundaryNote(useCase.transactions); }
};

template <class Item> class ItemsModel;

// The primitive changes, each undone by another: rows inserted or removed in
// runs, an item replaced, a row moved.
template <class Item> class ListCommand : public QUndoCommand
{
public:
    // A block of neighbouring rows with copies of their items, which lets a removal be undone from
    // the command alone.
    struct Run {
        int at; // the first row's place in the list with the run in it
        std::vector<Item> items;
    };
    // Insert and Remove are mirror images and share `runs`; Replace uses `row`, `before` and
    // `after`; Move uses `row` and `to`. Whoever builds the command fills in the fields of its
    // step before pushing it.
    enum class Step { Insert, Remove, Replace, Move };

    ListCommand(ItemsModel<Item> *model, Step step, const QString &text)
        : QUndoCommand(text)
        , model(model)
        , step(step)
    { }

    std::vector<Run> runs; // ascending, for Insert and Remove
    int row = 0; // Replace; Move's from
    int to = 0; // Move's to
    Item before;
    Item after;

    // QUndoStack::push calls this at once, so pushing a command is what makes the change. Code
    // that builds a command must not alter the list itself, or the change would be made twice.
    void redo() override { apply(true); }
    void undo() override { apply(false); }

private:
    void apply(bool forward)
    {
        // Only a new name can change which names repeat, and finding them is
        // the dearest part of a long list's recount.
        const bool names = step != Step::Replace || before.name != after.name;
        // The whole step runs inside one change(), so the rows shown and the estimate's list move
        // together and `changed` goes out once, however many runs there are.
        model->change(names, [&](std::vector<Item> &estimateList) {
            switch (step) {
            case Step::Insert:
            case Step::Remove:
                // True for redoing an insertion and for undoing a removal. Runs go in from the
                // first to the last, as each place counts the earlier runs as present, and come
                // out from the last to the first. With rows 2, 3 and 7 removed, 7 goes first; if 2
                // and 3 went first, place 7 would hold what was row 9.
                if ((step == Step::Insert) == forward)
                    for (const Run &run : runs)
                        model->insertAt(run.at, run.items, estimateList);
                else
                    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
                        model->eraseAt(run->at, int(run->items.size()), estimateList);
                break;
            case Step::Replace:
                model->replaceAt(row, forward ? after : before, estimateList);
                break;
            case Step::Move:
                // Both places are final positions, so swapping them undoes the move: 2 to 5 is
                // undone by 5 to 2.
                forward ? model->moveAt(row, to, estimateList) : model->moveAt(to, row, estimateList);
                break;
            }
        });
    }

    // Not owned, and used at each undo and redo, so the model has to live as long as its commands
    // can still be run.
    ItemsModel<Item> *model;
    Step step;
};

// One model for both lists. A template cannot carry Q_OBJECT; its signals are
// the base's.
template <class Item> class ItemsModel final : public InventoryModel
{
    using Command = ListCommand<Item>;
    using K = Kind<Item>;

public:
    // Starts from a copy of the estimate's list. From then on, edits go through commands that
    // change both, and changes made elsewhere arrive through detailsChanged.
    ItemsModel(EstimateModel *estimate, QObject *parent)
        : InventoryModel(parent)
        , estimate(estimate)
        , items(K::list(estimate->details().inventory))
    {
        // Another file, a new estimate, an undo from elsewhere: the list shown follows.
        connect(estimate, &EstimateModel::detailsChanged, this, [this] {
            // During change() the rows are announced one step at a time, and a reset in the middle
            // of that would break the begin and end pairs the views rely on.
            if (writing)
                return;
            const std::vector<Item> &now = K::list(this->estimate->details().inventory);
            // Details hold more than this list, so the signal can come with the list unchanged.
            // Leaving here spares the views a reset, which would drop their selection and current
            // row.
            if (now == items)
                return;
            beginResetModel();
            items = now;
            endResetModel();
            // Sent with true because any name may differ after a whole list was exchanged.
            emit changed(true);
        });
    }

    // The table is flat: a valid parent is a cell, and cells have no children. Qt expects 0 for
    // them here and in columnCount.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(items.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Actors have the columns up to the note and then their package, hence the note's number
        // plus two: one to turn an index into a count, one for the package.
        return parent.isValid() ? 0 : std::is_same_v<Item, UseCase> ? int(ColumnCount) : int(NoteColumn) + 2;
    }

    // What a column of the table shows: an actor's package stands where a use
    // case's least would.
    static int logical(int column)
    {
        // Whoever switches on a column has to pass it through here first, or an actor's package
        // would be taken for a use case's least.
        return std::is_same_v<Item, Actor> && column == int(NoteColumn) + 1 ? int(PackageColumn) : column;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
        if (role == Qt::InitialSortOrderRole)
            return Qt::AscendingOrder; // a first click sorts up, whatever the style
        if (role != Qt::DisplayRole)
            return {};
        switch (logical(section)) {
        case NameColumn:
            return InventoryModel::tr("Nome");
        case RuleColumn:
            return std::is_same_v<Item, Actor> ? InventoryModel::tr("Interface") : InventoryModel::tr("Transações");
        case ClassColumn:
            return InventoryModel::tr("Classe");
        case NoteColumn:
            return InventoryModel::tr("Observação");
        case LeastColumn:
            return InventoryModel::tr("Mínimo");
        case MostColumn:
            return InventoryModel::tr("Máximo");
        case PackageColumn:
            return InventoryModel::tr("Pacote");
        default:
            return {};
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Guards the direct access below, which does no bounds check of its own.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const Item &item = items[std::size_t(index.row())];
        switch (logical(index.column())) {
        case NameColumn:
            if (role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole)
                return fromStd(item.name);
            return {};
        case RuleColumn:
            return K::rule(item, role);
        case ClassColumn:
            return classData(item, role);
        case NoteColumn:
            if (role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole || role == Qt::ToolTipRole)
                return fromStd(item.note);
            return {};
        case PackageColumn:
            if (role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole || role == Qt::ToolTipRole)
                return fromStd(item.package);
            return {};
        case LeastColumn:
        case MostColumn:
            // The compile-time test is needed, as Actor has no such fields and a plain if would
            // not compile for it.
            if constexpr (std::is_same_v<Item, UseCase>)
                return endData(index.column() == LeastColumn ? item.leastTransactions : item.mostTransactions,
                               index.column() == LeastColumn, role);
            return {};
        default:
            return {};
        }
    }

    // Serves both ends of the range, with `least` choosing only the tip. An end not given shows as
    // an empty cell and not as 0.
    static QVariant endData(const std::optional<std::int64_t> &end, bool least, int role)
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return end ? QString::number(*end) : QString();
        case SortRole:
            // The -1 stands for an end not given, and lessThan uses the same value, so the two
            // ways of sorting agree.
            return qlonglong(end.value_or(-1));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ToolTipRole:
            return least ? InventoryModel::tr("Se houver dúvida, o menor número de transações que o caso de uso pode "
                                              "ter; vazio, o provável, em «Transações».")
                         : InventoryModel::tr("Se houver dúvida, o maior número de transações que o caso de uso pode "
                                              "ter; vazio, o provável, em «Transações».");
        default:
            return {};
        }
    }

    // Works on a copy: the value is read into it, checked, and only then pushed as a Replace
    // command, which changes the list. A refused value is explained through `notice` and returns
    // false with nothing changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.row() >= rowCount() || (role != Qt::EditRole && role != ChoiceRole))
            return false;
        Item edited = items[std::size_t(index.row())];
        const int column = logical(index.column());
        switch (column) {
        case NameColumn:
            edited.name = value.toString().toStdString();
            break;
        case RuleColumn:
            if (const QString refusal = K::setRule(edited, value); !refusal.isEmpty()) {
                emit notice(refusal);
                return false;
            }
            break;
        case ClassColumn: {
            bool isNumber = false;
            const int chosen = value.toInt(&isNumber);
            // -1 goes back to the class by rule, and 0 up to Complex sets one by hand. These are
            // the numbers classData gives for the same roles, so a value read from the cell can be
            // written back.
            if (!isNumber || chosen < -1 || chosen > int(Complexity::Complex)) {
                emit notice(InventoryModel::tr("Escolha a classe na lista."));
                return false;
            }
            edited.setByHand = chosen < 0 ? std::nullopt : std::optional(Complexity(chosen));
            // A reminder, not a refusal: the class is still set, and the tip goes on saying that
            // the reason is missing.
            if (edited.setByHand && edited.note.empty())
                emit notice(InventoryModel::tr("Classe definida à mão: diga por quê na observação."));
            break;
        }
        case NoteColumn:
            edited.note = value.toString().toStdString();
            break;
        case PackageColumn:
            edited.package = value.toString().toStdString();
            break;
        case LeastColumn:
        case MostColumn:
            if constexpr (std::is_same_v<Item, UseCase>) {
                // A reference into the copy, so that one piece of code can clear or set either
                // end.
                std::optional<std::int64_t> &end
                    = column == LeastColumn ? edited.leastTransactions : edited.mostTransactions;
                // Blank text removes the end instead of being read as a number, which is how the
                // user takes back a least or a most.
                if (value.toString().trimmed().isEmpty()) {
                    end.reset();
                    break;
                }
                const estimate::TransactionsReading reading
                    = estimate::readTransactions(value.toString().toStdString());
                if (!reading.value) {
                    emit notice(fromStd(reading.error));
                    return false;
                }
                end = reading.value;
                break;
            }
            return false;
        default:
            return false;
        }
        // The likely number within its least and most, whichever was edited.
        if constexpr (std::is_same_v<Item, UseCase>)
            if (const std::string problem = estimate::useCaseSpreadProblem(edited); !problem.empty()) {
                // The item is judged as a whole after the edit. With a most of 7, typing 9 as the
                // likely number is refused, just as lowering the most to 5 is when the likely
                // number is 6.
                emit notice(fromStd(problem));
                return false;
            }
        // Closing an editor without changing anything leaves no empty step in the undo history. It
        // still returns true, as the value was acceptable.
        if (edited == items[std::size_t(index.row())])
            return true;
        auto *command = new Command(this, Command::Step::Replace, InventoryModel::tr("edição de %1").arg(word(1)));
        command->row = index.row();
        // Taken from the list before the push, since push runs the command and the row then
        // already holds the new item. The stack owns the command from there on.
        command->before = items[std::size_t(index.row())];
        command->after = std::move(edited);
        estimate->undoStack()->push(command);
        return true;
    }

    // Takes rows of this model and does not check them, so the caller must pass rows that exist.
    bool lessThan(int left, int right, int column) const override
    {
        const Item &a = items[std::size_t(left)];
        const Item &b = items[std::size_t(right)];
        switch (logical(column)) {
        case NameColumn:
            return compareTexts(a.name, b.name) < 0;
        case RuleColumn:
            return K::ruleOrder(a) < K::ruleOrder(b);
        case ClassColumn:
            // Compares the class in effect, so one set by hand sorts by what was set and not by
            // the rule.
            return estimate::classOf(a) < estimate::classOf(b);
        case NoteColumn:
            return compareTexts(a.note, b.note) < 0;
        case PackageColumn:
            return compareTexts(a.package, b.package) < 0;
        case LeastColumn:
        case MostColumn:
            // Only a use case has them; one not given sorts first.
            if constexpr (std::is_same_v<Item, UseCase>) {
                // Reads the end that the column shows, with -1 when there is none.
                const auto end = [column](const UseCase &useCase) {
                    return (column == LeastColumn ? useCase.leastTransactions : useCase.mostTransactions).value_or(-1);
                };
                return end(a) < end(b);
            }
            return false;
        default:
            return false;
        }
    }

    QString itemWord(int count) const override { return word(count); }
    QStringList ruleChoices() const override { return K::ruleChoices(); }
    estimate::ClassTotals classTotals() const override { return estimate::totals(items); }
    QStringList repeatedNames() const override
    {
        QStringList names;
        for (const std::string &name : estimate::repeatedNames(items))
            names << fromStd(name);
        return names;
    }

    void addRow(int at) override
    {
        // A place past the end appends and a negative one puts the row first, so callers need not
        // check it.
        at = std::clamp(at, 0, rowCount());
        auto *command = new Command(this, Command::Step::Insert, InventoryModel::tr("inclusão de %1").arg(word(1)));
        // A single run holding one default item; the user fills it in afterwards by editing, each
        // edit being its own step.
        command->runs.push_back({at, {Item {}}});
        estimate->undoStack()->push(command);
    }

    void removeRows(const QList<int> &rows) override
    {
        const std::vector<int> sorted = validRows(rows);
        if (sorted.empty())
            return;
        auto *command = new Command(this, Command::Step::Remove,
                                    InventoryModel::tr("exclusão de %1").arg(counted(sorted.size())));
        // Neighbouring rows are gathered into runs, so a long block is removed with one signal to
        // the views. Rows 2, 3 and 7 give two runs: 3 follows the run that starts at 2 with one
        // item, while 7 is not the 4 that would extend it.
        for (const int row : sorted) {
            if (command->runs.empty() || command->runs.back().at + int(command->runs.back().items.size()) != row)
                command->runs.push_back({row, {}});
            command->runs.back().items.push_back(items[std::size_t(row)]);
        }
        estimate->undoStack()->push(command);
    }

    void duplicateRows(const QList<int> &rows) override
    {
        const std::vector<int> sorted = validRows(rows);
        if (sorted.empty())
            return;
        auto *command = new Command(this, Command::Step::Insert,
                                    InventoryModel::tr("duplicação de %1").arg(counted(sorted.size())));
        std::vector<Item> copies;
        copies.reserve(sorted.size());
        for (const int row : sorted)
            copies.push_back(items[std::size_t(row)]);
        // The copies go in as one block right after the last chosen row, in list order: rows 1 and
        // 4 are copied to places 5 and 6.
        command->runs.push_back({sorted.back() + 1, std::move(copies)});
        estimate->undoStack()->push(command);
    }

    void moveRow(int from, int to) override
    {
        // Both places must exist, and `to` is where the row ends up. A move to the same place is
        // dropped so that it leaves no undo step.
        if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
            return;
        auto *command = new Command(this, Command::Step::Move, InventoryModel::tr("movimentação de %1").arg(word(1)));
        command->row = from;
        command->to = to;
        estimate->undoStack()->push(command);
    }

    // The good lines go in even when others were refused, and the refusals are returned for the
    // caller to show. All the lines taken form one undo step, and none is made when there are no
    // good ones.
    Pasting paste(const QString &text, int at) override
    {
        estimate::Pasted pasted = K::paste(text.toStdString());
        std::vector<Item> &good = K::good(pasted);
        Pasting result;
        // Counted here because the items are moved into the command below, which leaves `good`
        // with nothing to count.
        result.added = int(good.size());
        for (const std::string &error : pasted.errors)
            result.errors << fromStd(error);
        if (!good.empty()) {
            const QString lines
                = good.size() == 1 ? InventoryModel::tr("1 linha") : InventoryModel::tr("%1 linhas").arg(good.size());
            auto *command = new Command(this, Command::Step::Insert, InventoryModel::tr("colagem de %1").arg(lines));
            command->runs.push_back({std::clamp(at, 0, rowCount()), std::move(good)});
            estimate->undoStack()->push(command);
        }
        return result;
    }

    // Keeps the rows in the order given, repeats included, unlike validRows. Places outside the
    // list are skipped.
    QString copiedRows(const QList<int> &rows) const override
    {
        std::vector<Item> chosen;
        for (const int row : rows)
            if (row >= 0 && row < rowCount())
                chosen.push_back(items[std::size_t(row)]);
        return fromStd(estimate::copiedRows(chosen));
    }

    // ---- the primitive changes, for the commands ----

    // A command's changes, made to the estimate's list in place (what the document
    // saves and the counts follow) in one go: a long list is neither copied nor
    // compared at every edit.
    template <class Changes> void change(bool namesChanged, const Changes &changes)
    {
        {
            // Set only inside this inner block, so `changed` goes out after it is cleared, and a
            // listener that then alters the estimate is followed as usual. The guard restores the
            // old value on the way out, even if an exception passes.
            const QScopedValueRollback guard(writing, true);
            estimate->changeInventory([&](estimate::Inventory &inventory) {
                // The steps use one set of places for both lists, which is only right while the
                // two are the same before each change.
                Q_ASSERT(K::list(inventory).size() == items.size());
                changes(K::list(inventory));
            });
        }
        emit changed(namesChanged);
    }

    // Each makes its change to the rows shown and the same to `estimateList`, which
    // is as they are between changes. Each refuses a place outside the list,
    // which a list replaced from elsewhere under an old step could ask for.
    void insertAt(int at, const std::vector<Item> &added, std::vector<Item> &estimateList)
    {
        // A place equal to the row count is allowed and appends.
        if (added.empty() || at < 0 || at > rowCount())
            return;
        // Qt wants the last row itself and not the one past it: two items at 5 are announced as 5
        // to 6. Both lists change between the begin and end calls, as views may read the model as
        // soon as endInsertRows runs.
        beginInsertRows({}, at, at + int(added.size()) - 1);
        for (std::vector<Item> *list : {&items, &estimateList})
            list->insert(list->begin() + at, added.begin(), added.end());
        endInsertRows();
    }
    void eraseAt(int at, int count, std::vector<Item> &estimateList)
    {
        // The whole run must fit: of 10 rows, 3 from place 7 can go, but 3 from place 8 are
        // refused.
        if (at < 0 || count <= 0 || at + count > rowCount())
            return;
        beginRemoveRows({}, at, at + count - 1);
        for (std::vector<Item> *list : {&items, &estimateList})
            list->erase(list->begin() + at, list->begin() + at + count);
        endRemoveRows();
    }
    void replaceAt(int row, const Item &item, std::vector<Item> &estimateList)
    {
        if (row < 0 || row >= rowCount())
            return;
        items[std::size_t(row)] = item;
        estimateList[std::size_t(row)] = item;
        // The whole row is announced and not just the edited cell, because the class and its tip
        // depend on other columns.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    void moveAt(int from, int to, std::vector<Item> &estimateList)
    {
        if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
            return;
        // Qt takes the destination as the row to land before, counted before anything moves.
        // Moving 2 down to 5 must therefore say 6, while moving 5 up to 2 says 2.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        for (std::vector<Item> *list : {&items, &estimateList}) {
            // The rotation shifts only the rows between the two places. For 2 to 5 it turns rows 2
            // to 5 by one, so that 3, 4 and 5 step up and the old 2 lands at 5; the other branch
            // does the reverse.
            if (to > from)
                std::rotate(list->begin() + from, list->begin() + from + 1, list->begin() + to + 1);
            else
                std::rotate(list->begin() + to, list->begin() + from, list->begin() + from + 1);
        }
        endMoveRows();
    }

private:
    static QString word(std::size_t count)
    {
        return QCoreApplication::translate("InventoryModel", count == 1 ? K::one : K::many);
    }
    static QString word(int count) { return word(std::size_t(count)); }
    // A single item goes without its number: 1 gives "ator" and 3 gives "3 atores", which the undo
    // texts then take in.
    static QString counted(std::size_t count)
    {
        return count == 1 ? word(count) : QString::number(count) + u' ' + word(count);
    }

    // Callers may pass rows in any order and more than once. Sorting comes first because
    // std::unique drops only neighbouring repeats, and the runs in removeRows need ascending rows.
    std::vector<int> validRows(const QList<int> &rows) const
    {
        std::vector<int> sorted;
        for (const int row : rows)
            if (row >= 0 && row < rowCount())
                sorted.push_back(row);
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        return sorted;
    }

    // The text and the sort value use the class in effect, but the edit value is the one set by
    // hand, or -1 for none. An editor can thus tell a class by rule from the same class chosen by
    // hand.
    static QVariant classData(const Item &item, int role)
    {
        const Complexity complexity = estimate::classOf(item);
        switch (role) {
        case Qt::DisplayRole:
            return item.setByHand
                ? InventoryModel::tr("%1 (definido à mão)").arg(QString::fromUtf8(estimate::className(complexity)))
                : QString::fromUtf8(estimate::className(complexity));
        case Qt::EditRole:
        case ChoiceRole:
            return item.setByHand ? int(*item.setByHand) : -1;
        case SortRole:
            return int(complexity);
        case Qt::ToolTipRole: {
            QString tip;
            if (item.setByHand) {
                // The rule's answer comes from a copy with the hand-set class cleared, so the item
                // itself is not touched.
                Item byRule = item;
                byRule.setByHand.reset();
                tip = InventoryModel::tr("Definida à mão; pela regra seria %1.")
                          .arg(QString::fromUtf8(estimate::className(estimate::classOf(byRule))));
                tip += item.note.empty() ? InventoryModel::tr(" Falta dizer por quê na observação.")
                                         : u'\n' + InventoryModel::tr("Por quê: %1").arg(fromStd(item.note));
            } else {
                tip = InventoryModel::tr("Pela regra.");
            }
            if (const std::string fragile = K::fragility(item); !fragile.empty())
                tip += u'\n' + fromStd(fragile);
            return tip;
        }
        default:
            return {};
        }
    }

    // Holds the list that is saved and the undo stack the commands go to. It is not owned here.
    EstimateModel *estimate;
    // The rows as the views see them, changed together with the estimate's list by the four
    // primitive changes, or replaced whole when that list changed elsewhere.
    std::vector<Item> items;
    bool writing = false;
};

} // namespace

// Gives less than, equal to or greater than zero in the order of UTF-16 code units, reading the
// UTF-8 bytes directly, so sorting a long list converts no text. The order is by code and not by
// locale, so capitals come before small letters.
int InventoryModel::compareTexts(std::string_view a, std::string_view b)
{
    // Byte order is code point order, and so UTF-16's but for the characters
    // from U+E000 to U+FFFF (lead bytes 0xEE and 0xEF), which UTF-16 puts after
    // those past U+FFFF (0xF0 to 0xF4, as surrogates). Where two texts first
    // differ both are at the same character, so its first differing byte decides.
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // One text ran out first, so it is the start of the other and sorts before it: "ator" before
    // "atores". When both ran out they are equal.
    if (inA == a.end() || inB == b.end())
        return inA != a.end() ? 1 : inB != b.end() ? -1 : 0;
    const auto rank = [](char byte) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and sort
        // before ASCII.
        const auto unit = static_cast<unsigned char>(byte);
        // Raises 0xEE to 0xFE and 0xEF to 0xFF, above 0xF4. U+E000 starts with 0xEE and U+10000
        // with 0xF0, so the first now comes after the second.
        return unit == 0xEE || unit == 0xEF ? unit + 0x10 : int(unit);
    };
    const int left = rank(*inA);
    const int right = rank(*inB);
    if (left != right)
        return left < right ? -1 : 1;
    // 0xFE and 0xFF, in no valid text: an order all the same.
    return static_cast<unsigned char>(*inA) < static_cast<unsigned char>(*inB) ? -1 : 1;
}

Qt::ItemFlags InventoryModel::flags(const QModelIndex &index) const
{
    // Every cell can be edited, the class included; setData is where a value is refused.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

InventoryModel *InventoryModel::actors(EstimateModel *estimate, QObject *parent)
{
    // The QObject parent owns the model and deletes it; with a null parent, the caller has to.
    return new ItemsModel<Actor>(estimate, parent);
}

InventoryModel *InventoryModel::useCases(EstimateModel *estimate, QObject *parent)
{
    return new ItemsModel<UseCase>(estimate, parent);
}
