/*
 * Drives the dialogs for assignment length, directions and heading, and the two preview widgets,
 * through their child controls. Children are found by object name, edited as a user would edit
 * them, and the dialog's own accessors are then read for the outcome. Preview tests render a
 * widget to an image and measure where pixels differ from the background. Some tests change the
 * current document's orientation or the application's palette, which other tests share, so those
 * are put back before the test ends.
 */
#include "math/display/MMathList.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "view/MChangeDirectionsDlg.h"
#include "view/MHeadingOptions.h"
#include "view/MHeadingWidget.h"
#include "view/MMathListWidget.h"
#include "view/MQueryNumQuestionsDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Finds a child by both type and object name. A missing one is reported under its name with
// EXPECT, because ASSERT cannot be used in a function that returns a value, and the caller then
// receives null.
template <class W>
W* dialogChild(QWidget* dialog, const char* name)
{
    W* widget = dialog->findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Puts the open assignment in an orientation for one test and back.
class OrientationScope
{
public:
    // The old orientation is saved in the initializer, before the body replaces it. Objects that
    // lay themselves out by the page have to be made after the scope.
    explicit OrientationScope(int orientation) : m_saved(currentDocument().orientation())
    {
        currentDocument().setOrientation(orientation);
    }
    // Running in the destructor restores the orientation also when an ASSERT leaves the test
    // early.
    ~OrientationScope() { currentDocument().setOrientation(m_saved); }

private:
    int m_saved;
};

// Every text is different, so a label bound to the wrong control shows up. The period switch is
// the one that is off, which lets the tests see both states. Several tests compare whole headings
// with this one or reset fields to its values, so a change here has to be carried into their
// expected tables.
MHeading headingDialogSample()
{
    MHeading heading;
    heading.m_subtitle = "Chapter 9";
    heading.m_title = "Sequences Quiz";
    heading.m_nameLabel = "Name";
    heading.m_dateLabel = "Date";
    heading.m_periodLabel = "Period";
    heading.m_additionalLabel = "Score";
    heading.m_version = 3;
    heading.m_includeName = true;
    heading.m_includeDate = true;
    heading.m_includePeriod = false;
    heading.m_includeAdditional = true;
    heading.m_includeVersion = true;
    return heading;
}

// The bounding box of the pixels that differ from the background.
QRect inkBoundsOn(const QImage& image, QRgb background)
{
    // Starts as a null rectangle, and uniting with a null rectangle gives the other one. An image
    // without a differing pixel therefore returns an invalid rectangle, which callers test with
    // isValid(). Pixels at (2, 3) and (5, 4) give left 2, top 3, width 4 and height 2.
    QRect bounds;
    // Alpha is forced to opaque on both sides of the comparison, so only the colour decides what
    // counts as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != (background | 0xFF000000u))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// --- Assignment length -------------------------------------------------------

TEST(MQueryNumQuestionsDlgTest, RangeShowsTheCurrentTotalSelected)
{
    MQueryNumQuestionsDlg dialog;
    // The arguments are the minimum, the current number and the maximum, in that order.
    dialog.setRange(3, 12, 300);
    auto* field = dialogChild<QLineEdit>(&dialog, "numQuestions");
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(dialog.validator()->bottom(), 3);
    EXPECT_EQ(dialog.validator()->top(), 300);
    ASSERT_NE(dialog.okButton(), nullptr);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialogChild<QLabel>(&dialog, "errorMsg")->text().isEmpty());
    EXPECT_EQ(dialog.numQuestions(), 12);
}

// The state of OK depends on the present text alone, while the note also depends on what was typed
// before.
TEST(MQueryNumQuestionsDlgTest, OkOnlyInsideTheRangeAndTheMinimumNoteStays)
{
    struct Step
    {
        const char* typed;
        bool okEnabled;
        const char* note;
    };
    // Each inner list is typed in order into one dialog. In the first, 1 is below 3 and brings up
    // the note; 15 then enables OK, yet the note is still there. In the second, 300 and 3 are both
    // accepted, so the limits belong to the range, while 301 and 2 fall just outside it.
    const std::vector<std::vector<Step>> sessions = {
        {{"", false, ""}, {"1", false, "Minimum is 3"}, {"15", true, "Minimum is 3"}, {"", false, "Minimum is 3"}},
        {{"301", false, ""}, {"300", true, ""}, {"3", true, ""}, {"2", false, "Minimum is 3"}},
        {{"0", false, "Minimum is 3"}},
    };
    for (const auto& session : sessions) {
        // A new dialog for each session, since a note left over from the one before would spoil
        // the expected texts.
        MQueryNumQuestionsDlg dialog;
        dialog.setRange(3, 12, 300);
        auto* field = dialogChild<QLineEdit>(&dialog, "numQuestions");
        for (const Step& step : session) {
            field->setText(QLatin1String(step.typed));
            EXPECT_EQ(dialog.okButton()->isEnabled(), step.okEnabled) << step.typed;
            EXPECT_EQ(dialogChild<QLabel>(&dialog, "errorMsg")->text(), QLatin1String(step.note)) << step.typed;
        }
    }
}

TEST(MQueryNumQuestionsDlgTest, AcceptHandsBackTheNumberAndCancelRejects)
{
    MQueryNumQuestionsDlg dialog;
    dialog.setRange(3, 12, 300);
    dialogChild<QLineEdit>(&dialog, "numQuestions")->setText(QStringLiteral("40"));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.numQuestions(), 40);
    // The dialog is already closed with 40 accepted, yet the number is read from the field at the
    // time of the call, so a later change to the field still shows.
    dialogChild<QLineEdit>(&dialog, "numQuestions")->setText(QString());
    EXPECT_EQ(dialog.numQuestions(), 0) << "no number reads as 0";

    MQueryNumQuestionsDlg cancelled;
    cancelled.setRange(1, 5, 9);
    // Cancel is reached through the button box, as the only accessor used here for a button is the
    // one for OK.
    cancelled.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(MQueryNumQuestionsDlgTest, NoteColourFollowsTheScheme)
{
    MQueryNumQuestionsDlg dialog;
    auto* note = dialogChild<QLabel>(&dialog, "errorMsg");
    // The same label goes through all the schemes, starting with 2, so the step to 1 also shows
    // that the light colour is replaced. A style of "color:lightblue" does not contain
    // "color:blue", so the two cannot be mistaken for each other.
    const std::pair<int, const char*> rows[] = {{2, "lightblue"}, {1, "color:blue"}, {0, "color:blue"}};
    for (const auto& [scheme, colour] : rows) {
        dialog.updateColors(scheme);
        EXPECT_TRUE(note->styleSheet().contains(QLatin1String(colour))) << scheme;
    }
}

// --- Change directions ---------------------------------------------------------

TEST(MChangeDirectionsDlgTest, SetDirectionsFillsEditorAndPreviewOnlyWhenTheTextChanges)
{
    MChangeDirectionsDlg dialog;
    auto* editor = dialogChild<QPlainTextEdit>(&dialog, "plainTextEdit");
    EXPECT_TRUE(dialog.preview()->list().isEmpty());
    editor->setPlainText(QStringLiteral("typed"));
    // The editor reads "typed" at this point, so the text is compared with the directions the
    // dialog holds and not with the editor. Typing alone does not replace those.
    dialog.setDirections(CString(""));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("typed")) << "equal text leaves the editor alone";

    dialog.setDirections(CString("Solve [x^2=4] for x."));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Solve [x^2=4] for x."));
    // The bracketed part has to reach the preview as math, not as plain characters.
    EXPECT_TRUE(dialog.preview()->list().containsMath());
    EXPECT_EQ(dialog.preview()->objectName(), QStringLiteral("preview"));

    // This change is made in the editor, without setDirections, and the preview has to follow it
    // too.
    editor->setPlainText(QString());
    EXPECT_TRUE(dialog.preview()->list().isEmpty()) << "the preview follows every change";
}

// Both runs type the same text and differ only in how the dialog closes, so directions() may take
// up the editor's text on accept and at no other time.
TEST(MChangeDirectionsDlgTest, AcceptTakesTheEditorTextAndCancelKeepsTheGivenText)
{
    for (bool accept : {true, false}) {
        MChangeDirectionsDlg dialog;
        dialog.setDirections(CString("Simplify."));
        // Characters outside ASCII are included so that the conversion between QString and CString
        // is covered as well.
        dialogChild<QPlainTextEdit>(&dialog, "plainTextEdit")->setPlainText(QStringLiteral("Evaluate \xC3\xA9 [2+3]."));
        if (accept)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(dialog.directions().toQString(),
                  accept ? QStringLiteral("Evaluate \xC3\xA9 [2+3].") : QStringLiteral("Simplify."));
    }
}

TEST(MChangeDirectionsDlgTest, PreviewWrapsToTheAssignmentWidth)
{
    const CString text(
        "Find the sum of the first twenty terms of each arithmetic sequence below, and write the "
        "explicit formula of its nth term in simplified form before you begin. Show every step of your "
        "work on the lines below each question, and box your final answer so that it can be found at once.");
    // Indexed by the orientation constants themselves, which therefore have to be 0 and 1.
    int lines[2] = {};
    int widths[2] = {};
    for (int orientation : {MDocument::kPortrait, MDocument::kLandscape}) {
        // Declared before the dialog, so the dialog is built under the new orientation and
        // destroyed before the old one returns.
        OrientationScope scope(orientation);
        MChangeDirectionsDlg dialog;
        // The text is doubled to be long enough to wrap on the wider page too.
        dialog.setDirections(CString(text.toQString() + QLatin1Char(' ') + text.toQString()));
        lines[orientation] = dialog.preview()->list().lineCount();
        widths[orientation] = dialog.preview()->sizeHint().width();
    }
    EXPECT_GT(lines[MDocument::kPortrait], lines[MDocument::kLandscape]);
    // With a single landscape line the comparison above could pass without showing that landscape
    // wraps at all.
    EXPECT_GE(lines[MDocument::kLandscape], 2);
    EXPECT_LT(widths[MDocument::kPortrait], widths[MDocument::kLandscape]);
}

TEST(MChangeDirectionsDlgTest, PreviewTakesItsColoursFromThePalette)
{
    // The palette belongs to the whole application. The loop uses EXPECT only, so a failed check
    // still reaches the line that restores it.
    const QPalette saved = QApplication::palette();
    MChangeDirectionsDlg dialog;
    for (QColor base : {QColor(30, 30, 30), QColor(250, 250, 240)}) {
        QPalette palette = saved;
        palette.setColor(QPalette::Base, base);
        QApplication::setPalette(palette);
        dialog.updateForDarkLightMode();
        // rgb() carries an opaque alpha byte, which the mask removes: QColor(30, 30, 30) is
        // compared as 0x1E1E1E.
        EXPECT_EQ(dialog.preview()->backgroundColor(), int(base.rgb() & 0xFFFFFF));
    }
    QApplication::setPalette(saved);
}

// --- Heading options -----------------------------------------------------------

TEST(MHeadingOptionsTest, OpensOnACopyOfTheDocumentsHeading)
{
    MDocument document;
    document.setHeading(headingDialogSample());
    MHeadingOptions dialog(document);
    EXPECT_TRUE(dialog.heading() == headingDialogSample());
    // The addresses are compared, not the contents: the preview points at the dialog's own copy,
    // so it has no second heading that could fall behind.
    EXPECT_EQ(dialog.preview()->heading(), &dialog.heading());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modify Heading"));

    // The control names do not match the field names: title1 shows m_subtitle and title2 shows
    // m_title.
    const std::pair<const char*, const char*> texts[] = {
        {"title1", "Chapter 9"}, {"title2", "Sequences Quiz"}, {"nameLabel", "Name"},
        {"dateLabel", "Date"},   {"periodLabel", "Period"},    {"additionalLabel", "Score"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(dialogChild<QLineEdit>(&dialog, name)->text(), QLatin1String(text)) << name;
    const std::pair<const char*, bool> switches[] = {{"showName", true},        {"showDate", true},
                                                     {"showPeriod", false},     {"showAdditional", true},
                                                     {"showVersion", true}};
    for (const auto& [name, checked] : switches)
        EXPECT_EQ(dialogChild<QCheckBox>(&dialog, name)->isChecked(), checked) << name;
    EXPECT_EQ(dialogChild<QSpinBox>(&dialog, "version")->value(), 3);

    auto* title2 = dialogChild<QLineEdit>(&dialog, "title2");
    // QWidget::focusWidget() gives the child last asked to take focus, so this works without
    // showing the dialog.
    EXPECT_EQ(dialog.focusWidget(), title2);
    EXPECT_EQ(title2->selectedText(), QStringLiteral("Sequences Quiz"));
    EXPECT_EQ(title2->accessibleName(), QStringLiteral("Title 2"));
}

// Edits every control by two routes, first through the form layer with signals blocked and then
// through the control's own signal.
TEST(MHeadingOptionsTest, EachControlEditsItsFieldOfTheCopyOnly)
{
    struct Row
    {
        const char* control;
        // The edit casts without a check, so the class in each lambda has to be the real class of
        // the named control.
        std::function<void(QWidget*)> edit;
        std::function<bool(const MHeading&)> changed;
    };
    // Every edit has to differ from the sample, because a control set to the value it already has
    // emits no change signal. That is why showPeriod is switched on while the other boxes are
    // switched off, and why the version goes from 3 to 7.
    const Row rows[] = {
        {"title1", [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("Unit 2"); },
         [](const MHeading& h) { return h.m_subtitle == "Unit 2"; }},
        {"title2", [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("Test"); },
         [](const MHeading& h) { return h.m_title == "Test"; }},
        {"nameLabel", [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("Student"); },
         [](const MHeading& h) { return h.m_nameLabel == "Student"; }},
        {"dateLabel", [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("Day"); },
         [](const MHeading& h) { return h.m_dateLabel == "Day"; }},
        {"periodLabel", [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("Hour"); },
         [](const MHeading& h) { return h.m_periodLabel == "Hour"; }},
        {"additionalLabel", [](QWidget* w) { static_cast<QLineEdit*>(w)->setText("Grade"); },
         [](const MHeading& h) { return h.m_additionalLabel == "Grade"; }},
        {"version", [](QWidget* w) { static_cast<QSpinBox*>(w)->setValue(7); },
         [](const MHeading& h) { return h.m_version == 7; }},
        {"showName", [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(false); },
         [](const MHeading& h) { return !h.m_includeName; }},
        {"showDate", [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(false); },
         [](const MHeading& h) { return !h.m_includeDate; }},
        {"showPeriod", [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(true); },
         [](const MHeading& h) { return h.m_includePeriod; }},
        {"showAdditional", [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(false); },
         [](const MHeading& h) { return !h.m_includeAdditional; }},
        {"showVersion", [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(false); },
         [](const MHeading& h) { return !h.m_includeVersion; }},
    };
    for (const Row& row : rows) {
        // The form layer's notification reaches the same field as the
        // control's own signal.
        MDocument document;
        document.setHeading(headingDialogSample());
        MHeadingOptions notified(document);
        QWidget* control = dialogChild<QWidget>(&notified, row.control);
        {
            // The control takes its new value while the dialog hears nothing of it, which leaves
            // the notification below as the only way for the edit to reach the heading.
            const QSignalBlocker blocker(control);
            row.edit(control);
        }
        EXPECT_FALSE(row.changed(notified.heading())) << row.control << ": signals were blocked";
        // The record is looked up by the same name as the control, in the form registered for this
        // dialog.
        OvWidget* record = findRegisteredForm(&notified)->findWidget(QLatin1String(row.control));
        ASSERT_NE(record, nullptr) << row.control;
        notified.formWidgetChanged(record, 0);
        EXPECT_TRUE(row.changed(notified.heading())) << row.control << " notified";
    }
    for (const Row& row : rows) {
        MDocument document;
        document.setHeading(headingDialogSample());
        MHeadingOptions dialog(document);
        row.edit(dialogChild<QWidget>(&dialog, row.control));
        EXPECT_TRUE(row.changed(dialog.heading())) << row.control;
        EXPECT_TRUE(document.heading() == headingDialogSample()) << row.control << ": the document is untouched";
        // Exactly one field differs: undo it in a copy and compare.
        MHeading other = dialog.heading();
        // The fields covered by the rows are all reset, so the comparison shows that the rest of
        // the heading was left as it was.
        other.m_subtitle = headingDialogSample().m_subtitle;
        other.m_title = headingDialogSample().m_title;
        other.m_nameLabel = headingDialogSample().m_nameLabel;
        other.m_dateLabel = headingDialogSample().m_dateLabel;
        other.m_periodLabel = headingDialogSample().m_periodLabel;
        other.m_additionalLabel = headingDialogSample().m_additionalLabel;
        other.m_version = headingDialogSample().m_version;
        other.m_includeName = true;
        other.m_includeDate = true;
        other.m_includePeriod = false;
        other.m_includeAdditional = true;
        other.m_includeVersion = true;
        EXPECT_TRUE(other == headingDialogSample()) << row.control;
    }

    // Hiding the name line leaves its label editable and kept.
    MDocument document;
    document.setHeading(headingDialogSample());
    MHeadingOptions dialog(document);
    dialogChild<QCheckBox>(&dialog, "showName")->setChecked(false);
    EXPECT_TRUE(dialogChild<QLineEdit>(&dialog, "nameLabel")->isEnabled());
    EXPECT_EQ(dialog.heading().m_nameLabel, CString("Name"));
    // With the name switched off the line begins with "ID:", although the stored label is still
    // "Name".
    EXPECT_TRUE(dialog.heading().nameLineText().startsWith(QStringLiteral("ID:")));
}

TEST(MHeadingOptionsTest, VersionIsShownWithinOneToNinetyNine)
{
    struct Row
    {
        int stored;
        int shown;
        int handedBack;
    };
    // The spin box limits what is shown, but opening the dialog does not write the limited value
    // back: a stored 150 shows as 99 and is still handed back as 150. Only an edit replaces it.
    const Row rows[] = {{0, 1, 0}, {-4, 1, -4}, {1, 1, 1}, {42, 42, 42}, {99, 99, 99}, {150, 99, 99}};
    for (const Row& row : rows) {
        MDocument document;
        MHeading heading = headingDialogSample();
        heading.m_version = row.stored;
        document.setHeading(heading);
        MHeadingOptions dialog(document);
        auto* version = dialogChild<QSpinBox>(&dialog, "version");
        EXPECT_EQ(version->minimum(), 1);
        EXPECT_EQ(version->maximum(), 99);
        EXPECT_EQ(version->value(), row.shown) << row.stored;
        EXPECT_EQ(dialog.heading().m_version, row.handedBack) << row.stored;
    }
    MDocument document;
    MHeading heading = headingDialogSample();
    heading.m_version = 0;
    document.setHeading(heading);
    MHeadingOptions dialog(document);
    auto* version = dialogChild<QSpinBox>(&dialog, "version");
    // The box already shows 1 for the stored 0, so setting 1 directly would change nothing. Going
    // up to 2 and back down makes real changes, and the heading ends at 1.
    version->stepUp();
    version->stepDown();
    EXPECT_EQ(dialog.heading().m_version, 1);
    // QSpinBox moves a value outside its range to the nearest limit, so 0 becomes 1 and 100
    // becomes 99.
    version->setValue(0);
    EXPECT_EQ(version->value(), 1);
    version->setValue(100);
    EXPECT_EQ(version->value(), 99);
}

TEST(MHeadingOptionsTest, OkAcceptsAndCancelRejects)
{
    // The casts to int give both pairs the same type, which the braced list needs for its element
    // type to be deduced.
    for (auto [button, result] : {std::pair{QDialogButtonBox::Ok, int(QDialog::Accepted)},
                                  std::pair{QDialogButtonBox::Cancel, int(QDialog::Rejected)}}) {
        MDocument document;
        MHeadingOptions dialog(document);
        // Neither Accepted nor Rejected, so a click that did nothing cannot pass for Cancel.
        dialog.setResult(-1);
        dialog.findChild<QDialogButtonBox*>()->button(button)->click();
        EXPECT_EQ(dialog.result(), result);
    }
}

// --- Preview widgets -------------------------------------------------------------

TEST(MHeadingWidgetTest, SheetIsAsWideAsThePage)
{
    int widths[2] = {};
    for (int orientation : {MDocument::kPortrait, MDocument::kLandscape}) {
        OrientationScope scope(orientation);
        MHeadingWidget widget;
        const int dpi = widget.logicalDpiX();
        const QSize hint = widget.sizeHint();
        EXPECT_EQ(hint, widget.minimumSizeHint());
        EXPECT_NEAR(hint.height(), 2.5 * dpi, 1);
        // The 48 pixels are 24 of desk on either side of the sheet. Page sizes are in twips, 1440
        // to the inch: a page of 12240 twips at 96 dpi is 816 pixels wide, for a hint of 864.
        EXPECT_NEAR(hint.width() - 48, currentDocument().pageSizeTwips().x * dpi / 1440.0, 1);
        widths[orientation] = hint.width();
    }
    EXPECT_GT(widths[MDocument::kLandscape], widths[MDocument::kPortrait]);
}

TEST(MHeadingWidgetTest, PaintsDeskSheetAndTheHeadingWhenSet)
{
    MHeadingWidget widget;
    widget.resize(widget.sizeHint());
    // Taken before a heading is set, to have the bare desk and sheet for comparison.
    const QImage empty = widget.grab().toImage();
    const int sheetX = 24;
    // The desk runs from grey 200 to grey 160; the sheet is white.
    EXPECT_NEAR(qRed(empty.pixel(0, 2)), 200, 3);
    EXPECT_NEAR(qRed(empty.pixel(empty.width() - 1, 2)), 160, 3);
    // The sheet begins 24 pixels from the left, top and right but runs to the bottom edge, so 24
    // is taken from the height only once.
    const QRect sheet(sheetX, 24, empty.width() - 48, empty.height() - 24);
    EXPECT_FALSE(inkBoundsOn(empty.copy(sheet), qRgb(255, 255, 255)).isValid()) << "no heading: an empty sheet";
    // The shadow darkens the desk just outside the sheet.
    EXPECT_LT(qRed(empty.pixel(sheetX - 1, 60)), qRed(empty.pixel(sheetX - 14, 60)));

    MHeading heading = headingDialogSample();
    // The widget is given an address, so the heading has to stay alive for as long as the widget
    // may paint.
    widget.setHeading(&heading);
    const QImage drawn = widget.grab().toImage();
    const QRect ink = inkBoundsOn(drawn.copy(sheet), qRgb(255, 255, 255));
    ASSERT_TRUE(ink.isValid());
    // The title starts at the page's left margin.
    EXPECT_NEAR(ink.left(), currentDocument().printableRect().left * widget.logicalDpiX() / 1440.0, 4);
}

TEST(MMathListWidgetTest, AlignmentPlacesTheListAgainstThePadding)
{
    MMathList list;
    list.setTextWrapped(CString("Solve [x^2=4]."), 20000);
    const int pad = 10;
    const QSize area(400, 160);
    // Draws the list in a new widget of fixed size for each alignment, so no setting carries over
    // from one row to the next.
    auto inkAt = [&](int alignment) {
        MMathListWidget widget;
        widget.setList(list);
        widget.setPadding(pad);
        widget.setAlignment(alignment);
        widget.resize(area);
        return inkBoundsOn(widget.grab().toImage(), qRgb(255, 255, 255));
    };
    MMathListWidget measuring;
    measuring.setList(list);
    measuring.setPadding(pad);
    // The hint includes the padding on both sides, so taking it off twice leaves the size of the
    // list itself.
    const int w = measuring.sizeHint().width() - 2 * pad;
    const int h = measuring.sizeHint().height() - 2 * pad;

    using W = MMathListWidget;
    struct Row
    {
        int alignment;
        QPoint shift; // from the list drawn at the top-left corner
    };
    // With no flags the padding is not applied at all. For a list of 100 by 30 in the 400 by 160
    // area, right and bottom give (290, 120), and centring gives (150, 65) without using the
    // padding. When left and right are both set, right wins, and without a vertical flag the list
    // stays at the top.
    const Row rows[] = {
        {0, {0, 0}},
        {W::AlignLeft | W::AlignTop, {pad, pad}},
        {W::AlignRight | W::AlignBottom, {area.width() - pad - w, area.height() - pad - h}},
        {W::AlignHCenter | W::AlignVCenter, {(area.width() - w) / 2, (area.height() - h) / 2}},
        {W::AlignLeft | W::AlignRight, {area.width() - pad - w, 0}},
    };
    // Ink need not begin exactly at the corner of the list's box. Comparing with this drawing
    // cancels that offset, so only the shift is measured.
    const QRect origin = inkAt(0);
    ASSERT_TRUE(origin.isValid());
    for (const Row& row : rows) {
        const QRect ink = inkAt(row.alignment);
        EXPECT_NEAR(ink.left() - origin.left(), row.shift.x(), 2) << row.alignment;
        EXPECT_NEAR(ink.top() - origin.top(), row.shift.y(), 2) << row.alignment;
    }
}

TEST(MMathListWidgetTest, PaddingGrowsTheHintAndTheBackgroundIsOpaque)
{
    MMathList list;
    list.setTextWrapped(CString("x + 1"), 20000);
    MMathListWidget widget;
    widget.setList(list);
    const QSize defaultHint = widget.sizeHint();
    widget.setPadding(10);
    // Each side grows by 6 to reach 10, so the padding was 4 before the call, and two sides make
    // 12.
    EXPECT_EQ(widget.sizeHint() - defaultHint, QSize(12, 12));

    // The top byte is deliberately not opaque. It must be ignored, leaving the colour 0x00C000 at
    // full alpha.
    widget.setBackgroundColor(int(0x7F00C000));
    widget.resize(widget.sizeHint());
    // The corner lies within the padding, so this pixel shows the background and no part of the
    // text.
    const QRgb corner = widget.grab().toImage().pixel(0, 0);
    EXPECT_EQ(qAlpha(corner), 255);
    EXPECT_EQ(corner & 0xFFFFFF, 0x00C000u);
}
