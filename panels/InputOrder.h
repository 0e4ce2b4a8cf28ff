// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator's panels, and the window's 27 inputs in the order of estimate::Inputs: the six counts, then
// the eight environmental ratings and the thirteen technical ones, as the edit
// history, the model and the tests walk them.

#include <array>

class ActorsPanel;
class CountPanel;
class FactorPanel;
class FactorResultPanel;
class PtucPanel;
class SpinEdit;
class UseCasesPanel;

std::array<SpinEdit *, 27> inputFieldsInOrder(const CountPanel &actors, const CountPanel &useCases,
                                              const FactorPanel &environmental, const FactorPanel &technical);

// The calculator's panels in keyboard order, as the window lays them out and its
// menus act on them.
struct CalculatorPanels {
    ActorsPanel *actors = nullptr;
    UseCasesPanel *useCases = nullptr;
    FactorPanel *environmental = nullptr;
    FactorResultPanel *fca = nullptr;
    FactorPanel *technical = nullptr;
    FactorResultPanel *fct = nullptr;
    PtucPanel *ptuc = nullptr;

    std::array<SpinEdit *, 27> inputFields() const;
};
