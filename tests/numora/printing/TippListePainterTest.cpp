#include "numora/printing/ui/TippListePainter.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using numora::TippListePainter;

namespace {

const std::vector<std::string> kList = {
    "Quellmars Lotto-Tipp für  08.01.2024", std::string(46, '~'), "",
    " 1. Quellmars Lotto-Tipp für :  3    7   22   38   45   n° CHANCE:  7",
    " 3.Quellmars Lotto-Tipp für :  1   12   23   34   45   n° CHANCE: 10"};

QImage whitePage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The leftmost and rightmost inked columns between two rows, -1 when blank.
std::pair<int, int> inkedColumns(const QImage& image, int top, int bottom) {
    int left = -1;
    int right = -1;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Pages of a PDF that Qt wrote: one "/Type /Page" object each.
int pdfPages(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = pdf.readAll();
    if (!bytes.startsWith("%PDF"))
        return -1;
    return static_cast<int>(
        QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

} // namespace

// The tip list painted the way the print preview and the printer get it.
class TippListePainterTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeListFitsOnePageAndStaysInsideIt() {
        QImage page = whitePage(800, 600);
        QPainter painter(&page);
        const QRectF inside(50, 40, 700, 520);
        QCOMPARE(TippListePainter(kList).paintPage(painter, inside, 0), qsizetype(kList.size()));
        painter.end();
        const auto [left, right] = inkedColumns(page, 0, page.height());
        QVERIFY(left >= 50 && right > left && right < 750);
        QCOMPARE(inkedColumns(page, 0, 40).first, -1);
    }

    // Narrow letters take as much room as wide ones, so the numbers of all
    // rows stand in the same columns.
    void theLettersTakeEqualRoom() {
        QImage page = whitePage(800, 200);
        QPainter painter(&page);
        const TippListePainter list({"WWWWWWWWWWWWWWWWWWWW", "iiiiiiiiiiiiiiiiiiil"});
        QCOMPARE(list.paintPage(painter, QRectF(0, 0, 800, 200), 0), qsizetype(2));
        painter.end();
        // The two lines lie one above the other; split the ink half way.
        const auto [wideTop, wideBottom] = [&page] {
            int top = -1, bottom = -1;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (isInk(page.pixel(x, y))) {
                        top = top < 0 ? y : top;
                        bottom = y;
                    }
            return std::pair{top, bottom};
        }();
        const int middle = (wideTop + wideBottom) / 2;
        const int wideEnd = inkedColumns(page, 0, middle).second;
        const int narrowEnd = inkedColumns(page, middle, page.height()).second;
        const int characterWidth = wideEnd / 20;
        QVERIFY2(
            std::abs(wideEnd - narrowEnd) < characterWidth,
            qPrintable(QString("W line ends at %1, i line at %2").arg(wideEnd).arg(narrowEnd)));
    }

    // A long translated header shrinks the font instead of running off the
    // paper.
    void aLineWiderThanThePageShrinksTheFont() {
        std::vector<std::string> list = kList;
        list[0] = std::string(150, 'M');
        QImage page = whitePage(700, 400);
        QPainter painter(&page);
        QCOMPARE(TippListePainter(list).paintPage(painter, QRectF(20, 20, 500, 360), 0),
                 qsizetype(list.size()));
        painter.end();
        const auto [left, right] = inkedColumns(page, 0, page.height());
        QVERIFY(left >= 20);
        QVERIFY2(right <= 520, qPrintable(QString::number(right)));
    }

    // Lines that do not fit go on the next page, none twice, none lost.
    void aLowPageTakesTheLinesThatFitAndTheRestFollows() {
        QImage page = whitePage(800, 1000);
        QPainter painter(&page);
        const TippListePainter list(kList);
        const qsizetype all = list.paintPage(painter, QRectF(0, 0, 800, 1000), 0);
        QCOMPARE(all, qsizetype(kList.size()));
        painter.end();

        QImage low = whitePage(800, 100);
        QPainter lowPainter(&low);
        const qsizetype firstPage = list.paintPage(lowPainter, QRectF(0, 0, 800, 50), 0);
        QVERIFY(firstPage > 0 && firstPage < all);
        const qsizetype secondPage = list.paintPage(lowPainter, QRectF(0, 0, 800, 50), firstPage);
        QVERIFY(secondPage > firstPage);
    }

    // Printing to a PDF goes through the printer as the preview's print does;
    // a list longer than a page continues on further pages.
    void printingToPdfWritesEveryPage() {
        testsupport::TempFolder folder;
        const auto print = [&folder](const std::vector<std::string>& lines, const char* name) {
            const QString file = QString::fromStdString((folder / name).string());
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            TippListePainter(lines).print(printer);
            return pdfPages(file);
        };
        QCOMPARE(print(kList, "short.pdf"), 1);
        std::vector<std::string> longList = kList;
        for (int row = 0; row < 150; ++row)
            longList.push_back(kList[3]);
        QVERIFY(print(longList, "long.pdf") >= 3);
    }
};

QTEST_MAIN(TippListePainterTest)
#include "TippListePainterTest.moc"
