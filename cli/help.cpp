// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help.h"

#include "cli/formats.h"
#include "cli/program.h"

#include "csv/csv.h"
#include "estimate/inventory.h"
#include "imports/usecasedoc.h"
#include "language/language.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#ifndef USECASEPOINT_VERSION
#error "USECASEPOINT_VERSION must name the project's version"
#endif

namespace cli {

// The product name in parentheses and the version are fixed text: nothing here goes through
// language::translate, so the line reads the same in whatever language the run uses. It ends with
// its own newline, ready to be written as it is.
std::string versionText()
{
    // USECASEPOINT_VERSION is joined to the literals on each side before compilation proper, so it
    // must expand to a quoted string; the #ifndef above only proves that it is defined.
    // programName is made a std::string first because the + that follows needs a string on its
    // left to build the result.
    return std::string(programName) + " (Use Case Point) " USECASEPOINT_VERSION "\n";
}

namespace {

// Words joined into lines of at most `width` characters, as the help's paragraphs are.
std::string wrapped(std::string_view text, std::size_t width)
{
    // Greedy filling: each word goes on the current line if it fits there, else it starts the
    // next. The only breaks known are spaces, so the text passed in should hold no newlines of its
    // own; one inside a word would be copied out without restarting the width count. No newline is
    // put after the last line, which is why the callers add one.
    std::string out;
    // Columns already used on the current line, not bytes. Zero also means that nothing has been
    // written on the line yet, and both branches below rely on that.
    std::size_t lineWidth = 0;
    // The step is left out of the loop header because it depends on `end`, found inside. An empty
    // text never enters the loop and gives an empty result.
    for (std::size_t start = 0; start < text.size();) {
        // After the last space find gives npos; the min turns it into the text's size, so the last
        // word ends at the end of the text and `end + 1` below cannot wrap round to 0 and start
        // the loop again.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        // A view into the caller's text, so nothing is copied until it is appended. Two spaces in
        // a row give an empty word here, which passes through the same steps and leaves the second
        // space in the line, unless the line is already full.
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the space that would go before the word. With a width of 79, a line at 70 takes
        // a word of 8 (70 + 1 + 8 = 79) but sends a word of 9 to the next line. The test for a
        // non-empty line keeps a word wider than the whole width from leaving a blank line before
        // it: it is written whole, past the width, and the word after it starts a new line.
        if (lineWidth > 0 && lineWidth + 1 + widthOf(word) > width) {
            out += '\n';
            // Back to zero so that the word about to be added opens the line with no space before
            // it; the newline has taken the place of the space in the source text.
            lineWidth = 0;
        } else if (lineWidth > 0) {
            out += ' ';
            // The space has to be counted as well, or each line could run over by as many columns
            // as it has gaps.
            ++lineWidth;
        }
        out += word;
        // widthOf counts code points, so an accented letter takes one column though it is two
        // bytes in UTF-8: "método" adds 6, not 7. Counting bytes would break Portuguese and
        // Spanish lines too early.
        lineWidth += widthOf(word);
        // Steps over the space itself. After the last word this is one past the text's size, which
        // ends the loop before substr could be called with it; a single space at the end of the
        // text is dropped the same way.
        start = end + 1;
    }
    return out;
}

// The rule that classifies the list's items, from the core's thresholds.
std::string inventoryRule()
{
    // Gathers the text for %1: pairs of an interface's key and its class's key, separated by
    // commas. Asking estimate::classify for each class, instead of writing the pairs out here,
    // keeps the help in step with the rule that is applied to a list.
    std::string actors;
    // The list sets the order in which the help names the interfaces. An interface added to the
    // enum does not appear in the help until it is added here too. The comma is chosen by whether
    // `actors` is still empty, which is read before the += changes it, so the first pair gets
    // none.
    for (const estimate::ActorInterface interface :
         {estimate::ActorInterface::Api, estimate::ActorInterface::Protocol, estimate::ActorInterface::Gui})
        actors += std::string(actors.empty() ? "" : ", ") + estimate::interfaceKey(interface) + " "
            + estimate::classKey(estimate::classify(interface));
    // The values are filled in before wrapping, because %1 grows into a list of pairs and the line
    // breaks depend on its final length. The braces follow the placeholders' order: the pairs for
    // %1, the simple limit for %2, the average limit for %3. Both limits are inclusive ("up to"),
    // and a count above the second is complex.
    return wrapped(language::arg(language::translate("CliHelp",
                                                     "An actor's class follows its interface: %1. A use case's "
                                                     "follows its transactions: up to %2 simple, up to %3 average, "
                                                     "more complex."),
                                 {actors, std::to_string(estimate::mostSimpleTransactions),
                                  std::to_string(estimate::mostAverageTransactions)}),
                   79);
}

// --range and its options, and where a range comes from.
std::string rangeHelp()
{
    // Laid out by hand, with its own line breaks, so it must not go through wrapped(), which would
    // fold the option columns. The sources are told in order of precedence: history, three-point
    // inputs, then the cone. The cone's sigma is worked out for each side because its bounds need
    // not mirror each other: at initial-concept |ln 0.25| and ln 4 both give 1.386 / 1.2816 =
    // 1.08, while at detailed-design-complete 0.9 gives 0.082 below the median and 1.1 gives 0.074
    // above it.
    return language::translate("CliHelp",
                               "The effort's range, the hours the project finishes within at each confidence:\n"
                               "      --range                   adds it to any estimate\n"
                               "      --percentiles=LIST        its confidences, whole per cents from 1 to 99,\n"
                               "                                  separated by commas (default 10,50,80,90)\n"
                               "      --stage=NAME              the project's stage, for the cone when there is\n"
                               "                                  no history: initial-concept,\n"
                               "                                  approved-definition, requirements-complete,\n"
                               "                                  interface-design-complete or\n"
                               "                                  detailed-design-complete (or concepcao-inicial,\n"
                               "                                  definicao-aprovada, requisitos-completos,\n"
                               "                                  interface-projetada, projeto-detalhado)\n"
                               "--percentiles and --stage imply --range. The range comes from the team's\n"
                               "history (--history, or the calibration an estimate file keeps): leaving each\n"
                               "finished project out, e_i = its actual hours / (its UCP x the others' median\n"
                               "rate), and the hours at p are UCP x the calibrated rate x the p-th quantile\n"
                               "of e_1..e_n, interpolated linearly between order statistics; below 10\n"
                               "projects the outer percentiles rest on few. Else from the estimate's\n"
                               "three-point inputs, simulated (see --draws): each draw's effort at the rate,\n"
                               "the hours at p the p-th quantile of the draws. Else from the literature's\n"
                               "cone of uncertainty at the stage (--stage, else the estimate file's), not the\n"
                               "team's: its bounds, 0.25x-4x at initial-concept to 0.9x-1.1x at\n"
                               "detailed-design-complete, are the 10th and 90th percentiles of a lognormal\n"
                               "whose median is the effort at the rate, with a sigma each side, |ln bound| /\n"
                               "1.2816. The table adds a line a percentile; JSON \"effort-range\" (source,\n"
                               "projects, stage or draws and seed, the percentiles' hours as JSON numbers,\n"
                               "and for three-point inputs the UCP's as ucp-percentiles); CSV a column a\n"
                               "percentile (p10-hours, ...).\n"
                               "\n");
}

} // namespace

// The help is a few texts, each a translator's whole: the usage and the options,
// the formats' paragraphs, and the effort, exit status and examples.
std::string helpText()
{
    // One view of the name serves the first and the last text, the two whose %1 is the program. In
    // the texts between them %1 is another value or does not occur, so a sentence moved from one
    // text to another may need its placeholder changed.
    const std::string_view program = programName;
    // Descriptions start after 32 columns and their continuation lines two further in; an option
    // too long for that, such as --environmental, keeps two spaces and pushes its description over
    // by one. A translation has to keep this layout itself, since the text is not wrapped
    // afterwards. The limits and defaults (1000, 5, 8 hours, 160 hours) are typed into the text,
    // so a change to them elsewhere has to be repeated here.
    std::string text = language::arg(
        language::translate("CliHelp",
                            "Usage: %1 [OPTION]...\n"
                            "  or:  %1 --batch=FILE [--format=FORMAT] [--separator=SEP]\n"
                            "  or:  %1 [--format=FORMAT] [--separator=SEP] ESTIMATE.ucp...\n"
                            "  or:  %1 --history=FILE|FOLDER [--format=FORMAT]\n"
                            "  or:  %1 --sensitivity [OPTION]... [ESTIMATE.ucp]\n"
                            "  or:  %1 --compare [--format=FORMAT] A.ucp B.ucp\n"
                            "Estimate a software project's size and effort by the Use Case Points method,\n"
                            "exactly as the Use Case Point calculator's window does when every \"Calcular\"\n"
                            "is pressed in order: actors, use cases, ECF, TCF, UCP. Prints every value the\n"
                            "window then shows, under the window's names.\n"
                            "\n"
                            "Mandatory arguments to long options are mandatory for short options too.\n"
                            "Counts and ratings are whole numbers, separated by commas; an option not given\n"
                            "counts as zeros, as the window starts.\n"
                            "  -a, --actors=S,M,C            actors of weight 1, 2 and 3 (simple, average,\n"
                            "                                  complex), each 0 to 1000\n"
                            "  -u, --use-cases=S,M,C         use cases of the method's three rows (simple,\n"
                            "                                  average, complex), each 0 to 1000\n"
                            "  -m, --method=METHOD           karner (rows weigh 1, 2, 3; the default) or\n"
                            "                                  adaptado, or adapted (rows weigh 5, 10, 15)\n"
                            "  -e, --environmental=F1,...,F8  the eight environmental ratings, each 0 to 5\n"
                            "  -t, --technical=T01,...,T13   the thirteen technical ratings, each 0 to 5\n"
                            "  -i, --inventory=FILE          the actors and use cases one by one, a row each\n"
                            "                                  of the CSV FILE (- for standard input): their\n"
                            "                                  totals per class are the counts, instead of\n"
                            "                                  --actors and --use-cases\n"
                            "\n"
                            "  -b, --batch=FILE              estimate one project a row of the CSV FILE;\n"
                            "                                  with - read standard input\n"
                            "  -f, --format=FORMAT           table (the default for one project), json or\n"
                            "                                  csv (the default for --batch)\n"
                            "  -s, --separator=SEP           decimal separator of the results, . or ,\n"
                            "                                  (default: the locale's, as the window's)\n"
                            "      --history=FILE|FOLDER     the team's finished projects (a CSV FILE or a\n"
                            "                                  FOLDER of .ucp files): adds the calibrated\n"
                            "                                  effort and its range; alone, prints the\n"
                            "                                  calibration and its accuracy figures\n"
                            "      --hours-per-point=RATE    a number, window (20), schneider-winters (20 or\n"
                            "                                  28) or calibrated (needs --history or an\n"
                            "                                  estimate file's calibration)\n"
                            "      --hours-per-day=N         hours in a person-day (default 8)\n"
                            "      --hours-per-month=N       hours in a person-month (default 160)\n"
                            "      --cost-per-hour=N         what an hour costs: adds the cost\n"
                            "      --currency=TEXT           the money of --cost-per-hour (\"R$\"; default:\n"
                            "                                  the locale's)\n"
                            "      --sensitivity             what moves the effort most: each rating a step\n"
                            "                                  up and down, each count by a tenth, the other\n"
                            "                                  method and each rate, largest first\n"
                            "      --compare                 the two estimate files A and B side by side\n"
                            "  -h, --help                    display this help and exit\n"
                            "      --version                 output version information and exit\n"
                            "\n"),
        {program});
    // Comes straight after the options because it is one more group of them. Like the groups after
    // it, it ends with an empty line, so the texts can be joined with nothing between them.
    text += rangeHelp();
    // The empty "scenario" cell described for the base is why Origin holds `scenarioColumn` apart
    // from `scenario`: the base's row has the column but no name to put in it.
    text += language::translate("CliHelp",
                                "The scenarios an estimate file keeps, with ESTIMATE.ucp:\n"
                                "      --scenarios               each scenario's results after the base's, at\n"
                                "                                  its own plan and the base's stage: the table\n"
                                "                                  a block under \"Cenário NAME (FILE)\", JSON\n"
                                "                                  \"scenarios\": [{\"name\": ..., the members\n"
                                "                                  of a file's}], CSV a row each, after a\n"
                                "                                  \"scenario\" column (empty for the base)\n"
                                "\n");
    // The doubled backslashes print as single ones. The escape lets a column's name hold the
    // mapping's own punctuation: a column called "Size, final" is given as transactions=Size\,
    // final, where a bare comma would end the entry.
    text += language::translate("CliHelp",
                                "The list from other tools' files, with --inventory:\n"
                                "      --inventory-format=FORMAT  read FILE as list (the list's CSV), xmi (a UML\n"
                                "                                  model), document (use cases in Markdown or\n"
                                "                                  plain text) or tracker (an issue tracker's\n"
                                "                                  CSV); told by its content when not given\n"
                                "      --inventory-map=MAPPING    which of a tracker's columns is what:\n"
                                "                                  name=COLUMN and, optionally, kind=COLUMN,\n"
                                "                                  actor=VALUE|VALUE, use-case=VALUE|VALUE,\n"
                                "                                  transactions=COLUMN, package=COLUMN,\n"
                                "                                  notes=COLUMN (a \\ before a , | = or \\ in\n"
                                "                                  a name)\n"
                                "\n");
    // Each of the two values has three sources, in this order: the option, what the estimate
    // keeps, then the fixed default. The largest seed shown is 2^64 - 1, the top of an unsigned
    // 64-bit integer. The condition "when there is no history" has to agree with the order of
    // sources that rangeHelp() gives.
    text += language::translate("CliHelp",
                                "Three-point inputs (a use case's transactions-least and transactions-most in\n"
                                "--inventory's list, or an estimate file's ranges) are simulated for --range\n"
                                "when there is no history: the range's source is then \"three-point\".\n"
                                "      --draws=N                 the simulation's draws, 1 to 10000000\n"
                                "                                  (default: the estimate's, else 10000)\n"
                                "      --seed=S                  its seed, a whole number from 0 to\n"
                                "                                  18446744073709551615 (default: the\n"
                                "                                  estimate's, else 1): the same seed, the same\n"
                                "                                  figures\n"
                                "\n");
    // Says why a result appears twice in the JSON: "value" follows the decimal separator and may
    // read 1,5, while "number" must be valid JSON and so reads 1.5. The names listed for "named"
    // are keys that programs read, so a translation should leave them as they are.
    text += language::translate("CliHelp",
                                "JSON gives each result as the table writes it (\"value\") and as a JSON number\n"
                                "(\"number\", null for an empty field), with its label in the language of the\n"
                                "run. Its \"named\" object holds the main results by their English names: uaw,\n"
                                "uucw, uucp, efactor, ecf, tfactor, tcf, ucp and effort-hours, and with a plan\n"
                                "plan-hours, plan-hours-per-point, plan-person-days, plan-person-months,\n"
                                "plan-cost, plan-low-hours and plan-high-hours. Its numbers are written with\n"
                                "\".\" whatever the decimal separator, with up to 15 significant digits.\n"
                                "\n");
    // This text is not passed through language::arg, so its percent signs are plain characters.
    // The rule for counts gives a small row a step that still shows: 40 moves by 4, but a tenth of
    // 3 rounds to 0, so it moves by 1 instead. Ratings stay within 0 to 5, so one already at 5 has
    // no step up and one at 0 no step down.
    text += language::translate("CliHelp",
                                "--sensitivity computes the estimate again with one input moved, for the project\n"
                                "the options give, its --inventory or one ESTIMATE.ucp, at the rate the effort\n"
                                "options or the file's plan give (20 h per point otherwise). Each lever has a\n"
                                "key: F1+1 to T13-1 (a rating one step up or down, within 0 to 5), UAW simple+10%\n"
                                "to UUC complex-10% (a count row by a tenth, rounded, or by 1 where that is more;\n"
                                "with a list, as if that many items of the class were added or removed), method\n"
                                "(the other one) and rate=window, rate=schneider-winters, rate=calibrated and\n"
                                "rate=typed (the other sources the plan has). They come sorted by how far the\n"
                                "effort moves, largest first, each with its UCP, its effort in hours and the\n"
                                "change; a rating that crosses Schneider and Winters' threshold is marked. JSON:\n"
                                "\"sensitivity\": [{\"change\": \"F1+1\", \"ucp\": ..., \"effort-hours\": ...,\n"
                                "\"delta-hours\": ...}, ...].\n"
                                "\n"
                                "--compare A.ucp B.ucp shows the inputs and the plan that differ, the list's\n"
                                "items added, removed and changed (matched by name, a repeated name in order),\n"
                                "the properties and reasons that differ, and every result of both, each\n"
                                "computed from its inputs, with B - A; two files that hold the same say so.\n"
                                "JSON: \"inputs\", \"items\" (\"added\", \"removed\", \"changed\"), \"properties\",\n"
                                "\"reasons\" and \"results\" (each with \"a\", \"b\" and \"delta\"), numbers as JSON\n"
                                "numbers. A file that cannot be read is named, and nothing is written.\n"
                                "\n");
    // Here %1 is the longest line the CSV reader takes, and %2 and %3 are the fewest and most
    // transactions, all three read from the constants so the help cannot drift from them. The ";"
    // rule is csvDelimiter's: with "," as the decimal separator, an unquoted 1,5 would otherwise
    // read as two fields. This text ends with one newline and no empty line, because the paragraph
    // on the list's columns goes on below.
    text += language::arg(
        language::translate("CliHelp",
                            "CSV output separates fields by \";\" when the decimal separator is \",\", else by\n"
                            "\",\". With --batch, --format=json writes one JSON object a line (JSON Lines).\n"
                            "\n"
                            "Each ESTIMATE.ucp (an estimate saved by the window) is computed from the inputs\n"
                            "it holds, as if every \"Calcular\" were pressed; its results come under its name,\n"
                            "one JSON object a line with --format=json. A file that cannot be read is\n"
                            "reported and skipped. The effort plan a file keeps (its rate, workload, cost\n"
                            "and calibration) is used as the window uses it; an effort option or --history\n"
                            "given beside the files takes the place of what each keeps.\n"
                            "\n"
                            "The batch file's first row names its columns, in any order, any of: project\n"
                            "(a name echoed in the results), method, actors-1, actors-2, actors-3,\n"
                            "use-cases-1, use-cases-2, use-cases-3, F1 to F8, T01 to T13, case and accents\n"
                            "aside, projeto and método standing for project and method; a column left out\n"
                            "counts as 0 (Karner for the method), and the counts and ratings left out are\n"
                            "named in a warning. Fields are separated by \",\" or \";\", and may be quoted\n"
                            "(\"...\"); a row is one line of at most %1 bytes. Results come one row\n"
                            "a project, in order, each with the line it was read from and its method; a name\n"
                            "that begins like a spreadsheet formula (=, +, -, @) is written after a \"'\". A\n"
                            "bad row is reported with its line number and skipped; the other rows are still\n"
                            "computed.\n"
                            "\n"
                            "The list given by --inventory names its columns in its first row, in any order:\n"
                            "kind (actor or use-case), name, interface (api, protocol or gui; actors),\n"
                            "transactions (a whole number from %2 to %3; use cases), and optionally class\n"
                            "(simple, average or complex: set by hand, overriding the rule) and note.\n"),
        {std::to_string(csv::maxLineBytes), std::to_string(estimate::fewestTransactions),
         std::to_string(estimate::mostTransactions)});
    // Follows the columns' description directly, as it explains the class a list's item gets when
    // its optional class column does not set one by hand.
    text += inventoryRule() + '\n';
    // Written as one run of words and broken by wrapped(), so a translation of any length still
    // fits 79 columns and the translator has no line breaks to place. The newline has to be added
    // here or the next paragraph would join the last line.
    text += wrapped(language::translate("CliHelp",
                                        "A list's item may also name its package (column package, or pacote; "
                                        "\"Sales/Orders\"), which a UML model or a use case document gives; "
                                        "--format=json then writes it as the item's \"package\"."),
                    79)
        + '\n';
    // The recognised headings are given as examples in more than one language, and the escaped
    // quotes around them are part of the text shown. Like the paragraph before it, it is filled to
    // 79 columns after translation, so the pieces of the literal need a space where they meet, not
    // a newline.
    text += wrapped(language::translate(
                        "CliHelp",
                        "--inventory also reads a use case document, in Markdown or plain text, in Portuguese, "
                        "English or Spanish: a heading such as \"UC-01: Name\", \"Use case: Name\" or \"Caso de "
                        "uso 3 - Nome\" begins each use case, and an \"Actors:\" line or section names its actors. "
                        "It reads a tracker's CSV through --inventory-map, or through the mapping its columns' "
                        "usual names suggest, which is then said. Each guess (an actor's interface, steps taken as "
                        "the main flow) and each use case whose transactions are still to be given (counted as 1) "
                        "is said on standard error, a line an item, with its file and line. See docs/imports.md."),
                    79)
        + '\n';
    // The counting rule is the imports module's own text, translated through estimate::translated
    // and not under this file's "CliHelp" context. Sharing it means a change to its wording there
    // reaches the help without an edit here, and wrapping it here lets it be any length.
    text += wrapped(estimate::translated(imports::transactionCountingRule), 79) + '\n';
    // Takes up the list's paragraph again, so it starts with no empty line before it, and %1 is
    // the program's name once more. The exit statuses separate input refused as a whole (2) from
    // input partly used (3): a batch with one bad row among ten still writes nine results and
    // gives 3, while a list with one bad row gives 2 and computes nothing. Scripts can depend on
    // these numbers, so they have to change together with the code that returns them.
    text += language::arg(
        language::translate("CliHelp",
                            "Fields are separated by \",\" or \";\" and may be quoted. A bad row refuses the\n"
                            "whole list, each one reported with its line and column, and nothing is\n"
                            "computed; a name given twice is only a warning. Totals may pass 1000. The table\n"
                            "then begins with the totals per class and the use cases one transaction away\n"
                            "from another class; JSON lists every item.\n"
                            "\n"
                            "Any of --hours-per-point, --hours-per-day, --hours-per-month and\n"
                            "--cost-per-hour adds the effort at that rate in hours, person-days,\n"
                            "person-months and money; their numbers must be above 0. With a plan, from\n"
                            "these options or kept in an estimate file, the table and the JSON begin with\n"
                            "its headline: the effort at the rate and the rate's source, person-days,\n"
                            "person-months, the cost, the calibrated range and the method with its weights,\n"
                            "rounded as a planner writes them (whole hours, days and months to one place,\n"
                            "money in threes); the JSON keeps each figure in full beside its text. When the\n"
                            "calibration's projects were counted under the other method, a warning says so\n"
                            "on standard error and in the JSON. A batch has no headline. The history's CSV\n"
                            "names its columns in its first row: the batch's columns plus actual-hours\n"
                            "(each UCP computed as --batch does), or project, ptuc and actual-hours, or\n"
                            "the public UCP benchmark's (UAW, UUCW, TCF, ECF, Real_Effort_Person_Hours);\n"
                            "horas reais stands for actual-hours and projeto for project.\n"
                            "Rows without a usable count or effort are left out, each named with its line;\n"
                            "at least 3 usable projects are needed.\n"
                            "\n"
                            "Exit status:\n"
                            " 0  if OK,\n"
                            " 1  if the results could not be written,\n"
                            " 2  if the options, the batch file, the list or the history are bad (nothing\n"
                            "    is computed for them),\n"
                            " 3  if some rows of the batch file, or some estimate files, were bad and\n"
                            "    skipped (the others were computed and written).\n"
                            "\n"
                            "Examples:\n"
                            "  %1 --actors 2,1,3 --use-cases 4,10,2 --environmental 3,3,3,3,3,3,3,3\n"
                            "  %1 -a 2,1,3 -u 4,10,2 -m adaptado --format json --separator ,\n"
                            "  %1 --batch projects.csv > results.csv\n"
                            "  %1 --inventory list.csv -m adaptado -e 3,3,3,3,3,3,3,3\n"
                            "\n"
                            "Full documentation: man %1\n"),
        {program});
    // The last text closes with a newline of its own, as versionText() does, so the whole can be
    // written out with nothing added.
    return text;
}

} // namespace cli
