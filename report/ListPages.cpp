// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ListPages.h"

#include "report/PageGeometry.h"
#include "report/Style.h"
#include "report/TextLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace report {

namespace {

// Lists actors and use cases as tables over as many pages as they need, in two stages. The
// constructor builds each table as blocks, a height with a drawing function, and stacks them
// downwards, opening a page when the next block would pass the bottom. What a page keeps is pairs
// of a y and a drawing function, so the number of pages is known before anything is painted.
// paint() then replays one page's pairs between its heading and its footer.
constexpr qreal listNameLine = 11;
constexpr qreal listNoteLine = 9;
constexpr int listNameLines = 3;
constexpr int listNoteLines = 2;
constexpr qreal classColumn = 80;
constexpr qreal weightColumn = 40;

} // namespace

// `data` is kept by reference and must outlive the object; `inventory` is read only here, since
// the drawing functions hold copies of what they show.
ListPages::ListPages(const Data &data, const estimate::Inventory &inventory, int pagesBefore)
    : data(data)
    , pagesBefore(pagesBefore)
{
    // An empty inventory leaves no pages: count() gives 0 and paint() has no valid index.
    if (inventory.empty())
        return;
    // Room for the wrapped note and a line for the page number; of the 6 points, 4 go above the
    // note and 2 below it. It must be set before section(), which fills pages down to `bottom`.
    footerHeight = wrappedHeight(contentWidth, listNote.text(), font(7)) + listNoteLine + 6;
    bottom = pageHeight - marginBottom - footerHeight - 6;
    newPage();
    if (!inventory.actors.empty())
        section(QCoreApplication::translate("ReportPage", "Atores"), estimate::actorRule,
                QCoreApplication::translate("ReportPage", "Interface"), 165, actorRows(inventory),
                actorTotals(inventory), actorWeightSum(inventory));
    if (!inventory.useCases.empty())
        section(QCoreApplication::translate("ReportPage", "Casos de uso (método %1)")
                    .arg(QString::fromStdString(estimate::translated(method(data).name))),
                estimate::useCaseRule, QCoreApplication::translate("ReportPage", "Transações"), 60,
                useCaseRows(data, inventory), useCaseTotals(inventory), useCaseWeightSum(data, inventory));
}

void ListPages::newPage()
{
    pages.emplace_back();
    y = marginTop + 22;
    // Inside a table the new page first repeats its title and header; y must be reset before, as
    // they are placed from it.
    if (continued)
        continued();
}

void ListPages::keep(qreal height)
{
    // The second test stops a block taller than a page from leaving an empty page behind: at the
    // top of a page it stays where it is.
    if (y + height > bottom && y > marginTop + 22)
        newPage();
}

void ListPages::place(const Block &block)
{
    keep(block.height);
    pages.back().emplace_back(y, block.draw);
    y += block.height;
}

void ListPages::section(const QString &title, const char *ruleSentence, const QString &whatTitle, qreal whatWidth,
                        const std::vector<ListRow> &rows, const QString &totals, const QString &weightSum)
{
    const qreal nameWidth = contentWidth - whatWidth - classColumn - weightColumn;
    const std::array<qreal, 4> widths {nameWidth, whatWidth, classColumn, weightColumn};
    // Holds `widths` by value because the blocks call it from paint(), after section() has
    // returned. Four widths mean at most four texts.
    const auto cells = [widths](QPainter &p, qreal top, const QStringList &texts, const QFont &f, const QColor &color) {
        qreal x = marginX;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const qreal width = widths[std::size_t(i)];
            const QString shown = QFontMetricsF(f).elidedText(texts[i], Qt::ElideRight, width - 8);
            drawLine(p, QRectF(x + 4, top, width - 8, rowHeight), shown, f, color,
                     i == 0 || i == 1 ? Qt::AlignLeft : Qt::AlignRight);
            x += width;
        }
    };
    const Block heading {16, [title](QPainter &p, qreal top) {
                             drawLine(p, QRectF(marginX, top, contentWidth, 14), title, font(10, true), accent);
                         }};
    const QString ruleText = QString::fromStdString(estimate::translated(ruleSentence));
    const Block ruleBlock {wrappedHeight(contentWidth, ruleText, font(7)) + 4, [ruleText](QPainter &p, qreal top) {
                               p.setFont(font(7));
                               p.setPen(muted);
                               p.drawText(QRectF(marginX, top, contentWidth, pageHeight),
                                          Qt::AlignLeft | Qt::TextWordWrap, ruleText);
                           }};
    const QStringList headerTexts {QCoreApplication::translate("ReportPage", "Nome"), whatTitle,
                                   QCoreApplication::translate("ReportPage", "Classe"),
                                   QCoreApplication::translate("ReportPage", "Peso")};
    const Block header {rowHeight, [cells, headerTexts](QPainter &p, qreal top) {
                            p.fillRect(QRectF(marginX, top, contentWidth, rowHeight), headerFill);
                            cells(p, top, headerTexts, font(8, true), muted);
                        }};

    std::vector<Block> items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ListRow &row = rows[i];
        const QStringList name = fitted(row.name, font(8), nameWidth - 8, listNameLines);
        QStringList notes;
        for (const QString &note : {row.byHand, row.boundary})
            if (!note.isEmpty())
                notes << fitted(note, font(7), contentWidth - 16, listNoteLines);
        // A row's height follows its lines: two name lines and one note line take 2 × 11 + 9 + 3 =
        // 34 points. With no name line, room for one is still kept.
        const qreal height
            = qreal(std::max<qsizetype>(name.size(), 1)) * listNameLine + qreal(notes.size()) * listNoteLine + 3;
        const bool striped = i % 2 == 1;
        // Capturing by value copies the row itself, though `row` is a reference; `rows` need not
        // outlive the constructor.
        items.push_back(
            {height, [=](QPainter &p, qreal top) {
                 if (striped)
                     p.fillRect(QRectF(marginX, top, contentWidth, height), stripeFill);
                 cells(p, top - 1, {QString(), row.what, row.className, row.weight}, font(8), ink);
                 for (qsizetype line = 0; line < name.size(); ++line)
                     drawLine(p, QRectF(marginX + 4, top + qreal(line) * listNameLine, nameWidth - 8, listNameLine),
                              name[line], font(8), ink);
                 const qreal notesTop = top + qreal(std::max<qsizetype>(name.size(), 1)) * listNameLine;
                 for (qsizetype line = 0; line < notes.size(); ++line)
                     drawLine(
                         p,
                         QRectF(marginX + 12, notesTop + qreal(line) * listNoteLine, contentWidth - 16, listNoteLine),
                         notes[line], font(7), muted);
             }});
    }
    const QStringList totalTexts {totals, QString(), QString(), weightSum};
    // The 14 points beyond the row are the gap before the next table.
    const Block total {rowHeight + 14, [cells, totalTexts](QPainter &p, qreal top) {
                           p.setPen(QPen(rule, 0.6));
                           p.drawLine(QPointF(marginX, top), QPointF(marginX + contentWidth, top));
                           cells(p, top, totalTexts, font(8, true), ink);
                       }};

    // The heading, the rule and the header stay with the first item.
    keep(heading.height + ruleBlock.height + header.height + (items.empty() ? 0 : items.front().height));
    // `continued` is still empty here, so a page opened for a new table does not start with a
    // continuation title.
    place(heading);
    place(ruleBlock);
    place(header);
    const QString again = QCoreApplication::translate("ReportPage", "%1 (continuação)").arg(title);
    // Adds to the page directly instead of through place(), which could open another page and end
    // up back here.
    continued = [this, again, header] {
        pages.back().emplace_back(y, [again](QPainter &p, qreal top) {
            drawLine(p, QRectF(marginX, top, contentWidth, 14), again, font(10, true), accent);
        });
        y += 16;
        pages.back().emplace_back(y, header.draw);
        y += header.height;
    };
    for (const Block &item : items)
        place(item);
    // Cleared before the total, so a total that falls on a new page comes without the repeated
    // title and header, and the next table does not inherit them.
    continued = nullptr;
    place(total);
}

void ListPages::paint(QPainter &p, int index) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString heading = QCoreApplication::translate("ReportPage", "Atores e casos de uso");
    const QFont headingFont = font(11, true);
    const qreal headingWidth = QFontMetricsF(headingFont).horizontalAdvance(heading);
    drawLine(p, QRectF(marginX, marginTop, contentWidth, 15), heading, headingFont, ink);
    // The project's title gets what the heading leaves, less a gap of 16, and is shortened in the
    // middle.
    const qreal titleWidth = contentWidth - headingWidth - 16;
    drawLine(p, QRectF(marginX + headingWidth + 16, marginTop, titleWidth, 15),
             QFontMetricsF(font(9)).elidedText(title(data), Qt::ElideMiddle, titleWidth), font(9), muted,
             Qt::AlignRight);
    p.setPen(QPen(accent, 1.2));
    p.drawLine(QPointF(marginX, marginTop + 17), QPointF(marginX + contentWidth, marginTop + 17));

    for (const auto &[top, draw] : pages[std::size_t(index)])
        draw(p, top);

    // The marks explained, and where the page stands, on the bottom margin.
    const qreal footerTop = pageHeight - marginBottom - footerHeight;
    p.setPen(QPen(rule, 0.6));
    p.drawLine(QPointF(marginX, footerTop), QPointF(marginX + contentWidth, footerTop));
    p.setFont(font(7));
    p.setPen(muted);
    p.drawText(QRectF(marginX, footerTop + 4, contentWidth, pageHeight), Qt::AlignLeft | Qt::TextWordWrap,
               listNote.text());
    // `index` counts from 0 within the list: with 3 pages before and 2 here, index 0 prints 4 of
    // 5.
    drawLine(p, QRectF(marginX, pageHeight - marginBottom - listNoteLine, contentWidth, listNoteLine),
             pageNumber(index + pagesBefore + 1, count() + pagesBefore), font(7), muted, Qt::AlignRight);
    p.restore();
}

} // namespace report
