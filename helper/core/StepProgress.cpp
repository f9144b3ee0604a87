#include "StepProgress.h"

#include <QApplication>
#include <QProgressDialog>

StepProgress::StepProgress(int steps)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_dialog = std::make_unique<QProgressDialog>();
    m_dialog->setWindowTitle(QStringLiteral("Vestrano"));
    m_dialog->setCancelButton(nullptr);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(300);
    m_dialog->setRange(0, steps);
}

StepProgress::~StepProgress() = default;

void StepProgress::show(int done, const QString &label)
{
    if (!m_dialog)
        return;
    m_dialog->setLabelText(label);
    m_dialog->setValue(done);
}
