#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace velor::csv {

// One record of a CSV text and the line it starts on (1 for the first line).
struct Record {
    int line = 0;
    QStringList fields;
};

struct Table {
    QList<Record> records;
    QString error; // empty when the whole text was read
    int errorLine = 0;
};

// How a text separates its fields and what an empty line is.
struct Dialect {
    QChar separator = QLatin1Char(','); // a tab for the tab-separated text of spreadsheets' clipboards
    bool emptyLineIsRecord = false;     // an empty line is a record of one empty field
    bool quotes = true;                 // false: a double quote is a character like any other
};

// Reads comma-separated text as RFC 4180 describes it: fields in double quotes may hold commas, line
// ends and doubled quotes; records end with LF or CRLF (a lone CR too); a last line without an end is a
// record. Empty lines give no record (unless the dialect says otherwise). A quote inside an unquoted
// field, or text after a closing quote, is kept as it stands. A quoted field still open at the end is an
// error.
Table Read(QStringView text, Dialect dialect = {});

// One field as written: quoted (quotes doubled) when it holds a comma, a quote, a line end or leading or
// trailing spaces, as it is otherwise.
QString Field(const QString &value);
// One record with its CRLF line end (a lone empty field is written "" so that it is not an empty line).
QString Line(const QStringList &fields);

} // namespace velor::csv
