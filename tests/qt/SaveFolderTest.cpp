// Where the save dialog starts: never in a folder the user cannot write, such
// as the installed program's.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/qt/QtPlatform.h"

using platform::qt::QtPlatform;

TEST(SaveDialogFolderTest, StartsInDocumentsOnlyWhenTheProgramsFolderCannotBeWritten) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString program = tmp.filePath(QStringLiteral("program"));
    const QString readOnly = tmp.filePath(QStringLiteral("readonly"));
    const QString documents = tmp.filePath(QStringLiteral("Dokumente"));
    const QString home = tmp.path();
    ASSERT_TRUE(QDir().mkdir(program));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QDir().mkdir(documents));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Root writes everywhere; the read-only row then says nothing.
    const bool readOnlyHolds = !QFileInfo(readOnly).isWritable();

    struct Case {
        const char* what;
        QString programFolder;
        QString documents;
        QString expected;
        bool applies;
    };
    const Case cases[] = {
        {"writable program folder: the toolkit chooses", program, documents, QString(), true},
        {"read-only program folder", readOnly, documents, documents, readOnlyHolds},
        {"program folder that does not exist", tmp.filePath(QStringLiteral("gone")), documents, documents, true},
        {"no documents folder: home", tmp.filePath(QStringLiteral("gone")), tmp.filePath(QStringLiteral("nix")),
         home, true},
    };
    for (const Case& c : cases) {
        if (!c.applies) continue;
        EXPECT_EQ(QtPlatform::saveDialogFolder(c.programFolder, c.documents, home), c.expected) << c.what;
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
