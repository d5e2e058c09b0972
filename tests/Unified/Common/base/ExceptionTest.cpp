#include "MException.h"

#include <QException>
#include <QFuture>
#include <QFutureInterface>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

struct ArchiveFault
{
    std::function<MArchiveException*()> make;
    const std::type_info& type;
    const char* message;
};

// Every archive fault with the English text it must carry when no translator is installed.
std::vector<ArchiveFault> archiveFaults()
{
    return {
        {[] { return new MArchiveWrongMode; }, typeid(MArchiveWrongMode),
         "Attempting to read from archive in write mode or write in read mode"},
        {[] { return new MArchiveMapFull; }, typeid(MArchiveMapFull),
         "Archive's object map is full"},
        {[] { return new MArchiveNullClass; }, typeid(MArchiveNullClass),
         "Called WriteClass() with NULL value"},
        {[] { return new MArchiveInvalidSchema; }, typeid(MArchiveInvalidSchema),
         "Invalid schema: Attempt to read/write a class that is not serializable"},
        {[] { return new MArchiveUnknownSchema; }, typeid(MArchiveUnknownSchema),
         "Schema being loaded does not match that of runtime class and class is not "
         "versionable"},
        {[] { return new MArchiveUnexpectedTagType; }, typeid(MArchiveUnexpectedTagType),
         "Object tag found when class tag was expected"},
        {[] { return new MArchiveUnknownClass; }, typeid(MArchiveUnknownClass),
         "Unknown class stored in archive"},
        {[] { return new MArchiveInvalidIndex; }, typeid(MArchiveInvalidIndex),
         "Class or object index not in array"},
        {[] { return new MArchiveBadIndex; }, typeid(MArchiveBadIndex),
         "Class or object index refers to incorrect type"},
        {[] { return new MArchiveCreateObjectFailed; }, typeid(MArchiveCreateObjectFailed),
         "Failed to create object from class name"},
        {[] { return new MArchiveEndOfStream; }, typeid(MArchiveEndOfStream),
         "Unexpected end of archive data"},
    };
}

} // namespace

TEST(Exception, ArchiveFaultsCarryTheirMessageAndAreCaughtAsArchiveExceptions)
{
    for (const ArchiveFault& fault : archiveFaults()) {
        std::unique_ptr<MArchiveException> e(fault.make());
        EXPECT_STREQ(e->what(), fault.message);

        bool caught = false;
        try {
            e->raise();
        } catch (const MArchiveException& thrown) {
            caught = true;
            EXPECT_EQ(typeid(thrown), fault.type) << fault.message;
            EXPECT_STREQ(thrown.what(), fault.message);
        }
        EXPECT_TRUE(caught) << fault.message;
    }
}

TEST(Exception, CloneKeepsClassAndMessage)
{
    for (const ArchiveFault& fault : archiveFaults()) {
        std::unique_ptr<MArchiveException> original(fault.make());
        const QException& asQt = *original;
        std::unique_ptr<QException> copy(asQt.clone());
        EXPECT_EQ(typeid(*copy), fault.type);
        EXPECT_STREQ(copy->what(), fault.message);
        // The copy owns its own message bytes.
        EXPECT_NE(copy->what(), original->what());
    }

    const MLoadingFutureVersionException future;
    std::unique_ptr<MException> copy(static_cast<const MException&>(future).clone());
    EXPECT_EQ(typeid(*copy), typeid(MLoadingFutureVersionException));
    EXPECT_STREQ(copy->what(), future.what());
}

// Rethrowing through a base reference must not slice the exception to the base.
TEST(Exception, RaiseThroughBaseReferenceThrowsMostDerivedClass)
{
    const MArchiveBadIndex badIndex;
    const MException& asBase = badIndex;
    EXPECT_THROW(asBase.raise(), MArchiveBadIndex);

    const QException& asQt = badIndex;
    try {
        asQt.raise();
        FAIL() << "raise returned";
    } catch (const MArchiveBadIndex& e) {
        EXPECT_STREQ(e.what(), "Class or object index refers to incorrect type");
    }
}

TEST(Exception, FutureVersionIsAnExceptionButNotAnArchiveFault)
{
    EXPECT_THROW(throwLoadingFutureVersion(), MLoadingFutureVersionException);
    EXPECT_THROW(throwLoadingFutureVersion(), MException);
    EXPECT_THROW(throwLoadingFutureVersion(), QException);
    EXPECT_THROW(throwLoadingFutureVersion(), std::exception);

    bool caughtAsArchiveFault = false;
    try {
        throwLoadingFutureVersion();
    } catch (const MArchiveException&) {
        caughtAsArchiveFault = true;
    } catch (const MException& e) {
        EXPECT_STREQ(e.what(), "Loading an assignment saved with a more recent version");
    }
    EXPECT_FALSE(caughtAsArchiveFault);
}

TEST(Exception, EveryFaultIsAQtExceptionAndAStandardException)
{
    for (const ArchiveFault& fault : archiveFaults()) {
        std::unique_ptr<MArchiveException> e(fault.make());
        EXPECT_THROW(e->raise(), QException) << fault.message;
        EXPECT_THROW(e->raise(), MException) << fault.message;
        EXPECT_THROW(e->raise(), std::exception) << fault.message;
    }
}

TEST(Exception, CopyConstructorCopiesTheMessage)
{
    const MArchiveUnknownClass original;
    const MArchiveUnknownClass copy(original);
    EXPECT_STREQ(copy.what(), original.what());
    EXPECT_NE(copy.what(), original.what());
}

// Qt's futures carry an exception from a worker to the waiting thread by clone and raise.
TEST(Exception, CrossesThreadsThroughAFuture)
{
    QFutureInterface<void> promise;
    promise.reportStarted();
    std::thread worker([&promise] {
        try {
            MArchiveInvalidIndex().raise();
        } catch (const QException& e) {
            promise.reportException(e);
        }
        promise.reportFinished();
    });
    worker.join();

    QFuture<void> future = promise.future();
    try {
        future.waitForFinished();
        FAIL() << "no exception arrived";
    } catch (const MArchiveInvalidIndex& e) {
        EXPECT_STREQ(e.what(), "Class or object index not in array");
    }
}
