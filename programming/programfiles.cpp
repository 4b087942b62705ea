// The BASIC window's program files and printing: the save prompt, Open,
// Save As and the printed program or run pane.
#include "platform/printer.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "programming/basicconverter.h"
#include "programming/programming.h"
#include "editors/script/builtins.h"
#include "shell/sequentialinput.h"
#include "shell/dialogcontrols.h"
#include "shell/toolbarcommand.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavimo {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString FileFilter = QStringLiteral("MLQ Text Files (*.MLQ *.mlq)");
const QString FileExtension = QStringLiteral(".MLQ");
const QChar Quote = QLatin1Char('"');

// The printed page, in twips from the top left of the printable area.
constexpr int PageLeft = 1000;
constexpr int NoticeY = 650;
constexpr int CaptionY = 1250;
constexpr int DateX = 6500;
constexpr int DateY = 1550;
constexpr int TextTop = 2100;
constexpr int RemLineWidth = 100;
constexpr int RemIndent = 20;
constexpr int RemLineStep = 200;

// Program files hold text only, and not much of it: anything larger is refused.
constexpr qint64 LargestProgramFile = 1024 * 1024;
// A zero byte, or another control character than tab, carriage return and
// line feed, this near the start marks a file that is not text.
constexpr qsizetype TextProbeLength = 1024;
// How many of the characters the code page lacks a message names.
constexpr int NamedOutsideCharacters = 8;

QString quoted(const QString& path) { return Quote + QDir::toNativeSeparators(path) + Quote; }

void fileMessage(const QString& text, const QString& title) {
    platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, title);
}

bool isOutsideBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// A control character that no program text holds (tab, carriage return and
// line feed are text).
bool isForeignControl(char16_t c) { return c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n'; }

// The bytes a UTF-8 or UTF-16 file may begin with to say so.
const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray Utf16LeMark = QByteArrayLiteral("\xFF\xFE");
const QByteArray Utf16BeMark = QByteArrayLiteral("\xFE\xFF");

using Encoding = Programming::FileEncoding;

// The mark a file in `encoding` begins with (none for the code page and
// UTF-8 without one).
QByteArray markOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8WithMark: return Utf8Mark;
    case Encoding::Utf16LE: return Utf16LeMark;
    case Encoding::Utf16BE: return Utf16BeMark;
    default: return {};
    }
}

QStringConverter::Encoding converterOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf16LE: return QStringConverter::Utf16LE;
    case Encoding::Utf16BE: return QStringConverter::Utf16BE;
    default: return QStringConverter::Utf8;
    }
}

// The text of `bytes` (after any mark) in a Unicode encoding; false when
// they are not valid in it.
bool decodeUnicode(const QByteArray& bytes, Encoding encoding, QString& text) {
    if ((encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE) && bytes.size() % 2 != 0) return false;
    // Nothing is dropped: a mark was taken off already, one more is text.
    QStringDecoder decoder(converterOf(encoding),
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    text = decoder.decode(bytes);
    if (decoder.hasError()) return false;
    // Half of a character that takes two units is no text either.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        else if (text[i].isSurrogate()) return false;
    }
    return true;
}

// True when `bytes` hold a byte above 127 and are valid UTF-8: such a file
// was written as UTF-8 (a text in the code page almost never is).
bool readsAsUtf8(const QByteArray& bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QString ignored;
    return decodeUnicode(bytes, Encoding::Utf8, ignored);
}

// True when `path` cannot be looked at because a folder on the way to it may
// not be entered (it may then well exist).
bool folderBarsTheWay(const QString& path) {
#if defined(Q_OS_UNIX)
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == EACCES;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// True when every run of quotation marks in the text has an even length.
bool quoteRunsAreDoubled(const QString& text) {
    qsizetype run = 0;
    for (QChar c : text) {
        if (c == Quote) {
            ++run;
        } else {
            if (run % 2 != 0) return false;
            run = 0;
        }
    }
    return run % 2 == 0;
}

// A program in the Windows-1252 code page of program files, and each
// character the code page has no byte for, named once (those bytes are
// question marks).
struct AnsiText {
    QByteArray bytes;
    QStringList outside;
};

AnsiText toAnsi(const QString& text) {
    AnsiText out;
    out.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text[i]);
        int code = script::codeFromChar(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character += text[++i];
            code = -1;
        }
        if (code < 0 || script::charFromCode(code) != text[i]) {
            if (!out.outside.contains(character)) out.outside << character;
            code = '?';
        }
        out.bytes.append(char(code));
    }
    return out;
}

QString savedAsUnicodeMessage(const QStringList& outside) {
    QStringList names;
    for (const QString& c : outside.mid(0, NamedOutsideCharacters)) {
        const QString code = QString::number(c.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        names << QStringLiteral("\"%1\" (U+%2)").arg(c, code);
    }
    if (outside.size() > NamedOutsideCharacters)
        names << QStringLiteral("and %1 more").arg(outside.size() - NamedOutsideCharacters);
    return QStringLiteral("The program holds characters that the code page of program files has no place for: %1.\r\n"
                          "It was saved as Unicode (UTF-8), so every character is kept.")
        .arg(names.join(QStringLiteral(", ")));
}

// Where a UTF-16 file (`bytes` after its mark) holds a broken character: a
// half of a character of two units without its other half, or a last byte
// left over. Returns the message that names the place, or an empty text.
QString brokenUtf16(const QString& path, const QByteArray& bytes, Encoding encoding, qsizetype markSize) {
    const bool bigEndian = encoding == Encoding::Utf16BE;
    const qsizetype units = bytes.size() / 2;
    auto unitAt = [&](qsizetype i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    qsizetype line = 1;
    QString what;
    qsizetype at = units;
    for (qsizetype i = 0; i < units && what.isEmpty(); ++i) {
        const char16_t unit = unitAt(i);
        const QString code = QString::number(unit, 16).toUpper();
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < units && QChar::isLowSurrogate(unitAt(i + 1))) {
                ++i;
                continue;
            }
            what = QStringLiteral("U+%1, the first half of a character of two units, stands without its second half")
                       .arg(code);
            at = i;
        } else if (QChar::isLowSurrogate(unit)) {
            what = QStringLiteral("U+%1, the second half of a character of two units, stands without its first half")
                       .arg(code);
            at = i;
        } else if (unit == u'\n' || (unit == u'\r' && !(i + 1 < units && unitAt(i + 1) == u'\n'))) {
            ++line;
        }
    }
    if (what.isEmpty() && bytes.size() % 2 != 0)
        what = QStringLiteral("the file ends in a single byte, half of a unit of two bytes");
    if (what.isEmpty()) return {};
    return QStringLiteral("The file %1 is UTF-16 text with a broken character at byte offset %2, line %3: %4. It "
                          "cannot be opened as a program.")
        .arg(quoted(path))
        .arg(markSize + 2 * at)
        .arg(line)
        .arg(what);
}

// What a file that is no regular file is, in words; empty for a regular file.
#if defined(Q_OS_UNIX)
QString kindOfNonFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe (FIFO)");
    if (S_ISCHR(mode)) return QStringLiteral("a character device");
    if (S_ISBLK(mode)) return QStringLiteral("a block device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}
#endif

// What is wrong with `path` when it is a link that leads to no file:
// ""X" is a link to "Y", which does not exist" or "..., which leads to no
// file (the system's reason)"; empty for anything else.
QString brokenLink(const QString& path) {
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    struct stat own;
    if (::lstat(name.constData(), &own) != 0 || !S_ISLNK(own.st_mode)) return {};
    struct stat reached;
    if (::stat(name.constData(), &reached) == 0) return {};
    const int reason = errno;
    return QStringLiteral("%1 is a link to %2, which %3")
        .arg(quoted(path), quoted(QFileInfo(path).symLinkTarget()),
             reason == ENOENT
                 ? QStringLiteral("does not exist")
                 : QStringLiteral("leads to no file (%1)").arg(QString::fromLocal8Bit(std::strerror(reason))));
#else
    Q_UNUSED(path);
    return {};
#endif
}

// The file a save to `path` writes: `path` itself when it is a regular file
// or nothing yet, or the regular file a link at `path` leads to (the link
// stays a link). A save never puts a file in place of anything else: for a
// folder, a device, a named pipe, a socket or a link that leads to one of
// them or to nothing, `target` stays empty and the message says why.
QString saveTarget(const QString& path, QString& target) {
    target.clear();
    const QString refused = QStringLiteral("The program could not be saved: %1. It was left as it was; a program "
                                           "is saved only to a file. Choose another name.");
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(path);
    struct stat own;
    if (::lstat(name.constData(), &own) != 0) {
        target = path;  // a new file (a folder on the way that is missing is the write's to report)
        return {};
    }
    if (!S_ISLNK(own.st_mode)) {
        const QString kind = kindOfNonFile(own.st_mode);
        if (!kind.isEmpty()) return refused.arg(QStringLiteral("%1 is %2, not a file").arg(quoted(path), kind));
        target = path;
        return {};
    }
    const QString linked = QFileInfo(path).symLinkTarget();
    if (const QString broken = brokenLink(path); !broken.isEmpty()) return refused.arg(broken);
    struct stat reached;
    if (::stat(name.constData(), &reached) != 0) return refused.arg(quoted(path));
    const QString kind = kindOfNonFile(reached.st_mode);
    if (!kind.isEmpty())
        return refused.arg(
            QStringLiteral("%1 is a link to %2, which is %3, not a file").arg(quoted(path), quoted(linked), kind));
    target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) target = path;
    return {};
#else
    const QFileInfo info(path);
    if (info.isDir()) return refused.arg(QStringLiteral("%1 is a folder, not a file").arg(quoted(path)));
    if (info.exists() && !info.isFile())
        return refused.arg(QStringLiteral("%1 is not a regular file").arg(quoted(path)));
    target = info.isSymLink() ? info.canonicalFilePath() : path;
    return {};
#endif
}

// Writes the bytes to a temporary file beside `path` and puts it in place of
// the old file only when the whole write succeeded. Returns what went wrong,
// or an empty text.
Programming::WriteBytes& writeBytes() {
    static Programming::WriteBytes write;
    return write;
}

// Writes all of `bytes` to the open file; 0 when done, else the system's
// error number.
int writeAll(QSaveFile& file, const QByteArray& bytes) {
#if defined(Q_OS_UNIX)
    const int fd = file.handle();
    for (qsizetype done = 0; done < bytes.size();) {
        errno = 0;
        const qint64 n = writeBytes() ? writeBytes()(fd, bytes.constData() + done, bytes.size() - done)
                                      : qint64(::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return errno != 0 ? errno : EIO;
        done += n;
    }
    return 0;
#else
    return file.write(bytes) == bytes.size() ? 0 : EIO;
#endif
}

QString writeWhole(const QString& path, const QByteArray& bytes) {
    QString target;
    if (const QString refused = saveTarget(path, target); !refused.isEmpty()) return refused;
    QSaveFile file(target);
    int error = 0;
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else if ((error = writeAll(file, bytes)) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(error));
    } else {
        errno = 0;
        if (file.commit()) return {};
        error = errno;
        reason = file.errorString();
    }
    file.cancelWriting();
    // A full disk is said in plain words (the system's own words for it
    // may be lost on the way).
    if (error == ENOSPC || file.error() == QFileDevice::ResourceError)
        reason = QStringLiteral("the disk is full");
#if defined(EDQUOT)
    else if (error == EDQUOT)
        reason = QStringLiteral("the disk quota is used up");
#endif
    return QStringLiteral("The program could not be saved to the file %1 (%2). Any file of that name that was "
                          "there before is unchanged.")
        .arg(quoted(path), reason);
}

// Reads a program file whole into `text` and tells how it was stored.
// Returns what is wrong with the file, or an empty text.
QString readProgramFile(const QString& path, QString& text, Encoding& encoding) {
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("%1 is a folder, not a program file.").arg(quoted(path));
    if (const QString broken = brokenLink(path); !broken.isEmpty())
        return QStringLiteral("The file could not be opened: %1.").arg(broken);
    if (!info.exists() && folderBarsTheWay(path))
        return QStringLiteral("The file %1 could not be opened: permission to enter its folder is denied.")
            .arg(quoted(path));
    if (!info.exists()) return QStringLiteral("The file %1 could not be found.").arg(quoted(path));
    const QString notText =
        QStringLiteral("The file %1 is not a text file, so it cannot be opened as a program.").arg(quoted(path));
    if (!info.isFile()) return notText;
    const QString tooLarge =
        QStringLiteral("The file %1 is larger than 1 MB, too large to be a program file.").arg(quoted(path));
    if (info.size() > LargestProgramFile) return tooLarge;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.read(LargestProgramFile + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return QStringLiteral("The file %1 could not be read (%2).").arg(quoted(path), file.errorString());
    if (bytes.size() > LargestProgramFile) return tooLarge;
    // A UTF-8 or UTF-16 file may say so in its first bytes; a file without a
    // mark that holds bytes above 127 and is valid UTF-8 is UTF-8 too. Every
    // other file is in the code page of program files.
    encoding = Encoding::CodePage;
    for (const Encoding marked : {Encoding::Utf8WithMark, Encoding::Utf16LE, Encoding::Utf16BE}) {
        if (!bytes.startsWith(markOf(marked))) continue;
        encoding = marked;
        bytes.remove(0, markOf(marked).size());
        break;
    }
    if (encoding == Encoding::CodePage && readsAsUtf8(bytes)) encoding = Encoding::Utf8;
    // A UTF-16 file with a broken character says where it breaks.
    if (encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE) {
        const QString broken = brokenUtf16(path, bytes, encoding, markOf(encoding).size());
        if (!broken.isEmpty()) return broken;
    }
    if (encoding == Encoding::CodePage) {
        text = fromAnsi(bytes);
    } else {
        // UTF-8 with its mark reads as it always did, a broken sequence
        // becoming a replacement mark.
        decodeUnicode(bytes, encoding, text);
    }
    const qsizetype probe = std::min(text.size(), TextProbeLength);
    if (std::any_of(text.cbegin(), text.cbegin() + probe, [](QChar c) { return isForeignControl(c.unicode()); }))
        return notText;
    return {};
}

}  // namespace

bool Programming::Form_QueryUnload(int unloadMode) {
    // When the program ends the question was asked before any window closed.
    return unloadMode != FormMDIForm && Form_QueryEnd();
}

bool Programming::Form_QueryEnd() {
    bool cancel = false;
    AskToSaveProgram(cancel);
    return cancel;
}

void Programming::AskToSaveProgram(bool& cancel) {
    if (programText() == LoadedText) return;
    switch (platform::MsgBox(QStringLiteral("Do you want to save your existing program?"), platform::vbYesNoCancel,
                             QStringLiteral("New Program or Change?"))) {
    case platform::vbYes:
        // A save that was given up or failed keeps the program where it is.
        if (!SaveProgramAs()) cancel = true;
        break;
    case platform::vbCancel: cancel = true; break;
    default: break;
    }
}

void Programming::OpenProgram() {
    showPanes(true);
    bool cancel = false;
    AskToSaveProgram(cancel);
    if (cancel) return;
    const QString path = platform::getOpenFileName(QStringLiteral("Open"), programFolder(), FileFilter);
    if (path.isEmpty()) return;
    m_programFolder = QFileInfo(path).absolutePath();
    QString text;
    Encoding encoding = Encoding::CodePage;
    const QString problem = readProgramFile(path, text, encoding);
    if (!problem.isEmpty()) {
        fileMessage(problem, QStringLiteral("Open"));
        return;
    }
    CleanLoadedText(text);
    setProgramText(text);
    LoadedText = programText();
    m_fileEncoding = encoding;
}

void Programming::setWriteBytes(WriteBytes write) { writeBytes() = std::move(write); }

bool Programming::SaveProgramAs() {
    const QString program = programText();
    // What Open would refuse is not written: a control character...
    for (qsizetype i = 0; i < program.size(); ++i) {
        if (!isForeignControl(program[i].unicode())) continue;
        const QString code = QString::number(program[i].unicode(), 16).toUpper().rightJustified(4, u'0');
        fileMessage(QStringLiteral("The program cannot be saved: line %1 holds a control character (U+%2), which "
                                   "a program file cannot hold. Remove it and save again.")
                        .arg(program.left(i).count(CrLf) + 1)
                        .arg(code),
                    QStringLiteral("Save As"));
        return false;
    }
    // The program is saved as the file it was opened from was stored; a new
    // one in the code page of program files. A program with characters the
    // code page lacks is saved as UTF-8 with its mark instead, which keeps
    // every character; so is one whose code page bytes would read back as
    // UTF-8.
    Encoding encoding = m_fileEncoding;
    AnsiText ansi;
    if (encoding == Encoding::CodePage) {
        ansi = toAnsi(program);
        if (!ansi.outside.isEmpty() || readsAsUtf8(ansi.bytes)) encoding = Encoding::Utf8WithMark;
    }
    // One quoted string and a line end; a quotation mark inside is written twice.
    QByteArray file;
    if (encoding == Encoding::CodePage) {
        QByteArray body = ansi.bytes;
        body.replace('"', QByteArrayLiteral("\"\""));
        file = '"' + body + QByteArrayLiteral("\"\r\n");
    } else {
        const QString body = Quote + QString(program).replace(Quote, QStringLiteral("\"\"")) + Quote + CrLf;
        QStringEncoder encoder(converterOf(encoding), QStringConverter::Flag::Stateless);
        file = markOf(encoding) + QByteArray(encoder.encode(body));
    }
    // ...or a file over the size Open reads.
    const qint64 fileSize = file.size();
    if (fileSize > LargestProgramFile) {
        fileMessage(QStringLiteral("The program cannot be saved: as a program file it would take %1 bytes, and a "
                                   "program file holds at most 1 MB (%2 bytes). Nothing was written.")
                        .arg(QLocale(QLocale::English).toString(fileSize),
                             QLocale(QLocale::English).toString(LargestProgramFile)),
                    QStringLiteral("Save As"));
        return false;
    }
    QString path = platform::getSaveFileName(QStringLiteral("Save As"), programFolder(), FileFilter);
    if (path.isEmpty()) return false;
    m_programFolder = QFileInfo(path).absolutePath();
    if (QFileInfo(path).suffix().isEmpty()) path += FileExtension;
    const QString problem = writeWhole(path, file);
    if (!problem.isEmpty()) {
        fileMessage(problem, QStringLiteral("Save As"));
        return false;
    }
    LoadedText = program;
    m_fileEncoding = encoding;
    if (!ansi.outside.isEmpty())
        platform::MsgBox(savedAsUnicodeMessage(ansi.outside), platform::vbOKOnly | platform::vbInformation,
                         QStringLiteral("Save As"));
    return true;
}

QString Programming::programFolder() const {
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

void Programming::CleanLoadedText(QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isOutsideBlank(text[first])) ++first;
    while (last > first && isOutsideBlank(text[last - 1])) --last;
    if (last - first < 2 || text[first] != Quote || text[last - 1] != Quote) {
        // Not one quoted string: the text is taken as it stands.
        text = basic::trimSpaces(text);
        return;
    }
    QString inner = text.mid(first + 1, last - first - 2);
    // The writer doubles every quotation mark inside; a lone one means the file
    // was written without doubling, and its marks are kept as they are.
    if (quoteRunsAreDoubled(inner)) inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    text = inner;
}

void Programming::ChoosePrinterAndPrint(int source) {
    int copies = 1;
    if (!platform::showPrintDialog(copies)) return;
    for (int i = 0; i < copies; ++i) {
        controls::WaitCursor wait;
        PrintCode(source);
    }
}

void Programming::PrintCode(int source) {
    auto& printer = platform::Printer::instance();
    const bool printed = platform::ignoreErrors([&] {
        printer.FontName = QStringLiteral("Arial");
        printer.FontSize = 10;
        printer.FontBold = false;
        printer.FontItalic = false;
        printer.ForeColor = 0;
        printer.CurrentX = PageLeft;
        printer.CurrentY = NoticeY;
        printer.Print(PrintNoticeLine());
        printer.CurrentX = PageLeft;
        printer.CurrentY = CaptionY;
        printer.Print(Caption());
        printer.CurrentX = DateX;
        printer.CurrentY = DateY;
        const QLocale locale;
        printer.Print(QStringLiteral("Date: ") + locale.toString(platform::Date(), QLocale::ShortFormat) +
                      QStringLiteral("    Time: ") + platform::Now().time().toString(QStringLiteral("HH:mm:ss")));

        const QString text = basic::trimSpaces(source != 0 ? runText() : programText());
        printer.CurrentY = TextTop;
        for (QString line : text.split(CrLf)) {
            // A long program goes on over as many pages as it needs.
            if (printer.CurrentY + printer.TextHeight() > printer.ScaleHeight()) {
                printer.NewPage();
                printer.CurrentY = NoticeY;
            }
            printer.CurrentX = PageLeft;
            if (line.contains(QStringLiteral("REM"))) {
                double y = printer.CurrentY;
                PrintRemLine(line, RemLineWidth, y, PageLeft);
                printer.CurrentY = y;
                printer.CurrentX = PageLeft;
            }
            printer.Print(line);
        }
        printer.EndDoc();
    });
    if (printed) return;
    printer.KillDoc();
    platform::MsgBox(PrintFailedMessage, platform::vbOKOnly);
}

void Programming::PrintRemLine(QString& line, int width, double& y, int x) {
    controls::WaitCursor wait;
    auto& printer = platform::Printer::instance();
    printer.FontSize = 9;
    line = QString(RemIndent, QLatin1Char(' ')) + line;
    while (line.size() >= width) {
        QString piece = TakePrintedLine(line, width);
        while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
        printer.CurrentX = x;
        printer.CurrentY = y;
        printer.Print(piece);
        y += RemLineStep;
    }
}

}  // namespace tavimo
