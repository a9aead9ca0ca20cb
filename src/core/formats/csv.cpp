#include "core/formats/csv.h"

namespace velor::csv {

Table Read(QStringView text, Dialect dialect) {
    Table table;
    Record record;
    QString field;
    bool quoted = false;       // inside a quoted field
    bool fieldStarted = false; // the current record has at least one character or separator
    int line = 1;
    int quoteLine = 0;

    const auto endField = [&] {
        record.fields.append(field);
        field.clear();
    };
    const auto endRecord = [&] {
        if (fieldStarted || dialect.emptyLineIsRecord) {
            endField();
            table.records.append(record);
        }
        record = Record{};
        fieldStarted = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n') ||
                    (c == QLatin1Char('\r') && !(i + 1 < n && text[i + 1] == QLatin1Char('\n'))))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (!fieldStarted)
            record.line = line;
        if (c == dialect.separator) {
            fieldStarted = true;
            endField();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRecord();
            ++line;
        } else if (dialect.quotes && c == QLatin1Char('"') && field.isEmpty() &&
                   (!fieldStarted || text[i - 1] == dialect.separator)) {
            fieldStarted = true;
            quoted = true;
            quoteLine = line;
        } else {
            fieldStarted = true;
            field.append(c);
        }
    }
    if (quoted) {
        table.error = QStringLiteral("a quoted field opened on line %1 is not closed").arg(quoteLine);
        table.errorLine = quoteLine;
        return table;
    }
    if (fieldStarted) // the last line has no line end (after one, no line is left)
        endRecord();
    return table;
}

QString Field(const QString &value) {
    const bool needsQuotes = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                             value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
                             value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Line(const QStringList &fields) {
    if (fields.size() == 1 && fields.front().isEmpty())
        return QStringLiteral("\"\"\r\n"); // not an empty line, which holds no record
    QStringList written;
    written.reserve(fields.size());
    for (const QString &f : fields)
        written.append(Field(f));
    return written.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace velor::csv
