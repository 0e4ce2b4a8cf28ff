// SPDX-License-Identifier: GPL-3.0-or-later
// The window through the platform's accessibility interface, as a screen reader
// meets it: every field and button has a name of its own, taken from the labels
// around it, and a description; the buttons are buttons with a press action; and a
// whole estimate can be made with the keyboard alone, pressing "Calcular" through
// that action. And every result reads in full contrast where the window puts it.
// The count and rating fields tell their value and range through the value
// interface, and take a value from it as if typed; the texts that are only there
// for the eye ("1          =", "X") are no noise for a screen reader.

#include "tests/support/Contrast.h"
#include "tests/support/TestSupport.h"
#include "widgets/Placement.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = accessible(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Depth first through the accessible tree, as a screen reader's search by role and
// name does (a panel may bear the name of the field it holds: "FCA").
QAccessibleInterface *findByName(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *found = findByName(root->child(i), role, name))
            return found;
    return nullptr;
}

// The label whose middle stands nearest the middle of `control`, among those of
// its panel at the left edge (where the factor rows have theirs).
QLabel *rowLabel(QWidget *control)
{
    QLabel *nearest = nullptr;
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->x() == 16
            && (!nearest
                || qAbs(label->geometry().center().y() - control->geometry().center().y())
                    < qAbs(nearest->geometry().center().y() - control->geometry().center().y())))
            nearest = label;
    return nearest;
}

// Every interface of the accessible tree under `root`, depth first.
void collect(QAccessibleInterface *root, QList<QAccessibleInterface *> &all)
{
    if (!root)
        return;
    all << root;
    for (int i = 0; i < root->childCount(); ++i)
        collect(root->child(i), all);
}

// The 27 inputs in the order of estimate::Inputs: 3 actor counts, 3 use case counts,
// 8 environmental ratings, 13 technical ones.
QString inputName(int index)
{
    if (index < 3)
        return QStringLiteral("actor count %1").arg(index + 1);
    if (index < 6)
        return QStringLiteral("use case count %1").arg(index - 2);
    if (index < 14)
        return QStringLiteral("environmental rating %1").arg(index - 5);
    return QStringLiteral("technical rating %1").arg(index - 13);
}

} // namespace

class AccessibilityTest : public WindowTestCase
{
    Q_OBJECT

    // What a screen reader can reach: the inputs, the method, the results and the buttons.
    QList<QWidget *> controls() const
    {
        QList<QWidget *> all;
        for (auto *spin : mainWindow->findChildren<SpinEdit *>())
            all << spin;
        for (auto *radio : mainWindow->findChildren<QRadioButton *>())
            all << radio;
        for (auto *edit : mainWindow->findChildren<ResultField *>())
            all << edit;
        for (auto *button : mainWindow->findChildren<SpeedButton *>())
            all << button;
        return all;
    }

    void press(const QString &buttonName)
    {
        QAccessibleInterface *button = findByName(accessible(mainWindow.get()), QAccessible::Button, buttonName);
        QVERIFY2(button, qPrintable(buttonName));
        QVERIFY(button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press shows the button down for a moment and clicks it as it comes up.
        auto *widget = qobject_cast<QAbstractButton *>(button->object());
        QVERIFY(widget);
        QTRY_VERIFY(!widget->isDown());
    }

    // The result field that the input at `index` (of inputFields()) feeds in its row.
    ResultField *rowResult(int index) const
    {
        if (index < 3)
            return ui.actors->rowResults[std::size_t(index)];
        if (index < 6)
            return ui.useCases->rowResults[std::size_t(index - 3)];
        if (index < 14)
            return ui.environmental->values[std::size_t(index - 6)];
        return ui.technical->values[std::size_t(index - 14)];
    }

    static void addInputRows()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("maximum");
        for (int index = 0; index < 27; ++index)
            QTest::newRow(qPrintable(inputName(index))) << index << (index < 6 ? 1000 : 5);
    }

    QString valueOf(const QString &fieldName)
    {
        QAccessibleInterface *field = findByName(accessible(mainWindow.get()), QAccessible::EditableText, fieldName);
        return field ? field->text(QAccessible::Value) : QStringLiteral("<no field %1>").arg(fieldName);
    }

private slots:
    void every_result_of_the_window_reads_in_full_contrast()
    {
        using contrastcheck::contrast;
        using contrastcheck::strongestInk;
        // The window's own style sheet and panels stand between the palette and the field.
        const QList<ResultField *> fields = mainWindow->findChildren<ResultField *>();
        QCOMPARE(fields.size(), 38);
        QStringList faint;
        for (ResultField *field : fields) {
            field->setText(QStringLiteral("8.8"));
            const QImage painted = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QColor ground = painted.pixelColor(field->width() - 6, field->height() / 2);
            const double ratio = contrast(strongestInk(painted, field->rect().adjusted(3, 3, -3, -3), ground), ground);
            if (ground != field->parentWidget()->palette().color(QPalette::Window) || ratio < 4.5)
                faint << QStringLiteral("%1: %2 on %3, %4:1")
                             .arg(field->objectName(), field->palette().color(QPalette::Text).name(), ground.name())
                             .arg(ratio, 0, 'f', 1);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
    }

    void every_field_and_button_has_a_name_and_a_description_of_its_own()
    {
        QStringList problems;
        QMap<QString, QString> owners; // name -> object
        const QList<QWidget *> all = controls();
        QCOMPARE(all.size(), 27 + 2 + 38 + 6);
        for (QWidget *control : all) {
            const QString who
                = control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
            QAccessibleInterface *face = accessible(control);
            if (!face) {
                problems << who + QStringLiteral(": no accessible interface");
                continue;
            }
            const QString name = face->text(QAccessible::Name);
            // A name that is only the designer's, a bare "Calcular" or a number says nothing.
            if (name.isEmpty() || name == control->objectName() || name == QStringLiteral("Calcular")
                || name.toDouble() != 0 || name == QStringLiteral("0"))
                problems << who + QStringLiteral(": name \"") + name + u'"';
            else if (owners.contains(name))
                problems << who + QStringLiteral(" and ") + owners[name] + QStringLiteral(" share \"") + name + u'"';
            owners.insert(name, who);
            if (!qobject_cast<QRadioButton *>(control) && face->text(QAccessible::Description).isEmpty())
                problems << who + QStringLiteral(": no description");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void each_kind_of_control_reports_its_role_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::newRow("count field") << "SpinEdit1" << int(QAccessible::SpinBox);
        QTest::newRow("rating field") << "SpinEdit27" << int(QAccessible::SpinBox);
        QTest::newRow("result field") << "Edit4" << int(QAccessible::EditableText);
        QTest::newRow("calcular button") << "SpeedButton3" << int(QAccessible::Button);
        QTest::newRow("fechar button") << "SpeedButton5" << int(QAccessible::Button);
    }
    void each_kind_of_control_reports_its_role()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        auto *widget = mainWindow->findChild<QWidget *>(control);
        QVERIFY(widget);
        QVERIFY(accessible(widget));
        QCOMPARE(int(accessible(widget)->role()), role);
    }

    void names_come_from_the_labels_around_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("actor count") << "SpinEdit1"
                                     << "Quantidade de Atores de peso 1";
        QTest::newRow("actor row result") << "Edit3"
                                          << "Resultado de Atores de peso 3";
        QTest::newRow("use case count") << "SpinEdit5"
                                        << "Quantidade de Casos de Uso de peso 2";
        QTest::newRow("TPNAA") << "Edit4"
                               << "TPNAA";
        QTest::newRow("TPNAA copied into PTNA") << "Edit9"
                                                << "TPNAA no PTNA";
        QTest::newRow("PTNA") << "Edit11"
                              << "PTNA";
        QTest::newRow("total of the ratings") << "Edit33"
                                              << "Total EFator";
        QTest::newRow("factor") << "Edit36"
                                << "FCT";
        QTest::newRow("effort") << "Edit38"
                                << "Esforço (h)";
        QTest::newRow("calcular of the actors") << "SpeedButton1"
                                                << "Calcular TPNAA";
        QTest::newRow("calcular of FCA") << "SpeedButton3"
                                         << "Calcular FCA";
        QTest::newRow("calcular of PTUC") << "SpeedButton6"
                                          << "Calcular PTUC";
        QTest::newRow("fechar") << "SpeedButton5"
                                << "Fechar";
    }
    void names_come_from_the_labels_around()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto *widget = mainWindow->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(spokenName(widget), name);
    }

    void factor_fields_are_named_by_the_label_of_their_row()
    {
        const QList<QPair<QGroupBox *, QString>> panels {{ui.environmental, QStringLiteral("EFator")},
                                                         {ui.technical, QStringLiteral("TFator")}};
        int rows = 0;
        for (const auto &[panel, heading] : panels) {
            const QList<SpinEdit *> spins = panel->findChildren<SpinEdit *>();
            const QList<ResultField *> edits = panel->findChildren<ResultField *>();
            QCOMPARE(spins.size(), edits.size());
            for (qsizetype i = 0; i < spins.size(); ++i) {
                QLabel *label = rowLabel(spins[i]);
                QVERIFY(label);
                QCOMPARE(rowLabel(edits[i]), label);
                QCOMPARE(spokenName(spins[i]), label->text() + QStringLiteral(", Valor"));
                QCOMPARE(spokenName(edits[i]), label->text() + QStringLiteral(", ") + heading);
                ++rows;
            }
        }
        QCOMPARE(rows, 21);
    }

    void every_stop_of_the_focus_chain_is_named()
    {
        QStringList names;
        for (int stop = 0; stop < 28; ++stop) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            const QString name = spokenName(focus);
            QVERIFY2(!name.isEmpty(), qPrintable(focus->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui.actors->counts[0]));
    }

    void buttons_offer_a_press_action_that_calculates()
    {
        for (auto *button : mainWindow->findChildren<SpeedButton *>()) {
            QAccessibleActionInterface *actions = accessible(button)->actionInterface();
            QVERIFY2(actions, qPrintable(button->objectName()));
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        typeInto(ui.actors->counts[2], QStringLiteral("4"));
        press(QStringLiteral("Calcular TPNAA"));
        QCOMPARE(ui.actors->sum->text(), QStringLiteral("12"));
        QVERIFY(ui.actors->counts[2]->hasFocus());
    }

    void count_and_rating_fields_tell_their_range_and_value_data() { addInputRows(); }
    void count_and_rating_fields_tell_their_range_and_value()
    {
        QFETCH(int, index);
        QFETCH(int, maximum);
        SpinEdit *field = ui.inputFields()[std::size_t(index)];
        QAccessibleInterface *face = accessible(field);
        QVERIFY(face);
        QCOMPARE(int(face->role()), int(QAccessible::SpinBox));
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue(), QVariant(0));
        QCOMPARE(value->maximumValue(), QVariant(maximum));
        QCOMPARE(value->minimumStepSize(), QVariant(1));
        QCOMPARE(value->currentValue(), QVariant(0));
        // The same through Qt's properties, where the framework reads them.
        QCOMPARE(field->property("minimum"), QVariant(0));
        QCOMPARE(field->property("maximum"), QVariant(maximum));

        // A value the program shows; and one typed, read as the field would commit
        // it, its text left as typed until the field is left.
        field->setText(QStringLiteral("4"));
        QCOMPARE(value->currentValue(), QVariant(4));
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("4"));
        typeInto(field, QString::number(maximum + 1));
        QCOMPARE(value->currentValue(), QVariant(maximum));
        QCOMPARE(field->text(), QString::number(maximum + 1));
        QCOMPARE(value->maximumValue(), QVariant(maximum));
    }

    // As a switch-access or voice-control tool sets a value: exactly as typing it and
    // leaving the field, a value out of range taken as the nearer bound, the row's
    // result marked out of date and the estimate changed.
    void setting_a_field_through_its_value_interface_data() { addInputRows(); }
    void setting_a_field_through_its_value_interface()
    {
        QFETCH(int, index);
        QFETCH(int, maximum);
        SpinEdit *field = ui.inputFields()[std::size_t(index)];
        QAccessibleValueInterface *value = accessible(field)->valueInterface();
        QVERIFY(value);
        QSignalSpy changes(field, &SpinEdit::valueChanged);

        // A change the estimate's file has to keep.
        QVERIFY(!mainWindow->document()->hasUnsavedChanges());
        value->setCurrentValue(3);
        QCOMPARE(field->text(), QStringLiteral("3"));
        QVERIFY(mainWindow->document()->hasUnsavedChanges());
        QCOMPARE(changes.size(), 1);
        changes.clear();
        // Calculated at 3: any other value marks the row's result out of date.
        ui.calculateAll();
        QVERIFY(!rowResult(index)->text().isEmpty());
        QVERIFY(!rowResult(index)->showsStaleMark());

        struct Step {
            QVariant set;
            int shown;
        };
        const Step steps[] = {
            {maximum, maximum},
            {maximum + 7, maximum}, // above the range: the maximum
            {-4, 0}, // below it: the minimum
            {3, 3},
            {std::numeric_limits<int>::max(), maximum},
            {std::numeric_limits<int>::min(), 0},
            {1.0, 1}, // the bus carries doubles
            {1e12, maximum}, // as typed: a long integer is beyond the range
            {3.0, 3},
            {2.6, 0}, // as typed: no integer, so the minimum
            {-1e12, 0},
            {3, 3},
        };
        int before = 3;
        for (const Step &step : steps) {
            const QString what = QStringLiteral("set to ") + step.set.toString();
            value->setCurrentValue(step.set);
            QVERIFY2(field->text() == QString::number(step.shown), qPrintable(what + ": " + field->text()));
            QCOMPARE(value->currentValue(), QVariant(step.shown));
            QCOMPARE(accessible(field)->text(QAccessible::Value), QString::number(step.shown));
            QCOMPARE(field->value(), step.shown); // committed already: the text stays
            QCOMPARE(field->text(), QString::number(step.shown));
            QVERIFY2(rowResult(index)->showsStaleMark() == (step.shown != 3), qPrintable(what));
            if (step.shown != before) {
                QVERIFY2(!changes.isEmpty(), qPrintable(what));
                QCOMPARE(changes.takeLast().at(0).toInt(), step.shown);
            }
            changes.clear();
            before = step.shown;
        }
    }

    void a_whole_estimate_set_through_the_value_interfaces_calculates()
    {
        // The keyboard test's estimate below, every input set through its interface.
        const int inputs[27] = {2, 3, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0, 5};
        const std::array<SpinEdit *, 27> fields = ui.inputFields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            accessible(fields[i])->valueInterface()->setCurrentValue(inputs[i]);
        for (const char *button :
             {"Calcular TPNAA", "Calcular TPNAUC", "Calcular FCA", "Calcular FCT", "Calcular PTUC"})
            press(QString::fromLatin1(button));
        QCOMPARE(valueOf(QStringLiteral("TPNAA")), QStringLiteral("11"));
        QCOMPARE(valueOf(QStringLiteral("TPNAUC")), QStringLiteral("14"));
        QCOMPARE(valueOf(QStringLiteral("PTNA")), QStringLiteral("25"));
        QCOMPARE(valueOf(QStringLiteral("Total EFator")), QStringLiteral("13.5"));
        QCOMPARE(valueOf(QStringLiteral("FCA")), QStringLiteral("0.995"));
        QCOMPARE(valueOf(QStringLiteral("Total TFator")), QStringLiteral("41.5"));
        QCOMPARE(valueOf(QStringLiteral("FCT")), QStringLiteral("1.015"));
        // 25 x 0.995 x 1.015 = 25.248125, and 20 hours a point.
        QCOMPARE(valueOf(QStringLiteral("PTUC")), QStringLiteral("25.248125"));
        QCOMPARE(valueOf(QStringLiteral("Esforço (h)")), QStringLiteral("504.9625"));
    }

    // "1          =", "X", "=" and the factors' weights stand between the fields for
    // the eye; the fields' names and help say the same. A screen reader meets them as
    // fillers with nothing to read, and no other object reads as such a fragment.
    void decorative_texts_are_nothing_to_read()
    {
        const QList<DecorativeLabel *> decorations = mainWindow->findChildren<DecorativeLabel *>();
        // The count panels' weights and the factors' (the factor panels draw their
        // "X" and "=" themselves: no object at all).
        QCOMPARE(decorations.size(), 6 + 21);
        QStringList texts;
        for (DecorativeLabel *label : decorations) {
            texts << label->text();
            QAccessibleInterface *face = accessible(label);
            QVERIFY(face);
            QCOMPARE(int(face->role()), int(QAccessible::Whitespace));
            QCOMPARE(face->text(QAccessible::Name), QString());
            QCOMPARE(face->text(QAccessible::Description), QString());
            QCOMPARE(face->text(QAccessible::Value), QString());
            QVERIFY(!face->textInterface());
            QVERIFY(!face->valueInterface());
        }
        QVERIFY(texts.contains(QStringLiteral("1          =")));
        QVERIFY(texts.contains(QStringLiteral("0.5")));

        const QRegularExpression fragment(QStringLiteral("^\\s*-?[0-9]*([.,][0-9]+)?\\s*[=X]?\\s*$"));
        QList<QAccessibleInterface *> all;
        collect(accessible(mainWindow.get()), all);
        QStringList noise;
        for (QAccessibleInterface *face : all) {
            if (face->role() == QAccessible::Whitespace || face->role() == QAccessible::EditableText
                || face->role() == QAccessible::SpinBox)
                continue; // the fields show numbers; their names say what they are
            const QString name = face->text(QAccessible::Name);
            const QString shown = face->textInterface()
                ? face->textInterface()->text(0, face->textInterface()->characterCount())
                : QString();
            for (const QString &said : {name, shown})
                if (!said.isEmpty() && fragment.match(said).hasMatch())
                    noise << QStringLiteral("%1 (role %2): \"%3\"")
                                 .arg(face->object() ? face->object()->objectName() : QString())
                                 .arg(int(face->role()))
                                 .arg(said);
        }
        QVERIFY2(noise.isEmpty(), qPrintable(noise.join(u'\n')));
    }

    void whole_estimate_made_with_the_keyboard_alone()
    {
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto key = [&](Qt::Key k) { QTest::keyClick(focused(), k); };
        const auto next = [&](const char *typed) {
            key(Qt::Key_Tab);
            QTest::keyClicks(focused(), QString::fromLatin1(typed));
        };

        // Actors 2, 3 and 1: the first by its arrow, the others typed over the
        // selection a Tab leaves. 2 x 1 + 3 x 2 + 1 x 3 = 11.
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        next("3");
        next("1");
        // Use cases 1, 2 and 3 by the adapted method: 1 x 5 + 2 x 10 + 3 x 15 = 70.
        for (const char *count : {"1", "2", "3"})
            next(count);
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        QCOMPARE(ui.useCases->method->itemIndex(), 1);
        // Every environmental factor at 3: 3 x 4.5 = 13.5, FCA = 1.4 - 0.405 = 0.995.
        for (int factor = 0; factor < 8; ++factor)
            next("3");
        // Technical factors: 2x5 + 4 + 3 + 2 + 1 + 0.5x0 + 0.5x5 + 2x4 + 3 + 2 + 1 + 0 + 5 = 41.5,
        // FCT = 0.6 + 0.415 = 1.015.
        for (const char *rating : {"5", "4", "3", "2", "1", "0", "5", "4", "3", "2", "1", "0", "5"})
            next(rating);
        QCOMPARE(focused(), static_cast<QWidget *>(ui.technical->ratings[12]));

        for (const char *button : {"Calcular TPNAA", "Calcular TPNAUC", "Calcular FCA", "Calcular FCT"})
            press(QString::fromLatin1(button));
        QCOMPARE(valueOf(QStringLiteral("FCT")), QStringLiteral("1.015"));
        QCOMPARE(valueOf(QStringLiteral("TPNAA")), QStringLiteral("11"));
        QCOMPARE(valueOf(QStringLiteral("TPNAUC")), QStringLiteral("70"));
        QCOMPARE(valueOf(QStringLiteral("PTNA")), QStringLiteral("81"));
        QCOMPARE(valueOf(QStringLiteral("Total EFator")), QStringLiteral("13.5"));
        QCOMPARE(valueOf(QStringLiteral("FCA")), QStringLiteral("0.995"));
        QCOMPARE(valueOf(QStringLiteral("Total TFator")), QStringLiteral("41.5"));

        press(QStringLiteral("Calcular PTUC"));
        // 81 x 0.995 x 1.015 = 81.803925, and 20 hours a point.
        QCOMPARE(valueOf(QStringLiteral("PTUC")), QStringLiteral("81.803925"));
        QCOMPARE(valueOf(QStringLiteral("Esforço (h)")), QStringLiteral("1636.0785"));
        QCOMPARE(focused(), static_cast<QWidget *>(ui.technical->ratings[12]));
    }
};

USECASEPOINT_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
