/*
 * Keeps the payroll runs of one organisation, rows of PlacaObracunParametri, and supplies the
 * payroll forms with lookups and query texts. Novi or Ucitaj fills a ParametriObracuna in memory,
 * the Promijeni methods and SatiMjeseca adjust it, Provjeri collects the objections,
 * PitanjeOznakeJOPPD settles the report mark and Spremi writes the row. Spremi and Obrisi run
 * neither Provjeri nor ZasticenOdIzmjene, so the caller has to ask those first. Methods share the
 * connection, the organisation key ro_ and the wage income kind placa_. An empty
 * framework::Odbijanje means the step was accepted, and the Upit methods return SQL text without
 * running it.
 */
#include "payroll/obracun/DokumentObracunaPlace.h"

#include "framework/Upit.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "payroll/hr/PravilaDjelatnika.h"
#include "payroll/obracun/ObracunPlace.h"
#include "payroll/parametri/Pravila.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QUuid>
#include <optional>

namespace payroll::obracun {

namespace {

// The number as the database takes it; NULL for an empty or wrong text.
QString Decimalni(const QString& tekst) {
    // The fixed format with six decimals keeps exponents out of the SQL: a parsed 7.5 becomes
    // 7.500000::numeric. A text that does not parse turns silently into NULL, so wrong entries
    // have to be caught by Provjeri before Spremi gets here.
    const std::optional<double> b = parametri::Broj(tekst);
    return b ? QString::number(*b, 'f', 6) + QStringLiteral("::numeric") : QStringLiteral("NULL");
}

// The flag columns are numbers, not SQL booleans, so the queries compare them with 1 and 0 and
// writes go through this conversion.
QString Bit(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// A null or invalid value becomes an empty text, so a comparison such as the one with "1" in
// PravoIzmjeneObracuna simply fails.
QString Tekst(const QVariant& v) {
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

} // namespace

// Given both when a change is refused (ZasticenOdIzmjene) and when unlocking is (Zakljucaj), so
// the wording has to suit the two cases.
QString PorukaGodisnjiObracun() {
    return QStringLiteral("Obračun je zaključan zbog godišnjeg obračuna poreza.\r\nDa bi ga otključali prvo "
                          "poništite godišnji obračun.");
}

QString PorukaBezPravaIzmjene() {
    // Named as the users window lists it, for the administrator who gives it.
    return QStringLiteral(
        "Niste ovlašteni za izmjenu niti brisanje obračuna.\r\n\r\nPravo \"Izmjena obračuna plaća\" daje "
        "administrator programa.");
}

QString PorukaObracunZakljucan() {
    return QStringLiteral("Obračun je zaključan i ne može se mijenjati niti brisati.");
}

QString PitanjePreracuna() {
    return QStringLiteral("Izmjenom parametara obračuna radite ponovni obračun plaće kod svih "
                          "djelatnika!\r\n\r\nDa li želite napraviti preračun za sve djelatnike?");
}

// The key of the wage income kind is looked up once, by its name 'Plaća', and reused by the
// queries that filter on VrstaDohotkaID. Renaming that row in PlacaVrsteDohotka would leave those
// queries without their key.
DokumentObracunaPlace::DokumentObracunaPlace(ado::TADOConnection& conn, const QString& ro)
    : conn_(conn), ro_(ro) {
    placa_ = funkcije::TekstIliPrazno(conn_, "SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = 'Plaća'");
}

// Sets both dates from godina and mjesec, so these must already hold a real month; otherwise QDate
// is invalid. Dates already in the object are overwritten.
void DokumentObracunaPlace::PostaviDatume(ParametriObracuna& o, const QDate& danas) const {
    // The last day of the month, reached by going to the first of the next month and one day back:
    // for 2/2024 it goes 1.2., 1.3., 29.2., so leap years and month lengths need no table.
    o.datumObracuna = QDate(o.godina, o.mjesec, 1).addMonths(1).addDays(-1);
    // The first day after the month, or today if that is later. For January 2026 opened on 5.1.
    // this gives 1.2.2026, opened on 10.2. it gives 10.2.2026.
    o.datumIsplate = std::max(o.datumObracuna.addDays(1), danas);
}

// One above the highest number saved for the month, not the number of runs: with 1 and 3 present
// the answer is 4, with none it is 1. Runs of other income kinds count too, as the query does not
// filter on VrstaDohotkaID.
int DokumentObracunaPlace::SljedeciBrojUMjesecu(int godina, int mjesec) {
    return conn_
        .ExecuteScalar(QStringLiteral("SELECT coalesce(max(BrojObracunaUMjesecu), 0) + 1 FROM "
                                      "PlacaObracunParametri WHERE RadnaOrganizacijaID = %1 AND "
                                      "GodinaObracuna = %2 AND MjesecObracuna = %3")
                           .arg(funkcije::GuidLiteral(ro_))
                           .arg(godina)
                           .arg(mjesec))
        .toInt();
}

// Proposes a run without writing it: the id stays empty, which makes Spremi insert. Period, rates
// and flags follow the organisation's last wage run, while the report settings come from the
// organisation itself.
ParametriObracuna DokumentObracunaPlace::Novi(const QDate& danas) {
    ParametriObracuna o;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // "Last" means the latest period and number, not the latest entry, so a run entered late for
    // an old month does not become the pattern. The columns are read by position below, so their
    // order must match the Fields indexes.
    q.SQL.SetText("SELECT GodinaObracuna, MjesecObracuna, coalesce(BrojObracunaUGodini, 0), "
                  "VrijednostBoda::text, VrijednostDana::text, IznosStalnogDodatka::text, "
                  "KoeficijentUvjetaRada::text, MjesecnaSatnica::text, coalesce(ObradaKredita, 0), "
                  "coalesce(ObradaObustava, 0), coalesce(MinuliRad, 0), coalesce(IsplataAkontacije, 0) "
                  "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(placa_) +
                  " ORDER BY GodinaObracuna DESC, MjesecObracuna DESC, BrojObracunaUMjesecu DESC LIMIT 1");
    q.Open();
    if (!q.Eof()) {
        o.godina = q.Fields(0).AsInteger();
        // The month after the last run, carrying over into the next year: after 12/2025 the sum is
        // 13, which becomes 1/2026.
        o.mjesec = q.Fields(1).AsInteger() + 1;
        if (o.mjesec > 12) {
            o.mjesec = 1;
            ++o.godina;
        }
        o.brojUGodini = q.Fields(2).AsInteger() + 1;
        o.vrijednostBoda = q.Fields(3).AsString();
        o.vrijednostDana = q.Fields(4).AsString();
        o.iznosStalnogDodatka = q.Fields(5).AsString();
        o.koeficijentUvjetaRada = q.Fields(6).AsString();
        o.mjesecnaSatnica = q.Fields(7).AsString();
        // Four flags are carried over. PoAkontaciji, Poduzetnicka and ZakonOMinimalnojPlaci are
        // not read here and keep the defaults of ParametriObracuna.
        o.obradaKredita = q.Fields(8).AsInteger() == 1;
        o.obradaObustava = q.Fields(9).AsInteger() == 1;
        o.minuliRad = q.Fields(10).AsInteger() == 1;
        o.isplataAkontacije = q.Fields(11).AsInteger() == 1;
    } else {
        // The first run: two months back, January and February both giving December.
        o.godina = danas.year();
        o.mjesec = danas.month() - 2;
        if (o.mjesec < 1) {
            o.mjesec = 12;
            --o.godina;
        }
        o.brojUGodini = 1;
        // Provjeri refuses zero hours, so a first run cannot pass until the user gives the hours
        // of the month, whereas the other starting values below count as filled in.
        o.mjesecnaSatnica = QStringLiteral("0");
        o.vrijednostBoda = QStringLiteral("1");
        o.vrijednostDana = QStringLiteral("1");
        o.iznosStalnogDodatka = QStringLiteral("0");
        o.koeficijentUvjetaRada = QStringLiteral("1");
    }
    // The proposed month lies after the last wage run, so numbering starts at 1 without a query.
    // When the user picks another month, PromijeniMjesec asks SljedeciBrojUMjesecu instead.
    o.brojUMjesecu = 1;
    // Has to follow both branches above, as the dates are worked out from the year and month they
    // set.
    PostaviDatume(o, danas);

    ado::TADOQuery r;
    r.SetConnection(&conn_);
    // The payment identifier falls back to the one marked '0' when the organisation has none of
    // its own; the report kind and the ID form identifier are preset to those marked '1'. What
    // stays empty is reported by Provjeri, apart from the calculation kind, which it does not
    // check.
    r.SQL.SetText(
        "SELECT R.PlaceVrstaObveznikaID::text, R.VrstaObracunaID::text, R.PodnositeljIzvjescaID::text, "
        "coalesce(R.PlacaIdentifikatorIsplateID, (SELECT I.ID FROM PlacaIdentifikatoriIsplate I WHERE "
        "I.Oznaka = '0' LIMIT 1))::text, (SELECT V.ID::text FROM PlacaVrsteIzvjesca V WHERE V.Oznaka = "
        "'1' LIMIT 1), (SELECT F.ID::text FROM PlacaIdentifikatoriObrazacId F WHERE F.Identifikator = "
        "'1' LIMIT 1) FROM RadneOrganizacije R WHERE R.ID = " +
        funkcije::GuidLiteral(ro_));
    r.Open();
    if (!r.Eof()) {
        o.vrstaObveznikaID = r.Fields(0).AsString();
        o.vrstaObracunaID = r.Fields(1).AsString();
        o.podnositeljIzvjescaID = r.Fields(2).AsString();
        o.identifikatorIsplateID = r.Fields(3).AsString();
        o.vrstaIzvjescaID = r.Fields(4).AsString();
        o.identifikatorObrazacIdID = r.Fields(5).AsString();
    }
    return o;
}

// Reads one run by its key. When there is no such run the returned object has an empty id, so the
// caller should test the id: handing that object to Spremi would insert a new run.
ParametriObracuna DokumentObracunaPlace::Ucitaj(const QString& id) {
    ParametriObracuna o;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT ID::text, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, BrojObracunaUGodini, "
        "DatumObracuna::date::text, DatumIsplate::date::text, MjesecnaSatnica::text, VrijednostBoda::text, "
        "VrijednostDana::text, IznosStalnogDodatka::text, KoeficijentUvjetaRada::text, "
        "coalesce(ObradaKredita, 0), coalesce(ObradaObustava, 0), coalesce(MinuliRad, 0), "
        "coalesce(IsplataAkontacije, 0), coalesce(PoAkontaciji, 0), coalesce(Poduzetnicka, 0), "
        "coalesce(ZakonOMinimalnojPlaci, 0), VrstaObveznikaID::text, VrstaObracunaID::text, "
        "PlacaIdentifikatorObrazacIdID::text, PlacaIdentifikatorIsplateID::text, VrstaIzvjescaID::text, "
        "PodnositeljIzvjescaID::text, OznakaObrascaJOPPD FROM PlacaObracunParametri WHERE ID = " +
        funkcije::GuidLiteral(id));
    q.Open();
    if (q.Eof())
        return o;
    // The two readers below share this running index, so the assignments must keep exactly the
    // order of the SELECT list. A column added in the middle has to be added at the same place in
    // both.
    int i = 0;
    const auto t = [&] { return q.Fields(i++).AsString(); };
    const auto n = [&] { return q.Fields(i++).AsInteger(); };
    o.id = t();
    o.godina = n();
    o.mjesec = n();
    o.brojUMjesecu = n();
    o.brojUGodini = n();
    // The ::date::text casts drop the time of day and give the form 2026-02-10 under PostgreSQL's
    // ISO date style, which is what Qt::ISODate reads.
    o.datumObracuna = QDate::fromString(t(), Qt::ISODate);
    o.datumIsplate = QDate::fromString(t(), Qt::ISODate);
    // The loops take the next 5 texts, 7 flags and 7 texts in list order, which with the 7 values
    // above makes up the 26 columns of the query.
    for (QString* s : {&o.mjesecnaSatnica, &o.vrijednostBoda, &o.vrijednostDana, &o.iznosStalnogDodatka,
                       &o.koeficijentUvjetaRada})
        *s = t();
    for (bool* b : {&o.obradaKredita, &o.obradaObustava, &o.minuliRad, &o.isplataAkontacije, &o.poAkontaciji,
                    &o.poduzetnicka, &o.zakonOMinimalnojPlaci})
        *b = n() == 1;
    for (QString* s :
         {&o.vrstaObveznikaID, &o.vrstaObracunaID, &o.identifikatorObrazacIdID, &o.identifikatorIsplateID,
          &o.vrstaIzvjescaID, &o.podnositeljIzvjescaID, &o.oznakaObrascaJOPPD})
        *s = t();
    return o;
}

// A refused year leaves the object untouched. An accepted one moves only the calculation date;
// unlike PromijeniMjesec it keeps the payment date and the number within the month. The last
// parameter is not used.
framework::Odbijanje DokumentObracunaPlace::PromijeniGodinu(ParametriObracuna& o, int godina, const QDate&) {
    if (godina < 1900 || godina > 9999)
        return {QStringLiteral("Neispravna godina obračuna."), QStringLiteral("GodinaObracuna")};
    o.godina = godina;
    // An invalid date stays as it is, so Provjeri can still report it. A valid one moves to the
    // month's end in the new year: 28.2.2023 changed to 2024 becomes 29.2.2024.
    if (o.mjesec >= 1 && o.mjesec <= 12 && o.datumObracuna.isValid())
        o.datumObracuna = QDate(o.godina, o.mjesec, 1).addMonths(1).addDays(-1);
    return {};
}

// Sets the month and everything derived from it. A payment date typed earlier is replaced, so
// forms should apply the month before the user's own dates.
framework::Odbijanje DokumentObracunaPlace::PromijeniMjesec(ParametriObracuna& o, int mjesec,
                                                            const QDate& danas) {
    if (mjesec < 1 || mjesec > 12)
        return {QStringLiteral("Neispravan mjesec obračuna."), QStringLiteral("MjesecObracuna")};
    o.mjesec = mjesec;
    // The month is stored first because both the dates and the next number are worked out from it.
    PostaviDatume(o, danas);
    o.brojUMjesecu = SljedeciBrojUMjesecu(o.godina, o.mjesec);
    return {};
}

// Turns hours per day and working days into the hours of the month: 7.5 hours over 22 days give
// "165.00", with a decimal point whatever the locale. Zero days give "0.00", which Provjeri later
// refuses.
framework::Odbijanje DokumentObracunaPlace::SatiMjeseca(ParametriObracuna& o, const QString& satiUDanu,
                                                        int radnihDana) {
    const std::optional<double> sati = parametri::Broj(satiUDanu);
    if (!sati)
        return {QStringLiteral("Broj sati u danu nije ispravno upisan."), QStringLiteral("MjesecnaSatnica")};
    o.mjesecnaSatnica = QString::number(*sati * radnihDana, 'f', 2);
    return {};
}

// The notice comes first, then the objections in the order they were found, one per line. A notice
// alone also makes the text non-empty, so whether saving is barred must be read from odbijanja and
// not from this text.
QString NalazObracuna::Poruka() const {
    QStringList redovi;
    if (!obavijest.isEmpty())
        redovi << obavijest;
    for (const framework::Odbijanje& o : odbijanja)
        redovi << o.poruka;
    return redovi.join(QStringLiteral("\r\n"));
}

// The field for the form to go to. Later objections overwrite earlier ones, so with the hours
// missing and the payment date wrong the answer is DatumIsplate. Objections without a field are
// passed over.
QString NalazObracuna::Polje() const {
    QString polje;
    for (const framework::Odbijanje& o : odbijanja)
        if (!o.polje.isEmpty())
            polje = o.polje;
    return polje;
}

// Gathers all objections instead of stopping at the first, so the user sees them together. It
// changes nothing in the run. A taxpayer kind that differs from the organisation's gives only a
// notice, as it may be meant for this one run.
NalazObracuna DokumentObracunaPlace::Provjeri(const ParametriObracuna& o) {
    NalazObracuna n;
    const QString obveznik = funkcije::TekstIliPrazno(
        conn_,
        "SELECT PlaceVrstaObveznikaID::text FROM RadneOrganizacije WHERE ID = " + funkcije::GuidLiteral(ro_));
    if (o.vrstaObveznikaID != obveznik)
        n.obavijest = QStringLiteral("Ako želite trajno promijeniti vrstu obveznika tada to napravite u "
                                     "Administriranje -> Poslovni subjekti.");
    // Adds an objection when the condition holds. The messages are UTF-8 and the field is a plain
    // column name; nullptr stands for a message without a field, which Polje() then skips.
    const auto ne = [&n](bool uvjet, const char* poruka, const char* polje) {
        if (uvjet)
            n.odbijanja << framework::Odbijanje{QString::fromUtf8(poruka),
                                                polje ? QString::fromLatin1(polje) : QString()};
    };
    const std::optional<double> satnica = parametri::Broj(o.mjesecnaSatnica);
    // The value is read only after the test that it parsed. The hours must also be above zero,
    // whereas the four rates below need only be readable numbers, so 0 passes for them.
    ne(!satnica || *satnica <= 0, "Niste upisali mjesečnu satnicu.", "MjesecnaSatnica");
    ne(!parametri::Broj(o.vrijednostBoda), "Niste upisali vrijednost boda.", "VrijednostBoda");
    ne(!parametri::Broj(o.vrijednostDana), "Niste upisali vrijednost dana.", "VrijednostDana");
    ne(!parametri::Broj(o.iznosStalnogDodatka), "Niste upisali iznos stalnog dodatka.",
       "IznosStalnogDodatka");
    ne(!parametri::Broj(o.koeficijentUvjetaRada), "Niste upisali koeficijent uvjeta rada.",
       "KoeficijentUvjetaRada");
    ne(o.identifikatorObrazacIdID.isEmpty(), "Niste upisali identifikator za obrazac ID.",
       "PlacaIdentifikatorObrazacIdID");
    ne(o.identifikatorIsplateID.isEmpty(), "Niste izabrali identifikator isplate plaće.",
       "PlacaIdentifikatorIsplateID");
    ne(o.vrstaIzvjescaID.isEmpty(), "Niste izabrali vrstu izvješća.", nullptr);
    ne(o.podnositeljIzvjescaID.isEmpty(), "Niste izabrali podnositelja izvješća.", "PodnositeljIzvjescaID");
    // The date must fall in the run's own month, but only when the date itself is 1.4.2014 or
    // later. A run for 3/2026 dated 1.4.2026 is refused, while one for 2/2014 dated 5.3.2014
    // passes.
    ne(!o.datumObracuna.isValid() ||
           (o.datumObracuna >= QDate(2014, 4, 1) &&
            (o.datumObracuna.year() != o.godina || o.datumObracuna.month() != o.mjesec)),
       "Neispravan Datum obračuna.", "DatumObracuna");
    ne(!o.datumIsplate.isValid() || o.datumIsplate.year() < 1900, "Niste upisali datum isplate.",
       "DatumIsplate");
    return n;
}

// To be called before Spremi, which writes the mark as it stands in the object. An empty result
// means there is nothing to ask; otherwise it is the question for the user.
QString DokumentObracunaPlace::PitanjeOznakeJOPPD(ParametriObracuna& o, QString& nova) {
    if (o.oznakaObrascaJOPPD.trimmed().isEmpty()) {
        // A run without a mark gets the one for its payment date at once, with no question, and
        // nova repeats it for the caller.
        o.oznakaObrascaJOPPD = funkcije::DajOznakuIzvjescaIzDatuma(o.datumIsplate);
        nova = o.oznakaObrascaJOPPD;
        return {};
    }
    // An existing mark is not changed here: the new one comes back in nova, and the caller puts it
    // into the run if the user agrees.
    return parametri::PromjenaOznakeJOPPD(o.oznakaObrascaJOPPD, o.datumIsplate, nova);
}

// An empty id means a new run. The key is made here rather than by the database, so after success
// the caller's object already identifies the saved row and the next Spremi updates it.
framework::Odbijanje DokumentObracunaPlace::Spremi(ParametriObracuna& o) {
    const bool novi = o.id.isEmpty();
    if (novi)
        o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // One list serves both INSERT and UPDATE, so a new column is added here once. The values go
    // into the SQL as they are and must already be literals. The lock PlacaObracunata and the
    // annual flag GodisnjiObracunPlace are left out on purpose of the list's use: saving
    // parameters does not lock or unlock a run.
    const QList<QPair<QString, QString>> stupci = {
        {"RadnaOrganizacijaID", funkcije::GuidLiteral(ro_)},
        {"VrstaDohotkaID", funkcije::GuidLiteral(placa_)},
        {"GodinaObracuna", QString::number(o.godina)},
        {"MjesecObracuna", QString::number(o.mjesec)},
        {"BrojObracunaUMjesecu", QString::number(o.brojUMjesecu)},
        {"BrojObracunaUGodini", QString::number(o.brojUGodini)},
        {"DatumObracuna", funkcije::DatumLiteral(o.datumObracuna)},
        {"DatumIsplate", funkcije::DatumLiteral(o.datumIsplate)},
        {"MjesecnaSatnica", Decimalni(o.mjesecnaSatnica)},
        {"VrijednostBoda", Decimalni(o.vrijednostBoda)},
        {"VrijednostDana", Decimalni(o.vrijednostDana)},
        {"IznosStalnogDodatka", Decimalni(o.iznosStalnogDodatka)},
        {"KoeficijentUvjetaRada", Decimalni(o.koeficijentUvjetaRada)},
        {"ObradaKredita", Bit(o.obradaKredita)},
        {"ObradaObustava", Bit(o.obradaObustava)},
        {"MinuliRad", Bit(o.minuliRad)},
        {"IsplataAkontacije", Bit(o.isplataAkontacije)},
        {"PoAkontaciji", Bit(o.poAkontaciji)},
        {"Poduzetnicka", Bit(o.poduzetnicka)},
        {"ZakonOMinimalnojPlaci", Bit(o.zakonOMinimalnojPlaci)},
        {"VrstaObveznikaID", funkcije::GuidLiteral(o.vrstaObveznikaID)},
        {"VrstaObracunaID", funkcije::GuidLiteral(o.vrstaObracunaID)},
        {"PlacaIdentifikatorObrazacIdID", funkcije::GuidLiteral(o.identifikatorObrazacIdID)},
        {"PlacaIdentifikatorIsplateID", funkcije::GuidLiteral(o.identifikatorIsplateID)},
        {"VrstaIzvjescaID", funkcije::GuidLiteral(o.vrstaIzvjescaID)},
        {"PodnositeljIzvjescaID", funkcije::GuidLiteral(o.podnositeljIzvjescaID)},
        {"OznakaObrascaJOPPD",
         o.oznakaObrascaJOPPD.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(o.oznakaObrascaJOPPD)},
    };
    QStringList imena;
    QStringList vrijednosti;
    QStringList postavi;
    // Names and values are filled in the same pass, which keeps them paired by position in the
    // INSERT.
    for (const auto& s : stupci) {
        imena << s.first;
        vrijednosti << s.second;
        postavi << s.first + " = " + s.second;
    }
    try {
        if (novi)
            conn_.Execute("INSERT INTO PlacaObracunParametri (ID, " + imena.join(", ") + ") VALUES (" +
                          funkcije::GuidLiteral(o.id) + ", " + vrijednosti.join(", ") + ")");
        else
            conn_.Execute("UPDATE PlacaObracunParametri SET " + postavi.join(", ") +
                          " WHERE ID = " + funkcije::GuidLiteral(o.id));
        return {};
    } catch (const ado::EDatabaseError& e) {
        // The row was not written, so the new key is taken back. Otherwise the next attempt would
        // run as an UPDATE of a row that does not exist.
        if (novi)
            o.id.clear();
        // 23514 is PostgreSQL's code for a violated CHECK constraint, and it is read here as the
        // rule that a run cannot be both an advance and settled by one. Another CHECK on this
        // table would get the same message unless told apart here.
        if (e.sqlState() == QLatin1String("23514"))
            return {QStringLiteral("Obračun ne može biti akontacija i po akontaciji."), {}};
        return {e.message(), {}};
    }
}

// The right is held if at least one of the user's rows in Prava gives it. With no row max() is
// NULL, which coalesce turns into 0, so the answer is no.
bool DokumentObracunaPlace::PravoIzmjeneObracuna() {
    return Tekst(conn_.ExecuteScalar(
               "SELECT coalesce(max(P.PlaceIzmjenaObracuna), 0) FROM Prava P WHERE P.UserID = " +
               QString::number(framework::UidKorisnika(conn_)))) == QLatin1String("1");
}

// The right is asked first, so a user without it gets that message whatever the state of the run.
// An empty result allows the change.
framework::Odbijanje DokumentObracunaPlace::ZasticenOdIzmjene(const QString& id) {
    if (!PravoIzmjeneObracuna())
        return {PorukaBezPravaIzmjene(), {}};
    // Both flags come back as one two-character text, the lock first: "10" is locked, "11" is
    // locked with the annual calculation done, and "00" or "01" may be changed. A run that is not
    // found gives an empty text and counts as unlocked.
    const QString stanje = funkcije::TekstIliPrazno(
        conn_, "SELECT coalesce(PlacaObracunata, 0)::text || coalesce(GodisnjiObracunPlace, "
               "0)::text FROM PlacaObracunParametri WHERE ID = " +
                   funkcije::GuidLiteral(id));
    if (!stanje.startsWith(QLatin1Char('1')))
        return {};
    if (stanje == QLatin1String("11"))
        return {PorukaGodisnjiObracun(), {}};
    return {PorukaObracunZakljucan(), {}};
}

// Counts the wage headers of the run, so employees whose wage is still empty count as well.
bool DokumentObracunaPlace::ImaDjelatnika(const QString& id) {
    return conn_
               .ExecuteScalar("SELECT count(*) FROM PlacaZaglavlja WHERE ObracunID = " +
                              funkcije::GuidLiteral(id))
               .toInt() > 0;
}

// Neither the lock nor the user's right is looked at here; ZasticenOdIzmjene answers for both. If
// the database refuses the deletion, its own reason follows the general message.
framework::Odbijanje DokumentObracunaPlace::Obrisi(const QString& id) {
    try {
        conn_.Execute("DELETE FROM PlacaObracunParametri WHERE ID = " + funkcije::GuidLiteral(id));
        return {};
    } catch (const ado::EDatabaseError& e) {
        return {QStringLiteral("Ne može se obrisati.\r\n\r\n") + e.message(), {}};
    }
}

// Sets or clears the lock. Unlocking is refused while the annual calculation stands, since that
// has to be undone first; locking has no such condition.
framework::Odbijanje DokumentObracunaPlace::Zakljucaj(const QString& id, bool zakljucan) {
    if (!zakljucan && funkcije::TekstIliPrazno(
                          conn_, "SELECT coalesce(GodisnjiObracunPlace, 0)::text FROM PlacaObracunParametri "
                                 "WHERE ID = " +
                                     funkcije::GuidLiteral(id)) == QLatin1String("1"))
        return {PorukaGodisnjiObracun(), {}};
    // A run whose JOPPD was filed is reopened for its correction only on the correction's path,
    // which the database opens with the right to change closed runs.
    try {
        // Opening the correction path and the update share one transaction, so they take effect or
        // fail together. The path must be opened before the UPDATE that relies on it, and locking
        // does not need it.
        conn_.BeginTrans();
        if (!zakljucan)
            funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::IspravakObracunaPlace, {id});
        conn_.Execute("UPDATE PlacaObracunParametri SET PlacaObracunata = " + Bit(zakljucan) +
                      " WHERE ID = " + funkcije::GuidLiteral(id));
        conn_.CommitTrans();
    } catch (const ado::EDatabaseError& e) {
        // BeginTrans is inside the try as well, so an error may arrive with no transaction open; a
        // rollback is made only when there is one.
        if (conn_.InTransaction())
            conn_.RollbackTrans();
        return {e.message(), {}};
    }
    return {};
}

bool DokumentObracunaPlace::PreracunZaSveDjelatnike(const QString& id) {
    return funkcije::TekstIliPrazno(conn_, "SELECT coalesce(PreracunZaSveDjelatnike, 0)::text FROM "
                                           "PlacaObracunParametri WHERE ID = " +
                                               funkcije::GuidLiteral(id)) == QLatin1String("1");
}

// Returns a warning listing those of the given employees whose personal allowance is not confirmed
// for the run's date, or an empty result when there are none.
framework::Odbijanje DokumentObracunaPlace::ProvjeriPotvrduOdbitka(const QString& obracunID,
                                                                   const QStringList& djelatnici) {
    // With no employees the query would contain "IN ()", which PostgreSQL rejects as a syntax
    // error.
    if (djelatnici.isEmpty())
        return {};
    QStringList kljucevi;
    for (const QString& d : djelatnici)
        kljucevi << funkcije::GuidLiteral(d);
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The subquery takes the newest allowance period covering the calculation date, an empty
    // DoDatuma meaning still open. For a run of 31.1.2026 a period that ended on 31.12.2025 does
    // not count, and an employee with no covering period is listed too, because coalesce makes the
    // missing confirmation 0.
    q.SQL.SetText(
        "SELECT trim(coalesce(D.Ime, '') || ' ' || coalesce(D.Prezime, '')) FROM KadrovskaDjelatnici D "
        "JOIN PlacaObracunParametri R ON R.ID = " +
        funkcije::GuidLiteral(obracunID) + " WHERE D.ID IN (" + kljucevi.join(QStringLiteral(", ")) +
        ") AND coalesce((SELECT O.PotvrdaPodatakaDjelatniciOslobodjenja FROM KadrovskaDjelatniciOslobodjenja "
        "O WHERE O.DjelatnikID = D.ID AND O.OdDatuma::date <= R.DatumObracuna::date AND (O.DoDatuma IS NULL "
        "OR O.DoDatuma::date >= R.DatumObracuna::date) ORDER BY O.OdDatuma DESC LIMIT 1), 0) = 0 ORDER BY "
        "D.Prezime, D.Ime");
    q.Open();
    QStringList imena;
    for (; !q.Eof(); q.Next())
        imena << q.Fields(0).AsString();
    if (imena.isEmpty())
        return {};
    // The closing trimmed() removes the leading line break, so the message starts with the word
    // UPOZORENJE.
    return {(QStringLiteral("\r\nUPOZORENJE: \r\n") +
             QStringLiteral("Za djelatnike nije napravljena potvrda unosa ") +
             QStringLiteral("osobnog odbitka - molimo vas da u matičnim podacima kroz izmjenu ") +
             QStringLiteral("potvrdite faktore osobnog odbitka. ") + QStringLiteral("\r\n") +
             QStringLiteral("\r\n") + imena.join(QStringLiteral("\r\n")))
                .trimmed(),
            {}};
}

// The query gives the employee's name only when something is missing, so an empty text means the
// rates are in order. It goes by the payment date: a run for December 2023 paid in January 2024 is
// already checked.
framework::Odbijanje DokumentObracunaPlace::ProvjeriStopeOpcine(const QString& obracunID,
                                                                const QString& djelatnikID) {
    // NOT EXISTS looks for a residence valid on the payment date whose municipality has both rates
    // and both limits set on that day. One missing or zero value is enough for a refusal, and so
    // is having no residence on that day.
    const QString bezStopa = funkcije::TekstIliPrazno(
        conn_,
        "SELECT trim(coalesce(D.Prezime, '') || ' ' || coalesce(D.Ime, '')) FROM KadrovskaDjelatnici D, "
        "PlacaObracunParametri R WHERE D.ID = " +
            funkcije::GuidLiteral(djelatnikID) + " AND R.ID = " + funkcije::GuidLiteral(obracunID) +
            " AND R.DatumIsplate::date >= DATE '2024-01-01' AND NOT EXISTS (SELECT 1 FROM "
            "KadrovskaDjelatniciPrebivalista P, PlacaStopeOpcineNaDan(P.OpcinaID, R.DatumIsplate::date) "
            "S WHERE P.DjelatnikID = D.ID AND P.OdDatuma::date <= R.DatumIsplate::date AND (P.DoDatuma "
            "IS NULL OR P.DoDatuma::date >= R.DatumIsplate::date) AND coalesce(S.PrvaPoreznaStopa, 0) <> "
            "0 "
            "AND coalesce(S.PrvaPoreznaGranica, 0) <> 0 AND coalesce(S.DrugaPoreznaStopa, 0) <> 0 AND "
            "coalesce(S.DrugaPoreznaGranica, 0) <> 0)");
    if (bezStopa.isEmpty())
        return {};
    return {QStringLiteral("Za općinu djelatnika ") + bezStopa +
                QStringLiteral(" u matičnim podacima - Općine nisu unešene porezne stope ili "
                               "granice - morate to popuniti i ponoviti unos, jer od 1.1.2024 "
                               "porezne stope propisuju Općine/Gradovi"),
            {}};
}

bool DokumentObracunaPlace::KoristiPredlozak() {
    return funkcije::TekstIliPrazno(conn_, "SELECT coalesce(PlaceKoristenjePredloska, 0)::text FROM "
                                           "RadneOrganizacije WHERE ID = " +
                                               funkcije::GuidLiteral(ro_)) == QLatin1String("1");
}

// The two flags are added up, so either one alone is enough: the sum is 0 only when neither is
// set.
bool DokumentObracunaPlace::BodoviZaPreracun() {
    return funkcije::TekstIliPrazno(
               conn_, "SELECT (coalesce(PlaceBodoviSuBruto, 0) + coalesce(PlaceBodoviSuZaIsplatu, "
                      "0))::text FROM RadneOrganizacije WHERE ID = " +
                          funkcije::GuidLiteral(ro_)) != QLatin1String("0");
}

// The points on the wage itself win. Zero there counts as not entered (nullif), and then the
// employee's newest workplace in the same organisation supplies them; with neither, the result is
// "0.00".
QString DokumentObracunaPlace::BodoviPlace(const QString& zaglavljeID) {
    return funkcije::TekstIliPrazno(
        conn_,
        "SELECT coalesce(nullif(H.BrojBodova, 0), (SELECT M.BrojBodova FROM KadrovskaDjelatniciRadnaMjesta M "
        "WHERE M.DjelatnikID = H.DjelatnikID AND M.RadnaOrganizacijaID = H.RadnaOrganizacijaID ORDER BY "
        "M.OdDatuma DESC LIMIT 1), 0)::numeric(19, 2)::text FROM PlacaZaglavlja H WHERE H.ID = " +
            funkcije::GuidLiteral(zaglavljeID));
}

// Matters only where the organisation treats points as the gross or as the amount to pay out;
// elsewhere the count is 0 and the answer is no. Missing amounts are compared as 0.
bool DokumentObracunaPlace::BrutoRazlicitOdBodova(const QString& zaglavljeID) {
    return funkcije::TekstIliPrazno(conn_, "SELECT count(*) FROM PlacaZaglavlja H JOIN RadneOrganizacije R "
                                           "ON R.ID = H.RadnaOrganizacijaID "
                                           "WHERE H.ID = " +
                                               funkcije::GuidLiteral(zaglavljeID) +
                                               " AND (R.PlaceBodoviSuBruto = 1 OR R.PlaceBodoviSuZaIsplatu = "
                                               "1) AND coalesce(H.BrutoUkupno, "
                                               "0) <> coalesce(H.BrojBodova, 0)") != QLatin1String("0");
}

QString DokumentObracunaPlace::UpitVrstaZarada() const {
    return "SELECT ID::text AS ID, Naziv FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
           funkcije::GuidLiteral(placa_) + " ORDER BY Naziv";
}

// Runs the same selection as UpitVrstaZarada and returns key and name pairs, so a change of the
// filter or order belongs in both.
QList<QPair<QString, QString>> DokumentObracunaPlace::VrsteZarada() {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID::text, Naziv FROM PlacaVrsteZarada WHERE VrstaDohotkaID = " +
                  funkcije::GuidLiteral(placa_) + " ORDER BY Naziv");
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// Both limits are inclusive and apply to the payment date; an invalid date leaves that side open.
// The formatted dates have aliases of their own, so ORDER BY sorts by the real DatumIsplate: as
// text, 10.02.2026 would rank above 09.03.2026.
QString DokumentObracunaPlace::UpitObracuna(const QDate& odDatuma, const QDate& doDatuma) const {
    return "SELECT ID::text AS ID, GodinaObracuna, MjesecObracuna, BrojObracunaUMjesecu, "
           "to_char(DatumObracuna, 'DD.MM.YYYY') AS DanObracuna, to_char(DatumIsplate, 'DD.MM.YYYY') AS "
           "DanIsplate, CASE WHEN PlacaObracunata = 1 THEN 'Da' ELSE 'Ne' END AS Zakljucan "
           "FROM PlacaObracunParametri WHERE RadnaOrganizacijaID = " +
           funkcije::GuidLiteral(ro_) + " AND VrstaDohotkaID = " + funkcije::GuidLiteral(placa_) +
           (odDatuma.isValid()
                ? " AND DatumIsplate::date >= " + rtl::QuotedStr(odDatuma.toString(Qt::ISODate)) + "::date"
                : QString()) +
           (doDatuma.isValid()
                ? " AND DatumIsplate::date <= " + rtl::QuotedStr(doDatuma.toString(Qt::ISODate)) + "::date"
                : QString()) +
           " ORDER BY DatumIsplate DESC, GodinaObracuna DESC, MjesecObracuna DESC";
}

// One row per wage of the run. Contributions are summed in subqueries, since joining their table
// would repeat the wage for each contribution. The LEFT JOINs keep employees without a
// municipality, cost centre or status. Neto is the net less tax, surtax and crisis tax: 1000 with
// 100, 10 and none gives 890.
QString DokumentObracunaPlace::UpitPregleda(const QString& run) const {
    return "SELECT Z.ID::text AS ID, D.Prezime || ' ' || D.Ime AS Djelatnik, Z.BrutoUkupno, "
           "(SELECT sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND "
           "P.IzPlace = 1) AS DoprinosiIz, "
           "Z.NetoUkupno, Z.IskoristenoOslobodjenjeIznos, Z.PoreznaOsnovicaIznos, Z.PorezIznos, "
           "Z.PrirezIznos, "
           "Z.NetoUkupno - coalesce(Z.PorezIznos, 0) - coalesce(Z.PrirezIznos, 0) - "
           "coalesce(Z.KrizniPorezIznos, 0) AS Neto, "
           "Z.IznosObustava, Z.IznosIsplataNaRuke, "
           "(SELECT sum(P.IznosDoprinosa) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND "
           "coalesce(P.IzPlace, 0) = 0)::text AS DoprinosiNa, "
           "Z.MinuliBruto, Z.SatiUkupno, Z.IznosNaknada, Z.PZ_FaktorOsobni, Z.KoeficijentOslobodjenja, "
           "(SELECT sum(P.Postotak) FROM PlacaDoprinosiPrometna P WHERE P.ZaglavljeID = Z.ID AND P.IzPlace = "
           "1) AS DoprinosiIzPostotak, "
           "Z.IskoristenePremijeIznos, OP.Naziv AS Opcina, Z.PrirezPostotak, Z.IznosUmanjenjaPorezaZaHRVI, "
           "Z.IznosUmanjenjaPorezaZaPPDS, CASE WHEN Z.RadNaPolaRadnogVremena = 1 THEN 'Da' ELSE 'Ne' END AS "
           "PolaRadnogVremena, IP.Sifra AS IdentifikatorIPSifra, IP.Naziv AS IdentifikatorIPNaziv, MT.Oznaka "
           "AS MjestoTroskaOznaka, MT.Naziv AS MjestoTroskaNaziv, ST.Naziv AS StatusDjelatnika "
           "FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID "
           "LEFT JOIN Opcine OP ON OP.ID = Z.OpcinaID LEFT JOIN PlacaIdentifikatorObrazacIp IP ON IP.ID = "
           "Z.PlacaIdentifikatorObrazacIPID LEFT JOIN MjestaTroska MT ON MT.ID = "
           "Z.DjelatnikMjestoTroskaID "
           "LEFT JOIN KadrovskaStatusiDjelatnika ST ON ST.ID = Z.StatusDjelatnikaID WHERE Z.ObracunID = " +
           funkcije::GuidLiteral(run) + " ORDER BY D.Prezime, D.Ime";
}

// Most columns have no alias, so readers depend on their position. The last three keys belong to
// the wage kind, month mark and payment method shown earlier in the row. A line lacking the last
// two still appears, thanks to the LEFT JOINs.
QString DokumentObracunaPlace::UpitStavki(const QString& zaglavljeID) const {
    return "SELECT S.ID::text, S.RedniBroj, V.Naziv, S.BrutoOsnovica, S.BrutoPlaca, S.NetoPlaca, "
           "to_char(S.OdDatuma, 'DD.MM.YYYY'), to_char(S.DoDatuma, 'DD.MM.YYYY'), M.Oznaka, N.Oznaka, "
           "S.StimulacijaPostotak, S.Koeficijent, S.BrojSati, S.BrojDana, S.IsplataNaRukeIznos, "
           "S.VrstaZaradeID::text, S.OznakaMjesecaUOsiguranjuID::text, S.NacinIsplateID::text FROM "
           "PlacaStavke S "
           "JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID LEFT JOIN PlacaOznakeMjesecaUOsiguranju M ON "
           "M.ID = "
           "S.OznakaMjesecaUOsiguranjuID LEFT JOIN PlacaNaciniIsplate N ON N.ID = S.NacinIsplateID WHERE "
           "S.ZaglavljeID = " +
           funkcije::GuidLiteral(zaglavljeID) + " ORDER BY S.RedniBroj";
}

// The key literal is appended at the very end, so the given text must end with "... = " and its
// other conditions must stand before the key. No row gives an empty text.
QString DokumentObracunaPlace::Procitaj(const QString& sql, const QString& id) {
    return funkcije::TekstIliPrazno(conn_, sql + funkcije::GuidLiteral(id));
}

QString DokumentObracunaPlace::UpitAkontacija() const {
    return "SELECT O.ID::text, O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUMjesecu, "
           "O.BrojObracunaUGodini, "
           "to_char(O.DatumObracuna, 'DD.MM.YYYY'), to_char(O.DatumIsplate, 'DD.MM.YYYY') FROM "
           "PlacaObracunParametri O JOIN PlacaVrsteDohotka D ON D.ID = O.VrstaDohotkaID AND D.Naziv = "
           "'Plaća' "
           "WHERE O.RadnaOrganizacijaID = " +
           funkcije::GuidLiteral(ro_) +
           " AND O.IsplataAkontacije = 1 ORDER BY O.GodinaObracuna DESC, O.MjesecObracuna DESC, "
           "O.BrojObracunaUMjesecu DESC";
}

// The key of the employee's wage header in the run, empty when the employee is not in it yet.
QString DokumentObracunaPlace::PlacaDjelatnika(const QString& obracunID, const QString& djelatnikID) {
    return funkcije::TekstIliPrazno(
        conn_, "SELECT ID::text FROM PlacaZaglavlja WHERE ObracunID = " + funkcije::GuidLiteral(obracunID) +
                   " AND DjelatnikID = " + funkcije::GuidLiteral(djelatnikID));
}

// Works out what changing one field of a wage line brings with it, without saving anything. It
// compares the new value with the stored line, so it has to be called before the change is
// written.
IzmjenaStavke DokumentObracunaPlace::ProcitajIzmjenuStavke(const QString& stavkaID, const QString& polje,
                                                           const QString& vrijednost) {
    IzmjenaStavke i;
    const auto datum = [](const QString& t) { return QDate::fromString(t, QStringLiteral("dd.MM.yyyy")); };
    // The database is asked only when the wage kind is the field being changed. Keys are compared
    // as text, so vrijednost must be in PostgreSQL's form: lower case, with hyphens and without
    // braces.
    i.novaVrsta = polje == QLatin1String("VrstaZaradeID") &&
                  Procitaj("SELECT VrstaZaradeID::text FROM PlacaStavke WHERE ID = ", stavkaID) != vrijednost;
    // The line's present dates are needed only for a new wage kind; in other cases they stay at
    // their defaults.
    if (i.novaVrsta) {
        i.odDatuma =
            datum(Procitaj("SELECT to_char(OdDatuma, 'DD.MM.YYYY') FROM PlacaStavke WHERE ID = ", stavkaID));
        i.doDatuma =
            datum(Procitaj("SELECT to_char(DoDatuma, 'DD.MM.YYYY') FROM PlacaStavke WHERE ID = ", stavkaID));
    }
    // The method typed, the new wage kind's, or the line's own.
    const QString nacin =
        polje == QLatin1String("NacinIsplateID") ? vrijednost
        : i.novaVrsta ? Procitaj("SELECT NacinIsplateID::text FROM PlacaVrsteZarada WHERE ID = ", vrijednost)
                      : Procitaj("SELECT NacinIsplateID::text FROM PlacaStavke WHERE ID = ", stavkaID);
    i.bezIsplate = ObracunPlace(conn_).NemaIsplate(nacin);
    if (polje == QLatin1String("Koeficijent")) {
        i.koeficijentVrste = Procitaj("SELECT coalesce(V.KoeficijentVrsteZarada, 1)::text FROM PlacaStavke S "
                                      "JOIN PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE S.ID = ",
                                      stavkaID);
        i.drugiKoeficijent = vrijednost.toDouble() != i.koeficijentVrste.toDouble();
    }
    // True when the new end date falls in another year than the stored start: a line from
    // 31.12.2025 to 05.01.2026 is such a case. An unreadable date has year 0 and so differs as
    // well.
    i.drugaGodina =
        polje == QLatin1String("DoDatuma") &&
        datum(vrijednost).year() !=
            Procitaj("SELECT extract(year FROM OdDatuma)::int::text FROM PlacaStavke WHERE ID = ", stavkaID)
                .toInt();
    return i;
}

// Tells which month a line's dates should move to for the chosen wage kind. An empty result means
// nothing to move: there is no run, the wage kind or run was not found, or both dates already fit
// the month.
MjesecVrste DokumentObracunaPlace::MjesecZaVrstuZarade(const QString& obracunID, const QString& vrstaZaradeID,
                                                       const QDate& od, const QDate& doDatuma) {
    if (obracunID.isEmpty())
        return {};
    // One text carries two answers: a letter for which month applies and the first day of that
    // month. For a run of 1/2026 paid on 10.2.2026, a kind with InitDatumaUMjesecuIsplate gives
    // "I2026-02-01" and another gives "O2026-01-01".
    const QString mjesec = funkcije::TekstIliPrazno(
        conn_, "SELECT CASE WHEN V.InitDatumaUMjesecuIsplate = 1 THEN 'I' ELSE 'O' END || to_char(CASE WHEN "
               "V.InitDatumaUMjesecuIsplate = 1 THEN date_trunc('month', O.DatumIsplate)::date ELSE "
               "make_date(O.GodinaObracuna, O.MjesecObracuna, 1) END, 'YYYY-MM-DD') FROM PlacaVrsteZarada V, "
               "PlacaObracunParametri O WHERE V.ID = " +
                   funkcije::GuidLiteral(vrstaZaradeID) + " AND O.ID = " + funkcije::GuidLiteral(obracunID));
    // The letter is cut off before parsing. When the query found no row the text is empty, the
    // date invalid, and the test below returns the empty result.
    const QDate prvi = QDate::fromString(mjesec.mid(1), Qt::ISODate);
    if (!prvi.isValid() || (od.month() == prvi.month() && doDatuma.month() == prvi.month()))
        return {};
    return {prvi, mjesec.startsWith(QLatin1Char('I'))};
}

// The month mark and payment method that a wage kind brings along. Both keys come in one text
// split at the space, which a key cannot contain; a missing one leaves its own side empty without
// shifting the other.
QPair<QString, QString> DokumentObracunaPlace::OznakeVrsteZarade(const QString& vrstaZaradeID) {
    const QString oznake = Procitaj("SELECT coalesce(OznakaMjesecaUOsiguranjuID::text, '') || ' ' || "
                                    "coalesce(NacinIsplateID::text, '') FROM PlacaVrsteZarada WHERE ID = ",
                                    vrstaZaradeID);
    return {oznake.section(' ', 0, 0), oznake.section(' ', 1, 1)};
}

QString DokumentObracunaPlace::UpitOznakaMjesecaUOsiguranju() const {
    return QStringLiteral(
        "SELECT ID::text AS ID, Oznaka, Opis FROM PlacaOznakeMjesecaUOsiguranju ORDER BY Oznaka");
}

QString DokumentObracunaPlace::UpitNacinaIsplate() const {
    return QStringLiteral("SELECT ID::text AS ID, Oznaka, Opis FROM PlacaNaciniIsplate ORDER BY Oznaka");
}

namespace {

// The table name is placed into the SQL as it is, so it must be a constant from the code, as with
// both callers below.
QList<QPair<QString, QString>> Oznake(ado::TADOConnection& conn, const char* tablica) {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT ID::text, Oznaka FROM %1 ORDER BY Oznaka").arg(QLatin1String(tablica)));
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// The coalesce calls matter because in SQL joining text with NULL gives NULL, and a missing name
// would lose the code too. The name is everything after the first "|", so it may contain that
// character itself, but the code may not.
QPair<QString, QString> SifraINaziv(ado::TADOConnection& conn, const char* tablica, const QString& id) {
    const QString t = funkcije::TekstIliPrazno(
        conn, QStringLiteral("SELECT coalesce(Sifra, '') || '|' || coalesce(Naziv, '') FROM %1 WHERE ID = ")
                      .arg(QLatin1String(tablica)) +
                  funkcije::GuidLiteral(id));
    return {t.section('|', 0, 0), t.section('|', 1)};
}

} // namespace

QList<QPair<QString, QString>> DokumentObracunaPlace::OznakeMjesecaUOsiguranju() {
    return Oznake(conn_, "PlacaOznakeMjesecaUOsiguranju");
}

QList<QPair<QString, QString>> DokumentObracunaPlace::NaciniIsplate() {
    return Oznake(conn_, "PlacaNaciniIsplate");
}

QPair<QString, QString> DokumentObracunaPlace::VrstaObveznika(const QString& id) {
    return SifraINaziv(conn_, "PlacaVrsteObveznika", id);
}

QPair<QString, QString> DokumentObracunaPlace::VrstaObracuna(const QString& id) {
    return SifraINaziv(conn_, "PlacaVrsteObracuna", id);
}

QString DokumentObracunaPlace::ImeDjelatnika(const QString& z) {
    return Procitaj(
        "SELECT trim(coalesce(D.Ime, '') || ' ' || coalesce(D.Prezime, '')) FROM PlacaZaglavlja H "
        "JOIN KadrovskaDjelatnici D ON D.ID = H.DjelatnikID WHERE H.ID = ",
        z);
}

// Looks at the newest workplace overlapping the run's month, not just one valid on its last day:
// somebody who left on 10.1. is still found in the January run. Without such a workplace the
// answer is no.
bool DokumentObracunaPlace::RadKodVisePoslodavaca(const QString& z) {
    return Procitaj(
               "SELECT coalesce((SELECT M.RadKodVisePoslodavaca FROM KadrovskaDjelatniciRadnaMjesta M "
               "WHERE M.DjelatnikID = H.DjelatnikID AND M.RadnaOrganizacijaID = H.RadnaOrganizacijaID AND "
               "M.OdDatuma::date <= O.DatumObracuna::date AND (M.DoDatuma IS NULL OR M.DoDatuma::date >= "
               "make_date(O.GodinaObracuna, O.MjesecObracuna, 1)) ORDER BY M.OdDatuma DESC LIMIT 1), 0) "
               "FROM PlacaZaglavlja H JOIN PlacaObracunParametri O ON O.ID = H.ObracunID WHERE H.ID = ",
               z) == QLatin1String("1");
}

// Returns the name of the employee whose municipality lacks a Sifra_5, or who has no municipality
// at all, which is why the join is a LEFT JOIN. An empty text means the code is there.
QString DokumentObracunaPlace::DjelatnikBezSifreOpcine(const QString& z) {
    return Procitaj(
        "SELECT trim(coalesce(K.Prezime, '') || ' ' || coalesce(K.Ime, '')) FROM PlacaZaglavlja H "
        "JOIN KadrovskaDjelatnici K ON K.ID = H.DjelatnikID LEFT JOIN Opcine O ON O.ID = "
        "H.OpcinaID WHERE trim(coalesce(O.Sifra_5, '')) = '' AND H.ID = ",
        z);
}

int DokumentObracunaPlace::BrojStavki(const QString& z) {
    return Procitaj("SELECT count(*) FROM PlacaStavke WHERE ZaglavljeID = ", z).toInt();
}

// PostgreSQL writes a boolean cast to text as "true" or "false", hence the comparison with "true"
// and not with "1" as for the flag columns. A payout of 500 with deductions of 520 gives true.
bool DokumentObracunaPlace::IsplataManjaOdNule(const QString& z) {
    return Procitaj("SELECT (coalesce(IznosIsplataNaRuke, 0) - coalesce(IznosObustava, 0) < 0)::text FROM "
                    "PlacaZaglavlja WHERE ID = ",
                    z) == QLatin1String("true");
}

// The payout less the deductions, to two decimals with a point. It may be negative, for example
// "-20.00"; IsplataManjaOdNule tells that case.
QString DokumentObracunaPlace::IznosZaBanku(const QString& z) {
    return Procitaj(
        "SELECT (coalesce(IznosIsplataNaRuke, 0) - coalesce(IznosObustava, 0))::numeric(19, 2)::text "
        "FROM PlacaZaglavlja WHERE ID = ",
        z);
}

QString DokumentObracunaPlace::IznosUmanjenjaMIO1(const QString& z) {
    return Procitaj(
        "SELECT coalesce(MIO1IznosUmanjenja, 0)::numeric(19, 2)::text FROM PlacaZaglavlja WHERE ID = ", z);
}

// A wage counts as empty only when hours, net, gross and allowances are all zero or missing, so
// one with nothing but hours entered is not listed.
QList<QPair<QString, QString>> DokumentObracunaPlace::PraznePlace(const QString& obracunID) {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT Z.ID::text, trim(coalesce(D.Ime, '')) || ' ' || trim(coalesce(D.Prezime, '')) FROM "
        "PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID WHERE Z.ObracunID = " +
        funkcije::GuidLiteral(obracunID) +
        " AND coalesce(Z.SatiUkupno, 0) = 0 AND coalesce(Z.NetoUkupno, 0) = 0 AND "
        "coalesce(Z.BrutoUkupno, 0) = 0 AND coalesce(Z.IznosNaknada, 0) = 0 ORDER BY D.Prezime, D.Ime");
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// Contributions with a zero amount are left out. An unset IzPlace counts as 0, so those rows
// appear with izPlace false. The key closes the ordering, so that rows with equal names keep a
// steady order.
QString DokumentObracunaPlace::UpitDoprinosa(const QString& z, bool izPlace) const {
    return "SELECT ID::text, Naziv || ':', IznosDoprinosa::numeric(19, 2)::text FROM "
           "PlacaDoprinosiPrometna WHERE ZaglavljeID = " +
           funkcije::GuidLiteral(z) +
           " AND coalesce(IznosDoprinosa, 0) <> 0 AND coalesce(IzPlace, 0) = " + Bit(izPlace) +
           " ORDER BY coalesce(BrutoUmanjenjeFiksniIznos, 0), Naziv, ID";
}

// Deductions come first and loans second, each sorted by name. The outer SELECT lets the rows be
// ordered by red without returning it. A loan whose definition is not found still shows its
// amount, with a bare ":" as the label.
QString DokumentObracunaPlace::UpitObustavaIKredita(const QString& z) const {
    const QString k = funkcije::GuidLiteral(z);
    return "SELECT x.id, x.naziv, x.iznos FROM (SELECT 1 AS red, R.ID::text AS id, O.Naziv || ':' AS naziv, "
           "R.Iznos::numeric(19, 2)::text AS iznos FROM PlacaObustavePrometna R JOIN PlacaDjelatnikObustave "
           "DJ ON DJ.ID = R.DjelatnikObustaveID JOIN PlacaObustave O ON O.ID = DJ.ZaglavljeID WHERE "
           "R.ZaglavljeID = " +
           k +
           " AND coalesce(R.Iznos, 0) <> 0 UNION ALL SELECT 2, R.ID::text, coalesce(K.Naziv, '') || ':', "
           "R.IznosKredita::numeric(19, 2)::text FROM PlacaKreditiPrometna R LEFT JOIN PlacaKrediti K ON "
           "K.ID = R.KreditID WHERE R.ZaglavljeID = " +
           k + " AND coalesce(R.IznosKredita, 0) <> 0) x ORDER BY x.red, x.naziv";
}

// Empty unless the run applies ZakonOMinimalnojPlaci and the percentage is not zero. Conditions
// follow the key here, so Procitaj, which appends the key last, cannot be used.
QString DokumentObracunaPlace::PostotakUmanjenjaDoprinosa(const QString& z) {
    return funkcije::TekstIliPrazno(
        conn_,
        "SELECT H.PostotakUmanjenjaDoprinosaNaPlacu::numeric(19, 2)::text FROM PlacaZaglavlja H JOIN "
        "PlacaObracunParametri O ON O.ID = H.ObracunID WHERE H.ID = " +
            funkcije::GuidLiteral(z) +
            " AND O.ZakonOMinimalnojPlaci = 1 AND coalesce(H.PostotakUmanjenjaDoprinosaNaPlacu, 0) <> 0");
}

// No value means the wage does not exist, as distinct from one whose amounts are all 0.00. The
// amounts come with a decimal point, "1234.56", whereas SpremiUmanjenjeMIO1 takes them as typed,
// "1.234,56", so they need converting before they are handed back.
std::optional<UmanjenjeMIO1> DokumentObracunaPlace::UcitajUmanjenjeMIO1(const QString& z) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT coalesce(OznakaNacinaUmanjenjaOsnoviceMIO1, ''), "
        "coalesce(MIO1IznosUmanjenja, 0)::numeric(19, 2)::text, "
        "coalesce(IznosBrutoPlaceSvihPoslodavaca, 0)::numeric(19, 2)::text, "
        "coalesce(PostotakPrimjeneOsnoviceMIO1, 0)::numeric(19, 2)::text FROM PlacaZaglavlja WHERE ID = " +
        funkcije::GuidLiteral(z));
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return UmanjenjeMIO1{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                         q.Fields(3).AsString()};
}

namespace {

// Serves both as the column name in the UPDATE and as the field named in a refusal.
const QString kOznakaMIO1 = QStringLiteral("OznakaNacinaUmanjenjaOsnoviceMIO1");

// An amount as the user writes it ("1.234,56") as a decimal text, empty as 0.
QString IznosIzUnosa(const QString& t) {
    // The points go first, as thousands separators, and only then does the comma become the
    // decimal point; in the other order the decimal point would be removed too. "1.234,56" becomes
    // "1234,56" and then "1234.56", while "1234.56" would become "123456". Whether the result is a
    // number is left to IznosSql.
    QString s = t.trimmed();
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.isEmpty() ? QStringLiteral("0") : s;
}

} // namespace

// Saves the mark alone and leaves the amounts as they are. An empty mark is refused here with its
// own message, before the general check of the mark.
framework::Odbijanje DokumentObracunaPlace::SpremiOznakuUmanjenjaMIO1(const QString& z,
                                                                      const QString& oznaka) {
    if (oznaka.isEmpty())
        return {QStringLiteral("Oznaka načina umanjenja MIO1 osnovice ne može biti prazna. "), {}};
    if (const QString poruka = hr::ProvjeriOznakuUmanjenjaMIO1(oznaka, false); !poruka.isEmpty())
        return {poruka, kOznakaMIO1};
    try {
        conn_.Execute("UPDATE PlacaZaglavlja SET OznakaNacinaUmanjenjaOsnoviceMIO1 = " +
                      rtl::QuotedStr(oznaka) + " WHERE ID = " + funkcije::GuidLiteral(z));
    } catch (const ado::EDatabaseError& e) {
        return {e.message(), {}};
    }
    return {};
}

// The mark and the three amounts are checked before anything is written and then go into a single
// UPDATE, so either the four columns change together or none does. The first unreadable amount
// ends the check.
framework::Odbijanje DokumentObracunaPlace::SpremiUmanjenjeMIO1(const QString& z, const UmanjenjeMIO1& u) {
    if (const QString poruka = hr::ProvjeriOznakuUmanjenjaMIO1(u.oznaka, false); !poruka.isEmpty())
        return {poruka, kOznakaMIO1};
    // Pairs each amount with its column, whose name also tells the form which field was refused.
    // The pointers lead into u and are used only during this call.
    const std::pair<const QString*, QString> iznosi[] = {
        {&u.iznosUmanjenja, QStringLiteral("MIO1IznosUmanjenja")},
        {&u.brutoSvihPoslodavaca, QStringLiteral("IznosBrutoPlaceSvihPoslodavaca")},
        {&u.postotakOsnovice, QStringLiteral("PostotakPrimjeneOsnoviceMIO1")}};
    QStringList postavi{kOznakaMIO1 + " = " + rtl::QuotedStr(u.oznaka)};
    for (const auto& [iznos, stupac] : iznosi) {
        const QString v = IznosSql(IznosIzUnosa(*iznos));
        // An empty entry has already become "0", so NULL at this point is taken as a text that is
        // no amount, and it is refused rather than stored.
        if (v == QLatin1String("NULL"))
            return {PorukaNeispravnogIznosa(), stupac};
        postavi << stupac + " = " + v;
    }
    try {
        conn_.Execute("UPDATE PlacaZaglavlja SET " + postavi.join(QStringLiteral(", ")) +
                      " WHERE ID = " + funkcije::GuidLiteral(z));
    } catch (const ado::EDatabaseError& e) {
        return {e.message(), {}};
    }
    return {};
}

} // namespace payroll::obracun
