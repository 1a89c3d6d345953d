/*
 * Exchanges the question count and question-type choice between the panel's widgets and its
 * fields.
 */
#include "model/MStandardQueryOptions.h"

#include "model/MDataExchange.h"

#include <QLineEdit>
#include <QRadioButton>

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent)
    : MQueryOptions(parent)
{
}

void MStandardQueryOptions::exchangeData(MDataExchange& dx)
{
    // Searched again at each exchange until found, since the constructor creates no buttons.
    if (!m_freeResponseButton)
        m_freeResponseButton = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    exchangeLineEditInt(dx, m_quantityEdit, m_quantity);
    exchangeRadioGroupIndex(dx, m_freeResponseButton, m_questionType);
}
