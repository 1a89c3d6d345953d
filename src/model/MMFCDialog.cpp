/*
 * Both directions run through one virtual exchangeData, told apart by m_save; accepting triggers
 * the saving pass, and the base version moves nothing.
 */
#include "model/MMFCDialog.h"

#include "model/MDataExchange.h"

MMFCDialog::MMFCDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::updateData(bool save)
{
    MDataExchange dx;
    dx.m_save = save;
    exchangeData(dx);
}

void MMFCDialog::exchangeData(MDataExchange& dx)
{
    Q_UNUSED(dx);
}

void MMFCDialog::onAccepted()
{
    updateData(true);
}
