#pragma once

// While the list of actors and use cases holds items, the six count fields show
// its totals per class and take no typing: the numbers the estimate computes
// with are the list's. A list may pass the bound of a typed count, so the fields
// then take any 32-bit count. An empty list gives the fields back to the keyboard.

#include <QObject>

class MainWindow;

class CountsFromList : public QObject
{
    Q_OBJECT
public:
    // Follows the window's details from now on.
    explicit CountsFromList(MainWindow *window);

    // The count fields show the list's totals and take no typing.
    bool drivesCounts() const { return driving; }

private:
    void follow();

    MainWindow *window;
    bool driving = false;
};
