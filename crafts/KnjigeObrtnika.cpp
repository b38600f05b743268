/*
 * Lists, totals, checks, saves and deletes the rows of a craftsman's tax books over one connection
 * and one entity. An OpisKnjige from the table in OpisiKnjiga tells the KnjigeObrtnika class which
 * kind of book it serves, and that kind selects the table, columns, checks and messages. A book
 * row stands on a voucher item, so a save writes voucher, item and row in one transaction, and for
 * cash invoices and daily takings also the matching row of receipts and expenses. Saving and
 * deleting first run their own check and throw its message. Apart from the database, a set of
 * functions works on a map of amounts by field name: IznosUpisan spreads a typed amount over the
 * other fields, ZbrojiUnos adds them up, and the percentage functions split input VAT.
 */
#include "crafts/KnjigeObrtnika.h"

#include "crafts/Pomocne.h"
#include "crafts/ZatvaranjeRacuna.h"
#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ProvjereDokumenata.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace crafts {

namespace {

using S = StupacKnjige;

// The VAT of an incoming invoice by rate: base, deductible and non-deductible input VAT.
std::vector<S> iznosiURA() {
    // The total must stay first: ProvjeriRacun and SpremiRacun take the front of this list as the
    // invoice total. SpremiRacun also writes every field listed here to the book row, so a name
    // added here needs a column of the same name in ObrtniciURA.
    std::vector<S> v{{"UkupniIznos", "Iznos:"}, {"Neoporezivo", "Neoporezivo:"}};
    // Each tuple gives one rate's three columns and the label of its base. The rates here are
    // those of kStopeUnosa, from which the entry rules and the sums build the same names, so a new
    // rate has to be added in both places.
    for (const auto& [o, m, n, naslov] :
         {std::tuple{"Osnovica25", "Pretporez25MSO", "Pretporez25NMSO", "Stopa poreza 25%:"},
          std::tuple{"Osnovica13", "Pretporez13MSO", "Pretporez13NMSO", "Stopa poreza 13%:"},
          std::tuple{"Osnovica5", "Pretporez5MSO", "Pretporez5NMSO", "Stopa poreza 5%:"},
          std::tuple{"Osnovica10", "Pretporez10MSO", "Pretporez10NMSO", "Stopa poreza 10%:"},
          std::tuple{"Osnovica23", "Pretporez23MSO", "Pretporez23NMSO", "Stopa poreza 23%:"},
          std::tuple{"Osnovica22", "Pretporez22MSO", "Pretporez22NMSO", "Stopa poreza 22%:"}}) {
        v.push_back({o, naslov});
        v.push_back({m, "Pretporez može se odbiti"});
        v.push_back({n, "Pretporez ne može se odbiti"});
        // The amount not recognised for tax goes into the list once, right after the 25 % group,
        // since it is one amount for the whole invoice and not one per rate. The comparison is of
        // text, not of pointers.
        if (std::string_view(o) == "Osnovica25")
            v.push_back({"PoreznoNepriznato", "Porezno nepriznato"});
    }
    v.push_back({"Osnovica0", "Isporuke 0%:"});
    return v;
}

// The amounts of an outgoing invoice or of a day's takings, both kept in ObrtniciIRA. The total
// comes first for the same reason as in iznosiURA, but here it is named "UkupanIznos", not
// "UkupniIznos"; code that mixes the two names reads 0. The flag changes just the label of the 0 %
// supply, not the set of fields.
std::vector<S> iznosiIRA(bool dnevniPromet) {
    std::vector<S> v{{"UkupanIznos", "Iznos:"},
                     {"NePodlijezeOporezivanju", "Neoporezivo:"},
                     {"OslobodjenoOstalo", "Oslobođeno - ostalo:"},
                     {"PorezNaPotrosnju", "Porez na potrošnju:"}};
    for (const auto& [o, p, n] : {std::tuple{"Osnovica25", "Porez25", "Porez po stopi 25%:"},
                                  std::tuple{"Osnovica13", "Porez13", "Porez po stopi 13%:"},
                                  std::tuple{"Osnovica5", "Porez5", "Porez po stopi 5%:"},
                                  std::tuple{"Osnovica10", "Porez10", "Porez po stopi 10%:"},
                                  std::tuple{"Osnovica23", "Porez23", "Porez po stopi 23%:"},
                                  std::tuple{"Osnovica22", "Porez22", "Porez po stopi 22%:"}}) {
        v.push_back({o, n});
        v.push_back({p, "Porez"});
    }
    v.push_back({"VrijednostIsporuke0", dnevniPromet ? "Porez po stopi 0%:" : "Vrijednost isporuke 0%:"});
    v.push_back({"OslobodjenoTuzemstvo", "Oslobođeno - u tuzemstvu:"});
    v.push_back({"OslobodjenoIzvoz", "Oslobođeno - izvoz:"});
    return v;
}

// The grid columns of both incoming books. Zbrojevi sums each column listed here unless its name
// is on that method's list of text and date columns, so a new column that is not an amount must be
// added there too.
std::vector<S> stupciURA() {
    std::vector<S> v{{"DatumDokumenta", "Datum"},
                     {"Broj", "Broj"},
                     {"PoslovniPartner", "Poslovni partner"},
                     {"Opis", "Broj računa"},
                     {"DatumValute", "Dospjeće"},
                     {"UkupniIznos", "Ukupni iznos"},
                     {"Osnovica0", "Osnovica 0%"},
                     {"Osnovica25", "Osnovica 25%"},
                     {"Pretporez25MSO", "Pp 25% MSO"},
                     {"Pretporez25NMSO", "Pp 25% NMSO"},
                     {"PoreznoNepriznato", "Nepriznato"}};
    // The rates other than 25 % come last, three columns each, in the order base, deductible and
    // non-deductible input VAT.
    for (const auto& [o, m, n, to, tm, tn] : {std::tuple{"Osnovica13", "Pretporez13MSO", "Pretporez13NMSO",
                                                         "Osnovica 13%", "Pp 13% MSO", "Pp 13% NMSO"},
                                              std::tuple{"Osnovica5", "Pretporez5MSO", "Pretporez5NMSO",
                                                         "Osnovica 5%", "Pp 5% MSO", "Pp 5% NMSO"},
                                              std::tuple{"Osnovica10", "Pretporez10MSO", "Pretporez10NMSO",
                                                         "Osnovica 10%", "Pp 10% MSO", "Pp 10% NMSO"},
                                              std::tuple{"Osnovica23", "Pretporez23MSO", "Pretporez23NMSO",
                                                         "Osnovica 23%", "Pp 23% MSO", "Pp 23% NMSO"},
                                              std::tuple{"Osnovica22", "Pretporez22MSO", "Pretporez22NMSO",
                                                         "Osnovica 22%", "Pp 22% MSO", "Pp 22% NMSO"}}) {
        v.push_back({o, to});
        v.push_back({m, tm});
        v.push_back({n, tn});
    }
    return v;
}

// With a partner this is the grid of outgoing invoices; without one it is the grid of daily
// takings, which leaves out the partner and the due date and heads "Opis" as a plain description
// instead of an invoice number.
std::vector<S> stupciIRA(bool sPartnerom) {
    std::vector<S> v{{"DatumDokumenta", "Datum"}, {"Broj", "Broj"}};
    if (sPartnerom)
        v.push_back({"PoslovniPartner", "Poslovni partner"});
    v.push_back({"Opis", sPartnerom ? "Broj računa" : "Opis"});
    if (sPartnerom)
        v.push_back({"DatumValute", "Dospjeće"});
    for (const S& s : std::initializer_list<S>{{"UkupanIznos", "Ukupni iznos"},
                                               {"NePodlijezeOporezivanju", "Neoporezivo"},
                                               {"Osnovica25", "Osnovica 25%"},
                                               {"Porez25", "Porez 25%"},
                                               {"Osnovica13", "Osnovica 13%"},
                                               {"Porez13", "Porez 13%"},
                                               {"Osnovica5", "Osnovica 5%"},
                                               {"Porez5", "Porez 5%"},
                                               {"Osnovica10", "Osnovica 10%"},
                                               {"Porez10", "Porez 10%"},
                                               {"Osnovica23", "Osnovica 23%"},
                                               {"Porez23", "Porez 23%"},
                                               {"Osnovica22", "Osnovica 22%"},
                                               {"Porez22", "Porez 22%"},
                                               {"VrijednostIsporuke0", "Isporuka 0%", "Vrijednost isp. 0%"},
                                               {"OslobodjenoIzvoz", "Oslob. - izvoz"},
                                               {"OslobodjenoTuzemstvo", "Oslob. - tuzemstvo"},
                                               {"OslobodjenoOstalo", "Oslob. - ostalo"}})
        v.push_back(s);
    return v;
}

// The EU book shares ObrtniciIRA with the ordinary one but shows the supplies by kind, with no
// base or VAT per rate. The field names are column names of that table and are read from the same
// query as the ordinary book's.
const std::vector<S> kStupciIRAEU{{"DatumDokumenta", "Datum"},
                                  {"Broj", "Broj"},
                                  {"PoslovniPartner", "Poslovni partner"},
                                  {"Opis", "Broj računa"},
                                  {"DatumValute", "Dospjeće"},
                                  {"UkupanIznos", "Ukupni iznos"},
                                  {"TuzemniPrijenosPorezneObveze", "Tuzemni prijenos porezne obveze"},
                                  {"IsporukaDobaraUDrugimClanicamaEU", "Isp.dob.u dr.čl.EU"},
                                  {"IsporukaDobaraUnutarEU", "Isp.dob.unut.EU"},
                                  {"ObavljeneUslugeUnutarEU", "Usluge unutar EU"},
                                  {"ObavljeneUslugeOsobamaIzvanHR", "Usluge osobama izvan HR"},
                                  {"SastavljanjeDobaraUDrugojClaniciEU", "Sast.dob.u dr.čl.EU"},
                                  {"IsporukeNPSuEU", "Isp NPS u EU"}};
// The total is first, as SpremiRacun needs. ukupnoEU puts a new row's total into
// "TuzemniPrijenosPorezneObveze" or "IsporukaDobaraUnutarEU", so those two names must agree with
// the ones used there.
const std::vector<S> kIznosiIRAEU{
    {"UkupanIznos", "Iznos:"},
    {"TuzemniPrijenosPorezneObveze", "Tuzemni prijenos porezne obveze:"},
    {"IsporukaDobaraUDrugimClanicamaEU", "Isporuke dobara u druge članice EU:"},
    {"IsporukaDobaraUnutarEU", "Isporuke dobara unutar EU:"},
    {"ObavljeneUslugeUnutarEU", "Usluge unutar EU:"},
    {"ObavljeneUslugeOsobamaIzvanHR", "Usluge osobama izvan HR:"},
    {"SastavljanjeDobaraUDrugojClaniciEU", "Sastavljanje dobara u drugoj članici EU:"},
    {"IsporukeNPSuEU", "Isporuke NPS u EU:"}};
// The grid shows the amounts of goods; the "_Usluge" fields of services stand in kIznosiURAEU
// alone, so they are saved with the row but are neither shown here nor summed by Zbrojevi.
const std::vector<S> kStupciURAEU{{"DatumDokumenta", "Datum"},
                                  {"Broj", "Broj"},
                                  {"PoslovniPartner", "Poslovni partner"},
                                  {"Opis", "Broj računa"},
                                  {"DatumValute", "Dospjeće"},
                                  {"UkupniIznos", "Ukupni iznos"},
                                  {"Osnovica25", "Osnovica 25 D"},
                                  {"Pretporez25MSO", "Pp 25% MSO D"},
                                  {"Pretporez25NMSO", "Pp 25% NMSO D"},
                                  {"Osnovica10", "Osnovica 10 D"},
                                  {"Pretporez10MSO", "Pp 10% MSO D"},
                                  {"Pretporez10NMSO", "Pp 10% NMSO D"},
                                  {"Osnovica5", "Osnovica 5 D"},
                                  {"Pretporez5MSO", "Pp 5% MSO D"},
                                  {"Pretporez5NMSO", "Pp 5% NMSO D"}};
// Goods ("D") then services ("U"), by the rows "25%:", "10%/13%:" and "5%:" of "Porez. stopa".
const std::vector<S> kIznosiURAEU{{"UkupniIznos", "Iznos:"},
                                  {"Osnovica25", "Osnovica 25 D"},
                                  {"Pretporez25MSO", "Pp 25% MSO D"},
                                  {"Pretporez25NMSO", "Pp 25% NMSO D"},
                                  {"Osnovica10", "Osnovica 10 D"},
                                  {"Pretporez10MSO", "Pp 10% MSO D"},
                                  {"Pretporez10NMSO", "Pp 10% NMSO D"},
                                  {"Osnovica5", "Osnovica 5 D"},
                                  {"Pretporez5MSO", "Pp 5% MSO D"},
                                  {"Pretporez5NMSO", "Pp 5% NMSO D"},
                                  {"Osnovica25_Usluge", "Osnovica 25 U"},
                                  {"Pretporez25MSO_Usluge", "Pp 25% MSO U"},
                                  {"Pretporez25NMSO_Usluge", "Pp 25% NMSO U"},
                                  {"Osnovica10_Usluge", "Osnovica 10 U"},
                                  {"Pretporez10MSO_Usluge", "Pp 10% MSO U"},
                                  {"Pretporez10NMSO_Usluge", "Pp 10% NMSO U"},
                                  {"Osnovica5_Usluge", "Osnovica 5 U"},
                                  {"Pretporez5MSO_Usluge", "Pp 5% MSO U"},
                                  {"Pretporez5NMSO_Usluge", "Pp 5% NMSO U"}};

// "PrimitakUkupno" and "IzdatakUkupno" are computed in upitRedaka and are not stored, which is why
// kIznosiKPI does not have them. "Dugovni", "Potrazni" and the account come from the voucher item,
// not from the book row.
const std::vector<S> kStupciKPI{{"Datum", "Datum"},
                                {"KratkiNazivDokumenta", "Dok."},
                                {"Broj", "Broj"},
                                {"PoslovniPartner", "Poslovni partner"},
                                {"Opis", "Opis"},
                                {"PrimitakGotovina", "P-Gotovina"},
                                {"PrimitakZiro", "P-Žiro"},
                                {"PrimitakPDV", "P-PDV"},
                                {"PrimitakUkupno", "Primici"},
                                {"IzdatakGotovina", "I-Gotovina"},
                                {"IzdatakZiro", "I-Žiro"},
                                {"IzdatakPDV", "I-PDV"},
                                {"IzdatakUkupno", "Izdaci"},
                                {"PrimitakNarav", "P-Narav"},
                                {"IzdatakNarav", "I-Narav"},
                                {"IzdatakClanak", "Izdaci čl. 14"},
                                {"Dugovni", "Duguje"},
                                {"Potrazni", "Potražuje"},
                                {"Konto", "Konto"},
                                {"KontoNaziv", "Naziv konta"}};
// The stored amounts of a row of receipts and expenses. No total stands first here, unlike in the
// invoice books, so the code that takes the front of the list as a total must not be used with
// this one.
const std::vector<S> kIznosiKPI{{"PrimitakGotovina", "Primitak: U gotovini:"},
                                {"PrimitakZiro", "Primitak: Preko žiro računa:"},
                                {"PrimitakNarav", "Primitak: U naravi:"},
                                {"PrimitakPDV", "Primitak: PDV:"},
                                {"IzdatakGotovina", "Izdatak: U gotovini:"},
                                {"IzdatakZiro", "Izdatak: Preko žiro računa:"},
                                {"IzdatakNarav", "Izdatak: U naravi:"},
                                {"IzdatakPDV", "Izdatak: PDV:"},
                                {"IzdatakClanak", "Izdaci:"}};

// coalesce is needed because a NULL flag compared with <> 1 gives NULL, and WHERE would then drop
// the book. With it a book whose flags were never set counts as an ordinary one. "%1" is the kind
// of book, filled in by uvjet.
constexpr const char* kNeEU =
    "o.Naziv = '%1' AND coalesce(pk.KnjigaEU, 0) <> 1 AND coalesce(pk.KnjigaTPPO, 0) <> 1";
// The counterpart of kNeEU: one flag is enough to make it an EU book, so of two books of the same
// kind, one with a flag and one without, each falls under exactly one of the two conditions.
constexpr const char* kEU =
    "o.Naziv = '%1' AND (coalesce(pk.KnjigaEU, 0) = 1 OR coalesce(pk.KnjigaTPPO, 0) = 1)";

// Returns a std::string because OpisKnjige keeps a plain char pointer; the caller has to keep the
// string alive for as long as the description is used, as OpisiKnjiga does with its static
// strings.
std::string uvjet(const char* predlozak, const char* vrsta) {
    return QString::fromLatin1(predlozak).arg(QString::fromLatin1(vrsta)).toStdString();
}

rtl::Currency iznos(const QVariant& v) {
    return IznosVrijednosti(v);
}

// An invalid date becomes empty text, which the due date's NULLIF turns into NULL. The other casts
// to a timestamp have no NULLIF, so they need a valid date, from a check or from a default as in
// parametri.
QString datumSQL(const QDate& d) {
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

const ledger::Knjiga& obrtnici() {
    return ledger::Obrtnici();
}

} // namespace

rtl::Currency IznosVrijednosti(const QVariant& v) {
    // NULL and an invalid value count as 0, so a sum over rows with empty columns needs no special
    // case.
    if (v.isNull() || !v.isValid())
        return {};
    // The exact type is tested besides canConvert, so that just a value that already holds a
    // Currency is taken as it is; the other types go through the conversions below.
    if (v.canConvert<rtl::Currency>() && v.metaType() == QMetaType::fromType<rtl::Currency>())
        return v.value<rtl::Currency>();
    if (v.metaType().id() == QMetaType::Double)
        return rtl::Currency::fromDouble(v.toDouble());
    // Everything else is read as text, which is how the queries here cast their sums, so a numeric
    // does not pass through a double on its way. Text that is no number gives 0 and no error.
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

const std::vector<OpisKnjige>& OpisiKnjiga() {
    // The descriptions below hold c_str() pointers into these strings, so the strings must be
    // static and must be built before the table. As locals they would leave dangling pointers
    // after the first call.
    static const std::string ura = uvjet(kNeEU, "URA"), ira = uvjet(kNeEU, "IRA"), uraEU = uvjet(kEU, "URA"),
                             iraEU = uvjet(kEU, "IRA");
    static const char* const daLi = "Iznos računa ne odgovara.\r\nDa li želite nastaviti?";
    // The list is filled by position, so the order of OpisKnjige's members matters in every entry.
    // The class name at the front is the key of NadjiOpisKnjige, and the pointers handed out stay
    // valid because the table is static and const.
    static const std::vector<OpisKnjige> opisi{
        {"TfrmObrtniciKnjigaUlaznihRacuna", "Knjiga ulaznih računa", VrstaRetka::Ulazni, ura.c_str(),
         "DefKnjigaURAID", nullptr, stupciURA(), iznosiURA()},
        {"TfrmObrtniciKnjigaGotovinskihUlaznihRacuna", "Knjiga gotovinskih ulaznih računa",
         VrstaRetka::Gotovinski, "o.Naziv = 'GOT'", "DefKnjigaURAGotID", nullptr, stupciURA(), iznosiURA(),
         daLi, "Niste upisali datum dospjeća.",
         "Umjesto iznosa možete upisati postotak. Npr: 50% (5, 0, Shift+5)."},
        {"TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka", VrstaRetka::Primitak,
         "o.Naziv IN ('KPI', 'TEM')", nullptr, "Knjiga primitaka i izdataka", kStupciKPI, kIznosiKPI},
        {"TfrmObrtniciKnjigaIzlaznihRacuna", "Knjiga izlaznih računa", VrstaRetka::Izlazni, ira.c_str(),
         "DefKnjigaIRAID", nullptr, stupciIRA(true), iznosiIRA(false), daLi},
        {"TfrmObrtniciKnjigaDnevnihPrometa", "Knjiga dnevnih prometa", VrstaRetka::DnevniPromet,
         "o.Naziv = 'BLA'", "DefKnjigaDPID", nullptr, stupciIRA(false), iznosiIRA(true), daLi},
        {"TfrmObrtniciKnjigaIzlaznihRacunaEU", "Knjiga izlaznih računa EU", VrstaRetka::Izlazni,
         iraEU.c_str(), nullptr, nullptr, kStupciIRAEU, kIznosiIRAEU,
         "Iznos računa ne odgovara.\r\nželite nastaviti?", "Niste upisali datum valute.",
         "Umjesto iznosa možete upisati postotak. Npr: 50% (50, Shift+5).", true},
        {"TfrmObrtniciKnjigaUlaznihRacunaEU", "Knjiga ulaznih računa EU", VrstaRetka::Ulazni, uraEU.c_str(),
         nullptr, nullptr, kStupciURAEU, kIznosiURAEU, "Iznos računa ne odgovara.\r\nŽelite nastaviti?",
         "Niste upisali datum dospjeća.", "Umjesto iznosa možete upisati postotak. Npr: 50% (50, Shift+5).",
         true}};
    return opisi;
}

// Compares the whole name, case included, and returns null for a class that keeps no book, so the
// caller has to test the result. The pointer leads into the static table and must not be deleted.
const OpisKnjige* NadjiOpisKnjige(const QString& klasa) {
    for (const OpisKnjige& o : OpisiKnjiga())
        if (klasa == QLatin1String(o.klasa))
            return &o;
    return nullptr;
}

rtl::Currency RedakKnjige::Iznos(const char* polje) const {
    // A column the row does not have comes back as an invalid value and so counts as 0, the same
    // as a NULL one; a misspelt name is therefore not noticed here.
    return iznos(Vrijednost(QString::fromLatin1(polje)));
}

QVariant RedakKnjige::Vrijednost(const QString& polje) const {
    // The keys are lower case because Retci stores them so, which lets callers use names such as
    // "UkupniIznos" whatever case the database gives its columns. A row filled by other code must
    // have lower-case keys too, or nothing is found.
    const auto it = vrijednosti.find(polje.toLower());
    return it == vrijednosti.end() ? QVariant() : it->second;
}

KnjigeObrtnika::KnjigeObrtnika(ado::TADOConnection& conn, const OpisKnjige& opis, QString radnaOrganizacijaID)
    : conn_(conn), opis_(opis), ro_(Kljuc(radnaOrganizacijaID)) {}

// The one place that ties a kind of book to its table. Cash invoices share ObrtniciURA with
// incoming ones and daily takings share ObrtniciIRA with outgoing ones; what separates them is the
// book a row belongs to. The switch has no default, so a compiler can warn when a new kind is not
// handled.
QString KnjigeObrtnika::tablica() const {
    switch (opis_.vrsta) {
    case VrstaRetka::Ulazni:
    case VrstaRetka::Gotovinski:
        return QStringLiteral("ObrtniciURA");
    case VrstaRetka::Izlazni:
    case VrstaRetka::DnevniPromet:
        return QStringLiteral("ObrtniciIRA");
    case VrstaRetka::Primitak:
        break;
    }
    return QStringLiteral("ObrtniciKPI");
}

// The condition of the description picks the books, so the same query serves each kind. The fields
// are read by position into PoreznaKnjiga, whose member order must follow the SELECT list. The ID
// in the ordering gives books of the same name a fixed order.
std::vector<PoreznaKnjiga> KnjigeObrtnika::Knjige() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qKnjige"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT pk.ID::text, pk.Naziv::text, pk.DokumentKnjizenjaID::text, "
                       "pk.KontoID::text, o.Naziv::text, coalesce(pk.KnjigaEU, 0) = 1, "
                       "coalesce(pk.KnjigaTPPO, 0) = 1 FROM PorezneKnjige pk JOIN OpisiPoreznihKnjiga o "
                       "ON o.ID = pk.OpisPorezneKnjigeID WHERE ") +
        QString::fromLatin1(opis_.uvjetKnjiga) + QStringLiteral(" ORDER BY pk.Naziv, pk.ID"));
    q.Open();
    std::vector<PoreznaKnjiga> v;
    for (; !q.Eof(); q.Next())
        v.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                     q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsBoolean(),
                     q.Fields(6).AsBoolean()});
    return v;
}

// Two sources in turn: the book chosen in the current database user's settings, then the fixed
// name in the description. A user with no settings row, or with no book chosen, gives no row in
// the join and so falls through to the second. With neither, the result is empty and nothing is
// proposed.
QString KnjigeObrtnika::ZadanaKnjiga() const {
    if (opis_.zadanaPostavka) {
        const QString naziv =
            framework::Skalar(
                conn_, QStringLiteral("SELECT k.Naziv::text FROM ObrtniciPostavke p JOIN PorezneKnjige k ON "
                                      "k.ID = p.%1 WHERE p.UserID = (SELECT uid FROM sysusers WHERE login "
                                      "= current_user LIMIT 1)")
                           .arg(framework::Identifikator(QString::fromLatin1(opis_.zadanaPostavka))))
                .toString();
        if (!naziv.isEmpty())
            return naziv;
    }
    return opis_.zadaniNaziv ? QString::fromUtf8(opis_.zadaniNaziv) : QString();
}

namespace {

// The rows of one book and period with their voucher and item, without an ORDER BY, since Zbrojevi
// wraps it as a subquery and OtvoriRetke adds its own order. Partner, account and document are
// LEFT JOINs, so a row without them still shows. The end is "before the next day": a period to 31
// January includes a voucher stamped 31 January 15:00. The receipts total is net of VAT: 125.00 in
// cash with 25.00 VAT gives 100.00.
QString upitRedaka(const QString& tablica, bool primitak) {
    QString sql =
        QStringLiteral(
            "SELECT b.*, z.Broj, z.Datum, z.DokumentKnjizenjaID, p.Naziv1 AS PoslovniPartner, s.Opis, "
            "s.RedniBroj AS RedniBrojStavke, s.Dugovni, s.Potrazni, s.DugovniOtvoren, s.PotrazniOtvoren, "
            "s.KontoID, s.PoslovniPartnerID, left(k.Konto, 8) AS Konto, left(k.Naziv, 50) AS KontoNaziv, "
            "d.KratkiNaziv AS KratkiNazivDokumenta%1 FROM %2 b JOIN ObrtniciStavke s ON s.ID = b.StavkaID "
            "JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN PoslovniPartneri p ON p.ID = "
            "s.PoslovniPartnerID LEFT JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID LEFT JOIN "
            "ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.RadnaOrganizacijaID = "
            "CAST(:ro AS uuid) AND b.KnjigaID = CAST(:k AS uuid) AND z.Datum >= CAST(:od AS timestamp) "
            "AND z.Datum < CAST(:do AS timestamp) + interval '1 day'")
            .arg(primitak ? QStringLiteral(", b.PrimitakGotovina + b.PrimitakZiro + b.PrimitakNarav - "
                                           "b.PrimitakPDV AS PrimitakUkupno, b.IzdatakGotovina + "
                                           "b.IzdatakZiro + b.IzdatakNarav + b.IzdatakClanak - "
                                           "b.IzdatakPDV AS IzdatakUkupno")
                          : QString(),
                 tablica);
    return sql;
}

void parametri(ado::TADOQuery& q, const QString& ro, const QString& knjigaID, const QDate& od,
               const QDate& d) {
    // An open end of the period becomes a date far away, so the SQL needs no second form. The
    // upper one is 30 December because the query adds a day to it, which still leaves a four-digit
    // year.
    q.Parameters.ParamByName("ro").SetValue(ro);
    q.Parameters.ParamByName("k").SetValue(Kljuc(knjigaID));
    q.Parameters.ParamByName("od").SetValue(datumSQL(od.isValid() ? od : QDate(1900, 1, 1)));
    q.Parameters.ParamByName("do").SetValue(datumSQL(d.isValid() ? d : QDate(9999, 12, 30)));
}

} // namespace

// Opens the caller's query, so a grid can use it directly and Retci can copy from it. Receipts and
// expenses run by voucher date and then by time of entry; the invoice books run by the year of the
// document date and then by voucher number.
void KnjigeObrtnika::OtvoriRetke(ado::TADOQuery& q, const QString& knjigaID, const QDate& od,
                                 const QDate& doDatuma) const {
    const bool primitak = opis_.vrsta == VrstaRetka::Primitak;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        upitRedaka(tablica(), primitak) +
        (primitak ? QStringLiteral(" ORDER BY z.Datum, b.InsertTime, z.Broj, s.RedniBroj")
                  : QStringLiteral(" ORDER BY extract(year FROM b.DatumDokumenta), z.Broj, s.RedniBroj")));
    parametri(q, ro_, knjigaID, od, doDatuma);
    q.Open();
}

std::vector<RedakKnjige> KnjigeObrtnika::Retci(const QString& knjigaID, const QDate& od,
                                               const QDate& doDatuma) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qMain"));
    OtvoriRetke(q, knjigaID, od, doDatuma);
    std::vector<RedakKnjige> v;
    for (; !q.Eof(); q.Next()) {
        RedakKnjige r;
        r.ID = q.FieldByName("ID").AsString();
        r.StavkaID = q.FieldByName("StavkaID").AsString();
        r.KnjigaID = q.FieldByName("KnjigaID").AsString();
        // Each column of the query is kept, including those joined from the voucher and the item,
        // under its lower-case name as Vrijednost expects. The rows are copies and stay usable
        // after the query is closed.
        for (int i = 0; i < q.FieldCount(); ++i)
            r.vrijednosti[q.Fields(i).FieldName().toLower()] = q.Fields(i).Value();
        v.push_back(std::move(r));
    }
    return v;
}

std::map<QString, rtl::Currency> KnjigeObrtnika::Zbrojevi(const QString& knjigaID, const QDate& od,
                                                          const QDate& doDatuma) const {
    // The sums are taken in the database over the same query as the rows, so grid and totals
    // cannot differ in their filter. The two lists grow together: the i-th name belongs to the
    // i-th field of the result.
    QStringList stupci;
    std::vector<QString> imena;
    for (const StupacKnjige& s : opis_.stupci) {
        const QString ime = QString::fromLatin1(s.polje);
        // Text and date columns have no sum. "Datum" and "Konto" are prefixes, so "DatumValute"
        // and "KontoNaziv" are left out as well; a text column outside these names would reach
        // sum() and make the whole query fail.
        if (ime.startsWith(QLatin1String("Datum")) || ime == QLatin1String("Broj") ||
            ime == QLatin1String("PoslovniPartner") || ime == QLatin1String("Opis") ||
            ime.startsWith(QLatin1String("Konto")) || ime == QLatin1String("KratkiNazivDokumenta"))
            continue;
        imena.push_back(ime);
        stupci << QStringLiteral("coalesce(sum(x.%1), 0)::text").arg(framework::Identifikator(ime));
    }
    ado::TADOQuery q(nullptr, QStringLiteral("qZbrojevi"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ") + stupci.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") +
                  upitRedaka(tablica(), opis_.vrsta == VrstaRetka::Primitak) + QStringLiteral(") x"));
    parametri(q, ro_, knjigaID, od, doDatuma);
    q.Open();
    // An aggregate without GROUP BY gives one row even for a period without entries, and coalesce
    // makes its sums 0, so no end-of-data test is needed. Unlike the keys of RedakKnjige, these
    // keys keep the spelling of the column list.
    std::map<QString, rtl::Currency> z;
    for (size_t i = 0; i < imena.size(); ++i)
        z[imena[i]] = iznos(q.Fields(static_cast<int>(i)).Value());
    return z;
}

namespace {

QVariant skalar(ado::TADOConnection& c, const QString& sql,
                std::initializer_list<framework::Vrijednost> v = {}) {
    return framework::Skalar(c, sql, v);
}

// The voucher a book row's item stands on, and how many items it carries.
struct ZaglavljeStavke {
    QString id, dokumentID;
    QDate datum;
    int broj = 0, stavki = 0;
};
// Read before a change, so that the caller can compare the old document, date and number with the
// entered ones. The count includes the item itself: 1 means that it stands alone on its voucher,
// and SpremiPrimitak may then change the header without touching other rows.
ZaglavljeStavke zaglavljeStavke(ado::TADOConnection& c, const QString& stavkaID) {
    ado::TADOQuery z(nullptr, QStringLiteral("qZaglavljeStavke"));
    z.SetConnection(&c);
    z.SQL.SetText(QStringLiteral(
        "SELECT z.ID::text, z.DokumentKnjizenjaID::text, z.Datum::date, z.Broj, (SELECT count(*) "
        "FROM ObrtniciStavke x WHERE x.ZaglavljeID = z.ID) FROM ObrtniciZaglavlja z JOIN "
        "ObrtniciStavke s ON s.ZaglavljeID = z.ID WHERE s.ID = CAST(:s AS uuid)"));
    z.Parameters.ParamByName("s").SetValue(stavkaID);
    z.Open();
    return {z.Fields(0).AsString(), z.Fields(1).AsString(), z.Fields(2).Value().toDate(),
            z.Fields(3).AsInteger(), z.Fields(4).AsInteger()};
}

// Whether another voucher of the entity's kind holds the number in the year.
bool brojZauzet(ado::TADOConnection& c, const QString& ro, const QString& dokumentID, int broj, int godina,
                const QString& zaglavljeID) {
    // Numbers are unique per entity, document and calendar year, so number 5 of 2023 does not
    // block number 5 of 2024. The voucher's own ID is left out, otherwise a voucher that keeps its
    // number would block itself.
    return skalar(c,
                  QStringLiteral(
                      "SELECT 1 FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) "
                      "AND DokumentKnjizenjaID = CAST(:d AS uuid) AND Broj = :b AND extract(year FROM "
                      "Datum) = :g AND ID <> CAST(:z AS uuid)"),
                  {{QStringLiteral("ro"), ro},
                   {QStringLiteral("d"), Kljuc(dokumentID)},
                   {QStringLiteral("b"), broj},
                   {QStringLiteral("g"), godina},
                   {QStringLiteral("z"), zaglavljeID}})
        .isValid();
}

// An empty ID becomes NULL in the query and matches nothing, so an empty and an unknown ID both
// give a book with an empty ID, which ProvjeriRacun tests for. The two EU flags are not read here,
// so they must not be used from this result.
PoreznaKnjiga knjigaPoID(ado::TADOConnection& c, const QString& id) {
    ado::TADOQuery q(nullptr, QStringLiteral("qKnjiga"));
    q.SetConnection(&c);
    q.SQL.SetText(QStringLiteral("SELECT pk.ID::text, pk.Naziv::text, pk.DokumentKnjizenjaID::text, "
                                 "pk.KontoID::text, o.Naziv::text FROM PorezneKnjige pk LEFT JOIN "
                                 "OpisiPoreznihKnjiga o ON o.ID = pk.OpisPorezneKnjigeID WHERE pk.ID = "
                                 "CAST(NULLIF(:k, '') AS uuid)"));
    q.Parameters.ParamByName("k").SetValue(Kljuc(id));
    q.Open();
    if (q.Eof())
        return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
            q.Fields(4).AsString()};
}

// A link can name the item on either side, so both columns are searched. One link is enough for
// the item to count as matched, whether it is paid in full or in part.
bool imaVezu(ado::TADOConnection& c, const QString& stavkaID) {
    return framework::Skalar(
               c,
               QStringLiteral("SELECT 1 FROM ObrtniciVeze WHERE Stavka1ID = CAST(:s AS uuid) OR "
                              "Stavka2ID = CAST(:s AS uuid) LIMIT 1"),
               {{QStringLiteral("s"), Kljuc(stavkaID)}})
        .isValid();
}

// The book is found by its exact name, the same one that ProvjeriRacun tells the user to give it.
// The result is empty when there is no such book; with several, the lowest ID is taken each time.
QString knjigaPrimitaka(ado::TADOConnection& c) {
    return skalar(c, QStringLiteral(
                         "SELECT ID::text FROM PorezneKnjige WHERE Naziv = 'Knjiga primitaka i izdataka' "
                         "ORDER BY ID LIMIT 1"))
        .toString();
}

// A column the map does not have adds 0. With a single name this is also how the other methods
// read one amount without inserting a key into the map.
rtl::Currency zbroj(const std::map<QString, rtl::Currency>& m, std::initializer_list<const char*> stupci) {
    rtl::Currency s;
    for (const char* c : stupci)
        if (const auto it = m.find(QString::fromLatin1(c)); it != m.end())
            s = s + it->second;
    return s;
}

// The header of a new voucher; "Već postoji račun s brojem N." when the number is taken.
QString novoZaglavlje(ado::TADOConnection& c, const QString& ro, const QString& dokumentID,
                      const QDate& datum, int broj, const QString& poruka) {
    // The number is tested against the whole year of the date, so the date must be valid. The
    // caller supplies the message because the invoice books and the receipts word it differently.
    // The throw comes before the INSERT, within the caller's transaction.
    if (framework::Skalar(
            c,
            QStringLiteral("SELECT 1 FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro AS "
                           "uuid) AND DokumentKnjizenjaID = CAST(:d AS uuid) AND Broj = :b AND "
                           "extract(year FROM Datum) = :g"),
            {{QStringLiteral("ro"), ro},
             {QStringLiteral("d"), Kljuc(dokumentID)},
             {QStringLiteral("b"), broj},
             {QStringLiteral("g"), datum.year()}})
            .isValid())
        throw std::runtime_error(poruka.toStdString());
    // The ID is generated by the database and read back, since the item made next needs it. The
    // header has no amounts of its own; those are on the items.
    return framework::Skalar(
               c,
               QStringLiteral("INSERT INTO ObrtniciZaglavlja (ID, RadnaOrganizacijaID, "
                              "DokumentKnjizenjaID, Datum, Broj) VALUES (gen_random_uuid(), CAST(:ro "
                              "AS uuid), CAST(:d AS uuid), CAST(:dat AS timestamp), :b) RETURNING "
                              "ID::text"),
               {{QStringLiteral("ro"), ro},
                {QStringLiteral("d"), Kljuc(dokumentID)},
                {QStringLiteral("dat"), datumSQL(datum)},
                {QStringLiteral("b"), broj}})
        .toString();
}

QString novaStavka(ado::TADOConnection& c, const QString& zaglavljeID, int rb, const QString& kontoID,
                   const QString& partnerID, const QString& opis, rtl::Currency dug, rtl::Currency pot) {
    // The open amounts start equal to the full ones: a new item is unmatched, and matching reduces
    // them later. An empty account or partner is stored as NULL.
    return framework::Skalar(
               c,
               QStringLiteral(
                   "INSERT INTO ObrtniciStavke (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                   "Opis, Dugovni, Potrazni, DugovniOtvoren, PotrazniOtvoren) VALUES (gen_random_uuid(), "
                   "CAST(:z AS uuid), :rb, CAST(NULLIF(:k, '') AS uuid), CAST(NULLIF(:p, '') AS uuid), "
                   ":o, CAST(:dug AS numeric), CAST(:pot AS numeric), CAST(:dug AS numeric), CAST(:pot "
                   "AS numeric)) RETURNING ID::text"),
               {{QStringLiteral("z"), Kljuc(zaglavljeID)},
                {QStringLiteral("rb"), rb},
                {QStringLiteral("k"), Kljuc(kontoID)},
                {QStringLiteral("p"), Kljuc(partnerID)},
                {QStringLiteral("o"), opis},
                {QStringLiteral("dug"), dug.toSqlString()},
                {QStringLiteral("pot"), pot.toSqlString()}})
        .toString();
}

// The voucher deleted once it has no item; the e-invoices that could not be let go are added to
// the warnings.
void obrisiPraznoZaglavlje(ado::TADOConnection& c, const QString& zaglavljeID, QStringList& upozorenja) {
    // Must run after the item has been deleted or moved away, since it counts what is left. An
    // empty ID means that the item was not found, and nothing is done.
    if (zaglavljeID.isEmpty())
        return;
    if (!framework::Skalar(c,
                           QStringLiteral("SELECT 1 FROM ObrtniciStavke WHERE ZaglavljeID = CAST(:z AS uuid) "
                                          "LIMIT 1"),
                           {{QStringLiteral("z"), Kljuc(zaglavljeID)}})
             .isValid()) {
        // The e-invoices are let go while the voucher still exists, as they refer to it by ID. An
        // empty result, meaning success, is added to the list as well, so a caller that shows the
        // warnings has to drop empty texts.
        upozorenja << OdvojiERacune(c, zaglavljeID);
        framework::Izvrsi(c, QStringLiteral("DELETE FROM ObrtniciZaglavlja WHERE ID = CAST(:z AS uuid)"),
                          {{QStringLiteral("z"), Kljuc(zaglavljeID)}});
    }
}

// The expense's deduction of a cash invoice: the amount not recognised for tax (with the
// non-deductible 25 % input VAT before 2018), for an entity in the VAT system or an invoice with
// such an amount.
rtl::Currency clanakGotovinskog(const std::map<QString, rtl::Currency>& iznosi, const QDate& datum,
                                bool pdv) {
    // The result is negative or 0, because the expense total adds this column. Take 125.00 with
    // 12.50 deductible and 12.50 non-deductible VAT, half of it for business: from 2018 the
    // unrecognised amount is 62.50 and the result is -62.50; before 2018 it is 50.00, and 50.00 +
    // 12.50 gives -62.50 again. The row then counts 125.00 - 62.50 - 12.50 = 50.00 as expense.
    const rtl::Currency nepriznato = zbroj(iznosi, {"PoreznoNepriznato"});
    if (!pdv && nepriznato == rtl::Currency())
        return {};
    const rtl::Currency n =
        datum < QDate(2018, 1, 1) ? nepriznato + zbroj(iznosi, {"Pretporez25NMSO"}) : nepriznato;
    return rtl::Currency() - n;
}

// Just the deductible parts: their sum is the VAT taken out of a cash invoice's expense. The
// non-deductible part reaches the expense through clanakGotovinskog instead, so it must not be
// added here.
constexpr std::initializer_list<const char*> kPretporezMSO = {"Pretporez5MSO",  "Pretporez10MSO",
                                                              "Pretporez13MSO", "Pretporez22MSO",
                                                              "Pretporez23MSO", "Pretporez25MSO"};
constexpr std::initializer_list<const char*> kPorezi = {"Porez5",  "Porez10", "Porez13",
                                                        "Porez22", "Porez23", "Porez25"};

} // namespace

// Returns the first message that applies, or empty text when the entry may be saved. The order is
// that of the checks below, so the user sees one fault at a time. SpremiRacun calls it again, so a
// caller may use it just to show the message early.
QString KnjigeObrtnika::ProvjeriRacun(const UnosRacuna& u) const {
    const ledger::knjizenje::PostavkeKnjizenja p = ledger::knjizenje::UcitajPostavke(conn_, obrtnici());
    const bool dnevni = opis_.vrsta == VrstaRetka::DnevniPromet;
    const PoreznaKnjiga k = knjigaPoID(conn_, u.KnjigaID);
    // The voucher is made on the book's document, so a book without one cannot take entries; an
    // unknown book ends here too, because knjigaPoID returns it with an empty ID.
    if (k.ID.isEmpty() || k.DokumentID.isEmpty())
        return QStringLiteral("Nije definiran dokument za poreznu knjigu.");
    if (!u.DatumKnjizenja.isValid())
        return dnevni ? QStringLiteral("Niste upisali datum.")
                      : QStringLiteral("Niste upisali datum knjiženja.");
    if (!p.UPeriodu(u.DatumKnjizenja))
        return dnevni ? QStringLiteral("Datum je izvan perioda knjiženja.")
                      : QStringLiteral("Datum knjiženja je izvan perioda knjiženja.");
    // A day's takings have neither a due date nor a partner, so both checks are skipped for them.
    // For the others the text comes from the description, because the books word it differently.
    if (!dnevni && !u.DatumValute.isValid())
        return QString::fromUtf8(opis_.bezValute);
    if (!dnevni && Kljuc(u.PoslovniPartnerID).isEmpty())
        return QStringLiteral("Niste izabrali poslovnog partnera.");
    // The total is the first field of the description, whatever its name in this book. 0 is
    // refused, while a negative total passes.
    if (zbroj(u.Iznosi, {opis_.iznosi.front().polje}) == rtl::Currency())
        return QStringLiteral("Niste upisali iznos.");
    // Saving a cash invoice also writes its expense into the book of receipts and expenses, so
    // that book must exist before anything is saved.
    if (opis_.vrsta == VrstaRetka::Gotovinski && knjigaPrimitaka(conn_).isEmpty())
        return QStringLiteral("Da bi unosili gotovinske račune morate imati definiranu knjigu primitaka i "
                              "izdataka.\r\nNaziv mora biti: \"Knjiga primitaka i izdataka\".");
    return {};
}

// Answers just for ordinary incoming invoices with a number typed; for all other books, and for an
// empty number, the result is empty without a query. The search is within the partner, the book's
// document and the year of the posting date.
QString KnjigeObrtnika::IstiRacuni(const UnosRacuna& u) const {
    if (opis_.vrsta != VrstaRetka::Ulazni || opis_.eu || u.BrojRacuna.isEmpty())
        return {};
    // When an existing entry is being changed, its own voucher goes along with the search; for a
    // new entry that argument is empty.
    const PoreznaKnjiga k = knjigaPoID(conn_, u.KnjigaID);
    const QString zaglavljeID =
        Kljuc(u.ID).isEmpty()
            ? QString()
            : skalar(conn_,
                     QStringLiteral("SELECT s.ZaglavljeID::text FROM ObrtniciURA b JOIN ObrtniciStavke s ON "
                                    "s.ID = b.StavkaID WHERE b.ID = CAST(:id AS uuid)"),
                     {{QStringLiteral("id"), Kljuc(u.ID)}})
                  .toString();
    return funkcije::DohvatiDokumenteSIstimOpisom(conn_, ro_, QString::fromLatin1(obrtnici().prefiks),
                                                  Kljuc(k.DokumentID), Kljuc(u.PoslovniPartnerID),
                                                  u.BrojRacuna, zaglavljeID, u.DatumKnjizenja.year());
}

// One path for new and changed rows. The first part makes or updates the voucher and its item; the
// second writes dates and amounts to the book row, which by then exists in both cases; the last
// adds what a cash invoice or a day's takings needs in receipts and expenses. Everything runs in
// one transaction, so the numbering and the amounts belong together. Returns the ID of the book
// row.
QString KnjigeObrtnika::SpremiRacun(const UnosRacuna& u) const {
    const QString greska = ProvjeriRacun(u);
    if (!greska.isEmpty())
        throw std::runtime_error(greska.toStdString());
    const PoreznaKnjiga k = knjigaPoID(conn_, u.KnjigaID);
    // Decides the side of the item: an incoming or cash invoice is owed to the partner and goes on
    // the credit side, an outgoing invoice or a day's takings on the debit side. An incoming
    // invoice of 125.00 is thus saved with debit 0 and credit 125.00.
    const bool ulazni = opis_.vrsta == VrstaRetka::Ulazni || opis_.vrsta == VrstaRetka::Gotovinski;
    const rtl::Currency ukupno = zbroj(u.Iznosi, {opis_.iznosi.front().polje});
    // Without a document date the posting date serves for both, so the row's document date is
    // never empty. This date also decides whether the entity was in the VAT system, as used for a
    // cash invoice below.
    const QDate datumDokumenta = u.DatumDokumenta.isValid() ? u.DatumDokumenta : u.DatumKnjizenja;
    QString id;
    framework::UTransakciji(conn_, [&] {
        QString stavkaID;
        if (Kljuc(u.ID).isEmpty()) {
            // A number typed is taken as it is and tested by novoZaglavlje; 0 or less asks for the
            // next one of the document at the posting date. It is taken inside the transaction
            // that also makes the voucher.
            const int broj = u.Broj > 0 ? u.Broj
                                        : funkcije::DajSljedeciBrojDokumenta(
                                              conn_, ro_, Kljuc(k.DokumentID), QStringLiteral("Obrtnici"), {},
                                              QDateTime(u.DatumKnjizenja, QTime(0, 0)), {});
            const QString zaglavljeID =
                novoZaglavlje(conn_, ro_, k.DokumentID, u.DatumKnjizenja, broj,
                              QStringLiteral("Već postoji račun s brojem %1.").arg(broj));
            stavkaID = novaStavka(conn_, zaglavljeID, 1, k.KontoID, u.PoslovniPartnerID, u.BrojRacuna,
                                  ulazni ? rtl::Currency() : ukupno, ulazni ? ukupno : rtl::Currency());
            // Just the keys are inserted here; dates and amounts come from the UPDATE shared with
            // the change of a row, so the list of columns is written once.
            id = skalar(conn_,
                        QStringLiteral(
                            "INSERT INTO %1 (ID, StavkaID, KnjigaID) VALUES (gen_random_uuid(), CAST(:s AS "
                            "uuid), CAST(:k AS uuid)) RETURNING ID::text")
                            .arg(tablica()),
                        {{QStringLiteral("s"), stavkaID}, {QStringLiteral("k"), Kljuc(k.ID)}})
                     .toString();
        } else {
            id = Kljuc(u.ID);
            stavkaID = skalar(conn_,
                              QStringLiteral("SELECT StavkaID::text FROM %1 WHERE ID = CAST(:id AS uuid)")
                                  .arg(tablica()),
                              {{QStringLiteral("id"), id}})
                           .toString();
            // A cash invoice is matched with its own payment, which follows the change; any
            // other matched invoice keeps what was matched.
            if (opis_.vrsta != VrstaRetka::Gotovinski && imaVezu(conn_, stavkaID))
                throw std::runtime_error("Stavka je zatvorena i ne može se mijenjati.");
            // The voucher's date and number: a number typed is kept when it is free; a date moved
            // into another year takes that year's next number, unless another was typed.
            const ZaglavljeStavke z = zaglavljeStavke(conn_, stavkaID);
            // Header, number and date are read before the header is updated, since the rules below
            // compare the old year and number with the entered ones. The document stays that of
            // the voucher, even if the book has been given another one since.
            const QString zaglavljeID = z.id;
            const int staraGodina = z.datum.year(), stariBroj = z.broj;
            const QString dokumentID = z.dokumentID;
            // Example: voucher 17 of 2023 is moved to 2024. With 17 still in the field the voucher
            // takes the next number of 2024; with 5 typed it takes 5, if that is free there.
            // Within the same year 17 simply stays. A number equal to the old one counts as not
            // typed.
            int broj = u.Broj > 0 ? u.Broj : stariBroj;
            const bool drugaGodina = staraGodina != u.DatumKnjizenja.year();
            if (drugaGodina && broj == stariBroj)
                broj = funkcije::DajSljedeciBrojDokumenta(conn_, ro_, Kljuc(dokumentID),
                                                          QStringLiteral("Obrtnici"), {},
                                                          QDateTime(u.DatumKnjizenja, QTime(0, 0)), {});
            if ((drugaGodina || broj != stariBroj) &&
                brojZauzet(conn_, ro_, dokumentID, broj, u.DatumKnjizenja.year(), zaglavljeID))
                throw std::runtime_error(
                    QStringLiteral("Već postoji račun s brojem %1.").arg(broj).toStdString());
            // The posting date is the date of the voucher; the document date and the due date are
            // kept on the book row and are written further down.
            framework::Izvrsi(
                conn_,
                QStringLiteral("UPDATE ObrtniciZaglavlja SET Datum = CAST(:dat AS timestamp), Broj = "
                               ":b WHERE ID = CAST(:z AS uuid)"),
                {{QStringLiteral("dat"), datumSQL(u.DatumKnjizenja)},
                 {QStringLiteral("b"), broj},
                 {QStringLiteral("z"), zaglavljeID}});
            // The invoice is released from its payment before its open amounts are set again, and
            // matched anew at the end with the new total. Without this the link would still stand
            // for the old amount.
            if (opis_.vrsta == VrstaRetka::Gotovinski)
                ledger::OtvoriStavku(conn_, obrtnici(), stavkaID);
            // Sets the open amounts to the full ones, which holds because the item is unmatched
            // here: other kinds were refused above when matched, and a cash invoice has just been
            // opened. The account of the item is not changed.
            framework::Izvrsi(
                conn_,
                QStringLiteral(
                    "UPDATE ObrtniciStavke SET PoslovniPartnerID = CAST(NULLIF(:p, '') AS uuid), Opis = "
                    ":o, Dugovni = CAST(:dug AS numeric), Potrazni = CAST(:pot AS numeric), "
                    "DugovniOtvoren = CAST(:dug AS numeric), PotrazniOtvoren = CAST(:pot AS numeric) "
                    "WHERE ID = CAST(:s AS uuid)"),
                {{QStringLiteral("p"), Kljuc(u.PoslovniPartnerID)},
                 {QStringLiteral("o"), u.BrojRacuna},
                 {QStringLiteral("dug"), (ulazni ? rtl::Currency() : ukupno).toSqlString()},
                 {QStringLiteral("pot"), (ulazni ? ukupno : rtl::Currency()).toSqlString()},
                 {QStringLiteral("s"), stavkaID}});
        }
        // The book row's dates and amounts.
        QStringList izmjene{QStringLiteral("DatumDokumenta = CAST(:dd AS timestamp)"),
                            QStringLiteral("DatumValute = CAST(NULLIF(:dv, '') AS timestamp)")};
        // The SET list and the parameters further down are built from the same list of fields,
        // each parameter named after its column, so the two loops must stay alike. "%1" occurs
        // twice in the text, and one arg() fills both.
        for (const StupacKnjige& s : opis_.iznosi)
            izmjene << QStringLiteral("%1 = CAST(:%1 AS numeric)")
                           .arg(framework::Identifikator(QString::fromLatin1(s.polje)));
        ado::TADOQuery q(nullptr, QStringLiteral("qRedak"));
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral("UPDATE %1 SET %2 WHERE ID = CAST(:id AS uuid)")
                          .arg(tablica(), izmjene.join(QStringLiteral(", "))));
        q.Parameters.ParamByName("dd").SetValue(datumSQL(datumDokumenta));
        q.Parameters.ParamByName("dv").SetValue(datumSQL(u.DatumValute));
        // Every amount of the book is written, and one that the entry does not have is saved as 0
        // rather than left at its old value. The caller must therefore pass all amounts in a
        // change, not just those that were edited.
        for (const StupacKnjige& s : opis_.iznosi)
            q.Parameters.ParamByName(QString::fromLatin1(s.polje))
                .SetValue(zbroj(u.Iznosi, {s.polje}).toSqlString());
        q.Parameters.ParamByName("id").SetValue(id);
        q.ExecSQL();
        // Just the EU books carry an amount in a foreign currency. The currency may be empty and
        // is then stored as NULL; the rate goes to the database as text with six decimals.
        if (opis_.eu)
            framework::Izvrsi(
                conn_,
                QStringLiteral("UPDATE %1 SET ValutaID = CAST(NULLIF(:v, '') AS uuid), IznosUValuti = "
                               "CAST(:iv AS numeric), IznosTecaja = CAST(:t AS numeric), "
                               "IznosUKunama = CAST(:ik AS numeric) WHERE ID = CAST(:id AS uuid)")
                    .arg(tablica()),
                {{QStringLiteral("v"), Kljuc(u.ValutaID)},
                 {QStringLiteral("iv"), u.IznosUValuti.toSqlString()},
                 {QStringLiteral("t"), QString::number(u.IznosTecaja, 'f', 6)},
                 {QStringLiteral("ik"), u.IznosUKunama.toSqlString()},
                 {QStringLiteral("id"), id}});

        if (opis_.vrsta == VrstaRetka::Gotovinski) {
            // Paid at once: the debit item on the same account, its expense row, the two matched;
            // a change takes the payment, its expense and the matching to the new total.
            const QString zaglavljeID =
                skalar(conn_,
                       QStringLiteral("SELECT ZaglavljeID::text FROM ObrtniciStavke WHERE ID = CAST(:s AS "
                                      "uuid)"),
                       {{QStringLiteral("s"), stavkaID}})
                    .toString();
            // In a change the payment is looked for on the invoice's voucher: another item that
            // has a row in ObrtniciKPI. A new invoice skips the search, as its voucher holds just
            // the invoice's own item.
            QString placanjeID =
                Kljuc(u.ID).isEmpty()
                    ? QString()
                    : skalar(
                          conn_,
                          QStringLiteral("SELECT s.ID::text FROM ObrtniciStavke s JOIN ObrtniciKPI k ON "
                                         "k.StavkaID = s.ID WHERE s.ZaglavljeID = CAST(:z AS uuid) AND s.ID "
                                         "<> CAST(:s AS uuid) ORDER BY s.RedniBroj LIMIT 1"),
                          {{QStringLiteral("z"), zaglavljeID}, {QStringLiteral("s"), stavkaID}})
                          .toString();
            // The payment is the mirror of the invoice item: the same account and partner, but the
            // total on the debit side. For 125.00 the invoice has credit 125.00 and the payment
            // debit 125.00. It is item 2, after the invoice, which novaStavka made as item 1.
            if (placanjeID.isEmpty())
                placanjeID = novaStavka(conn_, zaglavljeID, 2, k.KontoID, u.PoslovniPartnerID, u.BrojRacuna,
                                        ukupno, rtl::Currency());
            else
                framework::Izvrsi(
                    conn_,
                    QStringLiteral("UPDATE ObrtniciStavke SET PoslovniPartnerID = CAST(NULLIF(:p, '') "
                                   "AS uuid), Opis = :o, Dugovni = CAST(:t AS numeric), "
                                   "DugovniOtvoren = CAST(:t AS numeric), Potrazni = 0, "
                                   "PotrazniOtvoren = 0 WHERE ID = CAST(:s AS uuid)"),
                    {{QStringLiteral("p"), Kljuc(u.PoslovniPartnerID)},
                     {QStringLiteral("o"), u.BrojRacuna},
                     {QStringLiteral("t"), ukupno.toSqlString()},
                     {QStringLiteral("s"), placanjeID}});
            const KnjigaPrimitaka kpi(conn_);
            // The expense row is found by the payment item. Keeping its ID and its book makes
            // Spremi change that row; with an empty ID it is a new one in the book found by name.
            const std::optional<RedKPI> postojeci = kpi.Postojeci(placanjeID);
            RedKPI r;
            r.ID = postojeci ? postojeci->ID : QString();
            r.KnjigaID = postojeci ? postojeci->KnjigaID : knjigaPrimitaka(conn_);
            r.StavkaID = placanjeID;
            // The row is built afresh, so amounts of an earlier save do not linger. The whole
            // total is an expense in cash, less the deductible VAT and the amount from
            // clanakGotovinskog when the totals are worked out.
            r.IzdatakGotovina = ukupno;
            r.IzdatakPDV = zbroj(u.Iznosi, kPretporezMSO);
            // Two dates are at work: the posting date decides between the rules before and from
            // 2018, the document date whether the entity was in the VAT system.
            r.IzdatakClanak = clanakGotovinskog(
                u.Iznosi, u.DatumKnjizenja,
                funkcije::USustavuPDVaNaDan(conn_, ro_, QDateTime(datumDokumenta, QTime(0, 0))));
            kpi.Spremi(r);
            // Comes last, when both items have their final amounts. The amounts are passed as
            // credit and then debit of the first item, as in SpremiPrimitak; the invoice item has
            // its total on the credit side, hence the total and 0.
            ledger::ZatvoriStavku(conn_, obrtnici(), stavkaID, placanjeID, ukupno, rtl::Currency());
        }
        if (opis_.vrsta == VrstaRetka::DnevniPromet) {
            // The day's takings are a receipt in cash with their VAT, one row linked to the turnover row.
            const KnjigaPrimitaka kpi(conn_);
            // The receipt stands on the same voucher item as the turnover row, so no second item
            // is made and the search goes by that item.
            RedKPI r = kpi.Postojeci(stavkaID).value_or(RedKPI());
            const QString kpiID = r.ID;
            const QString kpiKnjiga = r.KnjigaID.isEmpty() ? knjigaPrimitaka(conn_) : r.KnjigaID;
            // Reset on purpose after ID and book are saved aside: the remaining fields start at 0,
            // so a column filled earlier does not survive beside the new cash amount and its VAT.
            r = RedKPI();
            r.ID = kpiID;
            r.KnjigaID = kpiKnjiga;
            r.StavkaID = stavkaID;
            r.PrimitakGotovina = ukupno;
            r.PrimitakPDV = zbroj(u.Iznosi, kPorezi);
            const QString novi = kpi.Spremi(r);
            // The link is what makes ProvjeriBrisanje refuse to delete this receipt from the book
            // of receipts and expenses. A change saves the same receipt again, and the conflict
            // clause then leaves the existing link as it is instead of failing.
            framework::Izvrsi(
                conn_,
                QStringLiteral("INSERT INTO ObrtniciIRAKPI (IRAID, KPIID) VALUES (CAST(:ira AS uuid), "
                               "CAST(:kpi AS uuid)) ON CONFLICT (KPIID) DO NOTHING"),
                {{QStringLiteral("ira"), id}, {QStringLiteral("kpi"), Kljuc(novi)}});
        }
    });
    return id;
}

// Proposes a number by looking first at the period that the document's setting names and then at
// the year. SpremiPrimitak uses it when no number is typed and calls it under the document's lock,
// so that two entries do not work out the same number side by side.
int KnjigeObrtnika::BrojPrimitka(const QString& dokumentID, const QDate& datum) const {
    // A document whose flag is NULL or not 1 is numbered by day. A document that is not found
    // gives no value, which toBool() reads as false, so it is treated the same way.
    const bool mjesecno = skalar(conn_,
                                 QStringLiteral("SELECT coalesce(InitBrojDokumentaMjesecno, 0) = 1 FROM "
                                                "ObrtniciDokumentiKnjizenja WHERE ID = CAST(:d AS uuid)"),
                                 {{QStringLiteral("d"), Kljuc(dokumentID)}})
                              .toBool();
    // The highest number already used in the month or on the day, not the next one, since several
    // receipts may share a voucher. If vouchers 11 and 12 bear the date, the answer is 12 and the
    // entry goes to voucher 12.
    const int n =
        skalar(
            conn_,
            QStringLiteral("SELECT coalesce(max(Broj), 0) FROM ObrtniciZaglavlja WHERE DokumentKnjizenjaID = "
                           "CAST(:d AS uuid) AND RadnaOrganizacijaID = CAST(:ro AS uuid) AND ") +
                (mjesecno ? QStringLiteral("date_trunc('month', Datum) = date_trunc('month', CAST(:dat AS "
                                           "timestamp))")
                          : QStringLiteral("Datum::date = CAST(:dat AS date)")),
            {{QStringLiteral("d"), Kljuc(dokumentID)},
             {QStringLiteral("ro"), ro_},
             {QStringLiteral("dat"), datumSQL(datum)}})
            .toInt();
    if (n > 0)
        return n;
    // Nothing in the period yet, so the entry opens a new number: one after the highest of the
    // calendar year. With 14 as the highest the answer is 15; in a year without vouchers it is 1.
    return skalar(conn_,
                  QStringLiteral(
                      "SELECT coalesce(max(Broj), 0) + 1 FROM ObrtniciZaglavlja WHERE "
                      "DokumentKnjizenjaID = CAST(:d AS uuid) AND RadnaOrganizacijaID = CAST(:ro AS uuid) "
                      "AND extract(year FROM Datum) = :g"),
                  {{QStringLiteral("d"), Kljuc(dokumentID)},
                   {QStringLiteral("ro"), ro_},
                   {QStringLiteral("g"), datum.year()}})
        .toInt();
}

// The counterpart of ProvjeriRacun for receipts and expenses: the first message that applies, or
// empty text. SpremiPrimitak repeats it before it writes anything.
QString KnjigeObrtnika::ProvjeriPrimitak(const UnosPrimitka& u) const {
    const ledger::knjizenje::PostavkeKnjizenja p = ledger::knjizenje::UcitajPostavke(conn_, obrtnici());
    if (!u.Datum.isValid())
        return QStringLiteral("Niste upisali datum.");
    if (!p.UPeriodu(u.Datum))
        return QStringLiteral("Datum je izvan perioda knjiženja.");
    if (Kljuc(u.DokumentID).isEmpty())
        return QStringLiteral("Niste odabrali dokument.");
    if (Kljuc(u.KontoID).isEmpty())
        return QStringLiteral("Niste odabrali konto.");
    // The kind of account decides whether a partner is required, so it is read from the database
    // rather than passed in. An account without a kind gives no row, and no partner is then
    // demanded.
    const QString vrstaKonta =
        skalar(conn_,
               QStringLiteral("SELECT v.Naziv::text FROM ObrtniciKontniPlan k JOIN VrsteKonta v ON v.ID = "
                              "k.VrstaKontaID WHERE k.ID = CAST(:k AS uuid)"),
               {{QStringLiteral("k"), Kljuc(u.KontoID)}})
            .toString();
    if (vrstaKonta == QLatin1String("Analitički") && Kljuc(u.PoslovniPartnerID).isEmpty())
        return QStringLiteral("Niste odabrali poslovnog partnera.");
    const RedKPI& r = u.Red;
    // VAT and "IzdatakClanak" are left out, because they just correct an amount in one of these
    // three columns. A row that has nothing but VAT is refused as having no amount.
    const rtl::Currency e = r.IzdatakGotovina + r.IzdatakZiro + r.IzdatakNarav;
    const rtl::Currency pr = r.PrimitakGotovina + r.PrimitakZiro + r.PrimitakNarav;
    // In a book of the kind "TEM" the amounts are typed as debit and credit and not by columns, so
    // the test for an empty entry looks at another pair of fields. SpremiPrimitak makes the same
    // distinction.
    const bool pe = KnjigaPrimitaka(conn_).VrstaKnjige(u.KnjigaID) == QLatin1String("TEM");
    if (pe ? (u.Duguje == rtl::Currency() && u.Potrazuje == rtl::Currency())
           : (e == rtl::Currency() && pr == rtl::Currency()))
        return QStringLiteral("Niste upisali iznos.");
    // The payment is held against the opposite side of the invoice. An incoming invoice of 125.00
    // has credit 125.00 and debit 0: an expense of 130.00 is refused because 125.00 < 130.00, and
    // a receipt of any positive amount because 0 is less than it. "TEM" books skip this.
    if (!Kljuc(u.RacunID).isEmpty() && !pe) {
        const rtl::Currency rd = iznos(skalar(conn_,
                                              QStringLiteral("SELECT Dugovni::text FROM ObrtniciStavke WHERE "
                                                             "ID = CAST(:r AS uuid)"),
                                              {{QStringLiteral("r"), Kljuc(u.RacunID)}}));
        const rtl::Currency rp = iznos(skalar(conn_,
                                              QStringLiteral("SELECT Potrazni::text FROM ObrtniciStavke "
                                                             "WHERE ID = CAST(:r AS uuid)"),
                                              {{QStringLiteral("r"), Kljuc(u.RacunID)}}));
        if (rp < e || rd < pr)
            return QStringLiteral("Ukupan iznos je veći od iznosa računa.");
    }
    return {};
}

// Saves the item and its row of receipts and expenses, matches it with an invoice when one is
// given, and returns the row's ID. Everything up to the matching is one transaction; the VAT of a
// paid invoice follows afterwards and reports trouble through obavijest, which may be empty.
QString KnjigeObrtnika::SpremiPrimitak(const UnosPrimitka& u,
                                       const std::function<void(const QString&)>& obavijest) const {
    const QString greska = ProvjeriPrimitak(u);
    if (!greska.isEmpty())
        throw std::runtime_error(greska.toStdString());
    const bool pe = KnjigaPrimitaka(conn_).VrstaKnjige(u.KnjigaID) == QLatin1String("TEM");
    const RedKPI& r = u.Red;
    // An expense goes to the debit side of the item and a receipt to the credit side, so a payment
    // of an incoming invoice faces that invoice's credit. In a "TEM" book the typed sides are
    // taken as they are.
    const rtl::Currency dug = pe ? u.Duguje : r.IzdatakGotovina + r.IzdatakZiro + r.IzdatakNarav;
    const rtl::Currency pot = pe ? u.Potrazuje : r.PrimitakGotovina + r.PrimitakZiro + r.PrimitakNarav;
    QString id, placanjeID;
    framework::UTransakciji(conn_, [&] {
        // One voucher per document, date and number: under the document's lock the row joins the
        // voucher that has them, or makes it.
        framework::Zakljucaj(
            conn_, QStringLiteral("ObrtniciZaglavlja|%1|%2").arg(ro_, Kljuc(u.DokumentID).toUpper()));
        QString stavkaID;
        RedKPI red = r;
        const QString poruka = QStringLiteral("Već postoji zaglavlje s brojem %1 (datum je %2).");
        // The voucher of the document, date and number, or none.
        const auto zaglavljeDana = [&](int broj) {
            // The date is compared as a day, so a voucher stamped with a time is found too. Should
            // more than one voucher fit, the lowest ID is taken, and repeated entries then land on
            // the same one.
            return skalar(
                       conn_,
                       QStringLiteral(
                           "SELECT ID::text FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro "
                           "AS uuid) AND DokumentKnjizenjaID = CAST(:d AS uuid) AND Datum::date = CAST(:dat "
                           "AS date) AND Broj = :b ORDER BY ID LIMIT 1"),
                       {{QStringLiteral("ro"), ro_},
                        {QStringLiteral("d"), Kljuc(u.DokumentID)},
                        {QStringLiteral("dat"), datumSQL(u.Datum)},
                        {QStringLiteral("b"), broj}})
                .toString();
        };
        const auto sljedeciRb = [&](const QString& zaglavljeID) {
            // One after the highest item number, not the count of items, so a gap left by a
            // deleted item cannot lead to a number twice. The first item of an empty voucher gets
            // 1.
            return skalar(conn_,
                          QStringLiteral("SELECT coalesce(max(RedniBroj), 0) + 1 FROM ObrtniciStavke "
                                         "WHERE ZaglavljeID = CAST(:z AS uuid)"),
                          {{QStringLiteral("z"), zaglavljeID}})
                .toInt();
        };
        if (Kljuc(u.ID).isEmpty()) {
            // The number is worked out under the lock taken above, then the voucher is looked up
            // by it. A voucher of the same day is joined; otherwise novoZaglavlje makes one, or
            // throws when the number is used in that year on another date.
            const int broj = u.Broj > 0 ? u.Broj : BrojPrimitka(u.DokumentID, u.Datum);
            QString zaglavljeID = zaglavljeDana(broj);
            if (zaglavljeID.isEmpty())
                zaglavljeID =
                    novoZaglavlje(conn_, ro_, u.DokumentID, u.Datum, broj,
                                  poruka.arg(broj).arg(u.Datum.toString(QStringLiteral("dd.MM.yyyy"))));
            stavkaID = novaStavka(conn_, zaglavljeID, sljedeciRb(zaglavljeID), u.KontoID, u.PoslovniPartnerID,
                                  u.Opis, dug, pot);
        } else {
            stavkaID = skalar(conn_,
                              QStringLiteral("SELECT StavkaID::text FROM ObrtniciKPI WHERE ID = CAST(:id AS "
                                             "uuid)"),
                              {{QStringLiteral("id"), Kljuc(u.ID)}})
                           .toString();
            // A matched item has reduced open amounts that the UPDATE below would overwrite with
            // the full ones, so it is refused before anything is written.
            if (imaVezu(conn_, stavkaID))
                throw std::runtime_error("Stavka je zatvorena i ne može se mijenjati.");
            framework::Izvrsi(
                conn_,
                QStringLiteral(
                    "UPDATE ObrtniciStavke SET KontoID = CAST(:k AS uuid), PoslovniPartnerID = "
                    "CAST(NULLIF(:p, '') AS uuid), Opis = :o, Dugovni = CAST(:dug AS numeric), Potrazni = "
                    "CAST(:pot AS numeric), DugovniOtvoren = CAST(:dug AS numeric), PotrazniOtvoren = "
                    "CAST(:pot AS numeric) WHERE ID = CAST(:s AS uuid)"),
                {{QStringLiteral("k"), Kljuc(u.KontoID)},
                 {QStringLiteral("p"), Kljuc(u.PoslovniPartnerID)},
                 {QStringLiteral("o"), u.Opis},
                 {QStringLiteral("dug"), dug.toSqlString()},
                 {QStringLiteral("pot"), pot.toSqlString()},
                 {QStringLiteral("s"), stavkaID}});
            // A changed date, document or number moves the row: its voucher alone follows it, a
            // voucher shared with other rows lets it go to the voucher of the new day and number.
            const ZaglavljeStavke z = zaglavljeStavke(conn_, stavkaID);
            const QString staro = z.id;
            const int broj = u.Broj > 0 ? u.Broj : z.broj;
            if (Kljuc(z.dokumentID) != Kljuc(u.DokumentID) || z.datum != u.Datum || z.broj != broj) {
                // An existing voucher with the new document, day and number cannot be the old one,
                // since at least one of the three differs; it is therefore a true target for the
                // move.
                QString cilj = zaglavljeDana(broj);
                const QString tekst = poruka.arg(broj).arg(u.Datum.toString(QStringLiteral("dd.MM.yyyy")));
                if (cilj.isEmpty() && z.stavki == 1) {
                    // The header is changed in place, keeping the voucher's ID, so what refers to
                    // it stays linked. The number is tested first, because on another date or
                    // document it may already be taken in that year.
                    if (brojZauzet(conn_, ro_, u.DokumentID, broj, u.Datum.year(), staro))
                        throw std::runtime_error(tekst.toStdString());
                    framework::Izvrsi(conn_,
                                      QStringLiteral("UPDATE ObrtniciZaglavlja SET DokumentKnjizenjaID = "
                                                     "CAST(:d AS uuid), Datum = CAST(:dat AS timestamp), "
                                                     "Broj = :b WHERE ID = CAST(:z AS uuid)"),
                                      {{QStringLiteral("d"), Kljuc(u.DokumentID)},
                                       {QStringLiteral("dat"), datumSQL(u.Datum)},
                                       {QStringLiteral("b"), broj},
                                       {QStringLiteral("z"), staro}});
                } else {
                    // Example: voucher 12 of 5 March has three rows, and one of them is changed to
                    // 6 March with number 13. If no voucher 13 of that day exists, one is made and
                    // the row becomes its item 1, while the other two stay on voucher 12.
                    if (cilj.isEmpty())
                        cilj = novoZaglavlje(conn_, ro_, u.DokumentID, u.Datum, broj, tekst);
                    // The item number is worked out for the target voucher, after its last item,
                    // as the old number could already be in use there.
                    framework::Izvrsi(conn_,
                                      QStringLiteral("UPDATE ObrtniciStavke SET ZaglavljeID = CAST(:z AS "
                                                     "uuid), RedniBroj = :rb WHERE ID = CAST(:s AS uuid)"),
                                      {{QStringLiteral("z"), cilj},
                                       {QStringLiteral("rb"), sljedeciRb(cilj)},
                                       {QStringLiteral("s"), stavkaID}});
                    QStringList upozorenja;
                    // After the move the old voucher may be empty, when its one row went to a
                    // voucher that already existed; it is then deleted, and otherwise left alone.
                    obrisiPraznoZaglavlje(conn_, staro, upozorenja);
                }
            }
            red.ID = Kljuc(u.ID);
        }
        // The keys are set last and for both branches, over whatever the caller had in u.Red. In a
        // change red.ID already holds the row's ID, which makes Spremi update it.
        red.KnjigaID = Kljuc(u.KnjigaID);
        red.StavkaID = stavkaID;
        // A "TEM" row keeps just its three keys with all amounts at 0; its debit and credit are on
        // the voucher item. The empty braces follow the order of RedKPI's members, so a member
        // added there has to be taken into account here.
        if (pe)
            red = RedKPI{red.ID, red.KnjigaID, red.StavkaID, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        id = KnjigaPrimitaka(conn_).Spremi(red);
        // The payment is matched within the same transaction as its saving. The amounts are given
        // as credit and then debit of the payment item: paying 125.00 of an incoming invoice
        // passes 0 and 125.00.
        if (!Kljuc(u.RacunID).isEmpty())
            ledger::ZatvoriStavku(conn_, obrtnici(), stavkaID, Kljuc(u.RacunID), pot, dug);
        // Carried out of the transaction for the VAT step below, which needs the payment's item
        // and not the ID of its book row.
        placanjeID = stavkaID;
    });
    // Matched with the invoice it pays, a paid R2 invoice then moves its VAT when the settings
    // ask for it. The row is saved by now: a posting that fails is told, not thrown, so that the
    // entry is not left open to save the same payment again.
    if (!Kljuc(u.RacunID).isEmpty()) {
        try {
            // The sum of the two sides is the amount paid, since a payment has one of them at 0:
            // an expense of 125.00 gives 125.00 + 0.
            ZatvaranjeRacuna(conn_).PlaceniR2(ro_, placanjeID, Kljuc(u.RacunID), dug + pot, obavijest);
        } catch (const std::exception& e) {
            if (obavijest)
                obavijest(QStringLiteral("Stavka je spremljena, ali PDV plaćenog R2 računa nije "
                                         "proknjižen.\r\n\r\n") +
                          QString::fromUtf8(e.what()));
        }
    }
    return id;
}

// For each document of the kind "BI", the year's receipts less expenses: with 1,000.00 credited
// and 300.00 debited the balance is 700.00. Just items that have a row in ObrtniciKPI count, and
// EXISTS counts such an item once. A document without entries stays in the list with 0.
std::vector<std::pair<QString, rtl::Currency>> KnjigeObrtnika::SaldaIzvoda(int godina) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qSaldaIzvoda"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral(
        "SELECT left(coalesce(d.KratkiNaziv, ''), 10)::text, coalesce((SELECT sum(s.Potrazni) - "
        "sum(s.Dugovni) FROM "
        "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentKnjizenjaID = "
        "d.ID AND "
        "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND extract(year FROM z.Datum) = :g AND EXISTS (SELECT 1 "
        "FROM "
        "ObrtniciKPI k WHERE k.StavkaID = s.ID)), 0)::text FROM ObrtniciDokumentiKnjizenja d JOIN "
        "OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID WHERE o.Naziv = 'BI' ORDER BY "
        "d.Naziv"));
    q.Parameters.ParamByName("ro").SetValue(ro_);
    q.Parameters.ParamByName("g").SetValue(godina);
    q.Open();
    std::vector<std::pair<QString, rtl::Currency>> v;
    for (; !q.Eof(); q.Next())
        v.emplace_back(q.Fields(0).AsString(), iznos(q.Fields(1).Value()));
    return v;
}

// Returns the reason why a row may not be deleted, or empty text. Obrisi calls it again itself, so
// calling it beforehand just serves to show the message before asking the user.
QString KnjigeObrtnika::ProvjeriBrisanje(const QString& id) const {
    const QString t = tablica();
    const QString stavkaID =
        skalar(conn_, QStringLiteral("SELECT StavkaID::text FROM %1 WHERE ID = CAST(:id AS uuid)").arg(t),
               {{QStringLiteral("id"), Kljuc(id)}})
            .toString();
    switch (opis_.vrsta) {
    case VrstaRetka::Primitak: {
        // Receipts made by a day's takings belong to the turnover row and are changed through it;
        // the link that SpremiRacun writes gives them away.
        if (skalar(conn_, QStringLiteral("SELECT 1 FROM ObrtniciIRAKPI WHERE KPIID = CAST(:id AS uuid)"),
                   {{QStringLiteral("id"), Kljuc(id)}})
                .isValid())
            return QStringLiteral(
                "Stavka se ne može obrisati zbog veze s dnevnim prometom!\r\nMožete je obrisati "
                "ili promijeniti kroz Knjigu dnevnih prometa ");
        // Here no link table tells the origin, so an expense in cash with a partner is taken for
        // the payment of a cash invoice. An expense typed by hand with both is refused in the same
        // way.
        if (skalar(conn_,
                   QStringLiteral("SELECT 1 FROM ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = k.StavkaID "
                                  "WHERE k.ID = CAST(:id AS uuid) AND k.IzdatakGotovina <> 0 AND "
                                  "s.PoslovniPartnerID IS NOT NULL"),
                   {{QStringLiteral("id"), Kljuc(id)}})
                .isValid())
            return QStringLiteral(
                "Stavka se ne može obrisati zbog veze s gotovinskim ulaznim računima!\r\n Možete "
                "je obrisati ili promijeniti kroz Knjigu gotovinskih ulaznih računa");
        return {};
    }
    case VrstaRetka::Ulazni:
    case VrstaRetka::Izlazni:
    case VrstaRetka::DnevniPromet:
        // A matched invoice must be opened before it can go. Cash invoices enter the switch below
        // this test, since they are matched with their own payment from the start, and Obrisi
        // deletes that payment with them.
        if (imaVezu(conn_, stavkaID))
            return QStringLiteral("Stavka je zatvorena i ne može se brisati.");
        [[fallthrough]];
    case VrstaRetka::Gotovinski:
        break;
    }
    const bool ulazni = t == QLatin1String("ObrtniciURA");
    // A row that has been given its running number in the book stays, because deleting it would
    // leave a hole in the numbering. The two tables name that column differently, hence the second
    // placeholder.
    if (skalar(conn_,
               QStringLiteral("SELECT 1 FROM %1 WHERE ID = CAST(:id AS uuid) AND %2 IS NOT NULL")
                   .arg(t, ulazni ? QStringLiteral("RbrKnjigeURA") : QStringLiteral("RbrKnjigeIRA")),
               {{QStringLiteral("id"), Kljuc(id)}})
            .isValid())
        return QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige %1.")
            .arg(ulazni ? QStringLiteral("URA") : QStringLiteral("IRA"));
    return {};
}

// Deletes the book row, its item and, when nothing else stands on it, the voucher. The steps go
// from what refers to what is referred to. The result is not an error but warnings about
// e-invoices that stayed linked, empty when there are none.
QString KnjigeObrtnika::Obrisi(const QString& id) const {
    const QString greska = ProvjeriBrisanje(id);
    if (!greska.isEmpty())
        throw std::runtime_error(greska.toStdString());
    QStringList upozorenja;
    framework::UTransakciji(conn_, [&] {
        // Both IDs are read first, because after the deletions there is no row left from which to
        // find the item or the voucher.
        const QString stavkaID =
            skalar(
                conn_,
                QStringLiteral("SELECT StavkaID::text FROM %1 WHERE ID = CAST(:id AS uuid)").arg(tablica()),
                {{QStringLiteral("id"), Kljuc(id)}})
                .toString();
        const QString zaglavljeID =
            skalar(conn_,
                   QStringLiteral("SELECT ZaglavljeID::text FROM ObrtniciStavke WHERE ID = CAST(:s AS uuid)"),
                   {{QStringLiteral("s"), stavkaID}})
                .toString();
        // The items matched with this one: a cash invoice's payment goes with it; any other gets
        // its open amounts back.
        QStringList protustavke;
        // The payments are collected before the invoice is opened, since ObrtniciVeze is the place
        // that knows them. The CASE picks the other end of each link, whichever side the invoice
        // stands on.
        if (opis_.vrsta == VrstaRetka::Gotovinski) {
            ado::TADOQuery q(nullptr, QStringLiteral("qProtustavke"));
            q.SetConnection(&conn_);
            q.SQL.SetText(
                QStringLiteral("SELECT CASE WHEN Stavka1ID = CAST(:s AS uuid) THEN Stavka2ID ELSE "
                               "Stavka1ID END::text FROM ObrtniciVeze WHERE Stavka1ID = CAST(:s AS uuid) "
                               "OR Stavka2ID = CAST(:s AS uuid)"));
            q.Parameters.ParamByName("s").SetValue(stavkaID);
            q.Open();
            for (; !q.Eof(); q.Next())
                protustavke << q.Fields(0).AsString();
        }
        // Opening comes before the deletion, so that an invoice paid by this item gets its open
        // amount back and does not stay closed by a payment that no longer exists.
        if (!stavkaID.isEmpty())
            ledger::OtvoriStavku(conn_, obrtnici(), stavkaID);
        for (const QString& p : protustavke) {
            const QString z =
                skalar(conn_,
                       QStringLiteral("SELECT ZaglavljeID::text FROM ObrtniciStavke WHERE ID = CAST(:s AS "
                                      "uuid)"),
                       {{QStringLiteral("s"), p}})
                    .toString();
            upozorenja << OdvojiERacune(conn_, {}, p);
            framework::Izvrsi(conn_, QStringLiteral("DELETE FROM ObrtniciStavke WHERE ID = CAST(:s AS uuid)"),
                              {{QStringLiteral("s"), p}});
            // A payment on the invoice's own voucher leaves that voucher for the last step, as the
            // invoice item is still on it. Just a payment on another voucher has that one tested
            // here.
            if (z != zaglavljeID)
                obrisiPraznoZaglavlje(conn_, z, upozorenja);
        }
        framework::Izvrsi(conn_, QStringLiteral("DELETE FROM %1 WHERE ID = CAST(:id AS uuid)").arg(tablica()),
                          {{QStringLiteral("id"), Kljuc(id)}});
        // The item goes after the book row, which refers to it. Its e-invoices are let go first,
        // by item; those linked to the voucher follow if the voucher itself is deleted.
        if (!stavkaID.isEmpty()) {
            upozorenja << OdvojiERacune(conn_, {}, stavkaID);
            framework::Izvrsi(conn_, QStringLiteral("DELETE FROM ObrtniciStavke WHERE ID = CAST(:s AS uuid)"),
                              {{QStringLiteral("s"), stavkaID}});
        }
        obrisiPraznoZaglavlje(conn_, zaglavljeID, upozorenja);
    });
    // A successful OdvojiERacune adds empty text, and one lack of rights is reported once per item
    // and voucher, so both empties and repeats are removed before the texts are joined.
    upozorenja.removeAll(QString());
    upozorenja.removeDuplicates();
    return upozorenja.join(QStringLiteral("\r\n"));
}

namespace {

// a / b in cents, halves away from zero (b > 0).
rtl::Currency centi(int64_t a, int64_t b) {
    // Integer division drops the fraction towards zero, and the remainder has the sign of a, so
    // its absolute value decides the rounding and the sign of a its direction. With a = 100000 and
    // b = 113 the quotient is 884 and the remainder 108; twice 108 is at least 113, so the result
    // is 885 cents.
    int64_t q = a / b;
    if (2 * std::llabs(a % b) >= b)
        q += a < 0 ? -1 : 1;
    // A Currency holds four decimals in its raw value, so a cent is 100 raw units.
    return rtl::Currency::fromRaw(q * 100);
}

// The base in an amount with the VAT of the rate, and the VAT of a base, to the cent.
rtl::Currency bezPoreza(rtl::Currency ukupno, int stopa) {
    // Dividing the raw value by 100 + rate gives cents at once: 125.00 is 1250000 raw, and 1250000
    // / 125 = 10000 cents, that is 100.00. For 10.00 at 13 % the base is 8.85.
    return centi(ukupno.raw(), 100 + stopa);
}
rtl::Currency porezOsnovice(rtl::Currency osnovica, int stopa) {
    // The divisor 10000 takes out the percent and leaves cents: 8.85 at 13 % is 88500 * 13 / 10000
    // = 115 cents, so 1.15, which with the base makes the 10.00 again.
    return centi(osnovica.raw() * stopa, 10000);
}

// The rates for which the entry has columns. The rules loop over them to clear bases and
// ZbrojiUnos to add them up; field names are made from these numbers, so they must match the names
// in iznosiURA and iznosiIRA.
constexpr int kStopeUnosa[] = {25, 13, 5, 10, 23, 22};

// The rules of one typed amount. It works straight on the caller's map and notes which fields it
// changed. It holds references to the map and to the rules, so it must not outlive the call that
// made it. Most rules write through postavi, which lets a base pull its VAT along.
class Unos {
public:
    Unos(std::map<QString, rtl::Currency>& iznosi, const PravilaUnosa& p) : v_(iznosi), p_(p) {}

    bool ulazni() const { return p_.vrsta == VrstaRetka::Ulazni || p_.vrsta == VrstaRetka::Gotovinski; }
    // The general rate of the document's day, and the other general rates whose bases a total
    // split at it clears (22 % until 31 July 2009, 23 % until 28 February 2012, then 25 %).
    int stopa() const {
        // The rate comes as a Currency; dividing by the raw value of 1 turns it into a plain
        // integer such as 25, usable in a field name and in a switch.
        return static_cast<int>(OpcaStopaNaDan(p_.datumDokumenta).raw() / rtl::Currency::fromInt(1).raw());
    }
    // What a split at the general rate has to clear so that one total is not counted under two
    // general rates. On a day with 25 % the base of 23 % is cleared; on a day with 22 % those of
    // 23 % and 25 %. The reduced rates are not in these lists.
    std::vector<int> druge() const {
        switch (stopa()) {
        case 22:
            return {23, 25};
        case 23:
            return {25};
        default:
            return {23};
        }
    }
    bool druga(int r) const {
        const std::vector<int> d = druge();
        return std::ranges::find(d, r) != d.end();
    }
    // Reads without inserting, unlike the map's own operator: an inserted key would make postavi
    // take the field for one that the entry has.
    rtl::Currency operator[](const QString& polje) const {
        const auto it = v_.find(polje);
        return it == v_.end() ? rtl::Currency() : it->second;
    }
    // These four build the column names from a rate, such as "Pretporez25MSO" from 25. ZbrojStope
    // and ZbrojiUnos use them too, so the spelling of the fields is fixed here.
    static QString osnovica(int r) { return QStringLiteral("Osnovica%1").arg(r); }
    static QString mso(int r) { return QStringLiteral("Pretporez%1MSO").arg(r); }
    static QString nmso(int r) { return QStringLiteral("Pretporez%1NMSO").arg(r); }
    static QString porez(int r) { return QStringLiteral("Porez%1").arg(r); }

    // Sets an amount of the entry (only one it has); a base set by a rule takes its VAT by the base rule.
    void postavi(const QString& polje, rtl::Currency c) {
        // The rules are shared by books with different columns, so a field that this entry does
        // not have is passed over in silence. The caller must therefore put every field of the
        // form into the map, with 0 for an empty one.
        if (v_.find(polje) == v_.end())
            return;
        v_[polje] = c;
        // Noted once even when a rule clears a field first and sets it later; the value that
        // counts is the last one in the map.
        if (!promijenjeno_.contains(polje))
            promijenjeno_ << polje;
        // The cascade ends after one step, because the VAT fields it sets do not begin with
        // "Osnovica". "Osnovica0" has no VAT and is left out. The rate is what follows the eight
        // letters of the prefix: "Osnovica13" gives 13.
        if (polje.startsWith(QLatin1String("Osnovica")) && polje != QLatin1String("Osnovica0")) {
            if (p_.eu)
                osnovicaEU(polje);
            else
                osnovicaPromijenjena(polje.mid(8).toInt());
        }
    }

    // VAT from a base. In an incoming book it follows just while the entry is new, and the whole
    // of it is deductible: a base of 100.00 at 25 % gives 25.00 and 0. Outside the VAT system both
    // are 0. In a change the typed split of the VAT is left alone.
    void osnovicaPromijenjena(int r) {
        if (ulazni()) {
            if (!p_.novi)
                return;
            postavi(mso(r), p_.uSustavuPDV ? porezOsnovice((*this)[osnovica(r)], r) : rtl::Currency());
            postavi(nmso(r), rtl::Currency());
            return;
        }
        // A day's takings follow every base but the 10 % one in a change too.
        if (p_.novi || (p_.vrsta == VrstaRetka::DnevniPromet && r != 10))
            postavi(porez(r), porezOsnovice((*this)[osnovica(r)], r));
    }

    // Spreads a typed total of an incoming or cash invoice. A new entry is split at once; in a
    // changed one the user's own split is respected where it is recognised by an untaxed or 0 %
    // amount.
    void ukupnoUlaznog() {
        const rtl::Currency t = (*this)[QStringLiteral("UkupniIznos")];
        const bool gotovinski = p_.vrsta == VrstaRetka::Gotovinski;
        const int stopa = this->stopa();
        if (p_.novi) {
            // Outside the VAT system there is nothing to split: the bases go to 0, taking their
            // VAT with them, and the whole total is untaxed. A cash invoice clears just the base
            // of the general rate.
            if (!p_.uSustavuPDV) {
                for (int r : kStopeUnosa)
                    if (!gotovinski || r == stopa)
                        postavi(osnovica(r), {});
                postavi(QStringLiteral("Neoporezivo"), t);
                return;
            }
            for (int r : kStopeUnosa)
                if (r != stopa && !gotovinski)
                    postavi(osnovica(r), {});
            // Setting the base is enough here, as the base rule adds the VAT for a new entry:
            // 125.00 gives a base of 100.00 and VAT of 25.00.
            postavi(osnovica(stopa), bezPoreza(t, stopa));
            return;
        }
        // An amount here means that the total was already divided by hand, and a new split at the
        // general rate would count that part twice.
        if ((*this)[QStringLiteral("Neoporezivo")] != rtl::Currency() ||
            (*this)[QStringLiteral("Osnovica0")] != rtl::Currency())
            return;
        if (p_.uSustavuPDV) {
            for (int r : druge())
                postavi(osnovica(r), {});
            // The VAT is set explicitly, because the base rule does nothing for an incoming
            // invoice in a change. It is the total less the rounded base, so the two add up to the
            // total to the cent.
            const rtl::Currency o = bezPoreza(t, stopa);
            postavi(osnovica(stopa), o);
            postavi(mso(stopa), t - o);
            postavi(nmso(stopa), {});
        } else {
            for (int r : druge())
                postavi(osnovica(r), {});
            postavi(osnovica(stopa), {});
            postavi(mso(stopa), {});
            postavi(nmso(stopa), {});
            postavi(QStringLiteral("Neoporezivo"), t);
        }
        if (!gotovinski && stopa != 22) {
            postavi(mso(22), {});
            postavi(nmso(22), {});
        }
    }

    // What is left of the total after the untaxed and the 0 % amount is split at the general rate.
    // With a total of 225.00 and 100.00 typed as untaxed, 125.00 is left: a base of 100.00, and
    // the cascade adds 25.00 VAT. A changed entry is not touched.
    void ostatakUlaznog(const QString& polje) {
        if (!p_.novi)
            return;
        const rtl::Currency ostatak = (*this)[QStringLiteral("UkupniIznos")] -
                                      (*this)[QStringLiteral("Neoporezivo")] -
                                      (*this)[QStringLiteral("Osnovica0")];
        const int stopa = this->stopa();
        postavi(osnovica(stopa), bezPoreza(ostatak, stopa));
        if (polje == QLatin1String("Neoporezivo"))
            for (int r : druge())
                postavi(osnovica(r), {});
    }

    // The same for outgoing invoices and daily takings, whose total and untaxed amount have other
    // names. Outside the VAT system the whole total becomes the untaxed amount and the rule ends
    // there.
    void ukupnoIzlaznog() {
        const rtl::Currency t = (*this)[QStringLiteral("UkupanIznos")];
        const int stopa = this->stopa();
        if (!p_.uSustavuPDV) {
            postavi(QStringLiteral("NePodlijezeOporezivanju"), t);
            return;
        }
        const bool dnevni = p_.vrsta == VrstaRetka::DnevniPromet;
        // A change keeps a total that was already divided by hand, told by an untaxed amount, a 0
        // % supply or the tax on consumption. A new entry is split in any case.
        if (!p_.novi && ((*this)[QStringLiteral("NePodlijezeOporezivanju")] != rtl::Currency() ||
                         (*this)[QStringLiteral("VrijednostIsporuke0")] != rtl::Currency() ||
                         (*this)[QStringLiteral("PorezNaPotrosnju")] != rtl::Currency()))
            return;
        // A new invoice loses the bases of all the other rates, while daily takings and changed
        // entries lose just those of the other general rates and keep, say, a 13 % base.
        for (int r : kStopeUnosa)
            if (r != stopa && (druga(r) || (p_.novi && !dnevni)))
                postavi(osnovica(r), {});
        postavi(osnovica(stopa), bezPoreza(t, stopa));
    }

    // Called when one of the parts of the total is typed. A day's takings do not react to
    // "OslobodjenoOstalo", and a changed entry does not react at all.
    void ostatakIzlaznog(const QString& polje) {
        const bool dnevni = p_.vrsta == VrstaRetka::DnevniPromet;
        if (!p_.novi || (dnevni && polje == QLatin1String("OslobodjenoOstalo")))
            return;
        // All six parts are taken off, not just the typed one, so the order of typing does not
        // matter. From 225.00 with 60.00 untaxed and 40.00 of export, 125.00 is left and gives a
        // base of 100.00.
        rtl::Currency ostatak = (*this)[QStringLiteral("UkupanIznos")];
        for (const char* c : {"VrijednostIsporuke0", "NePodlijezeOporezivanju", "PorezNaPotrosnju",
                              "OslobodjenoIzvoz", "OslobodjenoTuzemstvo", "OslobodjenoOstalo"})
            ostatak -= (*this)[QString::fromLatin1(c)];
        const int stopa = this->stopa();
        // The choice differs from that for a typed total: here it is the daily takings that lose
        // the bases of all other rates, while an invoice loses just those of the other general
        // rates.
        for (int r : kStopeUnosa)
            if (r != stopa && (druga(r) || dnevni))
                postavi(osnovica(r), {});
        postavi(osnovica(stopa), bezPoreza(ostatak, stopa));
    }

    // An EU book of outgoing invoices takes a new row's total as the supply of its kind; one of
    // incoming invoices as its 25 % goods base, whose VAT is deductible in the VAT system and
    // not outside it.
    void ukupnoEU() {
        // A changed row is left alone. The total of an incoming EU invoice is itself the base,
        // with no VAT in it: 100.00 gives a base of 100.00, not 80.00, and the cascade in postavi
        // then calls osnovicaEU for the VAT.
        if (!p_.novi)
            return;
        if (ulazni()) {
            postavi(QStringLiteral("Osnovica25"), (*this)[QStringLiteral("UkupniIznos")]);
            return;
        }
        const rtl::Currency t = (*this)[QStringLiteral("UkupanIznos")];
        // The two flags are tested separately, so a book that has both puts the total into both
        // fields.
        if (p_.knjigaTPPO)
            postavi(QStringLiteral("TuzemniPrijenosPorezneObveze"), t);
        if (p_.knjigaEU)
            postavi(QStringLiteral("IsporukaDobaraUnutarEU"), t);
    }
    // VAT of a base in an EU book of incoming invoices, for goods and for services alike; the
    // suffix found on the base is put on the VAT fields too.
    void osnovicaEU(const QString& polje) {
        if (!p_.novi || !ulazni())
            return;
        const QString usluge =
            polje.endsWith(QLatin1String("_Usluge")) ? QStringLiteral("_Usluge") : QString();
        // Cuts the rate out from between prefix and suffix: "Osnovica25_Usluge" has 17 characters,
        // and 17 - 8 - 7 leaves the two of "25".
        const int r = polje.mid(8, polje.size() - 8 - usluge.size()).toInt();
        const rtl::Currency porez = (*this)[polje] * rtl::Currency::fromInt(r) / rtl::Currency::fromInt(100);
        // Outside the VAT system the tax is not dropped, as in the ordinary books, but becomes
        // non-deductible: a base of 100.00 gives 0 and 25.00. The fields are written without
        // postavi, so they are created in the map if they were not there.
        v_[mso(r) + usluge] = p_.uSustavuPDV ? porez : rtl::Currency();
        v_[nmso(r) + usluge] = p_.uSustavuPDV ? rtl::Currency() : porez;
        promijenjeno_ << mso(r) + usluge << nmso(r) + usluge;
    }

    // The typed field is left out, so that the form does not rewrite the control in which the user
    // has just typed.
    std::vector<QString> promijenjeno(const QString& upisano) const {
        std::vector<QString> v;
        for (const QString& s : promijenjeno_)
            if (s != upisano)
                v.push_back(s);
        return v;
    }

private:
    std::map<QString, rtl::Currency>& v_;
    const PravilaUnosa& p_;
    QStringList promijenjeno_;
};

} // namespace

// Picks the rule by book and field, applies it to the map and returns the names of the other
// fields that changed, for the caller to show. The typed value must already be in the map. A field
// without a rule, or a book of receipts and expenses, changes nothing and returns an empty list.
// "Osnovica0" is tested before the general prefix, since it is part of the remainder rule and has
// no rate.
std::vector<QString> IznosUpisan(std::map<QString, rtl::Currency>& iznosi, const QString& polje,
                                 const PravilaUnosa& p) {
    Unos u(iznosi, p);
    if (p.eu) {
        if (polje == QLatin1String("UkupniIznos") || polje == QLatin1String("UkupanIznos"))
            u.ukupnoEU();
        else if (polje.startsWith(QLatin1String("Osnovica")))
            u.osnovicaEU(polje);
    } else if (u.ulazni()) {
        if (polje == QLatin1String("UkupniIznos"))
            u.ukupnoUlaznog();
        else if (polje == QLatin1String("Neoporezivo") || polje == QLatin1String("Osnovica0"))
            u.ostatakUlaznog(polje);
        else if (polje.startsWith(QLatin1String("Osnovica")))
            u.osnovicaPromijenjena(polje.mid(8).toInt());
    } else if (p.vrsta == VrstaRetka::Izlazni || p.vrsta == VrstaRetka::DnevniPromet) {
        if (polje == QLatin1String("UkupanIznos"))
            u.ukupnoIzlaznog();
        else if (polje == QLatin1String("NePodlijezeOporezivanju") ||
                 polje == QLatin1String("VrijednostIsporuke0") ||
                 polje == QLatin1String("OslobodjenoOstalo") || polje == QLatin1String("PorezNaPotrosnju"))
            u.ostatakIzlaznog(polje);
        else if (polje.startsWith(QLatin1String("Osnovica")))
            u.osnovicaPromijenjena(polje.mid(8).toInt());
    }
    return u.promijenjeno(polje);
}

namespace {

rtl::Currency iznosPolja(const std::map<QString, rtl::Currency>& v, const QString& polje) {
    const auto it = v.find(polje);
    return it == v.end() ? rtl::Currency() : it->second;
}

} // namespace

// The VAT of one rate and the base with that VAT. Incoming and outgoing fields are added together,
// as an entry has one kind or the other and the absent ones count as 0. A base of 100.00 with
// 20.00 deductible and 5.00 non-deductible gives 25.00 and 125.00.
std::pair<rtl::Currency, rtl::Currency> ZbrojStope(const std::map<QString, rtl::Currency>& v, int r) {
    const rtl::Currency porez =
        iznosPolja(v, Unos::mso(r)) + iznosPolja(v, Unos::nmso(r)) + iznosPolja(v, Unos::porez(r));
    return {porez, iznosPolja(v, Unos::osnovica(r)) + porez};
}

// The sums shown under an entry, worked out from the single amounts and not from the typed total,
// so that the caller can compare the two. "PoreznoNepriznato" is not added, and the "_Usluge"
// fields are not among those read.
ZbrojeviUnosa ZbrojiUnos(const std::map<QString, rtl::Currency>& v, VrstaRetka vrsta) {
    ZbrojeviUnosa z;
    const auto i = [&](const char* polje) { return iznosPolja(v, QString::fromLatin1(polje)); };
    rtl::Currency osnovice;
    for (int r : kStopeUnosa) {
        osnovice += iznosPolja(v, Unos::osnovica(r));
        z.PretporezMSO += iznosPolja(v, Unos::mso(r));
        z.PretporezNMSO += iznosPolja(v, Unos::nmso(r));
        z.Porez += iznosPolja(v, Unos::mso(r)) + iznosPolja(v, Unos::nmso(r)) + iznosPolja(v, Unos::porez(r));
    }
    // For incoming books the 0 % supply counts as a base, while the untaxed amount enters just the
    // invoice amount. Base 100.00, VAT 25.00 and untaxed 10.00 give a base of 100.00 and an amount
    // of 135.00.
    if (vrsta == VrstaRetka::Ulazni || vrsta == VrstaRetka::Gotovinski) {
        z.Osnovica = osnovice + i("Osnovica0");
        z.Iznos = z.Osnovica + i("Neoporezivo") + z.Porez;
        return z;
    }
    // An outgoing invoice's untaxed amount is a base but not a supply; a day's takings count it.
    z.Osnovica = osnovice + i("OslobodjenoOstalo") + i("NePodlijezeOporezivanju");
    z.Oslobodjeno = i("OslobodjenoIzvoz") + i("OslobodjenoTuzemstvo") + i("VrijednostIsporuke0");
    // Put together from the parts and not from z.Osnovica, since the untaxed amount is in that sum
    // for both kinds. With a base of 100.00, VAT 25.00 and 50.00 untaxed, z.Osnovica is 150.00 in
    // both, while the amount is 125.00 for an invoice and 175.00 for a day's takings.
    z.Iznos = osnovice + z.Porez + i("VrijednostIsporuke0") + i("PorezNaPotrosnju") + i("OslobodjenoIzvoz") +
              i("OslobodjenoTuzemstvo") + i("OslobodjenoOstalo") +
              (vrsta == VrstaRetka::DnevniPromet ? i("NePodlijezeOporezivanju") : rtl::Currency());
    return z;
}

// Divides the input VAT of one rate by a typed percentage. stopa is the rate as text, and vrsta a
// suffix such as "_Usluge" or empty. Fields not yet in the map are created by this.
void PostotakNeodbitnog(std::map<QString, rtl::Currency>& iznosi, const QString& stopa,
                        rtl::Currency postotak, const QString& vrsta) {
    const QString mso = QStringLiteral("Pretporez%1MSO").arg(stopa) + vrsta,
                  nmso = QStringLiteral("Pretporez%1NMSO").arg(stopa) + vrsta;
    // The share of the rate's whole input VAT: a percentage typed again takes the same share.
    const rtl::Currency cijeli = iznosi[mso] + iznosi[nmso];
    // The non-deductible part is rounded to the cent and the rest is deductible, so the two always
    // add up to the whole. For 10.00 at 33 % they are 3.30 and 6.70; typing 33 again starts from
    // 10.00 once more and changes nothing.
    const rtl::Currency n = (cijeli * postotak / rtl::Currency::fromInt(100)).roundedTo(2);
    iznosi[nmso] = n;
    iznosi[mso] = cijeli - n;
}

// Turns a typed percentage of a cash or incoming invoice into the amount not recognised for tax,
// by the rule of the given date. Its two branches fit those of clanakGotovinskog, so a change in
// one needs the same change in the other.
void PostotakNepriznatog(std::map<QString, rtl::Currency>& iznosi, rtl::Currency postotak,
                         const QDate& datum) {
    const rtl::Currency sto = rtl::Currency::fromInt(100);
    const rtl::Currency ukupno = iznosi[QStringLiteral("UkupniIznos")];
    // Before 2018 the non-deductible 25 % VAT is taken off here, because clanakGotovinskog adds it
    // back for those dates. With 125.00, 50 % and 12.50 non-deductible VAT the amount is 62.50 -
    // 12.50 = 50.00.
    if (datum < QDate(2018, 1, 1)) {
        iznosi[QStringLiteral("PoreznoNepriznato")] =
            (ukupno * postotak / sto).roundedTo(2) - iznosi[QStringLiteral("Pretporez25NMSO")];
        return;
    }
    // From 2018 the same percentage also divides the 25 % input VAT, unless a non-deductible part
    // is already entered. For 125.00 with 25.00 VAT and 50 %, the VAT becomes 12.50 and 12.50 and
    // the unrecognised amount 62.50, with no VAT taken off.
    if (iznosi[QStringLiteral("Pretporez25NMSO")] == rtl::Currency())
        PostotakNeodbitnog(iznosi, QStringLiteral("25"), postotak);
    iznosi[QStringLiteral("PoreznoNepriznato")] = (ukupno * postotak / sto).roundedTo(2);
}

// Breaks the link between e-invoices and a voucher or an item that is about to be deleted. Returns
// a warning instead of throwing, so that the deletion can go on; empty text means that it
// succeeded or that there was nothing to look for.
QString OdvojiERacune(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& stavkaID) {
    // A given item takes precedence over the voucher: just e-invoices linked to that item are let
    // go, and zaglavljeID is then not used. With both empty nothing is updated.
    const bool poStavci = !Kljuc(stavkaID).isEmpty();
    const QString uvjet = poStavci ? QStringLiteral("ObrtniciStavkaID = CAST(:k AS uuid)")
                                   : QStringLiteral("ObrtniciZaglavljaID = CAST(:k AS uuid)");
    const QString k = poStavci ? Kljuc(stavkaID) : Kljuc(zaglavljeID);
    if (k.isEmpty())
        return {};
    // A user without the right to change the registers keeps the deletion going; the
    // e-invoices stay linked and he is told so.
    if (!framework::Skalar(conn,
                           QStringLiteral("SELECT has_table_privilege('financijskoizlaznieracuni', 'UPDATE') "
                                          "AND has_table_privilege('financijskoulaznieracuni', 'UPDATE')"))
             .toBool())
        return QStringLiteral(
            "Neuspjelo brisanje veze za ulazne/izlazne eračune!\r\n\r\nNemate pravo izmjene "
            "registara eRačuna.");
    // Both registers are updated, since the ID alone does not tell where the e-invoice is. The
    // voucher, the item and the posted mark are cleared together, so the e-invoice counts as not
    // posted again. The privilege test above spells the names in lower case, as PostgreSQL stores
    // names that are not quoted.
    for (const auto& [registar, oznaka] : {std::pair{"FinancijskoIzlazniERacuni", "KnjizenjeIRA"},
                                           std::pair{"FinancijskoUlazniERacuni", "KnjizenjeURA"}})
        framework::Izvrsi(
            conn,
            QStringLiteral("UPDATE %1 SET ObrtniciZaglavljaID = NULL, ObrtniciStavkaID = NULL, %2 = 0 "
                           "WHERE %3")
                .arg(QString::fromLatin1(registar), QString::fromLatin1(oznaka), uvjet),
            {{QStringLiteral("k"), k}});
    return {};
}

// Fills a row of receipts and expenses from the invoice it pays: the amount goes into the column
// that opisKPI names, and the VAT is taken in proportion to the part paid. The function works on
// the given row alone and reads nothing from the database.
void PrimitakIzRacuna(RedKPI& red, const QString& opisKPI, const RacunZaPrimitak& racun,
                      rtl::Currency dugovni, rtl::Currency potrazni, bool uSustavuPDV) {
    // The share of the invoice that this payment covers, each side held against the opposite side
    // of the invoice. An expense of 62.50 on an invoice of 125.00 gives 0.5, and of 25.00 VAT
    // 12.50 is taken. The invoice amount is tested for 0 before the division, and the share then
    // stays 0.
    double k = 0;
    if (dugovni != rtl::Currency() && racun.Potrazni != rtl::Currency())
        k = dugovni.toDouble() / racun.Potrazni.toDouble();
    if (potrazni != rtl::Currency() && racun.Dugovni != rtl::Currency())
        k = potrazni.toDouble() / racun.Dugovni.toDouble();
    const auto udio = [k](rtl::Currency c) { return rtl::Currency::fromDouble(c.toDouble() * k); };
    // Cleared first, because the branches below set it just in some cases and a value from an
    // invoice chosen earlier would otherwise remain in the row.
    red.IzdatakClanak = rtl::Currency();
    // Ties the descriptions to the columns. The text must agree letter for letter with the one
    // passed in; an unknown description changes none of these columns. Its first word also decides
    // which side is used, debit for "Izdatak" and credit for "Primitak".
    static const std::vector<std::pair<const char*, rtl::Currency RedKPI::*>> kStupci{
        {"Izdatak iz članka 14", &RedKPI::IzdatakClanak},
        {"Izdatak u naravi", &RedKPI::IzdatakNarav},
        {"Izdatak u gotovini", &RedKPI::IzdatakGotovina},
        {"Izdatak preko žiro računa", &RedKPI::IzdatakZiro},
        {"Primitak u naravi", &RedKPI::PrimitakNarav},
        {"Primitak u gotovini", &RedKPI::PrimitakGotovina},
        {"Primitak preko žiro računa", &RedKPI::PrimitakZiro}};
    for (const auto& [opis, stupac] : kStupci)
        if (opisKPI == QString::fromUtf8(opis))
            red.*stupac = opisKPI.startsWith(QLatin1String("Izdatak")) ? dugovni : potrazni;
    if (opisKPI.startsWith(QLatin1String("Primitak")))
        red.PrimitakPDV = udio(racun.PDV);
    if (opisKPI.startsWith(QLatin1String("Izdatak"))) {
        red.IzdatakPDV = udio(racun.PDV);
        // The share is entered as a negative amount, since the expense total adds this column.
        // With 10.00 of non-deductible VAT, nothing unrecognised and half of the invoice paid, the
        // row gets -5.00. Outside the VAT system this happens just when the invoice has an
        // unrecognised amount.
        if (uSustavuPDV || racun.PoreznoNepriznato != rtl::Currency())
            red.IzdatakClanak = rtl::Currency() - udio(racun.NeodbitniPDV + racun.PoreznoNepriznato);
    }
}

} // namespace crafts
