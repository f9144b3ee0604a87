/*
 * Shows a chosen installation by its name and puts its address in the tool tip. showRecord() takes
 * the row and has addressLine() build the address from that row alone, while createPicker()
 * supplies the catalogue editor to choose from.
 */
#include "NeutralizationInstallationField.h"

#include "HouseNumber.h"
#include "NeutralizationInstallations.h"

NeutralizationInstallationField::NeutralizationInstallationField(QWidget *parent)
    : RecordField(QStringLiteral("neutralization_installations"), parent)
{
}

QString NeutralizationInstallationField::addressLine(const QSqlRecord &installation)
{
    // A NULL column reads as an empty string, and a column of spaces is trimmed to one, so
    // joined() drops both.
    const auto text = [&installation](const char *column) {
        return installation.value(QLatin1String(column)).toString().trimmed();
    };
    // Joins the non-empty parts with the separator.
    const auto joined = [](const QStringList &parts, const QString &separator) {
        QStringList kept;
        for (const QString &part : parts) {
            if (!part.isEmpty())
                kept.append(part);
        }
        return kept.join(separator);
    };
    const QString house = HouseNumber::join(text("localeNumberA"), text("localeNumberB"));
    const QString street = joined({ text("street"), house }, QStringLiteral(" "));
    const QString town = joined({ text("postalCode"), text("city") }, QStringLiteral(" "));
    // Street "Polna", house "5/2", code "12-345" and no city give "Polna 5/2, 12-345"; without
    // street and house, "12-345" is left with no comma.
    return joined({ street, town }, QStringLiteral(", "));
}

void NeutralizationInstallationField::showRecord(const QSqlRecord &record)
{
    const QString name = record.value(QStringLiteral("name")).toString();
    setText(name);
    // Both at once, so that a "%2" in the name stays as it is.
    setPlainToolTip(tr("Nazwa: %1\nAdres: %2").arg(name, addressLine(record)));
}

QWidget *NeutralizationInstallationField::createPicker(QWidget *parent)
{
    return new NeutralizationInstallations(parent);
}
