// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While the list of actors and use cases holds items, the six count fields show
// its totals per class and take no typing: the numbers the estimate computes
// with are the list's, and they look it: read-only, with the window's colour
// behind them, their tooltip saying why. A list may pass the bound of a typed count, so the fields
// then take any 32-bit count. An empty list gives the fields back to the keyboard.

#include <QObject>

class CountPanel;
class EstimateModel;

class CountsFromList : public QObject
{
    Q_OBJECT
public:
    // Follows `model`'s details from now on, in the two panels' count fields.
    CountsFromList(EstimateModel *model, CountPanel *actors, CountPanel *useCases, QObject *parent);

    // The count fields show the list's totals and take no typing.
    bool drivesCounts() const { return driving; }

private:
    void follow();

    EstimateModel *model;
    CountPanel *actors;
    CountPanel *useCases;
    bool driving = false;
};
