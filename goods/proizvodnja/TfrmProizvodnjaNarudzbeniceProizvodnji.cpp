/*
 * Builds the entry form for production orders on top of the stock form: the constructor rewrites
 * the inherited header and item queries by text replacement and adds the boxes for delivery,
 * production days, price and working time. An item's price runs in one loop: a changed field or
 * box calls procitajStavku, a LanacStavkeNarudzbenice rule works on the record, and upisiStavku
 * writes it back. While values are written back the flag Go is false, so the field handlers do not
 * start the loop again; Skip does the same between the deadline in days and its date. Headers and
 * items are checked by PravilaNarudzbeniceProizvodnji just before they are posted. Item changes
 * set StavkeIzmijenjene, and leaving the items page then refreshes the headers.
 */
#include "goods/proizvodnja/TfrmProizvodnjaNarudzbeniceProizvodnji.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/TfrmFakturiranjeKnjizenjeDodatnoStavke.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/proizvodnja/IspisDokumentaProizvodnje.h"
#include "goods/proizvodnja/PravilaNarudzbeniceProizvodnji.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace goods::proizvodnja {

namespace {

// An empty id becomes a null value, so a GUID parameter or column receives null and not an empty
// text. In a condition such as ID = :id a null matches no row.
QVariant guidNarudzbe(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// Made before the form's own members exist, as it is an argument of the base constructor; that is
// why it is a free function that gets the class and reads nothing from the form.
goods::skladiste::ProfilKnjizenja profilNarudzbenica(const QString& klasa) {
    goods::skladiste::ProfilKnjizenja p;
    p.klase = {klasa};
    p.postavke = QStringLiteral("ProizvodnjaPostavke");
    p.zadanaJedinica = QStringLiteral("ProizvodnjaDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Proizvodnja");
    // Another class on this form holds standing orders (the general orders), listed whatever
    // their date.
    p.sviDatumi = klasa != QString::fromUtf8(kKlasaNarudzbenicaProizvodnji);
    return p;
}

// The production days of the header, as their check boxes read.
const std::pair<const char*, const char*> kDani[] = {
    {"ProizvodnjaPonedjeljak", "Ponedjeljak"},
    {"ProizvodnjaUtorak", "Utorak"},
    {"ProizvodnjaSrijeda", "Srijeda"},
    {"ProizvodnjaCetvrtak", "Četvrtak"},
    {"ProizvodnjaPetak", "Petak"},
    {"ProizvodnjaSubota", "Subota"},
    {"ProizvodnjaNedjelja", "Nedjelja"},
    {"ProizvodnjaPraznik1", "Praznik 1"},
    {"ProizvodnjaPraznik2", "Praznik 2"},
    {"ProizvodnjaOstalo", "Ostalo"},
};

// The boxes without a field behind them are shown through this and read back through procitajBroj,
// so the two must agree on the separators.
QString prikaz4(long double x) {
    return shell::FormatirajIznos(x, 4);
}

// A number typed in a box: thousands separators removed, "," before the decimals.
long double procitajBroj(const QLineEdit* e) {
    // The thousands separators must go before the comma is turned into a point, else the decimal
    // point would be removed with them: "1.234,50" becomes "1234,50" and then "1234.50".
    QString t = shell::UkloniTocke(e->text().trimmed());
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(("'" + e->text() + "' is not a valid floating point value").toStdString());
    return d;
}

} // namespace

TfrmProizvodnjaNarudzbeniceProizvodnji::TfrmProizvodnjaNarudzbeniceProizvodnji(
    QWidget* owner, const QString& modul, const QString& vrijednostFiltera, const QString& klasa,
    const QString& naslov)
    : skladiste::TfrmSkladisnoKnjizenje(owner, modul, vrijednostFiltera, profilNarudzbenica(klasa)) {
    setObjectName(QStringLiteral("frmProizvodnjaNarudzbeniceProizvodnji"));
    // The class decides two things that belong together: only the production order class has its
    // date checked against the period when the header is posted, and the profile lists the other
    // classes whatever their date.
    uPeriodu_ = klasa == QString::fromUtf8(kKlasaNarudzbenicaProizvodnji);
    SetCaption(modul + QStringLiteral(" - ") + naslov);
    mnuKnjiziUFinancijsko->setEnabled(false);
    mnuGenerirajInternuPrimku->setVisible(false);
    mnuGenerirajDokumentProdaje->setVisible(false);

    // The header: the order's own columns, listed by date, delivery period, time and running number.
    QString sql = qZaglavlja->SQL.Text();
    // QString::replace changes nothing when the fragment is not found, so the stock form's query
    // has to keep this text, and the join and ORDER BY texts below, exactly as written here. The
    // columns added use the aliases pd, dv, pp and po, which the next replacement joins.
    sql.replace(
        QStringLiteral("z.UpdateUser, z.UpdateTime,"),
        QStringLiteral("z.UpdateUser, z.UpdateTime, z.PeriodDostaveID, pd.Oznaka AS PeriodDostaveOznaka, "
                       "z.DostavnoVrijeme, z.RedniBrojDostave, z.TrajnaNarudzbenica, z.DostavnoVoziloID, "
                       "z.FrekvencijaFakturiranjaID, z.ProizvodnjaPonedjeljak, z.ProizvodnjaUtorak, "
                       "z.ProizvodnjaSrijeda, z.ProizvodnjaCetvrtak, z.ProizvodnjaPetak, "
                       "z.ProizvodnjaSubota, z.ProizvodnjaNedjelja, z.ProizvodnjaPraznik1, "
                       "z.ProizvodnjaPraznik2, z.ProizvodnjaOstalo, (SELECT f.Ime FROM "
                       "FakturiranjeDjelatnici f WHERE f.ID = z.FakturiraID) AS Fakturira, pd.Naziv AS "
                       "PeriodDostaveNaziv, "
                       "pd.KontrolnoVrijemeOd AS PeriodDostaveOd, pd.KontrolnoVrijemeDo AS PeriodDostaveDo, "
                       "dv.Oznaka AS DostavnoVoziloOznaka, dv.Naziv AS DostavnoVoziloNaziv, pp.Naziv2 AS "
                       "PoslovniPartner2, ISNULL(ISNULL(pp.Adresa || '; ', '') || ISNULL(po.Broj || ' ' || "
                       "po.Naziv, '') || ' | ', '') || ISNULL(pp.Telefon || ' | ', '') || "
                       "ISNULL(pp.KontaktOsoba, '') AS PoslovniPartnerPodaci,"));
    // Left joins, so an order without a delivery period, vehicle or partner stays in the list with
    // those columns empty. The post office is joined through the partner and therefore has to come
    // after it.
    sql.replace(QStringLiteral("LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID"),
                QStringLiteral(
                    "LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID LEFT JOIN "
                    "ProizvodnjaPeriodiDostave pd ON pd.ID = z.PeriodDostaveID LEFT JOIN "
                    "ProizvodnjaDostavnaVozila dv ON dv.ID = z.DostavnoVoziloID LEFT JOIN PoslovniPartneri "
                    "pp ON pp.ID = z.PoslovniPartnerID LEFT JOIN Poste po ON po.ID = pp.PostaID"));
    // The order of the list is that of delivery and not of document numbers: two orders of one day
    // stand by the mark of their period, then by time, then by running number.
    sql.replace(QStringLiteral("ORDER BY year(z.Datum), z.Broj"),
                QStringLiteral("ORDER BY z.Datum, pd.Oznaka, z.DostavnoVrijeme, z.RedniBrojDostave"));
    qZaglavlja->SQL.SetText(sql);
    // The stock form's handler is kept and called first inside the new one, so the labels and
    // visibility set here have the last word.
    const auto zaglavljaOtvorena = qZaglavlja->AfterOpen;
    qZaglavlja->AfterOpen = [zaglavljaOtvorena](ado::TDataSet& d) {
        zaglavljaOtvorena(d);
        // Hiding goes by the column's name: the prefix covers the ten production day columns, the
        // ending covers the keys. A column added to the query later under such a name is hidden
        // too, unless it is listed among the shown ones below, which is why that loop comes
        // second.
        for (const auto& f : d.FieldList())
            if (f->FieldName().startsWith(QLatin1String("Proizvodnja")) ||
                f->FieldName().endsWith(QLatin1String("ID")) ||
                f->FieldName() == QLatin1String("TrajnaNarudzbenica"))
                f->SetVisible(false);
        const std::pair<const char*, const char*> stupci[] = {{"PeriodDostaveOznaka", "PD"},
                                                              {"DostavnoVrijeme", "Vrijeme"},
                                                              {"RedniBrojDostave", "Rbr"},
                                                              {"Fakturira", "Otvorio"},
                                                              {"IznosUkupnoPotrazuje", "Iznos"}};
        for (const auto& [polje, naslov] : stupci) {
            d.FieldByName(QLatin1String(polje)).SetDisplayLabel(QString::fromUtf8(naslov));
            d.FieldByName(QLatin1String(polje)).SetVisible(true);
        }
        // Display formats of fields write minutes as "nn", while the QTime conversions of this
        // form write them as "mm"; the two notations must not be mixed.
        d.FieldByName("DostavnoVrijeme").SetDisplayFormat(QStringLiteral("hh:nn"));
        // These are looked up with a test for null, so a name that the opened query does not have
        // is passed over.
        for (const char* f :
             {"UlazniDokumentBroj", "UlazniDokumentDatum", "URUkupniIznos", "DatumDopreme",
              "PeriodDostaveNaziv", "PeriodDostaveOd", "PeriodDostaveDo", "DostavnoVoziloOznaka",
              "DostavnoVoziloNaziv", "PoslovniPartner2", "PoslovniPartnerPodaci"})
            if (ado::TField* p = d.FindField(QLatin1String(f)))
                p->SetVisible(false);
    };

    // Both panels are hidden again in PrilagodiFormuVrstiDokumenta, which runs after the stock
    // form has adapted itself to the document kind.
    pnlUlazniDokument->setVisible(false);
    pnlDoprema->setVisible(false);
    // The customer's address, telephone and contact under the customer.
    dbtPoslovniPartnerPodaci = new QLabel(pnlZaglavljaUnos);
    dbtPoslovniPartnerPodaci->setObjectName(QStringLiteral("dbtPoslovniPartnerPodaci"));
    if (auto* redovi = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())) {
        int red = -1;
        QFormLayout::ItemRole uloga;
        // The row of the customer button is asked for and the label goes right below it. When the
        // button is not in this layout the row stays -1 and the label is added at the end.
        redovi->getWidgetPosition(btnNoviPoslovniPartner, &red, &uloga);
        redovi->insertRow(red >= 0 ? red + 1 : redovi->rowCount(), QString(), dbtPoslovniPartnerPodaci);
    }
    // People marked as not active are left out of the choice; an empty mark counts as active.
    lePoNalogu = Lookup(
        pnlZaglavljaUnos, dsZaglavlja, "PoNaloguID", "Po nalogu:",
        {"SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime", "Ime"});
    dbeNaTemelju = Edit(pnlZaglavljaUnos, dsZaglavlja, "NaTemelju", "Na temelju:");
    auto* rok = Row(pnlZaglavljaUnos, new QWidget(pnlZaglavljaUnos));
    auto* rl = new QHBoxLayout(rok);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(new QLabel(QStringLiteral("Rok izvršenja i datum:"), rok));
    // The number of days has no field of its own. It is derived from Datum and Valuta whenever a
    // header is shown, and typing in it writes Valuta through postaviRok.
    edtValuta = new QLineEdit(rok);
    edtValuta->setObjectName(QStringLiteral("edtValuta"));
    edtValuta->setMaximumWidth(60);
    rl->addWidget(edtValuta);
    meValuta = new framework::TKWDateEdit(rok);
    meValuta->setObjectName(QStringLiteral("meValuta"));
    meValuta->SetDataSet(qZaglavlja);
    meValuta->SetFieldName(QStringLiteral("Valuta"));
    rl->addWidget(meValuta);
    lePeriodDostaveNaziv = Lookup(pnlZaglavljaUnos, dsZaglavlja, "PeriodDostaveID", "Period dostave:",
                                  {"SELECT ID, Oznaka, Naziv, KontrolnoVrijemeOd, KontrolnoVrijemeDo FROM "
                                   "ProizvodnjaPeriodiDostave ORDER BY Oznaka",
                                   "Naziv", "Oznaka"});
    lePeriodDostaveNaziv->setObjectName(QStringLiteral("lePeriodDostaveNaziv"));
    lePeriodDostaveOznaka = new framework::TKWLookupEdit(pnlZaglavljaUnos);
    lePeriodDostaveOznaka->setObjectName(QStringLiteral("lePeriodDostaveOznaka"));
    // The mark box, the button and the name box all work on PeriodDostaveID and share one lookup
    // dataset, so a period chosen in any of them is the same row for the others. Edit1 and Edit2
    // tell the button which boxes belong to it.
    lePeriodDostaveOznaka->LookupDataSet = lePeriodDostaveNaziv->LookupDataSet;
    lePeriodDostaveOznaka->LookupResultField = QStringLiteral("Oznaka");
    lePeriodDostaveOznaka->LookupResultField2 = QStringLiteral("Naziv");
    lePeriodDostaveOznaka->SetDataSet(qZaglavlja);
    lePeriodDostaveOznaka->SetFieldName(QStringLiteral("PeriodDostaveID"));
    lbPeriodDostave = new framework::TKWLookupButton(pnlZaglavljaUnos);
    lbPeriodDostave->setObjectName(QStringLiteral("lbPeriodDostave"));
    lbPeriodDostave->setText(QStringLiteral("..."));
    lbPeriodDostave->DataSet = qZaglavlja;
    lbPeriodDostave->FieldName = QStringLiteral("PeriodDostaveID");
    lbPeriodDostave->LookupDataSet = lePeriodDostaveNaziv->LookupDataSet;
    lbPeriodDostave->LookupResultField = QStringLiteral("Oznaka");
    lbPeriodDostave->LookupResultField2 = QStringLiteral("Naziv");
    lbPeriodDostave->Edit1 = lePeriodDostaveOznaka;
    lbPeriodDostave->Edit2 = lePeriodDostaveNaziv;
    {
        auto* red = new QWidget(pnlZaglavljaUnos);
        auto* hl = new QHBoxLayout(red);
        hl->setContentsMargins(0, 0, 0, 0);
        hl->addWidget(lePeriodDostaveOznaka);
        hl->addWidget(lbPeriodDostave);
        qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
            ->addRow(QStringLiteral("Oznaka perioda:"), red);
    }
    dbeDostavnoVrijeme = new QLineEdit(pnlZaglavljaUnos);
    dbeDostavnoVrijeme->setObjectName(QStringLiteral("dbeDostavnoVrijeme"));
    // With this mask an untouched box reads as ":" and not as an empty text, which vrijemeUPolje
    // takes into account. The box is not bound to a field, so its text has to be carried to
    // DostavnoVrijeme by hand: when it is left, and again before the header is posted.
    dbeDostavnoVrijeme->setInputMask(QStringLiteral("99:99;_"));
    qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout())
        ->addRow(QStringLiteral("Dostavno vrijeme:"), dbeDostavnoVrijeme);
    dbeRedniBrojDostave = Edit(pnlZaglavljaUnos, dsZaglavlja, "RedniBrojDostave", "R. br. dostave:");
    auto* dani =
        Row(pnlZaglavljaUnos, new QGroupBox(QStringLiteral("Na osnovu predloška:"), pnlZaglavljaUnos));
    auto* dl = new QGridLayout(dani);
    int n = 0;
    // The check boxes are laid out five in a row from the running index: the seventh, with n = 6,
    // stands in row 1, column 1. The object name is "chk" and the field's name, so a renamed field
    // changes the name of its control as well.
    for (const auto& [polje, naslov] : kDani) {
        auto* c = new framework::TDBCheckBox(QString::fromUtf8(naslov), dani);
        c->setObjectName(QStringLiteral("chk") + QLatin1String(polje));
        c->SetDataSource(dsZaglavlja);
        c->SetDataField(QLatin1String(polje));
        dl->addWidget(c, n / 5, n % 5);
        daniProizvodnje << c;
        ++n;
    }
    // textEdited comes only from typing, not from setText, so showing the days of another header
    // does not write a deadline into it.
    On(edtValuta, &QLineEdit::textEdited, this, [this] { postaviRok(); });
    // The opposite direction of postaviRok: a deadline typed as a date gives the number of days.
    // With Datum on the 3rd and Valuta on the 18th of a month the box shows 15; a deadline before
    // the document's date gives a negative number. When either date is missing the box is left as
    // it was.
    On(meValuta, &framework::TKWDateEdit::exited, this, [this] {
        if (Skip || !ado::InEditModes(qZaglavlja->State()))
            return;
        const QDate d = qZaglavlja->FieldByName("Datum").AsDate();
        const QDate v = qZaglavlja->FieldByName("Valuta").AsDate();
        if (!d.isValid() || !v.isValid())
            return;
        Skip = true;
        edtValuta->setText(QString::number(d.daysTo(v)));
        Skip = false;
    });
    // The signal also comes when the box is merely passed through, so nothing is written unless
    // the header is being entered or edited.
    On(dbeDostavnoVrijeme, &QLineEdit::editingFinished, this, [this] {
        if (ado::InEditModes(qZaglavlja->State()))
            vrijemeUPolje(qZaglavlja->FieldByName("DostavnoVrijeme"), dbeDostavnoVrijeme->text());
    });

    // The item: the products and semi-products, and the output side of the price.
    if (auto* roba = dynamic_cast<ado::TADOQuery*>(leRobaNaziv->LookupDataSet))
        roba->SQL.SetText(QStringLiteral(
            "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode FROM FakturiranjeRoba r WHERE "
            "(ISNULL(r.Proizvod, 0) = 1 OR ISNULL(r.Poluproizvod, 0) = 1) AND EXISTS (SELECT 1 FROM "
            "RadneOrganizacije o WHERE o.ID = :ro) ORDER BY r.Naziv"));
    // The item query is extended the same way as the header query, by replacing fragments that
    // must occur in it literally. The columns which the AfterOpen handler below hides by name,
    // from the return fee to the limits of the work period, come from this replacement, so a
    // column dropped here must be dropped there too.
    QString sqlStavki = qStavke->SQL.Text();
    sqlStavki.replace(
        QStringLiteral("s.NamjenaID, "),
        QStringLiteral(
            "s.NamjenaID, s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.RadnoMjestoID, "
            "s.PeriodRadaID, s.RadnoVrijeme, (SELECT m.Oznaka FROM ProizvodnjaRadnaMjesta m WHERE "
            "m.ID = s.RadnoMjestoID) AS RadnoMjestoOznaka, (SELECT m.Naziv FROM ProizvodnjaRadnaMjesta "
            "m WHERE m.ID = s.RadnoMjestoID) AS RadnoMjestoNaziv, pr.Oznaka AS PeriodRadaOznaka, "
            "pr.Naziv AS PeriodRadaNaziv, pr.KontrolnoVrijemeOd AS PeriodRadaOd, pr.KontrolnoVrijemeDo "
            "AS PeriodRadaDo, "));
    sqlStavki.replace(
        QStringLiteral("LEFT JOIN FakturiranjePozicije poz"),
        QStringLiteral("LEFT JOIN ProizvodnjaPeriodiRada pr ON pr.ID = s.PeriodRadaID LEFT JOIN "
                       "FakturiranjePozicije poz"));
    qStavke->SQL.SetText(sqlStavki);
    const auto stavkeOtvorene = qStavke->AfterOpen;
    // The earlier handler may be empty and is called only when there is one. The columns are set
    // on each opening, because the query can be opened again with new fields.
    qStavke->AfterOpen = [stavkeOtvorene](ado::TDataSet& d) {
        if (stavkeOtvorene)
            stavkeOtvorene(d);
        for (const char* f :
             {"PovratnaNaknadaCijena", "PovratnaNaknadaIznos", "RadnoMjestoID", "PeriodRadaID",
              "RadnoMjestoNaziv", "PeriodRadaNaziv", "PeriodRadaOd", "PeriodRadaDo"})
            d.FieldByName(QLatin1String(f)).SetVisible(false);
        d.FieldByName("PeriodRadaOznaka").SetDisplayLabel(QStringLiteral("PR"));
        d.FieldByName("RadnoMjestoOznaka").SetDisplayLabel(QStringLiteral("RM"));
        d.FieldByName("RadnoVrijeme").SetDisplayLabel(QStringLiteral("Radno vrijeme"));
        d.FieldByName("RadnoVrijeme").SetDisplayFormat(QStringLiteral("hh:nn"));
        d.FieldByName("IzlaznaCijena").SetDisplayLabel(QStringLiteral("Cijena"));
        d.FieldByName("IzlaznaCijena").SetVisible(true);
        d.FieldByName("IzlazniIznos").SetDisplayLabel(QStringLiteral("Iznos"));
        d.FieldByName("IzlazniIznos").SetVisible(true);
        d.FieldByName("IzlaznaKolicina").SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
    };
    auto* pnlCijena = Row(pnlStavkeUnos, new QWidget(pnlStavkeUnos));
    pnlCijena->setObjectName(QStringLiteral("pnlNarudzbaCijena"));
    (new QFormLayout(pnlCijena))->setContentsMargins(0, 0, 0, 0);
    dbeCijena = Edit(pnlCijena, dsStavke, "IzlaznaCijena", "Cijena:");
    dbeRabatPosto = Edit(pnlCijena, dsStavke, "IzlazniRabatPosto", "Rabat %:");
    dbeRabat = Edit(pnlCijena, dsStavke, "IzlazniRabatCijena", "Rabat:");
    dbeRabatIznos = Edit(pnlCijena, dsStavke, "IzlazniRabatIznos", "Rabat iznos:");
    // Makes a box with no field behind it. Its text is written by this form's own code, by
    // upisiStavku for the prices and by the item handlers for the working time, and is not
    // refreshed by the dataset itself.
    const auto kutija = [&](const QString& ime, const QString& natpis) {
        auto* e = new QLineEdit(pnlCijena);
        e->setObjectName(ime);
        e->setAlignment(Qt::AlignRight);
        qobject_cast<QFormLayout*>(pnlCijena->layout())->addRow(natpis, e);
        return e;
    };
    eCijenaSRabatom = kutija(QStringLiteral("eCijenaSRabatom"), QStringLiteral("Cijena s rabatom:"));
    eCijenaSRabatomIznos = kutija(QStringLiteral("eCijenaSRabatomIznos"), QStringLiteral("Iznos s rabatom:"));
    dbePDVPosto = Edit(pnlCijena, dsStavke, "PorezNaDodanuVrijednostPosto", "PDV:");
    ePDV = kutija(QStringLiteral("ePDV"), QStringLiteral("PDV po jedinici:"));
    ePDVIznos = kutija(QStringLiteral("ePDVIznos"), QStringLiteral("PDV iznos:"));
    eCijenaSPDV = kutija(QStringLiteral("eCijenaSPDV"), QStringLiteral("Prodajna cijena s PDV-om:"));
    // This box is bound to IzlazniIznos, so a typed amount with VAT reaches the price chain
    // through the field's OnChange and not through the "upisano" route of the unbound boxes.
    dbeCijenaSPDVIznos = Edit(pnlCijena, dsStavke, "IzlazniIznos", "Iznos s PDV-om:");
    dbePovratnaNaknadaCijena = Edit(pnlCijena, dsStavke, "PovratnaNaknadaCijena", "Povratna naknada:");
    dbePovratnaNaknadaIznos = Edit(pnlCijena, dsStavke, "PovratnaNaknadaIznos", "Povratna naknada iznos:");
    // The VAT boxes are not entered: the price with VAT is the one typed.
    for (QWidget* w : std::initializer_list<QWidget*>{dbePDVPosto, ePDV, ePDVIznos})
        w->setFocusPolicy(Qt::NoFocus);
    ePDV->setReadOnly(true);
    ePDVIznos->setReadOnly(true);
    dbePDVPosto->setReadOnly(true);
    auto* namjene = Row(pnlCijena, new QWidget(pnlCijena));
    auto* nl = new QHBoxLayout(namjene);
    nl->setContentsMargins(0, 0, 0, 0);
    rbNeoporezivo = new QRadioButton(QStringLiteral("Neoporezivo"), namjene);
    rbNijeUCijeni = new QRadioButton(QStringLiteral("Porez nije u cijeni"), namjene);
    rbUCijeni = new QRadioButton(QStringLiteral("Porez je u cijeni"), namjene);
    // The clicked signal comes from the user's click and not from setChecked, so
    // postaviRadioNamjene can show an item's purpose without NamjenaID being written again.
    for (QRadioButton* rb : {rbNeoporezivo, rbNijeUCijeni, rbUCijeni}) {
        nl->addWidget(rb);
        On(rb, &QRadioButton::clicked, this, [this, rb] { rbNamjenaClick(rb); });
    }
    lePeriodRada =
        Lookup(pnlCijena, dsStavke, "PeriodRadaID", "Period rada:",
               {"SELECT ID, Oznaka, Naziv FROM ProizvodnjaPeriodiRada ORDER BY Oznaka", "Naziv", "Oznaka"});
    leRadnoMjesto =
        Lookup(pnlCijena, dsStavke, "RadnoMjestoID", "Radno mjesto:",
               {"SELECT ID, Oznaka, Naziv FROM ProizvodnjaRadnaMjesta ORDER BY Oznaka", "Naziv", "Oznaka"});
    dbeRadnoVrijeme = kutija(QStringLiteral("dbeRadnoVrijeme"), QStringLiteral("Radno vrijeme:"));
    dbeRadnoVrijeme->setAlignment(Qt::AlignLeft);
    dbeRadnoVrijeme->setInputMask(QStringLiteral("99:99;_"));
    // The same path as the delivery time of the header: the text goes to RadnoVrijeme when the box
    // is left, and qStavkeBeforePost takes it over if the box still has the focus at posting.
    On(dbeRadnoVrijeme, &QLineEdit::editingFinished, this, [this] {
        if (ado::InEditModes(qStavke->State()))
            vrijemeUPolje(qStavke->FieldByName("RadnoVrijeme"), dbeRadnoVrijeme->text());
    });
    // The boxes that are not stored: the value typed, read when the box is left.
    const auto upisano = [this](QLineEdit* e, void (*pravilo)(StavkaNarudzbenice&, long double, bool)) {
        // Only a text the user has changed is taken. The box shows a rounded value, so reading an
        // untouched one back would put the rounding into the price: 1,23456 shown as 1,2346 would
        // become the new value just by passing through the box.
        On(e, &QLineEdit::editingFinished, this, [this, e, pravilo] {
            if (!Go || !ado::InEditModes(qStavke->State()) || !e->isModified())
                return;
            // editingFinished comes on Enter and once more when the focus leaves. Clearing the
            // mark first lets one typed value work once, and a text that is not a number raises
            // its message once.
            e->setModified(false);
            StavkaNarudzbenice s = procitajStavku();
            // The discount flag is read from the item's fields before upisiStavku changes them, so
            // the rule sees the discount that stood before the typed value.
            pravilo(s, procitajBroj(e), korekcijaRabata());
            upisiStavku(s);
        });
    };
    // "Dodatno" (Ctrl+D on the items page): the item's date and shelf life.
    btnDodatno = new QPushButton(QStringLiteral("Dodatno"), pnlStavkeCommand);
    btnDodatno->setObjectName(QStringLiteral("btnDodatno"));
    btnDodatno->setAutoDefault(false);
    pnlStavkeCommand->layout()->addWidget(btnDodatno);
    auto* dodatno = new QMenu(btnDodatno);
    mnuUnosDatumaIRokaUpotrebe = dodatno->addAction(QStringLiteral("Unos datuma i roka upotrebe"));
    btnDodatno->setMenu(dodatno);
    On(mnuUnosDatumaIRokaUpotrebe, &QAction::triggered, this, [this] { mnuUnosDatumaIRokaUpotrebeClick(); });
    // Each unbound box gets the rule that works back from its own meaning: unit price with
    // discount, amount with discount, unit price with VAT. The rule is a plain function pointer,
    // which limits it to the signature given above.
    upisano(eCijenaSRabatom, &LanacStavkeNarudzbenice::UpisanaCijenaSRabatom);
    upisano(eCijenaSRabatomIznos, &LanacStavkeNarudzbenice::UpisanIznosSRabatom);
    upisano(eCijenaSPDV, &LanacStavkeNarudzbenice::UpisanaCijenaSPDV);
}

// If the items are already open once the stock form has been shown, their field handlers are set
// again, so that the order's price chain is the one in force from the first item.
void TfrmProizvodnjaNarudzbeniceProizvodnji::FormShow() {
    skladiste::TfrmSkladisnoKnjizenje::FormShow();
    if (qStavke->Active())
        vratiHandlereStavki();
}

// The stock form goes first and arranges its rows for the document kind; the lines after it undo
// what an order does not use. In the other order its settings would stand.
void TfrmProizvodnjaNarudzbeniceProizvodnji::PrilagodiFormuVrstiDokumenta() {
    skladiste::TfrmSkladisnoKnjizenje::PrilagodiFormuVrstiDokumenta();
    // The order's own item boxes stand in for the stock form's price rows.
    pnlUlazniBrojke->setVisible(false);
    pnlUlazniDokument->setVisible(false);
    pnlDoprema->setVisible(false);
    // The quantity box has to write IzlaznaKolicina, because the price chain reads that field and
    // listens to its changes.
    dbeKolicina->SetDataField(QStringLiteral("IzlaznaKolicina"));
    // Columns are reached only in an open dataset, hence the separate test for headers and for
    // items.
    if (qZaglavlja->Active())
        for (const char* f : {"UlazniDokumentBroj", "UlazniDokumentDatum", "URUkupniIznos"})
            qZaglavlja->FieldByName(QLatin1String(f)).SetVisible(false);
    if (qStavke->Active()) {
        qStavke->FieldByName("IzlaznaNabavnaCijena").SetVisible(false);
        qStavke->FieldByName("IzlaznaNabavnaCijenaIznos").SetVisible(false);
    }
}

// An empty field gives an invalid QTime, which callers recognise by isValid; midnight is a valid
// time and stays different from no time.
QTime TfrmProizvodnjaNarudzbeniceProizvodnji::vrijemeIzPolja(ado::TField& f) {
    return f.IsNull() ? QTime() : f.AsDateTime().time();
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::vrijemeUPolje(ado::TField& f, const QString& tekst) {
    const QString t = tekst.trimmed();
    // A text of ":" is what the input mask leaves of an empty box. It clears the field, so a time
    // can be removed by deleting its digits.
    if (t.isEmpty() || t == QLatin1String(":")) {
        f.Clear();
        return;
    }
    // The hours run to 23 and the minutes to 59: "08:30" is stored as 1 January 1900 at 08:30,
    // while "25:10" fits the mask but is refused with the message.
    const QTime v = QTime::fromString(t, QStringLiteral("hh:mm"));
    if (!v.isValid())
        throw std::runtime_error(("'" + tekst + "' is not a valid time").toStdString());
    // A time of day only: kept on the first day of 1900 (the zero date would read as none).
    f.SetAsDateTime(QDateTime(QDate(1900, 1, 1), v));
}

// Turns the typed number of days into Valuta. It is called from typing, from a changed document
// date and from a new header, and does nothing while Skip is set or the header is not being
// edited. A text from which the rule gets no valid date leaves the stored deadline as it was.
void TfrmProizvodnjaNarudzbeniceProizvodnji::postaviRok() {
    if (Skip || !ado::InEditModes(qZaglavlja->State()))
        return;
    const QDate v =
        PravilaNarudzbeniceProizvodnji::Rok(qZaglavlja->FieldByName("Datum").AsDate(), edtValuta->text());
    if (!v.isValid())
        return;
    qZaglavlja->FieldByName("Valuta").SetAsDateTime(QDateTime(v, QTime(0, 0)));
    meValuta->PrikaziPolje();
}

// The stock form sets its handlers first, since a field holds a single OnChange and the
// assignments below replace whatever it put on Datum and PoslovniPartnerID.
void TfrmProizvodnjaNarudzbeniceProizvodnji::vratiHandlereZaglavlja() {
    skladiste::TfrmSkladisnoKnjizenje::vratiHandlereZaglavlja();
    if (!qZaglavlja->Active())
        return;
    qZaglavlja->FieldByName("Datum").OnChange = [this](ado::TField&) {
        // A new order takes the number of its date's year; a saved one keeps its number.
        if (qZaglavlja->State() == ado::dsInsert)
            PostaviBrojDokumenta();
        // The deadline moves with the document's date: the number of days in the box stays and
        // Valuta is worked out anew.
        postaviRok();
    };
    // Clearing the customer leaves the discounts and the commission already written; they are
    // replaced only when another customer is chosen.
    qZaglavlja->FieldByName("PoslovniPartnerID").OnChange = [this](ado::TField& f) {
        if (!ado::InEditModes(qZaglavlja->State()) || f.IsNull())
            return;
        // The customer's discounts and commission of its sales conditions on the order's date.
        const PopustiPartnera p = PravilaNarudzbeniceProizvodnji(*qZaglavlja->Connection())
                                      .Popusti(f.AsString(), qZaglavlja->FieldByName("Datum").AsDate());
        qZaglavlja->FieldByName("Popust1").SetAsFloat(p.rabat1);
        qZaglavlja->FieldByName("Popust2").SetAsFloat(p.rabat2);
        qZaglavlja->FieldByName("Provizija").SetAsFloat(p.provizija);
    };
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qZaglavljaAfterInsert(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qZaglavljaAfterInsert(d);
    // Today within the production period, else the period's last day (also before the period).
    d.FieldByName("Datum").SetAsDateTime(QDateTime(
        PravilaNarudzbeniceProizvodnji::DatumNovogZaglavlja(QDate::currentDate(), OdDatuma, DoDatuma),
        QTime(0, 0)));
    meDatum->PrikaziPolje();
    // The deadline starts at the document's date, so the field holds a value even if postaviRok
    // below gets no valid date.
    d.FieldByName("Valuta").SetValue(d.FieldByName("Datum").Value());
    bool ok = false;
    // A setting that is empty or not a whole number gives 15 days; a setting of 0 is a number and
    // is kept as 0.
    const int dana = framework::dokumentServisi()
                         .PodatakRadneOrganizacije(QStringLiteral("ProdajaRokPlacanjaDana"))
                         .toInt(&ok);
    edtValuta->setText(QString::number(ok ? dana : 15));
    // setText does not raise textEdited, so the deadline for the proposed days has to be written
    // by this call.
    postaviRok();
    dbeDostavnoVrijeme->clear();
}

// Brings the controls without a field in line with the header just reached: the customer's data,
// the delivery time and the days to the deadline. With a closed or empty dataset they are emptied,
// so nothing of the previous order stays on the screen.
void TfrmProizvodnjaNarudzbeniceProizvodnji::qZaglavljaAfterScroll(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qZaglavljaAfterScroll(d);
    dbtPoslovniPartnerPodaci->setText(
        d.Active() && !d.IsEmpty() ? d.FieldByName("PoslovniPartnerPodaci").AsString() : QString());
    const QTime t = d.Active() && !d.IsEmpty() ? vrijemeIzPolja(d.FieldByName("DostavnoVrijeme")) : QTime();
    dbeDostavnoVrijeme->setText(t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString());
    const QDate datum = d.Active() && !d.IsEmpty() ? d.FieldByName("Datum").AsDate() : QDate();
    const QDate valuta = d.Active() && !d.IsEmpty() ? d.FieldByName("Valuta").AsDate() : QDate();
    Skip = true;
    // The days are shown only when both dates are there; a missing one leaves the box empty rather
    // than at 0, which would mean a deadline on the same day.
    edtValuta->setText(datum.isValid() && valuta.isValid() ? QString::number(datum.daysTo(valuta))
                                                           : QString());
    Skip = false;
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qZaglavljaBeforePost(ado::TDataSet& d) {
    // The stock form's checks ask for a unit; an order may stand without one.
    TfrmInheritZaglavljaStavke::qZaglavljaBeforePost(d);
    // A header can be posted from the keyboard while the cursor is still in the time box, before
    // editingFinished has come. The text is taken over here, ahead of the check, which would
    // otherwise see the old time.
    if (dbeDostavnoVrijeme->hasFocus())
        vrijemeUPolje(d.FieldByName("DostavnoVrijeme"), dbeDostavnoVrijeme->text());
    auto& conn = *qZaglavlja->Connection();
    const bool nova = d.State() == ado::dsInsert;
    ZaglavljeNarudzbenice z;
    // A new order goes to the check with an empty id, a saved one with its own.
    z.id = nova ? QString() : d.FieldByName("ID").AsString();
    z.radnaOrganizacijaID = radnaOrganizacija();
    z.poslovnaJedinicaID = d.FieldByName("PoslovnaJedinicaID").AsString();
    z.dokumentID = d.FieldByName("DokumentFakturiranjaID").AsString();
    z.datum = d.FieldByName("Datum").AsDate();
    z.broj = d.FieldByName("Broj").AsInteger();
    const documents::KljucBroja k{z.dokumentID, z.radnaOrganizacijaID, z.poslovnaJedinicaID, z.datum};
    // The number the counter would give now is compared with the one in the header. With 12
    // proposed and 12 in the box the number check is skipped and the counter settles the number
    // below; with 7 typed over it the check runs and 7 is kept. A saved order is checked whatever
    // its number.
    const int predlozeni =
        nova && k.datum.isValid() ? skladiste::PravilaSkladisnogDokumenta(conn).IduciBroj(k) : 0;
    // A new order keeping the number it was given is numbered by the counter.
    z.provjeriBroj = !nova || z.broj != predlozeni;
    z.knjizenjeOd = OdDatuma;
    z.knjizenjeDo = DoDatuma;
    z.provjeriPeriod = uPeriodu_;
    z.poslovniPartnerID = d.FieldByName("PoslovniPartnerID").AsString();
    z.periodDostaveID = d.FieldByName("PeriodDostaveID").AsString();
    z.dostavnoVrijeme = vrijemeIzPolja(d.FieldByName("DostavnoVrijeme"));
    // The record is filled completely before this call, and nothing of the number or the partner's
    // name is written to the header until the check has passed.
    const Odbijanje o = PravilaNarudzbeniceProizvodnji(conn).ProvjeriZaglavlje(z);
    if (o) {
        if (o.polje == QLatin1String("Broj"))
            dbeBroj->selectAll();
        // The refusal names the field it concerns and the matching box is handed over with the
        // message. Any field other than the number, the date and the customer leads to the
        // delivery time, so a new check on another field needs its own branch here.
        odbij(o.poruka, o.polje == QLatin1String("Broj")    ? static_cast<QWidget*>(dbeBroj)
                        : o.polje == QLatin1String("Datum") ? static_cast<QWidget*>(meDatum)
                        : o.polje == QLatin1String("PoslovniPartnerID")
                            ? static_cast<QWidget*>(lePoslovniPartner)
                            : static_cast<QWidget*>(dbeDostavnoVrijeme));
    }
    // The final number is taken only after the check, since another order may have used the
    // proposed one in the meantime. The field is written only when the number differs.
    if (nova && !z.provjeriBroj) {
        const int broj =
            skladiste::PravilaSkladisnogDokumenta(conn).BrojNovogZaglavlja(k, z.broj, predlozeni);
        if (broj != z.broj)
            d.FieldByName("Broj").SetAsInteger(broj);
    }
    // The name is read again by the id being saved, so the header shows the name that belongs to
    // the chosen customer.
    d.FieldByName("PoslovniPartner")
        .SetValue(framework::Skalar(conn, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :id",
                                    {{"id", z.poslovniPartnerID}}));
    // Comes last, when the dataset already holds the final number and partner.
    fiskal::ZakljuciDokumentFiskalnimBrojem(conn, radnaOrganizacija(), &d, false);
}

bool TfrmProizvodnjaNarudzbeniceProizvodnji::naknadaUnosiva() const {
    return naknadaUnosiva_;
}

// Tells the rules for typed prices and amounts whether the discount correction applies: either the
// organization's setting reads exactly "True", or the item already has a discount. An item with 5
// % discount therefore gets it even with the setting off.
bool TfrmProizvodnjaNarudzbeniceProizvodnji::korekcijaRabata() const {
    return framework::dokumentServisi().PodatakRadneOrganizacije(
               QStringLiteral("ProdajaKorekcijaNaRabatu")) == QLatin1String("True") ||
           qStavke->FieldByName("IzlazniRabatPosto").AsFloat() != 0;
}

// Collects the inputs of the price chain from the current item. The discount per unit, the amounts
// and the price with VAT are not read: they are results, and a handler for a typed one passes its
// value to the rule separately. Whether VAT is in the price comes from the radio button and not
// from NamjenaID, so the buttons must match the purpose before this is called.
StavkaNarudzbenice TfrmProizvodnjaNarudzbeniceProizvodnji::procitajStavku() const {
    StavkaNarudzbenice s;
    s.kolicina = qStavke->FieldByName("IzlaznaKolicina").AsFloat();
    s.cijena = qStavke->FieldByName("IzlaznaCijena").AsFloat();
    s.rabatPosto = qStavke->FieldByName("IzlazniRabatPosto").AsFloat();
    s.pdvPosto = qStavke->FieldByName("PorezNaDodanuVrijednostPosto").AsFloat();
    s.naknada = qStavke->FieldByName("PovratnaNaknadaCijena").AsFloat();
    s.naknadaIznos = qStavke->FieldByName("PovratnaNaknadaIznos").AsFloat();
    s.porezUCijeni = rbUCijeni->isChecked();
    s.naknadaUnosiva = naknadaUnosiva_;
    return s;
}

// Writes the results of the chain to the item's fields and to the unbound boxes. Go is put back to
// its earlier value and not simply to true, because some callers have it switched off themselves.
void TfrmProizvodnjaNarudzbeniceProizvodnji::upisiStavku(const StavkaNarudzbenice& s) {
    const bool staroGo = Go;
    Go = false;
    try {
        const auto upisi = [this](const char* polje, long double v) {
            // Only a value that differs is written, which spares needless change events. A null
            // field is written even when the result is 0, so after the chain these columns hold a
            // number.
            ado::TField& f = qStavke->FieldByName(QLatin1String(polje));
            if (f.IsNull() || f.AsFloat() != static_cast<double>(v))
                f.SetAsFloat(static_cast<double>(v));
        };
        // The quantity and the VAT rate are not written here; promjenaRobe and promjenaNamjene,
        // which change them, write them to the fields on their own.
        upisi("IzlaznaCijena", s.cijena);
        upisi("IzlazniRabatPosto", s.rabatPosto);
        upisi("IzlazniRabatCijena", s.rabatCijena);
        upisi("IzlazniRabatIznos", s.rabatIznos);
        upisi("PovratnaNaknadaCijena", s.naknada);
        upisi("PovratnaNaknadaIznos", s.naknadaIznos);
        upisi("IzlazniIznos", s.iznos);
        // setText also clears the box's modified mark, so a calculated value is not taken for a
        // typed one when the box is left.
        eCijenaSRabatom->setText(prikaz4(s.cijenaSRabatom));
        eCijenaSRabatomIznos->setText(prikaz4(s.iznosSRabatom));
        ePDV->setText(prikaz4(s.pdv));
        ePDVIznos->setText(prikaz4(s.pdvIznos));
        eCijenaSPDV->setText(prikaz4(s.cijenaSPDV));
    } catch (...) {
        // Without this a failed write would leave Go false, and the price fields would no longer
        // react to typing.
        Go = staroGo;
        throw;
    }
    Go = staroGo;
}

// Sets the order's price chain over the handlers of the stock form. A field keeps one OnChange, so
// for each field assigned below the order's handler takes the place of the inherited one; the
// fields exist only while the items are open.
void TfrmProizvodnjaNarudzbeniceProizvodnji::vratiHandlereStavki() {
    skladiste::TfrmSkladisnoKnjizenje::vratiHandlereStavki();
    if (!qStavke->Active())
        return;
    // Wraps a rule into a field handler: read the item, apply the rule, write it back. The rule is
    // captured by value, because the handlers live on after this method has returned.
    const auto pravilo = [this](std::function<void(StavkaNarudzbenice&, ado::TField&)> p) {
        return [this, p](ado::TField& f) {
            // This test ends the loop. Typing a discount percentage runs the chain, which writes
            // IzlazniIznos; that write raises its own OnChange, finds Go false and returns.
            if (!Go || !ado::InEditModes(qStavke->State()))
                return;
            framework::HourglassCursor();
            StavkaNarudzbenice s = procitajStavku();
            p(s, f);
            upisiStavku(s);
            framework::NormalCursor();
        };
    };
    const auto preracun =
        pravilo([](StavkaNarudzbenice& s, ado::TField&) { LanacStavkeNarudzbenice::Preracunaj(s); });
    // These three are inputs that procitajStavku reads itself, so one plain recalculation serves
    // them all. The fields below hold results and each needs a rule that works back from the typed
    // value.
    for (const char* f : {"IzlaznaKolicina", "IzlaznaCijena", "IzlazniRabatPosto"})
        qStavke->FieldByName(QLatin1String(f)).OnChange = preracun;
    // The typed amount is passed separately, since procitajStavku does not read IzlazniIznos.
    qStavke->FieldByName("IzlazniIznos").OnChange = pravilo([this](StavkaNarudzbenice& s, ado::TField& f) {
        LanacStavkeNarudzbenice::UpisanIznos(s, f.AsFloat(), korekcijaRabata());
    });
    qStavke->FieldByName("IzlazniRabatCijena").OnChange = pravilo([](StavkaNarudzbenice& s, ado::TField& f) {
        LanacStavkeNarudzbenice::UpisanRabatCijena(s, f.AsFloat());
    });
    qStavke->FieldByName("IzlazniRabatIznos").OnChange = pravilo([](StavkaNarudzbenice& s, ado::TField& f) {
        LanacStavkeNarudzbenice::UpisanRabatIznos(s, f.AsFloat());
    });
    qStavke->FieldByName("PovratnaNaknadaCijena").OnChange =
        pravilo([](StavkaNarudzbenice& s, ado::TField& f) {
            LanacStavkeNarudzbenice::UpisanaNaknada(s, f.AsFloat());
        });
    qStavke->FieldByName("PovratnaNaknadaIznos").OnChange =
        pravilo([](StavkaNarudzbenice& s, ado::TField& f) {
            LanacStavkeNarudzbenice::UpisanaNaknadaIznos(s, f.AsFloat());
        });
    // The rate is no input of the user here: it changes with the goods or the purpose, and those
    // methods recalculate the item themselves. An inherited handler on it would interfere, so it
    // is removed.
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").OnChange = {};
    // Unlike the price handlers these two do not look at Go before they start; they run on each
    // change of the field while the item is being edited.
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { promjenaRobe(); };
    qStavke->FieldByName("NamjenaID").OnChange = [this](ado::TField&) { promjenaNamjene(); };
}

// Checks the button that matches the item's purpose. Taxability is decided first: a purpose with
// Oporezivo 1 and PorezUCijeni 0 gives "Porez nije u cijeni", while without Oporezivo the second
// flag has no say. An item without a purpose finds no row and is shown as untaxed.
void TfrmProizvodnjaNarudzbeniceProizvodnji::postaviRadioNamjene() {
    const QString namjena = qStavke->FieldByName("NamjenaID").AsString();
    ado::TADOQuery n;
    n.SetConnection(qStavke->Connection());
    n.SQL.SetText(
        QStringLiteral("SELECT ISNULL(Oporezivo, 0) AS Oporezivo, ISNULL(PorezUCijeni, 0) AS PorezUCijeni "
                       "FROM FakturiranjeNamjene WHERE ID = :id"));
    n.Parameters.ParamByName("id").SetValue(guidNarudzbe(namjena), ado::ftGuid);
    n.Open();
    const bool oporezivo = !n.IsEmpty() && n.FieldByName("Oporezivo").AsInteger() == 1;
    const bool uCijeni = !n.IsEmpty() && n.FieldByName("PorezUCijeni").AsInteger() == 1;
    (!oporezivo ? rbNeoporezivo : uCijeni ? rbUCijeni : rbNijeUCijeni)->setChecked(true);
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qStavkeBeforeEdit(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qStavkeBeforeEdit(d);
    // The buttons are set before editing begins, because procitajStavku reads from them whether
    // VAT is in the price; otherwise the first recalculation would use the state of the item
    // edited before.
    postaviRadioNamjene();
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qStavkeAfterInsert(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterInsert(d);
    // Keeps the price handlers quiet while the starting values are written one by one. Setting the
    // purpose still calls promjenaNamjene, which returns at once as long as no goods is chosen.
    Go = false;
    // The first taxable purpose without VAT in the price.
    d.FieldByName("NamjenaID")
        .SetValue(framework::Skalar(*qStavke->Connection(),
                                    "SELECT ID FROM FakturiranjeNamjene WHERE "
                                    "ISNULL(Oporezivo, 0) = 1 AND ISNULL(PorezUCijeni, 0) = 0 "
                                    "ORDER BY Naziv LIMIT 1"));
    // Matches the purpose just written, so that the chain and the item agree on VAT.
    rbNijeUCijeni->setChecked(true);
    // The numbers start at 0 and not at null, so the boxes show a value and the chain has numbers
    // to work with before any goods is chosen.
    for (const char* f : {"IzlaznaKolicina", "IzlaznaCijena", "IzlazniRabatPosto",
                          "PorezNaDodanuVrijednostPosto", "IzlazniIznos", "IzlazniRabatCijena",
                          "IzlazniRabatIznos", "PovratnaNaknadaCijena", "PovratnaNaknadaIznos"})
        d.FieldByName(QLatin1String(f)).SetAsFloat(0);
    for (QLineEdit* e : {eCijenaSRabatom, eCijenaSRabatomIznos, ePDV, ePDVIznos, eCijenaSPDV})
        e->setText(QStringLiteral("0,00"));
    dbeRadnoVrijeme->clear();
    // Whether the return fee may be entered depends on the unit in the order's header: only a unit
    // with PovratnaNaknada equal to 1 opens the two fee boxes. The same flag goes to the price
    // chain with the item.
    naknadaUnosiva_ =
        framework::Skalar(
            *qStavke->Connection(),
            "SELECT ISNULL(PovratnaNaknada, 0) FROM FakturiranjePoslovneJedinice WHERE ID = :id",
            {{"id", guidNarudzbe(qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString())}})
            .toInt() == 1;
    dbePovratnaNaknadaCijena->setReadOnly(!naknadaUnosiva_);
    dbePovratnaNaknadaIznos->setReadOnly(!naknadaUnosiva_);
    // From here on the user's entries run the price chain.
    Go = true;
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qStavkeAfterEdit(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterEdit(d);
    postaviRadioNamjene();
    // Read again for each item edited, as the unit may have been changed in the header since the
    // last one.
    naknadaUnosiva_ =
        framework::Skalar(
            *qStavke->Connection(),
            "SELECT ISNULL(PovratnaNaknada, 0) FROM FakturiranjePoslovneJedinice WHERE ID = :id",
            {{"id", guidNarudzbe(qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString())}})
            .toInt() == 1;
    dbePovratnaNaknadaCijena->setReadOnly(!naknadaUnosiva_);
    dbePovratnaNaknadaIznos->setReadOnly(!naknadaUnosiva_);
    const QTime t = vrijemeIzPolja(d.FieldByName("RadnoVrijeme"));
    dbeRadnoVrijeme->setText(t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString());
    // The amount written back as it stands refreshes the shown boxes.
    StavkaNarudzbenice s = procitajStavku();
    LanacStavkeNarudzbenice::Preracunaj(s);
    // The stored amount is put aside before upisiStavku writes the recalculated one, and is
    // restored afterwards. If the chain gives 100,00 for an amount stored as 99,99, the item still
    // holds 99,99, so opening it for editing does not change its amount.
    const long double iznos = d.FieldByName("IzlazniIznos").AsFloat();
    upisiStavku(s);
    const bool staroGo = Go;
    // The restored amount must not be taken for a typed one, since the rule for a typed amount
    // would work the price or the discount back from it.
    Go = false;
    d.FieldByName("IzlazniIznos").SetAsFloat(static_cast<double>(iznos));
    Go = staroGo;
}

// Puts the data of the chosen goods into the item: price, discount, VAT, work period, workplace
// and return fee. The fields are written with the handlers off and the chain is run once at the
// end, so no result is calculated from a mixture of old and new goods.
void TfrmProizvodnjaNarudzbeniceProizvodnji::promjenaRobe() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    auto& conn = *qStavke->Connection();
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    const RobaNarudzbe r = PravilaNarudzbeniceProizvodnji(conn).PodaciRobe(
        qStavke->FieldByName("RobaID").AsString(), qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString(),
        qZaglavlja->FieldByName("PoslovniPartnerID").AsString(), datum);
    StavkaNarudzbenice s = procitajStavku();
    // Choosing goods starts the item anew with quantity 1, also when an item already entered gets
    // other goods.
    s.kolicina = 1;
    const bool staroGo = Go;
    Go = false;
    if (r.nadjena) {
        const bool uPDV =
            funkcije::USustavuPDVaNaDan(conn, radnaOrganizacija(), QDateTime(datum, QTime(0, 0)));
        roUSustavuPDV = uPDV;
        // VAT is charged only when the organization is in the VAT system on the order's date and
        // the untaxed button is not checked. With a goods rate of 25 the item gets 25 in that case
        // and 0 in the others.
        if (uPDV && !rbNeoporezivo->isChecked()) {
            qStavke->FieldByName("PorezNaDodanuVrijednostID").SetValue(guidNarudzbe(r.pdvID));
            s.pdvPosto = r.porez;
        } else {
            // An item without VAT still refers to a tax: the one with a rate of 0 that has been in
            // force the longest.
            qStavke->FieldByName("PorezNaDodanuVrijednostID")
                .SetValue(framework::Skalar(conn,
                                            "SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke WHERE "
                                            "Stopa = 0 ORDER BY OdDatuma LIMIT 1"));
            s.pdvPosto = 0;
        }
        s.cijena = r.cijena;
        s.rabatPosto = r.rabat;
        qStavke->FieldByName("PeriodRadaID").SetValue(guidNarudzbe(r.periodRadaID));
        qStavke->FieldByName("RadnoMjestoID").SetValue(guidNarudzbe(r.radnoMjestoID));
        lePeriodRada->PrikaziPolje();
        leRadnoMjesto->PrikaziPolje();
    } else {
        // Goods without data gives an item with no price, discount or tax. The work period and the
        // workplace stay as they were.
        s.cijena = 0;
        s.rabatPosto = 0;
        s.pdvPosto = 0;
        qStavke->FieldByName("PorezNaDodanuVrijednostID").Clear();
    }
    // The fee has one amount for each currency, and the domestic currency on the order's date
    // picks between them. When the unit does not allow the fee, the value read from the item is
    // kept.
    if (naknadaUnosiva_)
        s.naknada = funkcije::OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0))) != QLatin1String("HRK")
                        ? r.naknadaEUR
                        : r.naknadaKn;
    // Written while Go is still off, because upisiStavku does not write the quantity or the rate,
    // and each of these writes could otherwise start a calculation of its own.
    qStavke->FieldByName("IzlaznaKolicina").SetAsFloat(1);
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(static_cast<double>(s.pdvPosto));
    Go = staroGo;
    LanacStavkeNarudzbenice::Preracunaj(s);
    upisiStavku(s);
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::promjenaNamjene() {
    // Without goods there is no rate to apply, so a purpose set on a new item changes no price.
    if (!ado::InEditModes(qStavke->State()) || qStavke->FieldByName("RobaID").IsNull())
        return;
    auto& conn = *qStavke->Connection();
    const QDate datum = qZaglavlja->FieldByName("Datum").AsDate();
    const bool oporezivo =
        framework::Skalar(conn, "SELECT ISNULL(Oporezivo, 0) FROM FakturiranjeNamjene WHERE ID = :id",
                          {{"id", guidNarudzbe(qStavke->FieldByName("NamjenaID").AsString())}})
            .toInt() == 1;
    roUSustavuPDV = funkcije::USustavuPDVaNaDan(conn, radnaOrganizacija(), QDateTime(datum, QTime(0, 0)));
    // Only the goods' VAT rate is used from this result, so the unit and the customer are left
    // empty; the price and the discount already in the item are not replaced.
    const RobaNarudzbe r = PravilaNarudzbeniceProizvodnji(conn).PodaciRobe(
        qStavke->FieldByName("RobaID").AsString(), {}, {}, datum);
    StavkaNarudzbenice s = procitajStavku();
    // Both conditions must hold: a goods rate of 25 gives 25 for a taxable purpose of an
    // organization in the VAT system, and 0 as soon as one of the two is missing.
    s.pdvPosto = roUSustavuPDV && oporezivo ? r.porez : 0;
    const bool staroGo = Go;
    Go = false;
    qStavke->FieldByName("PorezNaDodanuVrijednostPosto").SetAsFloat(static_cast<double>(s.pdvPosto));
    Go = staroGo;
    // When the caller had the handlers off, the new rate stays in the field but the prices are not
    // recalculated; that is then up to the caller.
    if (!Go)
        return;
    LanacStavkeNarudzbenice::PreracunajBezNaknade(s);
    upisiStavku(s);
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::rbNamjenaClick(QRadioButton* rb) {
    if (!ado::InEditModes(qStavke->State()))
        return;
    auto& conn = *qStavke->Connection();
    const bool prijeUCijeni = !rbNeoporezivo->isChecked() && rbUCijeni->isChecked();
    // Finds a purpose by its two flags, the first by name when several share them.
    const auto namjena = [&](int oporezivo, int uCijeni) {
        return framework::Skalar(conn,
                                 "SELECT ID FROM FakturiranjeNamjene WHERE ISNULL(Oporezivo, 0) = :o AND "
                                 "ISNULL(PorezUCijeni, 0) = :u ORDER BY Naziv LIMIT 1",
                                 {{"o", oporezivo}, {"u", uCijeni}});
    };
    // When the method is called from code, as it is after a refused question below, no click has
    // checked the button. It has to be checked before NamjenaID is written, because that write
    // runs promjenaNamjene, which reads the button through procitajStavku.
    rb->setChecked(true);
    if (rb == rbUCijeni) {
        qStavke->FieldByName("NamjenaID").SetValue(namjena(1, 1));
    } else if (rb == rbNijeUCijeni) {
        qStavke->FieldByName("NamjenaID").SetValue(namjena(1, 0));
    } else {
        // The untaxed purpose is written before the question, so the item is already recalculated
        // at 0 % when it is asked. After a No the method runs again for a taxable button, whose
        // purpose replaces this one; that second call asks nothing, so the recursion ends there.
        qStavke->FieldByName("NamjenaID").SetValue(namjena(0, 0));
        if (!framework::AskedYes(
                QStringLiteral("POZOR!\r\n\r\nŽelite inicijalizirati stavku s porezom od 0% ?"))) {
            QRadioButton* natrag = prijeUCijeni ? rbUCijeni : rbNijeUCijeni;
            rbNamjenaClick(natrag);
        }
    }
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qStavkeBeforePost(ado::TDataSet& d) {
    // As with the header's delivery time, posting from the keyboard can come before the box is
    // left. The text has to be in the field before the checks below read it.
    if (dbeRadnoVrijeme->hasFocus())
        vrijemeUPolje(d.FieldByName("RadnoVrijeme"), dbeRadnoVrijeme->text());
    skladiste::TfrmSkladisnoKnjizenje::qStavkeBeforePost(d);
    // Runs after the stock form's own checks, with the time as the field now holds it; an item
    // without a time passes an invalid QTime to the rule.
    const Odbijanje o = PravilaNarudzbeniceProizvodnji(*qStavke->Connection())
                            .ProvjeriRadnoVrijeme(d.FieldByName("PeriodRadaID").AsString(),
                                                  vrijemeIzPolja(d.FieldByName("RadnoVrijeme")));
    if (o)
        odbij(o.poruka, dbeRadnoVrijeme);
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qStavkeAfterPost(ado::TDataSet& d) {
    // An order issues nothing: no purchase-price slices as the stock form makes for an issue line.
    const QString id = d.FieldByName("ID").AsString();
    TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    edtRoba->clear();
    framework::HourglassCursor();
    // The joined columns, such as the marks of the period and the workplace, are read anew for the
    // saved item. The rereading loses the position, so the item is found again by the id noted
    // before posting.
    qStavke->Requery();
    qStavke->Locate(QStringLiteral("ID"), id);
    framework::NormalCursor();
    osvjeziIznos();
    // Tells napustiStavke that the headers no longer show the right total.
    StavkeIzmijenjene = true;
    ZaglavljaRequery = true;
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::osvjeziIznos() {
    // The header's total is the shared one of a goods document, refreshed by the sales rule.
    documents::PravilaZaglavljaProdaje(*qZaglavlja->Connection())
        .OsvjeziZaglavlje(qZaglavlja->FieldByName("ID").AsString(), radnaOrganizacija());
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::qStavkeAfterDelete(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterDelete(d);
    osvjeziIznos();
    // A deleted item changes the order's total just as a saved one does, so the headers are to be
    // refreshed here too.
    StavkeIzmijenjene = true;
}

// The single way out of the items page, used by the button and by the tab. Returns false when the
// page must stay.
bool TfrmProizvodnjaNarudzbeniceProizvodnji::napustiStavke() {
    // An item being entered is saved first; one that cannot be saved keeps the page.
    if (ado::InEditModes(qStavke->State())) {
        // Post may leave the item in edit mode, so the state is tested again; in that case the
        // headers are not refreshed and the entry remains on the screen.
        qStavke->Post();
        if (ado::InEditModes(qStavke->State()))
            return false;
    }
    if (StavkeIzmijenjene) {
        // Cleared before the refresh, so a further call on the way to the headers page finds
        // nothing left to do and does not read them twice.
        StavkeIzmijenjene = false;
        osvjeziZaglavlja();
    }
    return true;
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::btnZaglavljaClick() {
    if (napustiStavke())
        skladiste::TfrmSkladisnoKnjizenje::btnZaglavljaClick();
}

// Only the way to the headers is handled here; entering the items page is left to the stock form.
bool TfrmProizvodnjaNarudzbeniceProizvodnji::pcZaglavljaStavkeChanging() {
    // The tab has already turned: the headers page is the one being entered.
    if (pcZaglavljaStavke->currentWidget() == tsZaglavlja)
        return napustiStavke();
    return skladiste::TfrmSkladisnoKnjizenje::pcZaglavljaStavkeChanging();
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::mnuUnosDatumaIRokaUpotrebeClick() {
    // "Prvo spremite izmjene za tekuću stavku." while the item is being entered.
    if (qStavke->Active() && !qStavke->IsEmpty())
        documents::UnosDatumaIRokaUpotrebe(this, *qStavke);
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::FormKeyUp(int& key, Qt::KeyboardModifiers shift) {
    // Other modifiers, such as the one for the numeric keypad, are masked out, so the comparison
    // is for Ctrl alone. Ctrl+Shift+D, or Ctrl+D on the headers page, goes on to the stock form.
    const auto mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && key == Qt::Key_D && pcZaglavljaStavke->currentWidget() == tsStavke) {
        mnuUnosDatumaIRokaUpotrebeClick();
        return;
    }
    skladiste::TfrmSkladisnoKnjizenje::FormKeyUp(key, shift);
}

void TfrmProizvodnjaNarudzbeniceProizvodnji::btnKnjiziClick() {
    // Closing only: a production order is never posted.
    TfrmInheritZaglavljaStavke::btnKnjiziClick();
}

// Left empty on purpose of the class: a call that does not come through the disabled menu item
// must not reach the stock form's posting either.
void TfrmProizvodnjaNarudzbeniceProizvodnji::mnuKnjiziUFinancijskoClick() {}

void TfrmProizvodnjaNarudzbeniceProizvodnji::btnPregledClick() {
    // The right to preview is checked first; without it, or without a saved current order, no
    // report is begun, so each RepBegin below is followed by its RepEnd.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Proizvodnja"), QStringLiteral("Pregled"), true))
        return;
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty() || qZaglavlja->FieldByName("ID").IsNull())
        return;
    const QString naziv = qFilter->FieldByName("Naziv").AsString();
    // The order of the calls makes the page: the start and the style, then the document, then the
    // closing tags, and RepEnd last, which hands over the window.
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Proizvodnja"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<style type=\"text/css\">th { padding: 0.5mm; background: #E4E4E4; }\n"
                       "td { padding: 0.5mm; }\ntd.sum { padding: 0.5mm; }</style>"));
    IspisiDokumentProizvodnje(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(), naziv, 1,
                              false, true, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // RepEnd may give no window, so the settings are made only when there is one. The e-mail
    // address comes from the print above and has to be read after it.
    if (framework::izvjestaj::TfrmIzvjestaj* w = framework::izvjestaj::RepEnd(this, false)) {
        w->FFooter = QStringLiteral("&b&b&p");
        w->FMarginTop = w->FMarginBottom = QStringLiteral("0.39370");
        // The customer's e-mail address the print found, for sending it.
        w->FDefaultEmail = EmailPartneraDokumentaProizvodnje();
    }
}

} // namespace goods::proizvodnja
