// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/FactorPanel.h"

#include "panels/Rows.h"
#include "widgets/Help.h"
#include "widgets/SpinEdit.h"

#include <span>

// Builds a table of rated factors from one of two fixed layouts, and keeps a reason beside each
// rating for its help. A static factory picks the layout, and the constructor turns it into
// widgets and keeps the row positions, which paintEvent needs again at every repaint. One row
// index runs through ratings, values, reasons and rows, so their order must stay the same. Ratings
// are read through commit or valueOf, which the header's templates call once for each row.
struct FactorPanel::Layout {
    const char *name;
    const char *caption;
    QRect geometry;
    const char *resultHeading; // "EFator"
    // Not owned: the panel keeps a copy of this span for painting, so the array behind it must
    // outlive the panel, as the constexpr tables below do.
    std::span<const FactorRow> rows;
    std::span<const estimate::Factor> factors;
};

namespace {

// One row a line, to read against the layout.
// clang-format off
constexpr FactorRow environmentalRows[] = {
    // label top, weight at, "X" at, "=" at, spin field, result field
    {36, {317, 33}, {352, 36}, {471, 34}, "SpinEdit7", {384, 29, 73, 22}, "Edit12", {496, 30, 121, 21}},
    {55, {317, 54}, {353, 55}, {471, 54}, "SpinEdit8", {384, 51, 73, 22}, "Edit13", {496, 51, 121, 21}},
    {75, {322, 77}, {352, 78}, {471, 76}, "SpinEdit9", {384, 73, 73, 22}, "Edit14", {496, 73, 121, 21}},
    {97, {317, 100}, {352, 100}, {471, 98}, "SpinEdit10", {384, 95, 73, 22}, "Edit15", {496, 95, 120, 21}},
    {117, {322, 121}, {352, 121}, {471, 119}, "SpinEdit11", {384, 117, 73, 22}, "Edit16", {496, 117, 120, 21}},
    {140, {321, 141}, {352, 141}, {471, 141}, "SpinEdit12", {384, 139, 72, 22}, "Edit17", {496, 139, 121, 21}},
    {162, {320, 164}, {352, 164}, {471, 162}, "SpinEdit13", {384, 161, 73, 22}, "Edit18", {496, 161, 121, 21}},
    {182, {320, 185}, {352, 185}, {471, 184}, "SpinEdit14", {384, 183, 73, 22}, "Edit19", {496, 183, 121, 21}},
};
// The order is the factors' order: index 0 is SpinEdit15 with Edit20, and index 12 is SpinEdit27
// with Edit32. Positions are written out because they follow no single step: the result fields
// mostly advance by 22, but by 21 from 95 to 116 and by 23 from 248 to 271.
constexpr FactorRow technicalRows[] = {
    // label top, weight at, "X" at, "=" at, spin field, result field
    {34, {317, 33}, {352, 36}, {471, 34}, "SpinEdit15", {386, 30, 73, 22}, "Edit20", {496, 29, 121, 21}},
    {55, {317, 54}, {353, 55}, {471, 54}, "SpinEdit16", {386, 52, 73, 22}, "Edit21", {496, 51, 121, 21}},
    {75, {317, 77}, {352, 78}, {471, 76}, "SpinEdit17", {386, 74, 73, 22}, "Edit22", {496, 73, 121, 21}},
    {98, {317, 100}, {352, 100}, {471, 98}, "SpinEdit18", {386, 96, 73, 22}, "Edit23", {496, 95, 120, 21}},
    {119, {317, 122}, {352, 122}, {471, 119}, "SpinEdit19", {386, 118, 73, 22}, "Edit24", {496, 116, 120, 21}},
    {140, {313, 143}, {352, 143}, {471, 141}, "SpinEdit20", {386, 140, 72, 22}, "Edit25", {496, 138, 121, 21}},
    {162, {313, 166}, {352, 166}, {471, 162}, "SpinEdit21", {386, 162, 73, 22}, "Edit26", {496, 160, 121, 21}},
    {184, {318, 188}, {352, 188}, {471, 184}, "SpinEdit22", {386, 184, 73, 22}, "Edit27", {496, 182, 121, 21}},
    {205, {318, 210}, {352, 210}, {471, 205}, "SpinEdit23", {386, 206, 73, 22}, "Edit28", {496, 204, 121, 21}},
    {226, {318, 231}, {352, 231}, {471, 226}, "SpinEdit24", {386, 228, 73, 22}, "Edit29", {496, 226, 121, 21}},
    {250, {318, 254}, {352, 254}, {472, 250}, "SpinEdit25", {386, 250, 73, 22}, "Edit30", {496, 248, 121, 21}},
    {274, {318, 276}, {352, 277}, {472, 274}, "SpinEdit26", {386, 272, 73, 22}, "Edit31", {496, 271, 121, 21}},
    {299, {318, 295}, {352, 296}, {472, 299}, "SpinEdit27", {386, 294, 73, 22}, "Edit32", {496, 293, 121, 21}},
};
// clang-format on

} // namespace

FactorPanel *FactorPanel::environmental(QWidget *parent)
{
    // The Layout is a temporary that ends with this statement; the panel may keep the rows span
    // because it points at the static table. A non-null parent owns the panel.
    return new FactorPanel(
        parent,
        {"GroupBox4",
         QT_TRANSLATE_NOOP("Panels", "Atribuir valores para os fatores de Complexidade Ambiental (FCA)"),
         {8, 145, 641, 209},
         QT_TRANSLATE_NOOP("Panels", "EFator"),
         environmentalRows,
         estimate::environmentalFactors});
}

FactorPanel *FactorPanel::technical(QWidget *parent)
{
    return new FactorPanel(
        parent,
        {"GroupBox5",
         QT_TRANSLATE_NOOP("Panels", "Atribuir valores para os fatores de Complexidade Técnica (FCT)"),
         {8, 353, 641, 321},
         QT_TRANSLATE_NOOP("Panels", "TFator"),
         technicalRows,
         estimate::technicalFactors});
}

FactorPanel::FactorPanel(QWidget *parent, const Layout &layout)
    : QGroupBox(panelText(layout.caption), parent)
    , rows(layout.rows)
{
    setObjectName(QString::fromLatin1(layout.name));
    setGeometry(layout.geometry);
    placeHeadings(this,
                  {{QT_TRANSLATE_NOOP("Panels", "Descrição"), {16, 16}},
                   {QT_TRANSLATE_NOOP("Panels", "Peso"), {312, 16}},
                   {QT_TRANSLATE_NOOP("Panels", "Valor"), {408, 16}},
                   {layout.resultHeading, {536, 16}}});
    // Sized before the rows are built because the callback below indexes it, and an empty vector
    // would be read out of range if help were asked for during building. Each entry starts as an
    // empty string, meaning no reason. The callback holds this, so it sees later changes but must
    // not outlive the panel.
    reasons.resize(layout.rows.size());
    FactorRows built = buildFactorRows(this, layout.rows, layout.factors, layout.resultHeading,
                                       [this](std::size_t row) { return reasons[row]; });
    ratings = std::move(built.ratings);
    values = std::move(built.results);
}

void FactorPanel::paintEvent(QPaintEvent *event)
{
    // The group box paints first, so that its own frame and title cannot cover the marks.
    QGroupBox::paintEvent(event);
    drawFactorMarks(this, rows);
}

void FactorPanel::setReason(std::size_t row, const QString &reason)
{
    // A null and an empty QString compare equal, so clearing a reason that was never set stops
    // here too.
    if (reasons[row] == reason)
        return;
    // Stored before the refresh, since the help callback reads the reason from here.
    reasons[row] = reason;
    refreshHelp(ratings[row]);
}

std::int32_t FactorPanel::commit(std::size_t row) const
{
    // The const covers the vector of pointers, not the fields, so this may still change a field's
    // text; valueOf leaves it alone.
    return ratings[row]->value();
}

std::int32_t FactorPanel::valueOf(std::size_t row) const
{
    return ratings[row]->committedValue();
}
