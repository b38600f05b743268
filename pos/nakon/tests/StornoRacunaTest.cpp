// The storno of an issued receipt: built whole in the sale screen's open-receipt tables with
// every amount and quantity negated and the link to the receipt it cancels, then issued through
// the payment flow (numbered under the till counter's lock, fiscalized against the fake fiscal
// service); the refusals; a failure half-way leaves nothing; the replacement receipts with a new
// payment method or today's tax rates; the issued storno on the till's receipt printer.
#include "IzdaniRacuniOkolina.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "shell/CommonPrint.h"
#include "shell/RawPrint.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

namespace {

using nakontest::Placanje;
using postest::g;

class StornoRacuna : public nakontest::IzdaniRacuni {
protected:
    std::string temp(const QString& sql, int pozicija) {
        return jedna(QString(sql).replace("%1", b.t.Zaglavlja).replace("%2", b.t.Stavke) +
                     " WHERE Pozicija = " + QString::number(pozicija))
            .toString()
            .toStdString();
    }
    int tempRedaka() {
        return jedna("SELECT (SELECT COUNT(*) FROM " + b.t.Zaglavlja + ") + (SELECT COUNT(*) FROM " +
                     b.t.Stavke + ")")
            .toInt();
    }
};

TEST_F(StornoRacuna, NegatesEveryAmountLinksTheReceiptAndIsIssuedUnderTheNextNumber) {
    // Two coffees, a juice and half a coffee: 3,20 + 2,50 + 0,80 = 6,50, paid 10,00 in cash.
    const pos::prodaja::RobaZaStavku* k = &kava;
    const QString racun = this->racun(1, {{k, 2}, {&sok, 1}, {k, 0.5}}, {.gotovina = 6.50, .uplata = 10});
    // A receipt of an older version, without a credit amount (the owner's fixture: an issued
    // receipt keeps its amounts against a program user).
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = NULL, Kredit = NULL WHERE ID = '" + racun + "'");
    // An open receipt at position 3 and one being cancelled at -1: the storno goes to -2.
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(3));
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(-1));

    pos::nakon::OkvirIspravka o = okvir();
    // The till's working date, not the receipt's, in the receipt's year (the storno is numbered in it).
    const QDate danas = QDate::currentDate();
    const QDate radniDan = danas.dayOfYear() > 1 ? danas.addDays(-1) : danas.addDays(1);
    o.DefaultPOSDatum = radniDan;
    o.FakturiraID = b.djelatnik;
    const pos::nakon::IshodPripreme p = pos::nakon::PripremaRacuna(c, o).StornirajRacun(racun);
    ASSERT_TRUE(p.izgraden) << p.poruka.toStdString();
    EXPECT_EQ(p.pozicija, -2);
    EXPECT_EQ(statusRacuna(racun), "Z");
    EXPECT_EQ(
        temp("SELECT StorniranoZaglavljeID::text || ' ' || Gotovina || ' ' || Uplata || ' ' || "
             "FisIznosUkupno || ' ' || IznosUkupnoPotrazuje || ' ' || (Kredit IS NULL) || ' ' || "
             "Datum::date FROM %1",
             -2),
        (racun + " -6.5000 -10.0000 -6.5000 -6.5000 true " + radniDan.toString(Qt::ISODate)).toStdString());
    EXPECT_EQ(
        temp("SELECT string_agg(IzlaznaKolicina || '=' || IzlazniIznos, ' ' ORDER BY RedniBroj) FROM %2", -2),
        "-2=-3.2000 -1=-2.5000 -0.5=-0.8000");

    // The payment flow issues it as the till's next receipt with its own fiscal request.
    const pos::naplata::IshodIzdavanja storno = izdajPoziciju(-2);
    EXPECT_EQ(storno.Broj, 2);
    ASSERT_EQ(fake.received().size(), 2u);
    EXPECT_EQ(fake.received().back().element, "RacunZahtjev");
    EXPECT_TRUE(fake.received().back().schemaValid) << fake.received().back().schemaErrors.toStdString();
    EXPECT_TRUE(fake.received().back().body.contains("<tns:IznosUkupno>-6.50</tns:IznosUkupno>"))
        << fake.received().back().body.toStdString();
    EXPECT_EQ(racunPolje(storno.ZaglavljeID, "StorniranoZaglavljeID"), racun);
    EXPECT_EQ(racunPolje(storno.ZaglavljeID, "FisJIR"), fake.received().back().jir);
    EXPECT_EQ(racunPolje(storno.ZaglavljeID, "FakturiraID"), b.djelatnik.mid(1, 36).toLower());
    // Its print names the receipt it cancels.
    EXPECT_TRUE(racunPolje(storno.ZaglavljeID, "Napomena").startsWith("STORNO računa br. 1/PJ1/3 od "))
        << racunPolje(storno.ZaglavljeID, "Napomena").toStdString();
    EXPECT_EQ(
        jedna("SELECT string_agg(IzlaznaKolicina::text, ' ' ORDER BY RedniBroj) FROM POSBlagajnaStavke WHERE "
              "ZaglavljeID = '" +
              storno.ZaglavljeID + "'")
            .toString(),
        "-2.0000 -1.0000 -0.5000");
}

TEST_F(StornoRacuna, TheIssuedStornoPrintsStornoAndTheCancelledReceiptsNumber) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 1.60});
    const pos::nakon::IshodPripreme p = pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(racun);
    ASSERT_TRUE(p.izgraden) << p.poruka.toStdString();
    const QString storno = izdajPoziciju(p.pozicija).ZaglavljeID;

    // The till's receipt printer: a raw TCP printer with code page 852 and a template that
    // prints the receipt's number and its note.
    testsupport::FakeRawPrinter printer;
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    shell::PostaviRawPrintere({{"Epson", printer.uri()}});
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSRacunZaglavlje, POSRacunStavke, "
        "POSRacunPodnozje) VALUES (1, 'Epson', '852', '#Napomena#', '', '#RezacEpson#')");
    auto& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    env.indexPosPrintera = 0;
    env.oznakaPosPrintera = 1;
    env.currentEntityId = [this] { return b.ro; };

    pos::ispis::ParametriIspisaPOSRacuna ispis;
    ispis.posZaglavljeID = storno;
    ispis.NazivDokumenta = "Računi blagajne";
    framework::izvjestaj::RepBegin(0, true);
    pos::ispis::IspisiPOSRacun(c, ispis);
    framework::izvjestaj::RepClose(nullptr, true);
    EXPECT_TRUE(shell::IspisiDatotekuNaPrinter(env.reportFile(true), 0));
    const QList<QByteArray> poslovi = printer.waitForJobs(1);
    shell::PostaviRawPrintere({});
    env.indexPosPrintera = -1;
    env.oznakaPosPrintera = 0;
    env.currentEntityId.reset();
    ASSERT_EQ(poslovi.size(), 1);

    // After the printer's reset and code page 852 (ESC @, ESC t 18), the header's note names
    // receipt 1 of premises PJ1 and till 3 at its issue time ("č" is 9F in code page 852); each
    // block ends its line: the header, the one item's empty template, the footer's cut.
    const QByteArray izdan =
        racunPolje(racun, "to_char(FisDatumVrijemeIzdavanja, 'DD.MM.YYYY. HH24:MI')").toLatin1();
    const QByteArray ocekivano = QByteArray("\x1B\x40\x1B\x74\x12", 5) +
                                 "Napomena: STORNO ra\x9F"
                                 "una br. 1/PJ1/3 od " +
                                 izdan + "\r\n\r\n\x1B\x69\r\n";
    EXPECT_EQ(poslovi.first(), ocekivano) << "\n" << poslovi.first().toHex(' ').toStdString();
}

// A receipt of 6,50 paid with a 10,00 note (3,50 given back): its storno carries -6,50 in cash
// and -10,00 paid, and the sale screen's payment dialog issues it as it stands. The dialog's
// check that the amount paid covers the cash compares the storno's amounts by their size.
TEST_F(StornoRacuna, AStornoOfACashReceiptWithChangeGivenPassesThePaymentDialog) {
    const QString racun =
        this->racun(1, {{&kava, 2}, {&sok, 1}, {&kava, 0.5}}, {.gotovina = 6.50, .uplata = 10});
    const pos::nakon::IshodPripreme p = pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(racun);
    ASSERT_TRUE(p.izgraden) << p.poruka.toStdString();

    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, p.pozicija, nullptr);
    d.PozivIzStorniranjaRacuna = true; // as the storno opens it: the storno's payments as built
    d.InicijalizirajPopust1NaRacun = [] {};
    d.UnosPopustaNaRacun = [](int) { return true; };
    d.FiltrirajStavkePremaSlijedu = [] {};
    d.Pripremi();
    EXPECT_EQ(d.labUkupanIznos->text(), "-6,50");
    dijalozi(1);
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    const QString storno = d.ishod.izdavanje.ZaglavljeID;
    EXPECT_EQ(racunPolje(storno, "Gotovina || ' ' || Uplata || ' ' || FisIznosUkupno || ' ' || "
                                 "StorniranoZaglavljeID::text"),
              "-6.5000 -10.0000 -6.5000 " + racun);

    // A storno whose amount paid is smaller than its cash is still refused.
    const QString drugi = this->racun(1, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 2.50});
    const pos::nakon::IshodPripreme q = pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(drugi);
    ASSERT_TRUE(q.izgraden) << q.poruka.toStdString();
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Uplata = -1 WHERE Pozicija = " + QString::number(q.pozicija));
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d2(nullptr, c, b.t, q.pozicija, nullptr);
    d2.PozivIzStorniranjaRacuna = true;
    d2.InicijalizirajPopust1NaRacun = [] {};
    d2.UnosPopustaNaRacun = [](int) { return true; };
    d2.FiltrirajStavkePremaSlijedu = [] {};
    d2.Pripremi();
    seam.answer(QMessageBox::Ok, "- Ukupan iznos uplate ne može biti manji od iznosa gotovine.");
    d2.btnPotvrdiBezIspisa->click();
    EXPECT_FALSE(d2.ishod.uspjeh);
    EXPECT_EQ(jedna("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = '" + drugi + "'")
                  .toInt(),
              0);
}

// Leaving "Uplata:" on a storno weighs the amount paid against the cash by size, as the issue
// does: the storno of 6,50 paid with 10,00 (-6,50 cash, -10,00 paid) is let through without a
// word and the focus moves on; a storno of 2,50 with -1,00 paid is told that the amount paid is
// less than the cash.
TEST_F(StornoRacuna, LeavingTheAmountPaidOfAStornoWeighsItByItsSize) {
    const struct {
        const char* opis;
        bool kava; // two coffees and a half beside the juice
        double gotovina, uplata, uplataStorna;
        bool upozorenje;
    } slucajevi[] = {
        {"6,50 paid with 10,00", true, 6.50, 10, -10, false},
        {"2,50 with -1,00 paid", false, 2.50, 2.50, -1, true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const QString racun = s.kava
                                  ? this->racun(1, {{&kava, 2}, {&sok, 1}, {&kava, 0.5}},
                                                {.gotovina = s.gotovina, .uplata = s.uplata})
                                  : this->racun(1, {{&sok, 1}}, {.gotovina = s.gotovina, .uplata = s.uplata});
        const pos::nakon::IshodPripreme p = pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(racun);
        ASSERT_TRUE(p.izgraden) << p.poruka.toStdString();
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Uplata = " + QString::number(s.uplataStorna) +
                  " WHERE Pozicija = " + QString::number(p.pozicija));
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, p.pozicija, nullptr);
        d.PozivIzStorniranjaRacuna = true;
        d.InicijalizirajPopust1NaRacun = [] {};
        d.UnosPopustaNaRacun = [](int) { return true; };
        d.FiltrirajStavkePremaSlijedu = [] {};
        d.Pripremi();
        seam.clear();
        emit d.dbeUplata->editingFinished();
        if (s.upozorenje) {
            EXPECT_EQ(seam.lastText(), "Ukupan iznos uplate ne može biti manji od iznosa gotovine");
        } else {
            EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        }
        c.Execute("DELETE FROM " + b.t.Stavke);
        c.Execute("DELETE FROM " + b.t.Zaglavlja);
    }
}

TEST_F(StornoRacuna, ACancelledReceiptAStornoAndOneBeingCancelledAreRefusedAndNothingIsBuilt) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 1.60});
    const QString drugi = this->racun(2, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 2.50});
    pos::nakon::PripremaRacuna priprema(c, okvir());
    const pos::nakon::IshodPripreme p = priprema.StornirajRacun(racun);
    ASSERT_TRUE(p.izgraden) << p.poruka.toStdString();
    // Its storno is still open in this till's tables.
    EXPECT_EQ(priprema.StornirajRacun(racun).poruka,
              "Ne možete nastaviti sa storniranjem:\r\n\r\nRačun br. 1 od " +
                  QDateTime::fromString(racunPolje(racun, "to_char(FisDatumVrijemeIzdavanja, "
                                                          "'YYYY-MM-DD\"T\"HH24:MI:SS')"),
                                        Qt::ISODate)
                      .toString("dd.MM.yyyy. HH:mm:ss") +
                  " je već u fazi storniranja na drugom računalu.");
    const QString storno = izdajPoziciju(p.pozicija).ZaglavljeID;

    const struct {
        const char* naziv;
        QString id;
        QString poruka;
    } slucajevi[] = {
        {"stornirani", racun,
         "Ne možete nastaviti sa storniranjem:\r\n\r\n- Promjena podataka fiskaliziranog računa nije moguća "
         "na "
         "storniranom računu."},
        {"storno", storno, "Ne možete nastaviti sa storniranjem:\r\n\r\n- Izabrani račun je storno računa."},
        {"nepostojeći", "{00000000-0000-0000-0000-00000000000A}", "Ne postoji račun pod tim uvjetima."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const pos::nakon::IshodPripreme o = priprema.StornirajRacun(s.id);
        EXPECT_FALSE(o.izgraden);
        EXPECT_EQ(o.poruka, s.poruka);
        EXPECT_EQ(tempRedaka(), 0);
    }
    EXPECT_TRUE(priprema.StornirajRacun(drugi).izgraden);
}

TEST_F(StornoRacuna, TwoWorkstationsBuildingAStornoOfOneReceiptOnlyOneBuildsIt) {
    // Two sale screens, each with its own open-receipt tables and connection, cancel the same
    // receipt: one after the other, and at once (both waiting on a third party's lock of the
    // receipt, then let go together).
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 1.60});
    const QString izdan = racunPolje(racun, "to_char(FisDatumVrijemeIzdavanja, 'DD.MM.YYYY. HH24:MI:SS')");
    const pos::prodaja::NaziviTempTablica t2 =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Novi);
    QStringList greske;
    ASSERT_TRUE(pos::prodaja::FormirajTempTablice(c, t2, pos::prodaja::VrstaEkrana::Novi, true, greske))
        << greske.join(' ').toStdString();
    const QString upitStorna = "SELECT (SELECT COUNT(*) FROM " + b.t.Zaglavlja +
                               " WHERE StorniranoZaglavljeID = '" + racun + "') + (SELECT COUNT(*) FROM " +
                               t2.Zaglavlja + " WHERE StorniranoZaglavljeID = '" + racun + "')";

    for (const bool istodobno : {false, true}) {
        SCOPED_TRACE(istodobno ? "at once" : "one after the other");
        c.Execute("DELETE FROM " + b.t.Stavke);
        c.Execute("DELETE FROM " + b.t.Zaglavlja);
        c.Execute("DELETE FROM " + t2.Stavke);
        c.Execute("DELETE FROM " + t2.Zaglavlja);
        auto veza1 = testsupport::newConnection();
        auto veza2 = testsupport::newConnection();
        pos::nakon::OkvirIspravka o1 = okvir(), o2 = okvir();
        o2.tablice = t2;
        pos::nakon::IshodPripreme ishodi[2];
        if (!istodobno) {
            ishodi[0] = pos::nakon::PripremaRacuna(*veza1, o1).StornirajRacun(racun);
            ishodi[1] = pos::nakon::PripremaRacuna(*veza2, o2).StornirajRacun(racun);
        } else {
            auto brava = testsupport::newConnection();
            brava->Execute("BEGIN");
            brava->Execute("SELECT ID FROM POSBlagajnaZaglavlja WHERE ID = '" + racun + "' FOR UPDATE");
            std::thread prvi(
                [&] { ishodi[0] = pos::nakon::PripremaRacuna(*veza1, o1).StornirajRacun(racun); });
            std::thread drugi(
                [&] { ishodi[1] = pos::nakon::PripremaRacuna(*veza2, o2).StornirajRacun(racun); });
            // Both wait on the lock before it is let go.
            for (int i = 0;
                 i < 200 && jedna("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = "
                                  "'Lock' AND wait_event <> 'extend' AND datname = current_database()")
                                    .toInt() < 2;
                 ++i)
                QThread::msleep(25);
            brava->Execute("COMMIT");
            prvi.join();
            drugi.join();
        }
        EXPECT_EQ(ishodi[0].izgraden + ishodi[1].izgraden, 1)
            << ishodi[0].poruka.toStdString() << " / " << ishodi[1].poruka.toStdString();
        EXPECT_EQ(jedna(upitStorna).toInt(), 1);
        const pos::nakon::IshodPripreme& odbijen = ishodi[0].izgraden ? ishodi[1] : ishodi[0];
        EXPECT_EQ(odbijen.poruka, "Ne možete nastaviti sa storniranjem:\r\n\r\nRačun br. 1 od " + izdan +
                                      " je već u fazi storniranja na drugom računalu.");
    }
    testsupport::vlasnikVeze(c).Execute("DROP TABLE " + t2.StavkeAtributi + ", " + t2.StavkeSerijskiBrojevi +
                                        ", " + t2.Stavke + ", " + t2.Zaglavlja);
}

TEST_F(StornoRacuna, AFailureOnTheLastItemLeavesTheTablesAndTheReceiptsStatusAsTheyWere) {
    const QString racun = this->racun(1, {{&kava, 2}, {&sok, 1}, {&kava, 0.5}}, {.gotovina = 6.50});
    c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = '" + racun + "'");
    testsupport::vlasnikVeze(c).Execute(
        "CREATE FUNCTION pg_temp.odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
        "NEW.IzlaznaKolicina = -0.5 THEN RAISE EXCEPTION 'zadnja stavka odbijena'; END IF; RETURN NEW; "
        "END $$");
    testsupport::vlasnikVeze(c).Execute("CREATE TRIGGER odbij BEFORE INSERT ON " + b.t.Stavke +
                                        " FOR EACH ROW EXECUTE FUNCTION pg_temp.odbij()");
    const pos::nakon::IshodPripreme p = pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(racun);
    testsupport::vlasnikVeze(c).Execute("DROP TRIGGER odbij ON " + b.t.Stavke);
    EXPECT_FALSE(p.izgraden);
    EXPECT_TRUE(p.poruka.startsWith("Nije storniran niti jedan račun.\r\nDošlo je do problema:\r\n"));
    EXPECT_TRUE(p.poruka.contains("zadnja stavka odbijena")) << p.poruka.toStdString();
    EXPECT_EQ(tempRedaka(), 0);
    EXPECT_EQ(statusRacuna(racun), "");
    EXPECT_FALSE(c.InTransaction());
    // Without the fault the same storno is built.
    EXPECT_TRUE(pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(racun).izgraden);
    EXPECT_EQ(statusRacuna(racun), "Z");
}

TEST_F(StornoRacuna, AReplacementReceiptIsPaidWhollyByTheNewMethod) {
    const struct {
        const char* naziv;
        Placanje placanje;
        pos::nakon::NoviNacinPlacanja nacin;
        QString ocekivano; // Gotovina Uplata Kartice Ostalo FisIznosUkupno card
    } slucajevi[] = {
        {"gotovina u karticu",
         {.gotovina = 4.10, .uplata = 5},
         pos::nakon::NoviNacinPlacanja::Kartica,
         "0.0000 0.0000 4.1000 0.0000 4.1000 Maestro"},
        {"ostalo u gotovinu",
         {.ostalo = 4.10},
         pos::nakon::NoviNacinPlacanja::Gotovina,
         "4.1000 4.1000 0.0000 0.0000 4.1000 -"},
        // Cash 2,00 and card 2,10: the new receipt pays its items' whole 4,10 on other (one
        // method's amount alone would leave it short of its items, and the payment dialog would
        // never issue it).
        {"podijeljeno u ostalo",
         {.gotovina = 2, .kartice = 2.10, .uplata = 2},
         pos::nakon::NoviNacinPlacanja::Ostalo,
         "0.0000 0.0000 0.0000 4.1000 4.1000 -"},
    };
    int n = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ++n;
        const QString racun = this->racun(n, {{&kava, 1}, {&sok, 1}}, s.placanje);
        pos::nakon::PripremaRacuna priprema(c, okvir());
        const pos::nakon::IshodPripreme st = priprema.StornirajRacun(racun);
        ASSERT_TRUE(st.izgraden) << st.poruka.toStdString();
        // While the storno is not paid its position is taken.
        EXPECT_FALSE(
            priprema.IzdajNoviRacun_NoviNacinPlacanja(racun, st.pozicija, s.nacin, kartica2).izgraden);
        izdajPoziciju(st.pozicija);
        const pos::nakon::IshodPripreme novi =
            priprema.IzdajNoviRacun_NoviNacinPlacanja(racun, st.pozicija, s.nacin, kartica2);
        ASSERT_TRUE(novi.izgraden) << novi.poruka.toStdString();
        EXPECT_EQ(temp("SELECT Gotovina || ' ' || Uplata || ' ' || Kartice || ' ' || Ostalo || ' ' || "
                       "FisIznosUkupno "
                       "|| ' ' || ISNULL((SELECT Naziv FROM FakturiranjeKartice k WHERE k.ID = KarticaID), "
                       "'-') || ' "
                       "' || (StorniranoZaglavljeID IS NULL) FROM %1",
                       st.pozicija),
                  (s.ocekivano + " true").toStdString());
        const pos::naplata::IshodIzdavanja izdan = izdajPoziciju(st.pozicija);
        EXPECT_EQ(izdan.Broj, 3 * n);
        EXPECT_TRUE(fake.received().back().schemaValid);
    }
    pos::nakon::PripremaRacuna priprema(c, okvir());
    EXPECT_EQ(priprema
                  .IzdajNoviRacun_NoviNacinPlacanja("{00000000-0000-0000-0000-00000000000A}", -9,
                                                    pos::nakon::NoviNacinPlacanja::Kartica, {})
                  .poruka,
              "Niste izabrali karticu za promjenu načina plaćanja.");
}

TEST_F(StornoRacuna, AReplacementReceiptTakesTodaysTaxOfEachGoodsItem) {
    const QString racun = this->racun(1, {{&kava, 1}, {&sok, 1}}, {.gotovina = 4.10});
    // Juice now carries 5 %; coffee a header whose only rate starts next year.
    c.Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + g(b.pdv[5]) +
              " WHERE ID = " + g(sok.ID));
    // The administrator enters it in the VAT register.
    const QString buduci = salestest::uViticama(salestest::redSifarnikaSaStavkama(
        "TfrmMaticniPoreziNaDodanuVrijednost", {{"Oznaka", "PDV30"}, {"Naziv", "PDV 30 %"}},
        {{{"OdDatuma", QDateTime(QDate::currentDate().addYears(1), QTime(0, 0))}, {"Stopa", 30}}},
        testsupport::vlasnikVeze(c)));
    ASSERT_NE(buduci, "{}");
    c.Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = " + g(buduci) +
              " WHERE ID = " + g(kava.ID));
    pos::nakon::PripremaRacuna priprema(c, okvir());
    const pos::nakon::IshodPripreme st = priprema.StornirajRacun(racun);
    ASSERT_TRUE(st.izgraden);
    izdajPoziciju(st.pozicija);
    const pos::nakon::IshodPripreme novi = priprema.IzdajNoviRacun_NoviPDV(racun, st.pozicija);
    ASSERT_TRUE(novi.izgraden) << novi.poruka.toStdString();
    EXPECT_EQ(temp("SELECT string_agg(ISNULL(PorezNaDodanuVrijednostPosto::text, 'NULL') || '@' || "
                   "(PorezNaDodanuVrijednostID = CASE WHEN RobaID = " +
                       g(sok.ID) + " THEN " + g(b.pdv[5]) + "::uuid ELSE " + g(buduci) +
                       "::uuid END) || ' ' || IzlazniIznos, ', ' ORDER BY RedniBroj) FROM %2",
                   st.pozicija),
              "NULL@true 1.6000, 5@true 2.5000");
    // The payments stay as on the cancelled receipt.
    EXPECT_EQ(temp("SELECT Gotovina::text FROM %1", st.pozicija), "4.1000");
}

} // namespace
