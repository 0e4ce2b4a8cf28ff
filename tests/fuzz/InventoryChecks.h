// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every list a reader hands back must hold, whichever reader it came from.

#include "estimate/inventory.h"

inline bool transactionsWithinTheRule(const estimate::Inventory &inventory)
{
    for (const estimate::UseCase &useCase : inventory.useCases)
        if (useCase.transactions < estimate::fewestTransactions || useCase.transactions > estimate::mostTransactions)
            return false;
    return true;
}
