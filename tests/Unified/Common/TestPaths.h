// Files the tests find by paths relative to their own executable's folder.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The build names data folders and helper programs relative to the test executable's folder, so
// that no compile line holds the checkout's absolute path and a clone in another folder still
// hits the compiler cache.
inline QString besideTestExecutable(const QString& relative)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(relative));
}
