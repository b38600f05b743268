// The tip on an issued receipt: the checks of a confirmed tip (a hand-worked table), the
// receipts that may take one on the test database, the writing of the tip with the generated
// sales document moved by the change (on till receipts issued at the till), and the dialog from
// entry to the fiscalization.
#include "sales/dokumenti/NagradaRacuna.h"
#include "sales/dokumenti/TfrmPOSNagrada.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "funkcije/PromjenaPlacanjaRacuna.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "pos/nakon/StorniranjeRacuna.h"
#include "pos/nakon/tests/IzdaniRacuniOkolina.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "pos/zakljucak/ZakljucakBlagajne.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include "masterdata/tests/IsporuceniRedovi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sales;

// The touch sale screen in a namespace, as the program has it ("pos::prodaja::TfrmPOSKnjizenjeNovo"), with
// its periodic check of unfiscalized tips on or off.
namespace kasa {

class TfrmPOSKnjizenjeNovo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPOSKnjizenjeNovo(bool provjera) : cbProvjeraFisNapojnica(new QCheckBox(this)) {
        cbProvjeraFisNapojnica->setObjectName(QStringLiteral("cbProvjeraFisNapojnica"));
        cbProvjeraFisNapojnica->setChecked(provjera);
    }
    QCheckBox* cbProvjeraFisNapojnica;
};

} // namespace kasa

namespace {

rtl::Currency c(const char* t) {
    return *rtl::Currency::parse(QString::fromLatin1(t));
}

sales::dokumenti::IznosiNagrade iznosi(const char* g, const char* k, const char* o = "0") {
    return {c(g), c(k), {}, c(o)};
}

TEST(NagradaRacuna, ChecksOfAConfirmedTip) {
    struct Slucaj {
        const char* opis;
        bool odabran;
        sales::dokumenti::IznosiNagrade unos, racun, spremljeno;
        bool fiskalizirano;
        const char* poruke;
        const char* fokus;
        const char* pitanje;
        bool potvrda;
    };
    const sales::dokumenti::IznosiNagrade gotovinom = iznosi("20", "0"), karticom = iznosi("0", "20"), nista;
    const Slucaj slucajevi[] = {
        {"no receipt", false, iznosi("1", "0"), gotovinom, nista, false, "\r\n- Nije označen ni jedan račun.",
         "", "", false},
        {"nothing entered", true, nista, gotovinom, nista, false, "\r\n- Nije upisan ni jedan iznos nagrade.",
         "Gotovina", "", false},
        {"only half a cent rounds away to 0,01", true, iznosi("0.005", "0"), gotovinom, nista, false, "", "",
         "", false},
        {"a negative card tip", true, iznosi("0", "-1"), karticom, nista, false,
         "\r\n- Iznos nagrade kartice je manji od 0.", "Kartice", "", false},
        {"the first negative amount only", true, iznosi("-1", "-2"), iznosi("20", "20"), nista, false,
         "\r\n- Iznos nagrade gotovina je manji od 0.", "Gotovina", "", false},
        {"cash tip on a card receipt", true, iznosi("2", "0"), karticom, nista, false, "", "",
         "Račun nije na gotovinu. Želite unos nagrade kao gotovina?", false},
        {"both kinds on a cash receipt, other paid nowhere", true, iznosi("1", "1", "1"), gotovinom, nista,
         false, "", "",
         "Račun nije na karticu. Želite unos nagrade kao kartice?\r\nRačun nije na ostalo. Želite unos "
         "nagrade kao ostalo?",
         false},
        {"the question also after a refusal", true, iznosi("0", "-1"), gotovinom, nista, false,
         "\r\n- Iznos nagrade kartice je manji od 0.", "Kartice",
         "Račun nije na karticu. Želite unos nagrade kao kartice?", false},
        {"5,00 needs no confirmation", true, iznosi("5", "0"), gotovinom, nista, false, "", "", "", false},
        {"5,01 does", true, iznosi("5.01", "0"), gotovinom, nista, false, "", "", "", true},
        {"5,004 rounds to 5,00", true, iznosi("5.004", "0"), gotovinom, nista, false, "", "", "", false},
        {"the same tip already fiscalized", true, iznosi("2", "0"), gotovinom, iznosi("2", "0"), true,
         "\r\n- Nagrada je već fiskalizirana.", "Gotovina", "", false},
        {"a changed tip goes again", true, iznosi("3", "0"), gotovinom, iznosi("2", "0"), true, "", "", "",
         false},
        {"the same tip not yet fiscalized goes again", true, iznosi("2", "0"), gotovinom, iznosi("2", "0"),
         false, "", "", "", false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const sales::dokumenti::ProvjeraNagrade p =
            sales::dokumenti::ProvjeriNagradu(s.odabran, s.unos, s.racun, s.spremljeno, s.fiskalizirano);
        EXPECT_EQ(p.poruke, QString::fromUtf8(s.poruke));
        EXPECT_EQ(p.fokus, QString::fromLatin1(s.fokus));
        EXPECT_EQ(p.pitanje, QString::fromUtf8(s.pitanje));
        EXPECT_EQ(p.traziPotvrduIznosa, s.potvrda);
    }
}

TEST(NagradaRacuna, AmountsRoundHalfAwayToTwoDecimals) {
    const sales::dokumenti::IznosiNagrade z =
        sales::dokumenti::IznosiNagrade{c("2.345"), c("-1.005"), c("0.0049"), c("7.2250")}.zaokruzeno();
    EXPECT_EQ(z.gotovina, c("2.35"));
    EXPECT_EQ(z.kartice, c("-1.01"));
    EXPECT_EQ(z.cek, c("0"));
    EXPECT_EQ(z.ostalo, c("7.23"));
}

class NagradaBaza : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, pj2, dok, ana, ivo;

    // Keys as the data layer shows them: braced, upper case.
    QString id(const QString& sql) {
        return "{" + conn.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
    }
    // The same for a row the administrator writes (the entity, its units, document kinds and clerks).
    QString idAdministratora(const QString& sql) {
        return salestest::uViticama(salestest::redAdministratora(sql));
    }
    // A receipt of the unit dated `dana` days back; fiscalized (its protective code and JIR) when `jir`.
    QString racun(const QString& jedinica, int broj, int dana, bool jir, const char* gotovina = "20",
                  const char* kartice = "0") {
        return id(QStringLiteral(
                      "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                      "DokumentFakturiranjaID, Broj, Datum, FisDatumVrijemeIzdavanja, "
                      "FisZastitniKodIzdavatelja, FisJIR, FisIznosUkupno, Gotovina, Kartice, FakturiraID) "
                      "VALUES ('%1', '%2', '%3', %4, current_date - %5, now(), %6, %7, 20, %8, %9, '%10')")
                      .arg(ro, jedinica, dok)
                      .arg(broj)
                      .arg(dana)
                      .arg(jir ? "'9f8e7d6c5b4a39281706f5e4d3c2b1a0'" : "NULL",
                           jir ? "'f81d4fae-7dec-11d0-a765-00a0c91e6bf6'" : "NULL", gotovina, kartice, ana));
    }
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Dućan d.o.o.')");
        pj = idAdministratora("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Dućan')");
        pj2 = idAdministratora("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Kiosk')");
        dok = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Računi krajnja potrošnja")));
        ana = idAdministratora("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana')");
        ivo = idAdministratora("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ivo')");
    }
};

TEST_F(NagradaBaza, ReceiptsOfTheLastThreeDaysWithAJirNewestFirst) {
    const QString prekjucer = racun(pj, 1, 2, true);
    racun(pj, 2, 3, true);  // three days ago: not listed
    racun(pj, 3, 0, false); // not fiscalized
    racun(pj2, 4, 0, true); // another unit
    const QString danas5 = racun(pj, 5, 0, true);
    const QString danas6 = racun(pj, 6, 0, true);
    const QList<sales::dokumenti::RacunZaNagradu> r =
        sales::dokumenti::RacuniZaNagradu(conn, "Fakturiranje", ro, pj, dok, {});
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].id, danas6);
    EXPECT_EQ(r[1].id, danas5);
    EXPECT_EQ(r[2].id, prekjucer);
    EXPECT_EQ(r[0].placanje.gotovina, c("20"));
    // Another document kind lists nothing.
    // Another shipped kind.
    const QString drugi = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Ponude")));
    EXPECT_TRUE(sales::dokumenti::RacuniZaNagradu(conn, "Fakturiranje", ro, pj, drugi, {}).isEmpty());
    EXPECT_THROW(sales::dokumenti::RacuniZaNagradu(conn, "Fakturiranje; DROP TABLE x", ro, pj, dok, {}),
                 std::invalid_argument);
}

// A closed, issued sales receipt keeps its tips, the waiter who receives them and its payments
// against the clerk's plain write, also after he asked for the change-of-payment path by hand; the
// tip entry's routine writes its tips and their waiter, and no other amount.
TEST_F(NagradaBaza, AClosedReceiptsTipsChangeOnlyThroughTheTipEntry) {
    const QString dokument = racun(pj, 1, 0, true);
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET "
        "FisZastitniKodIzdavatelja = 'a1b2c3', StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
        "Oznaka = 'Z' LIMIT 1) WHERE ID = '" +
        dokument + "'");
    const QString gdje = " WHERE ID = '" + dokument + "'";
    for (const QString& napad : {QStringLiteral("NagradaGotovina = 50"), QStringLiteral("Gotovina = 0.01"),
                                 QStringLiteral("Gotovina = 1"), QStringLiteral("NagradaGotovina = 3"),
                                 "NagradaDjelatnikID = '" + ivo.mid(1, 36) + "'"}) {
        SCOPED_TRACE(napad.toStdString());
        for (const bool put : {false, true}) {
            const QString sql =
                (put ? "SELECT welmo_putevi.OtvoriPut('promjena_placanja_racuna', ARRAY[ID]) FROM "
                       "FakturiranjeZaglavlja" +
                           gdje + "; "
                     : QString()) +
                "UPDATE FakturiranjeZaglavlja SET " + napad + gdje;
            EXPECT_THROW(conn.Execute(sql), ado::EDatabaseError) << put;
        }
    }
    sales::dokumenti::RacunZaNagradu r;
    r.id = dokument;
    sales::dokumenti::SpremiNagradu(conn, "Fakturiranje", r, iznosi("3", "0.5"), ana);
    EXPECT_EQ(conn.ExecuteScalar("SELECT concat_ws('/', NagradaGotovina, NagradaKartice, Gotovina, "
                                 "NagradaDjelatnikID) FROM FakturiranjeZaglavlja" +
                                 gdje)
                  .toString(),
              "3.0000/0.5000/20.0000/" + ana.mid(1, 36).toLower());
}

// Tips on receipts rung up and issued at the till through its payment flow, fiscalized against the
// fake fiscal service and booked by the till into the day's one sales document (the issued receipts
// of pos/nakon's tests), by the till's program user. A receipt's tip for no member of staff is
// entered at the tip entry and goes into the day's document with it.
class NagradaBlagajne : public nakontest::IzdaniRacuni {
protected:
    ado::TADOConnection& conn = c;
    pos::prodaja::RobaZaStavku torta = b.roba("Torta", 20, 25);
    QString ivo;
    int pozicija = 0;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        IzdaniRacuni::SetUp();
        ivo = "{" +
              c.ExecuteScalar("SELECT ID::text FROM FakturiranjeDjelatnici WHERE Identifikator = '22' AND "
                              "coalesce(RadnaOrganizacijaID, " +
                              postest::g(b.ro) + ") = " + postest::g(b.ro))
                  .toString()
                  .toUpper() +
              "}";
    }
    static QString braced(const QString& id) {
        return "{" + QString(id).remove('{').remove('}').toUpper() + "}";
    }
    // A receipt of 20,00 in cash issued by Ana, then its cash tip `nagrada` for no member of staff
    // entered at the tip entry when given; as the tip entry's list gives it.
    sales::dokumenti::RacunZaNagradu racunBlagajne(const char* nagrada = nullptr) {
        sales::dokumenti::RacunZaNagradu r;
        r.id = braced(racun(++pozicija, {{&torta, 1}}, {.gotovina = 20}));
        r.generiraniDokumentID = braced(racunPolje(r.id, "GeneriranFakturiranjeZaglavljaID"));
        if (nagrada) {
            sales::dokumenti::SpremiNagradu(conn, "POSBlagajna", r, iznosi(nagrada, "0"), {});
            r.nagrada = iznosi(nagrada, "0");
        }
        return r;
    }
    // The tips of the day's sales document of the receipt.
    std::string dokumentu(const sales::dokumenti::RacunZaNagradu& r,
                          const char* stupci = "NagradaGotovina::text || '/' || "
                                               "NagradaKartice::text") {
        return polje("FakturiranjeZaglavlja", r.generiraniDokumentID, stupci).toStdString();
    }
    std::string racunu(const sales::dokumenti::RacunZaNagradu& r) {
        return racunPolje(r.id, "NagradaGotovina::text || '/' || NagradaKartice::text").toStdString();
    }
};

TEST_F(NagradaBlagajne, TillTipMovesItsGeneratedSalesDocumentByTheChange) {
    // The day's sales document carries 10,00 of tips: 1,00 of this receipt's cash tip, 9,00 of
    // another receipt's; the new tip is 3,00 cash and 0,50 by card: 10 - 1 + 3 = 12,00 and 0,50.
    sales::dokumenti::RacunZaNagradu r = racunBlagajne("1");
    const sales::dokumenti::RacunZaNagradu drugi = racunBlagajne("9");
    ASSERT_EQ(drugi.generiraniDokumentID, r.generiraniDokumentID);
    EXPECT_EQ(dokumentu(r, "NagradaGotovina::text"), "10.0000");
    sales::dokumenti::SpremiNagradu(conn, "POSBlagajna", r, iznosi("3", "0.5"), {});
    EXPECT_EQ(racunu(r), "3.0000/0.5000");
    EXPECT_EQ(dokumentu(r), "12.0000/0.5000");
    // With a member of staff named the sales document stays as it is.
    r.nagrada = iznosi("3", "0.5");
    sales::dokumenti::SpremiNagradu(conn, "POSBlagajna", r, iznosi("4", "0.5"), ivo);
    EXPECT_EQ(dokumentu(r, "NagradaGotovina::text"), "12.0000");
}

// A member of staff's tip never went into the sales document: a later tip the document keeps moves
// it by the receipt's change, and is refused where that would take the document below zero. The
// document holds 12,00: 1,00 of this receipt's tip, 11,00 of another's.
TEST_F(NagradaBlagajne, ATipTheDocumentNeverHeldTakesItBelowZeroNever) {
    const sales::dokumenti::RacunZaNagradu r = racunBlagajne("1");
    racunBlagajne("11");
    EXPECT_EQ(dokumentu(r, "NagradaGotovina::text"), "12.0000");
    funkcije::NapojnicaRacuna osoblju;
    osoblju.gotovina = rtl::Currency::fromInt(1000);
    osoblju.DjelatnikID = ivo;
    funkcije::UpisiNapojnicuRacuna(conn, r.id, osoblju);
    EXPECT_EQ(dokumentu(r, "NagradaGotovina::text"), "12.0000");
    funkcije::NapojnicaRacuna uDokument;
    uDokument.gotovina = rtl::Currency();
    uDokument.uDokumentu = true;
    try {
        funkcije::UpisiNapojnicuRacuna(conn, r.id, uDokument);
        ADD_FAILURE() << "the document's tip went below zero";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Napojnica dokumenta u koji je račun knjižen ne može postati negativna."));
    }
    EXPECT_EQ(dokumentu(r, "NagradaGotovina::text"), "12.0000");
}

TEST_F(NagradaBlagajne, ATipSavedAfterAnotherTipMovesTheSalesDocumentFromTheReceiptsTipOfNow) {
    // The list showed the receipt's cash tip of 1,00 (the document 10,00, 9,00 of another
    // receipt); another workstation's tip entry, from the same list, then made it 2,00 (the
    // document 10,00 → 11,00). The cashier's 3,00 leaves the receipt at 3,00 and the document at
    // 11,00 − 2,00 + 3,00 = 12,00.
    const sales::dokumenti::RacunZaNagradu r = racunBlagajne("1");
    racunBlagajne("9");
    sales::dokumenti::SpremiNagradu(conn, "POSBlagajna", r, iznosi("2", "0"), {});
    EXPECT_EQ(dokumentu(r, "NagradaGotovina::text"), "11.0000");
    sales::dokumenti::SpremiNagradu(conn, "POSBlagajna", r, iznosi("3", "0"), {});
    EXPECT_EQ(racunPolje(r.id, "NagradaGotovina::text").toStdString() + "/" +
                  dokumentu(r, "NagradaGotovina::text"),
              "3.0000/12.0000");
}

// A cashier with the till's right alone, logged in on his own over a plain connection, writes an
// issued till receipt's tips, or those of its closed day document, past the tip entry: the
// change-of-payment path does not open for him by hand, and every such write is refused, with the
// path asked for or not. The tip entry writes the tip, moves the day document by the change (it
// held 10,00 of tips, 1,00 of them this receipt's: 10,00 − 1,00 + 3,00 = 12,00 in cash and 0,50 by
// card) and records the change under his login; it alone names the waiter who receives the tip.
TEST_F(NagradaBlagajne, ACashierChangesAnIssuedTillReceiptsTipOnlyThroughTheTipEntry) {
    sales::dokumenti::RacunZaNagradu r = racunBlagajne("1");
    racunBlagajne("9");
    const QString dan = r.generiraniDokumentID;
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET "
        "StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'Z' LIMIT 1) WHERE ID = '" +
        dan.mid(1, 36) + "'");
    const std::unique_ptr<ado::TADOConnection> veza =
        testsupport::vezaNovogKorisnika("blagajnik_napojnice", "Blagajnik.241");
    testsupport::dajPravoModulaKorisniku("blagajnik_napojnice", "POS blagajna", "Pristup");
    const QString racunID = r.id.mid(1, 36);
    const QString put =
        "SELECT welmo_putevi.OtvoriPut('promjena_placanja_racuna', ARRAY['" + racunID + "']::uuid[])";
    const struct {
        const char* naredba;
        const char* poruka;
    } napadi[] = {
        {"UPDATE POSBlagajnaZaglavlja SET NagradaGotovina = 5 WHERE ID = '%1'",
         "mijenjaju se samo promjenom načina plaćanja ili unosom napojnice"},
        {"UPDATE POSBlagajnaZaglavlja SET NagradaOstalo = 2.50 WHERE ID = '%1'",
         "mijenjaju se samo promjenom načina plaćanja ili unosom napojnice"},
        {"UPDATE POSBlagajnaZaglavlja SET NagradaKartice = -5 WHERE ID = '%1'",
         "mijenjaju se samo promjenom načina plaćanja ili unosom napojnice"},
        {"UPDATE FakturiranjeZaglavlja SET NagradaGotovina = 14 WHERE ID = '%2'",
         "Dokument se ne može mijenjati jer je zaključen."},
        // The tip moved into another waiter's analysis of tips.
        {"UPDATE POSBlagajnaZaglavlja SET NagradaDjelatnikID = '%3' WHERE ID = '%1'",
         "Poreznoj upravi (nagradadjelatnikid)"},
    };
    for (const auto& n : napadi)
        for (const bool naPutu : {false, true}) {
            SCOPED_TRACE(std::string(n.naredba) + (naPutu ? " on the path" : ""));
            veza->BeginTrans();
            try {
                if (naPutu)
                    EXPECT_EQ(veza->ExecuteScalar(put).toString(), "f");
                veza->Execute(QString::fromUtf8(n.naredba)
                                  .replace("%1", racunID)
                                  .replace("%2", dan.mid(1, 36))
                                  .replace("%3", ivo.mid(1, 36)));
                ADD_FAILURE() << "the write went through";
            } catch (const ado::EDatabaseError& e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(n.poruka))) << e.message().toStdString();
            }
            veza->RollbackTrans();
        }
    const auto napojnice = [&] { return racunu(r) + " | " + dokumentu(r); };
    const auto zapisi = [&] {
        return testsupport::connOwner()
            .ExecuteScalar(
                "SELECT string_agg(concat_ws(' ', PrijeGotovina::numeric(10, 2), "
                "Gotovina::numeric(10, 2), Kartice::numeric(10, 2), Korisnik), ', ' ORDER BY Vrijeme) "
                "FROM welmo_putevi.PromjeneNapojnica WHERE ZaglavljeID = '" +
                racunID + "' AND Korisnik = 'blagajnik_napojnice'")
            .toString()
            .toStdString();
    };
    const auto konobar = [&] { return racunPolje(r.id, "coalesce(NagradaDjelatnikID::text, '-')"); };
    EXPECT_EQ(racunPolje(r.id, "NagradaGotovina::text").toStdString() + " | " +
                  dokumentu(r, "NagradaGotovina::text"),
              "1.0000 | 10.0000");
    EXPECT_EQ(zapisi(), "");
    EXPECT_EQ(konobar(), "-");

    sales::dokumenti::SpremiNagradu(*veza, "POSBlagajna", r, iznosi("3", "0.5"), {});
    EXPECT_EQ(napojnice(), "3.0000/0.5000 | 12.0000/0.5000");
    EXPECT_EQ(zapisi(), "1.00 3.00 0.50 blagajnik_napojnice");
    // The tip entry names the waiter who receives the tip.
    sales::dokumenti::SpremiNagradu(*veza, "POSBlagajna", r, iznosi("3", "0.5"), ivo);
    EXPECT_EQ(konobar(), ivo.mid(1, 36).toLower());
}

// The tip entry's routine itself refuses, for the cashier who calls it past the dialog, what takes
// no tip: a login without the right, a tip below zero, a receipt with no amount to pay (on a
// document), a cancelled one and one of a closed till day. Nothing changes and nothing is recorded.
TEST_F(NagradaBlagajne, TheTipEntrysRoutineRefusesWhatTakesNoTip) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum) VALUES (" +
              postest::g(b.pj) + ", " + postest::g(b.blagajna) + ", CURRENT_DATE)");
    // The shipped closed-document status.
    salestest::isporuceniRed(QStringLiteral("StatusiKnjizenja"), QStringLiteral("Oznaka = 'Z'"));
    const sales::dokumenti::RacunZaNagradu izdan = racunBlagajne("1");
    const sales::dokumenti::RacunZaNagradu stornirani = racunBlagajne("1");
    // On a document: issued without an amount to pay.
    const int p = ++pozicija;
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(p));
    pos::prodaja::UpisStavke(c, b.t, b.uvjeti(), p).DodajStavku(torta, 1, std::nullopt, b.datum);
    pos::prodaja::ZakljucakProdaje(c, b.t, p).SpremiUkupanIznos();
    c.Execute("UPDATE " + b.t.Zaglavlja +
              " SET Gotovina = 0, Kartice = 0, Ostalo = 0, Cekovi = 0, Uplata = 0, IznosNaDokument = 20, "
              "Kredit = 0, Odgoda = 0, FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) WHERE "
              "Pozicija = " +
              QString::number(p));
    pos::naplata::ZahtjevIzdavanja z;
    z.tablice = b.t;
    z.pozicija = p;
    const pos::naplata::IshodIzdavanja naDokument = pos::naplata::IzdavanjeRacuna(c).UpisiZaglavljaStavke(z);
    ASSERT_TRUE(naDokument.upisan) << naDokument.greske.toStdString();
    // The storno dialog's confirmation cancels the second, its storno paid through the payment flow.
    pos::nakon::StorniranjeRacuna storno(c, okvir());
    storno.placanje = [this](int pozicija, bool, bool, bool) { return izdajPoziciju(pozicija).upisan; };
    storno.pitaj = [](const QString&) { return true; };
    storno.javi = [](const QString&) {};
    pos::nakon::PostavkeStorna ps;
    ps.godina = b.datum.year();
    ASSERT_EQ(storno.Potvrdi(stornirani.id.mid(1, 36).toLower(), ps), 1);
    // The till's day closed by its closing; a receipt of it takes no tip any more.
    pos::zakljucak::UvjetiSalda u;
    u.RadnaOrganizacijaID = b.ro;
    u.PoslovnaJedinicaID = b.pj;
    u.BlagajnaID = b.blagajna;
    u.Datum = b.datum;
    const std::unique_ptr<ado::TADOConnection> bezPrava =
        testsupport::vezaNovogKorisnika("bez_prava_napojnice", "Bez.Prava.242");
    const std::unique_ptr<ado::TADOConnection> veza =
        testsupport::vezaNovogKorisnika("blagajnik_odbijene_napojnice", "Blagajnik.243");
    testsupport::dajPravoModulaKorisniku("blagajnik_odbijene_napojnice", "POS blagajna", "Pristup");
    sales::dokumenti::RacunZaNagradu neizdan;
    neizdan.id = braced(naDokument.ZaglavljeID);
    const struct {
        const char* opis;
        ado::TADOConnection* veza;
        QString racun;
        sales::dokumenti::IznosiNagrade napojnica;
        bool zakljucen;
        const char* poruka;
    } slucajevi[] = {
        {"no right", bezPrava.get(), izdan.id, iznosi("2", "0"), false,
         "Nemate pravo unosa napojnice izdanom računu."},
        {"below zero", veza.get(), izdan.id, iznosi("2", "-0.01"), false,
         "Napojnica izdanog računa ne može biti negativna."},
        {"no amount to pay", veza.get(), neizdan.id, iznosi("2", "0"), false,
         "Napojnica se upisuje samo izdanom računu s iznosom za uplatu."},
        {"cancelled", veza.get(), stornirani.id, iznosi("2", "0"), false,
         "Napojnica se ne upisuje storniranom računu."},
        {"closed till day", veza.get(), izdan.id, iznosi("2", "0"), true,
         "POS blagajna zaključena je na datum računa"},
    };
    const auto stanje = [&] {
        return conn.ExecuteScalar("SELECT string_agg(coalesce(NagradaGotovina, 0)::text, ' ' ORDER BY Broj, "
                                  "ID) FROM POSBlagajnaZaglavlja")
                   .toString() +
               " | " + QString::fromStdString(dokumentu(izdan, "coalesce(NagradaGotovina, 0)::text")) +
               " | " +
               testsupport::connOwner()
                   .ExecuteScalar("SELECT count(*) FROM welmo_putevi.PromjeneNapojnica")
                   .toString();
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        if (s.zakljucen)
            ASSERT_EQ(pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(u, false),
                      pos::zakljucak::IshodZakljucka::Zakljucen);
        const QString prije = stanje();
        sales::dokumenti::RacunZaNagradu r;
        r.id = s.racun;
        try {
            sales::dokumenti::SpremiNagradu(*s.veza, "POSBlagajna", r, s.napojnica, {});
            ADD_FAILURE() << "the tip was written";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(s.poruka))) << e.message().toStdString();
        }
        EXPECT_EQ(stanje().toStdString(), prije.toStdString());
    }
}

TEST_F(NagradaBaza, DialogSavesTheTipAndFiscalizesItOrLeavesItUnfiscalized) {
    const QString kartica = racun(pj, 1, 0, true, "0", "20");
    const QString gotovina = racun(pj, 2, 0, true);
    testsupport::ScriptedDialogs seam;
    QStringList poslano;
    bool potvrdjeno = false;
    sales::dokumenti::TfrmPOSNagrada d(conn);
    d.prefiksTablice = "Fakturiranje";
    d.RadnaOrganizacijaID = ro;
    d.PoslovnaJedinicaID = pj;
    d.DokumentFakturiranjaID = dok;
    d.RacunID = kartica;
    d.FiskalizirajNagradu = [&](const QString& jedinica, const QString& racunID) {
        poslano << jedinica + "/" + racunID;
        if (potvrdjeno)
            conn.Execute(
                "UPDATE FakturiranjeZaglavlja SET FisNagradaDatumVrijemeIzdavanja = now() WHERE ID = '" +
                racunID + "'");
        return potvrdjeno;
    };
    d.Otvori();
    ASSERT_EQ(d.Racuni().size(), 2);
    EXPECT_EQ(d.grdRacuni->currentRow(), 1); // the card receipt given by the caller
    EXPECT_FALSE(d.btnPotvrdi->isEnabled());
    d.btnUnosNagradaClick();
    EXPECT_TRUE(d.btnPotvrdi->isEnabled());
    // A cash tip on the card receipt is asked about; No changes nothing.
    d.edtGotovina->setText("2,345");
    d.edtKartice->setText("");
    seam.answer(QMessageBox::No, "Račun nije na gotovinu. Želite unos nagrade kao gotovina?");
    framework::Guard([&] { d.btnPotvrdiClick(); });
    EXPECT_TRUE(poslano.isEmpty());
    EXPECT_TRUE(
        conn.ExecuteScalar("SELECT NagradaGotovina FROM FakturiranjeZaglavlja WHERE ID = '" + kartica + "'")
            .isNull());
    // Yes: saved rounded with the issuing clerk, sent, refused by the service: kept, not fiscalized.
    seam.answer(QMessageBox::Yes, "Račun nije na gotovinu.");
    framework::Guard([&] { d.btnPotvrdiClick(); });
    EXPECT_EQ(poslano, QStringList{pj + "/" + kartica});
    EXPECT_EQ(conn.ExecuteScalar("SELECT NagradaGotovina::text || '/' || NagradaDjelatnikID::text || '/' || "
                                 "(FisNagradaDatumVrijemeIzdavanja IS NULL)::text FROM FakturiranjeZaglavlja "
                                 "WHERE ID = '" +
                                 kartica + "'")
                  .toString(),
              "2.3500/" + ana.mid(1, 36).toLower() + "/true");
    EXPECT_EQ(d.result(), 0);
    // The cash receipt, a tip of 6,00 confirmed above 5 and confirmed by the service: the dialog closes.
    potvrdjeno = true;
    d.grdRacuni->setCurrentCell(0, 0);
    d.btnUnosNagradaClick();
    d.edtGotovina->setText("6,00");
    seam.answer(QMessageBox::Yes, "Iznos nagrade je veći od 5 eura.");
    framework::Guard([&] { d.btnPotvrdiClick(); });
    EXPECT_EQ(d.result(), framework::mrOk);
    EXPECT_FALSE(
        conn.ExecuteScalar("SELECT FisNagradaDatumVrijemeIzdavanja FROM FakturiranjeZaglavlja WHERE ID = '" +
                           gotovina + "'")
            .isNull());
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

TEST_F(NagradaBaza, EmptyListSaysWhenTheDaysReceiptsWaitForTheirFiscalization) {
    // Receipts issued without a certificate have no JIR and take no tip; the empty list says why,
    // and only then.
    const struct {
        const char* opis;
        std::vector<std::pair<int, bool>> racuni; // days back, fiscalized
        bool napomena;
    } slucajevi[] = {
        {"no receipts at all", {}, false},
        {"today's receipt not fiscalized", {{0, false}}, true},
        {"one fiscalized beside an unfiscalized one: listed", {{0, false}, {1, true}}, false},
        {"the unfiscalized one three days old", {{3, false}}, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeZaglavlja");
        int broj = 0;
        for (const auto& [dana, jir] : s.racuni)
            racun(pj, ++broj, dana, jir);
        testsupport::ScriptedDialogs seam;
        sales::dokumenti::TfrmPOSNagrada d(conn);
        d.prefiksTablice = "Fakturiranje";
        d.RadnaOrganizacijaID = ro;
        d.PoslovnaJedinicaID = pj;
        d.DokumentFakturiranjaID = dok;
        d.Otvori();
        EXPECT_EQ(d.lblNapomena->isVisibleTo(&d), s.napomena);
        EXPECT_TRUE(seam.lastText().isEmpty()) << seam.lastText().toStdString();
    }
    EXPECT_TRUE(sales::dokumenti::TfrmPOSNagrada(conn).lblNapomena->text().startsWith(
        "Nema računa za nagradu: nagrada se upisuje samo na fiskalizirani račun (s JIR-om)"));
}

// While the tip is saved and fiscalized, the open sale screens' periodic tip check is off, so it
// cannot send the same tip at once; afterwards it is on again where it was on, also when the
// service refused the tip; a screen whose check was off stays off.
TEST_F(NagradaBaza, TheSaleScreensTipCheckIsPausedWhileTheTipIsFiscalized) {
    const QString racunID = racun(pj, 1, 0, true);
    testsupport::ScriptedDialogs seam;
    kasa::TfrmPOSKnjizenjeNovo ukljucen(true), iskljucen(false);
    QWidget drugi; // another window with a box of that name is not a sale screen
    auto* tudji = new QCheckBox(&drugi);
    tudji->setObjectName(QStringLiteral("cbProvjeraFisNapojnica"));
    tudji->setChecked(true);
    framework::shellHooks().OtvoreneForme = [&] { return QList<QWidget*>{&ukljucen, &iskljucen, &drugi}; };
    for (const bool potvrdjeno : {false, true}) {
        SCOPED_TRACE(potvrdjeno ? "the service confirms" : "the service refuses");
        QList<bool> tijekom;
        sales::dokumenti::TfrmPOSNagrada d(conn);
        d.prefiksTablice = "Fakturiranje";
        d.RadnaOrganizacijaID = ro;
        d.PoslovnaJedinicaID = pj;
        d.DokumentFakturiranjaID = dok;
        d.RacunID = racunID;
        d.FiskalizirajNagradu = [&](const QString&, const QString&) {
            tijekom = {ukljucen.cbProvjeraFisNapojnica->isChecked(),
                       iskljucen.cbProvjeraFisNapojnica->isChecked(), tudji->isChecked()};
            return potvrdjeno;
        };
        d.Otvori();
        d.btnUnosNagradaClick();
        d.edtGotovina->setText(potvrdjeno ? "2,00" : "1,00");
        framework::Guard([&] { d.btnPotvrdiClick(); });
        EXPECT_EQ(tijekom, (QList<bool>{false, false, true}));
        EXPECT_TRUE(ukljucen.cbProvjeraFisNapojnica->isChecked());
        EXPECT_FALSE(iskljucen.cbProvjeraFisNapojnica->isChecked());
        EXPECT_TRUE(tudji->isChecked());
    }
    testsupport::postaviNeutralneKuke();
}

} // namespace

#include "NagradaRacunaTest.moc"
