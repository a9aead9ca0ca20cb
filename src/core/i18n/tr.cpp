#include "core/i18n/tr.h"

#include <QStringList>

#include <QTranslator>
#include <algorithm>

// The compiled catalogues are resources of this library.
static void InitCatalogueResources() {
    Q_INIT_RESOURCE(velor_translations);
}

namespace velor {

namespace {

struct Catalogues {
    QTranslator english, chinese;
    Catalogues() {
        InitCatalogueResources();
        const bool loaded = english.load(QStringLiteral(":/i18n/velor_en.qm")) &&
                            chinese.load(QStringLiteral(":/i18n/velor_zh_CN.qm"));
        Q_ASSERT_X(loaded, "Tr", "the text catalogues are not compiled into the program");
        Q_UNUSED(loaded);
    }
    const QTranslator &Of(int language) const { return language == kChinese ? chinese : english; }
};

const Catalogues &Get() {
    static const Catalogues catalogues;
    return catalogues;
}

} // namespace

QString PseudoText(const QString &english) {
    static const QString plain = QStringLiteral("AaCcEeIiNnOoSsUuYy");
    static const QString accented = QStringLiteral("\u00C5\u00E0\u00C7\u00E7\u00C9\u00E9\u00CE\u00EE"
                                                   "\u00D1\u00F1\u00D6\u00F6\u0160\u0161\u00DC\u00FC"
                                                   "\u00DD\u00FD");
    QString out;
    int letters = 0;
    bool inTag = false;
    for (int i = 0; i < english.size(); ++i) {
        const QChar c = english[i];
        if (c == QLatin1Char('<'))
            inTag = true;
        if (inTag || c == QLatin1Char('%') || (i > 0 && english[i - 1] == QLatin1Char('%'))) {
            out += c; // markup and %1-style places stay as they are
        } else {
            const int k = plain.indexOf(c);
            out += k >= 0 ? accented[k] : c;
            letters += c.isLetterOrNumber() ? 1 : 0;
        }
        if (c == QLatin1Char('>'))
            inTag = false;
    }
    // Longer by 40 % of the text's letters (at least two), kept before a trailing line end or colon.
    const QString pad(std::max(2, letters * 2 / 5), QLatin1Char('~'));
    int end = int(out.size());
    while (end > 0 && (out[end - 1] == QLatin1Char('\n') || out[end - 1] == QLatin1Char(':') ||
                       out[end - 1] == QLatin1Char('.') || out[end - 1] == QLatin1Char(' ')))
        --end;
    return QLatin1Char('[') + out.left(end) + pad + QLatin1Char(']') + out.mid(end);
}

QString Tr(int language, const char *id) {
    if (language == kPseudo)
        return PseudoText(Tr(kEnglish, id));
    const QString text = Get().Of(language).translate("", id);
    if (!text.isEmpty())
        return text;
    Q_ASSERT_X(false, "Tr", id);
    return QString::fromLatin1(id);
}

QString Tr(int language, const char *id, const QStringList &args) {
    // One pass over the text, so that a value holding "%2" (a file's text) is never filled in again.
    const QString text = Tr(language, id);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            qsizetype end = i + 1;
            int place = 0;
            while (end < text.size() && text[end].isDigit() && end - i <= 2)
                place = place * 10 + text[end++].digitValue();
            if (place >= 1 && place <= args.size()) {
                out += args[place - 1];
                i = end - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool HasTr(int language, const char *id) {
    return !Get().Of(language).translate("", id).isEmpty();
}

} // namespace velor
