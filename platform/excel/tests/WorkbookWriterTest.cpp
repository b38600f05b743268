// Writing a chosen workbook when the spreadsheet program fails: a stand-in "soffice" on the search
// path that never answers or dies at once. The workbook must stay as it was, the failure must be
// told, and nothing the run started may be left running.
#include "platform/excel/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class PisacRadneKnjige : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        put = qgetenv("PATH");
        QFile k(knjiga());
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write("predlozak");
    }
    void TearDown() override { qputenv("PATH", put); }

    // A "soffice" that writes its process number and then runs the given shell line.
    void program(const QByteArray& naredba) {
        QFile s(mapa.filePath("soffice"));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\necho $$ > " + mapa.filePath("pid").toLocal8Bit() + "\n" + naredba + "\n");
        s.close();
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", mapa.path().toLocal8Bit());
    }
    QString knjiga() const { return mapa.filePath("Podaci.xls"); }
    QByteArray sadrzaj() const {
        QFile f(knjiga());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString greska(int rok) {
        try {
            excel::writeCellTexts(knjiga(), "Podaci", {{"B5", "69435151530"}}, rok);
        } catch (const excel::ESpreadsheetMissing&) {
            return "ESpreadsheetMissing";
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    QTemporaryDir mapa;
    QByteArray put;
};

TEST_F(PisacRadneKnjige, ARunThatTakesTooLongIsStoppedWithTheSpreadsheetProgram) {
    program("exec /bin/sleep 120");
    EXPECT_EQ(greska(1500), QString::fromUtf8("Upis u radnu knjigu nije dovršen u predviđenom vremenu."));
    EXPECT_EQ(sadrzaj(), QByteArray("predlozak"));
    QFile f(mapa.filePath("pid"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t pid = f.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    bool ziv = true;
    for (int i = 0; i < 50 && ziv; ++i) {
        ziv = ::kill(pid, 0) == 0;
        if (ziv)
            QThread::msleep(100);
    }
    if (ziv)
        ::kill(pid, SIGKILL);
    EXPECT_FALSE(ziv) << "the spreadsheet program was left running";
}

TEST_F(PisacRadneKnjige, AProgramThatDoesNotStartIsToldAndTheWorkbookKept) {
    program("exit 1");
    EXPECT_EQ(greska(60000),
              QString::fromUtf8("Upis u radnu knjigu nije uspio: LibreOffice se nije pokrenuo."));
    EXPECT_EQ(sadrzaj(), QByteArray("predlozak"));
    // Nothing of the run is left beside the workbook: no copy, no lock file, no profile.
    QStringList ostalo = QDir(mapa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ostalo.sort();
    EXPECT_EQ(ostalo, (QStringList{"Podaci.xls", "pid", "soffice"}));
}

TEST_F(PisacRadneKnjige, NoSpreadsheetProgramOnTheSearchPath) {
    qputenv("PATH", mapa.path().toLocal8Bit());
    EXPECT_TRUE(excel::spreadsheetProgram().isEmpty());
    EXPECT_EQ(greska(60000), "ESpreadsheetMissing");
    EXPECT_EQ(sadrzaj(), QByteArray("predlozak"));
}

} // namespace
