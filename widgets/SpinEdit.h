// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>
#include <QStyle>
#include <QTimer>

#include <cstdint>

// Integer input with up and down arrows. Its value is the integer its text
// denotes, blanks and line breaks around it ignored (0 when the text is none).
// The text may stray outside the range while the user types; leaving the field,
// or a calculation reading it, commits it.
//
// Undo and redo keys take back the typing in the field while it has some to take
// back, and otherwise go to the window, which keeps the committed edits (edited()).
//
// Its value and range are Qt properties too, which is where the accessibility
// framework reads and writes a spin box's (the Value interface of a screen reader
// or a voice-control tool): the value read is the committed one, and a value
// written is taken as if typed and the field left.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    // A double, as the accessibility bus carries it: written, it is taken as typed.
    Q_PROPERTY(double value READ propertyValue WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep CONSTANT)
    Q_PROPERTY(int stepSize READ singleStep CONSTANT) // the name Qt's accessible spin box reads
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    // A commit that rewrote what the user left in the field.
    struct Correction {
        QString typed; // without the blanks around it
        QString committed;
        QString reason; // "não é um número inteiro de 0 a 5"
        // "«3,5» não é um número inteiro de 0 a 5: ficou 0"
        QString notice() const;
    };

    void setMaximum(std::int32_t max);
    std::int32_t maximum() const { return maxValue; }
    std::int32_t minimum() const { return minValue; }
    // The arrows' step.
    static constexpr int singleStep() { return 1; }

    // Commits the field, then gives the value it shows.
    std::int32_t value();
    // The value the field would commit to, leaving its text as it is.
    std::int32_t committedValue() const;
    // The value as the text reads now, without committing; an integer too long
    // for 32 bits reads as the nearer 32-bit bound.
    std::int32_t textValue() const;
    // Rewrites an integer outside the range, however long, as the nearer bound and
    // a text that is no integer as the minimum; an in-range text ("+3", "007")
    // stays as typed, without the blanks around it. A rewrite is never silent: it
    // shows a notice beside the field, goes into the field's spoken description
    // until the text changes again, and is signalled.
    void commit();
    // The text differs from what the last commit or setText left: a commit would be an edit.
    bool hasUncommittedEdit() const { return text() != committedText; }
    // Replaces the text, as the program does when it shows a stored value; not
    // committed, and no edit of the user's: edited() measures from this text.
    void setText(const QString &text);
    // As typing `value` over the text and leaving the field: the text becomes the
    // number, then commit() applies its rule (a value out of range becomes the
    // nearer bound). Whatever follows the text (the window's out-of-date marks,
    // its unsaved changes) follows this too.
    void setValue(std::int32_t value);
    // The same for a number from the accessibility bus, typed as it is: a whole one
    // as its digits however large (beyond the range it becomes the nearer bound), any
    // other as a decimal, which is no integer and so becomes the minimum. A
    // read-only field takes nothing from the bus, as nothing from the keys.
    void setValue(double value);

    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;

    static constexpr int firstRepeatMs = 400;
    static constexpr int repeatMs = 100;

signals:
    // The value the field would commit to changed (by typing, stepping, or setValue).
    void valueChanged(int value);
    void corrected(const SpinEdit::Correction &correction);
    // A commit left a text other than the one the last commit or setText left:
    // the user's change, to undo as one step.
    void edited(const QString &before, const QString &after);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    StepEnabled stepEnabled() const override;
    void initStyleOption(QStyleOptionSpinBox *option) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QStyle::SubControl arrowAt(const QPoint &pos) const;
    void repeatStep();
    double propertyValue() const { return committedValue(); }
    // After the text or the range changed: tells of a new committed value.
    void noteValue();
    // After a commit: tells of an edit, and settles the line edit's own undo.
    void noteCommit();
    void tell(const Correction &correction);

    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    std::int32_t notedValue = 0;
    QStyle::SubControl pressedArrow = QStyle::SC_None;
    QPoint pointer;
    QTimer repeat;
    bool focusedBefore = false;
    bool correcting = false; // the commit is rewriting the text
    QString committedText = QStringLiteral("0");
};
