/*
 * Describes the registers of the ledgers, that is documents, templates and cost centres, as data
 * for the shared TfrmSifarnik form. A description names the table, the fields, the required values
 * and the grid columns, and its dodaci function adds to the built form what data cannot express,
 * such as help texts, a button or lookup columns. The descriptions are function-local statics,
 * built at the first request and alive to the end of the program, which the factories rely on
 * because they keep references to them. The cost centres have a form class of their own, since
 * their list and new rows are tied to the current entity. The last two functions supply help for
 * VAT positions and hang help on a field's label.
 */
#include "ledger/Registri.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWLookupEdit.h"
#include "ledger/Podaci.h"
#include "masterdata/Polja.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ledger {

namespace {

constexpr masterdata::Vrsta TekstR = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta PopisR = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta KvacicaR = masterdata::Vrsta::Zastavica;

// The general ledger's chart as a lookup list, shared by its document register and by the cost
// centres.
const char* const kKontaRegistra = "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto";

// A click on a field's label shows its help in a message.
class KlikNaNatpisDokumenta : public QObject {
public:
    // The label becomes the parent, so the filter is deleted together with it and whoever creates
    // one does not keep the pointer.
    KlikNaNatpisDokumenta(QWidget* natpis, QString tekst) : QObject(natpis), tekst_(std::move(tekst)) {
        natpis->installEventFilter(this);
    }
    // The event goes on to the base class, so the label still handles the click itself. The
    // message is shown inside Guard because Qt does not support exceptions that leave an event
    // handler.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease)
            framework::Guard([this] { framework::ShowMessage(tekst_); });
        return QObject::eventFilter(o, e);
    }

private:
    QString tekst_;
};

// The help of the description and the type of a document kind (the description's help is the
// ledger's own), on their boxes and shown by a click on their labels.
void PomocDokumenata(masterdata::TfrmSifarnik& f, const char* opis) {
    static const char* const tip =
        "Tipovi dokumenta\r\n---------------------------------------------------------\r\n"
        "Dugovni - za dokumente koji zadužuju kartice, npr. sa opisom PST, URA i IRA\r\n"
        "Potražni - za dokumente koji zatvaraju, npr. sa opisom TEM, BI";
    // Editors are found by the name "edt" plus the field name, so renaming one of these two fields
    // in poljaDokumenata would silently lose its help. A form without the editor is skipped.
    for (const auto& [kontrola, tekst] :
         {std::pair{"edtOpisDokumentaKnjizenjaID", opis}, std::pair{"edtTipDokumentaKnjizenjaID", tip}})
        if (auto* w = f.findChild<QWidget*>(QString::fromLatin1(kontrola))) {
            w->setToolTip(QString::fromUtf8(tekst));
            // A label can be found only when the editor's parent widget has a QFormLayout;
            // otherwise the tooltip is the help that remains.
            if (auto* l =
                    w->parentWidget() ? qobject_cast<QFormLayout*>(w->parentWidget()->layout()) : nullptr)
                if (QWidget* natpis = l->labelForField(w))
                    new KlikNaNatpisDokumenta(natpis, QString::fromUtf8(tekst));
        }
}

// The description is shared and static, so it cannot carry the session's entity, and its
// cost-centre list covers all entities. The list's SQL is therefore replaced here for the form
// being built. With no current entity NULLIF gives NULL, the comparison matches no row and the
// list stays empty, where casting an empty text to uuid would fail.
void DokumentiDodaci(masterdata::TfrmSifarnik& f) {
    PomocDokumenata(
        f,
        "Opis\r\n---------------------------------------------------------\r\n"
        "PST - dokument početnog stanja\r\n"
        "URA - pri knjiženju za potražni konto s opisom URA automatski se otvara def. knjiga URA\r\n"
        "IRA - pri knjiženju za dugovni konto s opisom IRA automatski se otvara def. knjiga IRA\r\n"
        "BLA - pri knjiženju za dugovni konto s opisom IRA automatski se otvara def. knjiga IRA-Dnevnih "
        "prometa\r\n"
        "BLA - pri knjiženju za potražni konto s opisom BLA automatski se otvara def. knjiga IRA-Dnevnih "
        "prometa\r\n"
        "         ovaj slučaj koristimo kada unosimo podatke u knjigu IRA-Dnevnih prometa na osnovu porezne "
        "osnovice\r\n"
        "TEM - ako je temeljnica uparena ne pita \"Da li ste završili\"\r\n"
        "BI - bankovni izvod");
    // The default cost centre is one of the current entity's.
    if (auto* mt = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("edtPretpostavljenoMjestoTroskaID")))
        if (auto* q = dynamic_cast<ado::TADOQuery*>(mt->LookupDataSet))
            q->SQL.SetText("SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = CAST(NULLIF(" +
                           rtl::QuotedStr(TrenutnaRadnaOrganizacija()) + ", '') AS uuid) ORDER BY Naziv");
}

// Differs from the general ledger's version in the help text and in having no cost-centre list to
// narrow.
void NeprofitnoDokumentiDodaci(masterdata::TfrmSifarnik& f) {
    PomocDokumenata(
        f, "Opis\r\n---------------------------------------------------------\r\n"
           "PST - dokument početnog stanja\r\n"
           "URA - pri knjiženju stavka koje imaju konto s opisom URA automatski se otvara knjiga URA\r\n"
           "IRA - pri knjiženju stavka koje imaju konto s opisom IRA ili BLA automatski se otvara knjiga IRA "
           "\r\n"
           "TEM - ako je temeljnica i uparena ne pita \"Da li ste završili\"\r\n"
           "BLA - dokument blagajne");
}

// "+" beside the template's partner: the partners' quick-add, then the partner list read anew and
// the new partner made the template's, its field in focus and left by Tab.
void PredlosciDodaci(masterdata::TfrmSifarnik& f) {
    auto* partner = f.findChild<framework::TKWLookupEdit*>(QStringLiteral("edtPoslovniPartnerID"));
    // A register without the partner field gets no button, and this is not treated as an error.
    if (!partner)
        return;
    auto* gumb = new QPushButton(QStringLiteral("+"), partner->parentWidget());
    gumb->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    gumb->setToolTip(QStringLiteral("Dodavanje novog poslovnog partnera"));
    // In a dialog a push button is auto-default, so without this Enter in a field could press "+"
    // and open the partner entry.
    gumb->setAutoDefault(false);
    if (auto* l = qobject_cast<QFormLayout*>(partner->parentWidget()->layout()))
        l->addRow(QString(), gumb);
    framework::On(gumb, &QPushButton::clicked, &f, [&f] {
        // When no partner comes back the template is left as it was and is not even put into edit.
        const auto novi = masterdata::DodajPoslovnogPartnera(&f);
        if (!novi)
            return;
        const QString id = novi->id;
        // The lists are read again before the ID is set, so that the lookup field can find the new
        // partner and show its name.
        f.OsvjeziPopise();
        // A template that is being edited or inserted keeps its state and its unsaved values; one
        // that is merely displayed has to enter edit before a field can be assigned.
        if (!ado::InEditModes(f.qMain->State()))
            f.qMain->Edit();
        f.qMain->FieldByName(QStringLiteral("PoslovniPartnerID")).SetAsString(id);
        f.FokusNaPolje(QStringLiteral("PoslovniPartnerID"));
        framework::PosaljiTipku(Qt::Key_Tab);
    });
}

// The non-profit template register: the header list by document, the account's code and name,
// the partner and the side; the items by the account's code and name and the two ratios, a new
// item starting at 0 and 0.
void NeprofitnoPredlosciDodaci(masterdata::TfrmSifarnik& f) {
    // The description holds a single dodaci function, so the common additions are called from here
    // or the non-profit register would have no "+" button.
    PredlosciDodaci(f);
    // One query on the non-profit chart feeds the three lookup fields below, for both the headers
    // and the items.
    ado::TADOQuery* konta =
        f.Query(QStringLiteral("qNeprofitnoKontaPredlozaka"),
                QStringLiteral("SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto"));
    konta->Open();
    // KontoID is matched against ID in konta and the account's code is shown. The field names
    // SifraKonta and NazivKonta are the ones OpisPredlozaka lists as grid columns, so they must
    // stay the same in both places.
    f.qMain
        ->AddLookupField(QStringLiteral("SifraKonta"), ado::ftString, QStringLiteral("KontoID"), konta,
                         QStringLiteral("ID"), QStringLiteral("Konto"))
        .SetDisplayWidth(10);
    f.qMain
        ->AddLookupField(QStringLiteral("NazivKonta"), ado::ftString, QStringLiteral("KontoID"), konta,
                         QStringLiteral("ID"), QStringLiteral("Naziv"))
        .SetDisplayWidth(30);
    // The header fields above are already in place, so a form without items keeps them and just
    // skips the item part.
    if (!f.qStavke || !f.grdStavke)
        return;
    f.qStavke
        ->AddLookupField(QStringLiteral("NazivKonta"), ado::ftString, QStringLiteral("KontoID"), konta,
                         QStringLiteral("ID"), QStringLiteral("Naziv"))
        .SetDisplayWidth(30);
    f.grdStavke->SetColumns({{QStringLiteral("Konto"), QStringLiteral("Konto")},
                             {QStringLiteral("NazivKonta"), QStringLiteral("Naziv konta")},
                             {QStringLiteral("Dugovni"), QStringLiteral("Dugovni")},
                             {QStringLiteral("Potrazni"), QStringLiteral("Potrazni")}});
    // The handler already set on the items is kept by value and called first, so its defaults for
    // a new item survive and the two zeros are written after them. It may be unset, hence the test
    // before the call.
    const ado::TDataSetNotifyEvent osnovno = f.qStavke->AfterInsert;
    f.qStavke->AfterInsert = [osnovno](ado::TDataSet& d) {
        if (osnovno)
            osnovno(d);
        d.FieldByName(QStringLiteral("Dugovni")).SetAsFloat(0);
        d.FieldByName(QStringLiteral("Potrazni")).SetAsFloat(0);
    };
}

// The craftsmen's documents: the types' help, the descriptions theirs.
void ObrtniciDokumentiDodaci(masterdata::TfrmSifarnik& f) {
    PomocDokumenata(
        f, "Opis\r\n---------------------------------------------------------\r\n"
           "PST - dokument početnog stanja\r\n"
           "URA - pri knjiženju stavka koje imaju konto s opisom URA automatski se otvara knjiga URA\r\n"
           "IRA - pri knjiženju stavka koje imaju konto s opisom IRA automatski se otvara knjiga IRA\r\n"
           "BLA - pri knjiženju stavka koje imaju konto s opisom BLA automatski se otvara knjiga "
           "dnevnih prometa\r\n"
           "TEM - temeljnica\r\n"
           "BI - bankovni izvod");
}

} // namespace

namespace {

// The fields every ledger's document kind has, on the ledger's chart, then its own.
std::vector<masterdata::Polje> poljaDokumenata(const char* konta,
                                               std::initializer_list<masterdata::Polje> vlastita) {
    // The names OpisDokumentaKnjizenjaID and TipDokumentaKnjizenjaID also give the editors that
    // PomocDokumenata looks for. The chart's SQL comes in as a parameter because each ledger
    // offers its own accounts as the default one.
    std::vector<masterdata::Polje> polja{{"Općenito|Dokument:", "Naziv", "Naziv:", TekstR},
                                         {"Općenito|Dokument:", "KratkiNaziv", "Kratki naziv:", TekstR},
                                         {"Općenito|Dokument:", "OpisDokumentaKnjizenjaID", "Opis:", PopisR,
                                          "SELECT ID, Naziv FROM OpisiDokumenataKnjizenja ORDER BY Naziv"},
                                         {"Općenito|Dokument:", "TipDokumentaKnjizenjaID",
                                          "Tip dokumenta:", PopisR,
                                          "SELECT ID, Naziv FROM TipoviDokumenataKnjizenja ORDER BY Naziv"},
                                         {"Općenito|Dokument:", "PretpostavljeniKontoID",
                                          "Pretpostavljeni konto:", PopisR, konta, "Konto", "Naziv"}};
    // The ledger's own fields go to the end, so the common ones keep the same order in the three
    // registers.
    polja.insert(polja.end(), vlastita);
    return polja;
}

// What the document registers share is set here: sorting by Naziv, Naziv as the required field and
// as the single grid column. The class, the table, the fields and the additions are the ledger's
// own.
masterdata::Sifarnik opisDokumenata(const char* klasa, const char* tablica,
                                    std::vector<masterdata::Polje> polja,
                                    void (*dodaci)(masterdata::TfrmSifarnik&)) {
    return masterdata::Sifarnik{.klasa = klasa,
                                .naslov = "Dokumenti",
                                .tablica = tablica,
                                .redoslijed = "Naziv",
                                .polja = std::move(polja),
                                .obavezna = {{"Naziv", "Niste upisali naziv dokumenta."}},
                                .dodaci = dodaci,
                                .stupciGrida = {{"Naziv", "Naziv"}}};
}

} // namespace

const masterdata::Sifarnik& OpisDokumenata(const Knjiga& knjiga) {
    // Ledgers are told apart by address, so the caller must pass the object that the accessor
    // returns. A copy of Obrtnici() with equal contents would not match and would get the general
    // ledger's register.
    if (&knjiga == &Obrtnici()) {
        static const masterdata::Sifarnik opis = opisDokumenata(
            "TfrmObrtniciDokumenti", "ObrtniciDokumentiKnjizenja",
            poljaDokumenata(
                "SELECT ID, Konto, Naziv FROM ObrtniciKontniPlan ORDER BY Konto",
                {{"Općenito|Dodatno:", "InitBrojDokumentaMjesecno",
                  "Inicijaliziraj broj dokumenta na osnovu mjeseca i godine (umjesto dnevno - kod "
                  "bankovnih izvoda)",
                  KvacicaR}}),
            ObrtniciDokumentiDodaci);
        return opis;
    }
    if (&knjiga == &Neprofitno()) {
        static const masterdata::Sifarnik opis =
            opisDokumenata("TfrmNeprofitnoDokumenti", "NeprofitnoDokumentiKnjizenja",
                           poljaDokumenata("SELECT ID, Konto, Naziv FROM NeprofitnoKontniPlan ORDER BY Konto",
                                           {{"Općenito|Jednostavno knjigovodstvo:", "KnjigaPrihodaIRashoda",
                                             "Knjiga prihoda i rashoda:", KvacicaR}}),
                           NeprofitnoDokumentiDodaci);
        return opis;
    }
    // Reached for the general ledger and for any ledger not matched above. The cost-centre list
    // given here is a starting value that DokumentiDodaci replaces for the current entity.
    static const masterdata::Sifarnik opis = opisDokumenata(
        "TfrmFinancijskoDokumenti", "FinancijskoDokumentiKnjizenja",
        poljaDokumenata(kKontaRegistra, {{"Općenito|Dokument:", "PretpostavljenoMjestoTroskaID",
                                          "Pretpostavljeni profitni centar / mjesto troška:", PopisR,
                                          "SELECT ID, Naziv FROM MjestaTroska ORDER BY Naziv"},
                                         {"Općenito|Dokument:", "ZatvoriNaIstomDokumentu",
                                          "Automatsko zatvaranje na istom dokumentu", KvacicaR},
                                         {"Općenito|Tečaj:", "KoristiSrednjiTecaj",
                                          "Koristi se: Srednji tečaj (inače Prodajni tečaj)", KvacicaR},
                                         {"Općenito|Analiza deviznih kartica:", "NeUlaziUanalizuDevKartica",
                                          "Ne ulazi u analizu deviznih kartica (u valuti)", KvacicaR}}),
        DokumentiDodaci);
    return opis;
}

const masterdata::Sifarnik& OpisMjestaTroska() {
    // The order of the fields also decides the column list that TfrmFinancijskoMjestaTroska
    // selects, because its constructor walks through polja. The two document lists differ in the
    // description they filter by, URA for one and IRA for the other.
    static const masterdata::Sifarnik opis{
        .klasa = "TfrmFinancijskoMjestaTroska",
        .naslov = "Profitni centri / mjesta troška",
        .tablica = "MjestaTroska",
        .redoslijed = "Naziv",
        .polja =
            {{"Općenito|Profitni centar / mjesto troška:", "Naziv", "Naziv:", TekstR},
             {"Općenito|Profitni centar / mjesto troška:", "Oznaka", "Oznaka:", TekstR},
             {"Općenito|Profitni centar / mjesto troška:", "eOznaka", "eOznaka:", TekstR},
             {"Općenito|Profitni centar / mjesto troška:", "FinancijskoDokumentiKnjizenjaID",
              "Dokument URA:", PopisR,
              "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON "
              "o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'URA' ORDER BY d.Naziv"},
             {"Općenito|Profitni centar / mjesto troška:", "FinancijskoDokumentiIRAID",
              "Dokument IRA:", PopisR,
              "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON "
              "o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'IRA' ORDER BY d.Naziv"},
             {"Općenito|Profitni centar / mjesto troška:", "FinancijskoKontoURAID", "Konto URA:", PopisR,
              kKontaRegistra, "Konto", "Naziv"},
             {"Općenito|Profitni centar / mjesto troška:", "FinancijskoKontoIRAID", "Konto IRA:", PopisR,
              kKontaRegistra, "Konto", "Naziv"}},
        .obavezna = {{"Naziv", "Niste upisali naziv profitnog centra / mjesta troška."}},
        .stupciGrida = {{"Naziv", "Naziv"}}};
    return opis;
}

namespace {

// The texts of a ledger's template register: its class, its tables and the lists it offers.
struct TekstoviPredlozaka {
    // These are owned strings because the texts are put together at run time and something has to
    // keep them alive for the description.
    std::string klasa, tablica, tablicaStavki, dokumenti, konta;
};

// The texts go in as c_str() pointers, which are valid only while t lives unchanged. Callers
// therefore pass a static t; a temporary would leave the description with dangling pointers.
masterdata::Sifarnik opisPredlozaka(const TekstoviPredlozaka& t) {
    return masterdata::Sifarnik{
        .klasa = t.klasa.c_str(),
        .naslov = "Predlošci",
        .tablica = t.tablica.c_str(),
        .redoslijed = "InsertTime",
        .polja = {{"Općenito", "DokumentKnjizenjaID", "Dokument:", PopisR, t.dokumenti.c_str()},
                  {"Općenito", "KontoID", "Konto:", PopisR, t.konta.c_str(), "Konto", "Naziv"},
                  {"Općenito", "PoslovniPartnerID", "Poslovni partner:", PopisR,
                   "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
                  {"Općenito", "StranaID", "Strana:", PopisR, "SELECT ID, Naziv FROM Strane ORDER BY Naziv"}},
        .tablicaStavki = t.tablicaStavki.c_str(),
        .redoslijedStavki = "RedniBroj",
        .poljaStavki = {{"Stavke", "RedniBroj", "R.br.", TekstR},
                        {"Stavke", "KontoID", "Konto", PopisR, t.konta.c_str(), "Konto"},
                        {"Stavke", "Dugovni", "Dugovni (faktor)", TekstR},
                        {"Stavke", "Potrazni", "Potražni (faktor)", TekstR}},
        .obavezna = {{"DokumentKnjizenjaID", "Niste odabrali dokument."},
                     {"KontoID", "Niste odabrali konto."}},
        .stavkeUGridu = true,
        .redniBroj = "RedniBroj",
        .stupacNoveStavke = "KontoID",
        .dodaci = PredlosciDodaci,
        .stupciGrida = {{"DokumentKnjizenjaID", "Dokument"}, {"KontoID", "Konto"}}};
}

// The prefix "Obrtnici" gives the class TfrmObrtniciPredlosci, the tables
// ObrtniciPredlozakZaglavlja and ObrtniciPredlozakStavke, and a document list from
// ObrtniciDokumentiKnjizenja. The chart is taken from kontniPlan and not built from the prefix,
// since the general ledger's chart is plainly KontniPlan.
TekstoviPredlozaka tekstoviPredlozaka(const Knjiga& k) {
    const std::string p = k.prefiks;
    return {"Tfrm" + p + "Predlosci", p + "PredlozakZaglavlja", p + "PredlozakStavke",
            "SELECT ID, Naziv FROM " + p + "DokumentiKnjizenja ORDER BY Naziv",
            std::string("SELECT ID, Konto, Naziv FROM ") + k.kontniPlan + " ORDER BY Konto"};
}

} // namespace

const masterdata::Sifarnik& OpisPredlozaka(const Knjiga& knjiga) {
    if (&knjiga == &Obrtnici()) {
        // The texts are declared before the description that points into them, and both are
        // static, so they are built once and in this order.
        static const TekstoviPredlozaka t = tekstoviPredlozaka(knjiga);
        static const masterdata::Sifarnik opis = opisPredlozaka(t);
        return opis;
    }
    if (&knjiga == &Neprofitno()) {
        static const TekstoviPredlozaka t = tekstoviPredlozaka(knjiga);
        // The lambda lets the common description be changed before it becomes const. It needs no
        // capture because t is static. The columns SifraKonta and NazivKonta are not table fields;
        // NeprofitnoPredlosciDodaci adds them to the dataset.
        static const masterdata::Sifarnik opis = [] {
            masterdata::Sifarnik o = opisPredlozaka(t);
            o.dodaci = NeprofitnoPredlosciDodaci;
            o.stupciGrida = {{"DokumentKnjizenjaID", "Dokument"},
                             {"SifraKonta", "Konto"},
                             {"NazivKonta", "Naziv konta"},
                             {"PoslovniPartnerID", "Poslovni partner"},
                             {"StranaID", "Strana"}};
            return o;
        }();
        return opis;
    }
    // Uses Financijsko() and not the argument, because a static is initialised once: with the
    // argument, the first ledger to fall through to here would fix the texts for later calls.
    static const TekstoviPredlozaka t = tekstoviPredlozaka(Financijsko());
    static const masterdata::Sifarnik opis = opisPredlozaka(t);
    return opis;
}

// The base form is built from the general description, then its main query is replaced by one
// limited to the entity. The SQL has to be set before the dataset is opened for the limit to
// apply.
TfrmFinancijskoMjestaTroska::TfrmFinancijskoMjestaTroska(QWidget* owner, const QString& modul,
                                                         const QString& radnaOrganizacijaID)
    : TfrmSifarnik(owner, modul, OpisMjestaTroska()), ro_(radnaOrganizacijaID) {
    // The key and the entity are not among the described fields, so they are put in front by hand:
    // "ID, RadnaOrganizacijaID, Naziv, Oznaka, eOznaka" and so on. Without the entity column
    // qMainAfterInsert would have no field to write to.
    QString stupci = QStringLiteral("ID, RadnaOrganizacijaID");
    for (const masterdata::Polje& p : OpisMjestaTroska().polja)
        stupci += QStringLiteral(", ") + QString::fromLatin1(p.polje);
    qMain->SQL.SetText("SELECT " + stupci + " FROM MjestaTroska WHERE RadnaOrganizacijaID = " +
                       rtl::QuotedStr(ro_) + " ORDER BY Naziv");
}

void TfrmFinancijskoMjestaTroska::qMainAfterInsert(ado::TDataSet& d) {
    // The base class sets up the new row first and the entity is added to it. A centre saved
    // without the entity would not appear in this form's list, which is filtered by it.
    TfrmSifarnik::qMainAfterInsert(d);
    d.FieldByName("RadnaOrganizacijaID").SetAsString(ro_);
}

// The factory captures the description by reference and uses it whenever the form is opened, so
// opis must outlive the registry. The static descriptions returned by the functions above do; a
// local one would not.
void RegistrirajSifarnik(framework::FormRegistry& registar, const masterdata::Sifarnik& opis) {
    registar.registerForm(opis.klasa, [&opis](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
        auto* f = new masterdata::TfrmSifarnik(owner, args.Modul, opis);
        f->RunCreate();
        return f;
    });
}

void RegistrirajRegistre(framework::FormRegistry& registar) {
    // Both functions are called without a ledger, and asking for the descriptions here also builds
    // them, so no screen has to wait for that later.
    for (const masterdata::Sifarnik* opis : {&OpisDokumenata(), &OpisPredlozaka()})
        RegistrirajSifarnik(registar, *opis);
    registar.registerForm(
        "TfrmFinancijskoMjestaTroska", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            // The entity is read when the form is opened, so the window keeps the one that was
            // current at that moment, for its list and for its new rows.
            auto* f = new TfrmFinancijskoMjestaTroska(owner, args.Modul, TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
}

// The result is empty for a field other than the two VAT-position columns, so a caller can use it
// to tell whether there is help to offer.
QString PomocPDVPozicije(const QString& polje) {
    const QString crte = QStringLiteral("\r\n---------------------------------------------------------\r\n");
    const QString uvod =
        QStringLiteral("Oznaku pozicije upisujete sukladno rednim brojevima rubrika u PDV obrascu.\r\n");
    // The ranges in the two texts are the ones ProvjeriPDVPozicije accepts and should change
    // together with them. A position is the section number times one hundred plus the row, so
    // II.5. is entered as 205.
    if (polje == QLatin1String("PDVPozicija_v201401"))
        return QStringLiteral("PDV pozicija (od 1.1.2014.)") + crte + uvod +
               QStringLiteral("I.1. = 101 ... I.10. = 110\r\nII.1. = 201 ... II.15. = 215\r\n"
                              "III.1. = 301 ... III.15. = 315");
    if (polje == QLatin1String("PDVPozicija_v201307"))
        return QStringLiteral("PDV pozicija (od 1.7.2013.)") + crte + uvod +
               QStringLiteral("I.1. = 101 ... I.10. = 110\r\nII.1. = 201 ... II.14. = 214\r\n"
                              "III.1. = 301 ... III.7. = 307");
    return {};
}

// Turns the label of the field's editor into a link that shows the text. The result is false, with
// nothing changed, when the editor is missing, does not sit in a form layout or has no QLabel
// beside it.
bool PomocNatpisa(QWidget& forma, const QString& polje, const QString& tekst) {
    QWidget* e = forma.findChild<QWidget*>(QStringLiteral("edt") + polje);
    auto* l = e && e->parentWidget() ? qobject_cast<QFormLayout*>(e->parentWidget()->layout()) : nullptr;
    auto* natpis = l ? qobject_cast<QLabel*>(l->labelForField(e)) : nullptr;
    if (!natpis)
        return false;
    // Escaping keeps characters such as & and < in the caption readable once the label holds
    // markup. Call this once per label: a second call would escape the link itself and show its
    // tags as text.
    natpis->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(natpis->text().toHtmlEscaped()));
    // The text is captured by value because the click comes long after this function has returned.
    framework::On(natpis, &QLabel::linkActivated, natpis, [tekst] { framework::ShowMessage(tekst); });
    return true;
}

} // namespace ledger
