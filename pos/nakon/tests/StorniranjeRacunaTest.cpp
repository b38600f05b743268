// The storno dialog's confirmation without its screen: the storno path's checks, the storno and
// its replacement paid through the payment flow (here the issue against the fake fiscal
// service), a range of numbers, a declined question.
#include "pos/nakon/StorniranjeRacuna.h"
#include "IzdaniRacuniOkolina.h"

namespace {

using postest::g;

// Fixture that runs StorniranjeRacuna with its callbacks replaced: messages, questions and
// payments are recorded in lists and the tests check them together with the stored receipts.
class Storniranje : public nakontest::IzdaniRacuni {
protected:
    QStringList poruke, pitanja;
    QStringList placanja; // each payment as "print at once/payment change/replacement"
    bool odgovor = true;
    QString status; // the till's status of today

    void SetUp() override {
        IzdaniRacuni::SetUp();
        // The till open today: its status row added in the till statuses' register (today's date
        // is the one a new row proposes).
        status = postest::spremiURegistarPOS(
            "TfrmPOSStatusiBlagajne", {{"PoslovnaJedinicaID", b.pj}, {"POSBlagajnaID", b.blagajna}}, b.ro);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // open till.
        ASSERT_FALSE(status.isEmpty());
        // The closed document's status is the shipped one.
        postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
    }
    // A new object for each confirmation, while the lists it fills belong to the fixture and go on
    // growing over several calls. The callbacks capture the fixture and not the local s, so
    // returning s by value leaves them valid.
    pos::nakon::StorniranjeRacuna storniranje() {
        pos::nakon::StorniranjeRacuna s(c, okvir());
        // Takes the place of the payment dialog: notes how it was called, issues the open receipt
        // at that position and reports whether it was written. The flags are recorded as digits,
        // for example "1/1/0".
        s.placanje = [this](int pozicija, bool odmah, bool promjena, bool novi) {
            placanja << QString("%1/%2/%3").arg(odmah).arg(promjena).arg(novi);
            return izdajPoziciju(pozicija).upisan;
        };
        s.pitaj = [this](const QString& p) {
            pitanja << p;
            return odgovor;
        };
        s.javi = [this](const QString& p) { poruke << p; };
        return s;
    }
    // Settings with just the year filled in, taken from the fixture's date; the rest keep their
    // defaults and each test changes what it needs.
    pos::nakon::PostavkeStorna postavke() const {
        pos::nakon::PostavkeStorna p;
        p.godina = b.datum.year();
        return p;
    }
    int racuna() { return jedna("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(); }
};

TEST_F(Storniranje, APaymentChangeByStornoIssuesTheStornoAndTheNewReceipt) {
    const QString racun = this->racun(1, {{&kava, 1}, {&sok, 1}}, {.gotovina = 4.10, .uplata = 5});
    pos::nakon::PostavkeStorna p = postavke();
    p.samoStorniraj = false;
    p.promjenaStorniranjem = true;
    p.nacin = pos::nakon::NoviNacinPlacanja::Kartica;
    p.KarticaID = kartica;
    // The result counts cancelled receipts, not issued ones: it is 1 although a storno and a new
    // receipt are both written.
    EXPECT_EQ(storniranje().Potvrdi(racun, p), 1);
    EXPECT_TRUE(poruke.isEmpty()) << poruke.join('\n').toStdString();
    ASSERT_EQ(pitanja.size(), 1);
    // The receipt's issue time stands between the two checked parts and differs from run to run.
    EXPECT_TRUE(pitanja[0].startsWith("Želite stornirati račun br. 1 od "));
    EXPECT_TRUE(pitanja[0].endsWith("\r\ni potom izdati novi s drugim načinom plaćanja?"));
    // One group per receipt, in number order: number, total, cash, card, linked to a cancelled
    // receipt, fiscalized. Receipt 2 takes back the 4.10 in cash and carries the link; receipt 3
    // charges 4.10 to the card and has none.
    EXPECT_EQ(
        jedna(
            "SELECT string_agg(Broj || ':' || FisIznosUkupno || ':' || Gotovina || ':' || Kartice || ':' || "
            "(StorniranoZaglavljeID IS NOT NULL) || ':' || (FisJIR IS NOT NULL), ' ' ORDER BY Broj) FROM "
            "POSBlagajnaZaglavlja")
            .toString()
            .toStdString(),
        "1:4.1000:4.1000:0.0000:false:true 2:-4.1000:-4.1000:0.0000:true:true "
        "3:4.1000:0.0000:4.1000:false:true");
    // The storno is paid as part of the change, the new receipt as the one replacing it.
    EXPECT_EQ(placanja, (QStringList{"1/1/0", "1/1/1"}));
}

TEST_F(Storniranje, ARangeCancelsEachReceiptOfItAfterOneQuestion) {
    for (int i = 1; i <= 3; ++i)
        racun(i, {{&kava, 1}}, {.gotovina = 1.60});
    // The receipt chosen in the list is number 1, but the range decides what is cancelled.
    const QString prvi = jedna("SELECT ID::text FROM POSBlagajnaZaglavlja WHERE Broj = 1").toString();
    pos::nakon::PostavkeStorna p = postavke();
    p.raspon = true;
    p.od = 1;
    p.doBroja = 2;
    EXPECT_EQ(storniranje().Potvrdi(prvi, p), 2);
    EXPECT_EQ(pitanja, QStringList{"Želite stornirati račune br. 1 do 2?"});
    // Receipts 1 to 3 exist, so the stornos take the next numbers: 4 cancels 1 and 5 cancels 2.
    // Receipt 3 lies outside the range and has no storno.
    EXPECT_EQ(
        jedna("SELECT string_agg(s.Broj || '>' || o.Broj, ' ' ORDER BY s.Broj) FROM POSBlagajnaZaglavlja s "
              "JOIN POSBlagajnaZaglavlja o ON o.ID = s.StorniranoZaglavljeID")
            .toString()
            .toStdString(),
        "4>1 5>2");
    EXPECT_EQ(placanja, (QStringList{"1/0/0", "1/0/0"}));
}

TEST_F(Storniranje, RefusalsAndADeclinedQuestionWriteNothing) {
    const QString gotovinski = racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const QString stornirani = racun(2, {{&kava, 1}}, {.gotovina = 1.60});
    ASSERT_EQ(storniranje().Potvrdi(stornirani, postavke()), 1);
    const QString storno =
        jedna("SELECT ID::text FROM POSBlagajnaZaglavlja WHERE FisIznosUkupno < 0").toString();
    // Counted after the storno made above, so the refusals are measured against three receipts.
    const int prije = racuna();

    const QString ne = "Ne možete nastaviti sa storniranjem:\r\n";
    // The method is left at its default, and the case expects it to be refused as the same one the
    // cash receipt was paid with.
    pos::nakon::PostavkeStorna gotovina = postavke();
    gotovina.samoStorniraj = false;
    gotovina.promjenaStorniranjem = true;
    pos::nakon::PostavkeStorna godina = postavke();
    godina.godina = 199;
    // A range from 5 to 5 is refused: equal bounds do not count as a range.
    pos::nakon::PostavkeStorna raspon = postavke();
    raspon.raspon = true;
    raspon.od = 5;
    raspon.doBroja = 5;
    const struct {
        const char* naziv;
        QString racun;
        pos::nakon::PostavkeStorna postavke;
        QString poruka;
    } slucajevi[] = {
        {"stornirani", stornirani, postavke(),
         ne + "\r\n- Promjena podataka fiskaliziranog računa nije moguća na storniranom računu."},
        {"storno", storno, postavke(), ne + "\r\n- Izabrani račun je storno računa."},
        {"godina", gotovinski, godina, ne + "\r\n- Neispravno upisana godina."},
        {"raspon 5-5", gotovinski, raspon, ne + "\r\n- Neispravan upis Od broja - Do broja."},
        {"nijedan", {}, postavke(), ne + "\r\n- Ne postoje računi pod zadanim uvjetima."},
        {"isti način", gotovinski, gotovina,
         "Ako mijenjate načina plaćanja izaberite način plaćanja različit od izvornog računa."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Cleared for each case, so the comparison below also proves that the refusal gave exactly
        // one message.
        poruke.clear();
        EXPECT_EQ(storniranje().Potvrdi(s.racun, s.postavke), 0);
        EXPECT_EQ(poruke, QStringList{s.poruka});
    }
    // The till not open on its working day.
    ASSERT_TRUE(
        postest::izmijeniURegistruPOS("TfrmPOSStatusiBlagajne", "ID", status, {{"Zakljucena", 1}}, b.ro));
    poruke.clear();
    storniranje().Potvrdi(gotovinski, postavke());
    ASSERT_EQ(poruke.size(), 1);
    EXPECT_TRUE(
        poruke[0].startsWith("Ne možete nastaviti sa storniranjem!\r\n\r\nPOS blagajna za izabranu poslovnu "
                             "jedinicu\r\nnije otvorena na datum "));
    // Opened again, or the last attempt would be stopped by the till check and never reach the
    // question.
    ASSERT_TRUE(
        postest::izmijeniURegistruPOS("TfrmPOSStatusiBlagajne", "ID", status, {{"Zakljucena", 0}}, b.ro));
    // The cashier says no.
    odgovor = false;
    EXPECT_EQ(storniranje().Potvrdi(gotovinski, postavke()), 0);
    EXPECT_EQ(racuna(), prije);
    // The open-receipt table is empty as well: neither the refusals nor the declined question left
    // a half-built storno behind.
    EXPECT_EQ(jedna("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 0);
}

} // namespace
