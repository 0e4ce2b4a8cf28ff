// SPDX-License-Identifier: GPL-3.0-or-later
// Calcular ▸ Método padrão para novas estimativas: the method a new estimate and
// the window at start take, kept in the settings; an estimate open or opened
// keeps its own.

#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "window/EstimateDocument.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// The settings are this process's (OwnHome): each test leaves them at the first start's.
struct FirstStartAfter {
    ~FirstStartAfter() { EstimateDocument::setNewEstimatesMethod(estimate::Method::Karner); }
};

} // namespace

class DefaultMethodTest : public WindowTestCase
{
    Q_OBJECT

    QAction *entry(const char *name) const
    {
        auto *action = mainWindow->findChild<QAction *>(QLatin1String(name));
        if (!action)
            qFatal("no %s", name);
        return action;
    }
    // What the window shows and holds of the method, and whether it counts as a change.
    void checkMethod(const std::unique_ptr<MainWindow> &window, estimate::Method method) const
    {
        const WindowParts shown = parts(window);
        QCOMPARE(window->model()->inputs().method, method);
        QCOMPARE(shown.useCases->method->itemIndex(), method == estimate::Method::Adaptado ? 1 : 0);
        // The rows' labels name the weights a "Calcular" will use.
        QList<std::int32_t> labels;
        for (const QLabel *label : shown.useCases->findChildren<QLabel *>())
            if (label->text().endsWith(u'=') && label->text().front().isDigit())
                labels << label->text().section(u' ', 0, 0).toInt();
        const estimate::Weights weights = estimate::methodInfo(method).weights;
        QCOMPARE(labels, QList<std::int32_t>(weights.begin(), weights.end()));
    }

private slots:
    void the_first_start_is_karner_and_the_entry_comes_after_the_calcular_entries()
    {
        const FirstStartAfter reset;
        checkMethod(mainWindow, estimate::Method::Karner);
        QVERIFY(entry("MetodoPadraoKarner")->isChecked());
        QVERIFY(!entry("MetodoPadraoAdaptado")->isChecked());
        QCOMPARE(entry("MetodoPadraoKarner")->text(), QStringLiteral("&Karner (casos de uso 1, 2, 3)"));
        QCOMPARE(entry("MetodoPadraoAdaptado")->text(), QStringLiteral("&Adaptado (casos de uso 5, 10, 15)"));
        // The last of the Calcular menu: every entry before it keeps its place.
        const QList<QAction *> calculate = ui.menus.calculate->actions();
        auto *submenu = mainWindow->findChild<QMenu *>(QStringLiteral("MenuMetodoPadrao"));
        QVERIFY(submenu);
        QCOMPARE(calculate.constLast(), submenu->menuAction());
        QCOMPARE(submenu->title(), QStringLiteral("&Método padrão para novas estimativas"));
        QCOMPARE(calculate.at(calculate.size() - 4)->text(), QStringLiteral("&Faixa de esforço..."));
        QCOMPARE(calculate.at(calculate.size() - 3)->text(), QStringLiteral("E&ntradas de três pontos..."));
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
    }

    void adaptado_picked_starts_new_estimates_under_it_and_leaves_the_open_one()
    {
        const FirstStartAfter reset;
        typeInto(ui.useCases->counts[0], QStringLiteral("4"));
        const int steps = mainWindow->model()->undoStack()->count();
        entry("MetodoPadraoAdaptado")->trigger();
        QVERIFY(entry("MetodoPadraoAdaptado")->isChecked());
        QVERIFY(!entry("MetodoPadraoKarner")->isChecked());
        // The estimate open now is left as it is.
        checkMethod(mainWindow, estimate::Method::Karner);
        QCOMPARE(mainWindow->model()->undoStack()->count(), steps);

        // Saved under Karner, it opens under Karner whatever the preference.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("karner.ucp"));
        FileDialog::setNextFileName(file);
        QVERIFY(mainWindow->document()->saveAs());

        // Arquivo ▸ Novo: Adaptado, and nothing to save.
        mainWindow->document()->newEstimate();
        checkMethod(mainWindow, estimate::Method::Adaptado);
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        QCOMPARE(mainWindow->model()->undoStack()->count(), 0);
        QVERIFY(mainWindow->document()->open(file));
        checkMethod(mainWindow, estimate::Method::Karner);

        // The next start's window too, with nothing to save and nothing to undo.
        const std::unique_ptr<MainWindow> next = openWindow();
        checkMethod(next, estimate::Method::Adaptado);
        QVERIFY(!next->document()->hasUnsavedChanges());
        QVERIFY(!next->isWindowModified());
        QCOMPARE(next->model()->undoStack()->count(), 0);
        QVERIFY(next->findChild<QAction *>(QStringLiteral("MetodoPadraoAdaptado"))->isChecked());
        // Its own method changed by hand is one step, as always.
        parts(next).useCases->method->setItemIndex(0);
        emit parts(next).useCases->method->itemSelected();
        QCOMPARE(next->model()->inputs().method, estimate::Method::Karner);
        QCOMPARE(next->model()->undoStack()->count(), 1);

        // Back to Karner: new estimates follow.
        entry("MetodoPadraoKarner")->trigger();
        QCOMPARE(EstimateDocument::newEstimatesMethod(), estimate::Method::Karner);
        mainWindow->document()->newEstimate();
        checkMethod(mainWindow, estimate::Method::Karner);
    }
};

USECASEPOINT_TEST_MAIN(DefaultMethodTest)
#include "default_method_test.moc"
