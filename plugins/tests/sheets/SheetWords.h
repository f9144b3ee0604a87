#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The words a PDF's sheets show and where, as poppler's pdftotext -bbox
// reads them: per sheet its size in points and, in the order of the page's
// text, each word with its box (left, top, right, bottom, in points from
// the sheet's top left corner). Written as text, a line a word, so that two
// runs of the same documents are compared sheet by sheet and word by word.
class SheetWords
{
public:
    // The largest shift of a word's edge, in points, that two runs may
    // differ by: what the rounding of the PDF's coordinates gives.
    static constexpr double Tolerance = 0.25;

    // The words of every sheet of the PDF; not valid where it could not be read.
    static SheetWords ofPdf(const QString &file);

    bool isValid() const { return m_valid; }
    int sheets() const { return int(m_sheets.size()); }
    // "sheet N WIDTHxHEIGHT" and a line "left top right bottom word" per word.
    QString text() const;

    // Writes and reads a run's text (UTF-8); false where the file could not be.
    static bool write(const QString &file, const QString &text);
    static bool read(const QString &file, QString &text);
    // What differs between the text of a run before and after: sheets added
    // or gone, words of another text, words moved by more than Tolerance,
    // each with the document's run, page and sheet it stands on; the first
    // few of them, then how many more. Empty where both show the same.
    static QStringList differences(const QString &before, const QString &after);

private:
    struct Word
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        QString text;
    };
    struct Sheet
    {
        double width = 0;
        double height = 0;
        QList<Word> words;
    };

    QList<Sheet> m_sheets;
    bool m_valid = false;
};
