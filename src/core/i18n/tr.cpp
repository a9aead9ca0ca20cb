#include "core/i18n/tr.h"

#include <QStringList>
#include <QTranslator>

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

QString Tr(int language, const char *id) {
    const QString text = Get().Of(language).translate("", id);
    if (!text.isEmpty())
        return text;
    Q_ASSERT_X(false, "Tr", id);
    return QString::fromLatin1(id);
}

QString Tr(int language, const char *id, const QStringList &args) {
    QString text = Tr(language, id);
    for (const QString &a : args)
        text = text.arg(a);
    return text;
}

bool HasTr(int language, const char *id) {
    return !Get().Of(language).translate("", id).isEmpty();
}

} // namespace velor
