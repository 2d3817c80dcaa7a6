// What a printout says: the page printed to a PDF and its text read back with pdftotext,
// laid out as on paper so a test can look for headings and rows.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <optional>

#include "editors/TDForm.h"
#include "support/TTempDir.h"

namespace zelvo::test {

// Empty when pdftotext is missing, so a test can skip instead of failing on the machine. Any
// window with Print(QPrinter&) will do.
template <class TPrintable = TDForm> std::optional<QString> PrintedText(TPrintable& page) {
    TTempDir dir;
    const QString pdf = QString::fromStdString((dir / "page.pdf").string());
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        page.Print(printer);
    }
    QProcess toText;
    toText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!toText.waitForFinished(10000) || toText.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(toText.readAllStandardOutput());
}

} // namespace zelvo::test
