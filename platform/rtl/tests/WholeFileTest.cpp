// A whole file written at once: what the disk took is there, and a file the disk refused at the
// flush is reported with the system's reason and leaves nothing under its name.
#include "platform/rtl/WholeFile.h"
#include "testsupport/DiskDoGranice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

TEST(WholeFile, WritesTheBytesOrRemovesWhatTheDiskRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    struct Case {
        const char* name;
        QString path;
        QByteArray earlier; // content of a file of that name before the write, when not empty
        QByteArray bytes;
        bool written;
        QString reason; // part of the reason given when not written
    };
    const QString toFull = dir.filePath("full.xml");
    ASSERT_TRUE(QFile::link("/dev/full", toFull));
    const Case cases[] = {
        {"new file", dir.filePath("a.txt"), {}, "prvi\r\ndrugi\r\n", true, {}},
        {"a longer earlier file is replaced whole", dir.filePath("b.txt"), "0123456789", "ab", true, {}},
        {"an empty content", dir.filePath("c.txt"), "staro", {}, true, {}},
        {"a disk that refuses the bytes at the flush", toFull, {}, QByteArray(70000, 'x'), false, full},
        {"a disk that refuses a few bytes", toFull, {}, "<r/>", false, full},
        {"a folder that does not exist", dir.filePath("nema/d.txt"), {}, "x", false, "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.earlier.isEmpty()) {
            QFile e(c.path);
            ASSERT_TRUE(e.open(QIODevice::WriteOnly));
            e.write(c.earlier);
        }
        if (c.path == toFull && !QFileInfo(toFull).isSymLink()) {
            ASSERT_TRUE(QFile::link("/dev/full", toFull));
        }
        QString reason = "untouched";
        EXPECT_EQ(rtl::writeWholeFile(c.path, c.bytes, &reason), c.written);
        if (c.written) {
            EXPECT_EQ(reason, "untouched");
            EXPECT_EQ(contentOf(c.path), c.bytes);
        } else {
            EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
            EXPECT_FALSE(QFileInfo::exists(c.path));
            EXPECT_FALSE(QFileInfo(c.path).isSymLink());
        }
    }
    // The device itself is untouched: the link, not its target, was removed.
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
    EXPECT_TRUE(rtl::writeWholeFile(dir.filePath("e.txt"), "bez razloga"));
}

// A disk whose quota runs out within the file takes part of it: the reason is the system's
// ("File too large" for the process's limit), not an unknown error, and neither the part nor an
// earlier file of that name is left. The cut falls within the first bytes, or at the last one.
TEST(WholeFile, AQuotaThatRunsOutWithinTheFileIsReportedWithItsReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes(4000, 'q');
    for (const qint64 limit : {qint64(10), bytes.size() - 1}) {
        SCOPED_TRACE(limit);
        const QString path = dir.filePath("kvota.txt");
        {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("staro");
        }
        QString reason;
        bool written = true;
        {
            testsupport::DiskDoGranice disk(limit);
            written = rtl::writeWholeFile(path, bytes, &reason);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(reason.toStdString(), std::strerror(EFBIG));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}
