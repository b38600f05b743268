// Documents from a barcode collector's text file through their window as a program user with the
// purchasing rights: the lines of the partner's unit code matched to goods become the items of
// the receipt; a file of another layout or with a quantity that is no number is refused whole.
#include "goods/nabava/DokumentIzTxtDatoteke.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke.h"
#include "goods/tests/SkladisniDokumentFixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

using goods::nabava::TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke;

class DokumentIzTxtDatoteke : public SkladisniDokumentFixture {
protected:
    QTemporaryDir mapa;
    QString datoteka(const QByteArray& sadrzaj) {
        QFile f(mapa.filePath("DATA.TXT"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return f.fileName();
    }
    std::unique_ptr<TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke> otvori() {
        db().Execute("UPDATE PoslovniPartneri SET Oznaka = 'P01' WHERE ID = " + lit(partner));
        db().Execute("INSERT INTO FakturiranjeDjelatnici (Ime) SELECT 'Ana' WHERE NOT EXISTS (SELECT 1 FROM "
                     "FakturiranjeDjelatnici WHERE Ime = 'Ana')");
        goods::nabava::registriraj(framework::FormRegistry::instance());
        framework::FormArgs a;
        a.nazivNacina = "VrstaDokumenta";
        a.vrijednostNacina = "ulazni";
        std::unique_ptr<TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke> f(
            qobject_cast<TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke*>(
                framework::FormRegistry::instance().create("TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke",
                                                           nullptr, a)));
        EXPECT_TRUE(f);
        f->FormShow();
        f->cbPoslovniPartner->setCurrentIndex(
            f->cbPoslovniPartner->findText(QString::fromUtf8("Dobavljač d.d.")));
        f->cbPoslovnaJedinica->setCurrentIndex(f->cbPoslovnaJedinica->findText("Veleprodaja"));
        f->cbDokument->setCurrentIndex(f->cbDokument->findText("Primke"));
        f->cbFakturira->setCurrentIndex(f->cbFakturira->findText("Ana"));
        f->cbNacinPlacanja->setCurrentIndex(
            f->cbNacinPlacanja->findText(QString::fromUtf8("Transakcijski račun")));
        return f;
    }
};

TEST(PodjelaRetka, FieldsSplitAsTheDelimitedListDoes) {
    const struct {
        const char* redak;
        QStringList polja;
    } slucajevi[] = {
        {"  P01 100 10", {"P01", "100", "10"}},
        {"P01;101;2.5", {"P01", "101", "2.5"}},
        {"P01;;3", {"P01", "", "3"}},
        {"P01;7;", {"P01", "7", ""}},
        {"P01 \"Kava; 1 kg\" 2", {"P01", "Kava; 1 kg", "2"}},
        {"\"a\"\"b\" 1", {"a\"b", "1"}},
        {"   ", {}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(goods::nabava::PodijeliRedak(s.redak), s.polja) << s.redak;
}

TEST_F(DokumentIzTxtDatoteke, MatchedLinesOfThePartnersUnitBecomeTheReceipt) {
    seam.allowUnscriptedNotices(true);
    auto f = otvori();
    EXPECT_EQ(f->windowTitle(), "Nabava - Generiraje dokumenta ulaza iz TXT datoteke");
    EXPECT_EQ(f->edtOznakaPJ->text(), "P01");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste učitali podatke iz TXT datoteke."));
    f->UcitajDatoteku(datoteka(" P01 100 10\r\nP01;101;2.5\r\nP01 \"102\" 0\r\nP02 100 99\r\nP01 999 1\r\n"));
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8(
                  "Poslovne jedinice u datoteci nisu u skladu sa odabranom oznakom poslovne jedinice."));
    // The quantity 0 is hidden by "Učitaj samo robu s količinom <> 0"; 999 is no goods code.
    EXPECT_EQ(f->gbPodaci->title(), "Podaci u TXT datoteci [stavki: 3]:");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta ulaza je obavljeno."));
    ado::TADOQuery q(nullptr, "q");
    q.SetConnection(&db());
    q.SQL.SetText(
        "SELECT z.PoslovniPartner, s.RedniBroj, s.RobaNaziv, s.UlaznaKolicina FROM FakturiranjeZaglavlja z "
        "JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID ORDER BY s.RedniBroj");
    q.Open();
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << QString("%1|%2|%3|%4")
                 .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                      QString::number(q.Fields(3).AsFloat()));
    EXPECT_EQ(r.join("\n").toStdString(), "Dobavljač d.d.|1|Matica M8|2.5\nDobavljač d.d.|2|Vijak M8|10");
}

// The "Argox PT-2011" layout identifies the goods by barcode: a line is matched only by a barcode the
// register holds (the goods' codes are no barcodes), and the items follow the view's order.
TEST_F(DokumentIzTxtDatoteke, TheArgoxLinesAreMatchedByTheGoodsBarcodes) {
    seam.allowUnscriptedNotices(true);
    db().Execute("UPDATE FakturiranjeRoba SET BarCode = '3850000000017' WHERE ID = " + lit(roba[0]));
    db().Execute("UPDATE FakturiranjeRoba SET BarCode = '3850000000024' WHERE ID = " + lit(roba[2]));
    auto f = otvori();
    f->rbArgox->setChecked(true);
    EXPECT_TRUE(f->rbBarkod->isChecked());
    f->UcitajDatoteku(datoteka("P01 K1 3850000000017 4\r\nP01 K1 3850000000024 1.5\r\n"
                               "P01 K2 101 7\r\nP01 K2 3850000000031 2\r\n"));
    EXPECT_EQ(f->gbPodaci->title(), "Podaci u TXT datoteci [stavki: 4]:");
    f->rbSIdentifikatorom->setChecked(true);
    EXPECT_EQ(f->gbPodaci->title(), "Podaci u TXT datoteci [stavki: 2]:");
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Generiranje dokumenta ulaza je obavljeno."));
    EXPECT_EQ(tekst("SELECT string_agg(s.RedniBroj || '|' || s.RobaNaziv || '|' || s.UlaznaKolicina::float8, "
                    "', ' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s"),
              "1|Brtva|1.5, 2|Vijak M8|4");
}

TEST_F(DokumentIzTxtDatoteke, ABrokenFileIsRefusedWhole) {
    seam.allowUnscriptedNotices(true);
    const struct {
        const char* sadrzaj;
        const char* poruka;
    } slucajevi[] = {
        {"P01 100 10\nP01 A 101 2\n", "Odabrani format datoteke nije u skladu sa datotekom."},
        {"P01 100 10\nP01 101 2,5x\n", "Podaci u TXT datoteci NISU ODGOVARAJUĆI!"},
        {"\n\n", "Datoteka ne sadrži zapise."},
        // A quantity "nan" is no number; an identifier longer than the 50 characters of its column.
        {"P01 100 10\nP01 101 nan\n", "Podaci u TXT datoteci NISU ODGOVARAJUĆI!"},
        {"P01 100 10\nP01 385000000000000000000000000000000000000000000000001 2\n",
         "Podaci u TXT datoteci NISU ODGOVARAJUĆI!\n\nGreška pri upisu u temp tablicu.\n\nRedak 2:"},
    };
    for (const auto& s : slucajevi) {
        auto f = otvori();
        f->UcitajDatoteku(datoteka(s.sadrzaj));
        EXPECT_TRUE(seam.lastText().startsWith(QString::fromUtf8(s.poruka))) << seam.lastText().toStdString();
        EXPECT_FALSE(f->gbPodaci->isVisibleTo(f.get()));
        f->btnPrikazi->click();
        EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste učitali podatke iz TXT datoteke.")) << s.poruka;
    }
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "0");
}

// The administrator changes the goods register (an upgrade holds it) while a file is loaded, and
// the server waits for a lock no longer than he set: the matching is refused in the program's own
// words, no server text in English, and nothing stays loaded.
TEST_F(DokumentIzTxtDatoteke, AMatchingTheRegisterKeepsWaitingIsRefusedInCroatian) {
    seam.allowUnscriptedNotices(true);
    auto f = otvori();
    ado::TADOConnection& uprava = testsupport::connOwner();
    uprava.BeginTrans();
    uprava.Execute("LOCK TABLE FakturiranjeRoba IN ACCESS EXCLUSIVE MODE");
    veza->Execute("SET lock_timeout = '300ms'");
    f->UcitajDatoteku(datoteka("P01 100 10\r\n"));
    uprava.RollbackTrans();
    veza->Execute("RESET lock_timeout");
    EXPECT_EQ(seam.lastText().toStdString(),
              "Neuspjelo ažuriranje kolone ImaIdentifikator u temp tablici!\n\n"
              "Te podatke upravo mijenja drugi korisnik: pokušajte ponovno za "
              "nekoliko trenutaka.");
    EXPECT_FALSE(f->gbPodaci->isVisibleTo(f.get()));
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste učitali podatke iz TXT datoteke."));
}

// The database administrator's maintenance holds the loaded work table while the buyer narrows what is shown,
// and the server waits no longer than he set: the message says the table did not open, with the
// server's reason, and nothing counts as loaded until the file is loaded again.
TEST_F(DokumentIzTxtDatoteke, AWorkTableThatDoesNotOpenIsReportedAndNothingStaysLoaded) {
    seam.allowUnscriptedNotices(true);
    auto f = otvori();
    f->UcitajDatoteku(datoteka("P01 100 10\r\nP01 101 0\r\n"));
    ASSERT_EQ(f->gbPodaci->title(), "Podaci u TXT datoteci [stavki: 1]:");
    const QString tablica = veza->ExecuteScalar("SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN "
                                                "pg_namespace n ON n.oid = c.relnamespace WHERE n.oid = "
                                                "pg_my_temp_schema() AND c.relkind = 'r' LIMIT 1")
                                .toString();
    ASSERT_FALSE(tablica.isEmpty());
    // The server's superuser runs the maintenance.
    ado::TADOConnection& uprava = testsupport::connSuperuser();
    uprava.BeginTrans();
    uprava.Execute("LOCK TABLE " + tablica + " IN ACCESS EXCLUSIVE MODE");
    veza->Execute("SET lock_timeout = '300ms'");
    f->cbSamoSKolicinom->setChecked(!f->cbSamoSKolicinom->isChecked());
    uprava.RollbackTrans();
    veza->Execute("RESET lock_timeout");
    const QString uvod = QString::fromUtf8("Nije moguće otvoriti temp tablicu.\n");
    EXPECT_TRUE(seam.lastText().startsWith(uvod)) << seam.lastText().toStdString();
    EXPECT_GT(seam.lastText().size(), uvod.size()) << "the server's reason follows";
    EXPECT_FALSE(f->gbPodaci->isVisibleTo(f.get()));
    f->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste učitali podatke iz TXT datoteke."));
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeZaglavlja"), "0");

    // Once the table is free again a new load shows the file.
    f->UcitajDatoteku(datoteka("P01 100 10\r\nP01 101 3\r\n"));
    EXPECT_TRUE(f->gbPodaci->isVisibleTo(f.get()));
    EXPECT_EQ(f->gbPodaci->title(), "Podaci u TXT datoteci [stavki: 2]:");
}

} // namespace
