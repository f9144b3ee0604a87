/*
 * Checks that form rows can be swapped in and out of a layout while their widgets live on. Qt Test
 * runs init and cleanup around each test function, so every test starts from a fresh form of four
 * rows. The tests then change the layout through FormRows and read back the row count, the widget
 * in each role and the hidden flags.
 */
#include "FormRows.h"

#include "TestMain.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

// A form of three label-and-field rows and one check box across the form.
class tst_FormRows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_form.reset(new QWidget);
        m_layout = new QFormLayout(m_form.data());
        for (int i = 0; i < 3; ++i) {
            m_labels.append(new QLabel(QStringLiteral("l%1").arg(i), m_form.data()));
            m_fields.append(new QLineEdit(m_form.data()));
            m_layout->addRow(m_labels.last(), m_fields.last());
        }
        m_check = new QCheckBox(QStringLiteral("c"), m_form.data());
        m_layout->addRow(m_check);
    }

    void cleanup()
    {
        m_form.reset();
        // Both lists hold bare pointers to children deleted with the form, and init only appends,
        // so leftovers would shift the indexes.
        m_labels.clear();
        m_fields.clear();
    }

    void arrangeKeepsOnlyTheRowsGiven()
    {
        // A null label asks for a row whose field spans both columns.
        FormRows::arrange(m_layout, { { m_labels.at(2), m_fields.at(2) }, { nullptr, m_check } });
        QCOMPARE(m_layout->rowCount(), 2);
        QCOMPARE(m_layout->itemAt(0, QFormLayout::LabelRole)->widget(), m_labels.at(2));
        QCOMPARE(m_layout->itemAt(1, QFormLayout::SpanningRole)->widget(), m_check);
        // The form is never shown here, so isVisible() would be false for every child; isHidden()
        // tells the rows apart.
        QVERIFY(!m_fields.at(2)->isHidden());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(m_labels.at(i)->isHidden());
            QVERIFY(m_fields.at(i)->isHidden());
        }

        // A field may take another row's label; nothing piles up.
        for (int time = 0; time < 3; ++time)
            FormRows::arrange(m_layout, { { m_labels.at(0), m_fields.at(1) } });
        QCOMPARE(m_layout->rowCount(), 1);
        QVERIFY(!m_labels.at(0)->isHidden());
        QVERIFY(!m_fields.at(1)->isHidden());
        QVERIFY(m_fields.at(0)->isHidden());
        QVERIFY(m_check->isHidden());
    }

    void aWidgetThatStaysKeepsTheFocus()
    {
        m_form->show();
        // QApplication::focusWidget() answers only for the active window.
        QVERIFY(QTest::qWaitForWindowActive(m_form.data()));
        m_fields.at(0)->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_fields.at(0));
        const FormRow first{ m_labels.at(0), m_fields.at(0) };
        FormRows::arrange(m_layout, { first, { nullptr, m_check } });
        // The first row is in both calls, while the one below it changes.
        FormRows::arrange(m_layout, { first, { m_labels.at(1), m_fields.at(1) } });
        QCOMPARE(QApplication::focusWidget(), m_fields.at(0));
    }

    void removeAndInsert()
    {
        FormRows::remove(m_layout, m_fields.at(0));
        // The second call finds no such row and changes nothing: four rows become three, not two.
        FormRows::remove(m_layout, m_fields.at(0));
        QCOMPARE(m_layout->rowCount(), 3);
        QVERIFY(m_labels.at(0)->isHidden());
        QVERIFY(m_fields.at(0)->isHidden());

        FormRows::insert(m_layout, 1, { m_labels.at(0), m_fields.at(0) });
        QCOMPARE(m_layout->rowCount(), 4);
        QCOMPARE(m_layout->itemAt(1, QFormLayout::FieldRole)->widget(), m_fields.at(0));
        QVERIFY(!m_labels.at(0)->isHidden());
        QVERIFY(!m_fields.at(0)->isHidden());
    }

private:
    // Owns the widgets and the layout; the raw pointers below are valid only until cleanup.
    QScopedPointer<QWidget> m_form;
    QFormLayout *m_layout = nullptr;
    QList<QLabel *> m_labels;
    QList<QLineEdit *> m_fields;
    QCheckBox *m_check = nullptr;
};

VESTRANO_TEST_MAIN(tst_FormRows)
#include "tst_formrows.moc"
