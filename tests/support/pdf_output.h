#pragma once

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <functional>

namespace norvane::test {

// Runs `print` on a printer that writes the PDF file `path`, as a user's "print to file" would.
inline void printToPdf(const QString& path, const std::function<void(QPrinter*)>& print) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print(&printer);
}

// The text of a PDF file laid out as on the page (pdftotext from poppler-utils); empty when the
// file has none or the tool is missing.
inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page count and first page size in points of a PDF file (pdfinfo from poppler-utils).
struct PdfInfo {
    int pages = 0;
    QSizeF size;
};

inline PdfInfo pdfInfo(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(20000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    PdfInfo info;
    info.pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
    info.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

} // namespace norvane::test
