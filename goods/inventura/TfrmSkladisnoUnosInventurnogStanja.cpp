/*
 * Extends the stock posting form into the entry of counted stock: headers of the class "Inventura"
 * and lines with a counted quantity. The constructor rewrites the inherited statements by text
 * replacement and rearranges the inherited controls. Choosing a goods item copies the prices of
 * the receipt line behind the price list, and IzracunajVrijednosti multiplies them by the counted
 * quantity, on each change and once more before the line is posted. The goods list depends on the
 * current header's unit and date, so it is closed when any of these changes and reads its
 * parameters anew when it next opens.
 */
#include "goods/inventura/TfrmSkladisnoUnosInventurnogStanja.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "funkcije/PretragaRobe.h"
#include "funkcije/Roba.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/StavkeInventure.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUuid>

namespace goods::inventura {

namespace {

// The stock-taking documents of the stock units, every date, numbered within the date.
skladiste::ProfilKnjizenja profilInventure() {
    skladiste::ProfilKnjizenja p;
    p.klase = {QStringLiteral("Inventura")};
    p.postavke = QStringLiteral("SkladisnoPostavke");
    p.zadanaJedinica = QStringLiteral("SkladisnoDefaultPoslovnaJedinicaID");
    p.zastavicaJedinice = QStringLiteral("Skladisno");
    p.partnerObavezan = false;
    p.sviDatumi = true;
    p.brojPoDatumu = true;
    return p;
}

// The prices a line takes from the receipt behind the price list, and the value of each at the
// counted quantity.
constexpr std::pair<const char*, const char*> kCijene[] = {
    {"UlaznaNabavnaCijena", "UlaznaNabavnaCijenaIznos"},
    {"ProdajnaCijenaBezPDVa", "ProdajniIznosBezPDVa"},
    {"ProdajnaCijenaSPDVom", "ProdajniIznosSPDVom"},
};

// The line columns the grid shows, in order, with their titles.
constexpr std::pair<const char*, const char*> kStupciStavki[] = {
    {"RobaNaziv", "Roba"},
    {"UlaznaKolicina", "Količina"},
    {"UlaznaNabavnaCijena", "Nabavna cijena"},
    {"UlaznaNabavnaCijenaIznos", "Nabavni iznos"},
    {"ProdajnaCijenaBezPDVa", "Prodajna cijena bez PDV-a"},
    {"ProdajniIznosBezPDVa", "Prodajni iznos bez PDV-a"},
    {"PorezNaDodanuVrijednostPosto", "PDV %"},
    {"ProdajniPDV", "PDV"},
    {"ProdajniPDVIznos", "Iznos PDV-a"},
    {"ProdajnaCijenaSPDVom", "Prodajna cijena s PDV-om"},
    {"ProdajniIznosSPDVom", "Prodajni iznos s PDV-om"},
};

// These names are aliases which the constructor puts into the header statement. samoStupci looks
// them up by name, so a name changed here must be changed there too.
constexpr std::pair<const char*, const char*> kStupciZaglavlja[] = {
    {"SK", "SK"},
    {"PoslovnaJedinicaNaziv", "Poslovna jedinica"},
    {"DatumInventure", "Datum"},
    {"BrojInventure", "Broj"},
};

// The user's line order (RobnoPoredakStavaka of Postavke) as the statement's ORDER BY.
QString poredakStavaka(const QString& postavka) {
    // The setting is stored as this whole text, so the wording works as a key and must match
    // letter for letter; an empty or unknown text falls through to the line number. RedniBroj
    // closes each order, so two lines of the same item keep their order of entry.
    if (postavka == QStringLiteral("Oznaka klasifikatora, naziv robe, redni broj"))
        return QStringLiteral("ORDER BY k.Oznaka, r.Naziv, s.RedniBroj");
    if (postavka == QStringLiteral("Naziv robe, redni broj"))
        return QStringLiteral("ORDER BY r.Naziv, s.RedniBroj");
    if (postavka == QStringLiteral("Oznaka robe, redni broj"))
        return QStringLiteral("ORDER BY r.Oznaka, s.RedniBroj");
    if (postavka == QStringLiteral("Kataloška oznaka robe, redni broj"))
        return QStringLiteral("ORDER BY r.KataloskaOznaka, s.RedniBroj");
    return QStringLiteral("ORDER BY s.RedniBroj");
}

// Every field of the data set hidden but those given, which are titled and put first in that order.
template <size_t N>
bool samoStupci(ado::TDataSet& d, const std::pair<const char*, const char*> (&stupci)[N], bool poredak) {
    // Already so (the kind is set again on every new header): the grid keeps its columns.
    QStringList vidljivi, trazeni;
    // Each visible field becomes a text such as "UlaznaKolicina=Količina". Comparing the two lists
    // thus catches a different title or a different order as well as a missing or extra column.
    for (const auto& f : d.FieldList())
        if (f->Visible())
            vidljivi << f->FieldName() + QLatin1Char('=') + f->DisplayLabel();
    for (const auto& [ime, natpis] : stupci)
        trazeni << QLatin1String(ime) + QLatin1Char('=') + QString::fromUtf8(natpis);
    if (vidljivi == trazeni)
        return false;
    // Only the fields that change are touched, the wanted ones shown before the others are hidden:
    // every change lays the grid out anew, and a grid left with one column stretches it.
    QStringList imena;
    for (const auto& [ime, natpis] : stupci)
        imena << QLatin1String(ime);
    int i = 0;
    for (const auto& [ime, natpis] : stupci) {
        ado::TField& f = d.FieldByName(QLatin1String(ime));
        if (f.DisplayLabel() != QString::fromUtf8(natpis))
            f.SetDisplayLabel(QString::fromUtf8(natpis));
        if (!f.Visible())
            f.SetVisible(true);
        // The fields are placed from 0 upwards: when position i is filled, those before it already
        // hold their fields and the wanted one comes from further back, so a move never disturbs
        // an earlier one.
        if (poredak && f.Index() != i)
            f.SetIndex(i);
        ++i;
    }
    for (const auto& f : d.FieldList())
        if (f->Visible() && !imena.contains(f->FieldName(), Qt::CaseInsensitive))
            f->SetVisible(false);
    // Tells the caller that the columns were laid out just now; PrilagodiFormuVrstiDokumenta sets
    // the number formats on that sign.
    return true;
}

// A field whose row has no QLabel is left alone.
void natpis(QFormLayout* l, QWidget* polje, const char* tekst) {
    if (auto* n = qobject_cast<QLabel*>(l->labelForField(polje)))
        n->setText(QString::fromUtf8(tekst));
}

} // namespace

TfrmSkladisnoUnosInventurnogStanja::TfrmSkladisnoUnosInventurnogStanja(QWidget* owner, const QString& modul)
    : skladiste::TfrmSkladisnoKnjizenje(owner,
                                        modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul,
                                        QStringLiteral("Inventura"), profilInventure()) {
    setObjectName(QStringLiteral("frmSkladisnoUnosInventurnogStanja"));
    SetCaption((modul.isEmpty() ? QStringLiteral("Skladišno poslovanje") : modul) +
               QStringLiteral(" - Unos inventurnog stanja"));
    // No posting into the general ledger here; the menu updates the purchase prices instead.
    mnuKnjiziUFinancijsko->setEnabled(false);
    for (QAction* a : {mnuGenerirajInternuPrimku, mnuGenerirajDokumentProdaje})
        a->setVisible(false);
    mnuAzurirajNabavneCijene = mnuKnjizi->addAction(QStringLiteral("Ažuriraj nabavne cijene"));
    mnuAzurirajNabavneCijene->setObjectName(QStringLiteral("mnuAzurirajNabavneCijene"));
    framework::On(mnuAzurirajNabavneCijene, &QAction::triggered, this,
                  [this] { mnuAzurirajNabavneCijeneClick(); });
    // The kind is always "Inventura": no kind to choose.
    cmbFilter->hide();
    lblFilter->hide();

    // The replacements below look for exact pieces of the base form's statements, and replace()
    // changes nothing, without any error, when a piece is not found. A change of wording in the
    // base statements must therefore be followed here, or the added columns are missing when
    // FieldByName asks for them.
    QString zaglavlja = qZaglavlja->SQL.Text();
    // The list's columns first, in their order (the grid keeps its column positions).
    zaglavlja.replace(
        QStringLiteral("SELECT z.ID, "),
        QStringLiteral(
            "SELECT s.Oznaka AS SK, (SELECT j.Naziv FROM FakturiranjePoslovneJedinice j "
            "WHERE j.ID = z.PoslovnaJedinicaID) AS PoslovnaJedinicaNaziv, date_trunc('second', z.Datum) AS "
            "DatumInventure, z.Broj + 0 AS BrojInventure, z.ID, "));
    // The list keeps to the stock units that are no sales units.
    zaglavlja.replace(
        QStringLiteral("WHERE z.RadnaOrganizacijaID = :ro AND"),
        QStringLiteral("WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID IN (SELECT j.ID "
                       "FROM FakturiranjePoslovneJedinice j WHERE ISNULL(j.Prodaja, 0) = 0) AND"));
    qZaglavlja->SQL.SetText(zaglavlja);
    QString stavke = qStavke->SQL.Text();
    // The tax figures are differences: a price of 12.50 with tax and 10.00 without gives
    // ProdajniPDV 2.50. IzracunajVrijednosti uses the same rule while a line is being edited. The
    // alias k of the classifier table is also needed by poredakStavaka, which can order by
    // k.Oznaka; the left joins keep a line whose item or classifier is not found.
    stavke.replace(
        QStringLiteral(" FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID"),
        QStringLiteral(", s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa, s.ProdajnaCijenaSPDVom, "
                       "s.ProdajniIznosSPDVom, s.ProdajnaCijenaSPDVom - s.ProdajnaCijenaBezPDVa AS "
                       "ProdajniPDV, s.ProdajniIznosSPDVom - s.ProdajniIznosBezPDVa AS "
                       "ProdajniPDVIznos, k.Naziv AS RobaKlasifikator, r.Slika AS RobaSlika "
                       "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                       "LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID"));
    qStavke->SQL.SetText(stavke);

    // The header: unit, date and number only.
    auto* zl = qobject_cast<QFormLayout*>(pnlZaglavljaUnos->layout());
    // The other rows are hidden and not removed, so their controls go on existing for the
    // inherited code. A widget may fill the field part or span the whole row, hence the two
    // lookups; a row that holds a layout gives no widget and stays visible.
    for (int r = 0; r < zl->rowCount(); ++r) {
        QLayoutItem* polje = zl->itemAt(r, QFormLayout::FieldRole);
        if (!polje)
            polje = zl->itemAt(r, QFormLayout::SpanningRole);
        QWidget* w = polje ? polje->widget() : nullptr;
        if (w && w != lePoslovnaJedinica && w != meDatum && w != dbeBroj)
            zl->setRowVisible(r, false);
    }

    // The line: the goods fields, the quantity and the prices shown.
    auto* sl = qobject_cast<QFormLayout*>(pnlStavkeUnos->layout());
    natpis(sl, edtRoba->parentWidget(), "Roba/usluga:");
    // The label takes no clicks of its own; eventFilter turns a mouse release on it into
    // Label57Click. It may be null, which eventFilter checks as well.
    Label57 = qobject_cast<QLabel*>(sl->labelForField(edtRoba->parentWidget()));
    if (Label57)
        Label57->installEventFilter(this);
    edtRoba->installEventFilter(this);
    // Leaving the quick search field resolves the typed text to the line's goods item.
    framework::On(edtRoba, &QLineEdit::editingFinished, this,
                  [this] { funkcije::PronadjiRobuZaStavku(this); });
    // The positions in this list matter: FokusirajKontroluStavke picks the fields by number, 0 for
    // the code, 1 for the bar code, 2 for the catalogue code, 3 for the classifier with name and 4
    // for the name.
    poljaRobe = DodajPoljaRobe(pnlStavkeUnos, sl, leRobaNaziv->LookupDataSet, qStavke,
                               {leRobaOznaka, nullptr, nullptr, nullptr, leRobaNaziv, nullptr, nullptr});
    // The goods list of the current header: every item with its price, the price-list purchase
    // price and the stock of the entity and of the header's unit; it is read again for each line.
    auto* qRoba = static_cast<ado::TADOQuery*>(leRobaNaziv->LookupDataSet);
    // The price-list price counts when it comes from a receipt, even if it is zero, or when it is
    // not zero. Otherwise the item's own price is used: Cijena for a date before 2023-01-01,
    // CijenaEuro from that day on. The fallback with tax is worked out from it: 10.00 at a rate of
    // 25 gives round(10.00 * 1.25, 4) = 12.5000, and an item without a rate counts as 0 percent.
    QString robe = SqlRobe();
    // The rate is the latest one that starts on or before the header's date. Stanje sums the stock
    // over the whole organisation and Veleprodaja over the header's unit alone. Both subqueries
    // give at most one row, so they never double an item in the list, and an item without stock
    // rows shows 0 and not null.
    robe.replace(
        QStringLiteral(", r.KlasifikatorID FROM FakturiranjeRoba r "),
        QStringLiteral(
            ", r.KlasifikatorID, r.PorezNaDodanuVrijednostID, p.Stopa AS Porez, CASE WHEN pl.PrimkaID IS NOT "
            "NULL OR pl.Cijena <> 0 THEN pl.Cijena WHEN CAST(:datum AS timestamp) < '2023-01-01' THEN "
            "r.Cijena "
            "ELSE r.CijenaEuro END AS Cijena, CASE WHEN pl.PrimkaID IS NOT NULL OR pl.CijenaSPDV <> 0 THEN "
            "pl.CijenaSPDV ELSE round(CASE WHEN CAST(:datum AS timestamp) < '2023-01-01' THEN r.Cijena ELSE "
            "r.CijenaEuro END * (1 + coalesce(p.Stopa, 0) / 100), 4) END AS CijenaSPDVom, pl.NabavnaCijena "
            "AS "
            "NabavnaCijenaIzProdajnogCjenika, st.Stanje, st.Veleprodaja FROM FakturiranjeRoba r ") +
            CjenikLateral(QStringLiteral("r.ID"), QStringLiteral("pj"), QStringLiteral("valuta"),
                          QStringLiteral("pl")) +
            QStringLiteral(" LEFT JOIN LATERAL (SELECT t.Stopa FROM PoreziNaDodanuVrijednostStavke t WHERE "
                           "t.ZaglavljeID = "
                           "r.PorezNaDodanuVrijednostID AND t.OdDatuma <= CAST(:datum AS timestamp) ORDER BY "
                           "t.OdDatuma DESC "
                           "LIMIT 1) p ON true LEFT JOIN LATERAL (SELECT round(coalesce(sum(f.Stanje), 0), "
                           "4) AS Stanje, "
                           "round(coalesce(sum(f.Stanje) FILTER (WHERE f.PoslovnaJedinicaID = CAST(:pj AS "
                           "uuid)), 0), 4) AS "
                           "Veleprodaja FROM FakturiranjeStanje f WHERE f.RadnaOrganizacijaID = CAST(:ro AS "
                           "uuid) AND f.RobaID "
                           "= r.ID AND (f.Godina = :godina OR (:prethodna = 1 AND f.Godina = :godina - 1))) "
                           "st ON true "));
    qRoba->SQL.SetText(robe);
    // The parameters are set at each opening and not once, so closing the list is enough to have
    // it follow another header, unit or date.
    qRoba->BeforeOpen = [this](ado::TDataSet& d) {
        auto& p = static_cast<ado::TADOQuery&>(d).Parameters;
        const bool zaglavlje = qZaglavlja->Active() && !qZaglavlja->IsEmpty();
        // Without a header, or with its date still empty, the list is read for today at midnight.
        const QDateTime datum = zaglavlje && !qZaglavlja->FieldByName("Datum").IsNull()
                                    ? qZaglavlja->FieldByName("Datum").AsDateTime()
                                    : QDateTime(QDate::currentDate(), QTime(0, 0));
        const QString pj = zaglavlje ? qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString() : QString();
        const QString valuta = funkcije::IDDomaceValute(*qZaglavlja->Connection(), datum);
        p.ParamByName("datum").SetValue(datum, ado::ftDateTime);
        // With no unit the parameter is null. No stock row equals null, so the stock of the unit
        // comes out as 0 while the organisation's total is still right.
        p.ParamByName("pj").SetValue(pj.isEmpty() ? QVariant() : QVariant(Kljuc(pj)), ado::ftGuid);
        p.ParamByName("valuta").SetValue(valuta.isEmpty() ? QVariant() : QVariant(Kljuc(valuta)),
                                         ado::ftGuid);
        p.ParamByName("ro").SetValue(Kljuc(radnaOrganizacija()), ado::ftGuid);
        p.ParamByName("godina").SetValue(datum.date().year());
        // Any value but the text "True" limits the stock to the year of the date. With it, a
        // header of 2024 sums the rows of 2024 and 2023.
        p.ParamByName("prethodna")
            .SetValue(framework::dokumentServisi().PodatakRadneOrganizacije(
                          QStringLiteral("RobnoStanjeIZaPrethodnuGodinu")) == QLatin1String("True")
                          ? 1
                          : 0);
    };
    qRoba->AfterOpen = [](ado::TDataSet& d) {
        for (const auto& [polje, natpis] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"JedinicaMjere", "J. mje."},
                 {"Porez", "PDV"},
                 {"NabavnaCijenaIzProdajnogCjenika", "Nab. cij. iz prod. cjen."},
                 {"CijenaSPDVom", "Cijena s PDV"},
                 {"Veleprodaja", "U posl. jed."},
                 {"Naziv2", "Naziv 2"},
                 {"Naziv3", "Naziv 3"},
                 {"KataloskaOznaka", "Kataloška oznaka"},
                 {"BarCode", "Bar code"}})
            d.FieldByName(QLatin1String(polje)).SetDisplayLabel(QString::fromUtf8(natpis));
        // Hidden from the user but still read in code: prikaziRobu finds the row by ID and takes
        // the picture from Slika.
        for (const char* f : {"ID", "Slika", "KlasifikatorID", "PorezNaDodanuVrijednostID"})
            d.FieldByName(QLatin1String(f)).SetVisible(false);
    };
    leRobaNaziv->LookupDataSet->SetName(QStringLiteral("qRoba"));
    natpis(sl, dbeKolicina, "Količina:");
    auto* cl = qobject_cast<QFormLayout*>(pnlCijene->layout());
    const std::tuple<framework::TDBEdit*, const char*, const char*> cijene[] = {
        {dbeCijenaBezPDVa, "ProdajnaCijenaBezPDVa", "Prodajna cijena bez PDV-a:"},
        {dbeIznosBezPDVa, "ProdajniIznosBezPDVa", "Prodajni iznos bez PDV-a:"},
        {dbePDVPosto, "PorezNaDodanuVrijednostPosto", "PDV %:"},
        {dbePDVCijena, "ProdajniPDV", "PDV:"},
        {dbePDVIznos, "ProdajniPDVIznos", "Iznos PDV-a:"},
        {dbeCijenaSPDVom, "ProdajnaCijenaSPDVom", "Prodajna cijena s PDV-om:"},
        {dbeIznosSPDVom, "ProdajniIznosSPDVom", "Prodajni iznos s PDV-om:"},
        {dbeNabavnaCijena, "UlaznaNabavnaCijena", "Nabavna cijena:"},
        {dbeNabavnaCijenaIznos, "UlaznaNabavnaCijenaIznos", "Nabavna vrijednost:"},
    };
    // The figures are for display: the prices are copied from the receipt line and the amounts are
    // computed. The handlers in vratiHandlereStavki rely on this and follow only the item and the
    // quantity.
    for (const auto& [e, polje, tekst] : cijene) {
        e->SetDataField(QLatin1String(polje));
        e->setReadOnly(true);
        natpis(cl, e, tekst);
    }
    imgRobaSlika = SlikaRobe(pnlStavkeUnos);
    lblPoslovnaJedinica = new QLabel(pnlStavkeUnos);
    lblPoslovnaJedinica->setObjectName(QStringLiteral("lblPoslovnaJedinica"));
    // The rows in the order of the entry: the search, the seven goods fields, the quantity and the
    // prices; then the picture and the stock panel.
    const auto premjesti = [sl](QWidget* polje, int red) {
        // takeRow takes the row out without deleting its widgets, and its two layout items then
        // belong to the caller, so they are deleted here. A widget that is in no row yet, such as
        // the new lblPoslovnaJedinica, gives null items; deleting those does nothing, and the
        // widget is simply inserted without a label.
        QFormLayout::TakeRowResult r = sl->takeRow(polje);
        QWidget* natpis = r.labelItem ? r.labelItem->widget() : nullptr;
        delete r.labelItem;
        delete r.fieldItem;
        // A negative row means the end. The count is read after the row was taken out, so it is
        // the position behind the last remaining row.
        if (red < 0)
            red = sl->rowCount();
        if (natpis)
            sl->insertRow(red, natpis, polje);
        else
            sl->insertRow(red, polje);
    };
    // Row 0 is left in place and the goods fields follow from row 1, in the order of the array.
    // Since each is taken out and put in at the next number, whatever stood there is pushed down.
    int red = 1;
    for (framework::TKWLookupEdit* e : poljaRobe.polja)
        premjesti(e, red++);
    for (QWidget* w : std::initializer_list<QWidget*>{imgRobaSlika, lblPoslovnaJedinica, lblVeleprodaja,
                                                      lblStanje, btnPregledStanja})
        premjesti(w, -1);
    // "..." beside the name: the list of the goods; its choice is the line's item.
    lbRoba = new QPushButton(QStringLiteral("..."), pnlStavkeUnos);
    lbRoba->setObjectName(QStringLiteral("lbRoba"));
    // In a dialog a push button is otherwise auto-default and could be pressed by Enter in the
    // middle of the entry.
    lbRoba->setAutoDefault(false);
    lbRoba->setFixedWidth(28);
    {
        // The position must be read before takeRow, as the row is gone afterwards. It lets the
        // name go back to the same place, now sharing its row with the button.
        const int nazivRed = [&] {
            int r = -1;
            QFormLayout::ItemRole uloga;
            sl->getWidgetPosition(poljaRobe.naziv(), &r, &uloga);
            return r;
        }();
        QFormLayout::TakeRowResult r = sl->takeRow(poljaRobe.naziv());
        QWidget* natpisNaziva = r.labelItem ? r.labelItem->widget() : nullptr;
        delete r.labelItem;
        delete r.fieldItem;
        auto* redNaziva = new QHBoxLayout;
        redNaziva->addWidget(poljaRobe.naziv());
        redNaziva->addWidget(lbRoba);
        // From here on the field of this row is a layout, so sl no longer finds the name field by
        // its widget. Moving rows with premjesti therefore has to be finished before this step.
        sl->insertRow(nazivRed, natpisNaziva, redNaziva);
    }
    framework::On(lbRoba, &QPushButton::clicked, this, [this] { lbRobaClick(); });
    for (framework::TKWLookupEdit* e : poljaRobe.polja)
        e->installEventFilter(this);
    // Drops all handlers already connected to the click, so that one click does not run both the
    // inherited action and the one below.
    QObject::disconnect(btnPregledStanja, &QPushButton::clicked, nullptr, nullptr);
    // The stock is shown for the year of the header's date and not for the current year, and only
    // when there is both a line and a header.
    framework::On(btnPregledStanja, &QPushButton::clicked, this, [this] {
        if (qStavke->Active() && !qStavke->IsEmpty() && qZaglavlja->Active() && !qZaglavlja->IsEmpty())
            PrikaziPregledStanja(*qStavke->Connection(), radnaOrganizacija(),
                                 qStavke->FieldByName("RobaID").AsString(),
                                 qZaglavlja->FieldByName("Datum").AsDateTime().date().year());
    });
}

void TfrmSkladisnoUnosInventurnogStanja::FormShow() {
    // The user's line order.
    const QString postavka =
        framework::Skalar(*qStavke->Connection(),
                          "SELECT p.RobnoPoredakStavaka FROM Postavke p WHERE p.UserID = :uid LIMIT 1",
                          {{"uid", framework::UidKorisnika(*qStavke->Connection())}})
            .toString();
    // The order goes into the statement before the base form's FormShow, so whatever is opened
    // from there on already uses it. A user without a stored setting gives an empty text and gets
    // the order by line number.
    QString stavke = qStavke->SQL.Text();
    stavke.replace(QStringLiteral("ORDER BY s.RedniBroj"), poredakStavaka(postavka));
    qStavke->SQL.SetText(stavke);
    skladiste::TfrmSkladisnoKnjizenje::FormShow();
    // A missing document kind is only reported; the form stays open.
    if (VrstaInventure(*qZaglavlja->Connection()).isEmpty()) {
        framework::WarningBox(QStringLiteral(
            "Ne postoji dokument pod nazivom Inventura.\r\nPrvo ažurirajte dokumente u matičnim podacima."));
        return;
    }
}

void TfrmSkladisnoUnosInventurnogStanja::PrilagodiFormuVrstiDokumenta() {
    skladiste::TfrmSkladisnoKnjizenje::PrilagodiFormuVrstiDokumenta();
    // The kind "Inventura" moves no stock: its count is the input quantity, its prices are shown.
    dbeKolicina->SetDataField(QStringLiteral("UlaznaKolicina"));
    pnlUlazniBrojke->setVisible(true);
    // The header columns are not moved, as the constructor already puts them first in the
    // statement; the line columns are moved here.
    if (qZaglavlja->Active())
        samoStupci(*qZaglavlja, kStupciZaglavlja, false);
    // samoStupci runs only on an open data set, and the formats are set only when it has just laid
    // out the columns. A call that finds the columns already in place changes nothing.
    if (qStavke->Active() && samoStupci(*qStavke, kStupciStavki, true)) {
        for (const char* f :
             {"ProdajnaCijenaBezPDVa", "ProdajniIznosBezPDVa", "ProdajnaCijenaSPDVom", "ProdajniIznosSPDVom",
              "ProdajniPDV", "ProdajniPDVIznos", "PorezNaDodanuVrijednostPosto"})
            qStavke->FieldByName(QLatin1String(f)).SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
    }
}

// Returns the control that got the focus, or null, with the focus unmoved, when the setting
// matches none of the texts. The texts are compared with the stored setting exactly as they stand,
// so one must not be reworded on its own. An empty setting leads to the search field.
QWidget* TfrmSkladisnoUnosInventurnogStanja::FokusirajKontroluStavke(const QString& akcija) {
    const QString postavka = PostavkaFokusa(akcija);
    const std::pair<const char*, QWidget*> kontrole[] = {
        {"Oznaka", poljaRobe.polja[0]},
        {"Kataloša oznaka", poljaRobe.polja[2]},
        {"Klasifikator + naziv", poljaRobe.polja[3]},
        {"Bar kod", poljaRobe.polja[1]},
        {"Naziv", poljaRobe.polja[4]},
        {"Količina", dbeKolicina},
        {"", edtRoba},
    };
    for (const auto& [vrijednost, kontrola] : kontrole)
        if (postavka == QString::fromUtf8(vrijednost)) {
            kontrola->setFocus();
            return kontrola;
        }
    return nullptr;
}

// The base version runs first and the handlers are put on top of it; in the other order its
// assignments could overwrite those made here.
void TfrmSkladisnoUnosInventurnogStanja::vratiHandlereZaglavlja() {
    skladiste::TfrmSkladisnoKnjizenje::vratiHandlereZaglavlja();
    if (!qZaglavlja->Active())
        return;
    // The list shows the unit's name of a header saved here too.
    ado::TField& jedinica = qZaglavlja->FieldByName("PoslovnaJedinicaID");
    // The unit's previous handler is kept and called first, so what it does still happens. The
    // handlers of Datum and Broj below replace the earlier ones entirely.
    const auto brojJedinice = jedinica.OnChange;
    jedinica.OnChange = [this, brojJedinice](ado::TField& f) {
        if (brojJedinice)
            brojJedinice(f);
        // Prices and stock in the goods list belong to the old unit, so the list is closed even
        // when the header is not being edited.
        leRobaNaziv->LookupDataSet->Close();
        if (ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->FieldByName("PoslovnaJedinicaNaziv")
                .SetValue(f.IsNull() ? QVariant()
                                     : framework::Skalar(
                                           *qZaglavlja->Connection(),
                                           "SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = :id",
                                           {{"id", Kljuc(f.AsString())}}));
    };
    // A new header is numbered again for its new date; a saved one keeps its number.
    qZaglavlja->FieldByName("Datum").OnChange = [this](ado::TField& f) {
        // DatumInventure and BrojInventure are calculated columns of the statement and do not
        // follow Datum and Broj by themselves. Copying the value keeps the list in step before the
        // next read; a field may be written only while the row is in an edit mode.
        if (ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->FieldByName("DatumInventure").SetValue(f.Value());
        if (qZaglavlja->State() == ado::dsInsert)
            PostaviBrojDokumenta();
        leRobaNaziv->LookupDataSet->Close();
    };
    qZaglavlja->FieldByName("Broj").OnChange = [this](ado::TField& f) {
        if (ado::InEditModes(qZaglavlja->State()))
            qZaglavlja->FieldByName("BrojInventure").SetValue(f.Value());
    };
}

void TfrmSkladisnoUnosInventurnogStanja::vratiHandlereStavki() {
    // Not the stock form's: a count takes no typed price for the line's figures to follow.
    if (!qStavke->Active())
        return;
    // A change of the item or of the quantity recalculates the line. The copied prices need no
    // handlers, because qStavkeRobaIDChange calls IzracunajVrijednosti itself after setting them.
    qStavke->FieldByName("RobaID").OnChange = [this](ado::TField&) { qStavkeRobaIDChange(); };
    qStavke->FieldByName("UlaznaKolicina").OnChange = [this](ado::TField&) {
        if (ado::InEditModes(qStavke->State()))
            IzracunajVrijednosti();
    };
}

// Works in three steps whose order matters: empty the old figures, copy the new prices, then
// compute the amounts. Outside an edit mode nothing is written.
void TfrmSkladisnoUnosInventurnogStanja::qStavkeRobaIDChange() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // Emptied first so that an item without a receipt behind its price does not keep the figures
    // of the item chosen before it. An emptied item ends here too, with no query made.
    for (const char* f : {"UlaznaNabavnaCijena", "UlaznaNabavnaCijenaIznos", "ProdajnaCijenaBezPDVa",
                          "ProdajniIznosBezPDVa", "PorezNaDodanuVrijednostPosto", "ProdajnaCijenaSPDVom",
                          "ProdajniIznosSPDVom", "ProdajniPDV", "ProdajniPDVIznos"})
        qStavke->FieldByName(QLatin1String(f)).SetValue(QVariant());
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    if (!roba.isEmpty()) {
        // qZadnjeCijene: the receipt line behind the item's current row of the unit's valid price
        // list in the home currency of the header's date.
        auto& conn = *qStavke->Connection();
        const QDateTime datum = qZaglavlja->FieldByName("Datum").AsDateTime();
        const QString valuta = funkcije::IDDomaceValute(conn, datum);
        ado::TADOQuery z(nullptr, QStringLiteral("qZadnjeCijene"));
        z.SetConnection(&conn);
        // The inner join ties PrimkaID to the ID of a receipt line, not of a header. A price-list
        // row entered without a receipt thus gives no result.
        z.SQL.SetText(
            QStringLiteral("SELECT ps.UlaznaNabavnaCijena, ps.ProdajnaCijenaBezPDVa, "
                           "ps.PorezNaDodanuVrijednostPosto, ps.ProdajnaCijenaSPDVom FROM "
                           "FakturiranjeRoba r ") +
            CjenikLateral(QStringLiteral("r.ID"), QStringLiteral("pj"), QStringLiteral("valuta"),
                          QStringLiteral("pl")) +
            QStringLiteral(" JOIN FakturiranjeStavke ps ON ps.ID = pl.PrimkaID WHERE r.ID = :roba"));
        z.Parameters.ParamByName("pj").SetValue(
            Kljuc(qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString()), ado::ftGuid);
        z.Parameters.ParamByName("valuta").SetValue(valuta.isEmpty() ? QVariant() : QVariant(Kljuc(valuta)),
                                                    ado::ftGuid);
        z.Parameters.ParamByName("roba").SetValue(Kljuc(roba), ado::ftGuid);
        z.Open();
        // With no row found the prices stay null, and the amounts computed from them are null as
        // well.
        if (!z.IsEmpty())
            for (const char* f : {"UlaznaNabavnaCijena", "ProdajnaCijenaBezPDVa",
                                  "PorezNaDodanuVrijednostPosto", "ProdajnaCijenaSPDVom"})
                qStavke->FieldByName(QLatin1String(f)).SetValue(z.FieldByName(QLatin1String(f)).Value());
        IzracunajVrijednosti();
    }
    prikaziRobu();
}

// For a count of 3 with a purchase price of 8.00, a price of 10.00 without tax and 12.50 with it,
// the amounts are 24.00, 30.00 and 37.50, the tax is 2.50 for one piece and 7.50 for the line. The
// caller must have the line in an edit mode, because fields are written.
void TfrmSkladisnoUnosInventurnogStanja::IzracunajVrijednosti() {
    auto f = [this](const char* n) -> ado::TField& { return qStavke->FieldByName(QLatin1String(n)); };
    // An empty quantity counts as 0, so a line with prices shows amounts of 0, while a missing
    // price gives an empty amount and not a zero.
    const rtl::Currency q = f("UlaznaKolicina").IsNull() ? rtl::Currency() : f("UlaznaKolicina").AsCurrency();
    // This loop must come before the tax: ProdajniPDVIznos is the difference of the two amounts
    // set here.
    for (const auto& [cijena, iznos] : kCijene)
        f(iznos).SetValue(f(cijena).IsNull() ? QVariant() : QVariant::fromValue(q * f(cijena).AsCurrency()));
    // When either selling price is missing both tax figures are emptied, since subtracting from a
    // missing price would give a misleading number.
    const bool bezCijena = f("ProdajnaCijenaSPDVom").IsNull() || f("ProdajnaCijenaBezPDVa").IsNull();
    f("ProdajniPDV")
        .SetValue(bezCijena ? QVariant()
                            : QVariant::fromValue(f("ProdajnaCijenaSPDVom").AsCurrency() -
                                                  f("ProdajnaCijenaBezPDVa").AsCurrency()));
    f("ProdajniPDVIznos")
        .SetValue(bezCijena ? QVariant()
                            : QVariant::fromValue(f("ProdajniIznosSPDVom").AsCurrency() -
                                                  f("ProdajniIznosBezPDVa").AsCurrency()));
}

void TfrmSkladisnoUnosInventurnogStanja::prikaziRobu() {
    const bool stavka = qStavke->Active() && !qStavke->IsEmpty();
    // RobaSlika comes with the line when it is read, so for an item just chosen in editing it may
    // still be the picture of the former one. The block below then replaces it from the goods
    // list, provided the list is open and holds the item.
    funkcije::UcitajSlikuRobe(stavka ? qStavke->FieldByName("RobaSlika").AsString() : QString(), this);
    if (ado::InEditModes(qStavke->State()) && !qStavke->FieldByName("RobaID").IsNull()) {
        // A goods item chosen by code shows its picture from the goods list.
        ado::TDataSet* r = leRobaNaziv->LookupDataSet;
        if (r->Active() && r->Locate(QStringLiteral("ID"), qStavke->FieldByName("RobaID").AsString()))
            funkcije::UcitajSlikuRobe(r->FieldByName("Slika").AsString(), this);
    }
    // The unit's name comes from the header row, where the handler on PoslovnaJedinicaID keeps it
    // current while the header is edited.
    lblPoslovnaJedinica->setText(qZaglavlja->Active() && !qZaglavlja->IsEmpty()
                                     ? qZaglavlja->FieldByName("PoslovnaJedinicaNaziv").AsString()
                                     : QString());
    prikaziStanje();
}

void TfrmSkladisnoUnosInventurnogStanja::qZaglavljaAfterScroll(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qZaglavljaAfterScroll(d);
    // The goods list's prices and stock are of the current header: read again when next needed.
    leRobaNaziv->LookupDataSet->Close();
}

void TfrmSkladisnoUnosInventurnogStanja::qStavkeAfterScroll(ado::TDataSet& d) {
    skladiste::TfrmSkladisnoKnjizenje::qStavkeAfterScroll(d);
    // A search text belongs to the line it was typed for. clear() does not emit editingFinished,
    // so emptying the field starts no search.
    edtRoba->clear();
    prikaziRobu();
}

void TfrmSkladisnoUnosInventurnogStanja::qStavkeBeforePost(ado::TDataSet& d) {
    // The header/lines base's checks, not the stock form's typed-price figures.
    framework::TfrmInheritZaglavljaStavke::qStavkeBeforePost(d);
    // Abort stops the post by an exception that carries no message of its own for the user.
    if (!StatusKnjizenjaOK())
        ado::Abort();
    // The rule names the field it objects to: RobaID leads the user to the name of the goods, any
    // other field to the quantity.
    const documents::Odbijanje o = skladiste::PravilaSkladisnogDokumenta::ProvjeriStavku(
        {d.FieldByName("RobaID").AsString(), d.FieldByName("UlaznaKolicina").AsFloat(), QString()});
    if (o)
        odbij(o.poruka, o.polje == QLatin1String("RobaID") ? static_cast<QWidget*>(leRobaNaziv)
                                                           : static_cast<QWidget*>(dbeKolicina));
    // The line stores its own copy of the name, read from the goods table at each post.
    d.FieldByName("RobaNaziv")
        .SetValue(framework::Skalar(*qStavke->Connection(),
                                    "SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id",
                                    {{"id", Kljuc(d.FieldByName("RobaID").AsString())}}));
    // Computed again at the last moment, so the stored amounts fit the quantity and prices that
    // are really posted.
    IzracunajVrijednosti();
}

void TfrmSkladisnoUnosInventurnogStanja::qStavkeAfterPost(ado::TDataSet& d) {
    // A counted line is no output line: no purchase-price allocation runs for it.
    const QString id = d.FieldByName("ID").AsString();
    framework::TfrmInheritZaglavljaStavke::qStavkeAfterPost(d);
    edtRoba->clear();
    // Reading again fills the columns that come from joined tables, such as the picture, and puts
    // the line in its place in the chosen order. This loses the position, so the ID was taken
    // beforehand and Locate goes back to the same line.
    qStavke->Requery();
    qStavke->Locate(QStringLiteral("ID"), id);
    ZaglavljaRequery = true;
}

void TfrmSkladisnoUnosInventurnogStanja::lbRobaClick() {
    if (!ado::InEditModes(qStavke->State()))
        return;
    // The focus goes to the name field first, then its own list action is triggered, so the choice
    // runs the same way as from the field itself.
    poljaRobe.naziv()->setFocus();
    poljaRobe.naziv()->GumbPopisa()->trigger();
    // The fields follow the line's item by themselves; the picture and stock panel, the search
    // emptied, on to "Pregled stanja".
    prikaziRobu();
    edtRoba->clear();
    // Put off until the pending events are handled, so that focus changes still under way do not
    // take the focus away again. With the button as context the call is dropped if the button no
    // longer exists.
    QTimer::singleShot(0, btnPregledStanja, [this] { btnPregledStanja->setFocus(); });
}

void TfrmSkladisnoUnosInventurnogStanja::Label57Click() {
    framework::ShowMessage(funkcije::DohvatiUputeZaPretraguRobe());
}

bool TfrmSkladisnoUnosInventurnogStanja::eventFilter(QObject* o, QEvent* e) {
    if (Label57 && o == Label57 && e->type() == QEvent::MouseButtonRelease) {
        // An exception must not pass through Qt's event handling, so the click runs inside Guard.
        framework::Guard([this] { Label57Click(); });
        return true;
    }
    // Leaving a filled goods field forward by Tab goes on to the quantity.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason &&
        pnlStavkeUnos->isVisible())
        for (framework::TKWLookupEdit* p : poljaRobe.polja)
            if (o == p && !p->text().isEmpty()) {
                // The move waits for the event loop because the focus change that sent this event
                // is not finished yet. The break leaves only the loop; the event itself is not
                // swallowed and goes on to the base filter. An empty goods field keeps the normal
                // Tab order.
                QTimer::singleShot(0, dbeKolicina, [this] { dbeKolicina->setFocus(Qt::TabFocusReason); });
                break;
            }
    // F8 in the search field is passed on to the goods code: the focus moves there and the same
    // key is sent again. Returning true keeps the search field from handling the first press.
    if (o == edtRoba && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F8) {
        leRobaOznaka->setFocus();
        framework::PosaljiTipku(Qt::Key_F8);
        return true;
    }
    return skladiste::TfrmSkladisnoKnjizenje::eventFilter(o, e);
}

// Does nothing and returns false while the header is being edited or when there is no header or
// line to update.
bool TfrmSkladisnoUnosInventurnogStanja::mnuAzurirajNabavneCijeneClick() {
    if (ado::InEditModes(qZaglavlja->State()) || qStavke->IsEmpty() || qZaglavlja->IsEmpty())
        return false;
    AzurirajNabavneCijene(*qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString());
    // The prices are changed in the database and not through this data set, so the lines must be
    // read again to show them.
    qStavke->Requery();
    framework::ShowMessage(QStringLiteral("Ažuriranje nabavne cijene za izabrano zaglavlje je obavljeno."));
    return true;
}

// Returns true with the list standing on the wanted document, or false with the list on its first
// row.
bool TfrmSkladisnoUnosInventurnogStanja::PrikaziDokument(const QString& zaglavljeID) {
    const auto nadji = [&] {
        // Comparing as QUuid makes braces and letter case irrelevant.
        for (qZaglavlja->First(); !qZaglavlja->Eof(); qZaglavlja->Next())
            if (QUuid(qZaglavlja->FieldByName("ID").AsString()) == QUuid(zaglavljeID))
                return true;
        return false;
    };
    if (nadji())
        return true;
    // A document of another stock unit than the one the list shows: the list turns to its unit.
    const QVariant jedinica = framework::Skalar(
        *qZaglavlja->Connection(),
        QStringLiteral("SELECT PoslovnaJedinicaID FROM FakturiranjeZaglavlja WHERE ID = :id"),
        {{"id", Kljuc(zaglavljeID)}});
    // findData compares texts, so the key is brought to upper case with braces to match the box
    // entries. A document that does not exist gives a null unit and counts as not found.
    const int i =
        jedinica.isNull()
            ? -1
            : cmbPoslovnaJedinica->findData(QUuid(jedinica.toString()).toString(QUuid::WithBraces).toUpper());
    // Index 0 and -1 are no unit to turn to, the current unit has already been searched, and a
    // disabled box means that the unit may not be changed from here.
    if (i > 0 && i != cmbPoslovnaJedinica->currentIndex() && cmbPoslovnaJedinica->isEnabled()) {
        cmbPoslovnaJedinica->setCurrentIndex(i);
        cmbPoslovnaJedinicaChange();
        if (nadji())
            return true;
    }
    // A failed search ends behind the last row, so the list is put back on a valid one.
    qZaglavlja->First();
    return false;
}

} // namespace goods::inventura
