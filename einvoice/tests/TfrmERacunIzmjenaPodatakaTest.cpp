// The extra e-invoice data of an invoice: the copy mark and refund rules, the dialog storing its
// values (the one extra row, the tax point date cleared, the buyer's contact only on confirm,
// the public-authority shortcut), the closed flag of an invoice already sent, references kept
// row by row, refusals of bad input, and references chosen from the buyer's advance payments.

#include "einvoice/razmjena/TfrmERacunIzmjenaPodataka.h"
#include "einvoice/Modul.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/tests/VrsteDokumenataERacuna.h"
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace einvoice;
using namespace einvoice::razmjena;

namespace {

// SljedecaOznakaKopije is a plain function here, so this test needs no database or dialog. An
// empty mark starts at "1" and a digit moves to the next digit. The marks follow character order
// but skip most punctuation: "9" goes straight to "A" past the seven signs between them, "Z" to
// "`" past five, and "z" to "~" past three.
TEST(IzmjenaPodatakaERacuna, TheCopyMarkRunsThroughDigitsAndLetters) {
    const struct {
        const char* prije;
        const char* poslije;
    } slucajevi[] = {{"", "1"}, {"1", "2"}, {"9", "A"}, {"A", "B"}, {"Z", "`"}, {"`", "a"}, {"z", "~"}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(SljedecaOznakaKopije(QString::fromLatin1(s.prije)), QString::fromLatin1(s.poslije))
            << s.prije;
}

// The refund flag forces the sign rather than flipping it, so applying the rule twice does no
// harm: 150 becomes -150 and -150 stays -150. Without the flag the amount passes through, negative
// ones included (-20 stays -20). The zero case also accepts a negative zero, because
// EXPECT_DOUBLE_EQ treats the two as equal.
TEST(IzmjenaPodatakaERacuna, ARefundIsStoredNegative) {
    const struct {
        double iznos;
        bool povrat;
        double spremljeno;
    } slucajevi[] = {
        {150, true, -150}, {-150, true, -150}, {0, true, 0}, {150, false, 150}, {-20, false, -20}};
    for (const auto& s : slucajevi)
        EXPECT_DOUBLE_EQ(IznosReference(s.iznos, s.povrat), s.spremljeno) << s.iznos << " " << s.povrat;
}

// Fixture for the tests that need the database. SetUp builds one open invoice with its
// organisation, buyer, business unit and two document kinds, and each test drives the dialogs
// through their public widgets, then reads the tables with vrijednost to see what was really
// stored.
class TfrmERacunIzmjenaPodatakaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    ado::TADOConnection& c = testsupport::connMain();
    // Database IDs kept as text, because the SQL in the tests is put together from strings and
    // sets them between quotes. SetUp fills them for each test.
    QString ro, partner, drugiPartner, jedinica, predujmovi, racuni, zaglavlje;

    // The statement must be a single INSERT without a RETURNING clause or a closing semicolon,
    // since the clause that fetches the new ID is appended to it.
    QString redak(const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QString vrijednost(const QString& sql) { return c.ExecuteScalar(sql).toString(); }
    // Reads one column of the invoice's extra row as text, so numbers and dates compare in the
    // database's own notation, such as 12.5000 or 2026-02-28 00:00:00. The column name is set into
    // the SQL unquoted.
    QString dodatno(const QString& stupac) {
        return vrijednost("SELECT CAST(" + stupac +
                          " AS text) FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = '" + zaglavlje +
                          "'");
    }
    // A document of the kind for the partner, with one item of the amount.
    QString dokument(const QString& vrsta, const QString& kupac, int fiskalni, const QString& datum,
                     double ukupno) {
        // The order of the arg calls matters: the first fills %1 to %4 in one go, and each later
        // call takes the lowest marker left. The fiscal number therefore lands in both Broj and
        // FiskalniBroj, and the date in both Datum and DatumIzdavanja. The document is stored
        // closed (Zakljucen = 1), which lets it count in the fiscal numbering.
        const QString id = redak(
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, PoslovniPartnerID, Broj, FiskalniBroj, Datum, DatumIzdavanja, "
                "IznosUkupnoPotrazuje, Zakljucen) VALUES ('%1', '%2', '%3', '%4', %5, %5, '%6', '%6', %7, 1)")
                .arg(ro, jedinica, vrsta, kupac)
                .arg(fiskalni)
                .arg(datum)
                .arg(ukupno));
        // The item carries the total with its sign turned: a document of -250 gets an item of 250.
        testsupport::vlasnikVeze(c).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, IzlazniIznos) VALUES "
                           "('%1', 1, %2)")
                .arg(id)
                .arg(-ukupno));
        return id;
    }

    // Rows are inserted in order of dependence: the unit needs the organisation's ID, and the
    // invoice needs the organisation, unit, kind and buyer.
    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(c);
        dijalozi.allowUnscriptedNotices(true);
        ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Prodaja d.o.o.', "
            "'Prodaja d.o.o.', '12345678903')");
        // This buyer has only the general contact columns filled. The e-invoice contact columns
        // stay unset, so tests can tell the fallback shown on screen from a contact that was
        // stored.
        partner = redak("INSERT INTO PoslovniPartneri (Naziv1, KontaktOsoba, EMail) VALUES "
                        "('Kupac d.d.', 'Marko Marić', 'marko@kupac.hr')");
        drugiPartner = redak("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi kupac d.o.o.')");
        // The unit's mark PJ1 becomes the middle part of document identifiers such as "3-PJ1-2",
        // between the fiscal number and the till mark of the document kind.
        jedinica =
            redak("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ) "
                  "VALUES ('" +
                  ro + "', 'Veleprodaja', 'PJ1')");
        // The shipped invoices' kind with till mark 1, and the advance invoices' kind of class
        // "Računi" with till mark 2 the administrator adds: both set in the document kinds' window.
        racuni = postaviVrstuDokumenta("Računi", {{"FiskalnaOznakaBlagajne", "1"}});
        predujmovi = dodajVrstuDokumenta("Računi za predujam", "Računi",
                                         {{"FiskalnaOznakaBlagajne", "2"}, {"RacuniZaPredujam", 1}});
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with an
        // empty kind ID.
        ASSERT_FALSE(predujmovi.isEmpty());
        // The invoice starts without a fiscal number, an electronic ID or an extra row. Its Datum
        // reappears in the dialog as the delivery date, and Valuta is the column where the due
        // date is kept.
        zaglavlje = redak("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                          "DokumentFakturiranjaID, PoslovniPartnerID, Broj, Datum, Valuta) VALUES ('" +
                          ro + "', '" + jedinica + "', '" + racuni + "', '" + partner +
                          "', 7, '2026-03-01', '2026-03-31')");
        // The accessor gives back something assignable, so the address used by the
        // public-authority shortcut is set here to a value the tests know.
        EmailJavnogNarucitelja() = QStringLiteral("eracun@javna-nabava.example");
    }
    // The payment description hook belongs to the shared sending services, not to the fixture.
    // Without the reset, a lambda set by one test would still answer in the next.
    void TearDown() override { uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima.reset(); }
};

TEST_F(TfrmERacunIzmjenaPodatakaTest, ConfirmStoresEveryValueInOneExtraRow) {
    // Checked before the dialog exists, so that the count of 1 at the end shows a row added by
    // confirming.
    ASSERT_EQ(vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = '" +
                         zaglavlje + "'"),
              "0");
    TfrmERacunIzmjenaPodataka d(c, zaglavlje);
    d.FormShow();
    // The buyer's general contact stands in for the missing e-invoice contact.
    EXPECT_EQ(d.edKontaktOsoba->text(), "Marko Marić");
    EXPECT_EQ(d.edEmail->text(), "marko@kupac.hr");
    // SetUp names no delivery date in its insert; the value shown matches the invoice's own Datum,
    // 2026-03-01.
    EXPECT_EQ(d.edDatumIsporuke->text(), "01.03.2026");
    // The captions that continue a heading read under it: "Identifikator" fakturiranog objekta,
    // "Referenca" projekta ...
    const std::pair<QWidget*, const char*> naslovi[] = {{d.edFakturiraniObjekt, "Identifikator"},
                                                        {d.edShemaFO, "Identifikator"},
                                                        {d.edProjekt, "Referenca"},
                                                        {d.edUgovor, "Referenca"},
                                                        {d.edNalogZaIsporuku, "Referenca"},
                                                        {d.edPrimka, "Referenca"},
                                                        {d.edOtpremnica, "Referenca"},
                                                        {d.edJavnoNadmetanje, "Referenca"}};
    // The heading is looked up through the widget tree: each field must sit directly inside its
    // group box. Putting a layout container widget between the two would make the cast return null
    // and fail here.
    for (const auto& [polje, naslov] : naslovi) {
        auto* okvir = qobject_cast<QGroupBox*>(polje->parentWidget());
        ASSERT_NE(okvir, nullptr) << naslov;
        EXPECT_EQ(okvir->title(), naslov);
    }
    // The counterexample: the cost centre field has a caption of its own and must not have a group
    // box as its parent.
    EXPECT_EQ(qobject_cast<QGroupBox*>(d.edMjestoTroska->parentWidget()), nullptr);
    d.edBrojNarudzbenice->setText("NAR-45");
    d.edEmail->setText("eracun@kupac.hr");
    // The invoice has no copy mark yet, so one click moves it from empty to "1". It is stored in
    // eRacunEkstenzije, the second part of the joined value checked below.
    d.btnBrojKopije->click();
    d.edInterniIdentifikator->setText("KUP-778");
    d.edFakturiraniObjekt->setText("OBJ-12");
    d.edShemaFO->setText("AAG");
    d.edMjestoTroska->setText("MT-300");
    d.edUvjetiPlacanja->setPlainText("15 dana");
    // Typed with a decimal comma and read back from the database as 12.5000.
    d.edPlacenoUnaprijed->setText("12,50");
    d.edProjekt->setText("Projekt Riva");
    d.edUgovor->setText("UG-11");
    d.edNalogZaIsporuku->setText("NI-5");
    d.edPrimka->setText("PR-81");
    d.edOtpremnica->setText("OT-17");
    d.edJavnoNadmetanje->setText("JN-4");
    d.edDatumPorezneObaveze->setText("28.02.2026");
    d.edOpis->setPlainText("Opis računa");
    d.edDatumDospijeca->setText("15.04.2026");
    d.btnPotvrdi->click();
    EXPECT_EQ(d.result(), framework::mrOk);

    EXPECT_EQ(vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = '" +
                         zaglavlje + "'"),
              "1");
    const struct {
        const char* stupac;
        const char* vrijednost;
    } ocekivano[] = {{"InterniIdentifikatorKupca", "KUP-778"},
                     {"IdentifikatorFakturiranogObjekta", "OBJ-12"},
                     {"IdentifikatorShemeFakturiranogDokumenta", "AAG"},
                     {"RacunovodstvenaOznakaKupca", "MT-300"},
                     {"UvjetiPlacanja", "15 dana"},
                     {"IznosPlacenoUnaprijed", "12.5000"},
                     {"ReferencaProjekta", "Projekt Riva"},
                     {"ReferencaUgovora", "UG-11"},
                     {"ReferencaNalogaZaIsporuku", "NI-5"},
                     {"ReferencaPrimke", "PR-81"},
                     {"ReferencaOtpremnice", "OT-17"},
                     {"ReferencaJavnogNadmetanjaGrupeLota", "JN-4"},
                     {"DatumPorezneObaveze", "2026-02-28 00:00:00"}};
    for (const auto& o : ocekivano)
        EXPECT_EQ(dodatno(o.stupac), QString::fromUtf8(o.vrijednost)) << o.stupac;
    // Joining with || gives NULL as soon as one part is NULL, so a single missing value spoils the
    // whole comparison. The last part is the buyer's name: SetUp inserted only the partner's ID,
    // not this text.
    EXPECT_EQ(
        vrijednost("SELECT NaTemelju || '|' || eRacunEkstenzije || '|' || Opis || '|' || "
                   "CAST(CAST(Valuta AS date) AS text) || '|' || PoslovniPartner FROM FakturiranjeZaglavlja "
                   "WHERE ID = '" +
                   zaglavlje + "'"),
        "NAR-45|1|Opis računa|2026-04-15|Kupac d.d.");
    EXPECT_EQ(
        vrijednost(
            "SELECT eRacunKontaktOsoba || '|' || eRacunKontaktEmail FROM PoslovniPartneri WHERE ID = '" +
            partner + "'"),
        "Marko Marić|eracun@kupac.hr");

    // Opened again with the tax point date emptied: the stored date becomes NULL, the row stays one.
    TfrmERacunIzmjenaPodataka opet(c, zaglavlje);
    opet.FormShow();
    EXPECT_EQ(opet.edDatumPorezneObaveze->text(), "28.02.2026");
    EXPECT_EQ(opet.edBrojKopije->text(), "1");
    opet.edDatumPorezneObaveze->clear();
    opet.btnPotvrdi->click();
    EXPECT_EQ(vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = '" +
                         zaglavlje +
                         "' "
                         "AND DatumPorezneObaveze IS NULL"),
              "1");
}

TEST_F(TfrmERacunIzmjenaPodatakaTest, ThePublicAuthorityShortcutFillsTheContactOnlyOnScreen) {
    TfrmERacunIzmjenaPodataka d(c, zaglavlje);
    d.FormShow();
    // The second pass unticks the box. The expected values are the same, so the buyer's earlier
    // contact is not brought back.
    for (int i = 0; i < 2; ++i) {
        d.cbJavniNarucitelj->click(); // ticked, unticked (unticking leaves the values)
        EXPECT_EQ(d.edKontaktOsoba->text(), "Kontakt osoba");
        EXPECT_EQ(d.edEmail->text(), "eracun@javna-nabava.example");
    }
    // A name typed after the shortcut survives a click on btnEmail, and that click stores nothing
    // in the partner's row either. COALESCE makes a column that was never set compare equal to an
    // empty one.
    d.edKontaktOsoba->setText("Ana");
    d.btnEmail->click();
    EXPECT_EQ(d.edKontaktOsoba->text(), "Ana");
    EXPECT_EQ(vrijednost("SELECT COALESCE(eRacunKontaktEmail, '') FROM PoslovniPartneri WHERE ID = '" +
                         partner + "'"),
              "");
    // Closing returns mrCancel and drops what was on screen; only btnPotvrdi stores the contact.
    d.btnZatvori->click();
    EXPECT_EQ(d.result(), framework::mrCancel);
    EXPECT_EQ(vrijednost("SELECT COALESCE(eRacunKontaktEmail, '') FROM PoslovniPartneri WHERE ID = '" +
                         partner + "'"),
              "");
}

TEST_F(TfrmERacunIzmjenaPodatakaTest, AClosedInvoiceAlreadySentCannotBeReopened) {
    // Both conditions are needed to lock the flag: closed and carrying an electronic ID. An empty
    // ID counts as not sent, and an open invoice with an ID can still be closed.
    const struct {
        int zakljucen;
        const char* electronicID;
        bool dopusteno;
    } slucajevi[] = {{0, "", true}, {1, "", true}, {1, "MER-991", false}, {0, "MER-991", true}};
    for (const auto& s : slucajevi) {
        c.Execute(QStringLiteral(
                      "UPDATE FakturiranjeZaglavlja SET Zakljucen = %1, ElectronicID = '%2' WHERE ID = '%3'")
                      .arg(s.zakljucen)
                      .arg(QString::fromLatin1(s.electronicID), zaglavlje));
        // Each case builds a new dialog after the UPDATE, so the state of the checkbox comes from
        // the row as it now stands.
        TfrmERacunIzmjenaPodataka d(c, zaglavlje);
        d.FormShow();
        EXPECT_EQ(d.cbZakljucen->isEnabled(), s.dopusteno) << s.zakljucen << " " << s.electronicID;
    }
    // Closing counts the next fiscal number among the closed invoices of the same kind and unit.
    c.Execute("UPDATE FakturiranjeZaglavlja SET Zakljucen = 0, ElectronicID = NULL WHERE ID = '" + zaglavlje +
              "'");
    // A closed document with fiscal number 41 in the same kind and unit, but for another buyer.
    // The invoice then gets 42, which shows that the buyer plays no part in the numbering.
    dokument(racuni, drugiPartner, 41, QDate::currentDate().toString(Qt::ISODate), 10);
    TfrmERacunIzmjenaPodataka d(c, zaglavlje);
    d.FormShow();
    d.cbZakljucen->click();
    d.btnPotvrdi->click();
    EXPECT_EQ(vrijednost("SELECT Zakljucen || '/' || FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = '" +
                         zaglavlje + "'"),
              "1/42");
}

TEST_F(TfrmERacunIzmjenaPodatakaTest, BadInputIsRefusedAndNothingIsWritten) {
    TfrmERacunIzmjenaPodataka d(c, zaglavlje);
    d.FormShow();
    // A valid order number is entered beside the bad amount on purpose. The check on NaTemelju
    // further down shows that it was not saved on its own.
    d.edBrojNarudzbenice->setText("NAR-1");
    d.edPlacenoUnaprijed->setText("dvanaest");
    // Earlier texts are dropped, so lastText can only come from the click that follows.
    dijalozi.clear();
    d.btnPotvrdi->click();
    EXPECT_TRUE(dijalozi.lastText().startsWith("[Greška] Nije moguće spremiti izmijenjene podatke. \r\n"));
    EXPECT_TRUE(dijalozi.lastText().contains("Plaćeno unaprijed:"));
    // A reference longer than its column (typed past the edit's limit elsewhere) is refused whole.
    PodaciIzmjeneERacuna p = UcitajPodatkeIzmjene(c, zaglavlje);
    p.brojNarudzbenice = QStringLiteral("NAR-2");
    p.projekt = QString(251, QLatin1Char('x'));
    EXPECT_THROW(SpremiPodatkeIzmjene(c, zaglavlje, p), std::runtime_error);
    ReferencaERacuna ref;
    ref.identifikator = QString(121, QLatin1Char('x'));
    EXPECT_THROW(SpremiReferencu(c, zaglavlje, ref), std::runtime_error);
    EXPECT_EQ(
        vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaReference WHERE RacunID = '" + zaglavlje + "'"),
        "0");
    // Covers the attempts with NAR-1 and NAR-2 together: after the refused confirm and the refused
    // direct call, the header is still as SetUp left it.
    EXPECT_EQ(vrijednost("SELECT COALESCE(NaTemelju, '') FROM FakturiranjeZaglavlja WHERE ID = '" +
                         zaglavlje + "'"),
              "");
    EXPECT_EQ(vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = '" +
                         zaglavlje + "'"),
              "0");

    // Without an invoice the dialog says so and reads nothing.
    TfrmERacunIzmjenaPodataka bez(c, QString());
    bez.FormShow();
    EXPECT_EQ(dijalozi.lastText(), "Nedostaje zaglavlje računa (ID).");
}

// The references have their own new, edit, save, cancel and delete buttons and reach the database
// at once. The dialog's btnPotvrdi is never pressed in this test, yet each change is already in
// the table.
TEST_F(TfrmERacunIzmjenaPodatakaTest, ReferencesAreWrittenRowByRowWithRefundsNegative) {
    TfrmERacunIzmjenaPodataka d(c, zaglavlje);
    d.FormShow();
    EXPECT_FALSE(d.btnSpremiReferencu->isEnabled());
    d.btnNovaReferenca->click();
    EXPECT_TRUE(d.btnSpremiReferencu->isEnabled());
    d.edRefIdentifikator->setText("5-PJ1-2");
    d.edRefDatum->setText("20.02.2026");
    // The amount is typed as positive and the refund box gives it its sign: 150,00 is shown as
    // -150,00 and stored as -150.0000 with PovratPredujma set to 1.
    d.edRefIznos->setText("150,00");
    d.cbRefPovrat->setChecked(true);
    d.btnSpremiReferencu->click();
    ASSERT_EQ(d.grdReference->rowCount(), 1);
    EXPECT_EQ(d.grdReference->item(0, 2)->text(), "-150,00");
    EXPECT_EQ(
        vrijednost(
            "SELECT IdentifikatorPrethodnogDokumenta || '|' || CAST(IznosPrethodnogDokumenta AS text) || "
            "'|' || PovratPredujma FROM FakturiranjeZaglavljaReference WHERE RacunID = '" +
            zaglavlje + "'"),
        "5-PJ1-2|-150.0000|1");

    // Edited to a refund already negative: it stays as it is.
    d.btnUrediReferencu->click();
    d.edRefIznos->setText("-80");
    d.btnSpremiReferencu->click();
    EXPECT_EQ(
        vrijednost("SELECT CAST(IznosPrethodnogDokumenta AS text) FROM FakturiranjeZaglavljaReference WHERE "
                   "RacunID = '" +
                   zaglavlje + "'"),
        "-80.0000");
    // A bad amount is refused and the row stays.
    d.btnUrediReferencu->click();
    d.edRefIznos->setText("puno");
    dijalozi.clear();
    d.btnSpremiReferencu->click();
    EXPECT_TRUE(dijalozi.lastText().contains("Neispravan iznos"));
    // The refused save leaves the edit open. It is cancelled first, and the delete then acts on
    // the row that was kept.
    d.btnOdustaniReferencu->click();
    d.btnObrisiReferencu->click();
    EXPECT_EQ(d.grdReference->rowCount(), 0);
    EXPECT_EQ(
        vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaReference WHERE RacunID = '" + zaglavlje + "'"),
        "0");
}

TEST_F(TfrmERacunIzmjenaPodatakaTest, AReferenceIsChosenAmongTheBuyersAdvancePayments) {
    // The text is padded with spaces on purpose, and the stored description is expected without
    // them. The "storno" answer would show up in that same column if the flag were passed wrongly.
    uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima = [](const QString&, bool storno) {
        return storno ? QStringLiteral("storno") : QStringLiteral("  Plaćeno transakcijski  ");
    };
    // Five documents, of which two qualify. Each of the other three breaks just one condition:
    // buyer, kind or sign. A filter that is dropped therefore changes the row count.
    dokument(predujmovi, partner, 3, "2026-01-10", -250);
    const QString drugi = dokument(predujmovi, partner, 4, "2026-02-10", -125.5);
    dokument(predujmovi, drugiPartner, 5, "2026-02-11", -99); // another buyer
    dokument(racuni, partner, 6, "2026-02-12", -300);         // not an advance kind
    dokument(predujmovi, partner, 7, "2026-02-13", 40);       // not a payment

    TfrmIzborReferenci izbor(c, zaglavlje, ro, partner);
    ASSERT_EQ(izbor.grdMain->rowCount(), 2);
    // The identifier is made of the fiscal number, the unit's mark and the till mark of the kind:
    // 3, PJ1 and 2 give "3-PJ1-2". The earlier payment comes first.
    EXPECT_EQ(izbor.grdMain->item(0, 0)->text(), "3-PJ1-2");
    EXPECT_EQ(izbor.grdMain->item(1, 0)->text(), "4-PJ1-2");
    EXPECT_EQ(izbor.grdMain->item(1, 1)->text(), "10.02.2026");
    EXPECT_EQ(izbor.grdMain->item(1, 2)->text(), "-125,50");
    izbor.grdMain->selectRow(1);
    // Confirming writes the reference straight to the table, with the ID of the chosen document in
    // TemeljniDocumentID and the amount still negative.
    izbor.btnPotvrdi->click();
    EXPECT_EQ(izbor.result(), framework::mrOk);
    EXPECT_EQ(
        vrijednost(
            "SELECT CAST(TemeljniDokumentID AS text) || '|' || IdentifikatorPrethodnogDokumenta || '|' || "
            "CAST(CAST(DatumPrethodnogDokumenta AS date) AS text) || '|' || OpisPrethodnogDokumenta || "
            "'|' || CAST(IznosPrethodnogDokumenta AS text) FROM FakturiranjeZaglavljaReference WHERE "
            "RacunID = '" +
            zaglavlje + "'"),
        drugi + "|4-PJ1-2|2026-02-10|Plaćeno transakcijski|-125.5000");

    // The references tab shows the chosen one after "Inicijaliziraj referencu".
    TfrmERacunIzmjenaPodataka d(c, zaglavlje);
    d.FormShow();
    ASSERT_EQ(d.grdReference->rowCount(), 1);
    // The handler stands in for the user once the button opens the chooser. The cast to a
    // reference throws if some other dialog appears, so a wrong window cannot pass unnoticed.
    dijalozi.onDialog([](QDialog& dlg) {
        auto& izb = dynamic_cast<TfrmIzborReferenci&>(dlg);
        izb.grdMain->selectRow(0);
        izb.Potvrdi();
        return izb.result();
    });
    d.btnInicijalizirajReferencu->click();
    EXPECT_EQ(d.grdReference->rowCount(), 2);

    // Nothing chosen, or no invoice: cancelled, nothing written.
    TfrmIzborReferenci bezIzbora(c, zaglavlje, ro, drugiPartner);
    bezIzbora.grdMain->setCurrentCell(-1, -1);
    bezIzbora.btnPotvrdi->click();
    EXPECT_EQ(bezIzbora.result(), framework::mrCancel);
    // Here the buyer has payments to offer, but without an invoice ID there is nothing to attach a
    // reference to, so confirming ends as a cancel.
    TfrmIzborReferenci bezRacuna(c, QString(), ro, partner);
    bezRacuna.btnPotvrdi->click();
    EXPECT_EQ(bezRacuna.result(), framework::mrCancel);
    // The two rows are the one chosen directly and the one chosen through the dialog; the
    // cancelled attempts added none.
    EXPECT_EQ(
        vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaReference WHERE RacunID = '" + zaglavlje + "'"),
        "2");
}

TEST_F(TfrmERacunIzmjenaPodatakaTest, TheModuleRegistersTheDialogTheSendingDialogOpens) {
    auto dm = std::make_unique<shell::TdmMain>();
    dm->connMain.Open(testsupport::suiteParams());
    auto& registar = framework::FormRegistry::instance();
    registriraj(registar);
    ASSERT_TRUE(registar.hasDocumentDialog(QStringLiteral("IzmjenaPodatakaERacuna")));
    QWidget slanje;
    // The invoice ID is handed over as a dynamic property of the calling window, since
    // runDocumentDialog receives only the dialog's name, that window and a number. The property
    // name is the contract between the two sides.
    slanje.setProperty("eRacunZaglavljeID", zaglavlje);
    QString prikazano;
    // The shown date is copied out while the dialog is open, and is compared only after the call
    // has returned. It proves that the ID arrived and the right invoice was loaded.
    dijalozi.onDialog([&prikazano](QDialog& dlg) {
        auto& d = dynamic_cast<TfrmERacunIzmjenaPodataka&>(dlg);
        d.FormShow();
        prikazano = d.edDatumIsporuke->text();
        d.btnPotvrdi->click();
        return d.result();
    });
    EXPECT_TRUE(registar.runDocumentDialog(QStringLiteral("IzmjenaPodatakaERacuna"), slanje, 0));
    EXPECT_EQ(prikazano, "01.03.2026");
    // Confirming through the registry stores the extra row just as confirming a directly built
    // dialog does.
    EXPECT_EQ(vrijednost("SELECT COUNT(*) FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = '" +
                         zaglavlje + "'"),
              "1");
}

} // namespace
