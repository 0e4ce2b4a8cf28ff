// SPDX-License-Identifier: GPL-3.0-or-later
// Help on every factor and result: each factor row tells what it measures and what
// 0 and 5 mean, each result field its formula with the weights in force, written
// with the decimal separator of the moment; the use case rows name the chosen
// method's weights. The tooltip is what the user sees, and what a screen reader
// reads as the description.

#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <QToolTip>
#include <cmath>

namespace {

// Supplies the comma as decimal separator; `QLocale::c()` is its counterpart with the point.
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

// The label of the factor row `control` stands in: at the panel's left edge, nearest its middle.
QLabel *rowLabel(QWidget *control)
{
    QLabel *nearest = nullptr;
    // Compares vertical centres rather than tops, because a label and its field may differ in
    // height.
    const auto distance
        = [control](QWidget *label) { return qAbs(label->geometry().center().y() - control->geometry().center().y()); };
    // Direct children only: their geometries share the parent's coordinates with `control`, which
    // makes the distances comparable. The x of 16 leaves out labels further right, such as the
    // weights. On a tie the first label found stays.
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->x() == 16 && (!nearest || distance(label) < distance(nearest)))
            nearest = label;
    // Null when no label stands at that edge, so a caller has to check before using it.
    return nearest;
}

// The tooltip as it shows when the pointer rests on `widget`.
QString shownToolTip(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    // A help event carries both the local and the global position. It is sent straight to the
    // widget, so the widget has handled it before the next line runs and no hover delay has to be
    // waited for.
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // An empty string means that no tooltip came up. The text is taken before `hideText`, while
    // the tip is still there to be read.
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

} // namespace

// Reads the help in the ways a user meets it and compares it with exact texts: the tooltip
// property, the tooltip event sent by `shownToolTip`, the accessible description and the popup
// that F1 opens. The help depends on two states, the decimal separator and the chosen use case
// method. `switchLocale` and `chooseMethod` change them, and several tests change one and change
// it back, to prove that the help follows in both directions. Two tests make the same demand of
// the weight labels that stand between the fields.
class HelpTest : public WindowTestCase
{
    Q_OBJECT

    QList<SpinEdit *> factorFields() const
    {
        // The eight environmental fields come first, then the thirteen technical ones: 21 in all.
        return ui.environmental->findChildren<SpinEdit *>() + ui.technical->findChildren<SpinEdit *>();
    }

    void chooseMethod(const QString &method)
    {
        // Clicks the button as a user would, so the signals of a real choice are sent; setting the
        // index directly does not refresh the help. A text that matches no button changes nothing,
        // and the caller's next comparison has to catch that.
        for (auto *radio : ui.useCases->method->findChildren<QRadioButton *>())
            if (radio->text() == method)
                click(radio);
    }

private slots:
    void every_factor_row_explains_its_factor_and_its_scale()
    {
        QStringList seen;
        const QList<SpinEdit *> fields = factorFields();
        // Guards the loop: with no fields found, the checks inside it would pass without testing
        // anything.
        QCOMPARE(fields.size(), 21);
        for (SpinEdit *field : fields) {
            QLabel *label = rowLabel(field);
            QVERIFY(label);
            const QString help = field->toolTip();
            // The help has a fixed shape: the label's text on the first line, what the factor
            // measures on the second, then the scale in the form "0 = ...; 5 = ...".
            QVERIFY2(help.startsWith(label->text() + u'\n'), qPrintable(help));
            QVERIFY2(help.contains(QStringLiteral("\n0 = ")) && help.contains(QStringLiteral("; 5 = ")),
                     qPrintable(help));
            // What the factor measures, beyond its name: a sentence of its own.
            QVERIFY2(help.section(u'\n', 1, 1).size() > 20, qPrintable(help));
            // The label carries the same help as its field, so pointing at either one tells the
            // same.
            QCOMPARE(label->toolTip(), help);
            // Two factors with identical help would mean that a text was assigned to the wrong
            // row.
            QVERIFY2(!seen.contains(help), qPrintable(help));
            seen << help;
        }
    }

    void every_result_field_has_help_of_its_own()
    {
        QStringList seen;
        const QList<ResultField *> fields = mainWindow->findChildren<ResultField *>();
        QCOMPARE(fields.size(), 38);
        for (ResultField *field : fields) {
            const QString help = field->toolTip();
            QVERIFY2(!help.isEmpty(), qPrintable(field->objectName()));
            // The fields are compared across the whole window. An actor row and a use case row can
            // both multiply by 1, 2 or 3, and the method's name at the end of the use case help
            // keeps them apart.
            QVERIFY2(!seen.contains(help), qPrintable(field->objectName() + QStringLiteral(": ") + help));
            seen << help;
            // A screen reader reads the same help as the description.
            QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), help);
        }
    }

    void result_formulas_quote_the_weights_in_the_separator_of_the_moment_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help");
        const QLocale c = QLocale::c();
        // The help writes negative numbers with the typographic minus, not the hyphen that the
        // weight labels use, and "×" for times. These characters are why the expected texts go
        // through `fromUtf8`.
        QTest::newRow("FCA, point") << c << "Edit34" << QString::fromUtf8("FCA = 1.4 + (−0.03 × Total EFator)");
        QTest::newRow("FCA, comma") << brazil << "Edit34" << QString::fromUtf8("FCA = 1,4 + (−0,03 × Total EFator)");
        QTest::newRow("FCT, comma") << brazil << "Edit36" << QString::fromUtf8("FCT = 0,6 + (0,01 × Total TFator)");
        QTest::newRow("half weight, comma") << brazil << "Edit13" << QString::fromUtf8("EFator de F2 = 0,5 × Valor");
        QTest::newRow("one and a half, point") << c << "Edit12" << QString::fromUtf8("EFator de F1 = 1.5 × Valor");
        // A weight of -1 is written out as a factor instead of being shortened to a bare sign.
        // Being whole, it reads the same under the comma locale.
        QTest::newRow("negated weight") << brazil << "Edit18" << QString::fromUtf8("EFator de F7 = −1 × Valor");
        QTest::newRow("doubled weight") << c << "Edit20" << QString::fromUtf8("TFator de T01 = 2 × Valor");
        QTest::newRow("total of the ratings")
            << c << "Edit35" << QString::fromUtf8("Total TFator = TFator de T01 + … + TFator de T13");
        QTest::newRow("effort") << c << "Edit38" << QString::fromUtf8("Esforço (h) = PTUC × 20");
        // The three products name the same "Quantidade"; each stands for the count of its own row.
        QTest::newRow("actor total") << c << "Edit4"
                                     << QString::fromUtf8("TPNAA = Quantidade × 1 + Quantidade × 2 + Quantidade × 3");
    }
    void result_formulas_quote_the_weights_in_the_separator_of_the_moment()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, field);
        QFETCH(QString, help);
        switchLocale(locale);
        // Fields are found by object name, so renaming one breaks its row here; the check that
        // follows reports it before the pointer is used.
        auto *edit = mainWindow->findChild<ResultField *>(field);
        QVERIFY(edit);
        QCOMPARE(edit->toolTip(), help);
        // The property and the tooltip on screen are checked separately, because the text can be
        // rebuilt at the moment it shows.
        QCOMPARE(shownToolTip(edit), help);
    }

    void factor_help_follows_a_change_of_separator_both_ways()
    {
        // The last full stop ends the sentence and is no separator, so it stays a point in the
        // comma text as well.
        const QString point = QStringLiteral("Peso 1.5.");
        const QString comma = QStringLiteral("Peso 1,5.");
        QVERIFY2(ui.environmental->ratings[0]->toolTip().endsWith(point),
                 qPrintable(ui.environmental->ratings[0]->toolTip()));
        switchLocale(brazil);
        QVERIFY2(ui.environmental->ratings[0]->toolTip().endsWith(comma),
                 qPrintable(ui.environmental->ratings[0]->toolTip()));
        QVERIFY(rowLabel(ui.environmental->ratings[0])->toolTip().endsWith(comma));
        // Going back shows that the text is composed again from the weight, not patched once from
        // point to comma.
        switchLocale(QLocale::c());
        QVERIFY(ui.environmental->ratings[0]->toolTip().endsWith(point));
    }

    void use_case_rows_name_the_weights_of_the_chosen_method_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("rowHelp");
        QTest::addColumn<QString>("totalHelp");
        QTest::newRow("Karner") << "Karner"
                                << QStringList {"Resultado = Quantidade × 1 (método Karner)",
                                                "Resultado = Quantidade × 2 (método Karner)",
                                                "Resultado = Quantidade × 3 (método Karner)"}
                                << "TPNAUC = Quantidade × 1 + Quantidade × 2 + Quantidade × 3 (método Karner)";
        QTest::newRow("Adaptado") << "Adaptado"
                                  << QStringList {"Resultado = Quantidade × 5 (método Adaptado)",
                                                  "Resultado = Quantidade × 10 (método Adaptado)",
                                                  "Resultado = Quantidade × 15 (método Adaptado)"}
                                  << "TPNAUC = Quantidade × 5 + Quantidade × 10 + Quantidade × 15 (método Adaptado)";
    }
    void use_case_rows_name_the_weights_of_the_chosen_method()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, rowHelp);
        QFETCH(QString, totalHelp);
        // From the other method, so that the help has to change.
        chooseMethod(method == QStringLiteral("Karner") ? QStringLiteral("Adaptado") : QStringLiteral("Karner"));
        // The help is read after this second choice, so texts left over from the first one would
        // fail.
        chooseMethod(method);
        const QList<ResultField *> rows {ui.useCases->rowResults[0], ui.useCases->rowResults[1],
                                         ui.useCases->rowResults[2]};
        const QList<SpinEdit *> counts {ui.useCases->counts[0], ui.useCases->counts[1], ui.useCases->counts[2]};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(rows[row]->toolTip(), rowHelp[row]);
            // Takes what follows the "×": "Resultado = Quantidade × 10 (método Adaptado)" gives
            // "10 (método Adaptado)", and the count field's help has to end in "Peso 10 (método
            // Adaptado)." on a line of its own.
            const QString weight = rowHelp[row].section(u'×', 1).trimmed();
            QVERIFY2(counts[row]->toolTip().endsWith(QStringLiteral("\nPeso ") + weight + u'.'),
                     qPrintable(counts[row]->toolTip()));
        }
        QCOMPARE(ui.useCases->sum->toolTip(), totalHelp);
        // The results wait for "Calcular", as ever.
        QCOMPARE(ui.useCases->rowResults[0]->text(), QString());
    }

    void shown_help_is_written_when_it_shows()
    {
        // Set without the signal that refreshes the help: the tooltip is rebuilt as it shows.
        ui.useCases->method->setItemIndex(1);
        // Has to go through the tooltip event; reading `toolTip()` alone would give the stored
        // text without causing the rebuild.
        QCOMPARE(shownToolTip(ui.useCases->rowResults[2]),
                 QStringLiteral("Resultado = Quantidade × 15 (método Adaptado)"));
        // Puts back the method that was chosen before this test changed it.
        ui.useCases->method->setItemIndex(0);
    }

    void actor_rows_keep_the_weights_of_their_labels()
    {
        chooseMethod(QStringLiteral("Adaptado"));
        // An exact comparison, so the absence of a method name is tested too: the choice affects
        // use cases and leaves actors at 1, 2 and 3.
        QCOMPARE(ui.actors->rowResults[1]->toolTip(), QStringLiteral("Resultado = Quantidade × 2"));
        QVERIFY(ui.actors->counts[1]->toolTip().endsWith(QStringLiteral("\nPeso 2.")));
    }

    // The labels between the fields say what the calculation uses.
    void use_case_weight_labels_follow_the_method_and_actor_labels_stay()
    {
        // Recognises a weight label by its ending, a run of ten spaces and "=", and returns its
        // first word, the weight. A label with different spacing would drop out of the list and
        // fail the comparison.
        const auto weightLabels = [&](QWidget *panel) {
            QStringList shown;
            for (const QLabel *label : panel->findChildren<QLabel *>())
                if (label->text().endsWith(QStringLiteral("          =")))
                    shown << label->text().section(u' ', 0, 0);
            return shown;
        };
        QCOMPARE(weightLabels(ui.useCases), (QStringList {"1", "2", "3"}));
        chooseMethod(QStringLiteral("Adaptado"));
        QCOMPARE(weightLabels(ui.useCases), (QStringList {"5", "10", "15"}));
        // Checked while "Adaptado" is still chosen; after the return to "Karner" it would prove
        // nothing.
        QCOMPARE(weightLabels(ui.actors), (QStringList {"1", "2", "3"}));
        chooseMethod(QStringLiteral("Karner"));
        QCOMPARE(weightLabels(ui.useCases), (QStringList {"1", "2", "3"}));
    }

    void factor_weight_labels_take_the_separator_of_the_moment()
    {
        // Finds the label by position: x from 300 to 339, left of the spin field, and a top less
        // than 8 pixels from the field's. The rows are 22 pixels apart, so only one row can match.
        // Without a match it returns an empty string, which fails the comparison.
        const auto weightLabel = [&](QWidget *spin) {
            // The weight stands left of the "X", on the spin field's row.
            for (QLabel *label : spin->parentWidget()->findChildren<QLabel *>())
                if (label->x() >= 300 && label->x() < 340 && std::abs(label->y() - spin->y()) < 8)
                    return label->text();
            return QString();
        };
        QCOMPARE(weightLabel(ui.environmental->ratings[0]), QStringLiteral("1.5"));
        QCOMPARE(weightLabel(ui.technical->ratings[5]), QStringLiteral("0.5"));
        // A plain hyphen here, unlike the minus in the formula help.
        QCOMPARE(weightLabel(ui.environmental->ratings[6]), QStringLiteral("-1"));
        switchLocale(brazil);
        QCOMPARE(weightLabel(ui.environmental->ratings[0]), QStringLiteral("1,5"));
        QCOMPARE(weightLabel(ui.technical->ratings[5]), QStringLiteral("0,5"));
        // A whole weight has no separator and must come through the switch unchanged, without a
        // trailing ",0".
        QCOMPARE(weightLabel(ui.technical->ratings[0]), QStringLiteral("2"));
        switchLocale(QLocale::c());
        QCOMPARE(weightLabel(ui.environmental->ratings[0]), QStringLiteral("1.5"));
    }

    void each_method_choice_names_its_weights()
    {
        QStringList helps;
        for (QRadioButton *choice : ui.useCases->method->findChildren<QRadioButton *>()) {
            helps << shownToolTip(choice);
            // Compares with the tooltip that was just shown, so both ways of reading the help give
            // one text.
            QCOMPARE(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Description), helps.last());
        }
        // The names mislead, so the help says where each method's weights come from.
        const QString compared = QString::fromUtf8(
            "Os dois métodos diferem só nos pesos dos casos de uso: \"Karner\" pesa 1, 2 e 3, como fazia o programa "
            "original; \"Adaptado\" pesa 5, 10 e 15, os pesos do método publicado. Com os mesmos casos de uso, o "
            "TPNAUC do Adaptado é 5 vezes o do Karner (4 vezes a mais).");
        // Comparing whole lists fixes the order, Karner before Adaptado, and the number of
        // choices. Both texts end in the same comparison: each weight is five times its
        // counterpart (5 to 1, 10 to 2, 15 to 3), which is four times more.
        QCOMPARE(helps,
                 (QStringList {QString::fromUtf8("Método Karner: casos de uso simples pesam 1, médios 2 e complexos 3, "
                                                 "como fazia o programa original.\n")
                                   + compared,
                               QString::fromUtf8("Método Adaptado: casos de uso simples pesam 5, médios 10 e complexos "
                                                 "15, os pesos do método publicado.\n")
                                   + compared}));
    }

    void f1_shows_the_focused_fields_help_until_esc_gives_the_focus_back_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("help"); // empty: the factor's own texts
        // SpinEdit8 is the second environmental factor, which the test looks up as
        // `environmentalFactors[1]`; the field name and that index have to change together.
        QTest::newRow("factor field") << "SpinEdit8" << QString();
        QTest::newRow("count field") << "SpinEdit5"
                                     << QString::fromUtf8("Casos de uso médios: de 4 a 7 transações.\nPeso 2 "
                                                          "(método Karner).");
        QTest::newRow("result field") << "Edit34" << QString::fromUtf8("FCA = 1.4 + (−0.03 × Total EFator)");
    }
    void f1_shows_the_focused_fields_help_until_esc_gives_the_focus_back()
    {
        QFETCH(QString, field);
        QFETCH(QString, help);
        auto *control = mainWindow->findChild<QWidget *>(field);
        QVERIFY(control);
        // Null for a result field, which can't be typed into; the result decides how the focus is
        // given and whether the text is checked at the end.
        auto *spin = qobject_cast<SpinEdit *>(control);
        if (spin)
            typeInto(spin, QStringLiteral("9")); // F1 is not leaving the field: nothing is committed
        else
            click(control); // a result field takes the focus on a click
        QVERIFY(control->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The popup has to be open as soon as the key press has been handled, since the test
        // doesn't wait for it.
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        auto *text = popup->findChild<QLabel *>();
        QVERIFY(text);
        if (help.isEmpty()) {
            const estimate::Factor &factor = estimate::environmentalFactors[1];
            QVERIFY2(text->text().startsWith(QString::fromUtf8(factor.label) + u'\n'), qPrintable(text->text()));
            // Checks each part by itself, so the layout between them may change without breaking
            // this test.
            for (const char *part : {factor.measures, factor.atZero, factor.atFive})
                QVERIFY2(text->text().contains(QString::fromUtf8(part)), qPrintable(text->text()));
        } else {
            QCOMPARE(text->text(), help);
        }
        // The keyboard is in the text, where a screen reader reads it.
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), text->text());

        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        // The focus has to return to the very field that F1 was pressed in. A spin field must then
        // still hold "9", which a commit would have turned into 5.
        QVERIFY(control->hasFocus());
        if (spin)
            QCOMPARE(spin->text(), QStringLiteral("9"));
    }

    void f1_belongs_to_the_field_help_entry_alone()
    {
        QList<QAction *> entries;
        for (QAction *action : mainWindow->findChildren<QAction *>())
            if (action->shortcuts().contains(QKeySequence(Qt::Key_F1)))
                entries << action;
        // Exactly one, because Qt treats a shortcut shared by two enabled actions as ambiguous and
        // triggers neither.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0]->text(), QStringLiteral("Ajuda do &campo"));
        // Being in the help menu makes the entry reachable by mouse and not by the key alone.
        QVERIFY(ui.menus.help->actions().contains(entries[0]));
    }
};

// The macro takes the class defined above; the .moc include after it supplies the meta-object
// through which Qt Test finds the slots.
USECASEPOINT_TEST_MAIN(HelpTest)
#include "help_test.moc"
