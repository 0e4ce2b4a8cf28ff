// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The actors and use cases behind the counts, one by one, and the rule that
// classifies each: an actor by its interface, a use case by its transactions.
// A class may be set by hand, overriding the rule; the counts an estimate uses
// are then the totals per class.

#include "estimate/estimate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

// Simple, average and complex: the three count rows, in order.
enum class Complexity { Simple, Average, Complex };
inline constexpr std::array<Complexity, 3> complexities {Complexity::Simple, Complexity::Average, Complexity::Complex};

// How an actor meets the system.
enum class ActorInterface {
    Api, // another system through a programming interface
    Protocol, // another system through a protocol, a person at a text terminal, a database
    Gui, // a person through a graphical interface or a web page
};

// Use cases of up to this many transactions are simple; up to the next, average;
// more, complex.
inline constexpr std::int64_t mostSimpleTransactions = 3;
inline constexpr std::int64_t mostAverageTransactions = 7;
// A use case has at least one transaction; a number past the most is a typing
// slip, not a use case.
inline constexpr std::int64_t fewestTransactions = 1;
inline constexpr std::int64_t mostTransactions = 1'000'000;

Complexity classify(ActorInterface interface);
// For transactions from fewestTransactions to mostTransactions.
Complexity classify(std::int64_t transactions);
// One transaction more or less would change the class (3, 4, 7, 8).
bool onBoundary(std::int64_t transactions);

struct Actor {
    std::string name;
    ActorInterface interface = ActorInterface::Api;
    std::optional<Complexity> setByHand; // overrides the rule
    std::string note; // why, when set by hand, or anything else
    std::string package {}; // where a model or a document kept it: "Vendas/Pedidos"; empty for none

    bool operator==(const Actor &) const = default;
};

struct UseCase {
    std::string name;
    std::int64_t transactions = fewestTransactions;
    std::optional<Complexity> setByHand;
    std::string note;
    // When the user is unsure: the fewest and the most transactions it may take,
    // `transactions` being the likely number. An end not given is the likely one.
    std::optional<std::int64_t> leastTransactions {};
    std::optional<std::int64_t> mostTransactions {};
    std::string package {};

    bool operator==(const UseCase &) const = default;
};

Complexity classOf(const Actor &actor);
Complexity classOf(const UseCase &useCase);

struct Inventory {
    std::vector<Actor> actors;
    std::vector<UseCase> useCases;

    bool empty() const { return actors.empty() && useCases.empty(); }
    bool operator==(const Inventory &) const = default;
};

// How many items of each class, in the order of the count rows. Totals may pass
// the bound of a typed count (maxCount).
using ClassTotals = std::array<std::int64_t, 3>;
ClassTotals totals(const std::vector<Actor> &actors);
ClassTotals totals(const std::vector<UseCase> &useCases);
// The same as the counts an estimate computes with, which stop at the 32-bit bound.
Counts countsOf(const ClassTotals &totals);

// The names that occur more than once (after trimming blanks), each once, in the
// order they first repeat: worth a warning, never a refusal.
std::vector<std::string> repeatedNames(const std::vector<Actor> &actors);
std::vector<std::string> repeatedNames(const std::vector<UseCase> &useCases);

// ---- words, for the window, the report and the command line ----

// "simples", "médio", "complexo", in the user's language.
std::string className(Complexity complexity);
// "simple", "average", "complex": the list's CSV and the command line.
const char *classKey(Complexity complexity);
std::optional<Complexity> complexityFromKey(std::string_view key);

// "API", "protocolo, terminal ou banco de dados", "interface gráfica ou web", in
// the user's language.
std::string interfaceName(ActorInterface interface);
// "api", "protocol", "gui"
const char *interfaceKey(ActorInterface interface);
std::optional<ActorInterface> interfaceFromKey(std::string_view key);
// An interface as a person writes it, in a paste, a file or a cell: its key, the
// window's name for it in either language, or one of the words in that name
// ("terminal", "banco de dados", "web page"...), case and accents aside. The one
// reading every list takes.
std::optional<ActorInterface> readInterface(std::string_view text);
// The words readInterface takes, named for a refusal, in the user's language.
std::string interfaceChoices();

// Text as compared with the words a person may write: ASCII letters and
// Portuguese accented ones in lower case without accents, and each run of blanks,
// hyphens and underscores one space, none around ("Caso-de  Uso" is "caso de uso").
std::string plainWords(std::string_view text);

// The rule in one sentence each, as the help and the report state it (translated() to show it).
extern const char *const actorRule;
extern const char *const useCaseRule;
// Why a use case's class is fragile, or empty when it is not on a boundary:
// "4 transações: com uma a menos seria simples." In the user's language, or in
// Portuguese when not `shown` (for outputs that programs read).
std::string boundaryNote(std::int64_t transactions, bool shown = true);
// The same for a use case classified by the rule; empty when its class was set by hand.
std::string boundaryNote(const UseCase &useCase, bool shown = true);
// The command line's lines about a list: its totals per class and the use cases
// on a boundary, then a blank line.
std::string inventoryLines(const Inventory &inventory);

// Reads a number of transactions as typed or pasted: a whole number from
// fewestTransactions to mostTransactions, blanks around ignored. On failure, says why in the user's language.
struct TransactionsReading {
    std::optional<std::int64_t> value;
    std::string error;
};
TransactionsReading readTransactions(std::string_view text);

// ---- rows of cells: pasted from a spreadsheet, or read from the list's CSV ----
// An actor's cells: name, interface, then optionally class and note; a use
// case's: name, transactions, then optionally class and note. An interface or a
// class may be written by its key ("gui", "average") or as the window shows it
// ("interface gráfica ou web", "médio", or the same in the user's language); an
// empty class follows the rule.

struct ActorReading {
    std::optional<Actor> actor;
    std::string error; // in the user's language, without the line
    std::size_t errorCell = 0; // which cell the error is about, from 0
};
struct UseCaseReading {
    std::optional<UseCase> useCase;
    std::string error;
    std::size_t errorCell = 0;
};
ActorReading readActor(const std::vector<std::string> &cells);
UseCaseReading readUseCase(const std::vector<std::string> &cells);

// Lines of tab-separated cells, as a spreadsheet copies them: the good lines
// become items, each bad one is reported by its number (from 1) and kept out.
// Blank lines are skipped.
struct Pasted {
    std::vector<Actor> actors;
    std::vector<UseCase> useCases;
    std::vector<std::string> errors; // "linha 3: ..."
};
Pasted pasteActors(std::string_view text);
Pasted pasteUseCases(std::string_view text);
// The same lines back, as a spreadsheet pastes them.
std::string copiedRows(const std::vector<Actor> &actors);
std::string copiedRows(const std::vector<UseCase> &useCases);

// Free text (a name, a note) for a spreadsheet's cell: text a spreadsheet would run
// as a formula once its leading apostrophes are passed gets one more "'" in front,
// which unguardedCell takes off again, so that every text comes back as it was.
std::string guardedCell(std::string_view text);
std::string unguardedCell(std::string_view cell);

} // namespace estimate
