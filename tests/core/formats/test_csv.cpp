// The RFC 4180 reader and writer under the channel CSV: quoting, line ends, record lines, and that
// whatever the writer makes the reader gives back.
#include "core/formats/csv.h"

#include <QtTest>

using namespace velor;

class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QList<int>>("lines");
        const auto row = [](const char *name, const QString &text, const QList<QStringList> &records,
                            const QList<int> &lines) { QTest::newRow(name) << text << records << lines; };

        row("LF", QStringLiteral("a,b\n1,2\n"), {{"a", "b"}, {"1", "2"}}, {1, 2});
        row("CRLF", QStringLiteral("a,b\r\n1,2\r\n"), {{"a", "b"}, {"1", "2"}}, {1, 2});
        row("lone CR", QStringLiteral("a,b\r1,2"), {{"a", "b"}, {"1", "2"}}, {1, 2});
        row("no final line end", QStringLiteral("a,b\n1,2"), {{"a", "b"}, {"1", "2"}}, {1, 2});
        row("empty lines give no record", QStringLiteral("\n\na\r\n\r\nb\n"), {{"a"}, {"b"}}, {3, 5});
        row("empty fields", QStringLiteral(",a,,\n"), {{"", "a", "", ""}}, {1});
        row("a lone comma is two empty fields", QStringLiteral(",\n"), {{"", ""}}, {1});
        row("quoted comma", QStringLiteral("\"a,b\",c\n"), {{"a,b", "c"}}, {1});
        row("doubled quote", QStringLiteral("\"say \"\"hi\"\"\",x\n"), {{"say \"hi\"", "x"}}, {1});
        row("empty quoted field", QStringLiteral("\"\",\"\"\n"), {{"", ""}}, {1});
        row("quoted line ends count lines", QStringLiteral("\"a\r\nb\nc\",d\nnext\n"),
            {{"a\r\nb\nc", "d"}, {"next"}}, {1, 4});
        row("spaces are kept", QStringLiteral(" a , b \n"), {{" a ", " b "}}, {1});
        row("quote inside an unquoted field is literal", QStringLiteral("ab\"c,d\n"), {{"ab\"c", "d"}}, {1});
        row("text after a closing quote is kept", QStringLiteral("\"ab\"c,d\n"), {{"abc", "d"}}, {1});
        row("quote after spaces is literal", QStringLiteral(" \"a\",b\n"), {{" \"a\"", "b"}}, {1});
        row("unicode", QStringLiteral("名称,é\n"), {{"名称", "é"}}, {1});
        row("nothing", QString(), {}, {});
    }
    void read() {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, records);
        QFETCH(QList<int>, lines);
        const csv::Table table = csv::Read(text);
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QCOMPARE(table.records.size(), records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            QCOMPARE(table.records[i].fields, records[i]);
            QCOMPARE(table.records[i].line, lines[i]);
        }
    }

    void unclosedQuoteIsAnError() {
        const csv::Table table = csv::Read(u"a,b\n1,\"open\n2,3\n");
        QCOMPARE(table.errorLine, 2);
        QVERIFY(table.error.contains(QStringLiteral("line 2")));
    }

    void write_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "145.500000"
                               << "145.500000";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "a\"b"
                               << "\"a\"\"b\"";
        QTest::newRow("line end") << "a\nb"
                                  << "\"a\nb\"";
        QTest::newRow("CR") << "a\rb"
                            << "\"a\rb\"";
        QTest::newRow("leading space") << " a"
                                       << "\" a\"";
        QTest::newRow("trailing space") << "a "
                                        << "\"a \"";
        QTest::newRow("inner space") << "a b"
                                     << "a b";
        QTest::newRow("->Tone") << "->Tone"
                                << "->Tone";
    }
    void write() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(csv::Field(value), written);
    }

    // Whatever the writer makes, the reader gives back field for field.
    void writtenLinesReadBack() {
        const QList<QStringList> records = {
            {"Location", "Name", "Comment"},
            {"1", "A,B", "say \"hi\""},
            {"2", " lead", "two\r\nlines"},
            {"3", "", "\"\""},
            {"", "", ""},
            {""},
        };
        QString text;
        for (const QStringList &r : records)
            text += csv::Line(r);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const csv::Table table = csv::Read(text);
        QVERIFY(table.error.isEmpty());
        QCOMPARE(table.records.size(), records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            QCOMPARE(table.records[i].fields, records[i]);
        QCOMPARE(table.records[3].line, 5); // the quoted CRLF of record 2 counts as a line
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "test_csv.moc"
