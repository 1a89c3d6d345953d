#pragma once

#include "custom/MGraphSettings.h"

#include <QList>
#include <QString>

class MGeometryGraph;
class MMathList;
class MPrintableWidget;
class MUserGraphElementListWidget;
class OvForm;
class OvWidget;

// What every window that draws a user graph does the same way: the insert-
// graph dialogs of questions and choices and the graphing utility. The
// window owns its form and its settings; the host binds the settings to the
// form's 18 "Graph options" records, keeps the size unit in step with the
// page set-up, gives the element lists their records and colours, routes a
// changed record to whoever owns it, and draws the lists' commands on the
// settings' plane, leaving each outcome in its row.
//
// Use in a window's constructor, after its form is built and bound by name:
// bindSettings and attachList for each list (in either order), then the
// window's updateControls and first redraw; before the form goes,
// storeUnitsChoice. The settings and the lists must outlive the host.
class UserGraphWindowHost
{
public:
    // The previews show the drawing with little room around it.
    static constexpr int kPreviewMargin = 5;
    // 0x00BBGGRR.
    static constexpr int kDarkBlue = 0xAA0000;
    static constexpr int kRed = 0x0000FF;

    UserGraphWindowHost(OvForm& form, MGraphSettings& settings);

    UserGraphWindowHost(const UserGraphWindowHost&) = delete;
    UserGraphWindowHost& operator=(const UserGraphWindowHost&) = delete;

    // The 18 records by name, null where the form has none.
    static MGraphSettingsControls controlsOf(OvForm& form);

    // Shows the stored size unit (a value other than centimetres reads as
    // inches), sets the size the reset button restores (inches) and binds
    // the settings to the records. The controls show the fields only after
    // the window's updateControls.
    void bindSettings(double standardWidth, double standardHeight);
    // Writes the shown size unit back for the next window and the page
    // set-up.
    void storeUnitsChoice() const;
    // After the controls show a loaded graph: a range beyond the limits of
    // its boxes is shown clamped, and the settings take the shown values,
    // so that the preview and the graph handed back are what the user sees.
    void keepShownRanges();

    // Builds the list's records under the form's record of the list's
    // object name and gives every row, present and future, the colour.
    void attachList(MUserGraphElementListWidget* list, int color);
    const QList<MUserGraphElementListWidget*>& lists() const { return m_lists; }

    // A record changed through the form: the settings first, then the lists
    // in the order they were attached. True when one of them took it.
    bool controlChanged(OvWidget* record, int flag);
    // A menu entry chosen through the form: only the presets have one.
    bool menuItemChosen(OvWidget* record, int index);

    // A new plane, owned by the caller, with the commands of the lists drawn
    // on it in order. When the settings cannot be drawn (an empty range, say
    // 0 to 0) the plane stays empty and the rows lose the errors of the
    // last drawing, which no longer describe anything shown.
    MGeometryGraph* drawnPlane(const QList<MUserGraphElementListWidget*>& lists) const;
    // Shows each list's outcome in its rows.
    static void refreshRows(const QList<MUserGraphElementListWidget*>& lists);

    // The margin of a preview and its new size hint.
    static void preparePreview(MPrintableWidget* preview);
    // What a preview shows of a graph: one item holding three lines, the
    // text, a blank line and the plane (taken over), or the plane first.
    static MMathList stackedPreview(const QString& text, MGeometryGraph* plane, bool textFirst);
    // A blank in place of a graph.
    static MMathList blankPreview();

private:
    OvForm& m_form;
    MGraphSettings& m_settings;
    QList<MUserGraphElementListWidget*> m_lists;
};
