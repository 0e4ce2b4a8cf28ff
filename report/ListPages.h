// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pages that list the estimate's actors and use cases one by one, with their
// class and weight and the rule, after every other page of the report.

#include "report/Texts.h"

#include "estimate/inventory.h"

#include <QtGlobal>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace report {

// The list laid out once into pages of blocks; each page is then painted on its own.
class ListPages
{
public:
    // `pagesBefore`: the report's pages before the list, for the page numbers.
    ListPages(const Data &data, const estimate::Inventory &inventory, int pagesBefore);
    int count() const { return int(pages.size()); }
    void paint(QPainter &p, int index) const;

private:
    using Draw = std::function<void(QPainter &, qreal top)>;
    struct Block {
        qreal height;
        Draw draw;
    };
    void section(const QString &title, const char *ruleSentence, const QString &whatTitle, qreal whatWidth,
                 const std::vector<ListRow> &rows, const QString &totals, const QString &weightSum);
    void newPage();
    void place(const Block &block);
    // Room for `height` on this page, or a new one.
    void keep(qreal height);

    const Data &data;
    int pagesBefore;
    qreal footerHeight = 0;
    qreal bottom = 0;
    qreal y = 0;
    std::vector<std::vector<std::pair<qreal, Draw>>> pages;
    std::function<void()> continued; // what a page that continues a table starts with
};

} // namespace report
