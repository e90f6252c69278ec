#include "cli/RowWriter.h"
#include "store/ReportRow.h"

#include <QTest>
#include <cstdio>

using namespace lexo;
using namespace lexo::cli;

namespace {

// What a writer put on its stream, read back.
class Captured
{
public:
    Captured()
        : m_file(std::tmpfile())
    {
    }
    ~Captured()
    {
        if (m_file)
            std::fclose(m_file);
    }
    Captured(const Captured &) = delete;
    Captured &operator=(const Captured &) = delete;

    std::FILE *file() const { return m_file; }
    QByteArray bytes() const
    {
        QByteArray all;
        std::rewind(m_file);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            all.append(buffer, qsizetype(n));
        return all;
    }

private:
    std::FILE *m_file;
};

// Rows with everything a format escapes or quotes, and text around it.
ReportRows trickyRows(int count)
{
    const QString phrases[] = {
        u"word"_qs,
        u"two words"_qs,
        u"comma,inside"_qs,
        u"\"quoted\""_qs,
        u"tab\there"_qs,
        u"line\r\nend"_qs,
        u"back\\slash"_qs,
        u"\u0628\u0647 \u200C\u0627"_qs,
        u"\U0001F600"_qs,
        QString(QChar(0xD800)) + u"lone"_qs,
        u"end"_qs + QChar(0xDBFF),
        QString(),
    };
    ReportRows rows;
    for (int i = 0; i < count; ++i) {
        const QString &phrase = phrases[std::size_t(i) % std::size(phrases)];
        rows.append(ReportRow { rankCaption(i + 1), i >= int(std::size(phrases)) ? phrase + QString::number(i) : phrase,
            QString::number(count - i) });
    }
    return rows;
}

} // namespace

class TestRowWriter : public QObject
{
    Q_OBJECT

private slots:
    void rowByRowIsWhatBatchesWrite_data();
    void rowByRowIsWhatBatchesWrite();
    void lineFormatBytes();
};

void TestRowWriter::rowByRowIsWhatBatchesWrite_data()
{
    QTest::addColumn<OutputFormat>("format");
    QTest::addColumn<int>("rows");
    for (const auto &[name, format] : { std::pair { "lines", OutputFormat::Lines },
             std::pair { "tsv", OutputFormat::Tsv }, std::pair { "json", OutputFormat::Json } }) {
        // One row, one of each kind, and enough rows that the gathered text
        // and bytes are handed on many times over.
        for (const int rows : { 0, 1, 12, 30'000 })
            QTest::addRow("%s, %d rows", name, rows) << format << rows;
    }
}

void TestRowWriter::rowByRowIsWhatBatchesWrite()
{
    QFETCH(OutputFormat, format);
    QFETCH(int, rows);
    const ReportRows all = trickyRows(rows);

    // The batch form, with the rows in batches of 4,096 as the pass hands them.
    Captured batches;
    {
        RowWriter writer(format, batches.file());
        writer.begin();
        for (qsizetype at = 0; at < all.size(); at += 4096)
            writer.write(all.mid(at, 4096));
        writer.finish();
    }
    QByteArray expected = format == OutputFormat::Json ? QByteArray("[") : QByteArray();
    for (qsizetype at = 0; at < all.size(); at += 4096)
        expected += RowWriter::encode(format, all.mid(at, 4096), at == 0);
    if (format == OutputFormat::Json)
        expected += all.isEmpty() ? "]\n" : "\n]\n";
    QCOMPARE(batches.bytes(), expected);

    // Row by row, with a batch in the middle: the same bytes.
    Captured single;
    {
        RowWriter writer(format, single.file());
        QVERIFY(writer.takesSingleRows());
        writer.begin();
        const qsizetype middle = all.size() / 2;
        for (qsizetype i = 0; i < middle; ++i)
            writer.writeRow(i + 1, all[i].phrase, all[i].count);
        if (middle < all.size())
            writer.write(all.mid(middle, 1));
        for (qsizetype i = middle + 1; i < all.size(); ++i)
            writer.writeRow(i + 1, all[i].phrase, all[i].count);
        writer.finish();
    }
    QCOMPARE(single.bytes(), expected);
}

void TestRowWriter::lineFormatBytes()
{
    // The line format itself: rank caption, " _ ", the phrase quoted where
    // it holds a space, quote or comma (quotes doubled), the count, CR LF.
    Captured out;
    {
        RowWriter writer(OutputFormat::Lines, out.file());
        writer.begin();
        writer.writeRow(1, u"a", u"12");
        writer.writeRow(9, u"say \"hi\"", u"3");
        writer.writeRow(10, u"x,y", u"2");
        writer.writeRow(100, u"", u"1");
        writer.finish();
    }
    QCOMPARE(out.bytes(),
        QByteArray("- 1 - _ a,12\r\n"
                   "- 9 - _ \"say \"\"hi\"\"\",3\r\n"
                   "- 10 - _ \"x,y\",2\r\n"
                   "- 100 - _ ,1\r\n"));
    QCOMPARE(rankCaption(1234567), u"- 1234567 -"_qs);
}

QTEST_GUILESS_MAIN(TestRowWriter)
#include "tst_rowwriter.moc"
