// The graph size in the two graph dialogs: shown in inches or centimetres, the same length in
// either, reset to each dialog's own standard size, and the unit carried to the next dialog.
#include "GraphDialogTestSupport.h"

#include "MAddGraphToChoiceDlg.h"
#include "MAddGraphToQuestionDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kTwipsPerCentimetre = 1440.0 / 2.54;

struct DialogCase
{
    const char* what;
    std::function<QDialog*()> make;
    // The drawn width the dialog's record holds now.
    std::function<double(QDialog*)> storedWidth;
    double standardInches;
};

const DialogCase kDialogs[] = {
    {"question graph", [] { return new MAddGraphToQuestionDlg(); },
     [](QDialog* d) {
         return static_cast<MAddGraphToQuestionDlg*>(d)->graph().settings.physicalWidth();
     },
     2.0},
    {"choice graph", [] { return new MAddGraphToChoiceDlg(); },
     [](QDialog* d) {
         return static_cast<MAddGraphToChoiceDlg*>(d)->graph().settings.physicalWidth();
     },
     1.3},
};

void typeNumber(QDoubleSpinBox* box, const char* text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

class GraphDialogSizeUnits : public ::testing::Test
{
protected:
    void SetUp() override { storeSizeUnits(QVariant()); }
    void TearDown() override { storeSizeUnits(QVariant()); }
};

} // namespace

// A 25 cm graph is wider than 12 (inches or centimetres): switching units must not cut it.
TEST_F(GraphDialogSizeUnits, SwitchingUnitsKeepsTheLengthAndResetGivesTheStandardSize)
{
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.what);
        storeSizeUnits(QVariant());
        std::unique_ptr<QDialog> dlg(c.make());
        auto* units = dlg->findChild<QComboBox*>("physicalUnits");
        auto* width = dlg->findChild<QDoubleSpinBox*>("physicalWidth");
        ASSERT_TRUE(units && width);
        EXPECT_EQ(units->currentIndex(), 0);
        EXPECT_DOUBLE_EQ(width->maximum(), 12.0);

        QTest::keyClick(units, Qt::Key_Down);
        ASSERT_EQ(units->currentText(), QString("cm"));
        EXPECT_NEAR(width->value(), c.standardInches * 2.54, 0.005);
        EXPECT_DOUBLE_EQ(c.storedWidth(dlg.get()), c.standardInches * 1440);

        typeNumber(width, "25");
        EXPECT_NEAR(c.storedWidth(dlg.get()), 25 * kTwipsPerCentimetre, 1e-6);
        QTest::keyClick(units, Qt::Key_Up);
        EXPECT_NEAR(width->value(), 9.84, 1e-9);
        EXPECT_NEAR(c.storedWidth(dlg.get()), 25 * kTwipsPerCentimetre, 1e-6);
        QTest::keyClick(units, Qt::Key_Down);
        EXPECT_NEAR(width->value(), 25.0, 1e-9);
        EXPECT_NEAR(c.storedWidth(dlg.get()), 25 * kTwipsPerCentimetre, 1e-6);

        // Shown with two decimals in centimetres: 3.30 for 1.3 inches.
        QTest::mouseClick(dlg->findChild<QToolButton*>("resetPhysicalSize"), Qt::LeftButton);
        const double shown = std::round(c.standardInches * 254) / 100;
        EXPECT_NEAR(width->value(), shown, 1e-9);
        EXPECT_NEAR(c.storedWidth(dlg.get()), shown * kTwipsPerCentimetre, 1e-6);
    }
}

// Each dialog remembers its unit when it goes, Cancel or not; the next one of either kind opens
// in it. A stored value no dialog writes reads as inches.
TEST_F(GraphDialogSizeUnits, TheNextDialogOpensInTheLastUnit)
{
    for (const DialogCase& first : kDialogs) {
        for (const DialogCase& next : kDialogs) {
            SCOPED_TRACE(std::string(first.what) + " then " + next.what);
            storeSizeUnits(QVariant());
            {
                std::unique_ptr<QDialog> dlg(first.make());
                QTest::keyClick(dlg->findChild<QComboBox*>("physicalUnits"), Qt::Key_Down);
                dlg->reject();
            }
            EXPECT_EQ(storedSizeUnits().toInt(), 1);
            std::unique_ptr<QDialog> dlg(next.make());
            EXPECT_EQ(dlg->findChild<QComboBox*>("physicalUnits")->currentIndex(), 1);
            EXPECT_NEAR(dlg->findChild<QDoubleSpinBox*>("physicalWidth")->value(),
                        std::round(next.standardInches * 254) / 100, 1e-9);
            EXPECT_DOUBLE_EQ(next.storedWidth(dlg.get()), next.standardInches * 1440);
        }
    }
    for (const QVariant stored : {QVariant(7), QVariant(-1), QVariant("cm")}) {
        SCOPED_TRACE(stored.toString().toStdString());
        storeSizeUnits(stored);
        MAddGraphToChoiceDlg dlg;
        EXPECT_EQ(dlg.findChild<QComboBox*>("physicalUnits")->currentIndex(), 0);
    }
}
