#include "app/PrintFileSuggestion.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

QString PrintFileSuggestion::pdfFileName(const QString& documentName)
{
    const QFileInfo name(documentName);
    // A name that is all suffix (".kvz") keeps it, so the file is not named ".pdf" alone.
    const QString base = name.completeBaseName().isEmpty() ? name.fileName() : name.completeBaseName();
    return base + QStringLiteral(".pdf");
}

void PrintFileSuggestion::offer(QPrinter* printer, const QString& documentName, const QString& documentPath) const
{
    printer->setDocName(documentName);
    if (printer->outputFormat() != QPrinter::PdfFormat)
        return;
    QString folder = lastFolder;
    if (folder.isEmpty())
        folder = documentPath.isEmpty() ? QDir::homePath() : QFileInfo(documentPath).absolutePath();
    printer->setOutputFileName(QDir(folder).filePath(pdfFileName(documentName)));
}

void PrintFileSuggestion::printed(const QPrinter* printer)
{
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        lastFolder = QFileInfo(printer->outputFileName()).absolutePath();
}
