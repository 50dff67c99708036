#pragma once

#include <QPrinter>
#include <QProcess>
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

} // namespace norvane::test
