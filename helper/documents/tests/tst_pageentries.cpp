#include "Document.h"
#include "EntryStart.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "PageEntries.h"
#include "ReportEnvelope.h"
#include "TableCell.h"
#include "ValuePack.h"

#include "KestrionReport.h"
#include "KestrionReportProbe_p.h"

#include "TestMain.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <utility>

class tst_PageEntries : public QObject
{
    Q_OBJECT

private slots:
    void valuesComeBackAsTheyWentIn_data()
    {
        QTest::addColumn<QVariant>("value");

        QTest::newRow("SQL NULL as the driver gives it") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("null string inside") << QVariant(QString());
        QTest::newRow("empty string") << QVariant(QStringLiteral(""));
        QTest::newRow("text") << QVariant(QStringLiteral("Zażółć <gęślą> & jaźń\n\"2020\""));
        QTest::newRow("large integer") << QVariant(qlonglong(-123456789012345));
        QTest::newRow("int") << QVariant(int(2147483647));
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("real") << QVariant(0.1 + 0.2);
        QTest::newRow("bytes") << QVariant(QByteArray("\0a\xff", 3));
        QTest::newRow("date") << QVariant(QDate(2020, 5, 7));
        QTest::newRow("null date") << QVariant(QMetaType::fromType<QDate>());
    }

    void valuesComeBackAsTheyWentIn()
    {
        QFETCH(QVariant, value);

        ValuePack pack;
        pack.add(value);
        pack.add(QStringLiteral("po"));
        ValuePack read(pack.data());
        const QVariant back = read.take();
        QCOMPARE(back.metaType(), value.metaType());
        QCOMPARE(back.isNull(), value.isNull());
        QCOMPARE(back, value);
        // Document::valueText and the nullness of Qt 4 see the same value.
        QCOMPARE(Document::valueText(back), Document::valueText(value));
        if (value.metaType() == QMetaType::fromType<QString>())
            QCOMPARE(back.toString().isNull(), value.toString().isNull());
        QCOMPARE(read.take(), QVariant(QStringLiteral("po")));
        QVERIFY(read.atEnd());
        QVERIFY(!read.take().isValid());
    }

    // A row of a statement comes back as the statement returned it, and what
    // follows it is read on after it.
    void aRecordComesBackWithItsFields()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pack"));
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
        {
            QSqlQuery query(database);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id INTEGER, weight REAL, code TEXT, "
                                              "originDate DATE, empty TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES (7, 1.23456, '150101', '2020-05-07', NULL), "
                                              "(NULL, NULL, '', NULL, 'x')")));
            QVERIFY(query.exec(QStringLiteral("SELECT * FROM t")));
            QList<QSqlRecord> rows;
            ValuePack pack;
            while (query.next()) {
                rows.append(query.record());
                pack.add(query.record());
                pack.add(int(rows.size()));
            }
            QCOMPARE(rows.size(), 2);

            ValuePack read(pack.data());
            for (const QSqlRecord &row : std::as_const(rows)) {
                const QSqlRecord back = read.takeRecord(rows.first());
                QCOMPARE(back.count(), row.count());
                for (int field = 0; field < row.count(); ++field) {
                    QCOMPARE(back.fieldName(field), row.fieldName(field));
                    QCOMPARE(back.value(field).metaType(), row.value(field).metaType());
                    QCOMPARE(back.isNull(field), row.isNull(field));
                    QCOMPARE(back.value(field), row.value(field));
                }
                QCOMPARE(back.value(QStringLiteral("originDate")).toDate(),
                         row.value(QStringLiteral("originDate")).toDate());
                QVERIFY(!read.atEnd());
                read.take();
            }
            QVERIFY(read.atEnd());
        }
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("pack"));
    }

    // Cut bytes give invalid values, never a read past the end.
    void aCutPackReadsSafely()
    {
        ValuePack pack;
        pack.add(QStringLiteral("Odbiorca odpadów"));
        pack.add(2.5);
        pack.add(QDate(2021, 1, 31));
        const QByteArray whole = pack.data();
        for (int size = 0; size < whole.size(); ++size) {
            ValuePack cut(whole.left(size));
            for (int value = 0; value < 4; ++value)
                cut.take();
            QVERIFY(cut.atEnd());
        }
    }

    void entriesHoldOrMakeTheirMarkup()
    {
        QList<QByteArray> asked;
        PageEntries entries([&asked](const QByteArray &kept) {
            asked.append(kept);
            return QStringLiteral("<p>") + QString::fromUtf8(kept) + QStringLiteral("</p>");
        });
        entries.append(QStringLiteral("Szablon"), QStringLiteral("<p>stały</p>"));
        entries.appendKept(QStringLiteral("Dokument 2: 150101"), "7");
        entries.appendKept(QStringLiteral("Dokument 3: 150101"), "9");
        QVERIFY(asked.isEmpty());
        QVERIFY(!entries.isKept(0) && entries.isKept(1) && !entries.isKept(3));

        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.caption(1), QStringLiteral("Dokument 2: 150101"));
        QCOMPARE(entries.markup(0), QStringLiteral("<p>stały</p>"));
        QCOMPARE(entries.markup(2), QStringLiteral("<p>9</p>"));
        QCOMPARE(asked, QList<QByteArray>{"9"});
        // Made again each time: nothing of it is kept.
        QCOMPARE(entries.markup(2), QStringLiteral("<p>9</p>"));
        QCOMPARE(asked.size(), 2);
        for (const int outside : {-1, 3}) {
            QCOMPARE(entries.caption(outside), QString());
            QCOMPARE(entries.markup(outside), QString());
        }

        const Document::PageList made = entries.toList();
        QCOMPARE(made, Document::PageList({{QStringLiteral("Szablon"), QStringLiteral("<p>stały</p>")},
                                           {QStringLiteral("Dokument 2: 150101"), QStringLiteral("<p>7</p>")},
                                           {QStringLiteral("Dokument 3: 150101"), QStringLiteral("<p>9</p>")}}));
        // The pages of prepare come back as they went in.
        QCOMPARE(PageEntries(made).toList(), made);
        QVERIFY(PageEntries().isEmpty());
    }

    void aHeldPageIsItsReportMarkupOnce_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("kept");
        const QString page = QStringLiteral("<p>Zażółć & <gęślą> jaźń 𝄞</p>");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("a page") << page << page;
        // Which UTF-8 cannot hold: the replacement character stands for it.
        QTest::newRow("half a surrogate pair inside") << QStringLiteral("<p>a") + QChar(0xdd1e) + QStringLiteral("b</p>")
                                                      << QStringLiteral("<p>a\ufffdb</p>");
        QTest::newRow("half a surrogate pair at the end") << QStringLiteral("<p>a</p>") + QChar(0xd834)
                                                          << QStringLiteral("<p>a</p>\ufffd");
    }

    // A page of prepare is held as the renderer reads it, the whole report
    // markup in UTF-8, and given out shared, never copied; its body comes
    // back as the text went in (as far as UTF-8 holds it).
    void aHeldPageIsItsReportMarkupOnce()
    {
        QFETCH(QString, body);
        QFETCH(QString, kept);
        const QByteArray report = ReportEnvelope::wrap(kept).toUtf8();
        Document::PageList pages{{QStringLiteral("Dokument"), body}, {QStringLiteral("Drugi"), QString()}};
        const PageEntries held(pages);
        const PageEntries moved(std::move(pages));
        QVERIFY(pages.isEmpty());
        for (const PageEntries &entries : {held, moved}) {
            QCOMPARE(entries.report(0), report);
            QCOMPARE(ReportEnvelope::wrapUtf8(body), report);
            QVERIFY(entries.report(0).constData() == entries.report(0).constData());
            QCOMPARE(entries.markup(0), kept);
            QCOMPARE(entries.markup(1), QString());
            QCOMPARE(entries.report(2), QByteArray());
        }
        // A kept entry's markup is made, and wrapped, when asked for.
        PageEntries made([&body](const QByteArray &) { return body; });
        made.appendKept(QStringLiteral("Dokument"), "1");
        QCOMPARE(made.report(0), report);
    }

    // A typed page, held or made from what its entry keeps, reaches the
    // report as typed content in the envelope (its footer numbering the
    // sheets), and still gives its markup for whatever reads
    // a page as text; an entry of markup stays markup beside it.
    void typedPagesReachTheReportTyped()
    {
        const auto body = [](const QString &text) {
            PageContent page;
            page.paragraph(Paragraph().bold(), text);
            page.pageBreak();
            page.paragraph(Paragraph(), QStringLiteral("Druga"));
            return page.takeBody();
        };
        PageEntries held;
        held.append(QStringLiteral("Typowany"), body(QStringLiteral("Pierwsza <a> & b")));
        held.append(QStringLiteral("Znaczniki"), QStringLiteral("<p>Tekst</p>"));
        int made = 0;
        PageEntries kept = PageEntries::typed([&made, &body](const QByteArray &bytes) {
            ++made;
            return body(QString::fromUtf8(bytes));
        });
        kept.appendKept(QStringLiteral("Zachowany"), "Pierwsza <a> & b");
        QCOMPARE(made, 0);
        QVERIFY(held.isTyped(0));
        QVERIFY(!held.isTyped(1));
        QVERIFY(kept.isTyped(0));
        QVERIFY(!held.isTyped(2));
        QVERIFY(held.content(1).isEmpty());
        QCOMPARE(kept.content(0), held.content(0));
        QCOMPARE(made, 1);
        // The markup of a held page is its body's, without the envelope's footer.
        QCOMPARE(held.markup(0), body(QStringLiteral("Pierwsza <a> & b")).contentMarkup());
        QCOMPARE(kept.markup(0), held.markup(0));
        for (const PageEntries *entries : {&held, &kept}) {
            Kestrion::Report report;
            entries->setOn(report, 0);
            QCOMPARE(report.layout(QSize(700, 1000)), 2);
            // The page's content and the envelope's footer.
            QCOMPARE(report.frames().size(), 2);
            // Its markup, written from the typed page, prints the same sheets.
            Kestrion::Report fromMarkup;
            fromMarkup.setContent(entries->report(0));
            QVERIFY(!fromMarkup.isUnreadable());
            QCOMPARE(fromMarkup.layout(QSize(700, 1000)), 2);
            QVERIFY(entries->markup(0).contains(QStringLiteral("Pierwsza &lt;a&gt;")));
        }
        Kestrion::Report markup;
        held.setOn(markup, 1);
        QCOMPARE(markup.layout(QSize(700, 1000)), 1);
        QCOMPARE(held.toList().size(), 2);
        QCOMPARE(held.toList().at(1).second, QStringLiteral("<p>Tekst</p>"));
    }

    void aPageIsHandedOverNotCopied_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("a page") << 3 << false;
        QTest::newRow("a long page") << 5000 << false;
        // What the list was given before pages were handed over: the writer
        // went on holding the page appended.
        QTest::newRow("a page whose copy lives on") << 3 << true;
    }

    // A page's body is handed over from its writer to the list, which holds
    // the one copy of its elements: nothing is copied on the way, however
    // long the page, nor when the page is shown, and the writer is left
    // holding nothing. A page appended while a copy of it lives is copied
    // once, to be written on apart from that copy (the envelope's footer).
    void aPageIsHandedOverNotCopied()
    {
        QFETCH(int, rows);
        QFETCH(bool, copyKept);
        const auto write = [rows](PageContent &page) {
            page.paragraph(Paragraph().bold(), QStringLiteral("Karta"));
            page.beginTable();
            for (int row = 1; row <= rows; ++row) {
                page.beginRow();
                page.cell(TableCell(), QStringLiteral("wiersz %1").arg(row));
                page.endRow();
            }
            page.endTable();
        };
        PageContent written;
        write(written);
        const qint64 before = Kestrion::ReportProbe::contentCopies();
        Kestrion::ReportContent body = written.takeBody();
        const Kestrion::ReportContent copy = copyKept ? body : Kestrion::ReportContent();
        const qsizetype bodySize = body.size();
        QCOMPARE(written.writer().position(), 0);
        QVERIFY(written.writer().content().isEmpty());
        PageEntries pages;
        pages.append(QStringLiteral("Dokument"), std::move(body));
        QVERIFY(body.isEmpty());
        QCOMPARE(Kestrion::ReportProbe::contentCopies() - before, copyKept ? 1 : 0);

        const qint64 held = Kestrion::ReportProbe::contentCopies();
        Kestrion::Report report;
        pages.setOn(report, 0);
        QVERIFY(report.layout(QSize(700, 1000)) >= 1);
        QCOMPARE(Kestrion::ReportProbe::contentCopies(), held);

        // What it holds is the page written, in its envelope.
        PageContent again;
        write(again);
        Kestrion::ReportContent same = again.takeBody();
        QCOMPARE(pages.markup(0), same.contentMarkup());
        QCOMPARE(pages.content(0).contentMarkup(bodySize), same.contentMarkup());
        QCOMPARE(pages.content(0), ReportEnvelope::wrap(std::move(same)));
        if (copyKept)
            QCOMPARE(copy.contentMarkup(), pages.markup(0));
    }

    // The first page of a list is offered whole to whoever waits for it
    // before the list goes on: a kept one as soon as it is added, a held one
    // (written whole before it is added) once a second is added, as the list
    // holds it, with no copy; a list of one held page offers nothing. The
    // pages after it are not offered, and the page offered is the entry's.
    void theFirstPageIsOfferedAsSoonAsItIsAdded_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("held") << false;
        QTest::newRow("kept") << true;
    }
    void theFirstPageIsOfferedAsSoonAsItIsAdded()
    {
        QFETCH(bool, kept);
        const auto body = [](const QString &text) {
            PageContent page;
            page.paragraph(Paragraph().bold(), text);
            return page.takeBody();
        };
        QList<Kestrion::ReportContent> offered;
        PageEntries entries = kept ? PageEntries::typed([&body](const QByteArray &bytes) {
            return body(QString::fromUtf8(bytes));
        })
                                   : PageEntries();
        {
            const EntryStart first([&offered](const Kestrion::ReportContent &start, bool whole) {
                if (whole)
                    offered.append(start);
                return whole;
            });
            for (const char *text : {"Pierwsza", "Druga", "Trzecia"}) {
                const qint64 copies = Kestrion::ReportProbe::contentCopies();
                if (kept) {
                    entries.appendKept(QString::fromLatin1(text), text);
                } else {
                    entries.append(QString::fromLatin1(text), body(QString::fromLatin1(text)));
                    // A held page is offered as the list holds it.
                    QCOMPARE(Kestrion::ReportProbe::contentCopies(), copies);
                }
                QCOMPARE(offered.size(), kept || entries.size() > 1 ? 1 : 0);
            }
        }
        QCOMPARE(offered.first(), entries.content(0));
        QCOMPARE(entries.markup(2), body(QStringLiteral("Trzecia")).contentMarkup());
    }

    // One kept entry per row of the statement, captioned from the row as it
    // is read and made from the row read back: the table may be gone by then.
    void entriesOfRowsKeepTheirRows()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
        {
            QSqlQuery query(database);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE owners (id INTEGER, name TEXT, city TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO owners VALUES (4, 'Odbiorca', NULL), (9, 'Zażółć & Syn', 'Bytom')")));
            QVERIFY(query.exec(QStringLiteral("SELECT * FROM owners ORDER BY id")));
            QStringList made;
            const PageEntries entries = PageEntries::typedOfRows(
                    query,
                    [](const QSqlQuery &row, int number) {
                        return QStringLiteral("Dokument %1: %2").arg(number).arg(row.value(1).toString());
                    },
                    [&made](const QSqlRecord &row) {
                        made.append(QStringLiteral("%1 %2 %3")
                                            .arg(row.value(QStringLiteral("id")).toInt())
                                            .arg(row.value(QStringLiteral("name")).toString(),
                                                 row.isNull(QStringLiteral("city"))
                                                         ? QStringLiteral("–")
                                                         : row.value(QStringLiteral("city")).toString()));
                        PageContent page;
                        page.paragraph(Paragraph(), made.last());
                        return page.takeBody();
                    });
            QVERIFY(query.exec(QStringLiteral("DROP TABLE owners")));
            QCOMPARE(made.size(), 0);
            QCOMPARE(entries.size(), 2);
            QVERIFY(entries.isKept(0) && entries.isKept(1));
            const Document::PageList pages = entries.toList();
            QCOMPARE(pages.size(), 2);
            QCOMPARE(pages.at(0).first, QStringLiteral("Dokument 1: Odbiorca"));
            QCOMPARE(pages.at(1).first, QStringLiteral("Dokument 2: Zażółć & Syn"));
            QCOMPARE(made, QStringList({QStringLiteral("4 Odbiorca –"), QStringLiteral("9 Zażółć & Syn Bytom")}));
            // Each page is the one made from its own row.
            for (int row = 0; row < pages.size(); ++row)
                QVERIFY2(pages.at(row).second.contains(QLatin1Char('>') + made.at(row) + QLatin1String("</p>")),
                         qPrintable(pages.at(row).second));
        }
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    }

    // Typed entries of rows keep their rows too, and make their bodies from
    // them when shown, after the table is gone.
    void typedEntriesOfRowsKeepTheirRows()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("typedRows"));
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
        {
            QSqlQuery query(database);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE owners (id INTEGER, name TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO owners VALUES (4, 'Odbiorca'), (9, 'Zażółć & <Syn>')")));
            QVERIFY(query.exec(QStringLiteral("SELECT * FROM owners ORDER BY id")));
            int made = 0;
            const PageEntries entries = PageEntries::typedOfRows(
                    query, [](const QSqlQuery &, int number) { return QStringLiteral("Dokument %1").arg(number); },
                    [&made](const QSqlRecord &row) {
                        ++made;
                        PageContent page;
                        page.paragraph(Paragraph(), row.value(QStringLiteral("name")).toString());
                        return page.takeBody();
                    });
            QVERIFY(query.exec(QStringLiteral("DROP TABLE owners")));
            QCOMPARE(made, 0);
            QCOMPARE(entries.size(), 2);
            for (int row = 0; row < entries.size(); ++row)
                QVERIFY(entries.isKept(row) && entries.isTyped(row));
            QCOMPARE(entries.caption(1), QStringLiteral("Dokument 2"));
            QVERIFY(entries.markup(1).contains(QStringLiteral(">Zażółć & &lt;Syn&gt;</p>")));
            QVERIFY(!entries.content(0).isEmpty());
            QCOMPARE(made, 2);
        }
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("typedRows"));
    }
};

VESTRANO_TEST_MAIN(tst_PageEntries)
#include "tst_pageentries.moc"
