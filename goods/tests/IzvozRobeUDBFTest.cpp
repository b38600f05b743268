// The goods export into the older goods program's dBASE tables through its window, as a sales
// clerk on a new installation: the VAT rates as they ship (codes "PDV25", "PDV13", "PDV5", "PDV0",
// which are no numbers) go into the tables' two-character tax code as that program holds it, the
// rate in percent, and the goods carry the same code.
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TablicaDBF.h"
#include "goods/nabava/TfrmNabavaIzvozUDBF.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <shapefil.h>

namespace {

// The rows of a written table, its columns joined by "|" (shapelib gives the texts without their
// leading blanks).
std::string redoviDBF(const QString& mapa, const char* tablica, const QStringList& stupci) {
    const QString putanja = goods::nabava::TablicaDBF::Putanja(mapa, QString::fromLatin1(tablica) + ".DBF");
    DBFHandle h = DBFOpen(QFile::encodeName(putanja).constData(), "rb");
    if (!h)
        return "(nema)";
    QStringList r;
    for (int i = 0; i < DBFGetRecordCount(h); ++i) {
        if (DBFIsRecordDeleted(h, i))
            continue;
        QStringList c;
        for (const QString& s : stupci)
            c << QString::fromLatin1(
                DBFReadStringAttribute(h, i, DBFGetFieldIndex(h, s.toLatin1().constData())));
        r << c.join("|");
    }
    DBFClose(h);
    return r.join("\n").toStdString();
}

QString idIzvoza(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

class IzvozRobeUDBF : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir mapa;
    QString ro;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &testsupport::connMain();
        // The administrator's entity; the clerk's classifier and goods.
        ro = idIzvoza(testsupport::connOwner(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Pekara Klas "
                                                "d.o.o.') RETURNING ID");
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == QLatin1String("ID") ? ro : QString();
        };
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
};

} // namespace

TEST_F(IzvozRobeUDBF, TheShippedRatesGoIntoTheTwoCharacterTaxCodeAsTheirRate) {
    ado::TADOConnection& prodavac = testsupport::connMain();
    const QString kls = idIzvoza(prodavac, "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES "
                                           "('0101', 'Peciva') RETURNING ID");
    const struct {
        const char* oznaka;
        const char* naziv;
        const char* porez;
    } robe[] = {{"123", "Kruh polubijeli", "PDV5"}, {"124", "Sok od jabuke", "PDV25"}};
    for (const auto& r : robe)
        prodavac.Execute(QString("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID, "
                                 "PorezNaDodanuVrijednostID, CijenaEuro) SELECT '%1', '%2', %3, ID, 1 FROM "
                                 "PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = '%4'")
                             .arg(QString::fromLatin1(r.oznaka), QString::fromLatin1(r.naziv),
                                  rtl::QuotedStr(kls), QString::fromLatin1(r.porez)));
    goods::nabava::registriraj(framework::FormRegistry::instance());
    framework::FormArgs a;
    a.Modul = "Prodaja";
    std::unique_ptr<goods::nabava::TfrmNabavaIzvozUDBF> d(qobject_cast<goods::nabava::TfrmNabavaIzvozUDBF*>(
        framework::FormRegistry::instance().create("TfrmNabavaIzvozUDBF", nullptr, a)));
    ASSERT_TRUE(d);
    d->FormShow();
    d->edtOdrediste->setText(mapa.path() + "/");
    d->PodesiDatume();
    // A folder without documents: the period is this month's first day.
    const QDate prvi(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    EXPECT_EQ(d->dtpOdDatuma->Date().toDate(), prvi);
    EXPECT_EQ(d->dtpDoDatuma->Date().toDate(), prvi);
    for (QCheckBox* c : d->Dijelovi)
        c->setChecked(c->text() == "Porezi" || c->text() == "Roba/usluge");
    d->btnPrikazi->click();
    ASSERT_FALSE(seam.shown().isEmpty());
    EXPECT_EQ(seam.shown().first().text.toStdString(), "Izvoz podataka je završen.");
    EXPECT_EQ(seam.shown().size(), 1);
    // The shipped rates (25 % from 1.3.2012, 13 % from 1.1.2014, 5 % from 1.1.2013, 0 % from
    // 1.7.2013): each code the rate in percent, the rate itself beside it.
    EXPECT_EQ(redoviDBF(mapa.path(), "POR", {"POR_X", "OZNAKA", "NAZIV", "STOPA"}),
              "0|0|PDV 0%|0.00\n13|13|PDV 13%|13.00\n25|25|PDV 25%|25.00\n5|5|PDV 5%|5.00");
    EXPECT_EQ(redoviDBF(mapa.path(), "ROB", {"ROB_X", "NAZIV", "KLS_X", "POR_X"}),
              "123|Kruh polubijeli|0101|5\n124|Sok od jabuke|0101|25");
}
