// The year initialisation of purchasing through its dialog as a program user with the purchasing
// rights: the old year's closing stock of a unit written as the new year's opening document, with
// the quantities, prices and selling values worked by hand; a second run adding only the goods
// still missing, or nothing when refused; a closed opening document left alone; two workstations
// starting one unit at once writing one document; a kuna year without a rate or without its
// operator opened at zero; a posted opening document left alone while the other units are opened.
#include "goods/nabava/GodisnjaInicijalizacija.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "goods/nabava/Modul.h"
#include "goods/nabava/TfrmNabavaGodisnjaInicijalizacija.h"
#include "goods/tests/SkladisniDokumentFixture.h"
#include "shell/ConstantValues.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using goods::nabava::TfrmNabavaGodisnjaInicijalizacija;

class GodisnjaInicijalizacija : public SkladisniDokumentFixture {
protected:
    QString prijemni, otpremnice, temeljnica, usluga;
    int broj = 0, stara = QDate::currentDate().year() - 1;
    void SetUp() override {
        SkladisniDokumentFixture::SetUp();
        auto& v = testsupport::vlasnikVeze(db());
        v.Execute("DELETE FROM ValuteTecajevi; DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM "
                  "FakturiranjeProdajniCjenikZaglavlja");
        const QString eur = skladisniId("INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR')");
        db().Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + lit(eur) +
                     ", '2023-01-01', '2099-12-31')");
        // The shipped receipt notes and opening kind of purchasing; the issue notes ship as a credit
        // kind.
        prijemni = isporucenaVrsta("Prijemni listovi", "PL", "Prijemni list");
        temeljnica = isporucenaVrsta("Temeljnica početnog stanja", "TPS", "Prijemni list");
        usluga = skladisniId(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga, PorezNaDodanuVrijednostID) VALUES "
            "('Prijevoz', '900', 1, " +
            lit(pdv) + ")");
        // The old year, worked by hand: Vijak M8 10 in at 8,00 (125,00 with VAT), 2 out for 25,00:
        // 8 left, selling balance 100,00; Matica M8 4 in and 4 out: none left; Brtva 5 in without a
        // price, 50,00 with VAT; the service is never carried; the new year's receipt is not counted.
        dokument(prijemni, QDate(stara, 3, 1),
                 {{roba[0], "10", "8", "125"},
                  {roba[1], "4", "7", "40"},
                  {roba[2], "5", "NULL", "50"},
                  {usluga, "1", "30", "37.5"}});
        dokument(izdatnice, QDate(stara, 6, 1), {{roba[0], "2", "0", "25"}, {roba[1], "4", "0", "40"}});
        dokument(prijemni, QDate(stara + 1, 1, 15), {{roba[0], "100", "9", "1250"}});
    }
    struct Stavka {
        QString roba;
        const char* kolicina;
        const char* nabavna;
        const char* iznos; // the selling amount with VAT of a receipt, the output amount of an issue
    };
    QString dokument(const QString& vrsta, const QDate& datum, const QList<Stavka>& stavke,
                     const QString& jedinica = {}) {
        const QString z =
            skladisniId(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                                "DokumentFakturiranjaID, Datum, Broj) VALUES (%1, %2, %3, '%4', %5)")
                            .arg(lit(ro), lit(jedinica.isEmpty() ? pj : jedinica), lit(vrsta),
                                 datum.toString(Qt::ISODate))
                            .arg(++broj));
        const bool izlaz = vrsta == izdatnice;
        int rb = 0;
        for (const Stavka& s : stavke)
            db().Execute(
                QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, %1, "
                        "UlaznaNabavnaCijena, %2, PorezNaDodanuVrijednostPosto) VALUES (%3, %4, %5, %6, %7, "
                        "%8, 25)")
                    .arg(izlaz ? "IzlaznaKolicina" : "UlaznaKolicina",
                         izlaz ? "IzlazniIznos" : "ProdajniIznosSPDVom", lit(z))
                    .arg(++rb)
                    .arg(lit(s.roba), QLatin1String(s.kolicina), QLatin1String(s.nabavna),
                         QLatin1String(s.iznos)));
        return z;
    }
    // The kuna year 2022 of Vijak M8 (10 in at 75,345 kn, 1.250,00 kn with VAT; 2 out for
    // 250,00 kn) opened on 1.1.2023 through the dialog, the kuna's rate and operator as given.
    void kunskaGodina(const char* tecaj, const char* operatorPretvaranja) {
        seam.allowUnscriptedNotices(true);
        const QString hrk = skladisniId("INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Kuna', 'HRK')");
        db().Execute(QString("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma, TecajValute, "
                             "OperatorPretvaranja) VALUES (%1, '2000-01-01', '2022-12-31', %2, %3)")
                         .arg(lit(hrk), QLatin1String(tecaj), QLatin1String(operatorPretvaranja)));
        dokument(prijemni, QDate(2022, 3, 1), {{roba[0], "10", "75.345", "1250"}});
        dokument(izdatnice, QDate(2022, 6, 1), {{roba[0], "2", "0", "250"}});
        auto d = otvori();
        d->edtIzGodine->setText("2022");
        d->dtpDoDatuma->setText("31.12.2022.");
        d->dtpDatum->setText("01.01.2023.");
        d->btnPrikazi->click();
    }
    std::unique_ptr<TfrmNabavaGodisnjaInicijalizacija> otvori() {
        goods::nabava::registriraj(framework::FormRegistry::instance());
        std::unique_ptr<TfrmNabavaGodisnjaInicijalizacija> d(qobject_cast<TfrmNabavaGodisnjaInicijalizacija*>(
            framework::FormRegistry::instance().create("TfrmNabavaGodisnjaInicijalizacija", nullptr, {})));
        EXPECT_TRUE(d);
        d->FormShow();
        return d;
    }
    // The opening documents' items: line, goods, quantity, purchase price and value, price with VAT,
    // margin %, margin per piece and amount, selling price without and with VAT, selling amounts.
    QString stavke() {
        return tekst("SELECT string_agg(s.RedniBroj || ':' || s.RobaNaziv || ':' || "
                     "s.UlaznaKolicina::numeric(19, 2) || '/' || "
                     "s.UlaznaNabavnaCijena::numeric(19, 2) || '/' || "
                     "s.UlaznaNabavnaCijenaIznos::numeric(19, 2) || '/' || "
                     "s.UlaznaCijenaSPDVom::numeric(19, 2) || '/' || round(s.RUCPosto::numeric, 2) || '/' || "
                     "s.RUCCijena::numeric(19, 2) || '/' || s.RUCIznos::numeric(19, 2) || '/' || "
                     "s.ProdajnaCijenaBezPDVa::numeric(19, 2) || '/' || s.ProdajnaCijenaSPDVom::numeric(19, "
                     "2) || '/' || "
                     "s.ProdajniIznosBezPDVa::numeric(19, 2) || '/' || s.ProdajniIznosSPDVom::numeric(19, "
                     "2), ', ' ORDER BY "
                     "s.RedniBroj) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                     "s.ZaglavljeID WHERE "
                     "z.DokumentFakturiranjaID = " +
                     lit(temeljnica));
    }
};

// Vijak M8: 8 at 8,00 = 64,00, with VAT 10,00; the selling price with VAT 100,00 / 8 = 12,50, without
// it 10,00 (80,00), margin 2,00 per piece = 25 %, 16,00 in all. Brtva: 5 without a price, selling
// 10,00 with VAT, 8,00 without (40,00), the whole 8,00 margin. Two items, one without a price.
TEST_F(GodisnjaInicijalizacija, TheOldYearsStockBecomesTheOpeningDocumentAndASecondRunAddsOnlyWhatIsMissing) {
    seam.allowUnscriptedNotices(true);
    auto d = otvori();
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nabava - Godišnja inicijalizacija"));
    EXPECT_EQ(d->edtIzGodine->text(), QString::number(stara));
    EXPECT_EQ(d->leDokument->text(), QString::fromUtf8("Temeljnica početnog stanja"));
    EXPECT_TRUE(d->rbPoslovnaJedinicaSve->isChecked());
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Godišnja inicijalizacija je završena.\nBroj stavki bez cijene je 1."));
    EXPECT_EQ(
        tekst("SELECT count(*) || '|' || min(Broj) || '|' || min(to_char(Datum, 'YYYY-MM-DD')) || '|' || "
              "ISNULL(min(Zakljucen), 0) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
              lit(temeljnica)),
        QString("1|1|%1-01-01|0").arg(stara + 1));
    const QString prvi =
        QString::fromUtf8("1:Brtva:5.00/0.00/0.00/0.00/0.00/8.00/40.00/8.00/10.00/40.00/50.00, "
                          "2:Vijak M8:8.00/8.00/64.00/10.00/25.00/2.00/16.00/10.00/12.50/80.00/100.00");
    EXPECT_EQ(stavke(), prvi);

    // Matica M8 bought again in the old year: asked, answered No, nothing changes; answered Yes, only
    // it joins the open document, after its last line.
    dokument(prijemni, QDate(stara, 11, 1), {{roba[1], "3", "7", "37.5"}});
    seam.answer(QMessageBox::No, QString::fromUtf8("Već postoji dokument početnog stanja!"));
    d = otvori();
    d->btnPrikazi->click();
    EXPECT_EQ(stavke(), prvi);
    seam.answer(QMessageBox::Yes, QString::fromUtf8("Želite inicijalizirati nove stavke"));
    d = otvori();
    d->btnPrikazi->click();
    EXPECT_EQ(stavke(),
              prvi + QString::fromUtf8(", 3:Matica M8:3.00/7.00/21.00/8.75/42.86/3.00/9.00/10.00/12.50/"
                                       "30.00/37.50"));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(temeljnica)),
        "1");
}

// A closed opening document: the warning, and the unit gets nothing.
TEST_F(GodisnjaInicijalizacija, AClosedOpeningDocumentIsLeftAlone) {
    seam.allowUnscriptedNotices(true);
    auto d = otvori();
    d->btnPrikazi->click();
    const QString prije = stavke();
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen' WHERE NOT EXISTS (SELECT 1 "
        "FROM "
        "StatusiKnjizenja WHERE Oznaka = 'Z'); UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT "
        "ID FROM "
        "StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1) WHERE DokumentFakturiranjaID = " +
        lit(temeljnica));
    dokument(prijemni, QDate(stara, 11, 1), {{roba[1], "3", "7", "37.5"}});
    d = otvori();
    d->btnPrikazi->click();
    bool upozoren = false;
    for (const auto& s : seam.shown())
        upozoren =
            upozoren || s.text == QString::fromUtf8("Ne možete obaviti godišnju inicijalizaciju jer je "
                                                    "dokument početnog stanja zaključen.");
    EXPECT_TRUE(upozoren);
    EXPECT_EQ(stavke(), prije);
}

// Two workstations start the year of one unit at once: the other workstation's run has written
// the opening document and not yet committed when the dialog's run starts; the dialog's run
// waits for it, then finds that document (not added to, as nobody was asked) and writes no second
// one.
TEST_F(GodisnjaInicijalizacija, TwoWorkstationsStartingTheYearAtOnceWriteOneOpeningDocument) {
    seam.allowUnscriptedNotices(true);
    auto druga = drugaRadnaStanica();
    goods::nabava::UvjetiInicijalizacije u;
    u.RadnaOrganizacijaID = ro;
    u.DokumentID = temeljnica;
    u.IzGodine = stara;
    u.DoDatuma = QDate(stara, 12, 31);
    u.Datum = QDate(stara + 1, 1, 1);
    druga->BeginTrans();
    int bezCijene = 0;
    EXPECT_EQ(
        goods::nabava::GodisnjaInicijalizacija(*druga, u).NabavaGodisnjaInicijalizacija(pj, false, bezCijene),
        2);
    auto d = otvori();
    EXPECT_TRUE(potvrdiKadCeka(*druga, [&] { d->btnPrikazi->click(); }));
    EXPECT_EQ(seam.lastText().toStdString(), "Godišnja inicijalizacija je završena.");
    EXPECT_EQ(tekst("SELECT count(*) || '|' || min(Broj) FROM FakturiranjeZaglavlja WHERE "
                    "DokumentFakturiranjaID = " +
                    lit(temeljnica))
                  .toStdString(),
              "1|1");
    EXPECT_EQ(stavke().toStdString(),
              "1:Brtva:5.00/0.00/0.00/0.00/0.00/8.00/40.00/8.00/10.00/40.00/50.00, "
              "2:Vijak M8:8.00/8.00/64.00/10.00/25.00/2.00/16.00/10.00/12.50/80.00/100.00");
}

// An opening document posted into the general ledger takes no more lines, as a closed one: the
// run over all units warns and passes its unit over instead of offering to add to it, and a unit
// without an opening document still gets one.
TEST_F(GodisnjaInicijalizacija, APostedOpeningDocumentIsLeftAloneAndTheOtherUnitsAreOpened) {
    seam.allowUnscriptedNotices(true);
    auto d = otvori();
    d->btnPrikazi->click();
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'K', 'Proknjižen' WHERE NOT EXISTS (SELECT 1 "
        "FROM StatusiKnjizenja WHERE Oznaka = 'K'); UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = "
        "(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K' LIMIT 1) WHERE DokumentFakturiranjaID = " +
        lit(temeljnica));
    // Matica M8 bought late in the old year by the posted unit, and by a second unit.
    dokument(prijemni, QDate(stara, 11, 1), {{roba[1], "3", "7", "37.5"}});
    const QString mp =
        skladisniId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" +
                    lit(ro) + ", 'Maloprodaja', 'MP')");
    dokument(prijemni, QDate(stara, 11, 1), {{roba[1], "3", "7", "37.5"}}, mp);
    d = otvori();
    d->btnPrikazi->click();
    QStringList pitanja, upozorenja;
    for (const auto& p : seam.shown())
        (p.kind == framework::MessageKind::Confirmation ? pitanja : upozorenja) << p.text;
    EXPECT_EQ(pitanja.join('|').toStdString(), "");
    EXPECT_TRUE(upozorenja.contains(QString::fromUtf8(
        "Ne možete obaviti godišnju inicijalizaciju jer je dokument početnog stanja zaključen.")))
        << upozorenja.join('|').toStdString();
    EXPECT_EQ(seam.lastText().toStdString(), "Godišnja inicijalizacija je završena.");
    // The posted document as it was; the second unit's document holds its Matica M8.
    EXPECT_EQ(tekst("SELECT string_agg(s.RobaNaziv, ', ' ORDER BY s.RedniBroj) FROM FakturiranjeStavke s "
                    "JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.PoslovnaJedinicaID = " +
                    lit(pj) + " AND z.DokumentFakturiranjaID = " + lit(temeljnica))
                  .toStdString(),
              "Brtva, Vijak M8");
    EXPECT_EQ(
        tekst("SELECT count(*) || '|' || string_agg(s.RobaNaziv || ':' || s.UlaznaKolicina::numeric(19, 2) "
              "|| '/' || s.UlaznaNabavnaCijenaIznos::numeric(19, 2), ', ') FROM FakturiranjeZaglavlja z "
              "LEFT JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID WHERE z.PoslovnaJedinicaID = " +
              lit(mp) + " AND z.DokumentFakturiranjaID = " + lit(temeljnica))
            .toStdString(),
        "1|Matica M8:3.00/21.00");
}

// The dialog's refusals, nothing written.
TEST_F(GodisnjaInicijalizacija, IncompleteInputIsRefused) {
    seam.allowUnscriptedNotices(true);
    auto d = otvori();
    d->edtIzGodine->setText(QString::number(stara - 1));
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8(
                  "Godina iz koje radimo inicijalizaciju i do datuma knjiženja moraju pripadati istoj "
                  "godini!"));
    d->edtIzGodine->clear();
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste upisali godinu."));
    d->edtIzGodine->setText(QString::number(stara));
    d->rbOdDoKlasifikatora->setChecked(true);
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste izabrali klasifikator."));
    EXPECT_EQ(
        tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + lit(temeljnica)),
        "0");
}

// The kuna year 2022 opened in euro on 1.1.2023 at 7,5345 kuna for a euro. Vijak M8 in 2022: 10 in
// at 75,345 kn (1.250,00 kn with VAT), 2 out for 250,00 kn: 8 left, selling balance 1.000,00 kn, the
// last purchase price 75,345 kn. By a decimal script, every figure to 4 decimals as it is converted:
// purchase 75,345 / 7,5345 = 10,0000 EUR, value 602,76 / 7,5345 = 80,0000, with VAT 12,5000; selling
// price with VAT 125 / 7,5345 = 16,5904, amount 1.000 / 7,5345 = 132,7228; without VAT
// 16,5904 / 1,25 = 13,2723, amount 8 × 13,2723 = 106,1784; margin 3,2723 per piece, 26,1784 in all,
// (13,2723 / 10 − 1) × 100 = 32,7230 %.
TEST_F(GodisnjaInicijalizacija, AKunaYearIsOpenedInEuroAtTheConversionRate) {
    kunskaGodina("7.5345", "'/'");
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Godišnja inicijalizacija je završena."));
    EXPECT_EQ(stavke(), QString::fromUtf8(
                            "1:Vijak M8:8.00/10.00/80.00/12.50/32.72/3.27/26.18/13.27/16.59/106.18/132.72"));
    EXPECT_EQ(tekst("SELECT to_char(min(Datum), 'YYYY-MM-DD') FROM FakturiranjeZaglavlja WHERE "
                    "DokumentFakturiranjaID = " +
                    lit(temeljnica)),
              "2023-01-01");
}

// The kuna year opened in euro where the kuna's rate has no value: every amount converts to 0 (the
// conversion gives 0 without a rate), the run is not broken off, and the item is told as one
// without a price.
TEST_F(GodisnjaInicijalizacija, AKunaYearWithoutAConversionRateIsOpenedAtZero) {
    kunskaGodina("NULL", "'/'");
    EXPECT_EQ(seam.lastText().toStdString(),
              "Godišnja inicijalizacija je završena.\nBroj stavki bez cijene je 1.");
    EXPECT_EQ(stavke().toStdString(), "1:Vijak M8:8.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00");
}

// The kuna year opened in euro where the kuna's rate 7,5345 has no operator: it says neither whether
// to divide nor to multiply, so every amount converts to 0 as without a rate (never divided as if the
// operator were "/"), and the item is told as one without a price. 8 pieces stay.
TEST_F(GodisnjaInicijalizacija, AKunaYearWhoseRateHasNoOperatorIsOpenedAtZero) {
    kunskaGodina("7.5345", "NULL");
    EXPECT_EQ(seam.lastText().toStdString(),
              "Godišnja inicijalizacija je završena.\nBroj stavki bez cijene je 1.");
    EXPECT_EQ(stavke().toStdString(), "1:Vijak M8:8.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00/0.00");
}

// The initial data ship the opening kind "Temeljnica početnog stanja" in the class "Prijemni list",
// written as the installation writes it; the dialog proposes it.
TEST_F(GodisnjaInicijalizacija, TheShippedOpeningKindIsProposed) {
    db().Execute("DELETE FROM FakturiranjeDokumenti WHERE ID = " + lit(temeljnica));
    ASSERT_TRUE(shell::UcitajDatotekuKonstanti(qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                               "/shell/constantvalues.ini"));
    const auto red = [](const QString& tekst, const QString& pocetak) {
        const qsizetype od = tekst.indexOf(pocetak);
        const qsizetype kraj = tekst.indexOf("\";", od);
        return od < 0 ? QString() : tekst.mid(od, kraj < 0 ? -1 : kraj + 1 - od);
    };
    const QString umetni = red(shell::ProcitajTekstIzIni("FakturiranjeDokumenti", 0, false),
                               QString::fromUtf8("Naziv:\"Temeljnica početnog stanja\""));
    const QString azuriraj =
        red(shell::ProcitajTekstIzIni("FakturiranjeDokumenti", 1, false),
            QString::fromUtf8("Naziv:FakturiranjeDokumenti.Naziv:\"Temeljnica početnog stanja\""));
    ASSERT_FALSE(umetni.isEmpty());
    ASSERT_FALSE(azuriraj.isEmpty());
    auto& vlasnik = testsupport::vlasnikVeze(db());
    ASSERT_TRUE(shell::UveziTablicuIzIni(vlasnik, "FakturiranjeDokumenti", umetni, true));
    shell::UveziAzuriranjaIzIni(vlasnik, "FakturiranjeDokumenti", azuriraj);
    EXPECT_EQ(tekst(QString::fromUtf8("SELECT k.Naziv || '|' || d.Ulazni FROM FakturiranjeDokumenti d JOIN "
                                      "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.Naziv = "
                                      "'Temeljnica početnog stanja'")),
              "Prijemni list|1");
    auto d = otvori();
    EXPECT_EQ(d->leDokument->text(), QString::fromUtf8("Temeljnica početnog stanja"));
}

} // namespace
