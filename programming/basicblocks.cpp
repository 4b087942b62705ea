#include "programming/basicblocks.h"

#include <algorithm>

namespace tavimo::basic {

namespace {

// How the student opens each block (as named and as written) and closes it.
struct BlockWord {
    const char* opened;
    const char* opening;
    const char* closing;
};
constexpr BlockWord BlockWords[] = {{"IF", "IF condition THEN", "END IF"},
                                    {"SELECT CASE", "SELECT CASE value", "END SELECT"},
                                    {"FOR", "FOR I = 1 TO 10", "NEXT"},
                                    {"DO", "DO WHILE condition", "LOOP"},
                                    {"WHILE", "WHILE condition", "WEND"}};

const BlockWord& words(OpenBlocks::Block b) { return BlockWords[int(b)]; }

}  // namespace

void OpenBlocks::reset(const QString& part) {
    m_open.clear();
    m_part = part;
    m_unclear = false;
}

void OpenBlocks::open(Block b, int at, const QString& variable) {
    m_open.push_back({b, at, variable.toLower(), variable});
}

std::optional<QString> OpenBlocks::close(Block b, const QString& variable) {
    const BlockWord& w = words(b);
    const QString named = variable.toLower();
    // "NEXT I" closes the FOR of I.
    const auto fits = [&](const Open& o) {
        return o.block == b && (named.isEmpty() || o.variable.isEmpty() || o.variable == named);
    };
    if (!m_open.empty() && fits(m_open.back())) {
        m_open.pop_back();
        return std::nullopt;
    }
    m_unclear = true;
    const QString closing = named.isEmpty() ? QLatin1String(w.closing) : QLatin1String(w.closing) + u' ' + variable;
    if (std::none_of(m_open.begin(), m_open.end(), [&](const Open& o) { return o.block == b; }))
        return QStringLiteral("This %1 closes no %2: no %2 is open above it in the %4. Remove the %1, or begin its "
                              "block above it with a line %3.")
            .arg(closing, QLatin1String(w.opened), QLatin1String(w.opening), m_part);
    const Open& last = m_open.back();
    if (last.block == b) {
        // NEXT I where the FOR opened last counts J, and no FOR of I is open.
        if (std::none_of(m_open.begin(), m_open.end(), fits))
            return QStringLiteral("%1 closes the FOR %2 in row %3, which counts with %2: write NEXT %2, or NEXT "
                                  "alone.")
                .arg(closing, last.written)
                .arg(m_rowOf(last.at));
        return QStringLiteral("%1 comes before the NEXT %2 of the FOR %2 in row %3: close the FOR %2 with a line NEXT "
                              "%2, then %1.")
            .arg(closing, last.written)
            .arg(m_rowOf(last.at));
    }
    const BlockWord& l = words(last.block);
    return QStringLiteral("%1 comes before the %2 of the %3 in row %4: close the %3 with a line %2, then %1.")
        .arg(closing, QLatin1String(l.closing), QLatin1String(l.opened))
        .arg(m_rowOf(last.at));
}

std::optional<QString> OpenBlocks::middle(const QString& word, Block b) const {
    if (!m_open.empty() && m_open.back().block == b) return std::nullopt;
    const BlockWord& w = words(b);
    if (std::none_of(m_open.begin(), m_open.end(), [&](const Open& o) { return o.block == b; }))
        return QStringLiteral("This %1 stands in no %2: no %2 is open above it in the %4. Remove the %1, or begin "
                              "its block above it with a line %3.")
            .arg(word, QLatin1String(w.opened), QLatin1String(w.opening), m_part);
    const Open& last = m_open.back();
    const BlockWord& l = words(last.block);
    return QStringLiteral("%1 comes before the %2 of the %3 in row %4: close the %3 with a line %2, then %1.")
        .arg(word, QLatin1String(l.closing), QLatin1String(l.opened))
        .arg(m_rowOf(last.at));
}

std::optional<QString> OpenBlocks::loneEnd() const {
    if (!m_open.empty()) {
        const Open& last = m_open.back();
        const BlockWord& l = words(last.block);
        return QStringLiteral("END alone closes nothing: close the %1 in row %2 with a line %3.")
            .arg(QLatin1String(l.opened))
            .arg(m_rowOf(last.at))
            .arg(QLatin1String(l.closing));
    }
    if (m_part == QLatin1String("program"))
        return QStringLiteral("END alone closes nothing: the program ends with FINISH, an IF with END IF and a SELECT "
                              "CASE with END SELECT.");
    return QStringLiteral("END alone closes nothing: end the %1 with a line END %1.").arg(m_part);
}

std::optional<QString> OpenBlocks::partEnds(const QString& closing) const {
    if (m_open.empty() || m_unclear) return std::nullopt;
    const Open& last = m_open.back();
    const BlockWord& w = words(last.block);
    return QStringLiteral("%4 comes before the %2 of the %1 in row %3: close the %1 with a line %2, then %4.")
        .arg(QLatin1String(w.opened), QLatin1String(w.closing))
        .arg(m_rowOf(last.at))
        .arg(closing);
}

}  // namespace tavimo::basic
