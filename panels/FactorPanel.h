// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table of rated factors, each rating 0 to 5 weighted into its row's result:
// the environmental factors (EFator) and the technical factors (TFator).

#include "estimate/estimate.h"

#include <QGroupBox>

#include <span>

#include <array>
#include <cassert>
#include <vector>

struct FactorRow;
class ResultField;
class SpinEdit;

class FactorPanel : public QGroupBox
{
    Q_OBJECT
public:
    // "Atribuir valores para os fatores de Complexidade Ambiental (FCA)", F1 to F8.
    static FactorPanel *environmental(QWidget *parent);
    // "Atribuir valores para os fatores de Complexidade Técnica (FCT)", T01 to T13.
    static FactorPanel *technical(QWidget *parent);

    std::vector<SpinEdit *> ratings; // in the factors' order
    std::vector<ResultField *> values; // each rating weighted

    // Why each rating is what it is, told in its help; empty when none was given.
    const QString &reason(std::size_t row) const { return reasons[row]; }
    void setReason(std::size_t row, const QString &reason);

    // Commits each rating's field, then gives the ratings.
    template <std::size_t N> std::array<std::int32_t, N> committedRatings() const
    {
        assert(ratings.size() == N);
        std::array<std::int32_t, N> committed {};
        for (std::size_t i = 0; i < N; ++i)
            committed[i] = commit(i);
        return committed;
    }
    // The ratings the fields would commit to, leaving their texts as they are.
    template <std::size_t N> std::array<std::int32_t, N> currentRatings() const
    {
        assert(ratings.size() == N);
        std::array<std::int32_t, N> current {};
        for (std::size_t i = 0; i < N; ++i)
            current[i] = valueOf(i);
        return current;
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Layout;
    FactorPanel(QWidget *parent, const Layout &layout);
    std::int32_t commit(std::size_t row) const;
    std::int32_t valueOf(std::size_t row) const;

    std::vector<QString> reasons;
    std::span<const FactorRow> rows;
};
