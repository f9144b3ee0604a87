#pragma once

#include "helper_global.h"

#include <QString>
#include <QVariantHash>

// The settings of one program user: the group "users/<key>" of the settings
// store. Every reader gets the key's default when the key is absent; with an
// empty user key the keys are addressed directly in "users", where none are
// stored, so every read gives its default.
class HELPER_EXPORT UserSettings
{
public:
    // Keys of the user's group, in the form every part writes and reads them.
    static constexpr const char *Name = "name";
    static constexpr const char *Database = "database";
    static constexpr const char *Module = "module";
    static constexpr const char *Printer = "printer";
    static constexpr const char *Precision = "precision";
    static constexpr const char *Notifications = "notifications";
    static constexpr const char *ScreenAlternative = "screen_alternative";
    static constexpr const char *WasteAlternative = "waste_alternative";
    static constexpr const char *DocumentsAlternative = "documents_alternative";
    static constexpr const char *OperationAlternative = "operation_alternative";
    static constexpr const char *WasteCardAlternative = "waste_card_alternative";
    static constexpr const char *WasteCardAlternativeStorage = "waste_card_alternative_Storage";
    static constexpr const char *RangeAlternative = "range_alternative";
    static constexpr const char *CollectAlternative = "collect_alternative";
    static constexpr const char *RemoveInvoiceVat = "remove_invoice_vat";
    static constexpr const char *Column1Alternative = "column1_alternative";
    static constexpr const char *Column2Alternative = "column2_alternative";
    static constexpr const char *Column3Alternative = "column3_alternative";
    static constexpr const char *Column4Alternative = "column4_alternative";

    // Default of "module": the name of the industrial-waste module.
    static constexpr const char *DefaultModule = "Odpady";
    // Default of "precision".
    static constexpr int DefaultPrecision = 3;

    // The settings of the user with the given key ("user_1").
    explicit UserSettings(const QString &userKey);
    // The settings of the current user of the application state.
    static UserSettings current();

    // The user key these settings belong to.
    QString userKey() const { return m_userKey; }
    // The group path of the user's settings ("users/user_1").
    QString groupPath() const;

    QString name() const;
    void setName(const QString &name) const;
    QString database() const;
    void setDatabase(const QString &path) const;
    QString module() const;
    void setModule(const QString &module) const;
    // The printer setting; the system's default printer name when absent.
    QString printer() const;
    void setPrinter(const QString &printer) const;
    int precision() const;
    void setPrecision(int precision) const;
    bool notifications() const;
    void setNotifications(bool on) const;

    // The user's settings as they stand, read at once, for work beside the
    // window: the keys folded, as the store holds them.
    struct Values
    {
        QString userKey;
        QVariantHash values;
    };
    Values values() const;
    // Reads of the settings of values' user on the calling thread come from
    // values, which outlives them, until called with null. Work beside the
    // window then reads the settings as they stood when it was handed over,
    // and leaves the store to the window's thread: QSettings looks at its
    // file's time each time it is opened, and so runs the C library's
    // time-zone code, which the window's thread runs too under a lock
    // ThreadSanitizer does not see.
    static void setThreadValues(const Values *values);

    // A boolean switch of the user's group; false when absent.
    bool flag(const char *key) const;
    // Writes a boolean switch of the user's group.
    void setFlag(const char *key, bool on) const;

private:
    QVariant read(const char *key, const QVariant &defaultValue) const;
    void write(const char *key, const QVariant &value) const;

    QString m_userKey;
};
