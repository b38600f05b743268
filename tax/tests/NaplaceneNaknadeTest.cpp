// Taxation by collected fees: the domestic sales and purchases count with the share paid in
// the period, over an invoice paid in two periods; EU, reverse-charge and import amounts and
// the daily turnover count in full by their booking date; exports by payment in the 2023
// layout and by booking from 2026 on. The general ledger and the craftsmen's books.
#include "KnjigePDV.h"

#include "framework/TCalcEdit.h"
#include "framework/TKWDateEdit.h"
#include "ledger/Uparivanje.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202301.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"

#include <QCheckBox>
#include <QPushButton>

using namespace taxtest;
using tax::TfrmObrazacPDV;

namespace {

// The form of a month with one invoice of 1.000,00 and 250,00 of VAT at 25 % counted in it.
const Polja kRacun1000Uz25 = {{"edt203osnDisable", "1.000,00"}, {"edt203osn", "1.000,00"},
                              {"edt203pdv", "250,00"},          {"edt200osnDisable", "1.000,00"},
                              {"edt200osn", "1.000,00"},        {"edt200pdv", "250,00"},
                              {"edt000osn", "1.000,00"},        {"edt400pdv", "250,00"}};

// The month in which the remaining 0,6 of that invoice is paid: 600,00 and 150,00.
const Polja kOstatak600Uz25 = {{"edt203osnDisable", "600,00"}, {"edt203osn", "600,00"},
                               {"edt203pdv", "150,00"},        {"edt200osnDisable", "600,00"},
                               {"edt200osn", "600,00"},        {"edt200pdv", "150,00"},
                               {"edt000osn", "600,00"},        {"edt400pdv", "150,00"}};

class NaplaceneNaknade : public KnjigePDV {
protected:
    void SetUp() override {
        KnjigePDV::SetUp();
        db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 1 WHERE ID = " +
                     lit(ro));
    }

    template <class F> F* popuni(const QString& modul, const QDate& od) {
        F* f = otvori(new F(nullptr, modul, "PDV"));
        f->dtpDatumOd->SetDate(od);
        f->dtpDatumDo->SetDate(od.addMonths(1).addDays(-1));
        f->PodesiZaObracunPremaNaplacenimNaknadama();
        EXPECT_TRUE(f->cb660->isChecked());
        f->btnPopuniObrazac->click();
        return f;
    }
};

} // namespace

TEST_F(NaplaceneNaknade, TheGeneralLedgerCountsThePaidShareInEachPeriodOfPayment) {
    const QString prosinac = ira(QDate(2025, 12, 10), "201",
                                 {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    placanje(QDate(2026, 1, 15), prosinac, "500");
    placanje(QDate(2026, 2, 3), prosinac, "750", 1, true); // the link the other way round
    placanje(QDate(2026, 1, 16), prosinac, "100", 0);      // not a closing that counts
    const QString sijecanj = ira(QDate(2026, 1, 20), "201",
                                 {{"UkupanIznos", "124.99"}, {"Osnovica25", "100"}, {"Porez25", "24.99"}});
    placanje(QDate(2026, 1, 31), sijecanj, "124.99");
    ira(QDate(2026, 1, 21), "201",
        {{"UkupanIznos", "1000"}, {"Osnovica25", "800"}, {"Porez25", "200"}}); // unpaid
    const QString nula =
        ira(QDate(2026, 1, 22), "201", {{"UkupanIznos", "0"}, {"Osnovica25", "10"}, {"Porez25", "2.5"}});
    placanje(QDate(2026, 1, 22), nula, "10"); // no total to take a share of: left out
    ira(QDate(2026, 1, 5), "103", {{"IsporukaDobaraUnutarEU", "700"}});
    ira(QDate(2026, 1, 6), "108", {{"UkupanIznos", "300"}, {"OslobodjenoIzvoz", "300"}}); // export, unpaid
    red("IRA", QDate(2026, 1, 7), "201", knjigaIRA, {{"Osnovica5", "200"}, {"Porez5", "10"}}, {}, blagajna);
    const QString nabava = ura(QDate(2025, 12, 5), "301",
                               {{"UkupniIznos", "625"}, {"Osnovica25", "500"}, {"Pretporez25MSO", "125"}});
    placanje(QDate(2026, 1, 20), nabava, "250", 1, true);
    ura(QDate(2026, 1, 8), "305", {{"UkupniIznos", "500"}, {"Osnovica25", "400"}, {"Pretporez25MSO", "100"}});

    // January: 0,4 of the December invoice and the whole of January's (24,99 from VAT 99,96).
    const Polja sijecanj2026 = {
        {"edt103osn", "700,00"},          {"edt109osn", "300,00"},   {"edt100osn", "1.000,00"},
        {"edt201osnDisable", "200,00"},   {"edt201osn", "200,00"},   {"edt201pdv", "10,00"},
        {"edt203osnDisable", "500,00"},   {"edt203osn", "499,96"},   {"edt203pdv", "124,99"},
        {"edt207osnDisable", "400,00"},   {"edt207osn", "400,00"},   {"edt207pdv", "100,00"},
        {"edt200osnDisable", "1.100,00"}, {"edt200osn", "1.099,96"}, {"edt200pdv", "234,99"},
        {"edt303osnDisable", "200,00"},   {"edt303osn", "200,00"},   {"edt303pdv", "50,00"},
        {"edt307osnDisable", "400,00"},   {"edt307osn", "400,00"},   {"edt307pdv", "100,00"},
        {"edt300osnDisable", "600,00"},   {"edt300osn", "600,00"},   {"edt300pdv", "150,00"},
        {"edt000osn", "2.099,96"},        {"edt400pdv", "84,99"}};
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Financijsko knjigovodstvo", QDate(2026, 1, 1)),
        sijecanj2026, "January 2026");
    // February: the remaining 0,6 of the December invoice.
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Financijsko knjigovodstvo", QDate(2026, 2, 1)),
        kOstatak600Uz25, "February 2026");
    // December: booked, not yet paid.
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Financijsko knjigovodstvo", QDate(2025, 12, 1)),
        {}, "December 2025");
    // In the 2023 layout the unpaid export does not count.
    Polja stari = sijecanj2026;
    for (auto& [k, v] : stari) {
        if (QLatin1String(k) == "edt109osn")
            v = "0,00";
        if (QLatin1String(k) == "edt100osn")
            v = "700,00";
        if (QLatin1String(k) == "edt000osn")
            v = "1.799,96";
    }
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202301>("Financijsko knjigovodstvo", QDate(2026, 1, 1)),
        stari, "January 2026, layout 2023.01");
}

// The bookkeeper matches in the general ledger: the invoice of 1.000,00 + 250,00 with its
// payment in full, and a second invoice of 320,00 + 80,00 with the credit note that cancels it.
// Worked by hand: the paid share of the first invoice is 1.250 / 1.250 = 1, so line II.3 holds
// its 1.000,00 and 250,00; the credit note is no payment, so neither it nor the invoice it
// cancels counts as collected.
TEST_F(NaplaceneNaknade, APaymentMatchedInTheLedgerIsCollectedAndACreditNoteIsNot) {
    // The customers' account of the position is the shipped 1200, analytic: its items are open
    // by their amounts.
    ASSERT_EQ(tekst("SELECT v.Naziv || ' ' || k.PDVPozicija_v201401 FROM KontniPlan k JOIN VrsteKonta v ON "
                    "v.ID = k.VrstaKontaID WHERE k.Konto = '1200'"),
              "Analitički 201");
    konta["Financijsko201"] = isporuceni("KontniPlan", "Konto = '1200'");
    const auto iznosi = [](const QString& stavkaID, const char* dugovni, const char* potrazni) {
        db().Execute(QString("UPDATE FinancijskoStavke SET Dugovni = %1, Potrazni = %2 WHERE ID = ")
                         .arg(dugovni, potrazni) +
                     lit(stavkaID));
    };
    const QString racun =
        ira(QDate(2026, 1, 10), "201", {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    iznosi(racun, "1250", "0");
    const QString stornirani =
        ira(QDate(2026, 1, 12), "201", {{"UkupanIznos", "400"}, {"Osnovica25", "320"}, {"Porez25", "80"}});
    iznosi(stornirani, "400", "0");
    const QString odobrenje =
        ira(QDate(2026, 1, 20), "201", {{"UkupanIznos", "-400"}, {"Osnovica25", "-320"}, {"Porez25", "-80"}});
    iznosi(odobrenje, "-400", "0");
    const QString uplata = stavka(nalog(QDate(2026, 1, 25), izvodi), konto("201"));
    iznosi(uplata, "0", "1250");

    ledger::ZatvoriStavku(*korisnik, ledger::Financijsko(), racun, uplata, rtl::Currency(),
                          rtl::Currency::fromInt(1250));
    ledger::ZatvoriStavku(*korisnik, ledger::Financijsko(), stornirani, odobrenje,
                          rtl::Currency::fromInt(-400), rtl::Currency());

    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Financijsko knjigovodstvo", QDate(2026, 1, 1)),
        kRacun1000Uz25, "January 2026");
}

TEST_F(NaplaceneNaknade, TheCraftsmenCountPaymentsOfTheirReceiptsBook) {
    knjigovodstvo("Obrtnici");
    const QString kpi = knjigaVrste("KPI");
    const QString tem = knjigaVrste("TEM");
    const QString bla = knjigaVrste("BLA");
    const auto uKnjigu = [](const QString& stavkaID, const QString& knjigaID) {
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(stavkaID) + ", " +
                     lit(knjigaID) + ")");
    };
    const QString racun = ira(QDate(2025, 12, 10), "201",
                              {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    uKnjigu(placanje(QDate(2026, 1, 15), racun, "500"), kpi);
    uKnjigu(placanje(QDate(2026, 1, 16), racun, "250"), tem); // a book of kind TEM: no payment
    placanje(QDate(2026, 1, 17), racun, "250");               // not in the receipts book
    uKnjigu(placanje(QDate(2026, 2, 2), racun, "750", 0, true), kpi);
    red("IRA", QDate(2026, 1, 7), "109", bla, {{"Osnovica13", "100"}, {"Porez13", "13"}});
    const Polja sijecanj = {{"edt202osnDisable", "100,00"}, {"edt202osn", "100,00"}, {"edt202pdv", "13,00"},
                            {"edt203osnDisable", "400,00"}, {"edt203osn", "400,00"}, {"edt203pdv", "100,00"},
                            {"edt200osnDisable", "500,00"}, {"edt200osn", "500,00"}, {"edt200pdv", "113,00"},
                            {"edt000osn", "500,00"},        {"edt400pdv", "113,00"}};
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Knjigovodstvo obrtnika", QDate(2026, 1, 1)),
        sijecanj, "January 2026");
    // The craftsmen's links count whatever their Iks.
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Knjigovodstvo obrtnika", QDate(2026, 2, 1)),
        kOstatak600Uz25, "February 2026");
}

TEST_F(NaplaceneNaknade, TheCraftsmensPaidInvoiceOfABookKeptOutOfTheReturnCountsNowhere) {
    knjigovodstvo("Obrtnici");
    const QString kpi = knjigaVrste("KPI");
    const auto uKnjigu = [](const QString& stavkaID, const QString& knjigaID) {
        db().Execute("INSERT INTO ObrtniciKPI (StavkaID, KnjigaID) VALUES (" + lit(stavkaID) + ", " +
                     lit(knjigaID) + ")");
    };
    // Both invoices paid in January through the receipts book; the first is in the book marked
    // "Ne ulazi u PDV obrazac".
    const QString izvan = red("IRA", QDate(2025, 12, 10), "201", knjigaIzvan,
                              {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    uKnjigu(placanje(QDate(2026, 1, 15), izvan, "1250"), kpi);
    const QString racun =
        ira(QDate(2025, 12, 11), "201", {{"UkupanIznos", "625"}, {"Osnovica25", "500"}, {"Porez25", "125"}});
    uKnjigu(placanje(QDate(2026, 1, 16), racun, "250"), kpi);
    // Only 0,4 of the second invoice: 200,00 and 50,00.
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Knjigovodstvo obrtnika", QDate(2026, 1, 1)),
        {{"edt203osnDisable", "200,00"},
         {"edt203osn", "200,00"},
         {"edt203pdv", "50,00"},
         {"edt200osnDisable", "200,00"},
         {"edt200osn", "200,00"},
         {"edt200pdv", "50,00"},
         {"edt000osn", "200,00"},
         {"edt400pdv", "50,00"}},
        "January 2026");
    // Alone, the kept-out invoice leaves line II.3 at 0,00.
    db().Execute(
        "DELETE FROM ObrtniciKPI WHERE StavkaID IN (SELECT P.ID FROM ObrtniciStavke P JOIN ObrtniciVeze V "
        "ON V.Stavka2ID = P.ID WHERE V.Stavka1ID = " +
        lit(racun) + ")");
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Knjigovodstvo obrtnika", QDate(2026, 1, 1)), {},
        "January 2026, the kept-out invoice alone");
}

TEST_F(NaplaceneNaknade, WithoutTheBoxTheCraftsmenAreWarnedAndFilledByInvoices) {
    db().Execute("UPDATE RadneOrganizacije SET ObracunPremaNaplacenimNaknadama = 0 WHERE ID = " + lit(ro));
    knjigovodstvo("Obrtnici");
    ira(QDate(2026, 1, 10), "201", {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}});
    auto* f =
        otvori(new tax::TfrmZajednickiIspis_ObrazacPDV_v202601(nullptr, "Knjigovodstvo obrtnika", "PDV"));
    f->dtpDatumOd->SetDate(QDate(2026, 1, 1));
    f->dtpDatumDo->SetDate(QDate(2026, 1, 31));
    f->PodesiZaObracunPremaNaplacenimNaknadama();
    dialogs.clear();
    f->btnPopuniObrazac->click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().first().text,
              "UPOZORENJE - PAZITE!\r\n\r\nPDV Obrazac se generira prema izdanim / primljenim računima");
    EXPECT_EQ(f->Polje("edt203pdv")->text(), "250,00");
}

TEST_F(NaplaceneNaknade, TheNonProfitLedgerFillsByInvoicesWhateverTheBox) {
    knjigovodstvo("Neprofitno");
    ira(QDate(2026, 1, 10), "201",
        {{"UkupanIznos", "1250"}, {"Osnovica25", "1000"}, {"Porez25", "250"}}); // unpaid
    provjeriIznose(
        popuni<tax::TfrmZajednickiIspis_ObrazacPDV_v202601>("Neprofitno knjigovodstvo", QDate(2026, 1, 1)),
        kRacun1000Uz25, "January 2026, non-profit");
}
