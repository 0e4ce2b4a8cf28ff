// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's 27 inputs in the order of estimate::Inputs: the six counts, then
// the eight environmental ratings and the thirteen technical ones, as the edit
// history, the model and the tests walk them.

#include <array>

class CountPanel;
class FactorPanel;
class SpinEdit;

std::array<SpinEdit *, 27> inputFieldsInOrder(const CountPanel &actors, const CountPanel &useCases,
                                              const FactorPanel &environmental, const FactorPanel &technical);
