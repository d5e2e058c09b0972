// Shared by the Preferences dialog tests: a clean settings store and preferences in force for
// each test, a prompter that records its boxes, and an open assignment that records what the
// dialog does to it.
#pragma once

#include "ApplicationPreferences.h"
#include "MFigurePreferences.h"
#include "MHeading.h"
#include "MOpenAssignmentLink.h"
#include "MPreferences.h"
#include "MPrompter.h"
#include "MTextPreferences.h"

#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

class RecordingPrompter : public MPrompter
{
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        titles << title;
        texts << text;
        return defaultButton;
    }
    QStringList titles;
    QStringList texts;
};

// Keeps a heading of its own and counts every step applied to it.
class RecordingAssignment : public MOpenAssignmentLink
{
public:
    bool headingEquals(const MHeading& other) const override { return heading.isEqual(other); }
    void setHeading(const MHeading& other) override
    {
        heading = other;
        ++headingsSet;
    }
    void setTightLayout(int on) override { tightLayout = on; }
    void emitChanged() override { ++changedSignals; }
    void setNumChoicesForAll(int n) override { numChoicesForAll = n; }
    void renumberQuestions() override { ++renumberings; }
    void notifyChanged(bool isModified) override
    {
        ++changedSignals;
        modified = modified || isModified;
    }
    void applySignInPreferences() override { ++signInApplied; }

    MHeading heading;
    int headingsSet = 0;
    int tightLayout = -1;
    int changedSignals = 0;
    int numChoicesForAll = -1;
    int renumberings = 0;
    bool modified = false;
    int signInApplied = 0;
};

inline MPreferences defaultPreferences()
{
    MPreferences p;
    p.setDefaults();
    return p;
}

// Each test starts from an empty store (the test run's own folder) and the default preferences
// in force, with the recording prompter and assignment installed; all of it is put back after.
class PreferencesDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MPreferences::openNamedStore()->clear();
        applicationPreferences() = defaultPreferences();
        std::unique_ptr<MHeading> heading(applicationPreferences().defaultHeading());
        assignment.heading = *heading;
    }
    void TearDown() override
    {
        MPreferences::openNamedStore()->clear();
        applicationPreferences() = defaultPreferences();
        MFigurePreferences::setLineThicknessFactor(1.0);
        MTextPreferences::setGreatIntStyle(3);
        MTextPreferences::setCombinatoricsStyle(0);
        MTextPreferences::setVectorStyle(0);
    }

    static QVariant stored(const char* key)
    {
        return MPreferences::openNamedStore()->value(QLatin1String(key));
    }

    RecordingPrompter prompter;
    RecordingAssignment assignment;
    MPrompterScope prompterScope{&prompter};
    MOpenAssignmentLinkScope assignmentScope{&assignment};
};
