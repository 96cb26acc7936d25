#pragma once

#include <QString>

class QPrinter;

// The file a print to PDF offers: the printed document's name with ".pdf" in place of its
// suffix, in the folder the last print to a file of this run went to. Before the first one, a
// saved document's own folder, and the home folder for a page not yet saved. Nothing of it is
// kept on disk, as nothing else of the printer is.
class PrintFileSuggestion
{
public:
    // "文件4.kvz" -> "文件4.pdf", "/a/公司.印章.kvz" -> "公司.印章.pdf", "noext" -> "noext.pdf".
    static QString pdfFileName(const QString& documentName);

    // Before a print or preview dialog opens on the printer: names the document, and, while a
    // file is the printer's output, the file. While a printer is chosen no file is named, as that
    // would send the job to the file instead.
    void offer(QPrinter* printer, const QString& documentName, const QString& documentPath) const;
    // After a print went ahead: a file it went to gives the folder of the next offer.
    void printed(const QPrinter* printer);

private:
    QString lastFolder;
};
