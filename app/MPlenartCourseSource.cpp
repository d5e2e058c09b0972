#include "MPlenartCourseSource.h"

#include <utility>

namespace {

MPlenartCourseSource& installedSource()
{
    static MPlenartCourseSource source;
    return source;
}

} // namespace

const MPlenartCourseSource& MPlenartCourseSource::current()
{
    return installedSource();
}

MPlenartCourseSource MPlenartCourseSource::install(MPlenartCourseSource source)
{
    return std::exchange(installedSource(), std::move(source));
}
