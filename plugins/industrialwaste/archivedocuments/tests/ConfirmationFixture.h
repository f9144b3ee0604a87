#pragma once

#include "Document.h"

#include "ModuleDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A register of 2014 with waste accepted for recovery (type 9) and for
// recycling (type 10):
// - owner 7, number "001/2014", permission 1: waste A 2 kg and 3 kg, both
//   with process R5 and thermal rows (material 1, other 2; 0, then 0.5,
//   0.25, 0.25), 4 pieces of A (R5, no thermal row), 1.5 kg of waste B
//   (R3, material 1.5), a template, a record of 1 January 2015 and one of a
//   missing waste;
// - owner 7, the same number, permission 2: 1 kg of A;
// - owner 8, number "12'A": 2 kg of B (type 10);
// - owner 9, numbers NULL and '': 1 kg and 2 kg of A;
// - owner 10, no number, no user and no permission: 0.5 of B, no unit.
// The business (user 1) is "Odzysk <S.A.>", Główna 12/4, 00-002 Gród.
inline bool fillConfirmations()
{
    return ModuleDatabase::run({
            QStringLiteral("INSERT INTO wastes (id, code, name) VALUES (9101, 'X 01', 'Odpad A'), "
                           "(9102, 'X 02', 'Odpad B')"),
            QStringLiteral("INSERT INTO owners (id, name, street, postalCode, city, phone, taxpayerNumber) VALUES "
                           "(7, 'A <B> & C', 'Polna 1', '00-001', 'Miasto', '111', '123'), (8, 'Firma 8', '', '', "
                           "'', '', ''), (9, 'Firma 9', '', '', '', '', ''), (10, 'Firma 10', '', '', '', '', '')"),
            QStringLiteral("INSERT INTO permissions (id, aboutDecision) VALUES (1, 'Decyzja 1'), (2, 'Decyzja 2')"),
            QString::fromUtf8("UPDATE users SET baseName='Odzysk <S.A.>', baseStreet='Główna', "
                              "baseLocaleNumberA='12', baseLocaleNumberB='4', baseCode='00-002', baseCity='Gród', "
                              "basePhone='222', baseNip='456' WHERE id=1"),
            QStringLiteral("INSERT INTO neutralization_methods (id, name) VALUES (9101, 'R3'), (9102, 'R5'), "
                           "(9103, 'Z9')"),
            QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                           "originWeightOrCount, originUnit, ownerB_id, otherRecyklingNumber, user_id, "
                           "permission_id, template) VALUES "
                           "(9101, 9101, 9, '2014-01-01', 2.0, 1, 7, '001/2014', 1, 1, 0), "
                           "(9102, 9101, 10, '2014-06-01', 3.0, 1, 7, '001/2014', 1, 1, NULL), "
                           "(9103, 9101, 9, '2014-03-01', 4, 0, 7, '001/2014', 1, 1, 0), "
                           "(9104, 9102, 10, '2014-12-31', 1.5, 1, 7, '001/2014', 1, 1, 0), "
                           "(9105, 9101, 9, '2014-05-01', 50, 1, 7, '001/2014', 1, 1, 1), "
                           "(9106, 9101, 9, '2015-01-01', 60, 1, 7, '001/2014', 1, 1, 0), "
                           "(9107, 99999, 9, '2014-05-01', 70, 1, 7, '001/2014', 1, 1, 0), "
                           "(9108, 9101, 9, '2014-07-01', 1.0, 1, 7, '001/2014', 1, 2, 0), "
                           "(9109, 9102, 10, '2014-08-01', 2.0, 1, 8, '12''A', 1, 1, 0), "
                           "(9110, 9101, 9, '2014-09-01', 1.0, 1, 9, NULL, 1, 1, 0), "
                           "(9111, 9101, 9, '2014-09-02', 2.0, 1, 9, '', 1, 1, 0), "
                           "(9112, 9102, 9, '2014-10-01', 0.5, NULL, 10, NULL, NULL, NULL, 0)"),
            // Only recovery/recycling managements name the process: the
            // greatest of R3 and R5, never Z9 of a transfer.
            QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                           "industrialWasteManagementType_id, neutralizationMethod_id) VALUES "
                           "(9101, 9101, 4, 9101), (9102, 9101, 4, 9102), (9103, 9102, 4, 9102), "
                           "(9104, 9104, 4, 9101), (9105, 9103, 4, 9102), (9106, 9101, 1, 9103), "
                           "(9107, 9108, 1, 9103)"),
            QStringLiteral("INSERT INTO industrial_waste_management_thermals (industrialWasteManagement_id, weightA, "
                           "weightB, weightC, weightD, weightE) VALUES (9101, 1, 2, NULL, NULL, NULL), "
                           "(9103, 0, NULL, 0.5, 0.25, 0.25), (9104, 1.5, NULL, NULL, NULL, NULL)"),
    });
}

inline Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// The pages' captions, in order.
inline QStringList captionsOf(const Document::PageList &pages)
{
    QStringList captions;
    for (const auto &page : pages)
        captions.append(page.first);
    return captions;
}
