#include "shell/sequentialinput.h"

#include "platform/ansi.h"

namespace tavimo {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

}  // namespace

QString fromAnsi(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) out.append(platform::ansiChar(static_cast<unsigned char>(ch)));
    return out;
}

QStringList readSequentialValues(const QByteArray& data, int maxValues) {
    const QString text = fromAnsi(data);
    const qsizetype n = text.size();
    QStringList values;
    qsizetype i = 0;

    // Steps over one line end (CR LF, CR or LF).
    auto skipLineEnd = [&] {
        if (i < n && text[i] == u'\r') ++i;
        if (i < n && text[i] == u'\n') ++i;
    };
    // After a value: blanks, then one comma or one line end.
    auto skipDelimiter = [&] {
        while (i < n && isBlank(text[i])) ++i;
        if (i < n && text[i] == u',') ++i;
        else skipLineEnd();
    };

    while (values.size() < maxValues) {
        while (i < n && isBlank(text[i])) ++i;
        if (i >= n) break;  // the end of the file: no more values
        QString value;
        if (text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            value = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            // Anything between the closing quote and the delimiter is dropped.
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
            skipDelimiter();
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
            value = text.mid(start, i - start);
            while (!value.isEmpty() && isBlank(value.back())) value.chop(1);
            if (i < n && text[i] == u',') ++i;
            else skipLineEnd();
        }
        values.append(value);
    }
    return values;
}

}  // namespace tavimo
