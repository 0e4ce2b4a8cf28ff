// The window through the platform's accessibility interface, as a screen reader
// meets it: every field and button has a name of its own, taken from the labels
// around it, and a description; the buttons are buttons with a press action; and a
// whole estimate can be made with the keyboard alone, pressing "Calcular" through
// that action. And every result reads in full contrast where the window puts it.

#include "tests/support/Contrast.h"
#include "tests/support/TestSupport.h"
#include "widgets/RadioGroup.h"
#include "widgets/ResultField.h"
#include "widgets/SpeedButton.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Qt makes the interface on request and keeps ownership of it, so the pointer must not be deleted.
// It can be null; spokenName turns that into an empty name and findByName into no match.
QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// A widget without an interface gives an empty string, so a test expecting a name reports a
// mismatch instead of crashing.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = accessible(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Depth first through the accessible tree, as a screen reader's search by role and
// name does (a panel may bear the name of the field it holds: "FCA").
QAccessibleInterface *findByName(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    // A child without an interface may come back as null from child(i); returning here lets the
    // recursion pass over it, and lets callers hand in the result of accessible() unchecked.
    if (!root)
        return nullptr;
    // The node is tried before its children, so when a parent and a child both match in role and
    // name, the parent is returned.
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    // The first match ends the search, so a second control with the same role and name is never
    // reached. press and valueOf therefore depend on names being unique within a role.
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *found = findByName(root->child(i), role, name))
            return found;
    return nullptr;
}

// The label whose middle stands nearest the middle of `control`, among those of
// its panel at the left edge (where the factor rows have theirs).
QLabel *rowLabel(QWidget *control)
{
    // Stays null when the panel has no label at x 16, which the caller checks. On equal distances
    // the strict comparison keeps the label met first.
    QLabel *nearest = nullptr;
    // Direct children only, because geometry() is relative to the parent: a label nested deeper
    // would have its position in other coordinates. For a control centred at y 50 and labels
    // centred at 48 and 72, the distances are 2 and 22 and the first label wins.
    for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->x() == 16
            && (!nearest
                || qAbs(label->geometry().center().y() - control->geometry().center().y())
                    < qAbs(nearest->geometry().center().y() - control->geometry().center().y())))
            nearest = label;
    return nearest;
}

} // namespace

// The slots work on the window held by the inherited `form`. Qt Test runs the private slots as
// tests and feeds one from the slot of the same name ending in _data; controls, press and valueOf
// stay outside that section so that they are not run as tests themselves.
class AccessibilityTest : public WindowTestCase
{
    Q_OBJECT

    // What a screen reader can reach: the inputs, the method, the results and the buttons.
    QList<QWidget *> controls() const
    {
        // Gathered by widget type, not by name, so a control added to the window joins the list by
        // itself and changes the total that the name test expects.
        QList<QWidget *> all;
        for (auto *spin : form->findChildren<SpinEdit *>())
            all << spin;
        for (auto *radio : form->findChildren<QRadioButton *>())
            all << radio;
        for (auto *edit : form->findChildren<ResultField *>())
            all << edit;
        for (auto *button : form->findChildren<SpeedButton *>())
            all << button;
        return all;
    }

    // A check that fails in here returns from this helper, not from the slot that called it: the
    // test is marked as failed, but its later steps still run.
    void press(const QString &buttonName)
    {
        QAccessibleInterface *button = findByName(accessible(form.get()), QAccessible::Button, buttonName);
        QVERIFY2(button, qPrintable(buttonName));
        QVERIFY(button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press shows the button down for a moment and clicks it as it comes up.
        auto *widget = qobject_cast<QAbstractButton *>(button->object());
        QVERIFY(widget);
        // Keeps the event loop running until the button is up again, or fails at Qt Test's
        // timeout. Without this wait the callers would read the results before the click had
        // calculated them.
        QTRY_VERIFY(!widget->isDown());
    }

    // Asking for the EditableText role keeps a panel of the same name from being taken for the
    // field. A missing field gives a marker text, so the failed comparison says which name was
    // looked for.
    QString valueOf(const QString &fieldName)
    {
        QAccessibleInterface *field = findByName(accessible(form.get()), QAccessible::EditableText, fieldName);
        return field ? field->text(QAccessible::Value) : QStringLiteral("<no field %1>").arg(fieldName);
    }

private slots:
    void every_result_of_the_window_reads_in_full_contrast()
    {
        using contrastcheck::contrast;
        using contrastcheck::strongestInk;
        // The window's own style sheet and panels stand between the palette and the field.
        const QList<ResultField *> fields = form->findChildren<ResultField *>();
        // Fixes how many fields the loop must visit; with an empty list the test would otherwise
        // pass without looking at anything.
        QCOMPARE(fields.size(), 38);
        QStringList faint;
        for (ResultField *field : fields) {
            // The same text goes into each field, so there is ink to measure even where no result
            // has been calculated yet.
            field->setText(QStringLiteral("8.8"));
            const QImage painted = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The background is one pixel, 6 in from the right edge at half height. The
            // measurement relies on the short text not reaching that point.
            const QColor ground = painted.pixelColor(field->width() - 6, field->height() / 2);
            // The search for ink leaves out 3 pixels on each side, so that the field's edge is not
            // mistaken for text.
            const double ratio = contrast(strongestInk(painted, field->rect().adjusted(3, 3, -3, -3), ground), ground);
            // Two conditions: the painted background must equal the window colour of the field's
            // parent, and the ratio must be at least 4.5. Failures are gathered so that one run
            // names each faint field with its colours.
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
        // 27 spin fields (6 counts and 21 ratings), 2 radio buttons, 38 results and 6 buttons: 73
        // controls.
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
            // Inserted even when the name is already taken, so the newest owner replaces the older
            // one: a third control sharing a name is reported against the second.
            owners.insert(name, who);
            // Radio buttons are let off the description but not the name.
            if (!qobject_cast<QRadioButton *>(control) && face->text(QAccessible::Description).isEmpty())
                problems << who + QStringLiteral(": no description");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void each_kind_of_control_reports_its_role_data()
    {
        // The column names and types must match the QFETCH lines of the slot below, which is why
        // the role is stored as an int and compared as one.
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
        auto *widget = form->findChild<QWidget *>(control);
        // Ends this row before a null pointer is used, should no widget bear the object name.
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
        // This field repeats the value of Edit4 inside another sum, so it needs a longer name to
        // be told apart from it by ear.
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
        auto *widget = form->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(spokenName(widget), name);
    }

    void factor_fields_are_named_by_the_label_of_their_row()
    {
        // Each panel is paired with the heading its result names end in; the ratings in both
        // panels end in "Valor".
        const QList<QPair<QGroupBox *, QString>> panels {{form->environmental, QStringLiteral("EFator")},
                                                         {form->technical, QStringLiteral("TFator")}};
        int rows = 0;
        for (const auto &[panel, heading] : panels) {
            const QList<SpinEdit *> spins = panel->findChildren<SpinEdit *>();
            const QList<ResultField *> edits = panel->findChildren<ResultField *>();
            // Needed before the loop indexes both lists with the same i. It also means the panels
            // hold nothing but row results: a total placed inside one would break the pairing.
            QCOMPARE(spins.size(), edits.size());
            for (qsizetype i = 0; i < spins.size(); ++i) {
                QLabel *label = rowLabel(spins[i]);
                QVERIFY(label);
                // The rating and the result at the same index must find the same label, which
                // shows that they really stand in one row.
                QCOMPARE(rowLabel(edits[i]), label);
                QCOMPARE(spokenName(spins[i]), label->text() + QStringLiteral(", Valor"));
                QCOMPARE(spokenName(edits[i]), label->text() + QStringLiteral(", ") + heading);
                ++rows;
            }
        }
        // 8 environmental rows and 13 technical ones; the count shows that neither panel was
        // empty.
        QCOMPARE(rows, 21);
    }

    void every_stop_of_the_focus_chain_is_named()
    {
        QStringList names;
        // 28 stops: the 27 spin fields and one for the method, whose radio buttons take a single
        // Tab between them.
        for (int stop = 0; stop < 28; ++stop) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            const QString name = spokenName(focus);
            QVERIFY2(!name.isEmpty(), qPrintable(focus->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // After 28 Tabs the focus must be back on the first count. Together with the check for
        // repeated names, this proves that the chain is a ring of exactly 28 stops.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->actors->counts[0]));
    }

    void buttons_offer_a_press_action_that_calculates()
    {
        for (auto *button : form->findChildren<SpeedButton *>()) {
            QAccessibleActionInterface *actions = accessible(button)->actionInterface();
            QVERIFY2(actions, qPrintable(button->objectName()));
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // 4 actors of weight 3 with the other counts at 0 give 12.
        typeInto(form->actors->counts[2], QStringLiteral("4"));
        press(QStringLiteral("Calcular TPNAA"));
        QCOMPARE(form->actors->sum->text(), QStringLiteral("12"));
        // Pressing through the interface must leave the focus where the user was typing.
        QVERIFY(form->actors->counts[2]->hasFocus());
    }

    void whole_estimate_made_with_the_keyboard_alone()
    {
        // Read again at each key, because a Tab moves the focus between two calls.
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
        // The Tab lands on the method group as one stop, and Down moves its choice from index 0 to
        // 1.
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        QCOMPARE(form->useCases->method->itemIndex(), 1);
        // Every environmental factor at 3: 3 x 4.5 = 13.5, FCA = 1.4 - 0.405 = 0.995.
        for (int factor = 0; factor < 8; ++factor)
            next("3");
        // Technical factors: 2x5 + 4 + 3 + 2 + 1 + 0.5x0 + 0.5x5 + 2x4 + 3 + 2 + 1 + 0 + 5 = 41.5,
        // FCT = 0.6 + 0.415 = 1.015.
        for (const char *rating : {"5", "4", "3", "2", "1", "0", "5", "4", "3", "2", "1", "0", "5"})
            next(rating);
        // The last digit typed must have gone to the last rating; a skipped or additional stop on
        // the way would leave the focus elsewhere.
        QCOMPARE(focused(), static_cast<QWidget *>(form->technical->ratings[12]));

        // These four come before "Calcular PTUC", which multiplies the values they produce.
        for (const char *button : {"Calcular TPNAA", "Calcular TPNAUC", "Calcular FCA", "Calcular FCT"})
            press(QString::fromLatin1(button));
        QCOMPARE(valueOf(QStringLiteral("FCT")), QStringLiteral("1.015"));
        QCOMPARE(valueOf(QStringLiteral("TPNAA")), QStringLiteral("11"));
        QCOMPARE(valueOf(QStringLiteral("TPNAUC")), QStringLiteral("70"));
        // 11 + 70, filled in without a button press of its own.
        QCOMPARE(valueOf(QStringLiteral("PTNA")), QStringLiteral("81"));
        QCOMPARE(valueOf(QStringLiteral("Total EFator")), QStringLiteral("13.5"));
        QCOMPARE(valueOf(QStringLiteral("FCA")), QStringLiteral("0.995"));
        QCOMPARE(valueOf(QStringLiteral("Total TFator")), QStringLiteral("41.5"));

        press(QStringLiteral("Calcular PTUC"));
        // 81 x 0.995 x 1.015 = 81.803925, and 20 hours a point.
        QCOMPARE(valueOf(QStringLiteral("PTUC")), QStringLiteral("81.803925"));
        // 81.803925 x 20 = 1636.0785.
        QCOMPARE(valueOf(QStringLiteral("Esforço (h)")), QStringLiteral("1636.0785"));
        QCOMPARE(focused(), static_cast<QWidget *>(form->technical->ratings[12]));
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file;
// without it the class's meta-object code would be missing at link time.
USECASEPOINT_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
