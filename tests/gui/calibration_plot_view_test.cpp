// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration's plot in the window: the project under the mouse named in a
// tooltip, nothing away from the points, and the view's spoken name.

#include "window/CalibrationPlotView.h"

#include <QHash>
#include <QTest>
#include <QToolTip>

namespace {

estimate::Calibration history()
{
    estimate::Calibration calibration;
    calibration.projects = 3;
    calibration.rate = 22.5L;
    calibration.p25 = 20;
    calibration.p75 = 26.25L;
    calibration.points = {{"Loja A", 10, 200}, {"Portal B", 40, 1200.5L}, {"", 50, 1000}};
    return calibration;
}

// Where each project's point is drawn: the middle of the places where the view
// names it, looked for every other pixel.
QHash<QString, QPoint> whereNamed(const CalibrationPlotView &view)
{
    QHash<QString, std::pair<QPointF, int>> found;
    for (int y = 0; y < view.height(); y += 2)
        for (int x = 0; x < view.width(); x += 2)
            if (const QString text = view.pointText(QPointF(x, y)); !text.isEmpty()) {
                auto &[sum, count] = found[text.section(QLatin1Char('\n'), 0, 0)];
                sum += QPointF(x, y);
                ++count;
            }
    QHash<QString, QPoint> centres;
    for (auto it = found.begin(); it != found.end(); ++it)
        centres.insert(it.key(), (it->first / it->second).toPoint());
    return centres;
}

} // namespace

class CalibrationPlotViewTest : public QObject
{
    Q_OBJECT
private slots:
    void hovering_a_point_names_its_project_ptuc_and_hours()
    {
        CalibrationPlotView view;
        view.setCalibration(history());
        view.resize(520, 340);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.hasMouseTracking());
        QCOMPARE(view.accessibleName(), QStringLiteral("Gráfico do esforço real pelo PTUC"));
        QVERIFY2(view.accessibleDescription().contains(QStringLiteral("22.50 horas por ponto")),
                 qPrintable(view.accessibleDescription()));

        const QHash<QString, QPoint> centres = whereNamed(view);
        QCOMPARE(centres.size(), 3);
        const QPoint portal = centres.value(QStringLiteral("Portal B"));
        const QPoint loja = centres.value(QStringLiteral("Loja A"));
        // Farther along the PTUC axis and higher up.
        QVERIFY(portal.x() > loja.x() && portal.y() < loja.y());

        QTest::mouseMove(&view, portal);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Portal B\nPTUC: 40\nEsforço real: 1200.5 horas"));
        QTest::mouseMove(&view, centres.value(QStringLiteral("(sem nome)")));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("(sem nome)\nPTUC: 50\nEsforço real: 1000 horas"));
        // Away from every point, nothing is said.
        QTest::mouseMove(&view, QPoint(view.width() - 5, 5));
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(view.pointText(QPointF(view.width() - 5, 5)), QString());
    }
};

QTEST_MAIN(CalibrationPlotViewTest)
#include "calibration_plot_view_test.moc"
