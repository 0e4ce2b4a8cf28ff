// Writes the PDF of the known estimate, for docs/report.png (scripts/report-image.sh).

#include "tests/ReportSample.h"

#include "translations/Language.h"

#include <QGuiApplication>

#include <cstdio>
#include <string_view>

int main(int argc, char **argv)
{
    // "--english" first: the report in English. "esforco": with the effort's page,
    // learned from a made-up history.
    const bool english = argc > 1 && std::string_view(argv[1]) == "--english";
    if (english) {
        --argc;
        ++argv;
    }
    const bool effort = argc == 3 && std::string_view(argv[2]) == "esforco";
    if (argc != 2 && !effort) {
        std::fprintf(stderr, "usage: %s [--english] OUT.pdf [esforco]\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed to draw a PDF
    QGuiApplication app(argc, argv);
    if (english)
        language::useInWindow(language::Language::English);
    const QString error = report::exportPdf(QString::fromLocal8Bit(argv[1]), sampleReport(U','),
                                            effort ? sampleEffort() : estimate::Details {});
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
