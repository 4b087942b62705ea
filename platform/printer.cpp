#include "platform/printer.h"

#include "platform/runtimeerror.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {
QString g_outputFile;
QString g_standInFile;
std::vector<PrintedItem> g_printed;
int g_documentsSent = 0;
}  // namespace

const std::vector<PrintedItem>& Printer::printed() { return g_printed; }
int Printer::documentsSent() { return g_documentsSent; }
void Printer::clearPrinted() {
    g_printed.clear();
    g_documentsSent = 0;
}

Printer& Printer::instance() {
    static Printer printer;
    return printer;
}

Printer::~Printer() = default;

void Printer::setOutputFile(const QString& pdfPath) { g_outputFile = pdfPath; }
QString Printer::outputFile() { return g_outputFile; }
void Printer::setStandInFile(const QString& pdfPath) { g_standInFile = pdfPath; }
QString Printer::standInFile() { return g_standInFile; }
QString Printer::destinationFile() { return g_outputFile.isEmpty() ? g_standInFile : g_outputFile; }

void Printer::begin() {
    if (m_painter) return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (const QString file = destinationFile(); !file.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        raiseError(err::PrinterError);
    }
    printer->setPageSize(QPageSize(QPageSize::A4));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) raiseError(err::PrinterError);
    m_printer = std::move(printer);
    m_painter = std::move(painter);
    m_pages = 1;
}

double Printer::deviceUnitsPerTwip() const {
    return m_printer ? m_printer->resolution() / 1440.0 : 1200.0 / 1440.0;
}

QFont Printer::font() const {
    QFont f(FontName);
    f.setPointSizeF(FontSize);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    return f;
}

double Printer::ScaleWidth() {
    begin();
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width() / deviceUnitsPerTwip();
}

double Printer::ScaleHeight() {
    begin();
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height() / deviceUnitsPerTwip();
}

double Printer::TextWidth(const QString& text) {
    begin();
    const QFontMetricsF fm(font(), m_printer.get());
    return fm.horizontalAdvance(text) / deviceUnitsPerTwip();
}

double Printer::TextHeight(const QString&) {
    begin();
    const QFontMetricsF fm(font(), m_printer.get());
    return fm.height() / deviceUnitsPerTwip();
}

void Printer::Print(const QString& text, bool newline) {
    begin();
    const QFont f = font();
    m_painter->setFont(f);
    m_painter->setPen(toQColor(ForeColor));
    const QFontMetricsF fm(f, m_printer.get());
    const double k = deviceUnitsPerTwip();
    m_painter->drawText(QPointF(CurrentX * k, CurrentY * k + fm.ascent()), text);
    m_document.push_back({false, text, CurrentX, CurrentY, 0, 0, FontName, FontSize, FontBold, m_pages});
    if (newline) {
        CurrentX = 0;
        CurrentY += fm.height() / k;
    } else {
        CurrentX += fm.horizontalAdvance(text) / k;
    }
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double w, double h) {
    begin();
    const double k = deviceUnitsPerTwip();
    // A picture without a size is printed at 15 twips a pixel.
    const double tw = w < 0 ? picture.width() * 15.0 : w;
    const double th = h < 0 ? picture.height() * 15.0 : h;
    m_painter->drawImage(QRectF(x * k, y * k, tw * k, th * k), picture);
    m_document.push_back({true, QString(), x, y, tw, th, QString(), 0, false, m_pages});
}

void Printer::NewPage() {
    begin();
    m_printer->newPage();
    ++m_pages;
    CurrentX = CurrentY = 0;
}

void Printer::EndDoc() {
    if (m_painter) {
        m_painter->end();
        g_printed.insert(g_printed.end(), m_document.begin(), m_document.end());
        ++g_documentsSent;
    }
    m_document.clear();
    m_painter.reset();
    m_printer.reset();
    CurrentX = CurrentY = 0;
}

void Printer::KillDoc() {
    if (m_printer) m_printer->abort();
    m_document.clear();
    if (m_painter) m_painter->end();
    m_painter.reset();
    m_printer.reset();
    CurrentX = CurrentY = 0;
}

}  // namespace platform
