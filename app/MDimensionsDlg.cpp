#include "MDimensionsDlg.h"

#include "MPreferences.h"
#include "ui_MDimensionsDlg.h"

#include <QDoubleValidator>
#include <QFontMetrics>
#include <QIntValidator>
#include <QLocale>
#include <QSettings>

#include <memory>

namespace {

const char* const kGroup = "Defaults";
const char* const kUnitsKey = "Nets Utility Units";
const int kCentimetres = 1;

const double kUnitsPerInch = 1440.0;
const double kUnitsPerCentimetre = 566.9291338582677; // 1440 / 2.54

// The ranges the validators allow. A line edit keeps an intermediate text such as "150" or
// "99.999" that its validator would refuse at the end, so the readers hold values to them too.
const double kMaxLength = 99.99;
const int kMaxCount = 100;

} // namespace

MDimensionsDlg::MDimensionsDlg(QWidget* parent, bool firstIsCount, QString name1, QString name2,
                               QString name3, QString name4)
    : MFixedSizeDialog(parent), ui(new Ui::MDimensionsDlg)
{
    ui->setupUi(this);

    QLineEdit* const edits[] = {ui->measurement1, ui->measurement2, ui->measurement3,
                                ui->measurement4};
    const int h = ui->measurement1->sizeHint().height();
    const int w =
        QFontMetrics(ui->measurement1->font()).horizontalAdvance(QStringLiteral("xxxxxxxx"));
    for (QLineEdit* edit : edits) {
        edit->setMinimumSize(w, h);
        edit->setMaximumSize(w, h);
    }

    auto* lengths = new QDoubleValidator(0, kMaxLength, 2, this);
    lengths->setNotation(QDoubleValidator::StandardNotation);
    // The readers take a decimal point whatever the teacher's locale, so the edits accept
    // exactly that form.
    lengths->setLocale(QLocale::c());
    auto* counts = new QIntValidator(0, kMaxCount, this);
    counts->setLocale(QLocale::c());
    ui->measurement1->setValidator(firstIsCount ? static_cast<QValidator*>(counts) : lengths);
    ui->measurement2->setValidator(lengths);
    ui->measurement3->setValidator(lengths);
    ui->measurement4->setValidator(lengths);
    for (QLineEdit* edit : edits)
        edit->setText(QStringLiteral("0"));

    ui->name1->setText(name1);
    struct Row
    {
        const QString& name;
        QLabel* label;
        QLineEdit* edit;
        QHBoxLayout*& layout;
    };
    const Row rows[] = {{name2, ui->name2, ui->measurement2, ui->horizontalLayout_M2},
                        {name3, ui->name3, ui->measurement3, ui->horizontalLayout_M3},
                        {name4, ui->name4, ui->measurement4, ui->horizontalLayout_M4}};
    for (const Row& row : rows) {
        if (!row.name.isEmpty()) {
            row.label->setText(row.name);
            continue;
        }
        // The label and the edit stay children of the dialog, hidden; only the row's layout
        // goes, so the dialog shrinks to the rows it shows.
        row.label->hide();
        row.edit->hide();
        ui->verticalLayout_Measures->removeItem(row.layout);
        delete row.layout;
        row.layout = nullptr;
    }

    std::unique_ptr<QSettings> store = MPreferences::openNamedStore();
    store->beginGroup(QLatin1String(kGroup));
    const int units = store->value(QLatin1String(kUnitsKey), 0).toInt();
    store->endGroup();
    if (units == kCentimetres)
        ui->IDC_CENTIMETERS->setChecked(true);
    else
        ui->IDC_INCHES->setChecked(true);

    resize(sizeHint());
}

MDimensionsDlg::~MDimensionsDlg()
{
    delete ui;
}

double MDimensionsDlg::lengthFrom(const QString& text) const
{
    bool ok = false;
    double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !(value > 0))
        return 0;
    value = qMin(value, kMaxLength);
    return value * (ui->IDC_CENTIMETERS->isChecked() ? kUnitsPerCentimetre : kUnitsPerInch);
}

double MDimensionsDlg::lengthFromMeasurement1() const
{
    return lengthFrom(ui->measurement1->text());
}

double MDimensionsDlg::lengthFromMeasurement2() const
{
    return lengthFrom(ui->measurement2->text());
}

double MDimensionsDlg::lengthFromMeasurement3() const
{
    return lengthFrom(ui->measurement3->text());
}

double MDimensionsDlg::lengthFromMeasurement4() const
{
    return lengthFrom(ui->measurement4->text());
}

int MDimensionsDlg::countFromMeasurement1() const
{
    bool ok = false;
    const int value = ui->measurement1->text().trimmed().toInt(&ok, 10);
    return ok ? qBound(0, value, kMaxCount) : 0;
}

void MDimensionsDlg::on_printButton_clicked()
{
    std::unique_ptr<QSettings> store = MPreferences::openNamedStore();
    store->beginGroup(QLatin1String(kGroup));
    store->setValue(QLatin1String(kUnitsKey), ui->IDC_CENTIMETERS->isChecked() ? kCentimetres : 0);
    store->endGroup();
    accept();
}

void MDimensionsDlg::on_cancelButton_clicked()
{
    reject();
}
