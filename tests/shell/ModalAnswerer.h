#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers the modal windows that open while it lives, as a user would: a
// message box is recorded (title and text) and answered with the button
// given; any other dialog goes to the handler, which acts on it (and must
// close it), or is rejected when there is none.
class ModalAnswerer
{
public:
    struct Box
    {
        QString title;
        QString text;
        Qt::TextInteractionFlags textInteraction;
        // The class of the widget the box was opened over; empty for none.
        QString parentClass;
    };

    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok,
                           std::function<void(QDialog&)> handler = {})
        : m_answer(answer), m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { respond(); });
        m_timer.start(10);
    }

    const QList<Box>& boxes() const { return m_boxes; }
    const QStringList& dialogTitles() const { return m_dialogTitles; }
    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

private:
    void respond()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QWidget* parent = box->parentWidget();
            m_boxes.append({box->windowTitle(), box->text(), box->textInteractionFlags(),
                            parent ? QString::fromLatin1(parent->metaObject()->className()) : QString()});
            QAbstractButton* button = box->button(m_answer);
            if (!button)
                button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
            button->click();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            m_dialogTitles.append(dialog->windowTitle());
            if (m_handler)
                m_handler(*dialog);
            else
                dialog->reject();
        }
    }

    QMessageBox::StandardButton m_answer;
    std::function<void(QDialog&)> m_handler;
    QTimer m_timer;
    QList<Box> m_boxes;
    QStringList m_dialogTitles;
};
