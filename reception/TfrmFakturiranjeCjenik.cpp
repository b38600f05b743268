#include "reception/TfrmFakturiranjeCjenik.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Cjenik.h"

#include <QLayout>
#include <QPushButton>

namespace reception {

namespace {

constexpr sales::Vrsta TekstCjenika = sales::Vrsta::Tekst;
constexpr sales::Vrsta DatumCjenika = sales::Vrsta::Datum;
constexpr sales::Vrsta PopisCjenika = sales::Vrsta::Lookup;

QString provjeraStavke(ado::TDataSet& s) {
    return ProvjeriStavkuCjenika(*framework::shellHooks().connMain,
                                 s.FieldByName(QStringLiteral("ID")).AsString(),
                                 s.FieldByName(QStringLiteral("ZaglavljeID")).AsString(),
                                 s.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString(),
                                 s.FieldByName(QStringLiteral("RobaID")).AsString());
}

} // namespace

const sales::Sifarnik& OpisCjenika() {
    static const sales::Sifarnik s = {
        .klasa = "TfrmFakturiranjeCjenik",
        .naslov = "Cjenik",
        .tablica = "FakturiranjeCjenikZaglavlja",
        .redoslijed = "PoslovnaJedinicaID, DatumOd, DatumDo",
        .polja = {{"Općenito", "Naziv", "Naziv:", TekstCjenika},
                  {"Općenito", "Oznaka", "Oznaka:", TekstCjenika},
                  {"Općenito", "PoslovnaJedinicaID", "Poslovna jedinica:", PopisCjenika,
                   "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv", "Oznaka",
                   "Naziv"},
                  {"Općenito", "DatumOd", "Datum:", DatumCjenika},
                  {"Općenito", "DatumDo", "do", DatumCjenika},
                  {"Općenito", "RadnaOrganizacijaID", "", TekstCjenika}},
        .tablicaStavki = "FakturiranjeCjenikStavke",
        .redoslijedStavki = "RedniBroj DESC",
        .poljaStavki = {{"Stavke", "PoslovniPartnerID", "Soba/Apartman:", PopisCjenika,
                         "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
                        {"Stavke", "RobaID", "Roba/usluga:", PopisCjenika,
                         "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv"},
                        {"Stavke", "Cijena", "Cijena:", TekstCjenika},
                        {"Stavke", "CijenaSPDV", "Cijena PDV-om:", TekstCjenika},
                        {"Stavke", "ValutaID", "Valuta:", PopisCjenika,
                         "SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv", "Oznaka",
                         "Naziv"},
                        {"Stavke", "Rabat", "Rabat %:", TekstCjenika}},
        .provjeraStavke = provjeraStavke,
        .redniBroj = "RedniBroj",
        .modulPristupa = "Recepcija",
        .brisanjeBezStavki = true,
        .stupciGrida = {
            {"Naziv", "Naziv"}, {"Oznaka", "Oznaka"}, {"DatumOd", "Od datuma"}, {"DatumDo", "Do datuma"}}};
    return s;
}

TfrmFakturiranjeCjenik::TfrmFakturiranjeCjenik(QWidget* owner, const QString& modul,
                                               ado::TADOConnection& conn, const QString& radnaOrganizacijaID)
    : TfrmSifarnik(owner, modul, OpisCjenika()), conn_(conn), ro_(radnaOrganizacijaID) {
    // The lists of the current entity only.
    QString sql = qMain->SQL.Text();
    sql.replace(
        QStringLiteral(" ORDER BY "),
        QStringLiteral(
            " WHERE RadnaOrganizacijaID IS NOT DISTINCT FROM CAST(NULLIF('%1', '') AS uuid) ORDER BY ")
            .arg(QString(ro_).remove(QLatin1Char('\''))));
    qMain->SQL.SetText(sql);
    if (QWidget* e = findChild<QWidget*>(QStringLiteral("edtRadnaOrganizacijaID")))
        e->hide();
    qMain->AfterInsert = [this](ado::TDataSet& d) {
        if (!ro_.isEmpty())
            d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetValue(ro_);
    };
    // The two prices of an item follow each other by the service's VAT rate and packaging fee on
    // the list's first day.
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        const auto preracunaj = [this](ado::TField& f, bool uSPDV) {
            if (preracun_)
                return;
            preracun_ = true;
            const PorezINaknada p =
                PorezINaknadaUsluge(conn_, qStavke->FieldByName(QStringLiteral("RobaID")).AsString(),
                                    qMain->FieldByName(QStringLiteral("DatumOd")).AsDateTime().date());
            const double v = f.AsFloat();
            try {
                if (uSPDV)
                    qStavke->FieldByName(QStringLiteral("CijenaSPDV"))
                        .SetValue(CijenaSPDV(v, p.porezPosto, p.naknada));
                else
                    qStavke->FieldByName(QStringLiteral("Cijena"))
                        .SetValue(CijenaBezPDV(v, p.porezPosto, p.naknada));
            } catch (...) {
                preracun_ = false;
                throw;
            }
            preracun_ = false;
        };
        d.FieldByName(QStringLiteral("Cijena")).OnChange = [preracunaj](ado::TField& f) {
            preracunaj(f, true);
        };
        d.FieldByName(QStringLiteral("CijenaSPDV")).OnChange = [preracunaj](ado::TField& f) {
            preracunaj(f, false);
        };
    };
    btnZaglavljaKloniranje = new QPushButton(QStringLiteral("Kopiraj u novi cjenik"), tsOpcenito);
    btnZaglavljaKloniranje->setToolTip(QStringLiteral("Inicijalizacija cjenika na osnovu izabranog cjenika"));
    if (tsOpcenito->layout())
        tsOpcenito->layout()->addWidget(btnZaglavljaKloniranje);
    framework::On(btnZaglavljaKloniranje, &QPushButton::clicked, this,
                  [this] { btnZaglavljaKloniranjeClick(); });
}

void TfrmFakturiranjeCjenik::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    ZaglavljeCjenika z;
    z.ID = d.State() == ado::dsInsert ? QString() : d.FieldByName(QStringLiteral("ID")).AsString();
    z.RadnaOrganizacijaID = d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString();
    z.PoslovnaJedinicaID = d.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString();
    z.Oznaka = d.FieldByName(QStringLiteral("Oznaka")).AsString();
    z.Naziv = d.FieldByName(QStringLiteral("Naziv")).AsString();
    z.DatumOd = d.FieldByName(QStringLiteral("DatumOd")).AsDateTime().date();
    z.DatumDo = d.FieldByName(QStringLiteral("DatumDo")).AsDateTime().date();
    const QString r = ProvjeriZaglavljeCjenika(conn_, z);
    if (!r.isEmpty()) {
        framework::ErrorBox(r);
        framework::Abort();
    }
}

void TfrmFakturiranjeCjenik::qMainAfterPost(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterPost(d);
    if (kopijaIz_.isEmpty())
        return;
    const QString izvor = kopijaIz_;
    kopijaIz_.clear();
    KopirajCjenik(conn_, izvor, d.FieldByName(QStringLiteral("ID")).AsString());
    if (qStavke && qStavke->Active())
        qStavke->Requery();
}

void TfrmFakturiranjeCjenik::btnZaglavljaKloniranjeClick() {
    if (qMain->State() != ado::dsBrowse) {
        framework::ShowMessage(QStringLiteral("Niste završili upis zaglavlja."));
        return;
    }
    if (qMain->IsEmpty())
        return;
    kopijaIz_ = qMain->FieldByName(QStringLiteral("ID")).AsString();
    qMain->Append();
}

} // namespace reception
