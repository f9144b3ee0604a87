/*
 * Filters a two-level tree, headings with documents beneath them, and compares the texts left
 * visible. The pattern is tried on the documents alone: a heading stays even when nothing under it
 * matches. The second slot builds the same small tree for each pattern, puts the proxy over it and
 * flattens the result into one list, a heading followed by its remaining children.
 */
#include "FilterProxyModel.h"

#include "TestMain.h"

#include <QStandardItemModel>

class tst_FilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void headingsStayWhileDocumentsAreFiltered_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("no pattern") << "" << QStringList{"1. Karty", "Karta ewidencji odpadów",
                                                         "Karta przekazania odpadów", "2. Puste",
                                                         "Stan magazynu"};
        QTest::newRow("case ignored") << "PRZEKAZ" << QStringList{"1. Karty", "Karta przekazania odpadów",
                                                                  "2. Puste"};
        QTest::newRow("a dot matches any character") << "ewi.encji"
                                                     << QStringList{"1. Karty", "Karta ewidencji odpadów",
                                                                    "2. Puste"};
        // "Karty" occurs in the first heading but in none of the documents, which say "Karta", so
        // both headings are left with no children.
        QTest::newRow("headings are not matched") << "Karty" << QStringList{"1. Karty", "2. Puste"};
    }

    void headingsStayWhileDocumentsAreFiltered()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, shown);

        QStandardItemModel model;
        // Appending hands ownership on: the rows belong to their heading and the headings to the
        // model, so nothing is deleted here.
        auto *cards = new QStandardItem(QStringLiteral("1. Karty"));
        cards->appendRow(new QStandardItem(QStringLiteral("Karta ewidencji odpadów")));
        cards->appendRow(new QStandardItem(QStringLiteral("Karta przekazania odpadów")));
        auto *other = new QStandardItem(QStringLiteral("2. Puste"));
        other->appendRow(new QStandardItem(QStringLiteral("Stan magazynu")));
        model.appendRow(cards);
        model.appendRow(other);

        // Declared after the model, so it is destroyed first and does not outlive its source.
        FilterProxyModel filter(nullptr);
        filter.setSourceModel(&model);
        filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
        filter.setFilterRegularExpression(pattern);

        QStringList texts;
        for (int row = 0; row < filter.rowCount(); ++row) {
            // The index belongs to the proxy, so the row count and the children asked for through
            // it are the filtered ones.
            const QModelIndex heading = filter.index(row, 0);
            texts << heading.data().toString();
            for (int child = 0; child < filter.rowCount(heading); ++child)
                texts << filter.index(child, 0, heading).data().toString();
        }
        QCOMPARE(texts, shown);
    }
};

VESTRANO_TEST_MAIN(tst_FilterProxyModel)
#include "tst_filterproxymodel.moc"
