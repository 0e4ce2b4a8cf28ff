// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/InputOrder.h"

#include "panels/CountPanel.h"
#include "panels/FactorPanel.h"
#include "panels/UseCasesPanel.h"

#include <algorithm>
#include <cassert>

// Gathers four panels' spin fields into one array of borrowed pointers, where position alone
// identifies an input: 0-2 actors, 3-5 use cases, 6-13 environmental, 14-26 technical.
std::array<SpinEdit *, 27> inputFieldsInOrder(const CountPanel &actors, const CountPanel &useCases,
                                              const FactorPanel &environmental, const FactorPanel &technical)
{
    // Ratings are sized at run time, the array is not: 6 counts + 21 ratings fill its 27 places
    // exactly.
    assert(environmental.ratings.size() + technical.ratings.size() == 21);
    std::array<SpinEdit *, 27> spins {};
    auto out = std::copy(actors.counts.begin(), actors.counts.end(), spins.begin());
    out = std::copy(useCases.counts.begin(), useCases.counts.end(), out);
    out = std::copy(environmental.ratings.begin(), environmental.ratings.end(), out);
    std::copy(technical.ratings.begin(), technical.ratings.end(), out);
    return spins;
}

std::array<SpinEdit *, 27> CalculatorPanels::inputFields() const
{
    return inputFieldsInOrder(*actors, *useCases, *environmental, *technical);
}
