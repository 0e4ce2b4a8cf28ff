// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the PDF of the known estimate, for docs/report.png (scripts/report-image.sh).

#include "tests/support/ReportSample.h"

#include "estimate/scenarios.h"
#include "translations/Catalogues.h"

#include <QGuiApplication>

#include <cstdio>
#include <string_view>

// Settles the language, the data and the details first and hands them to one exportPdf call at the
// end. The page words nest: none gives the plain report, "esforco" adds the effort and the
// properties, "tudo" adds to those the reasons, the list and the scenarios. Exits 2 on wrong
// arguments and 1 when the export fails.
int main(int argc, char **argv)
{
    // "--english" first: the report in English. "esforco": with the effort's page,
    // learned from a made-up history; "tudo": every page, the reasons', the
    // scenarios' and the list's too.
    const bool english = argc > 1 && std::string_view(argv[1]) == "--english";
    // Shifting past the flag puts OUT.pdf at argv[1] and the page word at argv[2] in both
    // languages.
    if (english) {
        --argc;
        ++argv;
    }
    const bool everything = argc == 3 && std::string_view(argv[2]) == "tudo";
    const bool effort = everything || (argc == 3 && std::string_view(argv[2]) == "esforco");
    // effort is true only with argc at 3 and a known word, so an unknown word or a further
    // argument ends here too.
    if (argc != 2 && !effort) {
        std::fprintf(stderr, "usage: %s [--english] OUT.pdf [esforco|tudo]\n", argv[0]);
        return 2;
    }
    // Has to come before the application object, which picks its platform plugin as it is
    // constructed. A platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed to draw a PDF
    QGuiApplication app(argc, argv);
    if (english)
        language::useInWindow(language::Language::English);
    report::Data data = sampleReport(U',');
    estimate::Details details = effort ? sampleEffort() : estimate::Details {};
    if (effort)
        data.properties = {"Livraria online",
                           "Ana Souza",
                           "2026-12-10",
                           "Primeira versão, para a proposta ao cliente; sem o módulo de frete.",
                           {}};
    if (everything) {
        data.reasons[0] = "a equipe usa o processo há dois anos";
        data.reasons[7] = "primeiro projeto em Rust";
        details.effort.actualHours = 9000;
        details.inventory.actors = {{"Comprador", estimate::ActorInterface::Gui, std::nullopt, ""},
                                    {"Gateway de pagamento", estimate::ActorInterface::Api,
                                     estimate::Complexity::Complex, "limites de taxa mal documentados"}};
        details.inventory.useCases
            = {{"Fechar pedido", 7, std::nullopt, ""}, {"Emitir nota fiscal", 5, estimate::Complexity::Complex, ""}};
        // Both scenarios start from the same inputs and details, and each then changes one thing.
        estimate::Scenario experienced = estimate::scenarioOf("equipe experiente", data.inputs, details);
        experienced.inputs.environmental = {5, 5, 5, 5, 5, 5, 0, 0};
        estimate::Scenario typed = estimate::scenarioOf("40 h por ponto", data.inputs, details);
        typed.details.effort.rate = estimate::RateSource::Typed;
        typed.details.effort.typedRate = 40;
        details.scenarios = {experienced, typed};
    }
    // An empty text means that the PDF was written.
    const QString error = report::exportPdf(QString::fromLocal8Bit(argv[1]), data, details);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
