// Writes the PDF of the known estimate, for docs/report.png (scripts/report-image.sh).

#include "tests/ReportSample.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.pdf\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed to draw a PDF
    QGuiApplication app(argc, argv);
    const QString error = report::exportPdf(QString::fromLocal8Bit(argv[1]), sampleReport(U','));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
