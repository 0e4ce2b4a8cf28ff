// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

class QMenu;

// Result field: only the program sets its text. The user reads it in full
// contrast on the read-only background, selects it with the mouse and copies it
// (Ctrl+C or its one-entry context menu); it takes the focus on a click only,
// never by Tab. A stale result is marked: italic text and a corner triangle.
class ResultField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ResultField(QWidget *parent = nullptr);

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
