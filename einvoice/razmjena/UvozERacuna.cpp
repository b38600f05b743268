/*
 * Reads one e-invoice and, as the caller asks, writes it into a register or the ledger tables, or
 * shows its visualisation, attachments or XML text. UveziERacunUKnjige drives this: it resets much
 * of the shared record, lets TeRacunFis2 read the document into mapping rows, and turns those rows
 * into record fields and column values. For a register it then finds or makes the partner and
 * checks the document, in that order and inside one locked transaction, because the check needs
 * the partner's ID. Problems come back as text. At start-up the import function is handed to the
 * intermediaries' clients through PostaviUvozERacuna.
 */
#include "einvoice/razmjena/UvozERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/DatotekeERacuna.h"
#include "einvoice/razmjena/KnjizenjeERacuna.h"
#include "einvoice/razmjena/TeRacunFis2.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QUuid>
#include <QVBoxLayout>
#include <cmath>

namespace einvoice::razmjena {

namespace {

// The two register names are compared with case and also put into SQL as table names, so they have
// to match the database and the callers' table lists.
const QString kUlazniRegistar = QStringLiteral("FinancijskoUlazniERacuni");
const QString kIzlazniRegistar = QStringLiteral("FinancijskoIzlazniERacuni");

bool jeRegistar(const QString& t) {
    return t == kUlazniRegistar || t == kIzlazniRegistar;
}

// Either the table or the category is enough to decide the side. The two side tests are
// independent: for a table and a category that name neither side both are false, and then no
// partner data is taken from the mapping.
bool ulaznaStrana(const QString& t, const QString& kategorija) {
    return t == kUlazniRegistar || t == QLatin1String("FinancijskoURA") ||
           t == QLatin1String("ObrtniciURA") || kategorija == QLatin1String("FinancijskoURA") ||
           kategorija == QLatin1String("ObrtniciURA");
}

bool izlaznaStrana(const QString& t, const QString& kategorija) {
    return t == kIzlazniRegistar || t == QLatin1String("FinancijskoIRA") ||
           t == QLatin1String("ObrtniciIRA") || kategorija == QLatin1String("FinancijskoIRA") ||
           kategorija == QLatin1String("ObrtniciIRA");
}

// UNCL 4461 payment means as the register's one letter.
QString nacinPlacanjaIzKoda(const QString& kod) {
    // No code stays empty and ends as NULL in the register, while a code that is present but not
    // listed below becomes "O".
    if (kod.isEmpty())
        return {};
    if (kod == QLatin1String("10"))
        return QStringLiteral("G");
    if (kod == QLatin1String("48") || kod == QLatin1String("54") || kod == QLatin1String("55"))
        return QStringLiteral("K");
    static const QStringList transakcijski = {"30", "31", "42", "58", "59"};
    if (transakcijski.contains(kod))
        return QStringLiteral("T");
    return QStringLiteral("O");
}

// Reads year, month and day by position, so only text beginning like "2024-03-15" works; a time
// after it is ignored and the result is midnight. Empty or shorter text gives zeros, hence an
// invalid date, and comes back as a null QDateTime that callers test with isValid().
QDateTime datumIzTeksta(const QString& t) {
    const QDate d(t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

struct PodaciSubjektaUvoza {
    QString oib, gln;
};

PodaciSubjektaUvoza subjektUvoza(const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&posrednici::vezaPosrednika());
    q.SQL.SetText(QStringLiteral("SELECT PorezniBroj, GLN_broj FROM RadneOrganizacije WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(ro);
    q.Open();
    // With no such entity both numbers are empty, and a document that does carry an identifier is
    // then refused by provjeraVlasnistva, since nothing equals it.
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("PorezniBroj")).AsString().trimmed(),
            q.FieldByName(QStringLiteral("GLN_broj")).AsString().trimmed()};
}

// The ownership texts of one side and scheme: refusal, identifier, entity's, missing.
struct TekstoviVlasnistva {
    const char *odbijen, *identifikator, *subjekt, *nedostaje;
};
// The first index is the side (0 buyer, 1 supplier), the second the scheme (0 tax number, 1 GLN).
// provjeraVlasnistva computes both, so the order of the rows matters.
const TekstoviVlasnistva kVlasnistvo[2][2] = {
    {{"[OIB kupca] Račun nije namjenjen za odabranu radnu organizaciju. ",
      "OIB kupca: ", "OIB radne organizacije: ", "- Nedostaje OIB kupca. "},
     {"[GLN kupca] Račun nije namjenjen za odabranu radnu organizaciju. ",
      "GLN kupca: ", "GLN radne organizacije: ", "- Nedostaje GLN kupca. "}},
    {{"[OIB dobavljača] Račun nije namjenjen za odabranu radnu organizaciju. ",
      "OIB dobavljača: ", "OIB radne organizacije: ", "- Nedostaje OIB dobavljača. "},
     {"[GLN dobavljača] Račun nije namjenjen za odabranu radnu organizaciju. ",
      "GLN dobavljača: ", "GLN radne organizacije: ", "- Nedostaje GLN dobavljača. "}},
};

// The ownership text of one side, empty when the document names the entity.
QString provjeraVlasnistva(const QString& identifikator, const QString& shema, bool kupac,
                           const PodaciSubjektaUvoza& subjekt) {
    // Only scheme 0088 is compared as a GLN; every other scheme, an empty one included, is
    // compared as a tax number.
    const bool gln = shema == QLatin1String("0088");
    const TekstoviVlasnistva& t = kVlasnistvo[kupac ? 0 : 1][gln ? 1 : 0];
    QString id = identifikator.trimmed();
    if (id.isEmpty())
        return QString::fromUtf8(t.nedostaje);
    // A tax number longer than 11 characters loses its first two, the country code:
    // "HR12345678901" has 13 characters and becomes "12345678901". A GLN is left whole, because
    // its 13 digits would otherwise be cut as well.
    if (!gln && id.size() > 11)
        id = id.mid(2);
    const QString nas = gln ? subjekt.gln : subjekt.oib;
    if (id == nas)
        return {};
    return QString::fromUtf8(t.odbijen) + posrednici::kCRLF + QString::fromUtf8(t.identifikator) + id +
           posrednici::kCRLF + QString::fromUtf8(t.subjekt) + nas;
}

// The dialog lives on the stack and owns the layout and the text box, so both go with it when the
// function returns.
void prikaziXMLERacuna(const QString& xml) {
    framework::TModalDialog d;
    d.setWindowTitle(QStringLiteral("eRačun (XML)"));
    auto* l = new QVBoxLayout(&d);
    auto* t = new QPlainTextEdit(&d);
    t->setReadOnly(true);
    t->setPlainText(xml);
    l->addWidget(t);
    d.resize(800, 600);
    framework::ShowModal(d);
}

// The columns of a register row that the document's mapping may fill, with their kind.
enum class VrstaStupca { Tekst, Iznos, Datum };
// An unknown column also returns Tekst, so the caller has to look at postoji before it uses the
// kind. Names are matched without regard to case.
VrstaStupca vrstaStupcaRegistra(const QString& polje, bool& postoji) {
    postoji = true;
    if (polje.compare(QLatin1String("IznosRacuna"), Qt::CaseInsensitive) == 0)
        return VrstaStupca::Iznos;
    if (polje.compare(QLatin1String("Datum"), Qt::CaseInsensitive) == 0 ||
        polje.compare(QLatin1String("DatumIsporuke"), Qt::CaseInsensitive) == 0)
        return VrstaStupca::Datum;
    static const QStringList tekstovi = {"BrojRacuna", "Napomena", "PoslovniPartnerNaziv"};
    postoji = tekstovi.contains(polje, Qt::CaseInsensitive);
    return VrstaStupca::Tekst;
}

// One pass over the reader's mapping rows for table t: the record's fields and the values
// of the row's own columns.
void primijeniMapiranje(posrednici::recObradaERacunDatoteke& o, ado::TADOQuery& m, const QString& t,
                        double predznak, const QString& oibSubjekta, QMap<QString, QVariant>& stupci) {
    // The document's other party is the partner: the supplier on the incoming side, the buyer on
    // the outgoing side. The two flags decide which of the rows below also fill p.
    const QString kategorija = o.FtablicaKategorije;
    const bool ulazno = ulaznaStrana(t, kategorija);
    const bool izlazno = izlaznaStrana(t, kategorija);
    QString jedinstveniBroj;
    posrednici::recERacunPoslovniPartner& p = o.FPoslovniPartner.FERacunPoslovniPartner;
    // Starts from the first row each time, because the same open query is walked again for every
    // table of the import.
    for (m.First(); !m.Eof(); m.Next()) {
        const QString tablica = m.FieldByName(QStringLiteral("NasaBazaTablica")).AsString().trimmed();
        const QString polje = m.FieldByName(QStringLiteral("NasaBazaPolje")).AsString().trimmed();
        const QString v = m.FieldByName(QStringLiteral("eRacunVrijednost")).AsString().trimmed();
        if (polje.isEmpty())
            continue;
        // Names with "#" fill fields of the record whatever table their row belongs to. The same
        // row can still reach the column part below, which accepts it only if its table is t and
        // the column is known.
        if (polje == QLatin1String("#OibKupca")) {
            o.FOIBKupca = v;
            if (izlazno)
                p.FPorezniBroj = v;
        } else if (polje == QLatin1String("#SchemeKupca")) {
            o.FSchemeKupca = v;
            if (izlazno)
                p.FSchemeID = v;
        } else if (polje == QLatin1String("#OibDobavljaca")) {
            o.FOIBDobavljaca = v;
            if (ulazno)
                p.FPorezniBroj = v;
        } else if (polje == QLatin1String("#SchemeDobavljaca")) {
            o.FSchemeDobavljaca = v;
            if (ulazno)
                p.FSchemeID = v;
        } else if (polje == QLatin1String("#VrstaDokumenta")) {
            o.FVrstaDokumenta = v;
        } else if (polje == QLatin1String("#VrstaPoslovnogProcesa")) {
            // A blank value is stored here too and empties the number the caller passed in, unless
            // a "#JedinstveniBrojRacuna" row supplies one.
            o.FVrstaPoslovnogProcesa = v;
        } else if (polje == QLatin1String("BrojRacuna") && jeRegistar(tablica)) {
            o.FBrojRacuna = v;
        } else if (polje == QLatin1String("#JedinstveniBrojRacuna")) {
            if (!v.isEmpty())
                jedinstveniBroj = v;
        } else if (polje == QLatin1String("#MjestoTroska")) {
            // The three cost centre rows share one rule: the first value found stays, in row
            // order. A cost centre already in the record before the pass is kept as well.
            if (o.FMjestoTroska.isEmpty())
                o.FMjestoTroska = v;
        } else if (polje == QLatin1String("#MjestoTroskaPoslovnaJedinica")) {
            // Taken only when the text holds both the entity's own tax number and "HR99"; the part
            // after the last colon is the cost centre. For an entity with number 12345678901,
            // "HR99:12345678901:MT5" gives "MT5". Without a colon lastIndexOf returns -1, so
            // mid(0) keeps the whole text.
            if (o.FMjestoTroska.isEmpty() && !oibSubjekta.isEmpty() && v.contains(oibSubjekta) &&
                v.contains(QLatin1String("HR99")))
                o.FMjestoTroska = v.mid(v.lastIndexOf(QLatin1Char(':')) + 1);
        } else if (polje == QLatin1String("#MjestoTroskaDeliveryID")) {
            if (o.FMjestoTroska.isEmpty() && !v.isEmpty())
                o.FMjestoTroska = v;
        } else if (polje == QLatin1String("#NacinPlacanja")) {
            o.FNacinPlacanja = nacinPlacanjaIzKoda(v);
        } else if (polje == QLatin1String("#PrijenostPorezneObveze")) {
            // Only the exact spelling "True" sets this flag, whereas the next one takes any text
            // as yes except blank, "false" and "ne" in any case.
            o.FPrijenostPorezneObveze = v == QLatin1String("True");
        } else if (polje == QLatin1String("#HRObracunPDVPoNaplati")) {
            o.FNaplacenaNaknada =
                !v.isEmpty() && v.toLower() != QLatin1String("false") && v.toLower() != QLatin1String("ne");
        } else if (polje == QLatin1String("#DatumKnjizenja")) {
            // The posting date row overwrites whatever is there, while the tax date and "#Datum"
            // rows only fill a gap. The posting date therefore wins wherever it stands among the
            // rows. Ten characters keep just the day: "2024-03-15T08:00:00" becomes "2024-03-15".
            if (!v.isEmpty())
                o.FDatumKnjizenja = v.left(10);
        } else if (polje == QLatin1String("#DatumPoreza") || polje == QLatin1String("#Datum")) {
            if (o.FDatumKnjizenja.isEmpty() && !v.isEmpty())
                o.FDatumKnjizenja = v.left(10);
        } else if (polje == QLatin1String("Datum") && jeRegistar(tablica)) {
            // Replaces the issue date given by the caller. The duplicate check in
            // ProvjeriERacunPrijeUvoza compares this date.
            o.FDatumIzdavanjaRacuna = datumIzTeksta(v);
        } else if (ulazno && polje == QLatin1String("#PoslovniPartnerNaziv")) {
            p.FNaziv1 = v;
        } else if (ulazno && polje == QLatin1String("#AdresaPoslovnogPartnera")) {
            p.FAdresa = v;
        } else if (ulazno && polje == QLatin1String("#BrojPostePoslovnogPartnera")) {
            p.FBrojPoste = v;
        } else if (ulazno && polje == QLatin1String("#MjestoPoslovnogPartnera")) {
            p.FMjesto = v;
        } else if (ulazno && polje == QLatin1String("#OznakaDrzavePoslovnogPartnera")) {
            p.FOznakaDrzaveVAT = v;
        } else if (ulazno && polje == QLatin1String("#ERacunKontaktOsobaPoslovnogPartnera")) {
            p.FERacunKontaktOsoba = v;
        } else if (ulazno && polje == QLatin1String("#ERacunKontaktEmailPoslovnogPartnera")) {
            p.FERacunKontaktEmail = v;
        } else if (izlazno && polje == QLatin1String("#NazivKupca")) {
            p.FNaziv1 = v;
        } else if (izlazno && polje == QLatin1String("#UlicaKupca")) {
            p.FAdresa = v;
        } else if (izlazno && polje == QLatin1String("#PostanskiBrojKupca")) {
            p.FBrojPoste = v;
        } else if (izlazno && polje == QLatin1String("#GradKupca")) {
            p.FMjesto = v;
        } else if (izlazno && polje == QLatin1String("#OznakaDrzaveKupca")) {
            p.FOznakaDrzaveVAT = v;
        } else if (izlazno && polje == QLatin1String("#ERacunKontaktEmailKupca")) {
            p.FERacunKontaktEmail = v;
        } else if (izlazno && polje == QLatin1String("#ERacunKontaktOsobaPoslovnogPartnera")) {
            // The row that gives the contact person for an incoming document empties it for an
            // outgoing one, where the partner is the buyer.
            p.FERacunKontaktOsoba.clear();
        }
        // Repeated on each row once the number is known, so that a "BrojRacuna" row coming later
        // cannot put its own number back. The unique number wins in either order.
        if (!jedinstveniBroj.isEmpty())
            o.FBrojRacuna = jedinstveniBroj;

        // From here on only rows of table t count. A blank value makes no entry in stupci, so the
        // caller can tell a missing column from a filled one and use its fallback.
        if (tablica != t || v.isEmpty())
            continue;
        bool postoji = false;
        VrstaStupca vrsta = VrstaStupca::Tekst;
        // A ledger table tells the kind by a letter: 0 for no such column, 'N' for an amount, 'D'
        // for a date, anything else for text. The registers use the fixed list of
        // vrstaStupcaRegistra.
        if (JeTablicaKnjigovodstva(t)) {
            const char k = VrstaStupcaKnjigovodstva(t, polje);
            postoji = k != 0;
            vrsta = k == 'N' ? VrstaStupca::Iznos : k == 'D' ? VrstaStupca::Datum : VrstaStupca::Tekst;
        } else {
            vrsta = vrstaStupcaRegistra(polje, postoji);
        }
        if (!postoji)
            continue;
        if (vrsta == VrstaStupca::Iznos) {
            bool ok = false;
            const double iznos = v.toDouble(&ok);
            if (!ok || !std::isfinite(iznos))
                throw std::invalid_argument(
                    ("'" + v + "' is not a valid floating point value").toStdString());
            // predznak is -1 for a credit note and 1 otherwise: 250.00 on a credit note is booked
            // as -250.00. If a column appears in two rows, the later one stays.
            stupci[polje] = iznos * predznak;
        } else if (vrsta == VrstaStupca::Datum) {
            stupci[polje] = datumIzTeksta(v);
        } else {
            stupci[polje] = v;
        }
    }
}

// Whether two spellings give one tax number: blanks and case aside, and with or without a
// two-letter country code in front of one of them.
bool istiBroj(const QString& a, const QString& b) {
    // Removes all white space, inner blanks too, so "123 456" and "123456" are equal.
    auto cist = [](QString s) {
        s.remove(QRegularExpression(QStringLiteral("\\s")));
        return s.toUpper();
    };
    // The length test comes first because s[0] and s[1] may only be read when they exist; it also
    // keeps a text of just two letters from becoming empty.
    auto bezOznake = [](const QString& s) {
        return s.size() > 2 && s[0].isLetter() && s[1].isLetter() ? s.mid(2) : s;
    };
    const QString x = cist(a), y = cist(b);
    // The code is dropped from one side at a time, never from both. "HR123" equals "123", but
    // "HR123" and "DE123" stay different, since neither "123" equals the other full text.
    return x == y || bezOznake(x) == y || x == bezOznake(y);
}

} // namespace

// Returns an empty text when the document may be imported and a reason otherwise.
// PronadjiIliDodajPoslovnogPartnera has to run first, because the partner ID it sets is used here;
// without one the document is refused as having no partner.
QString ProvjeriERacunPrijeUvoza(const posrednici::recObradaERacunDatoteke& o, const QString& tablica) {
    QString tekst;
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    const QString partner = o.FPoslovniPartner.FPoslovniPartnerID;
    const QString broj = o.FBrojRacuna.trimmed();
    if (!partner.isEmpty() && !broj.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        // A document counts as already imported when entity, partner, day and number all agree;
        // the same number from the same partner on another day is a different document. The table
        // name cannot be a parameter, so it goes through Identifikator.
        q.SQL.SetText(QStringLiteral("SELECT InsertTime FROM %1 WHERE RadnaOrganizacijaID = :ro"
                                     " AND PoslovniPartnerID = :p AND Datum = :d AND BrojRacuna = :b")
                          .arg(framework::Identifikator(tablica)));
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
        q.Parameters.ParamByName(QStringLiteral("p")).SetValue(partner);
        q.Parameters.ParamByName(QStringLiteral("d")).SetValue(o.FDatumIzdavanjaRacuna);
        q.Parameters.ParamByName(QStringLiteral("b")).SetValue(broj);
        q.Open();
        // One row can be named with its import time, several cannot, hence the two texts. Both
        // refuse the document.
        if (q.RecordCount() == 1)
            tekst = QStringLiteral("eRačun ") + broj + QStringLiteral(" (") +
                    o.FPoslovniPartner.FNazivPoslovnogPartnera + QStringLiteral(") je uvezen ") +
                    q.FieldByName(QStringLiteral("InsertTime"))
                        .AsDateTime()
                        .toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
        else if (q.RecordCount() > 1)
            tekst = QStringLiteral("Postoji više istih uvezenih eRačuna ") + broj + QStringLiteral(". ");
    }
    // The missing data are added to the text, so the user sees all of them at once.
    if (partner.isEmpty())
        tekst += posrednici::kCRLF + QStringLiteral("- Nedostaje OIB i Naziv poslovnog partnera. ");
    if (broj.isEmpty())
        tekst += posrednici::kCRLF + QStringLiteral("- Nedostaje broj računa. ");

    const PodaciSubjektaUvoza subjekt = subjektUvoza(ro);
    // An incoming invoice has to name the entity as buyer. For any other table the entity has to
    // be the supplier.
    const QString vlasnistvo =
        tablica == kUlazniRegistar
            ? provjeraVlasnistva(o.FOIBKupca, o.FSchemeKupca, true, subjekt)
            : provjeraVlasnistva(o.FOIBDobavljaca, o.FSchemeDobavljaca, false, subjekt);
    // A document that belongs to someone else shows just that reason; the findings above are
    // dropped.
    return vlasnistvo.isEmpty() ? tekst : vlasnistvo;
}

// Success is told by FPoslovniPartnerID, not by the returned text. A text with the ID set is a
// notice, for example about several partners with one number; a text without it says why no
// partner was found. New or changed partners are written at once, so the caller's transaction
// decides whether they stay.
QString PronadjiIliDodajPoslovnogPartnera(posrednici::recObradaERacunDatoteke& o) {
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    posrednici::recPoslovniPartner& pp = o.FPoslovniPartner;
    ado::TADOQuery q;
    q.SetConnection(&c);
    // A record that already points to a register row is handled by that row, with the incoming one
    // looked at first.
    const QString registar = !o.FFinancijskoUlazniERacuniID.isEmpty()    ? kUlazniRegistar
                             : !o.FFinancijskoIzlazniERacuniID.isEmpty() ? kIzlazniRegistar
                                                                         : QString();
    const posrednici::recERacunPoslovniPartner& d = pp.FERacunPoslovniPartner;
    const QString broj = d.FPorezniBroj.trimmed();
    // The partner of the register row is taken as it stands. No search by number is made and no
    // partner is created or changed on this road.
    if (!registar.isEmpty()) {
        q.SQL.SetText(QStringLiteral(
                          "SELECT p.ID, p.Naziv1 AS NazivPoslovnogPartnera, p.ObracunPremaNaplacenimNaknadama"
                          " FROM %1 r JOIN PoslovniPartneri p ON p.ID = r.PoslovniPartnerID WHERE r.ID = :id")
                          .arg(registar));
        q.Parameters.ParamByName(QStringLiteral("id"))
            .SetValue(registar == kUlazniRegistar ? o.FFinancijskoUlazniERacuniID
                                                  : o.FFinancijskoIzlazniERacuniID);
        q.Open();
    } else if (!broj.isEmpty()) {
        const bool gln = d.FSchemeID == QLatin1String("0088");
        // A foreign number as the document gives it, the country code in front ("DE123456789"), is
        // the number a partner of that country holds as typed in the register ("123456789").
        const QString bezOznake = QStringLiteral(
            "(length(CAST(:b AS text)) > 2 AND PorezniBroj = CAST(substr(CAST(:b AS text), 3) AS citext) AND "
            "EXISTS "
            "(SELECT 1 FROM Drzave dr WHERE dr.ID = DrzavaID AND upper(trim(dr.OznakaVAT)) = "
            "upper(left(CAST(:b AS text), 2))))");
        // Decides whether the partner is known at all. Scheme 9934 looks at the tax number, 0088
        // at the GLN, any other scheme at both. The variant without the code also needs the
        // partner's country to match: "DE123456789" finds "123456789" only for a partner whose
        // country has the VAT mark DE.
        const QString uvjet = d.FSchemeID == QLatin1String("9934") ? "(PorezniBroj = :b OR " + bezOznake + ")"
                              : gln                                ? QStringLiteral("GLN_broj = :b")
                                    : "(PorezniBroj = :b OR GLN_broj = :b OR " + bezOznake + ")";
        // The column that receives the document's number when a partner is completed or created
        // below.
        const QString stupac = gln ? QStringLiteral("GLN_broj") : QStringLiteral("PorezniBroj");
        QString poruka;
        // Partners are touched only when nobody holds the number, so a repeated import of
        // documents from one partner does not add it again.
        if (framework::Skalar(c, QStringLiteral("SELECT count(*) FROM PoslovniPartneri WHERE ") + uvjet,
                              {{QStringLiteral("b"), broj}})
                .toInt() == 0) {
            const QString naziv = d.FNaziv1.trimmed();
            ado::TADOQuery isti;
            isti.SetConnection(&c);
            // The second attempt goes by exact name. COALESCE makes a partner without a number
            // read as empty text, which the next test takes as free to be filled.
            isti.SQL.SetText(
                QStringLiteral(
                    "SELECT ID, COALESCE(TRIM(%1), '') AS Broj FROM PoslovniPartneri WHERE Naziv1 = :n")
                    .arg(stupac));
            isti.Parameters.ParamByName(QStringLiteral("n")).SetValue(naziv);
            isti.Open();
            // A name counts only if exactly one partner has it; with two of the same name nothing
            // tells which of them is meant.
            const QString njegov =
                isti.RecordCount() == 1 ? isti.FieldByName(QStringLiteral("Broj")).AsString() : QString();
            if (!njegov.isEmpty() && !istiBroj(njegov, broj)) {
                // The one partner of that name holds another number, which is not the document's
                // to change: the document gets no partner, and the user is told why.
                poruka = QStringLiteral("Poslovni partner ") + naziv +
                         (gln ? QStringLiteral(" ima GLN ") : QStringLiteral(" ima OIB ")) + njegov +
                         QStringLiteral(", a eRačun navodi ") + broj +
                         QStringLiteral(". Podaci partnera nisu promijenjeni: ispravite ih u matičnim "
                                        "podacima pa ponovite uvoz.");
            } else if (isti.RecordCount() == 1) {
                // Reached when the single partner of that name has no number yet, or has the same
                // one in another spelling. Storing the document's spelling lets the search by
                // number below find the partner.
                framework::Izvrsi(
                    c, QStringLiteral("UPDATE PoslovniPartneri SET %1 = :b WHERE ID = :id").arg(stupac),
                    {{QStringLiteral("b"), broj},
                     {QStringLiteral("id"), isti.FieldByName(QStringLiteral("ID")).AsString()}});
            } else if (!naziv.isEmpty()) {
                // Covers no partner of that name and also several of them. Without a name nothing
                // is inserted, and the document stays without a partner. The name is cut to 50
                // characters, and an unknown post office or country gives NULL through its
                // subquery instead of stopping the insert.
                framework::Izvrsi(
                    c,
                    QStringLiteral(
                        "INSERT INTO PoslovniPartneri (ID, Naziv1, %1, Adresa, PostaID, Mjesto, DrzavaID,"
                        " eRacunKontaktOsoba, eRacunKontaktEmail) VALUES (gen_random_uuid(), :n, :b, :a,"
                        " (SELECT ID FROM Poste WHERE Broj = :posta ORDER BY ID LIMIT 1), :m,"
                        " (SELECT ID FROM Drzave WHERE OznakaVAT = :drzava ORDER BY ID LIMIT 1), :ko, :ke)")
                        .arg(stupac),
                    {{QStringLiteral("n"), naziv.left(50)},
                     {QStringLiteral("b"), broj},
                     {QStringLiteral("a"), d.FAdresa},
                     {QStringLiteral("posta"), d.FBrojPoste},
                     {QStringLiteral("m"), d.FMjesto},
                     {QStringLiteral("drzava"), d.FOznakaDrzaveVAT},
                     {QStringLiteral("ko"), d.FERacunKontaktOsoba},
                     {QStringLiteral("ke"), d.FERacunKontaktEmail}});
            }
        }
        // Reads the partner again, whether found, completed or just inserted. This condition looks
        // in both number columns for every scheme, so it can return more rows than the count
        // above. ORDER BY ID makes the choice among several the same each time.
        q.SQL.SetText("SELECT ID, Naziv1 AS NazivPoslovnogPartnera, ObracunPremaNaplacenimNaknadama"
                      " FROM PoslovniPartneri WHERE PorezniBroj = :b OR GLN_broj = :b OR " +
                      bezOznake + " ORDER BY ID");
        q.Parameters.ParamByName(QStringLiteral("b")).SetValue(broj);
        q.Open();
        if (q.IsEmpty())
            return poruka;
    } else {
        // With neither a register row nor a number there is nothing to search by, and the partner
        // fields keep what they held.
        return {};
    }
    if (q.IsEmpty())
        return {};
    pp.FPoslovniPartnerID = q.FieldByName(QStringLiteral("ID")).AsString();
    pp.FNazivPoslovnogPartnera = q.FieldByName(QStringLiteral("NazivPoslovnogPartnera")).AsString();
    pp.FObracunPremaNaplacenimNaknadama =
        q.FieldByName(QStringLiteral("ObracunPremaNaplacenimNaknadama")).AsBoolean();
    // The first row has already been taken as the partner, so this is a notice about where the
    // document goes and not a refusal.
    if (q.RecordCount() > 1)
        return QStringLiteral("Postoji više poslovnih partnera sa istim OIB-om: ") + broj +
               posrednici::kCRLF + QStringLiteral("Knjižit će se na ") + pp.FNazivPoslovnogPartnera;
    return {};
}

// Returns an empty text when the work asked for went through, otherwise the reasons. The record o
// is both input and output: the mapping, the partner search and the insert all read and write it.
QString UveziERacunUKnjige(posrednici::recObradaERacunDatoteke& o, const QString& OIBKupca,
                           const QString& BrojRacuna, const QDateTime& DatumIzdavanja,
                           const QStringList& Tablice, const QString& TablicaKategorije,
                           const QString& PutanjaXML, const QString& XMLTekst, bool Vizualizacija,
                           bool PrikazDodataka, bool PrikazXMLa) {
    QString odgovor;
    // The fields below start afresh for this document. Others, such as the register IDs, the
    // partner, the cost centre, the means of payment and the electronic IDs, are not reset here
    // and keep what the caller put in them.
    o.FOIBKupca = OIBKupca;
    // Both schemes begin as 9934, so without a scheme row in the mapping the identifiers are
    // compared as tax numbers.
    o.FSchemeKupca = QStringLiteral("9934");
    o.FOIBDobavljaca.clear();
    o.FSchemeDobavljaca = QStringLiteral("9934");
    o.FVrstaDokumenta.clear();
    o.FVrstaPoslovnogProcesa.clear();
    o.FBrojRacuna = BrojRacuna;
    o.FPrijenostPorezneObveze = false;
    o.FNaplacenaNaknada = false;
    o.FDatumIzdavanjaRacuna = DatumIzdavanja;
    o.FXMLString = XMLTekst;
    o.FNazivTablicaZaUvozERacuna = Tablice;
    o.FtablicaKategorije = TablicaKategorije.trimmed();
    o.FVizualizacija = Vizualizacija;
    o.FPrikazDodataka = PrikazDodataka;
    o.FPrikazXMLa = PrikazXMLa;
    o.FDatumKnjizenja.clear();
    o.FNoviRedakID.clear();
    o.FTablicaFinancijskoZaglavljeID.clear();
    o.FTablicaObrtniciZaglavljeID.clear();
    o.FFinancijskoStavkaID.clear();
    o.FObrtniciStavkaID.clear();
    o.FxmlLokacijaNazivERacunDatoteke = PutanjaXML.trimmed();

    // If both viewing flags are set, the reader is asked for the attachments. An empty action
    // means a plain import.
    const QString akcija = o.FPrikazDodataka  ? QStringLiteral("attachment")
                           : o.FVizualizacija ? QStringLiteral("vizualizacija")
                                              : QString();
    const QString kategorija = o.FtablicaKategorije;
    // The register row that the reader and the visualisation work with. A category that is not on
    // the incoming side takes the outgoing ID.
    const QString redak =
        ulaznaStrana(kategorija, kategorija) ? o.FFinancijskoUlazniERacuniID : o.FFinancijskoIzlazniERacuniID;
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro = posrednici::radnaOrganizacijaPosrednika();
    QString tekstDokumenta, greskaCitaca, vrsta;
    // Held to the end of the function, because the mapping query and the list of attachments used
    // below belong to the reader.
    std::unique_ptr<TeRacunFis2> citac;
    try {
        // The constructor does the whole reading and fills the last three arguments: the
        // document's text, the reader's error and the kind of document. If it throws, there is no
        // reader to go on with and nothing has been written by this function yet.
        citac = std::make_unique<TeRacunFis2>(c, ro, akcija, kategorija, redak, o.FBrojRacuna,
                                              o.FxmlLokacijaNazivERacunDatoteke, o.FXMLString,
                                              o.FDatumIzdavanjaRacuna, tekstDokumenta, greskaCitaca, vrsta);
    } catch (const std::exception& e) {
        return (posrednici::kCRLF + QStringLiteral("[Obrada datoteke] Nije moguće uvesti XML dokument. ") +
                posrednici::kCRLF + posrednici::kCRLF + QString::fromUtf8(e.what()))
            .trimmed();
    }
    odgovor = greskaCitaca;
    // Text given by the caller has precedence; otherwise the text the reader found is kept. It is
    // what gets stored with the register row and shown in the XML window.
    if (o.FXMLString.isEmpty())
        o.FXMLString = tekstDokumenta;
    const double predznak = vrsta == QLatin1String("CreditNote") ? -1.0 : 1.0;
    // An error reported by the reader ends the work before any partner is created or row written.
    if (!odgovor.trimmed().isEmpty())
        return odgovor.trimmed();

    try {
        ado::TADOQuery& m = *citac->qTempERacun;
        // A viewing call never imports, even if it brings a list of tables. Without mapping rows
        // there is nothing to write either, and the tables are passed over.
        if (!o.FVizualizacija && !o.FPrikazDodataka && m.Active() && !m.IsEmpty() && !Tablice.isEmpty()) {
            const QString oibSubjekta = subjektUvoza(ro).oib;
            for (const QString& tRaw : Tablice) {
                const QString t = tRaw.trimmed();
                // The first table that produces a text ends the list; registers already imported
                // before it stay, since each has its own transaction.
                if (!odgovor.trimmed().isEmpty())
                    break;
                if (JeTablicaKnjigovodstva(t)) {
                    // A posting: the ledger tables of the list together, in one transaction.
                    QMap<QString, QMap<QString, QVariant>> knjige;
                    QStringList redom;
                    // Collects the ledger tables from the whole list, wherever they stand, and
                    // keeps their order in redom. Each gets its own set of column values from a
                    // separate pass over the mapping.
                    for (const QString& k : Tablice)
                        if (JeTablicaKnjigovodstva(k.trimmed())) {
                            redom << k.trimmed();
                            primijeniMapiranje(o, m, k.trimmed(), predznak, oibSubjekta, knjige[k.trimmed()]);
                        }
                    odgovor += ProknjiziERacun(o, redom, knjige);
                    // Leaves the loop over the list, so the ledger tables are not posted a second
                    // time. A register standing later in the list is not reached.
                    break;
                }
                if (!jeRegistar(t)) {
                    odgovor += posrednici::kCRLF + QStringLiteral("[") + t +
                               QStringLiteral(
                                   "] Knjiženje eRačuna u knjige nije dostupno u ovoj verziji programa. ");
                    break;
                }
                // The folder of the e-invoice files of the register.
                const bool izlazni = t == kIzlazniRegistar;
                QString mapa =
                    framework::Skalar(c,
                                      QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = :id")
                                          .arg(izlazni ? QStringLiteral("ERacunPutanjaDoIRA")
                                                       : QStringLiteral("ERacunPutanjaDoURA")),
                                      {{QStringLiteral("id"), ro}})
                        .toString()
                        .trimmed();
                // Without a folder of its own the entity uses one under the program's data folder.
                // A given folder gets a closing slash if it has none, "/racuni/ura" becoming
                // "/racuni/ura/", so that a file name can be joined to it directly.
                if (mapa.isEmpty())
                    mapa = shell::PutanjaPodataka() +
                           (izlazni ? QStringLiteral("eRacun_IRA/") : QStringLiteral("eRacun_URA/"));
                else if (!mapa.endsWith(QLatin1Char('/')) && !mapa.endsWith(QLatin1Char('\\')))
                    mapa += QLatin1Char('/');
                o.defERacunPutanjaURAIRADatoteke = mapa;

                QMap<QString, QVariant> stupci;
                // Runs before the transaction, since it changes only memory. An amount that cannot
                // be read therefore ends the import before the lock is taken or a partner is made.
                primijeniMapiranje(o, m, t, predznak, oibSubjekta, stupci);
                // A refused document leaves nothing behind, not even the partner made for it.
                struct Odbijen {};
                // Odbijen is thrown only to make UTransakciji roll back; the reason is already in
                // odgovor, which lives outside the transaction.
                try {
                    framework::UTransakciji(c, [&] {
                        // Two workstations importing one document: the second waits and then
                        // finds the first one's row.
                        framework::Zakljucaj(c, QStringLiteral("eRacunUvoz:") + t + QLatin1Char(':') + ro +
                                                    QLatin1Char(':') + o.FBrojRacuna.trimmed());
                        // Has to follow the lock and precede the check: the lock keeps a second
                        // import of this document from creating the partner as well, and the check
                        // needs its ID. The lock key uses the invoice number because the partner
                        // is not known when it is taken.
                        const QString porukaPartnera = PronadjiIliDodajPoslovnogPartnera(o);
                        odgovor = ProvjeriERacunPrijeUvoza(o, t);
                        // A document left without its partner says why first.
                        if (o.FPoslovniPartner.FPoslovniPartnerID.isEmpty() && !porukaPartnera.isEmpty())
                            odgovor = porukaPartnera + posrednici::kCRLF + odgovor;
                        // Returning normally would let the transaction stand with a newly made
                        // partner in it; only an exception undoes that.
                        if (!odgovor.trimmed().isEmpty())
                            throw Odbijen{};
                        // The check has passed and a partner is set, so the text can only be a
                        // notice and the import goes on.
                        if (!porukaPartnera.isEmpty())
                            framework::ShowMessage(porukaPartnera);
                        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                        QString posrednik;
                        QString naziv = posrednici::DohvatiNazivPosrednika();
                        // The lookup below goes by the hyphenated spelling, so the name with an
                        // underscore is changed first.
                        if (naziv == QLatin1String("Moj_eRacun"))
                            naziv = QStringLiteral("Moj-eRacun");
                        if (!naziv.isEmpty())
                            posrednik =
                                framework::Skalar(
                                    c,
                                    QStringLiteral(
                                        "SELECT ID FROM PosredniciZaERacune WHERE Naziv = :n LIMIT 1"),
                                    {{QStringLiteral("n"), naziv}})
                                    .toString();
                        // The column DatumIsporuke is filled from the posting date in the record,
                        // not from the mapped column of that name. An empty or unreadable date is
                        // stored as NULL.
                        const QDateTime isporuka = datumIzTeksta(o.FDatumKnjizenja);
                        ado::TADOQuery u;
                        u.SetConnection(&c);
                        // t has passed jeRegistar by now, so it is one of the two constant names
                        // when it is put into the statement.
                        u.SQL.SetText(
                            QStringLiteral(
                                "INSERT INTO %1 (ID, eRacunPosrednikElectronicId, eRacunDravikElectronicId, "
                                "Datum,"
                                " IznosRacuna, PoslovniPartnerNaziv, PoslovniPartnerID, BrojRacuna, "
                                "NazivDatoteke,"
                                " RadnaOrganizacijaID, PosrednikZaSlanjeERacunaID, Napomena, Odbijeno, "
                                "Likvidirano,"
                                " DatumLikvidacije, NaplacenaNaknada, PrijenostPorezneObveze, "
                                "eVrstaDokumenta,"
                                " PoslovniProces, NacinPlacanja, MjestoTroska, DatumIsporuke) VALUES (:id, "
                                ":eid, "
                                ":did,"
                                " :datum, :iznos, :pnaziv, :pid, :broj, :datoteka, :ro, :posrednik, "
                                ":napomena,"
                                " :odbijeno, :likvidirano, :datumlik, :nn, :ppo, :vrsta, :proces, :np, :mt, "
                                ":isporuka)")
                                .arg(t));
                        auto par = [&u](const char* ime, const QVariant& v) {
                            u.Parameters.ParamByName(QString::fromLatin1(ime)).SetValue(v);
                        };
                        // An invalid QVariant is stored as NULL, so a missing text does not end up
                        // as an empty string.
                        auto tekstIliNull = [](const QString& s) {
                            return s.isEmpty() ? QVariant() : QVariant(s);
                        };
                        par("id", id);
                        par("eid", tekstIliNull(o.FeRacunPosrednikElectronicId));
                        par("did", tekstIliNull(o.FeRacunDravikElectronicId));
                        // The mapped column comes first and the issue date in the record is the
                        // fallback. The amount on the next line has no fallback: without a mapped
                        // value it is NULL, not zero.
                        par("datum", stupci.value(QStringLiteral("Datum"), o.FDatumIzdavanjaRacuna));
                        par("iznos", stupci.value(QStringLiteral("IznosRacuna")));
                        par("pnaziv", o.FPoslovniPartner.FNazivPoslovnogPartnera);
                        par("pid", o.FPoslovniPartner.FPoslovniPartnerID);
                        // Trimmed the same way as in the lock key and in the duplicate check, so
                        // that the next import of this document finds the row.
                        par("broj", o.FBrojRacuna.trimmed());
                        par("datoteka",
                            tekstIliNull(QFileInfo(o.FxmlLokacijaNazivERacunDatoteke).fileName().left(50)));
                        par("ro", ro);
                        par("posrednik", tekstIliNull(posrednik));
                        par("napomena", tekstIliNull(o.FNapomena));
                        par("odbijeno", o.FOdbijeno ? 1 : 0);
                        par("likvidirano", o.FLikvidirano ? 1 : 0);
                        // The date is written only for a document marked as settled that also has
                        // a valid date.
                        par("datumlik", o.FLikvidirano && o.FDatumLikvidacije.isValid()
                                            ? QVariant(o.FDatumLikvidacije)
                                            : QVariant());
                        par("nn", o.FNaplacenaNaknada ? 1 : 0);
                        par("ppo", o.FPrijenostPorezneObveze ? 1 : 0);
                        par("vrsta", tekstIliNull(o.FVrstaDokumenta));
                        par("proces", tekstIliNull(o.FVrstaPoslovnogProcesa));
                        par("np", tekstIliNull(o.FNacinPlacanja));
                        par("mt", tekstIliNull(o.FMjestoTroska));
                        par("isporuka", isporuka.isValid() ? QVariant(isporuka) : QVariant());
                        u.ExecSQL();
                        // Comes after the insert and inside the transaction, so an exception here
                        // takes the new row back too.
                        SpremiXMLUERacun(t, id, o.FXMLString, false);
                        // The IDs are set after both writes. With a register ID in the record, a
                        // later call of PronadjiIliDodajPoslovnogPartnera takes the partner from
                        // that row instead of searching by number.
                        o.FNoviRedakID = id;
                        if (izlazni)
                            o.FFinancijskoIzlazniERacuniID = id;
                        else
                            o.FFinancijskoUlazniERacuniID = id;
                    });
                } catch (const Odbijen&) {
                    // A partner made in the rolled back transaction is no more.
                    o.FPoslovniPartner.FPoslovniPartnerID.clear();
                }
            }
        }
        // Shows the row chosen at the start from the caller's register ID.
        if (o.FVizualizacija)
            PrikaziVizualizacijuERacuna(redak, kategorija);
        if (o.FPrikazDodataka) {
            // The attachments of the last document shown give way to this one's.
            QDir(MapaPrilogaERacuna()).removeRecursively();
            // With an electronic ID the attachments are shown through the intermediary, and those
            // found by the reader are not used.
            if (!o.FeRacunDravikElectronicId.trimmed().isEmpty()) {
                PrikaziPrilogeKodPosrednika(o.FeRacunDravikElectronicId.trimmed());
            } else if (citac->DodaciERacunaStr64.isEmpty()) {
                odgovor += posrednici::kCRLF + QString::fromUtf8("eRačun ne sadrži priloge.");
            } else {
                // Every attachment is tried; a text returned for one is added to the answer and
                // the loop goes on with the next.
                for (int i = 0; i < citac->DodaciERacunaStr64.size(); ++i) {
                    const QString p = PrikaziDodatakERacuna(i, citac->DodaciERacunaStr64.at(i));
                    if (!p.isEmpty())
                        odgovor += posrednici::kCRLF + p;
                }
            }
        }
        // Independent of the other flags, so the XML can also be shown after an import, or after a
        // refusal that did not return early.
        if (o.FPrikazXMLa)
            prikaziXMLERacuna(o.FXMLString);
    } catch (const ado::EDatabaseError& e) {
        const QString tekst = QString::fromUtf8(e.what());
        // A rule of the database (the posting period, a held document) says its own reason.
        if (e.sqlState() == QLatin1String("P0001"))
            odgovor += posrednici::kCRLF + e.message();
        else if (e.category() == ado::ErrorCategory::UniqueViolation)
            odgovor += posrednici::kCRLF +
                       QStringLiteral("[Violation of UNIQUE KEY] Nije moguće uvesti dokument sa unesenim "
                                      "parametrima. Provjerite vrijednosti. ");
        else
            odgovor += posrednici::kCRLF + QStringLiteral("Greška u bazi. ") + posrednici::kCRLF +
                       posrednici::kCRLF + tekst;
    } catch (const std::exception& e) {
        // Adds to the answer instead of replacing it, so texts gathered before the failure are
        // kept. An amount that primijeniMapiranje cannot read ends up here.
        odgovor += posrednici::kCRLF + QStringLiteral("[Obrada datoteke] Nije moguće uvesti XML dokument. ") +
                   posrednici::kCRLF + posrednici::kCRLF + QString::fromUtf8(e.what());
    }
    // The reader's own message is shown directly and is not part of the returned text, so it can
    // appear although the answer is empty.
    if (!citac->strERacunError.trimmed().isEmpty())
        framework::ShowMessage(citac->strERacunError);
    // Most texts begin with a line break for joining; trimming removes the first one and leaves an
    // empty answer truly empty.
    return odgovor.trimmed();
}

namespace {

// The intermediaries' clients import the documents they fetch through this import.
[[maybe_unused]] const bool kUvozERacunaPostavljen =
    (posrednici::PostaviUvozERacuna(&UveziERacunUKnjige), true);

} // namespace

} // namespace einvoice::razmjena
