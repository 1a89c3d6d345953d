#pragma once

#include "graphs/MUserGraphElement.h"

#include <QIcon>
#include <QWidget>

class MColorPickerWidget;
class OvWidget;
class MSystemWatcher;
class QComboBox;
class QLabel;
class QLineEdit;

// One editor row of a user graph: the warning icon of the last redraw, the
// command text, its colour swatch and its line thickness. The row owns the
// element it edits; it never checks the command itself.
class MUserGraphElementWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kThinner = 0.65;
    static constexpr double kNormal = 1.0;
    static constexpr double kThicker = 1.5;
    static constexpr int kWarningSide = 8;

    explicit MUserGraphElementWidget(QWidget* parent = nullptr);
    ~MUserGraphElementWidget() override;

    // The row's own element; a list may point at it, never owns it.
    MUserGraphElement* element() { return &m_element; }
    const MUserGraphElement& elementValue() const { return m_element; }
    // Copies every field of the element in and shows it; emits nothing.
    void setElement(const MUserGraphElement& element);
    // Stores the colour (opaque, 0x00BBGGRR) and shows it; emits nothing.
    void setColorSilently(const QColor& color);

    // Describes the row's four controls as form records under the container
    // (bound to the controls at once), for a host driven through its form.
    void buildFormRecords(OvWidget* container);
    // An edit reported through one of the row's records; false for others.
    bool handleControlChange(OvWidget* record);

    static double thicknessOfIndex(int index);
    static int indexOfThickness(double thickness);
    // 0x00BBGGRR; the alpha is dropped.
    static int colorValue(const QColor& color);
    static QColor colorOfValue(int value);

    QLabel* warningLabel() const { return m_warningLabel; }
    QLineEdit* textField() const { return m_text; }
    MColorPickerWidget* colorPicker() const { return m_color; }
    QComboBox* thicknessCombo() const { return m_thicknessCombo; }

Q_SIGNALS:
    void changedByUser();

public Q_SLOTS:
    // Shows the element, its error text as the warning's tool tip; emits nothing.
    void updateControls();
    void colorChanged(const QColor& color);
    void on_thicknessCombo_currentIndexChanged(int index);
    void on_text_textChanged(const QString& text);
    void updatePixmapsDpi();
    // 2 is the dark scheme.
    void updateColors(int scheme);

private:
    void showWarning(bool shown);
    void showColor();

    struct Records
    {
        OvWidget* warningLabel = nullptr;
        OvWidget* text = nullptr;
        OvWidget* color = nullptr;
        OvWidget* thicknessCombo = nullptr;
    };

    MUserGraphElement m_element;
    QLabel* m_warningLabel = nullptr;
    QLineEdit* m_text = nullptr;
    MColorPickerWidget* m_color = nullptr;
    QComboBox* m_thicknessCombo = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    Records m_records;
    QIcon m_warningIcon;
    QIcon m_lightIcons[3];
    QIcon m_darkIcons[3];
};
