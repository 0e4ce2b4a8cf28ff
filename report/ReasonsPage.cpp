// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReasonsPage.h"

#include "report/PageWriter.h"
#include "report/Style.h"
#include "report/TextLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <vector>

namespace report {

namespace {

// Decides whether an estimate needs a second page and lays that page out. notesFitFirstPage is the
// one test for the notes: firstPageNotes uses it to choose between the whole line and a cut one,
// notesOnSecondPage to bring the full text here, so the two pages agree. SecondPage moves the
// inherited `y` down as it writes; the notes come first but are given only the height left after
// reasonsHeight, which keeps the table's place. secondPageEnd runs the same drawing on a throwaway
// picture to learn where it stops.
constexpr int reasonLines = 3; // the most a reason takes; 21 of them still fit a page

// F1..F8 then T01..T13, as the reasons are kept.
const estimate::Factor &ratedFactor(std::size_t i)
{
    // The split falls where the environmental ratings end: with eight of them, 7 is the last
    // environmental factor and 10 gives technical index 2, T03.
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    return i < environmental ? estimate::environmentalFactors[i] : estimate::technicalFactors[i - environmental];
}

// Must split the index exactly as ratedFactor does, or a reason would stand beside another
// factor's rating.
std::int32_t ratingOf(const Data &data, std::size_t i)
{
    constexpr std::size_t environmental = std::tuple_size_v<estimate::EnvironmentalRatings>;
    return i < environmental ? data.inputs.environmental[i] : data.inputs.technical[i - environmental];
}

QString notesPointer()
{
    return QCoreApplication::translate("ReportPage", " (na íntegra na página 2)");
}

QString notesLine(const Data &data)
{
    return QCoreApplication::translate("ReportPage", "Notas: %1").arg(fromUtf8(data.properties.notes).simplified());
}

// The first page's notes: two lines of its width at most.
bool notesFitFirstPage(const Data &data)
{
    const QFont f = font(8);
    // Half a point of slack absorbs rounding without letting in a third line: at a spacing of 9.2
    // the limit is 18.9, and three lines take 27.6.
    return wrappedHeight(contentWidth, notesLine(data), f) <= 2 * QFontMetricsF(f).lineSpacing() + 0.5;
}

// The second page: the notes in full when the first had no room for them, then
// the ratings' reasons, each beside its factor and rating.
class SecondPage : PageWriter
{
public:
    using PageWriter::PageWriter;
    // Returns where its sections end; `numbered`: it writes its page's number.
    qreal draw(int number, int count, bool numbered);

private:
    void notes(qreal bottom);
    void reasons();
    qreal reasonsHeight() const;
};

// Predicts the height reasons() will take, before anything is drawn, so that draw can hold it back
// from the notes. Widths, line limit and row heights here have to follow reasons(): the 280 is its
// 238 + 34 columns plus 8 of padding.
qreal SecondPage::reasonsHeight() const
{
    if (!hasReasons(data))
        return 0;
    const QFont f = font(8);
    const qreal lineHeight = QFontMetricsF(f).lineSpacing();
    qreal height = 16 + rowHeight;
    for (const std::string &reason : data.reasons)
        if (!reason.empty()) {
            const QStringList lines = wrappedLines(fromUtf8(reason).simplified(), f, contentWidth - 280, reasonLines);
            height += std::max<qreal>(rowHeight, lineHeight * qreal(lines.size()) + 3);
        }
    return height + 12;
}

// Paragraph by paragraph, as typed; what the page cannot hold ends in "…".
void SecondPage::notes(qreal bottom)
{
    heading(QCoreApplication::translate("ReportPage", "Notas"));
    const QFont f = font(9);
    const qreal lineHeight = QFontMetricsF(f).lineSpacing();
    // Whole lines only: 100 points at a line height of 11 give 9. At least one line, even when the
    // reasons leave no height.
    int room = std::max(1, int((bottom - y) / lineHeight));
    for (const QString &paragraph : fromUtf8(data.properties.notes).split(QLatin1Char('\n'))) {
        if (room <= 0)
            break;
        const QString simple = paragraph.simplified();
        if (simple.isEmpty()) {
            y += lineHeight / 2;
            continue;
        }
        const QStringList lines = fitted(simple, f, contentWidth, room);
        for (const QString &line : lines) {
            text(QRectF(marginX, y, contentWidth, lineHeight), line, f, ink);
            y += lineHeight;
        }
        room -= int(lines.size());
    }
    y += 12;
}

void SecondPage::reasons()
{
    heading(QCoreApplication::translate("ReportPage", "Motivos das notas"));
    const std::vector<Column> columns {{238, Qt::AlignLeft}, {34, Qt::AlignRight}, {contentWidth - 272, Qt::AlignLeft}};
    row(marginX, y, columns,
        {QCoreApplication::translate("ReportPage", "Fator"), QCoreApplication::translate("ReportPage", "Nota"),
         QCoreApplication::translate("ReportPage", "Motivo")},
        RowKind::Header, false);
    y += rowHeight;
    const QFont f = font(8);
    const qreal lineHeight = QFontMetricsF(f).lineSpacing();
    const qreal reasonWidth = columns[2].width - 8;
    bool striped = false;
    for (std::size_t i = 0; i < data.reasons.size(); ++i) {
        if (data.reasons[i].empty())
            continue;
        const QStringList lines = wrappedLines(fromUtf8(data.reasons[i]).simplified(), f, reasonWidth, reasonLines);
        // A short reason keeps the normal row height; a longer one can grow it, three lines of 9.2
        // asking for 30.6 with 1.5 above and below.
        const qreal height = std::max<qreal>(rowHeight, lineHeight * qreal(lines.size()) + 3);
        if (striped)
            p.fillRect(QRectF(marginX, y, contentWidth, height), stripeFill);
        // Flipped only for rows drawn, so skipped ratings do not break the alternation.
        striped = !striped;
        const QString factor = QString::fromStdString(estimate::translated(ratedFactor(i).label));
        text(QRectF(marginX + 4, y, columns[0].width - 8, rowHeight),
             QFontMetricsF(f).elidedText(factor, Qt::ElideRight, columns[0].width - 8), f, ink);
        text(QRectF(marginX + columns[0].width + 4, y, columns[1].width - 8, rowHeight), integerText(ratingOf(data, i)),
             f, ink, Qt::AlignRight | Qt::AlignVCenter);
        for (qsizetype line = 0; line < lines.size(); ++line)
            text(QRectF(marginX + columns[0].width + columns[1].width + 4, y + 1.5 + lineHeight * qreal(line),
                        reasonWidth, lineHeight),
                 lines[line], f, ink);
        y += height;
    }
}

qreal SecondPage::draw(int number, int count, bool numbered)
{
    // Saved so that the render hint set here does not stay on the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    pageTitle();
    const qreal bottom = pageHeight - marginBottom - 12;
    if (notesOnSecondPage(data))
        notes(bottom - reasonsHeight());
    if (hasReasons(data))
        reasons();
    if (numbered)
        text(QRectF(marginX, pageHeight - marginBottom - 9, contentWidth, 9), pageNumber(number, count), font(7), muted,
             Qt::AlignRight | Qt::AlignVCenter);
    p.restore();
    return y;
}

} // namespace

// Half open: `to` itself is not looked at, and an empty span gives false. The caller keeps from <=
// to <= the number of reasons, since the iterators are not checked.
bool hasReasons(const Data &data, std::size_t from, std::size_t to)
{
    return std::any_of(data.reasons.begin() + std::ptrdiff_t(from), data.reasons.begin() + std::ptrdiff_t(to),
                       [](const std::string &reason) { return !reason.empty(); });
}

bool hasReasons(const Data &data)
{
    return hasReasons(data, 0, data.reasons.size());
}

bool notesOnSecondPage(const Data &data)
{
    return !data.properties.notes.empty() && !notesFitFirstPage(data);
}

bool hasSecondPage(const Data &data)
{
    return hasReasons(data) || notesOnSecondPage(data);
}

QString firstPageNotes(const Data &data)
{
    if (data.properties.notes.empty())
        return {};
    QString line = notesLine(data);
    if (notesFitFirstPage(data))
        return line;
    const QFontMetricsF metrics(font(8));
    const QString pointer = notesPointer();
    // Room for the pointer is set aside before cutting, so the pointer stays whole: one 90 wide
    // leaves contentWidth - 92 for the notes.
    return metrics.elidedText(line, Qt::ElideRight, contentWidth - metrics.horizontalAdvance(pointer) - 2) + pointer;
}

qreal paintSecondPage(QPainter &painter, const Data &data, int number, int count, bool numbered)
{
    return SecondPage(painter, data).draw(number, count, numbered);
}

qreal secondPageEnd(const Data &data)
{
    // The picture only records, so nothing reaches a page. It is declared before the painter so
    // that it outlives it.
    QPicture trial;
    QPainter painter(&trial);
    return SecondPage(painter, data).draw(2, 2, false);
}

} // namespace report
