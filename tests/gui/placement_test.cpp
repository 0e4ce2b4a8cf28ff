// SPDX-License-Identifier: GPL-3.0-or-later
// A placed label takes the size QLabel's own adjustSize() gives it, measured once.

#include "tests/support/WidgetTestSupport.h"
#include "widgets/Placement.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

// Compares a label made by placeLabel() with a plain QLabel that sizes itself through
// adjustSize(), first for the original text and again after a change. Both labels share one parent
// and therefore one font, so any difference comes from the measuring.
class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void a_label_fits_its_text_as_adjust_size_fits_it_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("a heading") << "Quantidade de Atores" << false;
        QTest::newRow("accents") << "Descrição, Técnica, Média" << false;
        // The run of blanks must count in full towards the width, as it does in plain text; rich
        // text would fold it into one.
        QTest::newRow("a weight and its blanks") << "10          =" << false;
        QTest::newRow("a decimal weight") << "-0,5" << false;
        QTest::newRow("a mark") << "X" << false;
        QTest::newRow("two lines") << "Desenvolvido por:\nAluno" << false;
        QTest::newRow("a tab and an ampersand") << "A\tB & C" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("bold") << "TPNAA + TPNAUC = PTNA" << true;
    }
    void a_label_fits_its_text_as_adjust_size_fits_it()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QWidget parent;
        // The font is set before either label exists, and both inherit it from the parent.
        if (bold) {
            QFont font = parent.font();
            font.setBold(true);
            parent.setFont(font);
        }
        QLabel *placed = placeLabel(&parent, text, 16, 36);
        auto *measured = new QLabel(text, &parent);
        measured->setTextFormat(Qt::PlainText);
        measured->adjustSize();
        QCOMPARE(placed->geometry(), QRect(QPoint(16, 36), measured->size()));
        // And again once the text changes, as a weight's does with the separator.
        placed->setText(text + QStringLiteral("0"));
        // Setting a text does not resize a label that stands outside a layout, so the fit has to
        // be asked for after each change.
        fitToText(placed);
        measured->setText(text + QStringLiteral("0"));
        measured->adjustSize();
        QCOMPARE(placed->size(), measured->size());
    }
};

USECASEPOINT_WIDGET_TEST_MAIN(PlacementTest)
#include "placement_test.moc"
