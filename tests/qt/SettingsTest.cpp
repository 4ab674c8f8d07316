// The user's settings on Qt: kept in a file between runs; a file that is not
// there or is damaged reads as no settings, and a new value mends it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt/QtTestSupport.h"

using platform::qt::QtPlatform;

TEST(QtSettingsTest, KeptBetweenRunsAndAStartWithADamagedFile) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("Kavero.conf"));
    {
        QtPlatform first;
        first.useSettingsFile(file);
        EXPECT_EQ(first.setting("Zuletzt/1"), "") << "no file yet";
        first.setSetting("Zuletzt/1", "/home/anna/Projekte/Klasse 5b.INI");
        first.setSetting("Ordner", "/home/anna/Projekte");
    }
    {
        QtPlatform second;
        second.useSettingsFile(file);
        EXPECT_EQ(second.setting("Zuletzt/1"), "/home/anna/Projekte/Klasse 5b.INI");
        EXPECT_EQ(second.setting("Ordner"), "/home/anna/Projekte");
    }
    for (const QByteArray& damaged :
         {QByteArray("\x00\xff\xfe[[[Zuletzt\n=\n\x01\x02", 14), QByteArray("[Fenster\nHaupt=@Rect(1 2\n")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
        f.close();
        QtPlatform p;
        p.useSettingsFile(file);
        EXPECT_EQ(p.setting("Zuletzt/1"), "");
        p.setSetting("Ordner", "/tmp");
        EXPECT_EQ(p.setting("Ordner"), "/tmp");
    }
}
