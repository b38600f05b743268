/*
 * Adapts the general stock document form to notes that bring a unit's own products into stock at
 * selling prices. The constructor binds the item boxes to the selling fields and gives the goods
 * lookup its own query with stock figures. After that, choosing goods fills the line in
 * promjenaRobe, while a typed figure goes through the handlers of vratiHandlereStavki to
 * Preracunaj, which derives the rest of the line from it. Go is the switch between them: while it
 * is false, writes to those figures start no rule. Posting and the issue notes work from the
 * header's ID and then read the headers again.
 */
#include "goods/proizvodnja/TfrmProizvodnjaPredatnice.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Cijene.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/UvjetiRobe.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/proizvodnja/CijeneStavkePredatnice.h"
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"
#include "goods/proizvodnja/IzdatniceIzSastavnica.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "platform/ado/TADOQuery.h"

#include <QAction>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <cmath>
#include <optional>

namespace goods::proizvodnja {

using framework::ShowMessage;

namespace {

// What sets this form apart from the other stock documents is handed to the base constructor as
// this profile. mnuKnjiziUFinancijskoClick tests for the same class text, so the two must be
// changed together.
skladiste::ProfilKnjizenja profilPredatnica() {
    skladiste::ProfilKnjizenja p;
    p.klase = {QStringLiteral("Primke proizvodnje")};
    p.postavke = QStringLiteral("ProizvodnjaPostavke");
    p.zadanaJedinica = QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Proizvodnja");
    return p;
}

// An empty id becomes an invalid QVariant, which stands for NULL. The queries here cast their
// parameter to uuid, and the server refuses an empty string in such a cast, while NULL passes and
// matches no row.
QVariant guidPredatnice(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

} // namespace

TfrmProizvodnjaPredatnice::TfrmProizvodnjaPredatnice(QWidget* owner, const QString& modul,
                                                     const QString& vrijednostFiltera)
    : skladiste::TfrmSkladisnoKnjizenje(owner, modul, vrijednostFiltera, profilPredatnica()) {
    setObjectName(QStringLiteral("frmProizvodnjaPredatnice"));
    SetCaption(modul + QStringLiteral(" - Predatnice"));
    // The item's figures are the selling side: net and gross price and amount.
    QString stavke = qStavke->SQL.Text();
    // The new columns are put in by replacing an exact piece of the base's SELECT.
    // QString::replace does nothing when that piece is not found, so a change to the base's FROM
    // clause, even in its spacing, would leave the four selling fields out of the query and the
    // boxes bound below without a field.
    stavke.replace(
        QStringLiteral(" FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r"),
        QStringLiteral(", s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa, s.ProdajnaCijenaSPDVom, "
                       "s.ProdajniIznosSPDVom FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r"));
    qStavke->SQL.SetText(stavke);
    // The boxes keep the names they have in the base but show the selling fields. Code that writes
    // the Ulazna... or Ulazni... counterparts of these four fields does not change what the user
    // sees in them.
    dbeCijenaBezPDVa->SetDataField(QStringLiteral("ProdajnaCijenaBezPDVa"));
    dbeIznosBezPDVa->SetDataField(QStringLiteral("ProdajniIznosBezPDVa"));
    dbeCijenaSPDVom->SetDataField(QStringLiteral("ProdajnaCijenaSPDVom"));
    dbeIznosSPDVom->SetDataField(QStringLiteral("ProdajniIznosSPDVom"));
    for (QWidget* w :
         {static_cast<QWidget*>(dbePDVCijena), static_cast<QWidget*>(dbePDVIznos),
          static_cast<QWidget*>(dbeNabavnaCijena), static_cast<QWidget*>(dbeNabavnaCijenaIznos)}) {
        // A box in a form layout has its label as a separate widget, so hiding the box alone would
        // leave the caption standing.
        w->setVisible(false);
        if (auto* forma = qobject_cast<QFormLayout*>(w->parentWidget()->layout()))
            if (QWidget* natpis = forma->labelForField(w))
                natpis->setVisible(false);
    }
    // The rate comes from the chosen goods and the document's date in promjenaRobe, so it is shown
    // but not typed.
    dbePDVPosto->setReadOnly(true);
    mnuGenerirajIzdatnicuTemeljemSastavnica =
        mnuKnjizi->addAction(QStringLiteral("Generiraj izdatnice temeljem sastavnica"));
    mnuGenerirajIzdatnicuTemeljemSastavnica->setObjectName(
        QStringLiteral("mnuGenerirajIzdatnicuTemeljemSastavnica"));
    mnuGenerirajIzdatnicuTemeljemSastavnica->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    framework::On(mnuGenerirajIzdatnicuTemeljemSastavnica, &QAction::triggered, this,
                  [this] { mnuGenerirajIzdatnicuTemeljemSastavnicaClick(); });
    // Only products and semi-products are handed over.
    if (auto* roba = dynamic_cast<ado::TADOQuery*>(leRobaNaziv->LookupDataSet)) {
        // The list is closed while its SQL and handlers are replaced, and opened again at the end
        // if it was open before. BeforeOpen must be in place by then, because it supplies the
        // parameters of the new query.
        const bool otvoren = roba->Active();
        roba->Close();
        // Beside each product its stock in the header's unit ("U posl. jed.") and in the entity ("Ukupno"),
        // over the year of the header's date (and the one before when the entity counts it).
        roba->SQL.SetText(QStringLiteral(
            "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode, CAST(round(ISNULL(st.Veleprodaja, "
            "0), 4) AS double precision) AS Veleprodaja, CAST(round(ISNULL(st.Stanje, 0), 4) AS double "
            "precision) AS Stanje FROM FakturiranjeRoba r LEFT JOIN LATERAL (SELECT sum(f.Stanje) AS Stanje, "
            "sum(CASE WHEN f.PoslovnaJedinicaID = CAST(:pj AS uuid) THEN f.Stanje END) AS Veleprodaja FROM "
            "FakturiranjeStanje f WHERE f.RadnaOrganizacijaID = :ro AND f.RobaID = r.ID AND (f.Godina = "
            ":godina OR (:prethodna = 1 AND f.Godina = :godina - 1))) st ON true WHERE (ISNULL(r.Proizvod, "
            "0) "
            "= 1 OR ISNULL(r.Poluproizvod, 0) = 1) AND EXISTS (SELECT 1 FROM RadneOrganizacije o WHERE o.ID "
            "= "
            ":ro) ORDER BY r.Naziv"));
        // The handler already on the list is kept and called first. The new one sets pj, godina
        // and prethodna but not ro, so replacing the old handler outright would drop whatever it
        // prepares for the query.
        const ado::TDataSetNotifyEvent zaTvrtku = roba->BeforeOpen;
        roba->BeforeOpen = [this, zaTvrtku](ado::TDataSet& d) {
            if (zaTvrtku)
                zaTvrtku(d);
            // With no header row the unit is NULL, so the CASE in the query matches nothing and
            // the stock in the unit comes out as 0, while the total is still summed for the
            // current year.
            const bool zaglavlje = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
            auto& p = static_cast<ado::TADOQuery&>(d).Parameters;
            p.ParamByName("pj").SetValue(guidPredatnice(
                zaglavlje ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString() : QString()));
            p.ParamByName("godina").SetValue(zaglavlje
                                                 ? qZaglavlja->FieldByName("Datum").AsDateTime().date().year()
                                                 : QDate::currentDate().year());
            // With a header dated 15 March 2024 godina is 2024. If the entity's setting reads
            // "True", prethodna is 1 and the stock rows of 2023 and 2024 are added together; with
            // any other value the sum covers 2024 alone.
            p.ParamByName("prethodna")
                .SetValue(framework::dokumentServisi().PodatakRadneOrganizacije(
                              QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")) == QLatin1String("True")
                              ? 1
                              : 0);
        };
        // Captions and formats belong to the fields of the open list, so they are set again after
        // each opening, including those made by osvjeziStanjaRobe.
        roba->AfterOpen = [](ado::TDataSet& d) {
            for (const auto& [f, natpis] : {std::pair{"Veleprodaja", "U posl. jed."}, {"Stanje", "Ukupno"}}) {
                ado::TField& polje = d.FieldByName(QLatin1String(f));
                polje.SetDisplayLabel(QString::fromUtf8(natpis));
                polje.SetDisplayFormat(QStringLiteral("###,###,###,##0.000"));
            }
        };
        if (otvoren)
            roba->Open();
    }
}

// Closing and opening makes BeforeOpen run again, and that is what brings in the unit and year of
// the current header. A list that is not open is left alone: it takes the same parameters whenever
// it is opened.
void TfrmProizvodnjaPredatnice::osvjeziStanjaRobe() {
    ado::TDataSet* roba = leRobaNaziv->LookupDataSet;
    if (!roba || !roba->Active())
        return;
    roba->Close();
    roba->Open();
}

// The goods list is read again before the base handler runs, so that anything done there with the
// lookup already finds the rows of the current header. qStavkeAfterEdit keeps the same order.
void TfrmProizvodnjaPredatnice::qStavkeAfterInsert(ado::TDataSet& d) {
    osvjeziStanjaRobe();
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterInsert(d);
}

void TfrmProizvodnjaPredatnice::qStavkeAfterEdit(ado::TDataSet& d) {
    osvjeziStanjaRobe();
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterEdit(d);
}

// The base sets up the form first and this method then overrides parts of it, so the order of the
// two matters. The item columns can be reached only while the items are open, whereas the two menu
// entries are switched off in either case.
void TfrmProizvodnjaPredatnice::PrilagodiFormuVrstiDokumenta() {
    skladiste::TfrmSkladisnoKnjizenje::PrilagodiFormuVrstiDokumenta();
    // The item list: line, goods, quantity, price, discount and the gross amount.
    if (qStavke->Active()) {
        for (const char* f : {"UlazniIznos", "UlazniIznosSPDVom", "UlazniIznosBezPDVa", "UlaznaCijenaSPDVom",
                              "UlaznaCijenaBezPDVa", "UlaznaNabavnaCijena", "UlaznaNabavnaCijenaIznos",
                              "UlazniRabatCijena", "UlazniRabatIznos", "UlaznaPDVCijena", "UlazniPDVIznos",
                              "ProdajnaCijenaBezPDVa", "ProdajniIznosBezPDVa", "ProdajnaCijenaSPDVom"})
            qStavke->FieldByName(QLatin1String(f)).SetVisible(false);
        for (const auto& [f, natpis] : {std::pair{"Roba", "Roba/Proizvod"},
                                        {"UlaznaKolicina", "Količina"},
                                        {"UlaznaCijena", "Cijena"},
                                        {"UlazniRabatPosto", "Rabat %"},
                                        {"ProdajniIznosSPDVom", "Iznos"}}) {
            ado::TField& polje = qStavke->FieldByName(QLatin1String(f));
            polje.SetVisible(true);
            polje.SetDisplayLabel(QString::fromUtf8(natpis));
        }
        for (const char* f : {"UlaznaKolicina", "UlaznaCijena", "UlazniRabatPosto", "ProdajniIznosSPDVom"})
            qStavke->FieldByName(QLatin1String(f)).SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
    }
    mnuGenerirajInternuPrimku->setEnabled(false);
    mnuGenerirajDokumentProdaje->setEnabled(false);
}

// Gives the item fields the rules of this form, in which the field that was changed decides the
// rule. FieldByName needs an open dataset, hence the early return.
void TfrmProizvodnjaPredatnice::vratiHandlereStavki() {
    if (!qStavke->Active())
        return;
    // Makes a handler that remembers its rule by value but looks at Go and at the edit state when
    // the change happens. Without the test of Go, the fields written by Preracunaj would each
    // start another recalculation.
    const auto pravilo = [this](Promjena p) {
        return [this, p](ado::TField&) {
            if (Go && ado::InEditModes(qStavke->State()))
                Preracunaj(p);
        };
    };
    // Quantity, price and discount percentage share one rule, because each of them leaves the
    // price as the starting point of the line.
    for (const char* f : {"UlaznaKolicina", "UlaznaCijena", "UlazniRabatPosto"})
        qStavke->FieldByName(QLatin1String(f)).OnChange = pravilo(Promjena::Cijena);
    qStavke->FieldByName("UlazniRabatCijena").OnChange = pravilo(Promjena::RabatCijena);
    qStavke->FieldByName("UlazniRabatIznos").OnChange = pravilo(Promjena::RabatIznos);
    qStavke->FieldByName("ProdajnaCijenaBezPDVa").OnChange = pravilo(Promjena::CijenaBezPDVa);
    qStavke->FieldByName("ProdajnaCijenaSPDVom").OnChange = pravilo(Promjena::CijenaSPDVom);
    qStavke->FieldByName("ProdajniIznosBezPDVa").OnChange = pravilo(Promjena::IznosBezPDVa);
    qStavke->FieldByName("ProdajniIznosSPDVom").OnChange = pravilo(Promjena::IznosSPDVom);
    // These fields get no rule. Clearing the handler also removes one set earlier, so that a
    // change in them cannot start a calculation on the input side.
    for (const char* f : {"UlaznaCijenaBezPDVa", "UlaznaCijenaSPDVom", "UlazniIznosBezPDVa",
                          "UlazniIznosSPDVom", "PorezNaDodanuVrijednostPosto", "UlazniIznos"})
        qStavke->FieldByName(QLatin1String(f)).OnChange = nullptr;
    // This handler does not look at Go; promjenaRobe tests the edit state itself. The stock is
    // shown after the line has been filled for the new goods.
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) {
        promjenaRobe();
        prikaziStanje();
    };
}

// Copies the line into s, lets the rule for the changed figure work on it, and writes the results
// back with the handlers silenced. Apart from a newly typed price, nothing reaches the fields
// before the rule has finished.
void TfrmProizvodnjaPredatnice::Preracunaj(Promjena p) {
    auto f = [this](const char* n) -> ado::TField& { return qStavke->FieldByName(QLatin1String(n)); };
    StavkaPredatnice s;
    // The price box is the typed price.
    long double c = 0;
    // The box counts only if the user typed in it (isModified) and its number differs from the
    // field. With Go true this write fires the field's own handler and so runs the whole rule in a
    // nested call. There the field already equals the box, so it is not written again, and the
    // outer call then ends at the unchanged-line test below.
    if (p == Promjena::Cijena &&
        skladiste::PravilaSkladisnogDokumenta::CijenaIzTeksta(edtCijena->text(), c) &&
        f("UlaznaCijena").AsFloat() != static_cast<double>(c) && edtCijena->isModified())
        f("UlaznaCijena").SetAsFloat(static_cast<double>(c));
    s.Q = f("UlaznaKolicina").AsFloat();
    s.C = f("UlaznaCijena").AsFloat();
    s.R = f("UlazniRabatPosto").AsFloat();
    s.Rc = f("UlazniRabatCijena").AsFloat();
    s.Ri = f("UlazniRabatIznos").AsFloat();
    s.N = f("ProdajnaCijenaBezPDVa").AsFloat();
    s.Ni = f("ProdajniIznosBezPDVa").AsFloat();
    s.B = f("ProdajnaCijenaSPDVom").AsFloat();
    s.Bi = f("ProdajniIznosSPDVom").AsFloat();
    s.P = f("PorezNaDodanuVrijednostPosto").AsFloat();
    // The save recomputes the line from its price: a line whose quantity, price and discount are
    // those the last rule left (the discount as stored) stays as that rule made it.
    const QString stavka = f("ID").AsString();
    // The ID is compared too, so a new line with the same figures is still calculated. The
    // tolerance for the discount is half a unit of the fourth decimal: 12.34567 left by a rule and
    // read back as 12.3457 differs by 0.00003 and counts as unchanged. Without this test a line
    // made from a typed amount could get another amount, worked out again from the rounded
    // discount.
    if (p == Promjena::Cijena && stavka == zadnjaStavka_ && std::fabs(s.Q - zadnja_.Q) < 1e-9L &&
        std::fabs(s.C - zadnja_.C) < 1e-9L && std::fabs(s.R - zadnja_.R) < 0.00005L)
        return;
    // The rules work on s itself: the figures written back below are read from s after the call.
    CijeneStavkePredatnice pravila(s);
    switch (p) {
    case Promjena::Cijena:
        pravila.IzCijene();
        break;
    case Promjena::RabatCijena:
        pravila.IzRabataPoJedinici();
        break;
    case Promjena::RabatIznos:
        pravila.IzIznosaRabata();
        break;
    case Promjena::CijenaBezPDVa:
        pravila.IzNetoCijene();
        break;
    case Promjena::CijenaSPDVom:
        pravila.IzBrutoCijene();
        break;
    case Promjena::IznosBezPDVa:
        pravila.IzNetoIznosa();
        break;
    case Promjena::IznosSPDVom:
        pravila.IzBrutoIznosa();
        break;
    // A change of the VAT rate has no rule on this form. The return comes before the writes, so
    // the line and the remembered figures stay as they were.
    case Promjena::StopaPDVa:
        return;
    }
    // Go is put back to its former value and not simply to true, since a caller may already have
    // switched it off for its own writes.
    const bool staroGo = Go;
    Go = false;
    // A field that already holds the figure is not written. The comparison is made in double, the
    // type in which the field takes the value.
    const auto pisi = [&](const char* n, long double x) {
        if (f(n).AsFloat() != static_cast<double>(x))
            f(n).SetAsFloat(static_cast<double>(x));
    };
    pisi("UlaznaCijena", s.C);
    pisi("UlazniRabatPosto", s.R);
    pisi("UlazniRabatCijena", s.Rc);
    pisi("UlazniRabatIznos", s.Ri);
    pisi("ProdajnaCijenaBezPDVa", s.N);
    pisi("ProdajniIznosBezPDVa", s.Ni);
    pisi("ProdajnaCijenaSPDVom", s.B);
    pisi("ProdajniIznosSPDVom", s.Bi);
    // The text follows the price the rule arrived at. Clearing the modified mark matters as much:
    // otherwise the next run of the price rule would take the displayed text for a newly typed
    // price.
    edtCijena->setText(skladiste::PravilaSkladisnogDokumenta::TekstCijene(s.C));
    edtCijena->setModified(false);
    zadnja_ = s;
    zadnjaStavka_ = stavka;
    Go = staroGo;
}

// Looks up VAT, price and discount first and touches the line only when they are all known, then
// leaves the amounts to one run of the price rule. Prices are sought for quantity 1, the same
// quantity the line receives.
void TfrmProizvodnjaPredatnice::promjenaRobe() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    const bool staroGo = Go;
    // When the goods are cleared there is nothing to price: the net selling price is set to 0, and
    // with Go off no rule follows from it.
    if (roba.isEmpty()) {
        Go = false;
        qStavke->FieldByName("ProdajnaCijenaBezPDVa").SetAsFloat(0);
        Go = staroGo;
        return;
    }
    auto& conn = *qStavke->Connection();
    const QDateTime datum = qZaglavlja->FieldByName("Datum").AsDateTime();
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    const QString partner = qZaglavlja->FieldByName("PoslovniPartnerID").AsString();
    ado::TADOQuery r(nullptr, QStringLiteral("qRoba"));
    r.SetConnection(&conn);
    // The document's date decides both figures. Up to 31 December 2022 the price is Cijena, from 1
    // January 2023 CijenaEuro. The VAT rate is the latest one that had begun by then: with rates
    // starting on 1 January 2020 and 1 July 2024, a note of 15 March 2024 takes the first.
    r.SQL.SetText(QStringLiteral(
        "SELECT r.PorezNaDodanuVrijednostID, CAST(CASE WHEN :datum < '2023-01-01' THEN r.Cijena ELSE "
        "r.CijenaEuro END AS double precision) AS Cijena, (SELECT s.Stopa FROM "
        "PoreziNaDodanuVrijednostStavke s "
        "WHERE s.ZaglavljeID = r.PorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC "
        "LIMIT 1) AS Porez FROM FakturiranjeRoba r WHERE r.ID = CAST(:id AS uuid)"));
    r.Parameters.ParamByName("datum").SetValue(datum);
    r.Parameters.ParamByName("id").SetValue(guidPredatnice(roba));
    r.Open();
    if (r.IsEmpty())
        return;
    // The partner's contract price, else the unit's valid list in the home currency, else the goods' own.
    double cijena = r.FieldByName("Cijena").AsFloat();
    double rabat = 0;
    const QString ro = radnaOrganizacija();
    // The contract list is asked with the partner and without a currency, the sales list without a
    // partner but in the home currency of the document's date. The second is tried only if the
    // first found nothing and the header has a unit.
    funkcije::recCijenaIzCjenika c =
        funkcije::DajCijenuIzCjenika(conn, ro, QStringLiteral("Ugovorni"), {}, roba, pj, {}, partner, 1);
    if (!c.Pronadjeno && !pj.isEmpty())
        c = funkcije::DajCijenuIzCjenika(conn, ro, QStringLiteral("Prodajni"), {}, roba, pj,
                                         funkcije::IDDomaceValute(conn, datum), {}, 1);
    // Price and discount come from the same list entry. When neither list has the goods, their own
    // price stands with a discount of 0.
    if (c.Pronadjeno) {
        cijena = c.Cijena;
        rabat = c.Rabat;
    }
    // A price of the sales list, with neither a contract price nor a contract discount of the
    // partner for the goods or its classifier, takes the partner's item discount when it has one.
    if (!partner.isEmpty() && !pj.isEmpty()) {
        const funkcije::ParametriRobe pr{
            partner, datum.date(), ro, pj, pj, pj, funkcije::IDDomaceValute(conn, datum)};
        // The partner's discount replaces the one from the list and is not added to it: with 5 on
        // the list and 10 for the partner the line gets 10. If the partner has none, the 5 stays.
        if (funkcije::UcitajUvjeteRobe(conn, pr, roba).RabatIzProdajnogCjenika())
            if (const std::optional<double> popust =
                    funkcije::PopustUzStavkuPartnera(conn, partner, datum.date()))
                rabat = *popust;
    }
    // With the handlers active, the first of these writes would already calculate a half-filled
    // line, for example the new quantity with the price of the previous goods. They stay off until
    // all the inputs are in place.
    Go = false;
    qStavke->FieldByName("PorezNaDodanuVrijednostID")
        .SetValue(r.FieldByName("PorezNaDodanuVrijednostID").Value());
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(r.FieldByName("Porez").AsFloat());
    qStavke->FieldByName("UlaznaKolicina").SetAsFloat(1);
    qStavke->FieldByName("UlaznaCijena").SetAsFloat(cijena);
    qStavke->FieldByName("UlazniRabatPosto").SetAsFloat(rabat);
    // The box must be refreshed before the rule runs. A price typed for the previous goods would
    // still be marked as modified there, and Preracunaj would put it in place of the price just
    // found.
    edtCijena->setText(skladiste::PravilaSkladisnogDokumenta::TekstCijene(cijena));
    edtCijena->setModified(false);
    Go = staroGo;
    Preracunaj(Promjena::Cijena);
}

// Posts the current note to the general ledger. The user's right is tested before the document's
// class, and a document of another class is passed over without a message.
void TfrmProizvodnjaPredatnice::mnuKnjiziUFinancijskoClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    if (!framework::ProvjeriPravoModula(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Dodavanje"), true)) {
        ShowMessage(QStringLiteral("Nemate potrebna prava za knjiženje u financijsko knjigovodstvo."));
        return;
    }
    if (klasa() != QLatin1String("Primke proizvodnje"))
        return;
    funkcije::ZahtjevKnjizenja z;
    // The request names the header and also narrows the period to the document's own date, so both
    // ends of the range are the same day.
    z.ZaglavljeID = qZaglavlja->FieldByName("ID").AsString();
    z.DokumentID = qZaglavlja->FieldByName("DokumentFakturiranjaID").AsString();
    z.PrikaziPoruke = true;
    z.OdDatuma = z.DoDatuma = qZaglavlja->FieldByName("Datum").AsDate();
    auto& rutine = funkcije::RutineKnjizenja::instance();
    const QString primke = QString::fromLatin1(funkcije::kKnjiziPrimkeUFinancijsko);
    // The posting run is looked up by name in a registry. If it is not registered there, the user
    // gets a message and nothing is started.
    if (!rutine.Postoji(primke)) {
        ShowMessage(funkcije::PorukaNedostupnogKnjizenja(primke));
        return;
    }
    // A result below 1 is reported as not posted, and in that case the headers are not read again.
    if (rutine.Pokreni(primke, z) < 1) {
        ShowMessage(QStringLiteral("Dokument nije proknjižen."));
        return;
    }
    ShowMessage(QStringLiteral("Dokument je proknjižen u financijsko."));
    osvjeziZaglavlja();
}

void TfrmProizvodnjaPredatnice::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // Modifiers other than Shift, Ctrl and Alt, such as the keypad flag, are masked out. Ctrl+G is
    // handled here and not passed on, while Ctrl+Shift+G goes to the base form.
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && key == Qt::Key_G) {
        mnuGenerirajIzdatnicuTemeljemSastavnicaClick();
        return;
    }
    skladiste::TfrmSkladisnoKnjizenje::FormKeyUp(key, shift);
}

// Starts the run for this one note. A header still being entered or edited is refused, because the
// run is given an ID and would not see figures that exist only on the form.
void TfrmProizvodnjaPredatnice::mnuGenerirajIzdatnicuTemeljemSastavnicaClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || ado::InEditModes(qZaglavlja->State()) ||
        qZaglavlja->FieldByName("ID").IsNull())
        return;
    const QString pj = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    if (pj.isEmpty())
        return;
    // The run writes documents: the same right as the production's own run.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Izmjena"), true)) {
        ShowMessage(QStringLiteral("Nemate prava izmjene u proizvodnji."));
        return;
    }
    auto& conn = *qZaglavlja->Connection();
    const QString id = qZaglavlja->FieldByName("ID").AsString();
    // A single product without a bill of materials is enough to stop the run, so raw material is
    // not issued for just a part of the note.
    if (!funkcije::DohvatiProizvodeBezSastavnica(conn, id).isEmpty())
        return;
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    // Both ends of the period are the note's own date. The headers are read again afterwards,
    // since the run writes documents.
    GenerirajIzdatniceTemeljemSastavnica(conn, id, pj, false, datum, datum, true, false);
    osvjeziZaglavlja();
}

// The print is one HTML text built by calls in a fixed order: begin, head, the document itself,
// the closing tags, end. The tags are written here, after the document and before RepEnd.
void TfrmProizvodnjaPredatnice::btnPregledClick() {
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Proizvodnja - ") + naziv);
    IspisiDokumentProizvodnje(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(), naziv, 1,
                              true, false, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace goods::proizvodnja
