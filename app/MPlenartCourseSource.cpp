/*
 * Keeps a single set of callbacks through which course views reach the service's client.
 * overClient() builds a set, and install() puts it in place. Until then current() shows empty
 * functions, and calling one throws std::bad_function_call.
 */
#include "MPlenartCourseSource.h"

#include "MPlenartInterface.h"

#include <utility>

namespace {

MPlenartCourseSource& installedSource()
{
    static MPlenartCourseSource source;
    return source;
}

} // namespace

MPlenartCourseSource MPlenartCourseSource::overClient(MPlenartInterface& client)
{
    MPlenartCourseSource source;
    source.notifier = &client;
    // The lambdas hold a guarded pointer: after the client is destroyed the list is null and both
    // requests do nothing.
    QPointer<MPlenartInterface> guarded(&client);
    source.courseList = [guarded]() -> const MPlenartCourseList* {
        return guarded ? &guarded->courseList() : nullptr;
    };
    source.updateCourseList = [guarded] {
        if (guarded)
            guarded->updateCourseList();
    };
    source.addCourse = [guarded](const QString& title, const QDate& startDate,
                                 const QString& cloneFrom, int numSemesters) {
        if (guarded)
            guarded->addCourse(title, startDate, cloneFrom, numSemesters);
    };
    return source;
}

const MPlenartCourseSource& MPlenartCourseSource::current()
{
    return installedSource();
}

// Installing the returned source again undoes the replacement.
MPlenartCourseSource MPlenartCourseSource::install(MPlenartCourseSource source)
{
    return std::exchange(installedSource(), std::move(source));
}
