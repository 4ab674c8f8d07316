// The help document the build wrote, read back with poppler's tools: its
// contents page points to the right pages, it holds the pictures taken from
// the program, no word of its tables is broken across two lines of a cell, and its
// chapter on the calculation basics lists the program's own numbers.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>

#include "physics/FeuchteLuft.h"
#include "reference/Faelle.h"

namespace {

const QString kPdf = QStringLiteral(KAVERO_HELP_PDF);
const QString kHtml = QStringLiteral(KAVERO_HELP_HTML);

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " failed: " << p.readAllStandardError().constData();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pageText(int page) {
    const QString n = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                             QStringLiteral("-l"), n, kPdf, QStringLiteral("-")});
}

QString html() {
    QFile f(kHtml);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(kHtml);
    return QString::fromUtf8(f.readAll());
}

QString plain(const QString& fragment) {
    return QTextDocumentFragment::fromHtml(fragment).toPlainText().simplified();
}

QStringList matches(const QString& text, const QString& pattern) {
    QStringList out;
    const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(text); it.hasNext();) out << plain(it.next().captured(1));
    return out;
}

TEST(HelpDocument, ContentsListEveryChapterWithThePageItStartsOn) {
    const QStringList chapters = matches(html(), QStringLiteral("<h2[^>]*>(.*?)</h2>"));
    ASSERT_GE(chapters.size(), 10);
    const QString contents = pageText(1);
    ASSERT_TRUE(contents.contains(QStringLiteral("Inhalt")));
    for (const QString& title : chapters) {
        const QRegularExpression entry(
            QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$").arg(QRegularExpression::escape(title)),
            QRegularExpression::MultilineOption);
        const auto m = entry.match(contents);
        ASSERT_TRUE(m.hasMatch()) << "no entry for " << qPrintable(title);
        const int page = m.captured(1).toInt();
        EXPECT_TRUE(pageText(page).contains(title)) << qPrintable(title) << " is not on page " << page;
        // Page 1 holds the contents.
        if (page > 2) {
            EXPECT_FALSE(pageText(page - 1).contains(title)) << qPrintable(title) << " starts earlier";
        }
    }
}

// The five pages, the examples list, two chart windows and the report's first page.
TEST(HelpDocument, HoldsAPictureOfEveryPageTheExamplesListTheChartsAndTheReport) {
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kPdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two lines of heading, then one line per picture.
    EXPECT_EQ(lines.size() - 2, 9) << qPrintable(lines.join(QLatin1Char('\n')));
}

// The long words of the tables' cells, each part of a hyphenated word on its own.
QSet<QString> tableWords() {
    QSet<QString> words;
    static const QRegularExpression letters(QStringLiteral("[^\\p{L}]+"));
    for (const QString& cell : matches(html(), QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>")))
        for (const QString& w : cell.split(letters, Qt::SkipEmptyParts))
            if (w.size() >= 8) words.insert(w);
    return words;
}

TEST(HelpDocument, NoWordOfATableIsBrokenAcrossLines) {
    const QSet<QString> words = tableWords();
    ASSERT_TRUE(words.contains(QStringLiteral("Auslegungskonzentration")));
    // Line ends and starts, as the text reads in order.
    QStringList lines = run(QStringLiteral("pdftotext"), {kPdf, QStringLiteral("-")}).split(QLatin1Char('\n'));
    for (QString& l : lines) l = l.trimmed();
    QStringList broken;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& end = lines[i];
        const QString& start = lines[i + 1];
        for (const QString& w : words)
            for (qsizetype k = 2; k + 2 <= w.size(); ++k)
                if (end.endsWith(w.left(k)) && start.startsWith(w.mid(k)) &&
                    (end.size() == k || !end[end.size() - k - 1].isLetter()))
                    broken << end + QStringLiteral(" | ") + start;
    }
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(QLatin1Char('\n')));
}

const QString kGrundlagen = QStringLiteral("Rechengrundlagen und Genauigkeit");

// Every comparison of the reference tests is a row of the chapter's table.
TEST(HelpDocument, CalculationBasicsListEveryReferenceComparison) {
    QString text = plain(html());
    text.replace(QChar(0x2212), QLatin1Char('-'));
    ASSERT_TRUE(text.contains(kGrundlagen));
    const QString chapter = text.mid(text.lastIndexOf(kGrundlagen));
    for (const auto& liste : {referenz::saettigungsDruck(), referenz::feuchteGehalte(), referenz::feuchteschutz(),
                              referenz::luftrateSchulklasse(), referenz::co2Verlauf(), referenz::simuVerlauf(),
                              referenz::fensterStrom(), referenz::lueftungsEnde()}) {
        for (const auto& v : liste)
            EXPECT_TRUE(chapter.contains(QString::fromStdString(v.fall))) << v.fall << " is not in the chapter";
    }
}

// The text reads as written: no ligature stands for "fl" or "fi", so that a
// viewer's search finds "Schaltflächen".
TEST(HelpDocument, TextHasNoLigatures) {
    const QString text = run(QStringLiteral("pdftotext"), {kPdf, QStringLiteral("-")});
    ASSERT_TRUE(text.contains(QStringLiteral("Schaltfl\u00e4chen")));
    const auto ligatures = std::count_if(text.begin(), text.end(),
                                         [](QChar c) { return c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06; });
    EXPECT_EQ(ligatures, 0);
}

// In the PDF the chapter holds its two tables, and a row shows the number the
// program computes beside the reference.
TEST(HelpDocument, CalculationBasicsShowTheProgramsNumbers) {
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), kPdf, QStringLiteral("-")});
    const qsizetype start = text.lastIndexOf(kGrundlagen);
    ASSERT_GE(start, 0);
    const QString chapter = text.mid(start);
    for (const char* head : {"Festlegung", "Wirkung", "Referenz", "Abweichung"})
        EXPECT_TRUE(chapter.contains(QLatin1String(head))) << head;

    const auto komma = [](double v) {
        return QString::number(v, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    const QRegularExpression row(
        QStringLiteral("^\\s*S\u00e4ttigungsdampfdruck bei 20\\s+°C\\s+Pa\\s+(\\S+)\\s+(\\S+)"),
        QRegularExpression::MultilineOption);
    const auto m = row.match(chapter);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(chapter.left(4000));
    EXPECT_EQ(m.captured(1), komma(SaettDruck(SaettFormel::Magnus, 20)));
    EXPECT_EQ(m.captured(2), komma(referenz::saettigungHylandWexler(20)));
}

}  // namespace
