// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plan.h"

namespace cli {

// Starts from what the options ask and, when the file keeps a plan, lays the given options over a
// copy of it field by field, so that an option left out never overwrites a kept value.
void fileEffort(const EffortOutput &given, const Options &options, const estimate::EffortPlan &kept, EffortOutput &out)
{
    out = given;
    if (kept.empty())
        return;
    estimate::EffortPlan plan = kept;
    const Options::Given &set = options.given;
    if (set.rate) {
        plan.rate = options.plan.rate;
        plan.typedRate = options.plan.typedRate;
    }
    estimate::Workload &workload = plan.workload;
    if (set.hoursPerDay)
        workload.hoursPerDay = options.plan.workload.hoursPerDay;
    if (set.hoursPerMonth)
        workload.hoursPerMonth = options.plan.workload.hoursPerMonth;
    if (set.costPerHour)
        workload.costPerHour = options.plan.workload.costPerHour;
    // A cost given alone is taken in the file's currency.
    if (set.currency)
        workload.currency = options.plan.workload.currency;
    if (given.calibration) {
        plan.calibration = *given.calibration;
        plan.calibrationSource = options.plan.calibrationSource;
    }
    out.plan = std::move(plan);
    out.atRate = true;
    out.headline = true;
    // Taken only once the plan has moved into `out`, as an address inside the local `plan` would
    // dangle; a calibration that came with `given` stays the one pointed at.
    if (!out.calibration && out.plan.calibration)
        out.calibration = &*out.plan.calibration;
}

} // namespace cli
