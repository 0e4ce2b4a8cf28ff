// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

// Builds a modal message box of fixed size and runs it, or answers it from a script. The
// constructor lays out icon, text and an empty button row; the caller then adds buttons and sets
// the escape result before calling run(), which waits, or showWithoutWaiting(), which returns at
// once. Both ask scriptedAnswer() first, and it records the finished box as describe() sees it. A
// button closes the box with its own result, Escape with the escape result. The free functions at
// the end set up the ready-made question and error boxes.
MessageBox::MessageBox(QWidget *parent, const QString &caption, const QString &text, QStyle::StandardPixmap icon)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("icon"));
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
    iconLabel->setAlignment(Qt::AlignTop);
    auto *textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("text"));
    textLabel->setTextFormat(Qt::PlainText);
    // A long reason wraps at about sixty characters, or narrower where the
    // screen is: one line wider than the screen cannot be read. A short one
    // keeps its line as it was. A text still taller than the screen scrolls.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 900);
    // The box's margins, icon and spacing, and a window frame's allowance.
    const int around = 16 + 32 + 16 + 16 + 2 * 16;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QFontMetrics metrics = textLabel->fontMetrics();
    // At most 60 average characters, less on a narrow screen, but never under 20. With 7-pixel
    // characters and a 16-pixel scroll bar, a screen 1600 wide gives 420, one 400 wide gives 400 -
    // 112 - 16 = 272, and one 200 wide gives 140.
    const int widest = std::max(metrics.averageCharWidth() * 20,
                                std::min(metrics.averageCharWidth() * 60, room.width() - around - scrollBar));
    QWidget *shown = textLabel;
    // The unwrapped text is measured with its own line breaks, so its longest line decides.
    if (metrics.boundingRect(QRect(), Qt::TextExpandTabs, text).width() > widest) {
        textLabel->setWordWrap(true);
        textLabel->setFixedWidth(widest);
        // The title bar, margins and the row of buttons, with room to spare.
        const int tallest = room.height() - 16 - 16 - 12 - 4 * metrics.height() - 2 * 16;
        if (textLabel->heightForWidth(widest) > tallest) {
            auto *scroll = new QScrollArea(this);
            scroll->setObjectName(QStringLiteral("scrolledText"));
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // The scroll area does not resize its widget, so the label needs its full wrapped
            // height set here.
            textLabel->setFixedHeight(textLabel->heightForWidth(widest));
            scroll->setWidget(textLabel);
            // The bar is always shown, so its width is added to leave the text the full `widest`;
            // the height never falls below one line.
            scroll->setFixedSize(widest + scrollBar, std::max(tallest, metrics.height()));
            shown = scroll;
        }
    }

    auto *message = new QHBoxLayout;
    message->setSpacing(16);
    message->addWidget(iconLabel);
    message->addWidget(shown, 1);

    buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    // The box follows its layout's size hint, so it grows as buttons are added after construction.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(16);
    layout->addLayout(message);
    layout->addLayout(buttonRow);
}

QPushButton *MessageBox::addButton(const QString &text, Result result)
{
    auto *button = new QPushButton(text, this);
    // An auto-default button would become the default on taking the focus; this way Enter stays
    // with the one given to setDefaultButton().
    button->setAutoDefault(false);
    button->setMinimumWidth(75);
    // Inserted before the last stretch, so the buttons stand in the order added, centred between
    // the two stretches: the first goes to index 1, the second to index 2.
    buttonRow->insertWidget(buttonRow->count() - 1, button);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void MessageBox::setDefaultButton(QPushButton *button)
{
    button->setDefault(true);
    button->setFocus();
}

namespace {

struct Script {
    QList<MessageBox::Result> answers;
    QList<MessageBox::Shown> shown;
    QStringList surprises;
    bool scripted = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

void MessageBox::setNextAnswer(Result answer)
{
    script().answers.append(answer);
}

int MessageBox::pendingAnswers()
{
    return int(script().answers.size());
}

void MessageBox::setScripted(bool scripted)
{
    script().scripted = scripted;
}

bool MessageBox::isScripted()
{
    return script().scripted;
}

const QList<MessageBox::Shown> &MessageBox::shown()
{
    return script().shown;
}

QStringList MessageBox::surprises()
{
    return script().surprises;
}

void MessageBox::resetScript()
{
    // Scripted mode outlasts a reset; otherwise the next box would really open and wait for a
    // user.
    const bool scripted = script().scripted;
    script() = Script();
    script().scripted = scripted;
}

MessageBox::Shown MessageBox::describe() const
{
    Shown seen;
    seen.title = windowTitle();
    // Found by object name at any depth, so a text inside the scroll area is found as well.
    if (auto *text = findChild<QLabel *>(QStringLiteral("text")))
        seen.text = text->text();
    if (auto *icon = findChild<QLabel *>(QStringLiteral("icon")))
        seen.hasIcon = !icon->pixmap().isNull();
    for (QPushButton *button : findChildren<QPushButton *>())
        seen.buttons.append(button->text());
    return seen;
}

// Empty means the box has to be shown for real. Otherwise the box is recorded and the next queued
// answer taken, or, with none queued, it is noted as a surprise and answered as Escape would.
std::optional<MessageBox::Result> MessageBox::scriptedAnswer()
{
    Script &answers = script();
    if (answers.answers.isEmpty() && !answers.scripted)
        return std::nullopt;
    answers.shown.append(describe());
    if (!answers.answers.isEmpty())
        return answers.answers.takeFirst();
    answers.surprises.append(windowTitle() + QStringLiteral(": ") + answers.shown.last().text);
    return escapeResult;
}

void MessageBox::centreOnScreen()
{
    // The size has to be settled before the box can be centred by it.
    adjustSize();
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Centred in the room the screen leaves, its top left never off it.
        const QRect room = screen->availableGeometry();
        QRect frame = geometry();
        frame.moveCenter(room.center());
        // For a room from 0 to 999 and a box 1200 wide, centring gives a left edge of -100, which
        // becomes 0.
        move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
    }
}

MessageBox::Result MessageBox::run()
{
    if (const std::optional<Result> answer = scriptedAnswer())
        return *answer;
    centreOnScreen();
    return Result(exec());
}

// The box deletes itself on both paths, so it must have been created with new and not be used by
// the caller afterwards.
void MessageBox::showWithoutWaiting()
{
    // Nobody waits for the result, so the scripted answer is used up and dropped.
    if (scriptedAnswer()) {
        deleteLater();
        return;
    }
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    centreOnScreen();
    open();
}

void MessageBox::keyPressEvent(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            // The mnemonic of "&Yes" is Alt+Y; comparing its key alone lets a plain Y press the
            // button. A text without "&" has no mnemonic and is passed over.
            if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(event->key())) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

// QDialog would end with its own Rejected code here, which run() would then cast to a Result the
// caller did not choose.
void MessageBox::reject()
{
    // Escape and the box's own close button.
    done(escapeResult);
}

// Enter confirms, as Yes is the default button, while Escape or closing the box counts as No.
bool confirmClose(QWidget *parent)
{
    MessageBox box(parent, QStringLiteral("Confirm"), MessageBox::tr("Deseja realmente sair?"),
                   QStyle::SP_MessageBoxQuestion);
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), MessageBox::Yes);
    box.addButton(QStringLiteral("&No"), MessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeResult(MessageBox::No);
    return box.run() == MessageBox::Yes;
}

namespace {

// An error box's one button, which Escape answers too.
void giveOkButton(MessageBox &box)
{
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), MessageBox::Ok));
    // Cancel tells a dismissed box from one answered with OK, though both error functions ignore
    // the result.
    box.setEscapeResult(MessageBox::Cancel);
}

} // namespace

void showErrorBox(QWidget *parent, const QString &title, const QString &message)
{
    MessageBox box(parent, title, withClosingPeriod(message), QStyle::SP_MessageBoxCritical);
    giveOkButton(box);
    box.run();
}

void showErrorBoxWithoutWaiting(QWidget *parent, const QString &title, const QString &message)
{
    auto *box = new MessageBox(parent, title, withClosingPeriod(message), QStyle::SP_MessageBoxCritical);
    giveOkButton(*box);
    box->showWithoutWaiting();
}

QString withClosingPeriod(const QString &message)
{
    // Compared by character code: letters and digits come after "." and get a period, so "Erro 5"
    // becomes "Erro 5."; a text ending in ".", "!" or ")" is left as it is.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
