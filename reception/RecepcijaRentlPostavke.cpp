/*
 * Lists Rentl bookings in a dialog for the user to choose from, and writes a fetched booking into
 * the reception's guest rows. Pripremi must succeed first, because it creates the temporary table
 * that the listing run fills and Grid reads back, all on one connection. Confirming collects the
 * chosen booking numbers in brojeviRezervacijaList, then closes the query and drops the table. The
 * import is separate from the dialog's widgets: UveziRezervacije settles the room, unit, service,
 * currency and rate before writing, then deletes, updates and inserts the booking's rows in one
 * transaction. Its outcome, errors included, comes back as text for the user.
 */
#include "reception/RecepcijaRentlPostavke.h"

#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/Tablice.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/rtl/SqlLiteral.h"
#include "reception/Prijave.h"
#include "reception/Rezervacije.h"
#include "shell/CommonForms.h"
#include "shell/CommonSql.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeZone>
#include <QUrl>
#include <QVBoxLayout>

namespace reception {

namespace {

// A Unix time in seconds (UTC) as that moment's UTC date and time; none for a text that is no number.
std::optional<QDateTime> unixVrijeme(const QString& tekst) {
    // A text that is no whole number gives nullopt and not 1970, so callers choose their own
    // fallback. Negative values are valid and lie before 1970: "-86400" becomes 1969-12-31 00:00.
    bool ok = false;
    const qint64 s = tekst.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(s, Qt::UTC);
    // Rebuilding the value from its date and time drops the UTC mark but keeps the clock reading,
    // so no later conversion to local time can move it to another day. "86400" gives 1970-01-02
    // 00:00 whatever the computer's time zone.
    return QDateTime(utc.date(), utc.time());
}

// An unreadable time becomes a null that still carries the date-time type, so a bound parameter
// keeps its type when the value is missing.
QVariant vrijemeIli(const QString& tekst) {
    const auto v = unixVrijeme(tekst);
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::QDateTime));
}

// Text that is no number counts as 0. The isfinite test is needed besides ok, because Qt also
// reads "nan" and "inf" as valid doubles and neither may reach a price or a discount.
double rentlBroj(const QString& tekst) {
    bool ok = false;
    const double d = tekst.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// The listing's date of a Unix time: the local date of that moment, as an SQL date.
QString datumListe(const QString& tekst) {
    // The result is spliced into the statement's text and not bound, so an unreadable time has to
    // come back as the bare word null, without quotes. The local date can differ from the UTC one
    // that unixVrijeme gives: 23:30 UTC is already the next day in a zone one hour ahead.
    bool ok = false;
    const qint64 s = tekst.trimmed().toLongLong(&ok);
    if (!ok)
        return QStringLiteral("null");
    return shell::SQLDatum(QDateTime::fromSecsSinceEpoch(s, Qt::UTC).toLocalTime().date());
}

QString nazivSobe(ado::TADOConnection& conn, const QString& soba) {
    return framework::Skalar(
               conn, QStringLiteral("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:s AS uuid)"),
               {{QStringLiteral("s"), soba}})
        .toString();
}

// One person of a booking as the import handles him, the holder and a further guest alike. The
// birth date stays the raw Unix-time text until the row is inserted, and postotak is the
// percentage of the accommodation price that his row pays.
struct RentlOsoba {
    QString id, naziv, rodjen;
    int postotak;
};

} // namespace

// Splits at the first space and returns the first name before the surname: "Ana Marija Horvat"
// gives "Ana" and "Marija Horvat". A name without a space is taken as a surname with an empty
// first name, so "Horvat" gives "" and "Horvat".
std::pair<QString, QString> ImeIPrezimeRentl(const QString& naziv) {
    const qsizetype razmak = naziv.indexOf(QLatin1Char(' '));
    if (razmak < 0)
        return {QString(), naziv.trimmed()};
    return {naziv.left(razmak).trimmed(), naziv.mid(razmak + 1).trimmed()};
}

// Replaces the working table's content with the fetched bookings in a single multi-row INSERT. The
// table must already exist on this connection. An empty list returns at once, since VALUES without
// a row is not valid SQL.
void NapuniRadnuTablicuRentl(ado::TADOConnection& conn, const rentl::TReservationsList& rezervacije) {
    if (rezervacije.isEmpty())
        return;
    QStringList redovi;
    for (const rentl::TReservations& r : rezervacije)
        redovi << QStringLiteral("(gen_random_uuid(), %1, %2, %3, %4, %5)")
                      .arg(rtl::QuotedStr(r.id), rtl::QuotedStr(r.unitName), rtl::QuotedStr(r.guestName),
                           datumListe(r.arrivalDate), datumListe(r.departureDate));
    // The values stand in the order of the column list, and ID is generated here because Rentl's
    // own number goes into KontaktWebOznaka. Texts pass through QuotedStr since they become part
    // of the statement, so a name such as O'Brien does not end its literal early.
    const QString naredba =
        QStringLiteral("INSERT INTO _tempRecepcijaRentlPostavke (ID, KontaktWebOznaka, unitName,"
                       " guestName, BoravakOdDatuma, BoravakDoDatuma) VALUES\r\n") +
        redovi.join(QStringLiteral(",\r\n"));
    try {
        // Deleting and inserting belong to one transaction, so a failed insert leaves the former
        // listing in place and not an empty table.
        framework::UTransakciji(conn, [&] {
            conn.Execute(QStringLiteral("DELETE FROM _tempRecepcijaRentlPostavke"));
            conn.Execute(naredba);
        });
    } catch (const std::exception&) {
        framework::ShowMessage(QStringLiteral("Nije moguće upisati tekući red u privremenu tablicu\r\n") +
                               naredba);
        // The user has already been shown the reason together with the statement, so the original
        // error is replaced by EAbort, which stops the caller before it refreshes the grid.
        throw framework::EAbort();
    }
}

// Imports one booking: the first element of the list, with gosti as its further guests. Checks
// that can refuse the booking come before the transaction, so such a refusal has written nothing.
// Standard exceptions are caught inside and returned as text, so a caller learns of a failure from
// the returned message and not from a throw.
QString
rentl::TReservationDetailsList::UveziRezervacije(ado::TADOConnection& conn,
                                                 const TReservationDetails_additionalGuestsList& gosti,
                                                 const OkolinaUvoza& okolina) const {
    if (isEmpty())
        return QStringLiteral("Uvoz je završen.");
    const TReservationDetails& r = first();
    try {
        const QString soba =
            framework::Skalar(
                conn,
                QStringLiteral("SELECT CAST(ID AS text) FROM PoslovniPartneri WHERE PartnerWebOznaka = :u"
                               " ORDER BY Naziv1, ID LIMIT 1"),
                {{QStringLiteral("u"), r.unitsId.trimmed()}})
                .toString();
        // The unit's number is tested as well as the room, because an empty number could match a
        // room whose PartnerWebOznaka is empty, and the guests would then be written into that
        // room.
        if (soba.isEmpty() || r.unitsId.trimmed().isEmpty())
            return QStringLiteral("Uvoz je završen.");
        // Rentl's total is the price of the whole booking, and every row of it carries that price: the
        // holder's row pays it, each further guest (marked "N" or "Y" at Rentl alike) pays no share, so
        // the booking is billed once at its booked price.
        QList<RentlOsoba> osobe{{r.holder.id, r.holder.name, r.holder.dateOfBirth, 100}};
        // The holder stays first with the whole price and the others follow with 0. A booking of
        // 300 euro with two further guests carries 300 on three rows, with shares of 100, 0 and 0
        // percent, so it still adds up to 300.
        for (const TReservationDetails_additionalGuests& g : gosti)
            osobe.append({g.id, g.name, g.dateOfBirth, 0});
        const QDate danas = QDate::currentDate();
        // The booking's business unit: the entity's default sales unit, else the one unit that is the
        // booking's property at Rentl ("Web API oznaka:"). Its rows need the unit and its accommodation
        // service for Rentl: a booking with neither is refused, naming where each is set.
        const QString objekt = r.propertiesId.trimmed();
        QString jedinica = okolina.poslovnaJedinicaID;
        // The fallback runs when the entity has no default unit and both the property and the
        // entity are known. The CASE yields a unit when exactly one matches: two units marked with
        // the same property give null, hence an empty key, so the choice is never made at random.
        if (jedinica.isEmpty() && !objekt.isEmpty() && !okolina.radnaOrganizacijaID.isEmpty())
            jedinica =
                framework::Skalar(
                    conn,
                    QStringLiteral("SELECT CASE WHEN count(*) = 1 THEN min(CAST(ID AS text)) "
                                   "END FROM FakturiranjePoslovneJedinice WHERE "
                                   "trim(WebOznaka) = :p AND RadnaOrganizacijaID = "
                                   "CAST(:ro AS uuid)"),
                    {{QStringLiteral("p"), objekt}, {QStringLiteral("ro"), okolina.radnaOrganizacijaID}})
                    .toString();
        // An empty status or "1" is treated as an active booking here, and anything else as
        // cancelled. A cancelled booking may go on without a unit, because it only removes rows
        // and inserts none.
        if (jedinica.isEmpty() && (r.status.trimmed().isEmpty() || r.status.trimmed() == QLatin1String("1")))
            throw std::runtime_error(
                QStringLiteral("Rezervacija %1: nije poznata poslovna jedinica Rentl objekta \"%2\". Upišite "
                               "tu oznaku u polje \"Web API oznaka:\" poslovne jedinice (Poslovne jedinice, "
                               "stranica \"Općenito\") ili odaberite inicijalnu poslovnu jedinicu prodaje "
                               "poslovnog subjekta (Poslovni subjekti, stranica \"Prodaja\").")
                    .arg(r.id.trimmed(), objekt)
                    .toStdString());
        QString oznakaJedinice;
        if (!jedinica.isEmpty()) {
            ado::TADOQuery j;
            j.SetConnection(&conn);
            j.SQL.SetText(QStringLiteral("SELECT Oznaka, Naziv, CAST(RentlioVrstaUslugeID AS text) AS Usluga "
                                         "FROM FakturiranjePoslovneJedinice WHERE ID = CAST(:j AS uuid)"));
            j.Parameters.ParamByName(QStringLiteral("j")).SetValue(jedinica);
            j.Open();
            oznakaJedinice = j.FieldByName(QStringLiteral("Oznaka")).AsString();
            // The insert copies RentlioVrstaUslugeID from the unit, so a unit without it would
            // give guest rows with no accommodation service. As with the unit itself, a cancelled
            // booking is let through.
            if (j.FieldByName(QStringLiteral("Usluga")).AsString().isEmpty() &&
                (r.status.trimmed().isEmpty() || r.status.trimmed() == QLatin1String("1")))
                throw std::runtime_error(
                    QStringLiteral("Rezervacija %1: poslovna jedinica \"%2\" nema odabranu uslugu smještaja "
                                   "iz Rentla (Poslovne jedinice, stranica \"Ostalo\", polje \"Usluga "
                                   "smještaja iz Rentla:\").")
                        .arg(r.id.trimmed(), j.FieldByName(QStringLiteral("Naziv")).AsString())
                        .toStdString());
        }
        // Joins the unit's mark, the year of the import day and Rentl's number: unit "A", 2024 and
        // booking 123 give "A-2024-123". It is used for newly inserted rows; the update of
        // existing rows leaves their Rezervacija as it is.
        const QString rezervacija =
            oznakaJedinice + "-" + QString::number(danas.year()) + "-" + r.id.trimmed();
        const double cijena = rentlBroj(r.totalCost);
        // Rentl prices a booking in euro: its home-currency price is at the euro's rate on the day
        // it was booked (its arrival when Rentl gives no booking time, else today), and a booking
        // without such a rate is refused, naming the currency and the day (a cancelled one needs none).
        const QString stanje = r.status.trimmed();
        // Both stay empty for a cancelled booking. That is harmless to the statements that cast
        // them to uuid and numeric, because the transaction returns from its cancelled branch
        // before it reaches those.
        QString valuta, tecaj;
        if (stanje.isEmpty() || stanje == QLatin1String("1")) {
            valuta = framework::Skalar(conn, QStringLiteral("SELECT CAST(ID AS text) FROM FakturiranjeValute "
                                                            "WHERE upper(TroslovnaOznaka) = 'EUR' ORDER BY "
                                                            "Naziv, ID LIMIT 1"))
                         .toString();
            if (valuta.isEmpty())
                throw std::runtime_error(
                    QStringLiteral(
                        "Rezervacija %1: u šifarniku valuta nema eura (EUR), valute cijena iz Rentla.")
                        .arg(r.id.trimmed())
                        .toStdString());
            // The day is chosen in steps: the booking time, else the arrival, else today. The date
            // is the UTC one, as unixVrijeme returns it, and the refusal message names this same
            // day so the user knows which rate to enter.
            const QDate danCijene =
                unixVrijeme(r.bookedAt)
                    .value_or(unixVrijeme(r.arrivalDate).value_or(QDateTime(danas, QTime())))
                    .date();
            const std::optional<double> tecajValute = TecajValuteNaDan(conn, valuta, danCijene);
            if (!tecajValute)
                throw std::runtime_error((QStringLiteral("Rezervacija %1: ").arg(r.id.trimmed()) +
                                          PorukaBezTecaja(QStringLiteral("EUR"), danCijene))
                                             .toStdString());
            // The rate travels as text with six decimals and is cast to numeric in SQL, so the
            // multiplication is done in decimal arithmetic: 7.5345 is sent as "7.534500".
            tecaj = QString::number(*tecajValute, 'f', 6);
        }
        // The rows of the reservation still open to a change: neither at eVisitor, checked out nor billed.
        const QString otvoreni =
            QStringLiteral(" KontaktWebOznaka = :r AND eVisitorID IS NULL AND coalesce(Odjavljen, 0) = 0"
                           " AND RacunSmjestajStavkaID IS NULL AND RacunPristojbaStavkaID IS NULL AND "
                           "RacunPredujamStavkaID IS NULL");
        QString ishod = QStringLiteral("Uvoz je završen.");
        // The whole reservation is one transaction: a refused guest leaves none of its new rows.
        framework::UTransakciji(conn, [&] {
            // The reservation's key is taken before its rows are read or changed, and the guest
            // book's key later. Code that needs both should keep this order, since taking them the
            // other way round invites a deadlock.
            framework::Zakljucaj(conn, QStringLiteral("Rentl:") + r.id.trimmed());
            const QString status = r.status.trimmed();
            if (!status.isEmpty() && status != QLatin1String("1")) {
                // Cancelled at Rentl: its open rows that still hold the import's placeholder identity
                // (document "1") go; a guest whose identity data the desk entered at his check-in
                // stays, as do the others, and they are named.
                const int obrisano =
                    framework::Izvrsi(conn,
                                      QStringLiteral("DELETE FROM RecepcijaGosti WHERE") + otvoreni +
                                          QStringLiteral(" AND coalesce(BrojOsobnogDokumenta, '1') = '1'"),
                                      {{QStringLiteral("r"), r.id}});
                // Counted after the delete, so it gives the rows that stayed. Of four rows with
                // one guest already checked in by the desk, three are deleted and the message
                // reports 3 deleted and 1 kept.
                const int ostalo =
                    framework::Skalar(conn,
                                      QStringLiteral("SELECT count(*) FROM PoslovniPartneriKontakti WHERE "
                                                     "KontaktWebOznaka = :r"),
                                      {{QStringLiteral("r"), r.id}})
                        .toInt();
                ishod = QStringLiteral("Rezervacija %1 je otkazana u Rentlu: obrisano redova %2.")
                            .arg(r.id)
                            .arg(obrisano);
                if (ostalo > 0)
                    ishod +=
                        kCRLF + QStringLiteral("Nisu obrisani redovi prijavljenih gostiju, prijavljeni na "
                                               "eVisitor, odjavljeni ili naplaćeni: %1.")
                                    .arg(ostalo);
                // Leaves the lambda and not the method: the transaction still ends normally, so
                // the deletions are kept, and the text in ishod is returned after it.
                return;
            }
            // A changed booking: the booked nights, the price and the discount of its open rows follow
            // it. The stay's own dates follow only while they are still the booked ones: a stay the
            // receptionist has dated at the check-in keeps the dates written there. A price or a
            // discount follows only while it is still what the last import wrote (Rentl...): one
            // changed at the desk stays.
            ado::TADOQuery izmjena;
            izmjena.SetConnection(&conn);
            // Desk values are told from imported ones by comparing them with the Rentl... columns.
            // Suppose the last import wrote 100.00, the desk set 90.00 and Rentl now says 120.00:
            // CijenaUValuti stays 90.00 and RentlCijenaUValuti becomes 120.00, so 90.00 still
            // counts as a desk price next time. PostgreSQL evaluates the right-hand sides on the
            // old row, so these comparisons see the previous import although the same statement
            // overwrites it.
            izmjena.SQL.SetText(
                QStringLiteral(
                    "UPDATE PoslovniPartneriKontakti SET"
                    " BoravakOdDatuma = CASE WHEN BoravakOdDatuma IS NOT DISTINCT FROM SmjestajOdDatuma"
                    "   THEN CAST(:od AS timestamp) ELSE BoravakOdDatuma END,"
                    " BoravakDoDatuma = CASE WHEN BoravakDoDatuma IS NOT DISTINCT FROM SmjestajDoDatuma"
                    "   THEN CAST(:do AS timestamp) ELSE BoravakDoDatuma END,"
                    " SmjestajOdDatuma = :od, SmjestajDoDatuma = :do,"
                    " PopustPosto = CASE WHEN RentlPopustPosto IS NULL OR PopustPosto IS NOT DISTINCT FROM"
                    "   RentlPopustPosto THEN CAST(:popust AS numeric) ELSE PopustPosto END,"
                    " CijenaUValuti = CASE WHEN RentlCijenaUValuti IS NULL OR CijenaUValuti IS NOT DISTINCT "
                    "FROM"
                    "   RentlCijenaUValuti THEN round(CAST(:cijena AS numeric), 2) ELSE CijenaUValuti END,"
                    " Cijena = CASE WHEN (RentlCijena IS NULL OR Cijena IS NOT"
                    "   DISTINCT FROM RentlCijena) AND (RentlCijenaUValuti IS NULL OR CijenaUValuti IS NOT"
                    "   DISTINCT FROM RentlCijenaUValuti) THEN round(round(CAST(:cijena AS numeric), 2) *"
                    "   coalesce(CijenaTecajIznos, CAST(:tecaj AS numeric)), 2) ELSE Cijena END,"
                    " CijenaValutaID = coalesce(CijenaValutaID, CAST(:valuta AS uuid)),"
                    " CijenaTecajIznos = coalesce(CijenaTecajIznos, CAST(:tecaj AS numeric)),"
                    " RentlPopustPosto = CAST(:popust AS numeric),"
                    " RentlCijenaUValuti = round(CAST(:cijena AS numeric), 2),"
                    " RentlCijena = round(round(CAST(:cijena AS numeric), 2) *"
                    "   coalesce(CijenaTecajIznos, CAST(:tecaj AS numeric)), 2)"
                    " WHERE") +
                otvoreni +
                QStringLiteral(
                    " AND (SmjestajOdDatuma IS DISTINCT FROM CAST(:od AS timestamp)"
                    "  OR SmjestajDoDatuma IS DISTINCT FROM CAST(:do AS timestamp)"
                    "  OR RentlPopustPosto IS DISTINCT FROM CAST(:popust AS numeric)"
                    "  OR RentlCijenaUValuti IS DISTINCT FROM round(CAST(:cijena AS numeric), 2))"));
            // A parameter is bound once under its name although the statement uses it in several
            // places. The dates go to the stay and to the accommodation, and they also decide in
            // the WHERE clause whether the row has changed at all, so an unchanged booking updates
            // no row.
            izmjena.Parameters.ParamByName("od").SetValue(vrijemeIli(r.arrivalDate));
            izmjena.Parameters.ParamByName("do").SetValue(vrijemeIli(r.departureDate));
            izmjena.Parameters.ParamByName("popust").SetValue(rentlBroj(r.discountPercentage));
            // The insert sends the price in the same four-decimal text and rounds it to two in SQL
            // as well. An unchanged price therefore equals the stored RentlCijenaUValuti exactly,
            // and a repeated import does not mistake a rounding difference for a new price.
            izmjena.Parameters.ParamByName("cijena").SetValue(QString::number(cijena, 'f', 4));
            izmjena.Parameters.ParamByName("r").SetValue(r.id);
            izmjena.Parameters.ParamByName("valuta").SetValue(valuta);
            // A rate already stored in the row wins over this one, so a later import reprices the
            // booking at the rate it was first written with. With a stored 7.5345, a new price of
            // 80.00 gives a home-currency price of 602.76.
            izmjena.Parameters.ParamByName("tecaj").SetValue(tecaj);
            try {
                izmjena.ExecSQL();
            } catch (const ado::EDatabaseError& e) {
                if (e.sqlState() == QLatin1String("23P01"))
                    throw std::runtime_error(PorukaZauzeto(nazivSobe(conn, soba)).toStdString());
                throw;
            }
            // An earlier import wrote a guest marked "N" with the whole share beside the holder's, so the
            // booking was billed twice: while the holder's row pays, such an open row pays no share.
            framework::Izvrsi(
                conn,
                QStringLiteral("UPDATE PoslovniPartneriKontakti SET PostotakZaCjenuSmjestaja = 0 WHERE") +
                    otvoreni +
                    QStringLiteral(
                        " AND KontaktWebOznakaGosta IS DISTINCT FROM :h AND PostotakZaCjenuSmjestaja = 100"
                        " AND EXISTS (SELECT 1 FROM PoslovniPartneriKontakti n WHERE n.KontaktWebOznaka = :r"
                        " AND n.KontaktWebOznakaGosta = :h AND n.PostotakZaCjenuSmjestaja > 0)"),
                {{QStringLiteral("r"), r.id}, {QStringLiteral("h"), r.holder.id}});
            // The guest book's number is read as the year's maximum plus one in the insert below,
            // so two imports running together could otherwise read the same maximum. The key
            // carries the year because the numbering starts again with each year.
            framework::Zakljucaj(conn, QStringLiteral("KnjigaGostiju:") + QString::number(danas.year()));
            // A guest the booking no longer names goes, while his row is still open and holds the
            // import's placeholder identity; one checked in at the desk stays.
            QStringList osobeRezervacije;
            // The keys are sent as one text joined by character 31 and split in SQL by the same
            // chr(31); the two must stay equal. A comma would split a key that contained one. A
            // row whose guest key is null is not deleted, because NOT of a null comparison is null
            // and not true.
            for (const RentlOsoba& o : osobe)
                osobeRezervacije << o.id;
            framework::Izvrsi(
                conn,
                QStringLiteral("DELETE FROM RecepcijaGosti WHERE") + otvoreni +
                    QStringLiteral(" AND coalesce(BrojOsobnogDokumenta, '1') = '1' AND NOT "
                                   "(KontaktWebOznakaGosta = ANY (string_to_array(:g, chr(31))))"),
                {{QStringLiteral("r"), r.id}, {QStringLiteral("g"), osobeRezervacije.join(QChar(31))}});
            for (const RentlOsoba& o : osobe) {
                // Looks for the guest's row in any state, not just among the open ones. A guest
                // already checked out or billed is thus not inserted a second time when the
                // booking is imported again, and a guest removed just above is no longer found.
                const QString postoji =
                    framework::Skalar(
                        conn,
                        QStringLiteral("SELECT CAST(ID AS text) FROM PoslovniPartneriKontakti WHERE "
                                       "KontaktWebOznaka = :r AND KontaktWebOznakaGosta = :g LIMIT 1"),
                        {{QStringLiteral("r"), r.id}, {QStringLiteral("g"), o.id}})
                        .toString();
                if (!postoji.isEmpty())
                    continue;
                const auto [ime, prezime] = ImeIPrezimeRentl(o.naziv);
                // A missing or unreadable birth date becomes 1970-01-01, and the tourist tax
                // category is then worked out from that date, so such a guest gets the category of
                // that age until the desk corrects it.
                const QDateTime rodjen =
                    unixVrijeme(o.rodjen).value_or(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
                const QString kategorija = KategorijaPoDobi(conn, rodjen.date(), danas);
                ado::TADOQuery q;
                q.SetConnection(&conn);
                // The joins start from a one-row subquery and are LEFT joins, so the row is
                // inserted even when the country is not found; its columns are then null. The
                // guest book's number is read anew for each person: with a maximum of 40, a holder
                // and two guests get 41, 42 and 43. Price and discount go both into the working
                // columns and into the Rentl... ones, and the stay's dates equal the
                // accommodation's, which is how a later import sees that the desk has not touched
                // them.
                q.SQL.SetText(QStringLiteral(
                    "INSERT INTO RecepcijaGosti (KontaktWebOznaka, KontaktWebOznakaGosta, "
                    "PoslovniPartnerID,"
                    " PoslovnaJedinicaID, VrstaUslugeID, Rezervacija, ImeIPrezime, OrganizacijskaJedinica, "
                    "Ime, Prezime,"
                    " DatumRodjenja, KategorijaBoravisnePristojbeID, PopustPosto, KnjigaGostijuDatum,"
                    " KnjigaGostijuRedniBroj, DatumRezervacije, CijenaUValuti, CijenaValutaID, "
                    "CijenaTecajIznos, Cijena,"
                    " DrzavaRodjenjaID, DrzavljanstvoID, DrzavaPrebivalistaID, VrstaOsobnogDokumentaID,"
                    " BrojOsobnogDokumenta, AdresaPrebivalista, MjestoPrebivalista, Prijavljen, "
                    "PostotakZaCjenuSmjestaja,"
                    " BoravakOdDatuma, SmjestajOdDatuma, BoravakDoDatuma, SmjestajDoDatuma, BrojOsoba,"
                    " RentlPopustPosto, RentlCijenaUValuti, RentlCijena)"
                    " SELECT :r, :g, CAST(:soba AS uuid), j.ID, j.RentlioVrstaUslugeID, :rez, :naziv, "
                    ":naziv, :ime,"
                    " :prezime, :rodjen, CAST(:kat AS uuid), :popust, localtimestamp,"
                    " (SELECT coalesce(max(KnjigaGostijuRedniBroj), 0) + 1 FROM PoslovniPartneriKontakti"
                    "   WHERE EXTRACT(YEAR FROM KnjigaGostijuDatum) = EXTRACT(YEAR FROM localtimestamp)),"
                    " :booked, round(CAST(:cijena AS numeric), 2), CAST(:valuta AS uuid),"
                    " CAST(:tecaj AS numeric),"
                    " round(round(CAST(:cijena AS numeric), 2) * CAST(:tecaj AS numeric), 2),"
                    " d.ID, d.ID, d.ID, (SELECT ID FROM VrsteOsobnihDokumenata WHERE Oznaka = '051' LIMIT 1),"
                    " '1', 'Adresa', 'Mjesto', 1, :postotak, :od, :od, :do, :do, :osoba, :popust,"
                    " round(CAST(:cijena AS numeric), 2),"
                    " round(round(CAST(:cijena AS numeric), 2) * CAST(:tecaj AS numeric), 2)"
                    " FROM (SELECT 1) x"
                    " LEFT JOIN FakturiranjePoslovneJedinice j ON j.ID = CAST(:jed AS uuid)"
                    " LEFT JOIN (SELECT ID FROM Drzave WHERE Naziv LIKE '%Hrvatska%' ORDER BY Naziv LIMIT 1) "
                    "d ON true"));
                auto& p = q.Parameters;
                p.ParamByName("r").SetValue(r.id);
                p.ParamByName("g").SetValue(o.id);
                p.ParamByName("soba").SetValue(soba);
                p.ParamByName("rez").SetValue(rezervacija);
                p.ParamByName("naziv").SetValue(o.naziv);
                p.ParamByName("ime").SetValue(ime);
                p.ParamByName("prezime").SetValue(prezime);
                p.ParamByName("rodjen").SetValue(rodjen);
                // KategorijaPoDobi may find no category. An empty text cannot be cast to uuid, so
                // null is sent in its place.
                p.ParamByName("kat").SetValue(kategorija.isEmpty() ? QVariant() : QVariant(kategorija));
                p.ParamByName("popust").SetValue(rentlBroj(r.discountPercentage));
                p.ParamByName("booked").SetValue(vrijemeIli(r.bookedAt));
                p.ParamByName("cijena").SetValue(QString::number(cijena, 'f', 4));
                p.ParamByName("valuta").SetValue(valuta);
                p.ParamByName("tecaj").SetValue(tecaj);
                // This is what keeps the booking billed once: the price above is the same for
                // every person, and the percentage decides whose row pays it.
                p.ParamByName("postotak").SetValue(o.postotak);
                p.ParamByName("od").SetValue(vrijemeIli(r.arrivalDate));
                p.ParamByName("do").SetValue(vrijemeIli(r.departureDate));
                // The count of persons Rentl names now. The statement after the loop replaces it
                // with the count of rows really present, which is larger when a guest no longer
                // named has kept his row.
                p.ParamByName("osoba").SetValue(int(osobe.size()));
                p.ParamByName("jed").SetValue(jedinica.isEmpty() ? QVariant() : QVariant(jedinica));
                try {
                    q.ExecSQL();
                } catch (const ado::EDatabaseError& e) {
                    if (e.sqlState() == QLatin1String("23P01"))
                        throw std::runtime_error(PorukaZauzeto(nazivSobe(conn, soba)).toStdString());
                    throw;
                }
            }
            // Every row of the booking counts the same persons: those it has now, a guest added by
            // this import included (rows already billed keep what their bill read).
            framework::Izvrsi(
                conn,
                QStringLiteral(
                    "UPDATE PoslovniPartneriKontakti k SET BrojOsoba = n.broj FROM (SELECT count(*) AS "
                    "broj FROM PoslovniPartneriKontakti WHERE KontaktWebOznaka = :r) n"
                    " WHERE k.KontaktWebOznaka = :r AND k.RacunSmjestajStavkaID IS NULL"
                    " AND k.RacunPristojbaStavkaID IS NULL AND k.RacunPredujamStavkaID IS NULL"
                    " AND k.BrojOsoba IS DISTINCT FROM n.broj"),
                {{QStringLiteral("r"), r.id}});
        });
        // Reached after the transaction has ended without an error, so the success or cancellation
        // text is never returned for work that was rolled back.
        return ishod;
    } catch (const std::exception& e) {
        // Refusals thrown above and database errors end here alike, and the prefix is what
        // distinguishes them from a finished import in the returned text.
        return QStringLiteral("[Uvoz rezervacija] Greška:\r\n") + ado::messageOf(e);
    }
}

// Builds the widgets and connects the buttons but reads no data. The working table does not exist
// yet, so Pripremi has to run before the dialog is used.
TfrmRecepcijaRentlPostavke::TfrmRecepcijaRentlPostavke(QWidget* owner, ado::TADOConnection& conn,
                                                       const QString& akcija)
    : framework::TfrmInheritForm(owner), FAkcija(akcija), conn_(conn) {
    setObjectName(QStringLiteral("frmRecepcijaRentlPostavke"));
    SetCaption(QStringLiteral("Rent postavke"));
    setToolTip(QStringLiteral("Rentl postavke"));
    qRadna = AddQuery(QStringLiteral("qRadna"));
    qRadna->SetConnection(&conn_);

    auto* glavni = new QVBoxLayout(this);
    pcRentl = new QTabWidget(this);
    auto* prikaz = new QWidget(pcRentl);
    auto* pl = new QVBoxLayout(prikaz);
    auto* redPerioda = new QHBoxLayout;
    meOdDatuma = new framework::TKWDateEdit(prikaz);
    meDoDatuma = new framework::TKWDateEdit(prikaz);
    for (framework::TKWDateEdit* e : {meOdDatuma, meDoDatuma})
        e->setMinimumWidth(95);
    redPerioda->addWidget(new QLabel(QStringLiteral("Od datuma dolaska:"), prikaz));
    redPerioda->addWidget(meOdDatuma);
    redPerioda->addWidget(new QLabel(QStringLiteral("Do datuma dolaska:"), prikaz));
    redPerioda->addWidget(meDoDatuma);
    // Makes a narrow period button and puts it in the row, so the order of the calls is the order
    // on the screen. The texts are read as UTF-8 because the hints contain Croatian letters. It
    // captures local variables by reference and is therefore used within the constructor alone.
    const auto gumb = [&](const char* naslov, const char* savjet) {
        auto* b = new QPushButton(QString::fromUtf8(naslov), prikaz);
        b->setToolTip(QString::fromUtf8(savjet));
        b->setFixedWidth(28);
        redPerioda->addWidget(b);
        return b;
    };
    btnD = gumb("D", "Današnji datum");
    btnJ = gumb("J", "Jučerašnji datum");
    btnG = gumb("G", "Cijela godina knjiženja");
    btnT = gumb("T", "Cijela tekuća godina");
    btnP = gumb("P", "Prošla godina");
    btnM = gumb("M", "Prošli mjesec");
    btnPrikazi = new QPushButton(QStringLiteral("&Prikaži"), prikaz);
    btnDohvatiJson = new QPushButton(QStringLiteral("&Dohvati json"), prikaz);
    redPerioda->addWidget(btnPrikazi);
    redPerioda->addWidget(btnDohvatiJson);
    redPerioda->addStretch();
    pl->addLayout(redPerioda);
    grdRezervacije = new framework::TDBGrid(prikaz);
    grdRezervacije->SetEditing(false);
    grdRezervacije->setSelectionMode(QAbstractItemView::MultiSelection);
    // Whole rows must be selected, because btnPotvrdiClick asks for selectedRows, which returns
    // just the rows selected across all their columns.
    grdRezervacije->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRezervacije->SetDataSource(AddDataSource(qRadna));
    pl->addWidget(grdRezervacije, 1);
    auto* oznaci = new QHBoxLayout;
    oznaci->addWidget(new QLabel(QStringLiteral("Ctrl + Klik"), prikaz));
    btnSelectAll = new QPushButton(QStringLiteral("+"), prikaz);
    btnUnselectAll = new QPushButton(QStringLiteral("-"), prikaz);
    btnSelectAll->setFixedWidth(28);
    btnUnselectAll->setFixedWidth(28);
    oznaci->addWidget(btnSelectAll);
    oznaci->addWidget(btnUnselectAll);
    oznaci->addWidget(new QLabel(QStringLiteral("- označi / odznači sve"), prikaz));
    oznaci->addStretch();
    pl->addLayout(oznaci);
    pcRentl->addTab(prikaz, QStringLiteral("Prikaz rezervacija"));

    auto* poBroju = new QWidget(pcRentl);
    auto* bl = new QGridLayout(poBroju);
    edtBrojRezervacije = new QLineEdit(poBroju);
    btnPrikaziJedinice = new QPushButton(QStringLiteral("&Prikaži smještajne jedinice (json)"), poBroju);
    bl->addWidget(new QLabel(QStringLiteral("Broj rezervacije:"), poBroju), 0, 0);
    bl->addWidget(edtBrojRezervacije, 0, 1);
    bl->addWidget(btnPrikaziJedinice, 1, 1);
    bl->setRowStretch(2, 1);
    // The position of this tab matters: btnPotvrdiClick treats index 1 as the choice by number,
    // and Pripremi opens index 0. A tab inserted before it would change what confirming does.
    pcRentl->addTab(poBroju, QStringLiteral("Po broju rezervacije"));
    glavni->addWidget(pcRentl, 1);

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnOdustani);
    glavni->addLayout(dno);
    resize(680, 460);

    // The handlers run long after the constructor has returned, so they hold their own copy of
    // this date. The shortcuts that use it count from the day the form was built.
    const QDate danas = QDate::currentDate();
    framework::On(btnD, &QPushButton::clicked, this, [this, danas] { postaviPeriod(danas, danas); });
    framework::On(btnJ, &QPushButton::clicked, this,
                  [this, danas] { postaviPeriod(danas.addDays(-1), danas.addDays(-1)); });
    // Widens the user's posting period to whole calendar years. A period from 2022-04-01 to
    // 2023-03-31 gives 2022-01-01 to 2023-12-31. Without a start the current year is taken, and
    // without an end the start's year. The settings are read at each click, so a change to them
    // takes effect without reopening the form.
    framework::On(btnG, &QPushButton::clicked, this, [this] {
        const int uid = framework::UidKorisnika(conn_);
        const QVariant od = framework::Skalar(
            conn_,
            QStringLiteral("SELECT p.KnjizenjeOdDatuma FROM FinancijskoPostavke p WHERE p.UserID = :uid "
                           "LIMIT 1"),
            {{QStringLiteral("uid"), uid}});
        const QVariant do_ = framework::Skalar(
            conn_,
            QStringLiteral("SELECT p.KnjizenjeDoDatuma FROM FinancijskoPostavke p WHERE p.UserID = :uid "
                           "LIMIT 1"),
            {{QStringLiteral("uid"), uid}});
        const int g1 = od.isNull() ? QDate::currentDate().year() : od.toDate().year();
        const int g2 = do_.isNull() ? g1 : do_.toDate().year();
        postaviPeriod(QDate(g1, 1, 1), QDate(g2, 12, 31));
    });
    framework::On(btnT, &QPushButton::clicked, this,
                  [this, danas] { postaviPeriod(QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)); });
    framework::On(btnP, &QPushButton::clicked, this, [this, danas] {
        postaviPeriod(QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31));
    });
    framework::On(btnM, &QPushButton::clicked, this, [this, danas] {
        // Going to the first of the month before stepping back avoids the trouble of months of
        // different length. In March 2024 this gives 2024-02-01, and one month on less one day
        // gives 2024-02-29; in January it moves to December of the previous year.
        const QDate prvi = QDate(danas.year(), danas.month(), 1).addMonths(-1);
        postaviPeriod(prvi, prvi.addMonths(1).addDays(-1));
    });
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnDohvatiJson, &QPushButton::clicked, this, [this] { btnDohvatiJsonClick(); });
    framework::On(btnPrikaziJedinice, &QPushButton::clicked, this, [this] { btnPrikaziJediniceClick(); });
    framework::On(btnSelectAll, &QPushButton::clicked, this, [this] { Selektiraj(true); });
    framework::On(btnUnselectAll, &QPushButton::clicked, this, [this] { Selektiraj(false); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

// Gives the main window back the title that Pripremi stored. A null text, unlike an empty one,
// means that Pripremi never stored any, and then the present title is kept.
TfrmRecepcijaRentlPostavke::~TfrmRecepcijaRentlPostavke() {
    if (QWidget* glavni = parentWidget() ? parentWidget()->window() : nullptr)
        glavni->setWindowTitle(naslov_.isNull() ? glavni->windowTitle() : naslov_);
}

void TfrmRecepcijaRentlPostavke::postaviPeriod(const QDate& od, const QDate& do_) {
    meOdDatuma->SetDate(od);
    meDoDatuma->SetDate(do_);
}

// Puts the form into its starting state, creates the working table and loads today's arrivals.
// False means that the table could not be created and the user has been told; the form must not be
// shown then, since the grid would have nothing to read.
bool TfrmRecepcijaRentlPostavke::Pripremi() {
    // The numbers are gathered by appending, so the list has to be emptied here or a second use of
    // the form would return the earlier choice as well.
    brojeviRezervacijaList.clear();
    edtBrojRezervacije->clear();
    postaviPeriod(QDate::currentDate(), QDate::currentDate());
    if (QWidget* glavni = parentWidget() ? parentWidget()->window() : nullptr)
        naslov_ = glavni->windowTitle();
    try {
        // The query is closed before its table goes. Dropping a leftover table comes before
        // creating it, because a temporary table lasts as long as the session and CREATE would
        // fail on an existing name.
        qRadna->Close();
        funkcije::ObrisiPrivremenuTablicu(conn_, kRentlRadnaTablica);
        conn_.Execute(
            QStringLiteral("CREATE TEMP TABLE _tempRecepcijaRentlPostavke (ID uuid NULL, KontaktWebOznaka "
                           "varchar(50) NULL, unitName citext NULL, guestName citext NULL, BoravakOdDatuma "
                           "timestamp NULL, BoravakDoDatuma timestamp NULL)"));
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Nije uspjelo formiranje privremene tablice!\r\nPokušajte ponovo "
                           "pokrenuti ovu obradu.\r\n\r\n") +
            ado::messageOf(e));
        return false;
    }
    // Opens the query and sets the columns on the still empty table first, so the form has a
    // working grid even when the listing that follows brings nothing.
    Grid();
    btnPrikaziClick();
    pcRentl->setCurrentIndex(0);
    return true;
}

// Reopens the listing from the working table and sets the columns again. Only the start of the
// period is applied here; the end takes effect in the request that btnPrikaziClick sends to Rentl.
void TfrmRecepcijaRentlPostavke::Grid() {
    qRadna->Close();
    qRadna->SQL.SetText(
        QStringLiteral("SELECT ID, KontaktWebOznaka, unitName, guestName, BoravakOdDatuma, "
                       "BoravakDoDatuma FROM _tempRecepcijaRentlPostavke WHERE BoravakOdDatuma >= ") +
        shell::SQLVrijednost(meOdDatuma->Date()) + QStringLiteral(" ORDER BY BoravakOdDatuma, unitName"));
    qRadna->Open();
    grdRezervacije->SetColumns({{QStringLiteral("KontaktWebOznaka"), QStringLiteral("Web oznaka")},
                                {QStringLiteral("unitName"), QStringLiteral("Jedinica")},
                                {QStringLiteral("guestName"), QStringLiteral("Gost")},
                                {QStringLiteral("BoravakOdDatuma"), QStringLiteral("Datum boravka od")},
                                {QStringLiteral("BoravakDoDatuma"), QStringLiteral("Datum boravka do")}});
    // The widths follow the order of the columns set just above, one for each. A new column needs
    // its width here and a higher bound in the loop.
    const int sirine[] = {70, 160, 140, 95, 95};
    for (int i = 0; i < 5; ++i)
        grdRezervacije->SetColumnWidth(i, sirine[i]);
    grdRezervacije->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// Fetches the active bookings of the chosen period. The period is checked first, then the request
// is narrowed to the property of the default sales unit when that unit has a mark, and the result
// passes through the working table into the grid.
void TfrmRecepcijaRentlPostavke::btnPrikaziClick() {
    if (!shell::ProvjeriRazdobljeDatuma(meOdDatuma, meDoDatuma)) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        meOdDatuma->setFocus();
        return;
    }
    const QString od = meOdDatuma->Date().toDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString do_ = meDoDatuma->Date().toDate().toString(QStringLiteral("yyyy-MM-dd"));
    QString objekt;
    try {
        const QString jedinica = framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
        if (!jedinica.isEmpty())
            objekt = framework::Skalar(
                         conn_,
                         QStringLiteral("SELECT WebOznaka FROM FakturiranjePoslovneJedinice WHERE ID = "
                                        "CAST(:j AS uuid)"),
                         {{QStringLiteral("j"), jedinica}})
                         .toString()
                         .trimmed();
    } catch (const std::logic_error&) {
        // Without the entity's data the listing is not given up: an empty property leaves
        // propertiesId out of the request, so the bookings are not limited to one property.
        objekt.clear();
    }
    // For May 2024 and property 12 the text becomes
    // dateFrom=2024-05-01&dateTo=2024-05-31&propertiesId=12&status=1. The mark is percent-encoded
    // because it is typed by hand: an ampersand in it would otherwise begin a new parameter.
    QString upit = QStringLiteral("dateFrom=") + od + QStringLiteral("&dateTo=") + do_;
    if (!objekt.isEmpty())
        upit += QStringLiteral("&propertiesId=") + QString::fromLatin1(QUrl::toPercentEncoding(objekt));
    upit += QStringLiteral("&status=1");
    rentl::TURIParamFilter p;
    p.URIParams.insert(QStringLiteral("AllReservations"), upit);
    // The callback fills the table before it refreshes the grid, as Grid reads nothing but that
    // table. It captures the form itself, so the form has to live until the run has ended.
    rentl::TApiRentlThread* t =
        rentl::PokreniRentlThread(conn_, QStringLiteral("getListAllReservations"), QStringLiteral("Rentl"),
                                  {}, p, [this](const rentl::TReservationsList& l) {
                                      NapuniRadnuTablicuRentl(conn_, l);
                                      Grid();
                                  });
    rentl::PricekajRentlRun(t);
    // Refreshes once more for a run that never called back. The grid then at least follows the
    // newly chosen start date over the rows already in the table.
    Grid();
}

// Requests the raw answer for the period without the property and the status that the listing
// adds, so it can cover more bookings than the grid shows. No callback is passed, and the working
// table is not touched here.
void TfrmRecepcijaRentlPostavke::btnDohvatiJsonClick() {
    rentl::TURIParamFilter p;
    p.URIParams.insert(
        QStringLiteral("AllReservations"),
        QStringLiteral("dateFrom=") + meOdDatuma->Date().toDate().toString(QStringLiteral("yyyy-MM-dd")) +
            QStringLiteral("&dateTo=") + meDoDatuma->Date().toDate().toString(QStringLiteral("yyyy-MM-dd")));
    rentl::TApiRentlThread* t = rentl::PokreniRentlThread(conn_, QStringLiteral("getJSONAllReservations"),
                                                          QStringLiteral("Rentl"), {}, p);
    if (!t)
        framework::ShowMessage(QStringLiteral("[Rentl] Došlo je do greške."));
    rentl::PricekajRentlRun(t);
}

void TfrmRecepcijaRentlPostavke::btnPrikaziJediniceClick() {
    rentl::TApiRentlThread* t = rentl::PokreniRentlThread(conn_, QStringLiteral("getJSONListAllUnits"),
                                                          QStringLiteral("Rentl"), {}, {});
    if (!t)
        framework::ShowMessage(QStringLiteral("[Rentl] Došlo je do greške."));
    rentl::PricekajRentlRun(t);
}

// Without a row there is no ID to remember, hence the early return. Changing the selection can
// move the current record, so its ID is noted beforehand and the query is put back on it
// afterwards.
void TfrmRecepcijaRentlPostavke::Selektiraj(bool oznaci) {
    if (!qRadna->Active() || qRadna->IsEmpty())
        return;
    const QString id = qRadna->FieldByName(QStringLiteral("ID")).AsString();
    if (oznaci)
        grdRezervacije->selectAll();
    else
        grdRezervacije->clearSelection();
    qRadna->Locate(QStringLiteral("ID"), id);
}

// Gathers the booking numbers from the open tab, either the one typed in or those of the selected
// rows, and closes the dialog with mrOk. With nothing chosen the user gets a message and the
// dialog stays open.
void TfrmRecepcijaRentlPostavke::btnPotvrdiClick() {
    if (pcRentl->currentIndex() == 1) {
        const QString broj = edtBrojRezervacije->text().trimmed();
        if (broj.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Upišite broj rezervacije."));
            edtBrojRezervacije->setFocus();
            return;
        }
        brojeviRezervacijaList << broj;
    } else {
        const QModelIndexList redovi = grdRezervacije->selectionModel()->selectedRows();
        if (redovi.isEmpty()) {
            framework::ShowMessage(QStringLiteral("Odaberite rezervaciju."));
        } else {
            // The field's position is looked up once and the values are read by row number,
            // without moving the query's current record. This relies on the grid's rows standing
            // in the same order as the query's.
            const int polje = qRadna->FieldByName(QStringLiteral("KontaktWebOznaka")).Index();
            for (const QModelIndex& i : redovi)
                brojeviRezervacijaList << qRadna->ValueAt(i.row(), polje).toString();
        }
    }
    // The branch with no selected row shows its message but does not return, so this test is what
    // keeps the dialog open in that case.
    if (brojeviRezervacijaList.isEmpty())
        return;
    // The numbers are already copied into the list, so the rows are no longer needed. The query is
    // closed first because it reads the table that is dropped next.
    qRadna->Close();
    funkcije::ObrisiPrivremenuTablicu(conn_, kRentlRadnaTablica);
    done(framework::mrOk);
}

} // namespace reception
