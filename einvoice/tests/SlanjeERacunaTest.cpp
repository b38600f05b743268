// The road of a sales document to its buyer: closed with its fiscal number, built, validated at
// the Dravik service, checked in AMS, sent through the intermediary once, backed up; and the
// fiscal closing taken back whenever the document was not handed over.

#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/tests/VrsteDokumenataERacuna.h"
#include "framework/ModalResult.h"
#include "framework/TfrmPorukaOdabir.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"
#include "shell/KWFunctions.h"
#include "shell/KlasifikacijaKPD.h"
#include "shell/PostavkeIni.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"
#include "testsupport/DiskDoGranice.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::razmjena;
using testsupport::FakeEInvoiceIntermediary;

namespace {

ado::TADOConnection& bazaSlanja() {
    return shell::dmMain->connMain;
}

QString vrijednostSlanja(const QString& sql) {
    return bazaSlanja().ExecuteScalar(sql).toString();
}

QString noviRedakSlanja(const QString& sql) {
    return vrijednostSlanja(sql + " RETURNING ID");
}

class SlanjeERacunaTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    FakeEInvoiceIntermediary mer{FakeEInvoiceIntermediary::Kind::MojERacun};
    FakeEInvoiceIntermediary dravik{FakeEInvoiceIntermediary::Kind::Dravik};
    FakeEInvoiceIntermediary eposlovanje{FakeEInvoiceIntermediary::Kind::EPoslovanje};
    // An OIB of its own: the program's folders are shared with the other e-invoice suites running
    // beside this one, whose entities send as 12345678903 and write copies of the same names.
    const QString oib = "47198305121";
    const QString kupac = "98765432106";
    QString ro, zaglavlje, partner, statusPoslan;
    std::unique_ptr<ado::TADOQuery> qZaglavlja;
    // The data folder the program started with (its settings file there): the e-invoice files
    // go there, never beside the program.
    QTemporaryDir podaci;
    QString prijasnjiIni;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        prijasnjiIni = shell::PostavkeIniDatoteka;
        shell::PostavkeIniDatoteka = podaci.filePath("postavke.ini");
        test::poveziTriPosrednika(mer, dravik, eposlovanje, oib, kupac);

        for (const char* naziv : {"Moj-eRacun", "ePoslovanje", "Dravik"})
            if (vrijednostSlanja(QStringLiteral("SELECT count(*) FROM PosredniciZaERacune WHERE Naziv = '%1'")
                                     .arg(naziv)) == "0")
                testsupport::connOwner().Execute(
                    QStringLiteral("INSERT INTO PosredniciZaERacune (Naziv) VALUES ('%1')").arg(naziv));
        const QString posrednik =
            vrijednostSlanja("SELECT ID FROM PosredniciZaERacune WHERE Naziv = 'Moj-eRacun'");
        testsupport::connOwner().Execute("DELETE FROM eStatusi WHERE ePosrednikID = '" + posrednik + "'");
        statusPoslan =
            redakAdministratora("INSERT INTO eStatusi (Oznaka, Naziv, eStatusOznakaPosrednika, ePosrednikID) "
                                "VALUES ('P', 'Poslan', '3', '" +
                                posrednik + "')");
        testsupport::connOwner().Execute(
            "INSERT INTO eStatusi (Oznaka, Naziv, eStatusOznakaPosrednika, ePosrednikID) VALUES "
            "('N', 'Neuspjelo slanje', '9', '" +
            posrednik + "')");

        const QString api =
            redakAdministratora("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES "
                                "('Moj-eRačun " +
                                QUuid::createUuid().toString() + "', '" + mer.root() + "', 0)");
        const QString posta = postaAdministratora("10000");
        ro = subjektERacuna(oib, api, posta);
        partner = noviRedakSlanja(
            "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, Adresa, Mjesto, PostaID) VALUES "
            "('Gradnja d.d.', '" +
            kupac + "', 'Obala 3', 'Split', '" + posta + "')");
        const QString jedinica =
            noviRedakSlanja("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                            "FiskalnaOznakaPJ) VALUES ('" +
                            ro + "', 'Veleprodaja', 'PP1')");
        // The shipped invoices' kind, its till mark 1 typed into the document kinds' window; the
        // shipped e-invoice kind 380, process P1, bank transfer, taxable purpose (tax on top) and
        // piece.
        const QString dokument = postaviVrstuDokumenta("Računi", {{"FiskalnaOznakaBlagajne", "1"}});
        const QString vrsta =
            isporuceniRedERacuna("eRacunVrsteDokumenata", "Oznaka = '380' AND CreditNote = 0");
        const QString proces = isporuceniRedERacuna("FakturiranjePoslovniProcesi", "Oznaka = 'P1'");
        const QString djelatnik =
            noviRedakSlanja("INSERT INTO FakturiranjeDjelatnici (Naziv, Oznaka, OIB) VALUES "
                            "('Ivo', 'Operater1', '11111111119')");
        const QString nacin = isporuceniRedERacuna("FakturiranjeNaciniPlacanja", "Oznaka = 'T'");
        const QString namjena = isporuceniRedERacuna(
            "FakturiranjeNamjene", "Naziv = 'Oporezivo' AND Oporezivo = 1 AND PorezUCijeni = 0");
        const QString kom =
            isporuceniRedERacuna("FakturiranjeJediniceMjere", "Oznaka = 'KOM' AND eOznaka = 'H87'");
        // The KPD code is one of those a new installation ships (the first run's routine).
        shell::UcitajPocetniKPD(testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                              "/shell/" +
                                                              QString::fromLatin1(shell::kDatotekaKPD));
        const QString kpd = vrijednostSlanja("SELECT CAST(ID AS text) FROM KPD WHERE Oznaka = '25.11.23'");
        const QString roba =
            noviRedakSlanja("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID, KpdID) "
                            "VALUES ('Daska hrastova', 'D1', '" +
                            kom + "', '" + kpd + "')");
        zaglavlje = noviRedakSlanja(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, "
            "Broj, Datum, Valuta, PoslovniPartnerID, FakturiraID, PoslovniProcesID, eRacunVrstaDokumentaID, "
            "NacinPlacanjaID, Zakljucen) VALUES ('" +
            ro + "', '" + jedinica + "', '" + dokument + "', 7, '2026-03-01', '2026-03-31', '" + partner +
            "', '" + djelatnik + "', '" + proces + "', '" + vrsta + "', '" + nacin + "', 0)");
        testsupport::vlasnikVeze(bazaSlanja())
            .Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, "
                     "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES ('" +
                     zaglavlje + "', 1, '" + roba + "', '" + namjena + "', 4, 12.5, 25, 62.5)");
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));

        // The header data set as the sales overview gives it.
        qZaglavlja = std::make_unique<ado::TADOQuery>();
        qZaglavlja->SetConnection(&bazaSlanja());
        qZaglavlja->SQL.SetText(
            "SELECT z.ID, z.Datum, z.PoslovniPartnerID, p.Naziv1 AS PoslovniPartner, r.PorezniBroj, "
            "j.FiskalnaOznakaPJ AS PoslovnaJedinicaOznaka, z.FiskalniBroj, z.GodinaIzdavanja, "
            "d.FiskalnaOznakaBlagajne, s.Oznaka AS eStatus, p.NeSaljiERacune, z.PoslovnaJedinicaID, "
            "z.DokumentFakturiranjaID FROM FakturiranjeZaglavlja z "
            "JOIN RadneOrganizacije r ON r.ID = z.RadnaOrganizacijaID "
            "LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
            "JOIN FakturiranjePoslovneJedinice j ON j.ID = z.PoslovnaJedinicaID "
            "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
            "LEFT JOIN eStatusi s ON s.ID = z.eStatusiID WHERE z.ID = '" +
            zaglavlje + "'");
        qZaglavlja->Open();
        // The program's folders are shared with the other e-invoice suites running beside this one:
        // only the entity's own e-invoice files and backup archives are taken away.
        const auto ukloni = [this](const QString& mapa, const QString& uzorak) {
            QDir d(shell::PutanjaPrograma() + mapa);
            for (const QString& ime : d.entryList({"eRacun_" + oib + uzorak}, QDir::Files))
                QFile::remove(d.filePath(ime));
        };
        ukloni("izvjestaji", "_*.xml");
        ukloni("eRacuni", "_*.zip");
    }

    void TearDown() override {
        posrednici::OslobodiPostavkePosrednika();
        qZaglavlja.reset();
        dm.reset();
        shell::PostavkeIniDatoteka = prijasnjiIni;
    }

    QString posalji(const QString& validacija = "DA", bool slanje = true) {
        UlazSlanjaERacuna u;
        u.validacija = validacija;
        u.slanje = slanje;
        u.zaglavlje = qZaglavlja.get();
        return NapraviIPosaljiERacun(u);
    }

    QString stupac(const QString& s) {
        return vrijednostSlanja("SELECT CAST(" + s + " AS text) FROM FakturiranjeZaglavlja WHERE ID = '" +
                                zaglavlje + "'");
    }

    // The document is back where it started: open, without a fiscal number or an issue time
    // (a failed send leaves the time the invoice was printed with).
    void otvorenBezBroja() {
        EXPECT_EQ(stupac("Zakljucen"), "0");
        EXPECT_EQ(stupac("FiskalniBroj"), "");
        EXPECT_EQ(stupac("DatumIzdavanja"), "");
    }
};

TEST_F(SlanjeERacunaTest, ClosesSendsOnceAndBacksUpTheDocument) {
    const QString poruka = posalji();
    const auto poslani = mer.outbox(oib);
    ASSERT_EQ(poslani.size(), 1u) << poruka.toStdString() << dijalozi.lastText().toStdString();
    // The first fiscal number of the counter, in the number the buyer reads.
    EXPECT_EQ(stupac("Zakljucen"), "1");
    EXPECT_EQ(stupac("FiskalniBroj"), "1");
    EXPECT_EQ(poslani[0].number, "1-PP1-1");
    EXPECT_EQ(poslani[0].customerOib, kupac);
    EXPECT_EQ(stupac("ElectronicID"), QString::number(poslani[0].electronicId));
    EXPECT_EQ(stupac("eStatusiID"), statusPoslan);
    const QString oznaka =
        "eRacun_" + oib + "_1_PP1_1_" + QString::number(QDate::currentDate().year()) + ".xml";
    EXPECT_TRUE(poruka.startsWith("[" + oznaka + "] ")) << poruka.toStdString();

    // Validated once, as sent.
    const auto validacije = dravik.validations();
    ASSERT_EQ(validacije.size(), 1u);
    EXPECT_FALSE(validacije[0].urgent);
    EXPECT_EQ(validacije[0].document.toUtf8(), poslani[0].xml.trimmed());
    // What went out holds against the official UBL schema.
    EXPECT_EQ(ProvjeriShemuERacuna(poslani[0].xml), "");

    // The XML file (UTF-8 with its mark) and the yearly backup archive holding it, in the data
    // folder; nothing of them beside the program.
    ASSERT_EQ(shell::PutanjaPodataka(), QDir(podaci.path()).absolutePath() + "/");
    EXPECT_FALSE(QFile::exists(shell::PutanjaPrograma() + "izvjestaji/" + oznaka));
    EXPECT_FALSE(QFile::exists(shell::PutanjaPrograma() + "eRacuni/eRacun_" + oib + "_PP1_" +
                               QString::number(QDate::currentDate().year()) + ".zip"));
    QFile xml(shell::PutanjaPodataka() + "izvjestaji/" + oznaka);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().startsWith("\xEF\xBB\xBF<?xml"));
    const QString arhiva = shell::PutanjaPodataka() + "eRacuni/eRacun_" + oib + "_PP1_" +
                           QString::number(QDate::currentDate().year()) + ".zip";
    QProcess unzip;
    unzip.start("unzip", {"-Z1", arhiva});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(unzip.readAll()).trimmed(), oznaka);

    // A second call finds it sent and asks first; No sends nothing and keeps the number.
    dijalozi.answer(QMessageBox::No, "je već poslan.");
    posalji();
    EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    EXPECT_EQ(mer.outbox(oib).size(), 1u);
    EXPECT_EQ(stupac("FiskalniBroj"), "1");
    EXPECT_EQ(stupac("Zakljucen"), "1");
}

// The document's XML copy cut short by a quota that runs out within it leaves none of it to be
// backed up as the document, and, as a copy that cannot be written, is not reported; the
// document itself goes out whole.
TEST_F(SlanjeERacunaTest, AnXmlCopyTheDiskCutsShortIsNeitherLeftNorBackedUp) {
    const QString oznaka =
        "eRacun_" + oib + "_1_PP1_1_" + QString::number(QDate::currentDate().year()) + ".xml";
    const QString kopija = shell::PutanjaPodataka() + "izvjestaji/" + oznaka;
    const QString arhiva = shell::PutanjaPodataka() + "eRacuni/eRacun_" + oib + "_PP1_" +
                           QString::number(QDate::currentDate().year()) + ".zip";
    constexpr qint64 granica = 1024;
    QString poruka;
    {
        testsupport::DiskDoGranice disk(granica);
        poruka = posalji();
    }
    const auto poslani = mer.outbox(oib);
    ASSERT_EQ(poslani.size(), 1u) << poruka.toStdString() << dijalozi.lastText().toStdString();
    ASSERT_GT(poslani[0].xml.size(), 2 * granica);
    EXPECT_EQ(stupac("eStatusiID"), statusPoslan);
    EXPECT_FALSE(poruka.contains("XML datoteka")) << poruka.toStdString();
    for (const auto& p : dijalozi.shown())
        EXPECT_FALSE(p.text.contains("XML datoteka")) << p.text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kopija));
    EXPECT_FALSE(QFileInfo::exists(arhiva));
}

TEST_F(SlanjeERacunaTest, WhatIsNotHandedOverGivesTheFiscalNumberBack) {
    // A failed validation: the service's text is shown, nothing is sent.
    dravik.setValidationErrors({"[BR-HR-05] Nedostaje KPD oznaka."});
    posalji("HITNO");
    EXPECT_TRUE(dijalozi.lastText().contains("[BR-HR-05] Nedostaje KPD oznaka."))
        << dijalozi.lastText().toStdString();
    ASSERT_EQ(dravik.validations().size(), 1u);
    EXPECT_TRUE(dravik.validations()[0].urgent);
    EXPECT_TRUE(mer.outbox(oib).empty());
    otvorenBezBroja();
    dravik.setValidationErrors({});

    // The validation service fails (HTTP 503): the user is told and nothing goes out unchecked.
    dijalozi.clear();
    dravik.replaceNextReply(testsupport::FakeHttpsServer::Reply::json(R"({"error":"nedostupno"})", 503));
    posalji("DA");
    EXPECT_TRUE(dijalozi.lastText().contains("Servis za validaciju nije odgovorio ispravno (HTTP 503)"))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(dijalozi.lastText().contains("eRačun nije poslan"));
    EXPECT_TRUE(mer.outbox(oib).empty());
    otvorenBezBroja();

    // Missing intermediary settings stop the sending.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET parametarKorisnik_eRacun = NULL WHERE ID = '" + ro + "'");
    dm->qRadneOrganizacije.Requery();
    dm->qRadneOrganizacije.Locate("ID", ro);
    EXPECT_TRUE(posalji("NE").contains("nedostaje naziv korisnika za eRačun"));
    EXPECT_TRUE(mer.outbox(oib).empty());
    otvorenBezBroja();

    // A document the check refuses is not built.
    bazaSlanja().Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = NULL WHERE ID = '" +
                         zaglavlje + "'");
    dijalozi.clear();
    const QString poruka = posalji("NE");
    EXPECT_TRUE(poruka.endsWith(" nije kreiran.")) << poruka.toStdString();
    otvorenBezBroja();

    // Without sending, the document is still closed and its number stays.
    bazaSlanja().Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerID = '" + partner +
                         "' WHERE ID = '" + zaglavlje + "'");
    posalji("NE", false);
    EXPECT_TRUE(mer.outbox(oib).empty());
    EXPECT_EQ(stupac("Zakljucen"), "1");
    EXPECT_EQ(stupac("FiskalniBroj"), "1");
}

// An open invoice of a kind without its till mark: the send asks the close's rule before the
// number is given and is refused with the close's message; nothing is validated or sent and the
// invoice stays open without a number.
TEST_F(SlanjeERacunaTest, AKindWithoutItsMarkIsRefusedBeforeTheNumberIsGiven) {
    const QString bezOznake = dodajVrstuDokumenta("Računi bez oznake blagajne", "Računi", {});
    ASSERT_FALSE(bezOznake.isEmpty());
    bazaSlanja().Execute("UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = '" + bezOznake +
                         "' WHERE ID = '" + zaglavlje + "'");
    qZaglavlja->Requery();
    const QString poruka = posalji();
    EXPECT_EQ(poruka, QString::fromUtf8("Dokument nije zaključen i nije mu dodijeljen broj: broj računa "
                                        "(broj-oznaka prostora-oznaka blagajne) traži podatke koji nisu "
                                        "postavljeni:\r\n\r\n- fiskalna oznaka blagajne vrste dokumenta "
                                        "\"Računi bez oznake blagajne\"\r\n\r\nTe podatke postavlja "
                                        "administrator programa."));
    EXPECT_TRUE(dravik.validations().empty());
    EXPECT_TRUE(mer.outbox(oib).empty());
    otvorenBezBroja();
}

// An entity without an intermediary: the sender says so and where to choose one, before any
// validation (it said "Nesupješna validacija: Greška u komunikaciji s poslužiteljem ." with a
// blank server); nothing is sent and the document stays open without its fiscal number.
TEST_F(SlanjeERacunaTest, WithoutAnIntermediaryTheSenderSaysWhereToChooseOne) {
    testsupport::vlasnikVeze(bazaSlanja())
        .Execute("UPDATE RadneOrganizacije SET parametarAPI_eRacunID = NULL WHERE ID = '" + ro + "'");
    posrednici::OslobodiPostavkePosrednika();
    posalji();
    EXPECT_TRUE(dijalozi.lastText().startsWith(
        QString::fromUtf8("Za poslovni subjekt nije izabran informacijski posrednik eRačuna.")))
        << dijalozi.lastText().toStdString();
    EXPECT_TRUE(dravik.validations().empty());
    EXPECT_TRUE(mer.outbox(oib).empty());
    otvorenBezBroja();
}

TEST_F(SlanjeERacunaTest, ABuyerOutsideAMSIsSentOnlyWhenTheUserChoosesEReporting) {
    bazaSlanja().Execute("UPDATE PoslovniPartneri SET PorezniBroj = '69435151530' WHERE ID = '" + partner +
                         "'");
    const struct {
        int odgovor;
        size_t poslano;
        const char* zakljucen;
    } slucajevi[] = {
        {framework::mrYes, 0, "1"},    // "Kontaktirati ću kupca": closed, not sent
        {framework::mrCancel, 0, "1"}, // the window closed: the same
        {framework::mrNo, 1, "1"},     // "Prijava u eIzvještavanje" with Moj-eRačun: sent
    };
    for (const auto& s : slucajevi) {
        bazaSlanja().Execute(
            "UPDATE FakturiranjeZaglavlja SET Zakljucen = 0, FiskalniBroj = NULL WHERE ID = '" + zaglavlje +
            "'");
        QString naslov, potvrda;
        dijalozi.onDialog([&](QDialog& d) {
            auto& o = dynamic_cast<framework::TfrmPorukaOdabir&>(d);
            naslov = o.windowTitle();
            potvrda = o.btnPrihvati->text();
            return s.odgovor;
        });
        posalji("NE");
        EXPECT_EQ(naslov, "Kupac nije u AMS-u");
        EXPECT_EQ(potvrda, "Kontaktirati ću kupca");
        EXPECT_EQ(mer.outbox(oib).size(), s.poslano) << s.odgovor;
        EXPECT_EQ(stupac("Zakljucen"), s.zakljucen) << s.odgovor;
    }
}

TEST_F(SlanjeERacunaTest, ASendRepeatedAfterATimeOutMakesNoSecondEInvoice) {
    mer.delayNextReply(4000);
    const QString prva = posalji("NE");
    EXPECT_TRUE(prva.contains("EidException")) << prva.toStdString();
    ASSERT_EQ(mer.outbox(oib).size(), 1u);
    // Handed over (the answer was lost): the number stays, the status is unknown.
    EXPECT_EQ(stupac("FiskalniBroj"), "1");
    EXPECT_EQ(stupac("ElectronicID"), "");

    const QString druga = posalji("NE");
    EXPECT_TRUE(druga.contains("već je poslan")) << druga.toStdString();
    EXPECT_EQ(mer.outbox(oib).size(), 1u);
    EXPECT_EQ(stupac("FiskalniBroj"), "1");
}

TEST_F(SlanjeERacunaTest, AdvanceInvoicesAreCancelledBeforeTheInvoiceIsSent) {
    uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima = [](const QString&, bool storno) {
        return storno ? QStringLiteral("Plaćeno po stornom dokumentu")
                      : QStringLiteral("Plaćeno po računu za predujam");
    };
    const auto iz = [&](const QString& sql) { return noviRedakSlanja(sql.arg(zaglavlje)); };
    // The advance invoices' kind the administrator adds in the document kinds' window: till mark 2,
    // the invoice's e-invoice kind and process.
    const QString vrstaPredujma = dodajVrstuDokumenta(
        "Računi za predujam", "Računi",
        {{"FiskalnaOznakaBlagajne", "2"},
         {"RacuniZaPredujam", 1},
         {"eRacunVrstaDokumentaID",
          vrijednostSlanja("SELECT eRacunVrstaDokumentaID::text FROM FakturiranjeZaglavlja WHERE ID = '" +
                           zaglavlje + "'")},
         {"PoslovniProcesID",
          vrijednostSlanja("SELECT PoslovniProcesID::text FROM FakturiranjeZaglavlja WHERE ID = '" +
                           zaglavlje + "'")}});
    ASSERT_FALSE(vrstaPredujma.isEmpty());
    // The order both advance invoices and the invoice were made on.
    const QString narudzba = noviRedakSlanja(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum) VALUES ('" + ro + "', '2026-02-01')");
    bazaSlanja().Execute("INSERT INTO FakturiranjeVeze (RacunID, NaTemeljuID) VALUES ('" + zaglavlje +
                         "', '" + narudzba + "')");
    for (int broj : {1, 2}) {
        const QString predujam = iz(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, "
            "Broj, Datum, Valuta, PoslovniPartnerID, FakturiraID, PoslovniProcesID, eRacunVrstaDokumentaID, "
            "NacinPlacanjaID, Zakljucen) SELECT RadnaOrganizacijaID, PoslovnaJedinicaID, '" +
            vrstaPredujma + "', " + QString::number(broj) +
            ", '2026-02-15', Valuta, PoslovniPartnerID, FakturiraID, PoslovniProcesID, "
            "eRacunVrstaDokumentaID, "
            "NacinPlacanjaID, 1 FROM FakturiranjeZaglavlja WHERE ID = '%1'");
        testsupport::vlasnikVeze(bazaSlanja())
            .Execute(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, "
                "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, IzlazniIznos) SELECT '" +
                predujam +
                "', RedniBroj, RobaID, NamjenaID, IzlaznaKolicina, IzlaznaCijena, "
                "PorezNaDodanuVrijednostPosto, IzlazniIznos FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                zaglavlje + "'");
        bazaSlanja().Execute(
            "INSERT INTO FakturiranjeZaglavljaReference (RacunID, TemeljniDokumentID) VALUES ('" + predujam +
            "', '" + narudzba + "')");
    }
    const auto broj = [&](const QString& uvjet) {
        return vrijednostSlanja("SELECT count(*) FROM FakturiranjeZaglavljaReference WHERE " + uvjet).toInt();
    };

    // The first call sends the two stornos and not the invoice, which keeps its closing.
    posalji("NE");
    auto poslani = mer.outbox(oib);
    QStringList tekstovi;
    for (const auto& p : dijalozi.shown())
        tekstovi << p.text;
    ASSERT_EQ(poslani.size(), 2u) << tekstovi.join("\n").toStdString();
    EXPECT_EQ(poslani[0].number, "1-PP1-2");
    EXPECT_EQ(poslani[1].number, "2-PP1-2");
    EXPECT_EQ(broj("Storniranje = 1"), 2);
    EXPECT_EQ(broj("RacunID = '" + zaglavlje + "'"), 2);
    EXPECT_EQ(broj("RacunID = '" + zaglavlje +
                   "' AND IznosPrethodnogDokumenta = 62.5 AND OpisPrethodnogDokumenta = "
                   "'Plaćeno po stornom dokumentu'"),
              2);
    EXPECT_EQ(
        vrijednostSlanja("SELECT string_agg(CAST(s.IzlaznaKolicina AS text), ',') FROM FakturiranjeStavke s "
                         "JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.NaTemelju LIKE "
                         "'STORNO DOK. %'"),
        "-4.0000,-4.0000");
    EXPECT_EQ(stupac("Zakljucen"), "1");

    // The second call finds the references and sends the invoice; nothing is cancelled twice.
    posalji("NE");
    poslani = mer.outbox(oib);
    ASSERT_EQ(poslani.size(), 3u);
    EXPECT_EQ(poslani[2].number, "1-PP1-1");
    EXPECT_EQ(broj("Storniranje = 1"), 2);
}

// The check every sent document passes: a UBL 2.1 invoice or credit note valid against the
// official schema; anything else is refused with its reason.
TEST(ProvjeriShemuERacuna, OnlyAValidUblInvoiceOrCreditNotePasses) {
    const QByteArray racun = "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2";
    const struct {
        const char* sto;
        QByteArray xml;
        const char* sadrzi;
    } slucajevi[] = {
        {"another document", "<Obrazac xmlns=\"urn:primjer\"><a/></Obrazac>",
         "Dokument nije UBL 2.1 račun (Invoice) ni odobrenje (CreditNote)."},
        {"an invoice without its elements", "<Invoice xmlns=\"" + racun + "\"/>",
         "nije ispravna prema službenoj shemi UBL 2.1 Invoice"},
        {"an element of another document", "<Invoice xmlns=\"" + racun + "\"><Obrazac/></Invoice>",
         "- element <Obrazac>"},
        {"broken XML", "<Invoice xmlns=\"" + racun + "\"><a></Invoice>", "nije ispravno oblikovana"},
    };
    for (const auto& c : slucajevi) {
        const QString poruka = ProvjeriShemuERacuna(c.xml);
        EXPECT_TRUE(poruka.contains(QString::fromUtf8(c.sadrzi))) << c.sto << ": " << poruka.toStdString();
        EXPECT_TRUE(poruka.endsWith("eRačun nije poslan.")) << c.sto;
    }
}

TEST(SpremiXMLDatoteku, WritesUtf8WithItsMarkOrRefuses) {
    const QString put = QDir::temp().filePath("welmo_spremi_xml_test.xml");
    ASSERT_TRUE(SpremiXMLDatoteku(put, {"<a>č</a>", "<b/>"}));
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<a>\xC4\x8D</a>\r\n<b/>\r\n"));
    f.close();
    QFile::remove(put);
    QString ishod;
    EXPECT_TRUE(SpremiXMLDatoteku(put, {"<a/>"}, &ishod));
    EXPECT_EQ(ishod, "XML datoteka je formirana.");
    QFile::remove(put);
    EXPECT_FALSE(SpremiXMLDatoteku("", {"<a/>"}, &ishod));
    EXPECT_TRUE(ishod.startsWith("XML datoteka NIJE formirana.\r\n"));
    EXPECT_FALSE(SpremiXMLDatoteku(put, {}));
    EXPECT_FALSE(QFile::exists(put));
    EXPECT_FALSE(SpremiXMLDatoteku("/nema/takve/mape/x.xml", {"<a/>"}, &ishod));
    EXPECT_TRUE(ishod.startsWith("XML datoteka NIJE formirana.\r\n")) << ishod.toStdString();
}

} // namespace
