/*
 * Maps one-letter posting statuses to rows of the StatusiKnjizenja table, writes them onto
 * document headers and answers which status changes are allowed. PostaviStatus first gets the
 * row's ID from IDStatusa, which adds or renames the row to match the built-in list, and then
 * updates the header in a transaction. Database errors from these steps are rethrown as
 * EStatusKnjizenja with the stage that failed. The rules at the end work on the letter alone and
 * need no database; an empty letter stands for a document without a status.
 */
#include "framework/StatusKnjizenja.h"

#include "framework/FormHelpers.h"
#include "framework/NumberText.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QStringList>
#include <QUuid>

#include <stdexcept>

namespace framework {

namespace {

// Each entry holds the letter, the name, a colour, whether the document may still be changed, and
// the refusal text, left empty where changes are allowed. The letters marked false are the same
// five that Drzi() lists, so a change to one needs the other. Changing a name here makes IDStatusa
// rename the stored row at its next use.
const StatusKnjizenja kStatusiKnjizenja[] = {
    {'K', "Knjižen u financijsko knjigovodstvo", QColor(198, 215, 255), false,
     "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo."},
    {'Z', "Zaključen dokument", QColor(198, 255, 199), false,
     "Dokument se ne može mijenjati jer je zaključen."},
    {'F', "Fakturiran dokument", QColor(128, 255, 255), false,
     "Dokument se ne može mijenjati jer je fakturiran."},
    {'O', "Obrađeni dokument", QColor(255, 219, 113), false, "Dokument se ne može mijenjati jer je obrađen."},
    {'A', "Automatski generirana temeljnica", QColor(204, 255, 255), false,
     "Dokument se ne može mijenjati jer je automatski generirana temeljnica."},
    {'R', "Rezerviran dokument", QColor(255, 252, 198), true, ""},
    {'S', "Storniran dokument", QColor(255, 198, 198), true, ""},
    {'P', "Programski generiran dokument", QColor(255, 187, 113), true, ""},
    {'G', "Predmet u garanciji", QColor(255, 187, 113), true, ""},
    {'X', "Neisplativo", QColor(255, 192, 255), true, ""},
};

// What a user who may not write the code table is told of a status it lacks or names otherwise.
QString PorukaSifarnika(const QString& oznaka, const QString& naziv, const QString& zapisan, bool nema) {
    const QString status = QStringLiteral("Status knjiženja „%1“ (%2)").arg(oznaka, naziv);
    return (nema ? status + QStringLiteral(" nema u šifarniku statusa knjiženja.")
                 : status +
                       QStringLiteral(" u šifarniku statusa knjiženja je preimenovan u „%1“.").arg(zapisan)) +
           QStringLiteral(" Program ga treba onakvog kakav je isporučen, a šifarnik statusa ispravlja samo "
                          "administrator (korisnik s pravom „Ažuriranje važnih matičnih i fiskalnih "
                          "podataka“): čim on postavi taj status nekom dokumentu, program upiše status kakav "
                          "je isporučen.");
}

// Ignores case, and an empty letter matches none.
bool je(const QString& oznaka, const char* jedno) {
    return oznaka.compare(QLatin1String(jedno), Qt::CaseInsensitive) == 0;
}

} // namespace

// Compares with case, so "k" finds nothing here; ZabranaPromjene converts to upper case first. The
// pointer refers to the static table and must not be deleted.
const StatusKnjizenja* StatusPoOznaci(const QString& oznaka) {
    if (oznaka.size() != 1)
        return nullptr;
    for (const StatusKnjizenja& s : kStatusiKnjizenja)
        if (s.oznaka == oznaka[0])
            return &s;
    return nullptr;
}

// An empty letter returns an empty ID without touching the database, while an unknown one throws
// before the transaction starts.
QString StatusiKnjizenja::IDStatusa(const QString& oznaka) {
    if (oznaka.isEmpty())
        return {};
    const StatusKnjizenja* s = StatusPoOznaci(oznaka);
    if (!s)
        throw std::invalid_argument("Unknown posting status letter");
    const QString naziv = QString::fromUtf8(s->naziv);
    // Two connections adding the same letter at once wait for each other.
    QString id;
    UTransakciji(conn_, [&] {
        ado::TADOQuery q(nullptr, QStringLiteral("qStatusiKnjizenja"));
        q.SetConnection(&conn_);
        try {
            // The lock must precede the SELECT: taken after it, two connections could both find no
            // row and both insert one.
            Zakljucaj(conn_, QStringLiteral("statusiknjizenja|") + oznaka);
            q.SQL.SetText(
                QStringLiteral("SELECT ID, Oznaka, Naziv FROM StatusiKnjizenja WHERE Oznaka = :Oznaka"));
            q.Parameters.ParamByName(QStringLiteral("Oznaka")).SetValue(oznaka);
            q.Open();
        } catch (const ado::EDatabaseError& e) {
            throw EStatusKnjizenja(EStatusKnjizenja::Dohvat, e.message());
        }
        const bool nema = q.IsEmpty();
        if (!nema)
            id = q.FieldByName(QStringLiteral("ID")).AsString();
        const QString zapisan = nema ? QString() : q.FieldByName(QStringLiteral("Naziv")).AsString();
        // Leaves only the lambda; the ID already read is still returned below.
        if (!nema && zapisan == naziv)
            return;
        bool smije = false;
        try {
            // Asked only once a write proves necessary, so a user without these rights can still
            // use a status whose row is already right. Both privileges are required, whether the
            // row is to be added or renamed.
            smije = Skalar(conn_, QStringLiteral(
                                      "SELECT CASE WHEN has_table_privilege('statusiknjizenja', 'INSERT') "
                                      "AND has_table_privilege('statusiknjizenja', 'UPDATE') THEN 1 "
                                      "ELSE 0 END"))
                        .toInt() == 1;
        } catch (const ado::EDatabaseError& e) {
            throw EStatusKnjizenja(EStatusKnjizenja::Dohvat, e.message());
        }
        if (!smije)
            throw EStatusKnjizenja(EStatusKnjizenja::Sifarnik, PorukaSifarnika(oznaka, naziv, zapisan, nema));
        if (nema) {
            // Assigned to the captured variable, so the new row's ID is also the function's
            // result.
            id = NoviGUID();
            try {
                Izvrsi(conn_,
                       QStringLiteral(
                           "INSERT INTO StatusiKnjizenja (ID, Oznaka, Naziv) VALUES (:ID, :Oznaka, :Naziv)"),
                       {{QStringLiteral("ID"), id},
                        {QStringLiteral("Oznaka"), oznaka},
                        {QStringLiteral("Naziv"), naziv}});
            } catch (const ado::EDatabaseError& e) {
                throw EStatusKnjizenja(EStatusKnjizenja::Dodavanje, e.message());
            }
        } else {
            try {
                Izvrsi(conn_, QStringLiteral("UPDATE StatusiKnjizenja SET Naziv = :Naziv WHERE ID = :ID"),
                       {{QStringLiteral("ID"), id}, {QStringLiteral("Naziv"), naziv}});
            } catch (const ado::EDatabaseError& e) {
                throw EStatusKnjizenja(EStatusKnjizenja::Azuriranje, e.message());
            }
        }
    });
    return id;
}

// The inner join finds no row for a header without a status, so the answer is then empty, as it is
// for an empty ID.
QString StatusiKnjizenja::OznakaZaglavlja(const QString& tablica, const QString& id) {
    if (id.isEmpty())
        return {};
    return Skalar(conn_,
                  QStringLiteral(
                      "SELECT s.Oznaka FROM %1 z JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
                      "WHERE z.ID = :ID")
                      .arg(Identifikator(tablica)),
                  {{QStringLiteral("ID"), id}})
        .toString()
        .toUpper();
}

bool StatusiKnjizenja::PostaviStatus(const QString& tablica, const QString& id, const QString& oznaka) {
    Identifikator(tablica);
    if (id.isEmpty())
        return false;
    // Resolved before the header's transaction and outside its try block, so a failure here keeps
    // its own stage instead of being reported as Zaglavlje. An empty letter gives an empty ID,
    // which is written below as null and clears the status.
    const QString status = IDStatusa(oznaka);
    bool postavljen = false;
    try {
        UTransakciji(conn_, [&] {
            // Needed only for this table and a letter that does not hold the document: "R" or an
            // empty letter opens the path, "Z" does not. It must happen in the same transaction as
            // the UPDATE, since OtvoriPutStatusa throws outside one.
            if (tablica.compare(QLatin1String("FakturiranjeZaglavlja"), Qt::CaseInsensitive) == 0 &&
                !Drzi(oznaka))
                OtvoriPutStatusa(id);
            // No affected row means that no header has this ID, and the result is false.
            postavljen =
                Izvrsi(conn_,
                       QStringLiteral("UPDATE %1 SET StatusKnjizenjaID = :S WHERE ID = :ID").arg(tablica),
                       {{QStringLiteral("ID"), id},
                        {QStringLiteral("S"), status.isEmpty() ? QVariant() : status}}) > 0;
        });
    } catch (const ado::EDatabaseError& e) {
        throw EStatusKnjizenja(EStatusKnjizenja::Zaglavlje, e.message());
    }
    return postavljen;
}

bool StatusiKnjizenja::OtvoriPutStatusa(const QString& zaglavljeID) {
    if (!conn_.InTransaction())
        throw std::logic_error("The path of the status control is opened inside a transaction");
    // Text that is not a UUID parses to a null one and is refused before any SQL runs.
    const QUuid kljuc = QUuid::fromString(zaglavljeID.trimmed());
    if (kljuc.isNull())
        throw std::invalid_argument("The path of the status control is opened for a document key");
    // The parameter is a PostgreSQL array literal with one element; its braces belong to the
    // array, so the UUID is written without its own.
    return Skalar(conn_,
                  QStringLiteral("SELECT CASE WHEN welmo_putevi.OtvoriPut('status_dokumenta', "
                                 "CAST(:ID AS uuid[])) THEN 1 ELSE 0 END"),
                  {{QStringLiteral("ID"), QStringLiteral("{%1}").arg(kljuc.toString(QUuid::WithoutBraces))}})
               .toInt() == 1;
}

bool StatusiKnjizenja::Drzi(const QString& oznaka) {
    return je(oznaka, "Z") || je(oznaka, "K") || je(oznaka, "O") || je(oznaka, "F") || je(oznaka, "A");
}

bool StatusiKnjizenja::MozeZakljuciti(const QString& oznaka) {
    return oznaka.isEmpty() || je(oznaka, "R");
}

bool StatusiKnjizenja::MozeRezervirati(const QString& oznaka) {
    return oznaka.isEmpty();
}

bool StatusiKnjizenja::MozePreuzeti(const QString& oznaka) {
    return je(oznaka, "R");
}

// Refuses only "K", so an empty letter passes too.
bool StatusiKnjizenja::MozePonistiti(const QString& oznaka) {
    return !je(oznaka, "K");
}

// "S" is not among the accepted letters, so a document already marked with it is refused.
bool StatusiKnjizenja::MozeStornirati(const QString& oznaka) {
    return oznaka.isEmpty() || je(oznaka, "Z") || je(oznaka, "K") || je(oznaka, "R");
}

// An unknown or empty letter finds no entry and forbids nothing: "k" gives the text of "K", "R"
// gives an empty string.
QString StatusiKnjizenja::ZabranaPromjene(const QString& oznaka) {
    const StatusKnjizenja* s = StatusPoOznaci(oznaka.toUpper());
    return s && !s->promjenaDozvoljena ? QString::fromUtf8(s->poruka) : QString();
}

// Each amount is rounded before the addition: 10.004 and 5.004 give 10.00 + 5.00 = 15.00, whereas
// rounding only their sum, 15.008, would give 15.01.
double StatusiKnjizenja::NajveciStornoPredujma(double predujmovi, double iznos) {
    return RoundTo(2, RoundTo(2, predujmovi) + RoundTo(2, iznos));
}

// The class name must match exactly, including case; "Inventura" is in both lists and so passes in
// either direction.
bool StatusiKnjizenja::KlasaZaPreracun(bool ulazni, const QString& klasa) {
    static const QStringList ulazne{"Primke proizvodnje", "Prijemni list", "Primke po prodajnoj cijeni",
                                    "Inventura"};
    static const QStringList izlazne{"Računi", "Gotovinski računi", "Prodaja", "Inventura"};
    return (ulazni ? ulazne : izlazne).contains(klasa);
}

} // namespace framework
