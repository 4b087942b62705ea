// The BASIC window's program files and printing: the save prompt, Open,
// Save As and the printed program or run pane.
#include "platform/printer.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "programming/basicconverter.h"
#include "programming/basicsamples.h"
#include "programming/programming.h"
#include "shell/dialogcontrols.h"
#include "shell/toolbarcommand.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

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

bool equalsIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

bool Programming::Form_QueryUnload(int /*unloadMode*/) {
    bool cancel = false;
    if (!equalsIgnoringCase(programText(), LoadedText)) AskToSaveProgram(cancel);
    return cancel;
}

void Programming::AskToSaveProgram(bool& cancel) {
    const QString text = programText();
    for (const BasicSample& sample : basicSamples())
        if (equalsIgnoringCase(text, sample.text)) return;
    if (text.contains(QStringLiteral("Pane"))) return;
    switch (platform::MsgBox(QStringLiteral("Do you want to save your existing program?"), platform::vbYesNoCancel,
                             QStringLiteral("New Program or Change?"))) {
    case platform::vbYes: SaveProgramAs(); break;
    case platform::vbCancel: cancel = true; break;
    default: break;
    }
}

void Programming::OpenProgram() {
    showPanes(true);
    if (!equalsIgnoringCase(programText(), LoadedText)) {
        bool cancel = false;
        AskToSaveProgram(cancel);
        if (cancel) return;
    }
    const QString path = platform::getOpenFileName(QStringLiteral("Open"), QCoreApplication::applicationDirPath(),
                                                   FileFilter);
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return;
    // Program files are 8-bit text; only the spaces at the two ends are trimmed.
    QString text = basic::trimSpaces(QString::fromLatin1(bytes));
    CleanLoadedText(text);
    LoadedText = text;
    setProgramText(text);
}

void Programming::SaveProgramAs() {
    QString path = platform::getSaveFileName(QStringLiteral("Save As"), QString(), FileFilter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += FileExtension;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write((Quote + programText() + Quote + CrLf).toLatin1());
}

void Programming::CleanLoadedText(QString& text) {
    if (text.startsWith(Quote)) text.remove(0, 1);
    const qsizetype last = text.lastIndexOf(Quote);
    if (last >= 0) text[last] = QLatin1Char(' ');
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
        printer.Print(QStringLiteral("Date: ") + locale.toString(QDate::currentDate(), QLocale::ShortFormat) +
                      QStringLiteral("    Time: ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));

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
