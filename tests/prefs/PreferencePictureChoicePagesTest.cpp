/*
 * Checks the pages whose preferences are picked with radio buttons, some of them showing pictures.
 * One table ties each preference to its page, buttons, values and a stray value, and the tests
 * loop over it to open pages, click, restore defaults and compare whole records, so that a write
 * to a neighbouring preference is noticed. Further tests look at the picture files, swap the
 * application palette under a living page, and run the pages inside the dialog through Cancel and
 * OK.
 */
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"
#include "prefs/MPreferencePageFunctions.h"
#include "prefs/MPreferencePageLayout.h"
#include "prefs/MPreferencePageProblems.h"
#include "prefs/MPreferencesDlg.h"
#include "prefs/PreferencePictures.h"
#include "shell/MGlobalObject.h"
#include "support/PreferencesTestSupport.h"
#include "support/SettingsSandbox.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using PageMaker = std::function<std::unique_ptr<MPreferencePage>(MPreferences*)>;

// Hides the concrete page type behind one signature, so that a table can hold makers for different
// pages. The page gets no parent; the returned pointer is its owner.
template <class Page>
PageMaker pageMaker()
{
    return [](MPreferences* edited) { return std::make_unique<Page>(edited, nullptr); };
}

// One radio button and the value of its preference that it stands for.
struct RadioChoice
{
    const char* button;
    int value;
};

// A preference of a page: the field and the buttons that set it. The first
// value past the buttons is one the record never holds: it must select the
// stated fallback button.
struct RadioPageField
{
    // Rows with the same name belong to one page; the restore test uses this to tell which
    // preferences must be reset together.
    const char* page;
    PageMaker make;
    // A pointer to member, so that one loop can read and write a different preference per row
    // through edited.*f.field.
    int MPreferences::*field;
    std::vector<RadioChoice> choices;
    int strayValue;
    // For tightLayout, for instance, the stray value 7 must select "tight".
    const char* strayButton;
};

// Built on the first call and shared afterwards. A page with several preferences has one row for
// each, so Notation appears three times. The order of the buttons matters: the last one must stand
// for a value other than the default, as the dialog test clicks it to make a change.
const std::vector<RadioPageField>& pageFields()
{
    static const std::vector<RadioPageField> fields = {
        {"Layout", pageMaker<MPreferencePageLayout>(), &MPreferences::tightLayout, {{"spacious", 0}, {"tight", 1}}, 7,
         "tight"},
        {"Notation",
         pageMaker<MPreferencePageFunctions>(),
         &MPreferences::greatIntStyle,
         {{"floor", 3}, {"bracket", 1}, {"hollow", 2}},
         0,
         "hollow"},
        {"Notation",
         pageMaker<MPreferencePageFunctions>(),
         &MPreferences::combinatoricsStyle,
         {{"combSubscript", 0}, {"combFunction", 1}},
         5,
         "combFunction"},
        {"Notation",
         pageMaker<MPreferencePageFunctions>(),
         &MPreferences::vectorStyle,
         {{"vectBold", 0}, {"vectArrow", 1}},
         -1,
         "vectArrow"},
        {"Units",
         pageMaker<MPreferencePageProblems>(),
         &MPreferences::units,
         {{"radioButtonUnitsEither", 0}, {"radioButtonUnitsMetric", 1}, {"radioButtonUnitsImperial", 2}},
         9,
         "radioButtonUnitsImperial"},
        {"Units",
         pageMaker<MPreferencePageProblems>(),
         &MPreferences::variablePreference,
         {{"radioButtonDefaultVar", 0}, {"radioButtonPreferX", 1}},
         4,
         "radioButtonPreferX"},
    };
    return fields;
}

class PictureChoicePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        edited.setDefaults();
    }

    // Uses EXPECT because a fatal assertion needs a void function. A missing button is therefore
    // reported but still returned as null.
    static QRadioButton* radio(QWidget& page, const char* name)
    {
        auto* button = page.findChild<QRadioButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Gives the form's own record of a widget, as opposed to the Qt button; null if the page has
    // no registered form.
    static OvWidget* record(QWidget& page, const char* name)
    {
        OvForm* form = findRegisteredForm(&page);
        return form ? form->findWidget(QLatin1String(name)) : nullptr;
    }

    SettingsSandbox sandbox;
    PreferencesGuard guard;
    MPreferences edited;
};

TEST_F(PictureChoicePagesTest, OpeningShowsTheEditedValueAndWritesNothing)
{
    for (const RadioPageField& f : pageFields()) {
        std::vector<RadioChoice> shown = f.choices;
        // Adds the stray value with its fallback as one more case: for greatIntStyle, 0 must check
        // "hollow".
        shown.push_back({f.strayButton, f.strayValue});
        for (const RadioChoice& value : shown) {
            edited.setDefaults();
            edited.*f.field = value.value;
            // Copied before the page is built, so the comparison below covers construction. A
            // stray value must stay in the record as it is, even though a fallback button is shown
            // for it.
            const MPreferences before = edited;
            const auto page = f.make(&edited);
            for (const RadioChoice& choice : f.choices) {
                QRadioButton* button = radio(*page, choice.button);
                ASSERT_NE(button, nullptr);
                // Looks at all buttons of the field, so exactly the expected one may be checked.
                EXPECT_EQ(button->isChecked(), qstrcmp(choice.button, value.button) == 0)
                    << f.page << " value " << value.value << " button " << choice.button;
            }
            EXPECT_TRUE(edited == before) << f.page << " value " << value.value;
        }
    }
}

TEST_F(PictureChoicePagesTest, AClickOrAFormChangeSetsOnlyItsPreference)
{
    for (const RadioPageField& f : pageFields()) {
        edited.setDefaults();
        const auto page = f.make(&edited);
        // The form's change handler belongs to a second base class, which is reached from the page
        // pointer by a cast at run time.
        auto* host = dynamic_cast<OvFormHost*>(page.get());
        ASSERT_NE(host, nullptr) << f.page;
        // Clicking every button twice, in both directions, also clicks the
        // selected one again.
        std::vector<RadioChoice> order = f.choices;
        // Appends the reverse order: floor, bracket, hollow, hollow, bracket, floor. The repeat in
        // the middle clicks a button that is already selected, which must not clear it.
        order.insert(order.end(), f.choices.rbegin(), f.choices.rend());
        for (const RadioChoice& choice : order) {
            // A copy of the whole record with one field changed, so a click that touches anything
            // else fails the comparison.
            MPreferences expected = edited;
            expected.*f.field = choice.value;
            radio(*page, choice.button)->click();
            EXPECT_TRUE(edited == expected) << f.page << " click " << choice.button;
            EXPECT_TRUE(radio(*page, choice.button)->isChecked()) << choice.button;

            // The form's change handler does what the click does.
            edited.*f.field = f.strayValue;
            host->formWidgetChanged(record(*page, choice.button), 0);
            EXPECT_TRUE(edited == expected) << f.page << " form change " << choice.button;
        }
        const MPreferences unchanged = edited;
        // Neither a widget that is no choice button nor a null one may change the record.
        host->formWidgetChanged(record(*page, "label"), 0);
        host->formWidgetChanged(nullptr, 0);
        EXPECT_TRUE(edited == unchanged) << f.page;
    }
}

TEST_F(PictureChoicePagesTest, RestoreDefaultsResetsThePageOwnPreferencesOnly)
{
    for (const RadioPageField& f : pageFields()) {
        MPreferences defaults;
        defaults.setDefaults();
        edited.setDefaults();
        // Every preference of every page away from its default.
        for (const RadioPageField& other : pageFields())
            edited.*other.field = other.choices.back().value == defaults.*other.field ? other.choices.front().value
                                                                                        : other.choices.back().value;
        // Not in the table at all, so it must survive whichever page is restored.
        edited.numChoices = 3;
        // Built after the values were moved, so the page opens away from its defaults and the
        // buttons must really change on restore.
        const auto page = f.make(&edited);
        MPreferences expected = edited;
        // For a Notation row this puts all three Notation preferences back to default in the
        // expected record, while the Layout and Units ones keep their changed values.
        for (const RadioPageField& same : pageFields()) {
            if (qstrcmp(same.page, f.page) == 0)
                expected.*same.field = defaults.*same.field;
        }
        page->restoreDefaults();
        EXPECT_TRUE(edited == expected) << f.page;
        for (const RadioChoice& choice : f.choices)
            EXPECT_EQ(radio(*page, choice.button)->isChecked(), choice.value == defaults.*f.field)
                << f.page << " " << choice.button;
    }
}

// The pictures the two pages show, with the size each is shown at.
struct PagePicture
{
    const char* button;
    const char* path;
    QSize iconSize;
};

const PagePicture kLayoutPictures[] = {
    {"spacious", ":/res/Images/Layout Spacious.png", {100, 130}},
    {"tight", ":/res/Images/Layout Tight.png", {100, 130}},
};
const PagePicture kNotationPictures[] = {
    {"floor", ":/res/Images/Int Floor.png", {19, 28}},
    {"bracket", ":/res/Images/Int Bracket.png", {16, 28}},
    {"hollow", ":/res/Images/Int Hollow.png", {18, 28}},
    {"combSubscript", ":/res/Images/Combinatorics Subscript.png", {24, 22}},
    {"combFunction", ":/res/Images/Combinatorics Function.png", {43, 22}},
    {"vectBold", ":/res/Images/Vector Bold.png", {60, 19}},
    {"vectArrow", ":/res/Images/Vector Arrow.png", {60, 19}},
};

TEST_F(PictureChoicePagesTest, EveryPictureExistsLightAndDarkInItsShape)
{
    EXPECT_EQ(darkPicturePath(QStringLiteral(":/res/Images/Int Floor.png")),
              QStringLiteral(":/res/Images/Int Floor Dark.png"));
    // The dot here is in the folder name and must not be taken for the start of a file extension.
    EXPECT_EQ(darkPicturePath(QStringLiteral("/a.b/Layout")), QStringLiteral("/a.b/Layout Dark"));
    for (const PagePicture& picture : kLayoutPictures) {
        for (const QString& path : {QString::fromLatin1(picture.path), darkPicturePath(QLatin1String(picture.path))})
            EXPECT_EQ(QImage(path).size(), QSize(98, 128)) << path.toStdString();
    }
    for (const PagePicture& picture : kNotationPictures) {
        const QString light = QLatin1String(picture.path);
        const QImage lightImage(light);
        const QImage darkImage(darkPicturePath(light));
        // Ends the test on an image that failed to load; the proportions below divide by its
        // height.
        ASSERT_FALSE(lightImage.isNull()) << picture.path;
        EXPECT_EQ(darkImage.size(), lightImage.size()) << picture.path;
        EXPECT_EQ(std::max(lightImage.width(), lightImage.height()), 128) << picture.path;
        // The proportions of the icon, to a pixel of rounding.
        const double expected = double(picture.iconSize.width()) / picture.iconSize.height();
        // For "Int Floor" the icon is 19 by 28, a ratio of about 0.679, and the tolerance comes to
        // about 0.031.
        EXPECT_NEAR(double(lightImage.width()) / lightImage.height(), expected, 2.0 / 128 * expected + 0.02)
            << picture.path;
        // Dark ink on clear ground, and light ink for the dark form.
        const QImage light32 = lightImage.convertToFormat(QImage::Format_ARGB32);
        // Both images are brought to one format with an alpha channel before their pixels are
        // read.
        const QImage dark32 = darkImage.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(light32.pixel(0, 0)), 0) << picture.path;
        int inked = 0;
        for (int y = 0; y < light32.height(); ++y) {
            for (int x = 0; x < light32.width(); ++x) {
                // Skips clear ground and soft edges, whose colour says little about the ink.
                if (qAlpha(light32.pixel(x, y)) < 200)
                    continue;
                ++inked;
                EXPECT_LT(qGray(light32.pixel(x, y)), 100) << picture.path;
                // The dark form is judged at the pixels where the light form has ink, so the two
                // must have the same shape.
                EXPECT_GT(qGray(dark32.pixel(x, y)), 180) << picture.path;
                // Leaves the whole test at the first failure; otherwise one wrong picture could
                // report thousands of pixels.
                if (HasFailure())
                    return;
            }
        }
        // Without a minimum, a blank picture would pass, since no pixel would have been checked.
        EXPECT_GT(inked, 50) << picture.path;
    }
}

// Makes the application's palette dark for as long as it lives.
class DarkPaletteScope
{
public:
    DarkPaletteScope() : m_original(QApplication::palette())
    {
        QPalette dark = m_original;
        // Changing the window colour is enough for isDarkMode() to report dark, which the test
        // asserts before relying on it.
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        QApplication::setPalette(dark);
    }
    ~DarkPaletteScope() { QApplication::setPalette(m_original); }
    // A copy would set the palette back a second time, at the end of its own life.
    DarkPaletteScope(const DarkPaletteScope&) = delete;
    DarkPaletteScope& operator=(const DarkPaletteScope&) = delete;

private:
    QPalette m_original;
};

TEST_F(PictureChoicePagesTest, PicturesFollowTheColourSchemeWhileThePageLives)
{
    const struct
    {
        PageMaker make;
        const PagePicture* pictures;
        // The arrays are held as plain pointers, so their length has to be carried along.
        size_t count;
    } pages[] = {
        {pageMaker<MPreferencePageLayout>(), kLayoutPictures, std::size(kLayoutPictures)},
        {pageMaker<MPreferencePageFunctions>(), kNotationPictures, std::size(kNotationPictures)},
    };
    // Captures nothing and can still call radio() and record(), as they are static. A failed
    // ASSERT in it ends just this call, not the test.
    const auto expectPictures = [](QWidget& page, const PagePicture* pictures, size_t count, bool dark) {
        for (size_t i = 0; i < count; ++i) {
            const QString light = QLatin1String(pictures[i].path);
            const QString wanted = dark ? darkPicturePath(light) : light;
            OvWidget* button = record(page, pictures[i].button);
            ASSERT_NE(button, nullptr) << pictures[i].button;
            // Checks the form's record as well as the drawn icon, since one could be updated
            // without the other.
            EXPECT_EQ(button->m_iconPath, wanted) << pictures[i].button;
            QRadioButton* shown = radio(page, pictures[i].button);
            EXPECT_EQ(shown->iconSize(), pictures[i].iconSize) << pictures[i].button;
            // Icons cannot be compared directly, so both are rendered at the shown size and their
            // pixels compared.
            EXPECT_EQ(shown->icon().pixmap(pictures[i].iconSize).toImage(),
                      QIcon(wanted).pixmap(pictures[i].iconSize).toImage())
                << pictures[i].button;
        }
    };
    for (const auto& p : pages) {
        ASSERT_FALSE(MGlobalObject::isDarkMode());
        const auto page = p.make(&edited);
        expectPictures(*page, p.pictures, p.count, false);
        {
            DarkPaletteScope dark;
            ASSERT_TRUE(MGlobalObject::isDarkMode());
            // The page was built under the light palette. No events are processed in between, so
            // it must have changed its pictures by the time the palette was set.
            expectPictures(*page, p.pictures, p.count, true);
            // A page opened while the scheme is dark starts with the dark forms.
            const auto darkPage = p.make(&edited);
            expectPictures(*darkPage, p.pictures, p.count, true);
        }
        // The scope has put the light palette back, and the same page must return to its light
        // pictures.
        expectPictures(*page, p.pictures, p.count, false);
    }
}

TEST_F(PictureChoicePagesTest, ThePagesSitAtTheirRowsAndReachTheLiveRecordOnlyOnOk)
{
    const struct
    {
        MPreferencePageRow row;
        const char* className;
    } rows[] = {{MPreferencePageRow::Margins, "MPreferencePageMargins"},
                {MPreferencePageRow::Layout, "MPreferencePageLayout"},
                {MPreferencePageRow::Functions, "MPreferencePageFunctions"},
                {MPreferencePageRow::Problems, "MPreferencePageProblems"}};
    livePreferencesForTesting().setDefaults();
    // A snapshot for both passes: Cancel must leave the live record equal to it, and the expected
    // result of OK is built from it.
    const MPreferences live = livePreferencesForTesting();
    // The last button of every field differs from its default.
    const auto clickAll = [](MPreferencesDlg& dialog) {
        for (const RadioPageField& f : pageFields()) {
            // The table does not say which row a page sits at, so all pages are searched; those
            // without the button give null and are passed over.
            for (int row = 0; row < dialog.pageCount(); ++row) {
                if (QRadioButton* button = dialog.page(row)->findChild<QRadioButton*>(
                        QLatin1String(f.choices.back().button)))
                    button->click();
            }
        }
    };
    // Cancel has to come first. The accepting pass changes the live record and the store, after
    // which the checks for an untouched record and a missing file could not hold.
    for (bool accept : {false, true}) {
        MPreferencesDlg dialog;
        for (const auto& row : rows) {
            ASSERT_NE(dialog.page(int(row.row)), nullptr) << row.className;
            EXPECT_STREQ(dialog.page(int(row.row))->metaObject()->className(), row.className);
        }
        clickAll(dialog);
        MPreferences expected = live;
        // The last values of the table: tight 1, hollow 2, combFunction 1, vectArrow 1, imperial 2
        // and prefer X 1.
        for (const RadioPageField& f : pageFields())
            expected.*f.field = f.choices.back().value;
        EXPECT_TRUE(dialog.editedPreferences() == expected);
        if (accept) {
            dialog.accept();
            EXPECT_TRUE(livePreferencesForTesting() == expected);
        } else {
            dialog.reject();
            EXPECT_TRUE(livePreferencesForTesting() == live);
            EXPECT_FALSE(QFile::exists(sandbox.storeFile()));
        }
    }
}

} // namespace
