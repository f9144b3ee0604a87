#pragma once

#include "helper_global.h"

#include <QObject>

// How the input widgets of every form answer the mouse, watched once for the
// whole application:
// - combo boxes and spin boxes take the wheel only while they have the
//   focus (a date field never steps by it); under a merely hovering pointer
//   the wheel goes on to the form around them (and scrolls it), and it never
//   gives them the focus;
// - a click into an empty masked field (the BDO number, a time) puts the
//   cursor at the field's start, so that what is typed next fills it;
// - a key that a field with a mask or a keystroke filter refuses (a letter
//   in a time, a digit past a spin box's range) is not swallowed without a
//   word: a tool tip at the field says that the field does not take it.
class HELPER_EXPORT InputFilter : public QObject
{
    Q_OBJECT

public:
    // Installs the one filter on the application; later calls do nothing.
    static void install();
    // True once the filter watches the application.
    static bool installed();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // True for the widgets the wheel may step: combo boxes and spin boxes
    // (date fields among them, which pass the wheel on themselves).
    static bool stepsOnWheel(const QObject *object);
    // True when the line edit has an input mask and nothing typed in it.
    static bool emptyMaskedField(const QObject *object);
    // The text of the tool tip that tells about a refused character.
    static QString refusedKeyText(const QString &character);

private:
    explicit InputFilter(QObject *parent);
    // Watches a key press on a field that may refuse it.
    void watchKey(QWidget *field, const QKeyEvent *event);
};
