// The rows at the edges of the VAT books, filled by the bookkeeper through the form and checked
// field by field against tables worked by hand: by invoices (credit notes, rows a day outside
// the period, another entity's rows, the position that chooses the line, the rate that chooses
// it, the rounding of each position's sum on its own), and by collected fees (a part paid, an
// earlier period's invoice paid now, a payment beyond the invoice, a refunded credit note, a
// payment of another entity or outside the period); the totals of typed amounts; a fill by
// collected fees that the database refuses half-way.
#include "KnjigePDV.h"

#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "ledger/Uparivanje.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202301.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

using namespace taxtest;
using tax::TfrmObrazacPDV;

namespace {

class RedoviNaRubovima : public KnjigePDV {
protected:
    QString drugi; // another business entity

    void SetUp() override {
        KnjigePDV::SetUp();
        drugi = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Susjed d.o.o.')");
    }

    // A VAT-book row of the other entity, on this entity's account of the position.
    void tudjiRed(const char* knjigaTablice, const QDate& d, const QString& pozicija, const QString& knjiga,
                  const Stupci& stupci) {
        const QString s = stavka(nalog(d, temeljnica, drugi), konto(pozicija));
        QStringList imena{"StavkaID", "KnjigaID"}, vrijednosti{lit(s), lit(knjiga)};
        for (auto i = stupci.cbegin(); i != stupci.cend(); ++i) {
            imena << i.key();
            vrijednosti << i.value();
        }
        db().Execute("INSERT INTO Financijsko" + QString(knjigaTablice) + " (" + imena.join(", ") +
                     ") VALUES (" + vrijednosti.join(", ") + ")");
    }

    template <class F> F* otvoren(const QDate& od, const QDate& do_) {
        F* f = otvori(new F(nullptr, "Financijsko knjigovodstvo", "PDV"));
        f->dtpDatumOd->SetDate(od);
        f->dtpDatumDo->SetDate(do_);
        f->PodesiZaObracunPremaNaplacenimNaknadama();
        return f;
    }

    static QString polje(TfrmObrazacPDV* f, const QString& k) { return f->Polje(k)->text(); }

    // Types into an amount edit and leaves it, as a user does.
    static void upisi(TfrmObrazacPDV* f, const QString& k, const QString& tekst) {
        f->Polje(k)->setText(tekst);
        emit f->Polje(k)->editingFinished();
    }
};

const QDate kOzujak(2026, 3, 1), kKrajOzujka(2026, 3, 31);
const QDate kTravanj(2026, 4, 1), kKrajTravnja(2026, 4, 30);

} // namespace

// March 2026 by invoices, worked by hand (booked base / base from VAT / VAT):
//  I.1   pos 204 sale with a reverse-charge amount 250,00 (its bases feed no line)
//  I.2   pos 102 333,33 on the last day
//  I.4   pos 104 600,00 and its credit note -100,00: 500,00
//  I.5   pos 105 900,00 (the 100,00 / 25,00 on the same row feed nothing)
//  I.11  pos 201 row of 70,00 at 0 %: section I columns of a 2xx account count too
//  not:  pos 112 (no line) 50,00 of EU goods; every row of 28.2., 1.4. or of the other entity
//  II.1  pos 203, booked on the first day: services at 5 % 200,00 / 200,00 / 10,00
//  II.2  pos 201 and pos 202 each 0,38 with 0,05 at 13 %: from VAT 0,05 / 0,13 = 0,3846 -> 0,38
//        for each position on its own, so 0,76 (one sum of both would give 0,77); VAT 0,10
//  II.3  pos 201 1.000,00 / 250,01 and its credit note -400,00 / -100,00: VAT 150,01,
//        from VAT 150,01 / 0,25 = 600,04; 600,00 / 600,04 / 150,01
//  II.4  = III.4 (the sale on 204 gives nothing here)
//  II.5  pos 205 sale 40,00 / 2,00 set first, then pos 310 purchase at 5 % goods 200,00 / 10,00
//        added: 240,00 / 240,00 / 12,00
//  II.6  pos 306 purchase 100,00 / 13,00; II.8 pos 208 sale of goods at 5 % 300,00 / 15,00 (the
//        position chooses the line); II.9 pos 209 sale: only its 13 % group 100,00 / 10,00 (the
//        25 % columns on it feed nothing); II.10 pos 309 purchase of services 1.000,00 / 250,00;
//        II.12 pos 312 purchase 13 % goods 50,00 / 6,50 and 10 % services 30,00 / 3,00:
//        80,00 / 80,00 / 9,50; II.14 pos 214 all rates 25 % 40,00 / 10,00 and 5 % 20,00 / 1,00
//  II.   3.280,76 / 3.280,80 / 630,61
//  III.1 pos 301 5 % goods on the last day 100,00 / 5,01: from VAT 100,20 (the 5 % services on
//        another 301 row feed nothing)
//  III.2 pos 303 10 % 100,00 / 10,00
//  III.3 pos 301 800,00 / 200,00 and its credit note -80,00 / -20,00; pos 302 400,00 with only
//        non-deductible VAT (a base without VAT): 1.120,00 / 720,00 / 180,00
//  III.4 pos 304 goods 600,00 / 150,00 (its services 100,00 / 25,00 feed nothing)
//  III.5 200,00 / 10,00; III.6 100,00 / 13,00; III.10 1.000,00 / 250,00; III.12 80,00 / 9,50
//  III.14 pos 314 23 % 100,00 / 23,00 and 25 % 1.000,00 / 250,00: 1.100,00 / 1.100,00 / 273,00
//  III.15 pos 315 -30,00 and 2,60: -27,40 (in the VAT total, not in the bases)
//  not:  pos 316; a purchase of 28.2., of 1.4., of the other entity
//  III.  4.400,00 / 4.000,20 / 873,11
//  000   2.053,33 + 3.280,80 = 5.334,13; IV. 630,61 - 873,11 = -242,50
TEST_F(RedoviNaRubovima, ByInvoicesTheEdgesOfTheBooksGoToTheirLinesToTheCent) {
    const QDate d(2026, 3, 15);
    ira(d, "204", {{"TuzemniPrijenosPorezneObveze", "250"}, {"Osnovica25", "250"}});
    ira(kKrajOzujka, "102", {{"IsporukaDobaraUDrugimClanicamaEU", "333.33"}});
    ira(d, "104", {{"ObavljeneUslugeUnutarEU", "600"}});
    ira(QDate(2026, 3, 20), "104", {{"ObavljeneUslugeUnutarEU", "-100"}});
    ira(d, "105", {{"ObavljeneUslugeOsobamaIzvanHR", "900"}, {"Osnovica25", "100"}, {"Porez25", "25"}});
    ira(d, "201", {{"VrijednostIsporuke0", "70"}});
    ira(d, "112", {{"IsporukaDobaraUnutarEU", "50"}, {"Osnovica25", "80"}, {"Porez25", "20"}});
    ira(kOzujak, "203", {{"Osnovica5_Usluge", "200"}, {"Porez5_Usluge", "10"}});
    ira(d, "201", {{"Osnovica13", "0.38"}, {"Porez13", "0.05"}});
    ira(d, "202", {{"Osnovica13", "0.38"}, {"Porez13", "0.05"}});
    ira(d, "201", {{"Osnovica25", "1000"}, {"Porez25", "250.01"}});
    ira(QDate(2026, 3, 20), "201", {{"Osnovica25", "-400"}, {"Porez25", "-100"}});
    ira(d, "205", {{"Osnovica5", "40"}, {"Porez5", "2"}});
    ira(d, "208", {{"Osnovica5", "300"}, {"Porez5", "15"}});
    ira(d, "209", {{"Osnovica10", "100"}, {"Porez10", "10"}, {"Osnovica25", "100"}, {"Porez25", "25"}});
    ira(d, "214", {{"Osnovica25", "40"}, {"Porez25", "10"}, {"Osnovica5", "20"}, {"Porez5", "1"}});
    // A day outside the period on either side, and the other entity's rows.
    for (const QDate& izvan : {QDate(2026, 2, 28), QDate(2026, 4, 1)}) {
        ira(izvan, "201", {{"Osnovica25", "500"}, {"Porez25", "125"}, {"VrijednostIsporuke0", "9"}});
        ura(izvan, "301", {{"Osnovica25", "500"}, {"Pretporez25MSO", "125"}});
    }
    tudjiRed("IRA", d, "201", knjigaIRA,
             {{"Osnovica25", "700"}, {"Porez25", "175"}, {"OslobodjenoIzvoz", "5"}});
    tudjiRed("URA", d, "301", knjigaURA, {{"Osnovica25", "700"}, {"Pretporez25MSO", "175"}});

    ura(kKrajOzujka, "301", {{"Osnovica5", "100"}, {"Pretporez5MSO", "5.01"}});
    ura(d, "301", {{"Osnovica5_Usluge", "100"}, {"Pretporez5MSO_Usluge", "5"}});
    ura(d, "303", {{"Osnovica10", "100"}, {"Pretporez10MSO", "10"}});
    ura(d, "301", {{"Osnovica25", "800"}, {"Pretporez25MSO", "200"}});
    ura(QDate(2026, 3, 20), "301", {{"Osnovica25", "-80"}, {"Pretporez25MSO", "-20"}});
    ura(d, "302", {{"Osnovica25", "400"}, {"Pretporez25NMSO", "100"}});
    ura(d, "304",
        {{"Osnovica25", "600"},
         {"Pretporez25MSO", "150"},
         {"Osnovica25_Usluge", "100"},
         {"Pretporez25MSO_Usluge", "25"}});
    ura(d, "310", {{"Osnovica5", "200"}, {"Pretporez5MSO", "10"}});
    ura(d, "306", {{"Osnovica13", "100"}, {"Pretporez13MSO", "13"}});
    ura(d, "309", {{"Osnovica25_Usluge", "1000"}, {"Pretporez25MSO_Usluge", "250"}});
    ura(d, "312",
        {{"Osnovica13", "50"},
         {"Pretporez13MSO", "6.5"},
         {"Osnovica10_Usluge", "30"},
         {"Pretporez10MSO_Usluge", "3"}});
    ura(d, "314",
        {{"Osnovica23", "100"}, {"Pretporez23MSO", "23"}, {"Osnovica25", "1000"}, {"Pretporez25MSO", "250"}});
    ura(d, "315", {{"Pretporez25MSO", "-30"}, {"Pretporez13MSO", "2.6"}});
    ura(d, "316", {{"Osnovica25", "40"}, {"Pretporez25MSO", "10"}});

    const Polja ozujak = {{"edt101osn", "250,00"},
                          {"edt102osn", "333,33"},
                          {"edt104osn", "500,00"},
                          {"edt105osn", "900,00"},
                          {"edt111osn", "70,00"},
                          {"edt100osn", "2.053,33"},
                          {"edt201osnDisable", "200,00"},
                          {"edt201osn", "200,00"},
                          {"edt201pdv", "10,00"},
                          {"edt202osnDisable", "0,76"},
                          {"edt202osn", "0,76"},
                          {"edt202pdv", "0,10"},
                          {"edt203osnDisable", "600,00"},
                          {"edt203osn", "600,04"},
                          {"edt203pdv", "150,01"},
                          {"edt204osnDisable", "600,00"},
                          {"edt204osn", "600,00"},
                          {"edt204pdv", "150,00"},
                          {"edt205osnDisable", "240,00"},
                          {"edt205osn", "240,00"},
                          {"edt205pdv", "12,00"},
                          {"edt206osnDisable", "100,00"},
                          {"edt206osn", "100,00"},
                          {"edt206pdv", "13,00"},
                          {"edt208osnDisable", "300,00"},
                          {"edt208osn", "300,00"},
                          {"edt208pdv", "15,00"},
                          {"edt209osnDisable", "100,00"},
                          {"edt209osn", "100,00"},
                          {"edt209pdv", "10,00"},
                          {"edt210osnDisable", "1.000,00"},
                          {"edt210osn", "1.000,00"},
                          {"edt210pdv", "250,00"},
                          {"edt212osnDisable", "80,00"},
                          {"edt212osn", "80,00"},
                          {"edt212pdv", "9,50"},
                          {"edt214osnDisable", "60,00"},
                          {"edt214osn", "60,00"},
                          {"edt214pdv", "11,00"},
                          {"edt200osnDisable", "3.280,76"},
                          {"edt200osn", "3.280,80"},
                          {"edt200pdv", "630,61"},
                          {"edt301osnDisable", "100,00"},
                          {"edt301osn", "100,20"},
                          {"edt301pdv", "5,01"},
                          {"edt302osnDisable", "100,00"},
                          {"edt302osn", "100,00"},
                          {"edt302pdv", "10,00"},
                          {"edt303osnDisable", "1.120,00"},
                          {"edt303osn", "720,00"},
                          {"edt303pdv", "180,00"},
                          {"edt304osnDisable", "600,00"},
                          {"edt304osn", "600,00"},
                          {"edt304pdv", "150,00"},
                          {"edt305osnDisable", "200,00"},
                          {"edt305osn", "200,00"},
                          {"edt305pdv", "10,00"},
                          {"edt306osnDisable", "100,00"},
                          {"edt306osn", "100,00"},
                          {"edt306pdv", "13,00"},
                          {"edt310osnDisable", "1.000,00"},
                          {"edt310osn", "1.000,00"},
                          {"edt310pdv", "250,00"},
                          {"edt312osnDisable", "80,00"},
                          {"edt312osn", "80,00"},
                          {"edt312pdv", "9,50"},
                          {"edt314osnDisable", "1.100,00"},
                          {"edt314osn", "1.100,00"},
                          {"edt314pdv", "273,00"},
                          {"edt315pdv", "-27,40"},
                          {"edt300osnDisable", "4.400,00"},
                          {"edt300osn", "4.000,20"},
                          {"edt300pdv", "873,11"},
                          {"edt000osn", "5.334,13"},
                          {"edt400pdv", "-242,50"}};
    auto* f = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202301>(kOzujak, kKrajOzujka);
    ASSERT_FALSE(f->cb660->isChecked());
    f->btnPopuniObrazac->click();
    provjeriIznose(f, ozujak, "March 2026, layout 2023.01");
    provjeriIznose(
        [&] {
            auto* n = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>(kOzujak, kKrajOzujka);
            n->btnPopuniObrazac->click();
            return n;
        }(),
        ozujak, "March 2026, layout 2026.01");
}

// April 2026 by collected fees (general ledger, the entity taxed so), worked by hand:
//  sales of position 201 by the share paid in April (payment / invoice total):
//   an invoice of 15.3. of 1.250,00 (1.000,00 + 250,00), 500,00 paid on 10.4.: 0,4, so
//     400,00 / 100,00; 200,00 paid by the other entity's voucher does not count
//   an invoice of 5.4. of 113,02 (100,00 + 13,01 at 13 %), 56,51 paid on the last day and the
//     rest on 1.5.: 0,5, so 50,00 and VAT 6,505 -> 6,51, from VAT 6,505 / 0,13 = 50,038 -> 50,04
//   an invoice of 6.4. of 105,00 (100,00 + 5,00 at 5 %) paid with 150,00 on 16.4.: matched in
//     the ledger, the link closes the invoice's 105,00 and the rest stays open on the payment:
//     1, so 100,00 / 5,00
//   an invoice of 7.4. of 100,00 (40,00 exempt, 60,00 at 0 %) paid in full: I.10 40,00, I.11 60,00
//   an invoice of 3.4. of 250,00 and its credit note of 8.4. matched against each other (a
//     same-side link, not a payment): nothing
//   a credit note of 12.4. of -125,00 (-100,00 / -25,00) refunded on 20.4.: 1, so -100,00 / -25,00
//   an unpaid invoice of 9.4.: nothing
//  sales of position 108: an invoice of 2.4. of 500,00 (300,00 exempt domestic, 200,00 export),
//   250,00 paid: 0,5, so I.8 150,00 and (2023.01) I.9 100,00; from 2026.01 the export counts in
//   full by booking: I.9 200,00
//  EU goods sold on 9.4., unpaid: I.3 800,00 in full
//  the daily turnover of 14.4. (on a 109 account): 80,00 / 20,00 at 25 % and 5,00 at 0 %, in full
//  II.1 100,00 / 100,00 / 5,00; II.2 50,00 / 50,04 / 6,51; II.3 400 - 100 + 80 = 380,00 /
//   380,00 / 95,00
//  purchases of position 301 by the share paid: an invoice of 20.3. of 1.130,00 (1.000,00 +
//   130,00 at 13 %), 565,00 paid on 5.4.: 0,5, III.2 500,00 / 65,00; services on 301 paid in full
//   feed nothing; one paid on 31.3. and an unpaid one of 2.4. feed nothing
//  in full by booking, unpaid: pos 304 400,00 / 100,00 (III.4 = II.4); pos 311 13 % 100,00 / 13,00
//   (III.12 = II.12); pos 314 200,00 / 50,00; pos 315 -10,00
//  I. 800 + 150 + 100 + 40 + 65 = 1.155,00; II. 1.030,00 / 1.030,04 / 219,51;
//  III. 1.200,00 / 1.200,00 / 218,00; 000 2.185,04; IV. 1,51
TEST_F(RedoviNaRubovima, ByCollectedFeesEachInvoiceCountsWithThePartPaidInThePeriod) {
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString ozujski =
        ira(QDate(2026, 3, 15), "201", {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    placanje(QDate(2026, 4, 10), ozujski, "500");
    {
        // A payment booked by the other entity.
        const QString p = stavka(nalog(QDate(2026, 4, 15), izvodi, drugi), {});
        db().Execute("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                     lit(ozujski) + ", " + lit(p) + ", 200, 0, 1)");
    }
    const QString djelomicno = ira(QDate(2026, 4, 5), "201",
                                   {{"UkupanIznos", "113.02"}, {"Osnovica13", "100"}, {"Porez13", "13.01"}});
    placanje(kKrajTravnja, djelomicno, "56.51");
    placanje(QDate(2026, 5, 1), djelomicno, "56.51");
    {
        // Paid too much: the shipped customers' account (1200, position 201) is analytic, so the
        // ledger matches the items by their open amounts.
        const QString kupci = isporuceni("KontniPlan", "Konto = '1200'");
        const QString racun = stavka(nalog(QDate(2026, 4, 6), temeljnica), kupci);
        db().Execute("UPDATE FinancijskoStavke SET Dugovni = 105, Potrazni = 0 WHERE ID = " + lit(racun));
        db().Execute(
            "INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, UkupanIznos, Osnovica5, Porez5) VALUES (" +
            lit(racun) + ", " + lit(knjigaIRA) + ", 105, 100, 5)");
        const QString uplata = stavka(nalog(QDate(2026, 4, 16), izvodi), kupci);
        db().Execute("UPDATE FinancijskoStavke SET Dugovni = 0, Potrazni = 150 WHERE ID = " + lit(uplata));
        ledger::ZatvoriStavku(*korisnik, ledger::Financijsko(), racun, uplata, rtl::Currency(),
                              rtl::Currency::fromInt(105));
    }
    const QString oslobodjeno =
        ira(QDate(2026, 4, 7), "201",
            {{"UkupanIznos", "100"}, {"OslobodjenoOstalo", "40"}, {"VrijednostIsporuke0", "60"}});
    placanje(QDate(2026, 4, 17), oslobodjeno, "100", 1, true);
    const QString stornirani =
        ira(QDate(2026, 4, 3), "201", {{"UkupanIznos", "250"}, {"Osnovica25", "200"}, {"Porez25", "50"}});
    const QString storno =
        ira(QDate(2026, 4, 8), "201", {{"UkupanIznos", "-250"}, {"Osnovica25", "-200"}, {"Porez25", "-50"}});
    db().Execute("INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES (" +
                 lit(stornirani) + ", " + lit(storno) + ", -250, 0, 0)");
    const QString odobrenje =
        ira(QDate(2026, 4, 12), "201", {{"UkupanIznos", "-125"}, {"Osnovica25", "-100"}, {"Porez25", "-25"}});
    placanje(QDate(2026, 4, 20), odobrenje, "-125");
    ira(QDate(2026, 4, 9), "201", {{"UkupanIznos", "625"}, {"Osnovica25", "500"}, {"Porez25", "125"}});
    const QString izvoz =
        ira(QDate(2026, 4, 2), "108",
            {{"UkupanIznos", "500"}, {"OslobodjenoTuzemstvo", "300"}, {"OslobodjenoIzvoz", "200"}});
    placanje(QDate(2026, 4, 21), izvoz, "250");
    ira(QDate(2026, 4, 9), "103", {{"UkupanIznos", "800"}, {"IsporukaDobaraUnutarEU", "800"}});
    red("IRA", QDate(2026, 4, 14), "109", knjigaIRA,
        {{"Osnovica25", "80"}, {"Porez25", "20"}, {"VrijednostIsporuke0", "5"}}, {}, blagajna);

    const QString nabava = ura(QDate(2026, 3, 20), "301",
                               {{"UkupniIznos", "1130"}, {"Osnovica13", "1000"}, {"Pretporez13MSO", "130"}});
    placanje(QDate(2026, 4, 5), nabava, "565", 1, true);
    const QString usluge =
        ura(QDate(2026, 4, 4), "301",
            {{"UkupniIznos", "105"}, {"Osnovica5_Usluge", "100"}, {"Pretporez5MSO_Usluge", "5"}});
    placanje(QDate(2026, 4, 6), usluge, "105", 1, true);
    const QString ozujskaNabava = ura(
        QDate(2026, 3, 2), "301", {{"UkupniIznos", "125"}, {"Osnovica25", "100"}, {"Pretporez25MSO", "25"}});
    placanje(QDate(2026, 3, 31), ozujskaNabava, "125", 1, true);
    ura(QDate(2026, 4, 2), "301", {{"UkupniIznos", "250"}, {"Osnovica25", "200"}, {"Pretporez25MSO", "50"}});
    ura(QDate(2026, 4, 11), "304",
        {{"UkupniIznos", "400"}, {"Osnovica25", "400"}, {"Pretporez25MSO", "100"}});
    ura(QDate(2026, 4, 13), "311", {{"UkupniIznos", "100"}, {"Osnovica13", "100"}, {"Pretporez13MSO", "13"}});
    ura(QDate(2026, 4, 12), "314", {{"UkupniIznos", "200"}, {"Osnovica25", "200"}, {"Pretporez25MSO", "50"}});
    ura(QDate(2026, 4, 28), "315", {{"Pretporez25MSO", "-10"}});

    Polja travanj = {
        {"edt103osn", "800,00"},          {"edt108osn", "150,00"},          {"edt109osn", "100,00"},
        {"edt110osn", "40,00"},           {"edt111osn", "65,00"},           {"edt100osn", "1.155,00"},
        {"edt201osnDisable", "100,00"},   {"edt201osn", "100,00"},          {"edt201pdv", "5,00"},
        {"edt202osnDisable", "50,00"},    {"edt202osn", "50,04"},           {"edt202pdv", "6,51"},
        {"edt203osnDisable", "380,00"},   {"edt203osn", "380,00"},          {"edt203pdv", "95,00"},
        {"edt204osnDisable", "400,00"},   {"edt204osn", "400,00"},          {"edt204pdv", "100,00"},
        {"edt212osnDisable", "100,00"},   {"edt212osn", "100,00"},          {"edt212pdv", "13,00"},
        {"edt200osnDisable", "1.030,00"}, {"edt200osn", "1.030,04"},        {"edt200pdv", "219,51"},
        {"edt302osnDisable", "500,00"},   {"edt302osn", "500,00"},          {"edt302pdv", "65,00"},
        {"edt304osnDisable", "400,00"},   {"edt304osn", "400,00"},          {"edt304pdv", "100,00"},
        {"edt312osnDisable", "100,00"},   {"edt312osn", "100,00"},          {"edt312pdv", "13,00"},
        {"edt314osnDisable", "200,00"},   {"edt314osn", "200,00"},          {"edt314pdv", "50,00"},
        {"edt315pdv", "-10,00"},          {"edt300osnDisable", "1.200,00"}, {"edt300osn", "1.200,00"},
        {"edt300pdv", "218,00"},          {"edt000osn", "2.185,04"},        {"edt400pdv", "1,51"}};
    auto* f = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202301>(kTravanj, kKrajTravnja);
    ASSERT_TRUE(f->cb660->isChecked());
    f->btnPopuniObrazac->click();
    provjeriIznose(f, travanj, "April 2026, layout 2023.01");
    // From 2026.01 on the export counts in full by its booking date.
    for (auto& [k, v] : travanj) {
        if (QLatin1String(k) == "edt109osn")
            v = "200,00";
        if (QLatin1String(k) == "edt100osn")
            v = "1.255,00";
        if (QLatin1String(k) == "edt000osn")
            v = "2.285,04";
    }
    auto* n = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>(kTravanj, kKrajTravnja);
    ASSERT_TRUE(n->cb660->isChecked());
    n->btnPopuniObrazac->click();
    provjeriIznose(n, travanj, "April 2026, layout 2026.01");
}

// The totals follow the texts of the edits: III.15 lowers the input VAT but no base, a larger
// input VAT gives a refund in line IV, line 000 adds the two written totals, VI.1 adds its five
// lines; a fill rewrites section VI in the amount format and leaves line V as typed.
TEST_F(RedoviNaRubovima, TheTotalsAddWhatTheEditsShow) {
    ira(QDate(2026, 3, 10), "201", {{"Osnovica25", "1000"}, {"Porez25", "250"}});
    auto* f = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>(kOzujak, kKrajOzujka);
    f->btnPopuniObrazac->click();
    const struct {
        const char* kontrola;
        const char* unos;
    } unosi[] = {{"edt101osn", "1.234,56"}, {"edt111osn", "0,44"},   {"edt215osn", "99,99"},
                 {"edt215pdv", "25,01"},    {"edt303osn", "800"},    {"edt303pdv", "200"},
                 {"edt314osn", "1.000,00"}, {"edt314pdv", "250,00"}, {"edt315pdv", "-125,50"},
                 {"edt611", "1.000"},       {"edt612", "250,5"},     {"edt620", "7"}};
    for (const auto& u : unosi)
        upisi(f, u.kontrola, u.unos);
    // Worked by hand:
    //  I.   1.234,56 + 0,44 = 1.235,00
    //  II.  booked 1.000,00; base 1.000,00 + 99,99 = 1.099,99; VAT 250,00 + 25,01 = 275,01
    //  III. booked 0,00 (typing changes no booked base); base 800 + 1.000 = 1.800,00 (III.15 has
    //       none); VAT 200 + 250 - 125,50 = 324,50
    //  000  1.235,00 + 1.099,99 = 2.334,99; IV. 275,01 - 324,50 = -49,49 (a refund)
    //  VI.1 1.000,00 + 250,50 = 1.250,50
    const Polja ocekivano = {{"edt100osn", "1.235,00"},    {"edt200osnDisable", "1.000,00"},
                             {"edt200osn", "1.099,99"},    {"edt200pdv", "275,01"},
                             {"edt300osnDisable", "0,00"}, {"edt300osn", "1.800,00"},
                             {"edt300pdv", "324,50"},      {"edt000osn", "2.334,99"},
                             {"edt400pdv", "-49,49"},      {"edt610", "1.250,50"}};
    for (const auto& [k, v] : ocekivano)
        EXPECT_EQ(polje(f, k), v) << k;
    EXPECT_TRUE(f->rucnoMijenjano);

    // A fill: the amounts of the books again, section VI kept in the amount format, line V as
    // typed, no hand entry.
    f->Polje("edt500")->setText("35");
    f->Polje("edt630")->setText("");
    f->btnPopuniObrazac->click();
    EXPECT_FALSE(f->rucnoMijenjano);
    const Polja poPunjenju = {{"edt101osn", "0,00"},   {"edt303pdv", "0,00"},   {"edt315pdv", "0,00"},
                              {"edt203pdv", "250,00"}, {"edt400pdv", "250,00"}, {"edt611", "1.000,00"},
                              {"edt612", "250,50"},    {"edt613", "0,00"},      {"edt620", "7,00"},
                              {"edt630", "0,00"},      {"edt610", "1.250,50"},  {"edt500", "35"}};
    for (const auto& [k, v] : poPunjenju)
        EXPECT_EQ(polje(f, k), v) << k;
}

// The box of line VI.6 asks before it fills: answered No, it stays as clicked and no amount
// changes; answered Yes, the form fills by collected fees without the bank-statement check.
TEST_F(RedoviNaRubovima, TheCashAccountingBoxFillsOnlyWhenTheUserSaysYes) {
    const QString racun =
        ira(QDate(2026, 3, 10), "201", {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    placanje(QDate(2026, 3, 20), racun, "625");
    const QString z7 = nalog(QDate(2026, 3, 10), izvodi);
    const QString z8 = nalog(QDate(2026, 3, 9), izvodi);
    db().Execute("UPDATE FinancijskoZaglavlja SET Broj = 7 WHERE ID = " + lit(z7));
    db().Execute("UPDATE FinancijskoZaglavlja SET Broj = 8 WHERE ID = " + lit(z8));
    auto* f = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>(kOzujak, kKrajOzujka);
    f->btnPopuniObrazac->click();
    ASSERT_EQ(polje(f, "edt203pdv"), "250,00"); // by invoices: the whole invoice
    dialogs.clear();
    dialogs.answer(QMessageBox::No, "Želite popuniti obrazac?");
    f->cb660->click();
    EXPECT_TRUE(f->cb660->isChecked());
    EXPECT_EQ(polje(f, "edt203pdv"), "250,00");
    EXPECT_EQ(dialogs.shown().size(), 1);
    dialogs.clear();
    dialogs.answer(QMessageBox::Yes, "Želite popuniti obrazac?");
    f->cb660->click(); // cleared again: by invoices
    EXPECT_FALSE(f->cb660->isChecked());
    dialogs.answer(QMessageBox::Yes, "Želite popuniti obrazac?");
    f->cb660->click();
    ASSERT_TRUE(f->cb660->isChecked());
    // Half of the invoice is paid: 500,00 / 125,00.
    EXPECT_EQ(polje(f, "edt203osnDisable"), "500,00");
    EXPECT_EQ(polje(f, "edt203pdv"), "125,00");
    EXPECT_EQ(polje(f, "edt400pdv"), "125,00");
    for (const auto& s : dialogs.shown())
        EXPECT_FALSE(s.text.startsWith("Provjerite datume")) << s.text.toStdString();
}

// A fill by collected fees that the database refuses at the received invoices, after the issued
// ones were read: the message names the query, the edits keep the last fill and the hand entry,
// and the next fill, once the book can be read, starts again from nothing.
TEST_F(RedoviNaRubovima, AFillByCollectedFeesRefusedHalfWayChangesNoEdit) {
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " + lit(ro));
    const QString racun =
        ira(QDate(2026, 3, 10), "201", {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    placanje(QDate(2026, 3, 20), racun, "1250");
    const QString nabava = ura(QDate(2026, 3, 11), "301",
                               {{"UkupniIznos", "125"}, {"Osnovica25", "100"}, {"Pretporez25MSO", "25"}});
    placanje(QDate(2026, 3, 21), nabava, "125", 1, true);
    auto* f = otvoren<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>(kOzujak, kKrajOzujka);
    ASSERT_TRUE(f->cb660->isChecked());
    f->btnPopuniObrazac->click();
    ASSERT_EQ(polje(f, "edt400pdv"), "225,00");
    upisi(f, "edt208pdv", "3,00");
    // More paid since: the issued invoice's rows would change, but the received book is refused.
    placanje(
        QDate(2026, 3, 25),
        ira(QDate(2026, 3, 24), "201", {{"UkupanIznos", "125"}, {"Osnovica25", "100"}, {"Porez25", "25"}}),
        "125");
    testsupport::connOwner().Execute("REVOKE SELECT ON FinancijskoURA FROM welmo_program");
    struct Vrati {
        ~Vrati() { testsupport::connOwner().Execute("GRANT SELECT ON FinancijskoURA TO welmo_program"); }
    } vrati;
    dialogs.clear();
    f->btnPopuniObrazac->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("Greška u dohvatu podataka.\r\n\r\n"))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains("FROM FinancijskoURA B"));
    const Polja neizmijenjeno = {{"edt203osnDisable", "1.000,00"}, {"edt203pdv", "250,00"},
                                 {"edt303pdv", "25,00"},           {"edt208pdv", "3,00"},
                                 {"edt200pdv", "253,00"},          {"edt400pdv", "228,00"}};
    for (const auto& [k, v] : neizmijenjeno)
        EXPECT_EQ(polje(f, k), v) << k;
    EXPECT_TRUE(f->rucnoMijenjano);
    EXPECT_FALSE(f->upisIzBaze);
    testsupport::connOwner().Execute("GRANT SELECT ON FinancijskoURA TO welmo_program");
    f->btnPopuniObrazac->click();
    EXPECT_EQ(polje(f, "edt203pdv"), "275,00");
    EXPECT_EQ(polje(f, "edt208pdv"), "0,00");
    EXPECT_EQ(polje(f, "edt400pdv"), "250,00");
    EXPECT_FALSE(f->rucnoMijenjano);
}
