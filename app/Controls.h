#pragma once

// The window's controls: small classes of ours on Qt widgets that behave the way
// the calculator's fields and buttons are meant to behave.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include <cstdint>

class QButtonGroup;
class QLabel;
class QMenu;

// Integer input with up and down arrows. Its value is the integer its text
// denotes, blanks and line breaks around it ignored (0 when the text is none).
// The text may stray outside the range while the user types; leaving the field,
// or a calculation reading it, commits it.
class TSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    void setMaxValue(std::int32_t max) { maxValue = max; }
    std::int32_t MaxValue() const { return maxValue; }
    std::int32_t MinValue() const { return minValue; }

    // Commits the field, then gives the value it shows.
    std::int32_t Value();
    // The value as the text reads now, without committing; an integer too long
    // for 32 bits reads as the nearer 32-bit bound.
    std::int32_t textValue() const;
    // Rewrites an integer outside the range, however long, as the nearer bound and
    // a text that is no integer as the minimum; an in-range text ("+3", "007")
    // stays as typed, without the blanks around it.
    void commit();

    QValidator::State validate(QString &input, int &pos) const override;
    void stepBy(int steps) override;

    static constexpr int firstRepeatMs = 400;
    static constexpr int repeatMs = 100;

protected:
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

    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    QStyle::SubControl pressedArrow = QStyle::SC_None;
    QPoint pointer;
    QTimer repeat;
    bool focusedBefore = false;
};

// Result field: only the program sets its text. The user reads it in full
// contrast on the read-only background, selects it with the mouse and copies it
// (Ctrl+C or its one-entry context menu); it takes the focus on a click only,
// never by Tab. A stale result is marked: italic text and a corner triangle.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

    // Stale: shown from inputs that have changed since. An empty field shows no
    // mark even when stale.
    void setStale(bool stale);
    bool isStale() const { return stale; }
    bool showsStaleMark() const { return markShown; }

    // Copies the selection, or the whole text when nothing is selected.
    void copyResult() const;

    static constexpr int markerSize = 5;

signals:
    void staleMarkChanged(bool shown);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The context menu: "&Copiar" and nothing that could change the text.
    QMenu *createResultMenu();
    void followPalette();
    void updateMark();

    bool stale = false;
    bool markShown = false;
    bool settingPalette = false;
};

// Flat button with a two-image glyph (normal, disabled) left of a bold navy
// caption. It never takes the focus, so a calculation never moves the focus
// out of the field being typed in.
class TSpeedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    void setGlyph(const QPixmap &normal, const QPixmap &disabled);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap glyphNormal;
    QPixmap glyphDisabled;
};

// Captioned group of radio buttons in one column; one keyboard stop.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int ItemIndex() const;
    void setItemIndex(int index);

signals:
    // The user selected another item.
    void itemSelected();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QButtonGroup *buttons;
};

// A label that sizes itself to its text, placed at its left and top.
QLabel *placeLabel(QWidget *parent, const QString &text, int left, int top);

// Places a control at its left and top with its width and height.
template <class Control> Control *place(Control *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}
