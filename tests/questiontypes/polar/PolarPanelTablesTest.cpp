#include "questiontypes/polar/MPolarComplexNumbersGenerator.h"
#include "questiontypes/polar/MPolarConicsGenerator.h"
#include "questiontypes/polar/MPolarCoordinatesGenerator.h"
#include "questiontypes/polar/MPolarGraphingGenerator.h"

#include "support/PanelLayoutSupport.h"

#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polarpaneltablestest {

using layouttest::layoutNames;

struct BoxLayout
{
    const char* box;
    const char* names;
};

// A panel of one polar type, made by its set, with the group boxes its
// tables build and what each must hold.
struct PanelCase
{
    const char* type;
    // A new set of the type into `set`, and its panel.
    QWidget* (*makePanel)(std::unique_ptr<MGenerator>& set);
    std::vector<BoxLayout> boxes;
};

using layouttest::makeSetPanel;

const std::vector<PanelCase>& panelCases()
{
    static const std::vector<PanelCase> cases = {
        {"MPolarCoordinatesGenerator",
         &makeSetPanel<MPolarCoordinatesGenerator>,
         {{"unitsGroupBox", "degrees,radians,eitherUnits"},
          {"groupBox", "answersExact,answersApproximate,answersBoth"},
          {"groupBox_Complexity", "plotThePoint,findAllPolarCoordinates,convertCoordinatesGivenPolar,"
                                  "convertCoordinatesGivenRectangular,findDistance"}}},
        {"MPolarComplexNumbersGenerator",
         &makeSetPanel<MPolarComplexNumbersGenerator>,
         {{"givenGroupBox", "givenRectangular,givenPolar,givenEither"},
          {"ansGroupBox", "ansRectangular,ansPolar,ansSame"},
          {"unitsGroupBox", "degrees,radians,eitherUnits"},
          {"groupBox_Complexity", "findAbsoluteValue,findGraph,findOtherForm,findProduct,findQuotient,findPower,"
                                  "findRoots"}}},
        // The radios, the line, the tasks and the last two tasks in a row.
        {"MPolarConicsGenerator",
         &makeSetPanel<MPolarConicsGenerator>,
         {{"groupBox_Complexity", "givenEquation,givenEquationHard,givenEAndD,givenEandV,line,findEccentricity,"
                                  "findDirectrix,identifyType,findEquation,"
                                  "horizontalLayout_Graph[graphEquation,provideGraph]"}}},
        {"MPolarGraphingGenerator",
         &makeSetPanel<MPolarGraphingGenerator>,
         {{"groupBox_Complexity", "givenEquation,givenGraph,line,identifyType,identifyAxisOfSymmetry,"
                                  "findZerosAndMaxRValues,findEquation,"
                                  "horizontalLayout_Sketch[graphEquation,provideGraph]"}}},
    };
    return cases;
}

TEST(PolarPanelTablesTest, EachGroupBoxHoldsItsTableInOrder)
{
    for (const PanelCase& c : panelCases()) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<MGenerator> set;
        QWidget* panel = c.makePanel(set);
        ASSERT_NE(panel, nullptr);
        for (const BoxLayout& expected : c.boxes) {
            SCOPED_TRACE(expected.box);
            auto* box = panel->findChild<QGroupBox*>(QLatin1String(expected.box));
            ASSERT_NE(box, nullptr);
            ASSERT_NE(box->layout(), nullptr);
            EXPECT_EQ(layoutNames(*box->layout()).toStdString(), expected.names);
            // The tables' texts reach every button and the box's title.
            for (QRadioButton* radio : box->findChildren<QRadioButton*>())
                EXPECT_FALSE(radio->text().isEmpty()) << radio->objectName().toStdString();
            EXPECT_FALSE(box->title().isEmpty());
        }
        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            panel->grab().save(folder + QLatin1Char('/') + QLatin1String(c.type) + QStringLiteral("-panel.png"));
    }
}

} // namespace polarpaneltablestest
