#pragma once

#include "core/i18n/tr.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace velor {

struct Reason;

// A value for one place (%1, %2...) of a Reason: words as they are (a value from a file, a number), a
// catalogue text worded in the reason's language (Term: the name of a column), or reasons worded in that
// language and joined with a catalogue text (List: "upper case, ',' left out").
struct ReasonArg {
    QString words;
    const char *term = nullptr;
    std::vector<Reason> list;
    const char *joiner = nullptr;

    // The members are defined below Reason: a vector of reasons may only be built, copied or destroyed
    // once Reason is complete (clang's standard library checks this).
    ReasonArg(QString text);
    ReasonArg(const std::string &text);
    ReasonArg(const ReasonArg &);
    ReasonArg(ReasonArg &&) noexcept;
    ReasonArg &operator=(const ReasonArg &);
    ReasonArg &operator=(ReasonArg &&) noexcept;
    ~ReasonArg();
    static ReasonArg Term(const char *id);
    static ReasonArg List(std::vector<Reason> reasons, const char *joiner);
    // Reasons worded one after the other, with nothing between them ("COM" and "7": "COM7").
    static ReasonArg Joined(std::vector<Reason> reasons);
    QString Text(int language) const;
    bool operator==(const ReasonArg &other) const;
};

// What the core has to say about a value or a row, without its words: a catalogue text id and the values
// for its places. Whoever shows it makes the words, in the language it shows (Text); the command-line
// tool in English.
struct Reason {
    Reason() = default;
    Reason(const char *textId, std::vector<ReasonArg> values = {}) : id(textId), args(std::move(values)) {}

    const char *id = nullptr;
    std::vector<ReasonArg> args;

    // Words as they are, in every language: a device name, the system's own words.
    static Reason Words(const QString &text);

    bool IsSet() const { return id != nullptr; }
    // The words in `language`; empty when nothing is said.
    QString Text(int language) const {
        if (!id)
            return QString();
        QStringList values;
        for (const ReasonArg &a : args)
            values << a.Text(language);
        return Tr(language, id, values);
    }
    bool operator==(const Reason &other) const { return SameId(id, other.id) && args == other.args; }
    static bool SameId(const char *a, const char *b) {
        return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
    }
};

inline ReasonArg::ReasonArg(QString text) : words(std::move(text)) {}
inline ReasonArg::ReasonArg(const std::string &text) : words(QString::fromStdString(text)) {}
inline ReasonArg::ReasonArg(const ReasonArg &) = default;
inline ReasonArg::ReasonArg(ReasonArg &&) noexcept = default;
inline ReasonArg &ReasonArg::operator=(const ReasonArg &) = default;
inline ReasonArg &ReasonArg::operator=(ReasonArg &&) noexcept = default;
inline ReasonArg::~ReasonArg() = default;

inline ReasonArg ReasonArg::Term(const char *id) {
    ReasonArg a{QString()};
    a.term = id;
    return a;
}

inline ReasonArg ReasonArg::List(std::vector<Reason> reasons, const char *joiner) {
    ReasonArg a{QString()};
    a.list = std::move(reasons);
    a.joiner = joiner;
    return a;
}

inline ReasonArg ReasonArg::Joined(std::vector<Reason> reasons) {
    ReasonArg a{QString()};
    a.list = std::move(reasons);
    return a;
}

inline Reason Reason::Words(const QString &text) {
    return {/*% "%1" */ QT_TRID_NOOP("words-as-given"), {text}};
}

inline QString ReasonArg::Text(int language) const {
    if (term)
        return Tr(language, term);
    if (joiner || !list.empty()) {
        QStringList words;
        for (const Reason &r : list)
            words << r.Text(language);
        return words.join(joiner ? Tr(language, joiner) : QString());
    }
    return words;
}

inline bool ReasonArg::operator==(const ReasonArg &other) const {
    return words == other.words && Reason::SameId(term, other.term) && list == other.list &&
           Reason::SameId(joiner, other.joiner);
}

// One line of a report: reasons worded one after the other; a detail of the line above is indented.
struct ReasonLine {
    std::vector<Reason> parts;
    bool detail = false;

    ReasonLine(Reason what, bool isDetail = false) : parts{std::move(what)}, detail(isDetail) {}
    ReasonLine(std::vector<Reason> what, bool isDetail = false) : parts(std::move(what)), detail(isDetail) {}
    QString Text(int language) const {
        QString text = detail ? QStringLiteral("  ") : QString();
        for (const Reason &r : parts)
            text += r.Text(language);
        return text;
    }
};
using ReasonLines = std::vector<ReasonLine>;

inline ReasonLines &operator<<(ReasonLines &lines, ReasonLine line) {
    lines.push_back(std::move(line));
    return lines;
}

inline QStringList LinesText(const ReasonLines &lines, int language) {
    QStringList out;
    for (const ReasonLine &line : lines)
        out << line.Text(language);
    return out;
}

} // namespace velor
