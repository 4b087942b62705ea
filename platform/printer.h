#pragma once
// The default printer in the classic style: positions and sizes in twips, a
// current point, a font, text output and pictures; EndDoc sends the document,
// KillDoc discards it. With no printer, the first output raises error 482.
// Tests (and anyone who wants a file) print to a PDF instead.
#include "platform/colour.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace platform {

// One text or picture of a printed document, in twips (tests read these).
struct PrintedItem {
    bool picture = false;
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;   // pictures: the printed size
    double height = 0;
    QString fontName;   // texts: the font they were printed in
    double fontSize = 0;
    bool bold = false;
    int page = 1;
};

class Printer {
public:
    static Printer& instance();

    // What the documents sent since the last clearPrinted() held; a discarded
    // document adds nothing.
    static const std::vector<PrintedItem>& printed();
    static int documentsSent();
    static void clearPrinted();

    // Printing goes to this PDF file instead of the default printer (empty: printer).
    static void setOutputFile(const QString& pdfPath);
    static QString outputFile();
    // A PDF file that stands in for the machine's printers: with it set, a
    // document with no output file of its own goes there and no printer of
    // the machine is ever opened (a test program sets it once, so that its
    // printing never reaches paper). Empty: the default printer.
    static void setStandInFile(const QString& pdfPath);
    static QString standInFile();
    // Where the next document goes: the output file, else the stand-in file;
    // empty when it would reach the machine's default printer.
    static QString destinationFile();

    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    OleColor ForeColor = 0;
    double CurrentX = 0;
    double CurrentY = 0;

    // Printable page size in twips.
    double ScaleWidth();
    double ScaleHeight();
    double TextWidth(const QString& text);
    double TextHeight(const QString& text = QStringLiteral("Ag"));
    void Print(const QString& text, bool newline = true);
    void PaintPicture(const QImage& picture, double x, double y, double w = -1, double h = -1);
    void NewPage();
    void EndDoc();
    void KillDoc();
    bool isPrinting() const { return static_cast<bool>(m_painter); }
    int pagesPrinted() const { return m_pages; }

    ~Printer();

private:
    Printer() = default;
    void begin();
    QFont font() const;
    double deviceUnitsPerTwip() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
    std::vector<PrintedItem> m_document;  // the document being printed
};

}  // namespace platform
