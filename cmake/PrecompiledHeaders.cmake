# Under the sanitizers at -O0 most of a source's compile time went to parsing the same standard
# and Qt headers (and in the tests GoogleTest's) again in every one of some 1,400 files. They are
# parsed once per build instead, into precompiled headers: the donor's below, which every library,
# tool and check above the engine reuses, and the test entry point's, which every test executable
# reuses. The engine makes its own, from the same list, since the sanitizer build compiles it with
# other options (its CMakeLists.txt says why).
# Only standard, Qt and GoogleTest headers go in, never one of this project's, so a floor still
# sees only the project headers it includes and tests/checkIncludeDirection.sh still holds.
# Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that a file includes what it uses.
#
# GCC takes a precompiled header only where every macro it was made with is defined alike, so the
# donors are the targets with the fewest definitions (the donor, the test entry point), and the
# libraries define no export macro (nothing reads one). QtTest's headers stay out: they read the
# QT_*_LIB macros, which differ between the test executables.
set(ONDREL_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <climits> <cmath> <cstdlib> <cstring> <functional>
    <initializer_list> <limits> <map> <memory> <mutex> <numeric> <optional> <set> <string>
    <utility> <vector>
    <QtGlobal> <QBuffer> <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QHash> <QList> <QMap>
    <QObject> <QPoint> <QPointer> <QRegularExpression> <QSet> <QSettings> <QSize> <QString>
    <QStringList> <QVector>
    <QColor> <QFont> <QImage> <QPainter> <QPen> <QPixmap>
    <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFrame> <QGridLayout> <QGroupBox> <QLabel> <QLineEdit> <QPushButton>
    <QRadioButton> <QSlider> <QSpacerItem> <QWidget>)
set(ONDREL_TEST_PRECOMPILED_HEADERS ${ONDREL_PRECOMPILED_HEADERS}
    <gtest/gtest.h> <thread> <QAbstractButton> <QFile> <QTemporaryDir> <QTimer>)

# Each target given compiles with the precompiled header of donor.
function(ondrel_reuse_precompiled_headers donor)
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endforeach()
endfunction()

# The donor: nothing but the precompiled header, with the engine's Qt modules and so its
# definitions, compiled as position-independent as the shared libraries that reuse it.
add_library(OndrelPrecompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/PrecompiledDonor.cpp)
set_target_properties(OndrelPrecompiled PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(OndrelPrecompiled PRIVATE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::PrintSupport)
target_precompile_headers(OndrelPrecompiled PRIVATE ${ONDREL_PRECOMPILED_HEADERS})
