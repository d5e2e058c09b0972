/*
 * Judges generated questions by working out the result from the statement and comparing the stored
 * choices with it, so a wrong answer index or a second right choice comes out as a line of text. A
 * table ties a topic's class name to its topic code and to a factory for a StatementCheck.
 * checkTopic makes questions over presets, formats and seeds, while checkMadeQuestion takes one
 * made elsewhere; both end in checkQuestion. There a new check first reads the statement, keeps
 * what it learned in its members, and then answers isRight and answerFormFault from them. Faults
 * are collected as strings and an empty list means no fault was found.
 */
#include "TopicChecks.h"

#include "ApplicationPreferences.h"
#include "BuiltTopicClasses.h"
#include "CRuntimeClass.h"
#include "MEquation.h"
#include "MExpQuestion.h"
#include "MExpression.h"
#include "MGenerator.h"
#include "MMathList.h"
#include "MMathObject.h"
#include "MPreferences.h"
#include "MQueryOptions.h"
#include "MShape.h"
#include "MSimpleLineSegment.h"
#include "MSolutionSet.h"
#include "NumericHelpers.h"
#include "RandomNumbers.h"
#include "SegmentAdditionCheck.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Relative for large values and absolute near zero, through the scale in sameValue.
const double kValueTolerance = 1e-9;

bool sameValue(double a, double b)
{
    // The floor of 1.0 keeps the allowance from shrinking to nothing when both values are near
    // zero, which matters because callers compare with 0. Comparing 1000 with 1000.000001 gives a
    // scale of about 2000 and an allowance of about 2e-6, so they match; comparing 1e-6 with 0
    // allows 1e-9, so they differ. A NaN on either side compares as different.
    return std::fabs(a - b) <= kValueTolerance * std::max(1.0, std::fabs(a) + std::fabs(b));
}

// The choices as the question shows them: the stored choice, or "None of these" where the
// framework placed it.
struct ShownChoice
{
    MMathList content;
    bool noneOfThese = false;
};

// Decides, from the statement alone, whether a choice is right; empty when the choice is right,
// else why not. A check that finds the statement itself at fault reports it through fault.
class StatementCheck
{
public:
    // Checks are owned and deleted through unique_ptr<StatementCheck>, so the destructor has to be
    // virtual.
    virtual ~StatementCheck() = default;
    // Reads the statement (and the set's texts); false with a reason when it cannot be judged.
    virtual bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) = 0;
    // Meaningful after read has returned true, since the implementations compare with members that
    // read fills. A choice of the wrong kind, such as plain text where an expression is needed, is
    // simply not right.
    virtual bool isRight(const MMathList& choice) const = 0;
    // Further demands on the answer's form.
    virtual QString answerFormFault(const MMathList& answer) const { return QString(); }
};

// Returns null for an empty list, for several items, for a null item and for an item that is not
// an expression. The pointer is obtained from the list's item, so callers hold the list for as
// long as they use the result.
const MExpression* singleExpression(const MMathList& list)
{
    if (list.count() != 1 || !list.itemAt(0))
        return nullptr;
    return list.itemAt(0)->expression();
}

// ---- Radicals: the value shown equals the answer's value; the answer in simplest form ----

// Every square root's radicand is a whole number without a square factor, and no quotient keeps
// a root in its denominator.
QString radicalFormFault(const MExpression& e)
{
    // Child 0 of a root is its index and child 1 its radicand. A radicand under 2 is refused
    // before the square factor is looked up, so the roots of 0 and 1, which have plain values,
    // also count as unsimplified. The root of 12 fails because 4 divides 12, while the root of 6
    // passes.
    if (e.kind == MExpression::Root && e.children.count() == 2) {
        int index = 0;
        int radicand = 0;
        if (!e.children.at(0)->getInteger(index) || index != 2)
            return QStringLiteral("a root other than a square root");
        if (!e.children.at(1)->getInteger(radicand))
            return QStringLiteral("a radicand that is not a whole number");
        if (radicand < 2 || largestSquareFactor(radicand) != 1)
            return QStringLiteral("radicand %1 is not square-free").arg(radicand);
    }
    if (e.kind == MExpression::Quotient && e.children.count() == 2 &&
        e.children.at(1)->containsKind(MExpression::Root))
        return QStringLiteral("a radical left in a denominator");
    // A negative exponent is a denominator written another way: the root of 3 to the power -1 is 1
    // over that root. An exponent without a value raises no fault here.
    if (e.kind == MExpression::Power && e.children.count() == 2) {
        double exponent = 0;
        if (e.children.at(1)->evaluate(exponent) && exponent < 0 &&
            e.children.at(0)->containsKind(MExpression::Root))
            return QStringLiteral("a radical left in a denominator");
    }
    // Descends through the whole expression and stops at the first fault, so a root inside a sum
    // or product is held to the same form.
    for (int i = 0; i < e.children.count(); ++i) {
        const QString fault = radicalFormFault(*e.children.at(i));
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

// Value and form are judged apart. For the root of 8, both 2 times the root of 2 and the root of 8
// itself pass isRight; answerFormFault, which checkQuestion asks of the answer and not of the
// other choices, turns the second one down. A distractor equal in value to the answer is therefore
// counted as a second right choice.
class RadicalCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MExpression* shown = singleExpression(statement);
        if (!shown) {
            fault = QStringLiteral("the statement is not one expression");
            return false;
        }
        // An infinite or undefined value is refused here, because later comparisons with m_value
        // would tell nothing.
        if (!shown->evaluate(m_value) || !std::isfinite(m_value)) {
            fault = QStringLiteral("the statement has no value: ") +
                    QString::fromUtf8(shown->toString().text());
            return false;
        }
        return true;
    }
    bool isRight(const MMathList& choice) const override
    {
        const MExpression* e = singleExpression(choice);
        double value = 0;
        return e && e->evaluate(value) && sameValue(value, m_value);
    }
    QString answerFormFault(const MMathList& answer) const override
    {
        const MExpression* e = singleExpression(answer);
        return e ? radicalFormFault(*e) : QStringLiteral("the answer is not one expression");
    }

private:
    double m_value = 0;
};

// ---- Multi-step equations: the solution set from the sides' values ----

class EquationCheck : public StatementCheck
{
public:
    // Finds the solution set without any algebra, from left minus right at 0, 1 and 2. For 2x + 3
    // = x + 5 the differences are -2, -1 and 0, so the slope is 1 and the solution is 2.
    bool read(const MExpQuestion& question, const MGenerator&, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MEquation* equation = statement.count() == 1 && statement.itemAt(0)
                                        ? statement.itemAt(0)->equation()
                                        : nullptr;
        if (!equation) {
            fault = QStringLiteral("the statement is not an equation");
            return false;
        }
        // The sides are copied into members because the statement is local to this method and
        // isRight evaluates them later.
        m_left = equation->leftSide();
        m_right = equation->rightSide();
        // The sum serves just to search both sides at once, since the letter may stand on one side
        // alone, as in 5 = x + 2.
        m_letter = (m_left + m_right).singleVariableLetter(0);
        if (!m_letter) {
            fault = QStringLiteral("the equation has no single letter");
            return false;
        }
        double d0 = 0, d1 = 0, d2 = 0;
        if (!difference(0, d0) || !difference(1, d1) || !difference(2, d2)) {
            fault = QStringLiteral("the sides have no value");
            return false;
        }
        const double slope = d1 - d0;
        // Two points fix a line and the third tests it. For x squared = 4 the differences are -4,
        // -3 and 0; the line through the first two would give -2 at 2, so the equation is refused.
        if (!sameValue(d2, d0 + 2 * slope)) {
            fault = QStringLiteral("the equation is not linear");
            return false;
        }
        // With a slope of zero the difference is constant: zero means the sides agree everywhere,
        // anything else means they never meet. Testing this first also keeps the division by slope
        // away from zero.
        if (!sameValue(slope, 0)) {
            m_kind = Single;
            m_solution = -d0 / slope;
        } else {
            m_kind = sameValue(d0, 0) ? Identity : NoSolution;
            // Identities and equations without solution checked at three random values.
            for (int i = 0; i < 3; ++i) {
                double d = 0;
                // Dividing by 7 gives mostly fractional points between about -143 and 143, so
                // sides that happen to fit at 0, 1 and 2 are tested away from those small whole
                // numbers.
                const double t = randomInt(-1000, 1000) / 7.0;
                if (!difference(t, d) || sameValue(d, 0) != (m_kind == Identity)) {
                    fault = QStringLiteral("the sides disagree at %1").arg(t);
                    return false;
                }
            }
        }
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        // An answer must be a solution set object; a bare expression with the right value is not
        // accepted.
        const MSolutionSet* set =
            choice.count() == 1 && choice.itemAt(0) ? choice.itemAt(0)->solutionSet() : nullptr;
        if (!set)
            return false;
        switch (m_kind) {
        case Identity:
            return set->mode() == MSolutionSet::AllReals;
        case NoSolution:
            // No solution is a listed set with no entries, which is distinct from the mode for all
            // reals.
            return set->mode() == MSolutionSet::Listed && set->count() == 0;
        default: {
            MExpression value;
            double x = 0;
            if (set->mode() != MSolutionSet::Listed || set->count() != 1 ||
                !set->getSolution(0, value) || !value.evaluate(x))
                return false;
            // The solution balances both sides.
            double left = 0, right = 0;
            // The value has to pass two tests: it balances the sides as written, and it equals the
            // solution found from the slope.
            return m_left.evaluate(left, m_letter, x) && m_right.evaluate(right, m_letter, x) &&
                   sameValue(left, right) && sameValue(x, m_solution);
        }
        }
    }

private:
    enum Kind
    {
        Single,
        Identity,
        NoSolution
    };

    // Left minus right at t, which is zero where the equation balances. Fails when a side cannot
    // be evaluated or the result is not finite, so read refuses an equation that breaks down at
    // one of its sample points.
    bool difference(double t, double& out) const
    {
        double left = 0, right = 0;
        if (!m_left.evaluate(left, m_letter, t) || !m_right.evaluate(right, m_letter, t))
            return false;
        out = left - right;
        return std::isfinite(out);
    }

    MExpression m_left;
    MExpression m_right;
    char m_letter = 0;
    Kind m_kind = Single;
    double m_solution = 0;
};

// ---- Measuring length: the drawn segment measured at true size ----

void collectSegments(const MShape& shape, std::vector<const MSimpleLineSegment*>& out)
{
    // Walks nested shapes in drawing order and passes over other kinds of element. The pointers
    // refer to elements inside the shape, so the shape must outlive the vector.
    for (int i = 0; i < shape.count(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (auto* segment = dynamic_cast<const MSimpleLineSegment*>(element))
            out.push_back(segment);
        else if (auto* inner = dynamic_cast<const MShape*>(element))
            collectSegments(*inner, out);
    }
}

// The values of a choice's expressions, in order, and its unit text.
struct Measurement
{
    std::vector<double> values;
    QString unit;
};

// Expressions without a value are left out of values, so an answer holding one comes up short in
// the count that isRight makes. The first plain text becomes the unit and later texts are ignored.
Measurement readMeasurement(const MMathList& list)
{
    Measurement m;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        double value = 0;
        if (item->expression() && item->expression()->evaluate(value))
            m.values.push_back(value);
        else if (item->plainText() && m.unit.isEmpty())
            m.unit = QString::fromUtf8(item->plainText()->text()).trimmed();
    }
    return m;
}

// Takes the length from the drawn end points and the unit and rounding step from the set's
// directions, then builds the expected numbers from these. The wording matched here is thus a
// contract with the topic: a changed phrase in the directions changes or stops the check.
class MeasuringCheck : public StatementCheck
{
public:
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        const MMathList statement = question.statement();
        const MShape* shape =
            statement.count() == 1 && statement.itemAt(0) ? statement.itemAt(0)->shape() : nullptr;
        std::vector<const MSimpleLineSegment*> segments;
        if (shape)
            collectSegments(*shape, segments);
        // A statement without a shape leaves the vector empty and ends here too.
        if (segments.size() != 1) {
            fault = QStringLiteral("the figure is not one segment");
            return false;
        }
        const MPoint a = segments[0]->startPoint();
        const MPoint b = segments[0]->endPoint();
        const double drawn = std::hypot(b.x - a.x, b.y - a.y);
        // The unit and step as the directions state them.
        const QString directions = QString::fromUtf8(set.topicDirections().text());
        double perUnit = 0;
        if (directions.contains(QLatin1String("in inches"))) {
            perUnit = 1440;
            // Inches have no default step: an unlisted fraction leaves m_step at 0 and is reported
            // below. The metric branches fall back to the finer step instead.
            if (directions.contains(QLatin1String("nearest 1/8 of an inch")))
                m_step = 1.0 / 8;
            else if (directions.contains(QLatin1String("nearest 1/16 of an inch")))
                m_step = 1.0 / 16;
            else if (directions.contains(QLatin1String("nearest 1/32 of an inch")))
                m_step = 1.0 / 32;
        } else if (directions.contains(QLatin1String("in centimeters"))) {
            // perUnit is the number of drawing units in one unit of length, 1440 to the inch and
            // so 1440 / 2.54 to the centimeter. A segment of 2880 units is 2 inches or 5.08
            // centimeters, which rounds to 5.1 by tenths and to 5 by whole centimeters.
            perUnit = 1440 / 2.54;
            m_step = directions.contains(QLatin1String("nearest centimeter")) ? 1.0 : 0.1;
        } else if (directions.contains(QLatin1String("in millimeters"))) {
            perUnit = 144 / 2.54;
            // The step is kept in the unit of the answer, so the nearest centimeter is 10 when
            // lengths are in millimeters: 50.8 becomes 50.
            m_step = directions.contains(QLatin1String("nearest centimeter")) ? 10.0 : 1.0;
        }
        if (perUnit == 0 || m_step == 0) {
            fault = QStringLiteral("the directions name no unit and step: ") + directions;
            return false;
        }
        m_measured = drawn / perUnit;
        m_withError = directions.contains(QLatin1String("maximum error"));
        m_withPercent = directions.contains(QLatin1String("percent of error"));
        m_length = std::round(m_measured / m_step) * m_step;
        return true;
    }

    bool isRight(const MMathList& choice) const override
    {
        const Measurement m = readMeasurement(choice);
        // The choice must hold exactly the numbers asked for, in the order length, maximum error,
        // percent of error. The size test comes first because the indexing below relies on it.
        const size_t parts = 1 + (m_withError ? 1 : 0) + (m_withPercent ? 1 : 0);
        if (m.values.size() != parts || !sameValue(m.values[0], m_length))
            return false;
        // Moves on only when an error is asked for, so the percent is found at place 1 or 2 as the
        // case may be.
        size_t i = 1;
        if (m_withError && !sameValue(m.values[i++], m_step / 2))
            return false;
        // The greatest error is half a step, and the percent is rounded to one decimal. With a
        // step of 1/8 and a length of 3, 0.0625 * 100 / 3 is 2.083, so 2.1 is expected.
        if (m_withPercent &&
            !sameValue(m.values[i], std::round(m_step / 2 * 100 / m_length * 10) / 10))
            return false;
        return true;
    }

    QString answerFormFault(const MMathList& answer) const override
    {
        const Measurement m = readMeasurement(answer);
        if (m.values.empty())
            return QStringLiteral("the answer states no length");
        // The printed segment has its stated length within a quarter of one step.
        if (std::fabs(m_measured - m.values[0]) > m_step / 4 + 1e-9)
            return QStringLiteral("drawn %1, stated %2").arg(m_measured).arg(m.values[0]);
        return QString();
    }

private:
    double m_step = 0;
    double m_measured = 0;
    double m_length = 0;
    bool m_withError = false;
    bool m_withPercent = false;
};

// ---- Segment addition: the lengths shown, in words or on the figure (SegmentAdditionCheck) ----

class SegmentCheck : public StatementCheck
{
public:
    // The set's directions go along with the statement, and m_check keeps what it read for
    // isRight.
    bool read(const MExpQuestion& question, const MGenerator& set, QString& fault) override
    {
        return m_check.read(question.statement(), QString::fromUtf8(set.topicDirections().text()),
                            fault);
    }
    bool isRight(const MMathList& choice) const override { return m_check.isRight(choice); }

private:
    SegmentAdditionCheck m_check;
};

// The check of each topic, with the topic code its questions carry.
struct TopicEntry
{
    const char* className;
    int topicCode;
    std::function<std::unique_ptr<StatementCheck>()> make;
};

// Built once, on the first call, and constant afterwards, so checkTopic may keep a pointer to an
// entry. A new topic needs a row here; topics whose statements are judged alike share a check
// class, as the four radical ones do.
const std::vector<TopicEntry>& topics()
{
    static const std::vector<TopicEntry> list = {
        {"MMultiStepEquationsGenerator", 467, [] { return std::make_unique<EquationCheck>(); }},
        {"MSimplifyRadicalGenerator", 447, [] { return std::make_unique<RadicalCheck>(); }},
        {"MAddRadicalsGenerator", 448, [] { return std::make_unique<RadicalCheck>(); }},
        {"MMultiplyRadicalsGenerator", 449, [] { return std::make_unique<RadicalCheck>(); }},
        {"MDivideRadicalsGenerator", 450, [] { return std::make_unique<RadicalCheck>(); }},
        {"MMeasuringLengthGenerator", 422, [] { return std::make_unique<MeasuringCheck>(); }},
        {"MSegmentAdditionGenerator", 476, [] { return std::make_unique<SegmentCheck>(); }},
    };
    return list;
}

// Joins the input text of the items without a separator. It serves both for messages and for
// telling choices apart, so two choices count as repeated when their written form is the same, not
// their value.
QString choiceText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString::fromUtf8(list.itemAt(i)->inputText().text());
    return text;
}

// Every fault of one question, each line prefixed with where it was made.
void checkQuestion(const MExpQuestion& question, const MGenerator& set, int format,
                   const TopicEntry& topic, const QString& where, QStringList& faults)
{
    // Adds a line and does not itself stop the check. Where the later steps could not work, the
    // caller writes return fail(...); elsewhere it carries on, so one question can yield several
    // faults.
    auto fail = [&](const QString& what) { faults << where + QStringLiteral(": ") + what; };
    if (question.hasInvalidPart())
        return fail(QStringLiteral("invalid question"));
    if (question.idConst(0) != topic.topicCode)
        fail(QStringLiteral("topic code %1").arg(question.idConst(0)));
    if (question.answerFormat() != format)
        fail(QStringLiteral("answer format %1").arg(question.answerFormat()));

    // A new check for each question, because its members hold the reading of one statement and a
    // step or kind left from an earlier question would mislead it.
    std::unique_ptr<StatementCheck> check = topic.make();
    QString fault;
    if (!check->read(question, set, fault))
        return fail(fault);
    // The stored answer is judged even where "None of these" is shown in its place, since
    // getChoice is asked for the stored choice.
    MMathList answer;
    question.getChoice(question.answerIndex(), answer);
    if (!check->isRight(answer))
        fail(QStringLiteral("the answer is wrong: ") + choiceText(answer));
    const QString form = check->answerFormFault(answer);
    if (!form.isEmpty())
        fail(QStringLiteral("answer ") + choiceText(answer) + QStringLiteral(": ") + form);
    // The remaining tests compare choices with one another and so apply to format 8 alone.
    if (format != 8)
        return;

    // Every stored choice differs from the others, and the topic never writes "None of these"
    // itself.
    QStringList texts;
    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
        MMathList choice;
        question.getChoice(i, choice);
        const QString text = choiceText(choice);
        // An empty text is tested before the repeat, so a second empty choice is reported as empty
        // and not as a duplicate.
        if (text.isEmpty())
            fail(QStringLiteral("choice %1 is empty").arg(i));
        else if (texts.contains(text))
            fail(QStringLiteral("choice %1 repeats %2").arg(i).arg(text));
        if (text.contains(QLatin1String("None of these")))
            fail(QStringLiteral("the topic wrote \"None of these\""));
        texts << text;
    }
    // Exactly one shown choice is right; "None of these" is right when no other shown one is.
    const int shown = question.numChoices();
    const int none = question.noneOfTheseIndex();
    if (none >= shown)
        fail(QStringLiteral("\"None of these\" at %1 of %2 shown").arg(none).arg(shown));
    int right = 0;
    for (int i = 0; i < shown; ++i) {
        // The stored choice under "None of these" is not visible to the student, so it must not
        // count as right.
        if (i == none)
            continue;
        MMathList choice;
        question.getChoice(i, choice);
        right += check->isRight(choice) ? 1 : 0;
    }
    // A negative index means "None of these" is not shown. If it stands at 2 and the other shown
    // choices are wrong, right is 0, noneIsRight holds and the total is 1. Without it the total
    // would stay 0 and be reported.
    const bool noneIsRight = none >= 0 && none < shown && right == 0;
    if (right + (noneIsRight ? 1 : 0) != 1)
        fail(QStringLiteral("%1 shown choices are right").arg(right + (noneIsRight ? 1 : 0)));
    // "None of these" may be right only by covering the true answer, so its place and answerIndex
    // must coincide exactly when no other shown choice is right.
    const bool answerCovered = question.answerIndex() == none;
    if (none >= 0 && noneIsRight != answerCovered)
        fail(QStringLiteral("\"None of these\" disagrees with the answer's place"));
}

} // namespace

// Returns an empty list when the question passes. A class without a row in the table gives a
// fault, so an unchecked topic cannot look like a passing one.
QStringList checkMadeQuestion(const QString& className, const MExpQuestion& question,
                              const MGenerator& set, int format, const QString& where)
{
    QStringList faults;
    for (const TopicEntry& entry : topics()) {
        if (className == QLatin1String(entry.className)) {
            checkQuestion(question, set, format, entry, where, faults);
            return faults;
        }
    }
    faults << where + QStringLiteral(": no topic check");
    return faults;
}

QStringList checkedTopicClasses()
{
    // Every built topic, so one that lands without its check shows as a fault.
    QStringList names;
    for (const char* className : builtTopicClasses())
        names << QString::fromLatin1(className);
    return names;
}

// Makes two formats for each of three presets, so 50 seeds come to 300 questions. Pass null for
// printed to skip the listing of questions.
TopicCheckReport checkTopic(const QString& className, int seeds, QStringList* printed)
{
    TopicCheckReport report;
    const TopicEntry* topic = nullptr;
    for (const TopicEntry& entry : topics()) {
        if (className == QLatin1String(entry.className))
            topic = &entry;
    }
    CRuntimeClass* record = findRuntimeClass(CString(className.toUtf8().constData()));
    if (!topic || !record) {
        report.faults << className + QStringLiteral(": no topic check or no class record");
        return report;
    }
    MPreferences& preferences = applicationPreferences();
    // This setting belongs to the whole application, so each return after the change below has to
    // put the saved value back.
    const qint32 savedNoneOfThese = preferences.noneOfThese;
    // Half the multiple-choice questions show "None of these" somewhere.
    preferences.noneOfThese = 1;
    static const char* const presetNames[3] = {"Easy", "Medium", "Hard"};
    for (int preset = 0; preset < 3; ++preset) {
        for (int format : {8, 9}) {
            // A new object for each preset and format keeps options from carrying over. It owns
            // the generator; set is just a view of it, and is null when creation fails or the
            // class is no generator, which the dialog test below catches.
            std::unique_ptr<CObject> object(record->createObject());
            auto* set = dynamic_cast<MGenerator*>(object.get());
            MQueryOptions* dialog = set ? set->optionsDialog() : nullptr;
            if (!dialog) {
                report.faults << className + QStringLiteral(": no options dialog");
                preferences.noneOfThese = savedNoneOfThese;
                return report;
            }
            if (preset == 0)
                dialog->setEasyOptions();
            else if (preset == 1)
                dialog->setMediumOptions();
            else
                dialog->setHardOptions();
            // The presets act on the dialog, so its values must be brought into the set before a
            // question is generated.
            set->optionsFromDialog();
            set->setAnswerFormat(format);
            for (int seed = 1; seed <= seeds; ++seed) {
                // Seeding before each question ties it to the seed named in where, so a fault line
                // tells which preset, format and seed to run again.
                threadSrand(quint32(seed));
                const QString where = QStringLiteral("%1 %2 format %3 seed %4")
                                          .arg(className, QLatin1String(presetNames[preset]))
                                          .arg(format)
                                          .arg(seed);
                std::unique_ptr<MQuestion> made(set->generateQuestion());
                auto* question = dynamic_cast<MExpQuestion*>(made.get());
                // Counted before the null test, so failed attempts are part of the total.
                ++report.questions;
                if (!question) {
                    report.faults << where + QStringLiteral(": no question");
                    continue;
                }
                checkQuestion(*question, *set, format, *topic, where, report.faults);
                if (printed) {
                    QString line = where + QStringLiteral(": ") + choiceText(question->statement());
                    for (int i = 0; i < MExpQuestion::kChoiceCount; ++i) {
                        MMathList choice;
                        question->getChoice(i, choice);
                        // The star marks the stored answer. The line lists stored choices, so a
                        // place covered by "None of these" still shows what lies under it.
                        line += (i == question->answerIndex() ? QStringLiteral(" | *")
                                                              : QStringLiteral(" | ")) +
                                choiceText(choice);
                    }
                    *printed << line;
                }
            }
        }
    }
    preferences.noneOfThese = savedNoneOfThese;
    return report;
}
