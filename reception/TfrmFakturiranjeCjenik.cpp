/*
 * Edits price lists and their items on top of the general code-table form, which takes its tables,
 * fields and grid columns from a static description. The constructor narrows the queries to one
 * entity, adds lookup columns and extra controls, and wraps the dataset events. While an item is
 * edited, its two prices recalculate each other and the previous list's price is shown beside
 * them. Copying a list spans several events: the button remembers the source ID and appends a
 * header, the header's post opens a transaction, and the event after the post copies the items and
 * commits or rolls back.
 */
#include "reception/TfrmFakturiranjeCjenik.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/FormatFloat.h"
#include "reception/Cjenik.h"
#include "reception/OdabirOznakeINaziva.h"
#include "sales/cjenik/PregledStanjaRobe.h"

#include <QBoxLayout>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

namespace reception {

namespace {

constexpr masterdata::Vrsta TekstCjenika = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta DatumCjenika = masterdata::Vrsta::Datum;
constexpr masterdata::Vrsta PopisCjenika = masterdata::Vrsta::Lookup;

// The description holds this as a plain function with no form to take a connection from, so it
// uses the shell's main connection. That pointer is dereferenced unchecked and must be set before
// an item is checked.
QString provjeraStavke(ado::TDataSet& s) {
    return ProvjeriStavkuCjenika(*framework::shellHooks().connMain,
                                 s.FieldByName(QStringLiteral("ID")).AsString(),
                                 s.FieldByName(QStringLiteral("ZaglavljeID")).AsString(),
                                 s.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString(),
                                 s.FieldByName(QStringLiteral("RobaID")).AsString());
}

// A key compared as text: without braces, in small letters.
QString kljuc(QString id) {
    // Two spellings of one key become equal: "{3F2A}" and "3f2a" both give "3f2a". An empty key
    // stays empty, which the item filter relies on.
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
}

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// names here are a contract with the constructor: PoslovnaJedinicaNaziv and PoslovnaJedinicaOznaka
// in the grid columns are not table columns but lookup fields it adds to qMain.
// RadnaOrganizacijaID has no caption and its box is hidden later; it is listed so that the record
// carries the field.
const masterdata::Sifarnik& OpisCjenika() {
    static const masterdata::Sifarnik s = {
        .klasa = "TfrmFakturiranjeCjenik",
        .naslov = "Cjenik",
        .tablica = "FakturiranjeCjenikZaglavlja",
        .redoslijed = "(SELECT j.Naziv FROM FakturiranjePoslovneJedinice j WHERE j.ID = "
                      "FakturiranjeCjenikZaglavlja.PoslovnaJedinicaID), DatumOd, DatumDo",
        .polja = {{"Općenito", "Naziv", "Naziv:", TekstCjenika},
                  {"Općenito", "Oznaka", "Oznaka:", TekstCjenika},
                  {"Općenito", "PoslovnaJedinicaID", "Poslovna jedinica:", PopisCjenika,
                   "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv", "Oznaka",
                   "Naziv"},
                  {"Općenito", "DatumOd", "Datum:", DatumCjenika},
                  {"Općenito", "DatumDo", "do", DatumCjenika},
                  {"Općenito", "RadnaOrganizacijaID", "", TekstCjenika}},
        .tablicaStavki = "FakturiranjeCjenikStavke",
        .redoslijedStavki =
            "(SELECT p.Naziv1 FROM PoslovniPartneri p WHERE p.ID = "
            "FakturiranjeCjenikStavke.PoslovniPartnerID), (SELECT r.Naziv FROM FakturiranjeRoba r "
            "WHERE r.ID = FakturiranjeCjenikStavke.RobaID), RedniBroj DESC",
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
        .stupciGrida = {{"Naziv", "Naziv"},
                        {"Oznaka", "Oznaka"},
                        {"PoslovnaJedinicaNaziv", "Poslovna jedinica - naziv"},
                        {"PoslovnaJedinicaOznaka", "Poslovna jedinica - oznaka"},
                        {"DatumOd", "Od datuma"},
                        {"DatumDo", "Do datuma"}}};
    return s;
}

// The base constructor runs first and builds the queries and editors from the description; the
// body then finds the editors by object name, "edt" plus the field name. A field renamed in the
// description must be renamed here too, because a failed findChild just skips its block. Handlers
// that extend an event capture the previous one and call it first.
TfrmFakturiranjeCjenik::TfrmFakturiranjeCjenik(QWidget* owner, const QString& modul,
                                               ado::TADOConnection& conn, const QString& radnaOrganizacijaID)
    : TfrmSifarnik(owner, modul, OpisCjenika()), conn_(conn), ro_(radnaOrganizacijaID) {
    // Items are added to a list as soon as it is saved, without opening it for a change.
    StavkeSpremljenogZapisa = true;
    // The lists of the current entity only.
    QString sql = qMain->SQL.Text();
    // The condition goes in front of the sort, and replace changes each occurrence, so the sort
    // expression in the description must not contain an ORDER BY of its own. With an empty entity
    // NULLIF yields NULL, and IS NOT DISTINCT FROM then matches the lists that have no entity,
    // where a plain = would match nothing. Quotes are removed from the ID because it is placed
    // inside an SQL literal.
    sql.replace(
        QStringLiteral(" ORDER BY "),
        QStringLiteral(
            " WHERE RadnaOrganizacijaID IS NOT DISTINCT FROM CAST(NULLIF('%1', '') AS uuid) ORDER BY ")
            .arg(QString(ro_).remove(QLatin1Char('\''))));
    qMain->SQL.SetText(sql);
    // The headers grid shows the unit by its name and its code, each a lookup column over the
    // entity's units; a list's unit is chosen among them too.
    const QString jediniceSql =
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID "
                       "IS NOT DISTINCT FROM CAST(NULLIF('%1', '') AS uuid) ORDER BY Naziv")
            .arg(QString(ro_).remove(QLatin1Char('\'')));
    // One statement serves two datasets: this one feeds the grid's lookup columns, and the same
    // text replaces the one in the editor's own list, so both offer the same units.
    qPoslovneJedinice = Query(QStringLiteral("qPoslovneJedinice"), jediniceSql);
    if (auto* jedinica = findChild<framework::TKWLookupEdit*>(QStringLiteral("edtPoslovnaJedinicaID")))
        if (auto* lista = dynamic_cast<ado::TADOQuery*>(jedinica->LookupDataSet))
            lista->SQL.SetText(jediniceSql);
    // Makes PoslovnaJedinicaNaziv and PoslovnaJedinicaOznaka, the two names the description's grid
    // columns refer to.
    for (const char* prikaz : {"Naziv", "Oznaka"})
        qMain
            ->AddLookupField(QStringLiteral("PoslovnaJedinica") + QLatin1String(prikaz), ado::ftString,
                             QStringLiteral("PoslovnaJedinicaID"), qPoslovneJedinice, QStringLiteral("ID"),
                             QLatin1String(prikaz))
            .SetDisplayWidth(30);
    // The entity is filled in by the insert handler, not typed by the user, so its editor is
    // hidden while the field stays in the record.
    if (QWidget* e = findChild<QWidget*>(QStringLiteral("edtRadnaOrganizacijaID")))
        e->hide();
    // A new list: the base form's key, transaction and page first, then the current entity.
    qMain->AfterInsert = [this, prije = qMain->AfterInsert](ado::TDataSet& d) {
        if (prije)
            prije(d);
        // Without an entity the field is left untouched, and such a list is then found by the NULL
        // case of the query's condition.
        if (!ro_.isEmpty())
            d.FieldByName(QStringLiteral("RadnaOrganizacijaID")).SetValue(ro_);
    };
    // The items carry their line number, which the grid does not show.
    QString stavkeSql = qStavke->SQL.Text();
    // RedniBroj has to be a field of the dataset, because the insert handler below writes it. The
    // replacement depends on the statement containing exactly "SELECT ID, "; with other text it
    // would change nothing.
    stavkeSql.replace(QStringLiteral("SELECT ID, "), QStringLiteral("SELECT ID, RedniBroj, "));
    qStavke->SQL.SetText(stavkeSql);
    // The items grid names each item's room, service with its code and unit of measure, and currency.
    qPoslovniPartneri =
        Query(QStringLiteral("qPoslovniPartneri"),
              QStringLiteral("SELECT ID, Naziv1 AS Naziv, Naziv2 FROM PoslovniPartneri ORDER BY Naziv1"));
    // The classifier is cast to text so that it can serve as a string lookup field and be compared
    // by the filter. The left join keeps goods that have no unit of measure.
    qRobaStavki = Query(
        QStringLiteral("qRobaStavki"),
        QStringLiteral("SELECT r.ID, r.Naziv, r.Oznaka, j.Naziv AS JedinicaMjere, CAST(r.KlasifikatorID "
                       "AS text) AS KlasifikatorID FROM "
                       "FakturiranjeRoba r LEFT JOIN FakturiranjeJediniceMjere j ON j.ID = "
                       "r.JedinicaMjereID ORDER BY r.Naziv"));
    qValute = Query(QStringLiteral("qValute"),
                    QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjeValute ORDER BY Naziv"));
    // Each row gives the new field, the item's key field, the list searched by ID and the column
    // shown. For example, RobaOznaka takes the item's RobaID, finds that ID in qRobaStavki and
    // shows its Oznaka. RobaKlasifikatorID is not a grid column; it exists for the filter on
    // qStavke.
    const struct {
        const char* polje;
        const char* kljuc;
        ado::TADOQuery* lista;
        const char* rezultat;
    } prikazStavki[] = {{"SobaNaziv", "PoslovniPartnerID", qPoslovniPartneri, "Naziv"},
                        {"RobaNaziv", "RobaID", qRobaStavki, "Naziv"},
                        {"RobaOznaka", "RobaID", qRobaStavki, "Oznaka"},
                        {"RobaJedinicaMjere", "RobaID", qRobaStavki, "JedinicaMjere"},
                        {"RobaKlasifikatorID", "RobaID", qRobaStavki, "KlasifikatorID"},
                        {"ValutaOznaka", "ValutaID", qValute, "Oznaka"}};
    for (const auto& p : prikazStavki)
        qStavke
            ->AddLookupField(QLatin1String(p.polje), ado::ftString, QLatin1String(p.kljuc), p.lista,
                             QStringLiteral("ID"), QLatin1String(p.rezultat))
            .SetDisplayWidth(20);
    // The item's service is found by any of seven of its columns; the list's plain name box gives way
    // to them.
    qRoba =
        Query(QStringLiteral("qRoba"),
              QStringLiteral("SELECT r.ID, r.Oznaka, r.BarCode, r.KataloskaOznaka, k.Naziv AS Klasifikator, "
                             "r.Naziv, r.Naziv2, r.Naziv3 FROM FakturiranjeRoba r LEFT JOIN "
                             "FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID ORDER BY r.Naziv"));
    // The seven editors take the place of the single box in the same form layout. If the box or
    // its form layout is not found, the block is skipped: robaEditi stays empty and the price
    // boxes are not made, which is why later code checks for both.
    if (auto* stari = findChild<QWidget*>(QStringLiteral("edtRobaID")))
        if (auto* redovi = stari->parentWidget() ? qobject_cast<QFormLayout*>(stari->parentWidget()->layout())
                                                 : nullptr) {
            int red = -1;
            QFormLayout::ItemRole uloga;
            // Gives the row of the old box, or leaves -1 when the layout does not hold it; the
            // rows inserted below are counted from this number.
            redovi->getWidgetPosition(stari, &red, &uloga);
            if (red >= 0) {
                // Box and label are hidden, not deleted, so the row stays in the layout and the
                // row numbers below hold.
                if (QWidget* natpis = redovi->labelForField(stari))
                    natpis->hide();
                stari->hide();
                auto* grupa = new QGroupBox(QStringLiteral("Roba/usluga:"), stari->parentWidget());
                grupa->setObjectName(QStringLiteral("grpRoba"));
                auto* gl = new QGridLayout(grupa);
                const struct {
                    const char* ime;
                    const char* stupac;
                    const char* natpis;
                } edits[] = {{"leRobaOznaka", "Oznaka", "&Oznaka:"},
                             {"leRobaBarKod", "BarCode", "&Bar kod:"},
                             {"leRobaKataloskaOznaka", "KataloskaOznaka", "Kat. oz&naka:"},
                             {"leRobaKlasifikator", "Klasifikator", "&Klasifikator:"},
                             {"leRobaNaziv", "Naziv", "Nazi&v:"},
                             {"leRobaNaziv2", "Naziv2", "Naziv &2:"},
                             {"leRobaNaziv3", "Naziv3", "Naziv &3:"}};
                int i = 0;
                // The editors share one list and write the same field, RobaID; they differ in the
                // column by which the service is searched and shown. Their order matters, since
                // index 4, the name, is used elsewhere for the picker and for the focus.
                for (const auto& e : edits) {
                    auto* edit = new framework::TKWLookupEdit(grupa);
                    edit->setObjectName(QLatin1String(e.ime));
                    edit->LookupDataSet = qRoba;
                    edit->LookupResultField = QLatin1String(e.stupac);
                    edit->SetDataSet(qStavke);
                    edit->SetFieldName(QStringLiteral("RobaID"));
                    auto* l = new QLabel(QString::fromUtf8(e.natpis), grupa);
                    // The buddy makes the letter after & in the caption a shortcut to the editor,
                    // so Alt+B goes to the bar code.
                    l->setBuddy(edit);
                    // Two editors to a row, each with its label on the left: i = 0 takes columns 0
                    // and 1 of row 0, i = 1 columns 2 and 3, and i = 2 starts row 1.
                    gl->addWidget(l, i / 2, (i % 2) * 2);
                    gl->addWidget(edit, i / 2, (i % 2) * 2 + 1);
                    robaEditi.push_back(edit);
                    ++i;
                }
                lbRoba = new QPushButton(QStringLiteral("..."), grupa);
                lbRoba->setObjectName(QStringLiteral("lbRoba"));
                // After the loop i is 7, so the button lands in row 3, column 3, the cell next to
                // the last editor; the stock button then goes to row 4.
                gl->addWidget(lbRoba, i / 2, (i % 2) * 2 + 1, Qt::AlignLeft);
                framework::On(lbRoba, &QPushButton::clicked, this, [this] {
                    // Index 4 is leRobaNaziv: the button opens the list of the name editor, and
                    // the focus then moves on to the stock button.
                    robaEditi[4]->GumbPopisa()->trigger();
                    btnPregledStanja->setFocus();
                });
                // The item's service's stock per business unit and in total, in the list's year.
                btnPregledStanja = new QPushButton(QStringLiteral("Pregled stanja"), grupa);
                btnPregledStanja->setObjectName(QStringLiteral("btnPregledStanja"));
                // In a dialog, a push button is otherwise an automatic default and could be
                // pressed by Enter in one of the editors.
                btnPregledStanja->setAutoDefault(false);
                gl->addWidget(btnPregledStanja, i / 2 + 1, 1, Qt::AlignLeft);
                framework::On(btnPregledStanja, &QPushButton::clicked, this,
                              [this] { btnPregledStanjaClick(); });
                redovi->insertRow(red + 1, grupa);
                // What the item's service brings with it, read only: its unit of measure and its
                // price in the unit's previous list.
                const struct {
                    const char* ime;
                    const char* natpis;
                    QLineEdit** edit;
                } prikazi[] = {{"edtJedinicaMjere", "Jedinica mjere:", &edtJedinicaMjere},
                               {"edtStaraCijena", "Stara cijena:", &edtStaraCijena},
                               {"edtStaraCijenaSPDV", "Stara cijena s PDV-om:", &edtStaraCijenaSPDV}};
                // The group took row red + 1, so these rows follow it. With the old box in row 1
                // the group is in row 2 and the three boxes in rows 3, 4 and 5.
                int j = red + 2;
                for (const auto& p : prikazi) {
                    auto* e = new QLineEdit(stari->parentWidget());
                    e->setObjectName(QLatin1String(p.ime));
                    e->setReadOnly(true);
                    // Keeps these display boxes out of the tab order and out of reach of a click.
                    e->setFocusPolicy(Qt::NoFocus);
                    redovi->insertRow(j++, QString::fromUtf8(p.natpis), e);
                    *p.edit = e;
                }
            }
        }
    // A new item: the header's next line number, both prices 0 and the currency of the user's sales
    // settings when they name one.
    qStavke->AfterInsert = [this, prije = qStavke->AfterInsert](ado::TDataSet& d) {
        if (prije)
            prije(d);
        const QString zaglavlje = qMain->FieldByName(QStringLiteral("ID")).AsString();
        // The first item of a list gets 1, because COALESCE turns the missing maximum into 0.
        // After numbers 1, 2 and 5 the next is 6: gaps are not filled.
        d.FieldByName(QStringLiteral("RedniBroj"))
            .SetAsInteger(framework::Skalar(conn_,
                                            QStringLiteral("SELECT COALESCE(MAX(RedniBroj), 0) + 1 FROM "
                                                           "FakturiranjeCjenikStavke WHERE ZaglavljeID = "
                                                           "CAST(NULLIF(:zaglavlje, '') AS uuid)"),
                                            {{QStringLiteral("zaglavlje"), zaglavlje}})
                              .toInt());
        // Writing a price fires its OnChange, which would recalculate the other one. The flag
        // holds that back while both are set to 0.
        preracun_ = true;
        d.FieldByName(QStringLiteral("Cijena")).SetValue(0);
        d.FieldByName(QStringLiteral("CijenaSPDV")).SetValue(0);
        preracun_ = false;
        const QString valuta =
            framework::Skalar(conn_,
                              QStringLiteral("SELECT CAST(p.DefValutaID AS text) FROM FakturiranjePostavke p "
                                             "WHERE p.UserID = :uid LIMIT 1"),
                              {{QStringLiteral("uid"), framework::UidKorisnika(conn_)}})
                .toString();
        // No settings row for the user, or one without a currency, gives empty text, and the
        // currency is left for the user to choose.
        if (!valuta.isEmpty())
            d.FieldByName(QStringLiteral("ValutaID")).SetValue(valuta);
    };
    // The two prices of an item follow each other by the service's VAT rate and packaging fee on
    // the list's first day.
    qStavke->AfterOpen = [this](ado::TDataSet& d) {
        // Computes the other price from the one just changed: uSPDV true means that the price
        // without VAT changed and the one with VAT is written. Writing it fires that field's own
        // OnChange, which finds preracun_ set and returns. Without the flag the two prices would
        // keep setting each other off, and rounding could alter the value the user typed.
        const auto preracunaj = [this](ado::TField& f, bool uSPDV) {
            if (preracun_)
                return;
            preracun_ = true;
            // The rate and the fee are looked up anew at each change, by the item's current
            // service and the header's DatumOd. Changing the service alone does not recalculate
            // the prices; its OnChange only refreshes the old price.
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
                // The flag is cleared on failure as well; left set, it would silently switch off
                // later recalculation.
                preracun_ = false;
                throw;
            }
            preracun_ = false;
        };
        // The unit of measure and the old price follow the item's service and room.
        for (const char* polje : {"RobaID", "PoslovniPartnerID"})
            d.FieldByName(QLatin1String(polje)).OnChange = [this](ado::TField&) { PrikaziStaruCijenu(); };
        d.FieldByName(QStringLiteral("Cijena")).OnChange = [preracunaj](ado::TField& f) {
            preracunaj(f, true);
        };
        d.FieldByName(QStringLiteral("CijenaSPDV")).OnChange = [preracunaj](ado::TField& f) {
            preracunaj(f, false);
        };
    };
    // Moving to another item changes the service and room without firing the OnChange of their
    // fields, so the display is refreshed here too.
    qStavke->AfterScroll = [this](ado::TDataSet&) { PrikaziStaruCijenu(); };
    // A refused item leaves the focus where it is mended: a missing service on the service's name,
    // a missing room or a room and service already in the list on the room.
    qStavke->BeforePost = [this, prije = qStavke->BeforePost](ado::TDataSet& d) {
        try {
            if (prije)
                prije(d);
        } catch (...) {
            // The reason for the refusal is worked out from the fields, not from the exception.
            // Service empty and room filled goes to the service name; both empty, or both filled
            // as with a duplicate, goes to the room. Without the seven editors the room is used as
            // well.
            const bool bezRobe = d.FieldByName(QStringLiteral("RobaID")).AsString().trimmed().isEmpty();
            const bool bezSobe =
                d.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString().trimmed().isEmpty();
            QWidget* mjesto = bezRobe && !bezSobe && robaEditi.size() > 4
                                  ? robaEditi[4]
                                  : findChild<QWidget*>(QStringLiteral("edtPoslovniPartnerID"));
            if (mjesto)
                mjesto->setFocus();
            // Rethrown so that the post stays refused; this handler just moves the focus.
            throw;
        }
    };
    btnZaglavljaKloniranje = new QPushButton(QStringLiteral("Kopiraj u novi cjenik"), tsOpcenito);
    btnZaglavljaKloniranje->setToolTip(QStringLiteral("Inicijalizacija cjenika na osnovu izabranog cjenika"));
    if (tsOpcenito->layout())
        tsOpcenito->layout()->addWidget(btnZaglavljaKloniranje);
    framework::On(btnZaglavljaKloniranje, &QPushButton::clicked, this,
                  [this] { btnZaglavljaKloniranjeClick(); });

    QWidget* stavke = findChild<QWidget*>(QStringLiteral("tsStavke"));
    auto* traka = new QWidget(stavke);
    auto* tl = new QHBoxLayout(traka);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(new QLabel(QStringLiteral("Klasifikator:"), traka));
    qKlasifikatoriFilter =
        Query(QStringLiteral("qKlasifikatoriFilter"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeKlasifikatori ORDER BY Oznaka"));
    klasifikatorFilter =
        new OdabirOznakeINaziva(traka, qKlasifikatoriFilter, QStringLiteral("KlasifikatorFilter"));
    tl->addWidget(klasifikatorFilter->oznaka);
    tl->addWidget(klasifikatorFilter->naziv, 1);
    tl->addWidget(klasifikatorFilter->gumb);
    btnFiltriraj = new QPushButton(QStringLiteral("Filtriraj"), traka);
    btnFiltriraj->setObjectName(QStringLiteral("btnFiltriraj"));
    btnPrikaziSve = new QPushButton(QStringLiteral("Prikaži sve"), traka);
    btnPrikaziSve->setObjectName(QStringLiteral("btnPrikaziSve"));
    tl->addWidget(btnFiltriraj);
    tl->addWidget(btnPrikaziSve);
    if (stavke) {
        // Position 0 puts the filter bar above what the page already holds. A page whose layout is
        // not a box layout gets it through Row.
        if (auto* l = qobject_cast<QBoxLayout*>(stavke->layout()))
            l->insertWidget(0, traka);
        else
            Row(stavke, traka);
    }
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    framework::On(btnPrikaziSve, &QPushButton::clicked, this, [this] { btnPrikaziSveClick(); });
    qStavke->OnFilterRecord = [this](ado::TDataSet& d, bool& prihvati) {
        // With no filter, each row passes. With one, the service's classifier must equal the
        // chosen one, both reduced by kljuc. An empty classifier_ lets nothing through, so
        // services without a classifier are not matched by an empty choice.
        prihvati = !filtrirano_ ||
                   (!klasifikator_.isEmpty() &&
                    kljuc(d.FieldByName(QStringLiteral("RobaKlasifikatorID")).AsString()) == klasifikator_);
    };
    // Changing the page removes the filter (the edits keep their text); the items page reads the
    // goods again, so that a service entered meanwhile can be chosen and is named in the grid.
    framework::On(pcUnos, &QTabWidget::currentChanged, this, [this, stavke] {
        // The flag and key are reset before the dataset is told, so a row tested in the meantime
        // is accepted.
        if (filtrirano_) {
            filtrirano_ = false;
            klasifikator_.clear();
            qStavke->SetFiltered(false);
        }
        // Both lists of goods are read again: qRoba serves the editors and qRobaStavki the grid's
        // names. A list not yet open is left for FormShow to open.
        if (stavke && pcUnos->currentWidget() == stavke)
            for (ado::TADOQuery* q : {qRoba, qRobaStavki})
                if (q->Active())
                    q->Requery();
    });
}

void TfrmFakturiranjeCjenik::btnFiltrirajClick() {
    // Nothing happens without a classifier code, or while an item is being edited or inserted,
    // when filtering could take the current row away.
    if (klasifikatorFilter->oznaka->text().trimmed().isEmpty() || ado::InEditModes(qStavke->State()))
        return;
    klasifikator_ = kljuc(klasifikatorFilter->ID());
    filtrirano_ = true;
    // Turned off and on again so that a second press, with the filter already on, tests the rows
    // against the new classifier.
    qStavke->SetFiltered(false);
    qStavke->SetFiltered(true);
}

void TfrmFakturiranjeCjenik::btnPrikaziSveClick() {
    filtrirano_ = false;
    klasifikator_.clear();
    // Unlike a change of page, this also empties the classifier boxes.
    klasifikatorFilter->Isprazni();
    if (qStavke->Filtered())
        qStavke->SetFiltered(false);
}

void TfrmFakturiranjeCjenik::FormShow() {
    // The lookup lists are prepared before the base form's own FormShow, because the lookup
    // columns of both grids take their names from them. A repeated show reads them again and so
    // picks up later changes.
    for (ado::TADOQuery* q :
         {qPoslovneJedinice, qKlasifikatoriFilter, qPoslovniPartneri, qRobaStavki, qValute, qRoba}) {
        if (q->Active())
            q->Requery();
        else
            q->Open();
    }
    TfrmSifarnik::FormShow();
    // The names and dates of the lists are read whole.
    for (int c = 0; c < grdMain->model()->columnCount(); ++c)
        if (!grdMain->isColumnHidden(c))
            grdMain->resizeColumnToContents(c);
    // The formats are set on the fields of the open dataset, hence the check. The price without
    // VAT shows four decimals and the one with VAT two, the same as the old prices beside them.
    if (qStavke->Active()) {
        qStavke->FieldByName(QStringLiteral("Cijena"))
            .SetDisplayFormat(QStringLiteral("###,###,###,##0.0000"));
        qStavke->FieldByName(QStringLiteral("CijenaSPDV"))
            .SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
    }
    // Sets the items grid's columns after the base form's FormShow, using the lookup names in
    // place of the raw keys.
    if (auto* grid = findChild<framework::TDBGrid*>(QStringLiteral("grdStavke")))
        grid->SetColumns({{QStringLiteral("SobaNaziv"), QStringLiteral("Soba/Apartman")},
                          {QStringLiteral("RobaNaziv"), QStringLiteral("Usluga/Roba")},
                          {QStringLiteral("RobaOznaka"), QStringLiteral("Oznaka")},
                          {QStringLiteral("RobaJedinicaMjere"), QStringLiteral("Jedinica mjere")},
                          {QStringLiteral("Cijena"), QStringLiteral("Cijena")},
                          {QStringLiteral("CijenaSPDV"), QStringLiteral("Cijena s PDV-om")},
                          {QStringLiteral("ValutaOznaka"), QStringLiteral("Valuta")},
                          {QStringLiteral("Rabat"), QStringLiteral("Rabat %")}});
}

void TfrmFakturiranjeCjenik::btnPregledStanjaClick() {
    // Needs a current list for the year and an open items dataset for the service.
    if (!qMain->Active() || qMain->IsEmpty() || !qStavke->Active())
        return;
    const QDate od = qMain->FieldByName(QStringLiteral("DatumOd")).AsDate();
    // A list starting on 1 July 2023 shows the stock of 2023; one without a valid start date falls
    // back to the current year.
    sales::cjenik::PrikaziPregledStanja(this, conn_, ro_,
                                        qStavke->FieldByName(QStringLiteral("RobaID")).AsString(),
                                        od.isValid() ? od.year() : QDate::currentDate().year());
}

void TfrmFakturiranjeCjenik::PrikaziStaruCijenu() {
    // The three boxes are created together, so testing one covers them all. They do not exist if
    // the constructor found no service box to replace.
    if (!edtJedinicaMjere || !qStavke->Active())
        return;
    const QString roba = qStavke->FieldByName(QStringLiteral("RobaID")).AsString();
    edtJedinicaMjere->setText(
        roba.isEmpty() ? QString() : qStavke->FieldByName(QStringLiteral("RobaJedinicaMjere")).AsString());
    const StaraCijena c =
        StaraCijenaUsluge(conn_, qMain->FieldByName(QStringLiteral("ID")).AsString(),
                          qStavke->FieldByName(QStringLiteral("PoslovniPartnerID")).AsString(), roba);
    // postoji separates no earlier price from an earlier price of zero: the first leaves the boxes
    // empty, the second shows a formatted 0.
    edtStaraCijena->setText(c.postoji ? rtl::FormatFloat(u"###,###,###,##0.0000", c.cijena) : QString());
    edtStaraCijenaSPDV->setText(c.postoji ? rtl::FormatFloat(u"###,###,###,##0.00", c.cijenaSPDV)
                                          : QString());
}

// Runs the base checks, then the price list's own, and last opens the transaction for a copy. In
// this order a refused header leaves no transaction open.
void TfrmFakturiranjeCjenik::qMainBeforePost(ado::TDataSet& d) {
    TfrmSifarnik::qMainBeforePost(d);
    ZaglavljeCjenika z;
    // A new list is passed without an ID, which lets the check tell it from a stored list being
    // changed.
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
        // Abort leaves by an exception, so the header is not posted and the lines below are not
        // reached.
        framework::Abort();
    }
    // For a copy, the header and its items must be saved together or not at all, so the
    // transaction starts before the header is written. If one is already open it is used, and
    // transakcijaKopije_ stays false so that it is not ended here.
    if (!kopijaIz_.isEmpty() && !conn_.InTransaction()) {
        conn_.BeginTrans();
        transakcijaKopije_ = true;
    }
}

void TfrmFakturiranjeCjenik::qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& a) {
    // Ends the copy's own transaction before the base form handles the error. kopijaIz_ is kept on
    // purpose of the flow: the header is still being edited, and posting it again opens a new
    // transaction and makes the copy.
    if (transakcijaKopije_) {
        transakcijaKopije_ = false;
        if (conn_.InTransaction())
            conn_.RollbackTrans();
    }
    TfrmSifarnik::qMainPostError(d, e, a);
}

void TfrmFakturiranjeCjenik::qMainAfterPost(ado::TDataSet& d) {
    try {
        TfrmSifarnik::qMainAfterPost(d);
    } catch (...) {
        // exchange reads the flag and clears it in one step, so the transaction is rolled back at
        // most once. The source ID is cleared too, and a later save is then not taken for a copy.
        if (std::exchange(transakcijaKopije_, false) && conn_.InTransaction())
            conn_.RollbackTrans();
        kopijaIz_.clear();
        throw;
    }
    // An ordinary save ends here; the rest is for a list started with the copy button.
    if (kopijaIz_.isEmpty())
        return;
    const QString izvor = kopijaIz_;
    // Cleared before the copying starts, so whatever its outcome the next save does not copy
    // again.
    kopijaIz_.clear();
    const bool svoja = std::exchange(transakcijaKopije_, false);
    try {
        // The new header is already written at this point, so its ID can be given to the copied
        // items. The commit covers both.
        KopirajCjenik(conn_, izvor, d.FieldByName(QStringLiteral("ID")).AsString());
        if (svoja && conn_.InTransaction())
            conn_.CommitTrans();
    } catch (const std::exception& e) {
        // The list goes with the prices it could not take: nothing of the copy stays.
        if (svoja && conn_.InTransaction())
            conn_.RollbackTrans();
        // After the rollback the new list is gone from the database but still in the dataset;
        // reading again removes it from the grid.
        qMain->Requery();
        framework::ErrorBox(QStringLiteral("Kopiranje cjenika nije uspjelo, novi cjenik nije spremljen.") +
                            QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()));
        // The error has been shown and is not passed on, so the caller sees the post as finished.
        return;
    }
    // The items were read before the copy was made, so the new ones appear only after reading
    // again.
    if (qStavke && qStavke->Active())
        qStavke->Requery();
}

void TfrmFakturiranjeCjenik::qMainAfterCancel(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterCancel(d);
    // Giving up the new header gives up the copy. A source ID left behind would fill the next
    // ordinary new list with the old one's prices.
    kopijaIz_.clear();
}

void TfrmFakturiranjeCjenik::btnZaglavljaKloniranjeClick() {
    // Append on a header still being edited would involve its unsaved changes, so the user has to
    // finish it first.
    if (qMain->State() != ado::dsBrowse) {
        framework::ShowMessage(QStringLiteral("Niste završili upis zaglavlja."));
        return;
    }
    if (qMain->IsEmpty())
        return;
    // The ID is read before Append, which makes the new, empty record the current one. Nothing is
    // copied yet: the user fills in the header, and the items follow when it is saved.
    kopijaIz_ = qMain->FieldByName(QStringLiteral("ID")).AsString();
    qMain->Append();
}

} // namespace reception
