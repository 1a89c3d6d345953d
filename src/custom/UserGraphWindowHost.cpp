/*
 * Connects a form's records to the graph settings and the attached command lists, and turns both
 * into a preview. Changes come in through controlChanged and menuItemChosen, which hand the record
 * on and redraw nothing themselves. For a redraw, drawnPlane runs the commands and leaves their
 * outcome in the elements, refreshRows then shows it, and stackedPreview takes the plane over. The
 * settings and lists are held by reference and pointer, so changes made here are seen by the
 * window too.
 */
#include "custom/UserGraphWindowHost.h"

#include "custom/MUserGraphElementListWidget.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/OvForm.h"
#include "view/MPrintableWidget.h"
#include "view/MarginConversions.h"

#include <memory>

UserGraphWindowHost::UserGraphWindowHost(OvForm& form, MGraphSettings& settings)
    : m_form(form), m_settings(settings)
{
}

MGraphSettingsControls UserGraphWindowHost::controlsOf(OvForm& form)
{
    const auto find = [&form](const char* name) { return form.findWidget(QLatin1String(name)); };
    MGraphSettingsControls c;
    c.physicalWidth = find("physicalWidth");
    c.physicalHeight = find("physicalHeight");
    c.physicalUnits = find("physicalUnits");
    c.bigger = find("bigger");
    c.smaller = find("smaller");
    c.resetPhysicalSize = find("resetPhysicalSize");
    c.xMin = find("xMin");
    c.xMax = find("xMax");
    c.xUnits = find("xUnits");
    c.yMin = find("yMin");
    c.yMax = find("yMax");
    c.yUnits = find("yUnits");
    c.logicalSizePresets = find("logicalSizePresets");
    c.labelAxes = find("labelAxes");
    c.labelScale = find("labelScale");
    c.drawGrid = find("drawGrid");
    c.fractionalGridlines = find("fractionalGridlines");
    c.squareAspectRatio = find("squareAspectRatio");
    return c;
}

void UserGraphWindowHost::bindSettings(double standardWidth, double standardHeight)
{
    const MGraphSettingsControls controls = controlsOf(m_form);
    // Set before the settings listen to the box: the fields are twips and
    // only their display depends on the unit. A stored index the box does
    // not hold would show inches while the sizes were read back as
    // centimetres, so it reads as inches.
    if (controls.physicalUnits)
        controls.physicalUnits->setCurrentIndex(MarginConversions::storedMarginUnit());
    m_settings.setStandardSize(standardWidth, standardHeight);
    m_settings.setControls(controls);
}

void UserGraphWindowHost::storeUnitsChoice() const
{
    // Works on the records that bindSettings handed to the settings, not on a fresh search of the
    // form, so it has something to store only after that call.
    if (OvWidget* units = m_settings.controls().physicalUnits)
        MarginConversions::storeMarginUnit(MarginConversions::unitOfIndex(units->currentIndex()));
}

void UserGraphWindowHost::attachList(MUserGraphElementListWidget* list, int color)
{
    // A second attach of the same list changes nothing: its records are not built again and the
    // colour given first stays.
    if (!list || m_lists.contains(list))
        return;
    // The records are looked up by object name, so the list must have its name before it is
    // attached.
    list->buildFormRecords(m_form.findWidget(list->objectName()));
    list->setNewRowColor(color);
    list->setAllColors(color);
    m_lists.append(list);
}

void UserGraphWindowHost::keepShownRanges()
{
    const MGraphSettingsControls& c = m_settings.controls();
    // setRanges takes all four limits together, so one absent box leaves every range as it was.
    if (!c.xMin || !c.xMax || !c.yMin || !c.yMax)
        return;
    m_settings.setRanges(c.xMin->value(), c.xMax->value(), c.yMin->value(), c.yMax->value());
}

bool UserGraphWindowHost::controlChanged(OvWidget* record, int flag)
{
    if (!record)
        return false;
    // The first owner to accept the record ends the search, so a change is handled at most once
    // and the lists see just what the settings declined.
    if (m_settings.handleControlChange(record))
        return true;
    for (MUserGraphElementListWidget* list : m_lists) {
        if (list->handleControlChange(record, flag != 0))
            return true;
    }
    return false;
}

bool UserGraphWindowHost::menuItemChosen(OvWidget* record, int index)
{
    return m_settings.handleMenuChoice(record, index);
}

MGeometryGraph* UserGraphWindowHost::drawnPlane(const QList<MUserGraphElementListWidget*>& lists) const
{
    std::unique_ptr<MGeometryGraph> plane(m_settings.makeGraph());
    const bool drawable = m_settings.isDrawable();
    for (MUserGraphElementListWidget* list : lists) {
        if (drawable) {
            // All lists draw on the same plane, one after the other.
            list->drawAll(*plane);
            continue;
        }
        // Despite the const on this method, the elements are modified here. Error text and drawn
        // shape are cleared together, so a row keeps neither a message nor a shape from an earlier
        // drawing.
        const MUserGraphElementList& elements = list->elementList();
        for (int i = 0; i < elements.count(); ++i) {
            elements.elementAt(i)->setErrorText(CString());
            elements.elementAt(i)->setDrawnShape(nullptr);
        }
    }
    return plane.release();
}

void UserGraphWindowHost::refreshRows(const QList<MUserGraphElementListWidget*>& lists)
{
    // Call it after drawnPlane, which writes the outcomes into the elements; before that the rows
    // would show the previous ones.
    for (MUserGraphElementListWidget* list : lists)
        list->updateControls();
}

void UserGraphWindowHost::preparePreview(MPrintableWidget* preview)
{
    if (preview)
        preview->setSizeHintMargin(kPreviewMargin);
}

MMathList UserGraphWindowHost::stackedPreview(const QString& text, MGeometryGraph* plane, bool textFirst)
{
    // Taken over before any text is built, so the plane is freed if one of the steps up to its
    // release throws.
    std::unique_ptr<MGeometryGraph> owned(plane);
    MMathList textLine;
    textLine.assignText(CString::fromQString(text));
    MMathList blankLine;
    // One space rather than an empty string, as in blankPreview.
    blankLine.assignText(CString(" "));
    MMathList planeLine;
    planeLine.appendShape(owned.release());

    auto lines = std::make_unique<MVerticalList>();
    if (textFirst) {
        lines->appendLine(textLine);
        lines->appendLine(blankLine);
        lines->appendLine(planeLine);
    } else {
        lines->appendLine(planeLine);
        lines->appendLine(blankLine);
        lines->appendLine(textLine);
    }
    MMathList run;
    run.appendOwned(new MMathObject(lines.release()));
    return run;
}

MMathList UserGraphWindowHost::blankPreview()
{
    MMathList blank;
    blank.assignText(CString(" "));
    return blank;
}
