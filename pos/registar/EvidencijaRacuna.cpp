/*
 * Builds the SQL of the receipt register and feeds its header list to a Qt view in pages. Otvori
 * stores the statement from SqlZaglavljaEvidencije; procitaj runs it with a growing OFFSET and
 * adds two calculated amounts to each row map before it joins redovi_. The view then pulls further
 * pages through canFetchMore and fetchMore while jos_ holds. The field names in stupci() are the
 * keys that data() looks up in those maps. SqlStavkiEvidencije and UkupanIznosRacuna stand apart
 * from the model and work on the items of one receipt.
 */
#include "pos/registar/EvidencijaRacuna.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonSql.h"

namespace pos::registar {

// The end of the period is a half-open bound: with DoDatuma on the 31st the condition is Datum <
// the 1st of the next month, so a receipt stamped 18:40 on the 31st is still listed. LEFT JOINs
// keep a receipt that has no partner, shift or cost centre.
QString SqlZaglavljaEvidencije(const UvjetiEvidencije& u) {
    QString sql =
        "SELECT z.ID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, pj.Oznaka AS PJOznaka, pj.Naziv AS "
        "PJNaziv, "
        "z.DokumentFakturiranjaID, k.Naziv AS KlasaNaziv, z.StatusKnjizenjaID, sk.Oznaka AS StatusKnjizenja, "
        "z.Datum, z.Broj, z.PoslovniPartnerID, pp.Naziv1 AS PoslovniPartner, pp.PorezniBroj AS "
        "PoslovniPartnerOIB, "
        "z.FakturiraID, dj.Ime AS Fakturira, sm.Oznaka AS Smjena, z.Opis, z.Napomena, z.Popust1, z.Popust2, "
        "z.IznosUkupnoPotrazuje AS IznosBezPopusta, z.IznosUkupnoPotrazuje AS Iznos, z.Gotovina, z.Cekovi, "
        "z.Kartice, z.Kredit, z.Odgoda, z.Ostalo, z.Uplata, z.IznosNaDokument, z.KarticaID, "
        "z.POSBlagajnaBlagajnaID, b.Oznaka AS BlagajnaOznaka, b.Naziv AS BlagajnaNaziv, "
        "z.FisDatumVrijemeIzdavanja, z.FisZastitniKodIzdavatelja, z.FisDatumVrijemeSlanja, z.FisJIR, "
        "z.MjestoTroskaID, mt.Naziv AS MjestoTroska, z.Opis1, z.Opis2, z.Opis3, z.Opis4, z.Opis5, z.Opis6, "
        "z.GeneriranFakturiranjeZaglavljaID, z.NagradaGotovina, z.NagradaKartice, z.NagradaOstalo, "
        "'' AS NaTemelju "
        "FROM POSBlagajnaZaglavlja z "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "LEFT JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
        "LEFT JOIN POSBlagajnaSmjene sm ON sm.ID = z.PosBlagajnaSmjenaID "
        "LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.POSBlagajnaBlagajnaID "
        "LEFT JOIN MjestaTroska mt ON mt.ID = z.MjestoTroskaID "
        "WHERE z.RadnaOrganizacijaID = " +
        prodaja::KljucIliNull(u.RadnaOrganizacijaID) +
        " AND z.DokumentFakturiranjaID = " + prodaja::KljucIliNull(u.DokumentFakturiranjaID) +
        " AND z.Datum >= " + shell::SQLDatum(u.OdDatuma, true) + " AND z.Datum < " +
        shell::SQLDatum(u.DoDatuma.addDays(1), true);
    if (!u.PoslovnaJedinicaID.isEmpty())
        sql += " AND z.PoslovnaJedinicaID = " + prodaja::KljucIliNull(u.PoslovnaJedinicaID);
    if (!u.BlagajnaID.isEmpty())
        sql += " AND z.POSBlagajnaBlagajnaID = " + prodaja::KljucIliNull(u.BlagajnaID);
    // Receipt numbers restart each year, so the year sorts first. z.ID breaks ties between equal
    // numbers, which gives the fixed order that paging by LIMIT and OFFSET relies on. Nothing may
    // follow the ORDER BY here, because procitaj appends the paging clause.
    return sql + " ORDER BY date_part('year', z.Datum), z.Broj, z.ID";
}

// The setting is matched by its full text, and an unknown or empty one falls back to the item
// number. An item without an article shows its own stored name, but the article columns it sorts
// by are NULL, which PostgreSQL puts last. xmin changes whenever the row is updated, so Verzija
// tells two states of an item apart.
QString SqlStavkiEvidencije(const QString& ZaglavljeID, const QString& poredak) {
    QString red = "s.RedniBroj";
    if (poredak == QLatin1String("Oznaka klasifikatora, naziv robe, redni broj"))
        red = "kl.Oznaka, r.Naziv, s.RedniBroj";
    else if (poredak == QLatin1String("Naziv robe, redni broj"))
        red = "r.Naziv, s.RedniBroj";
    else if (poredak == QLatin1String("Oznaka robe, redni broj"))
        red = "r.Oznaka, s.RedniBroj";
    else if (poredak == QString::fromUtf8("Kataloška oznaka robe, redni broj"))
        red = "r.KataloskaOznaka, s.RedniBroj";
    return "SELECT s.ID, s.RedniBroj, COALESCE(r.Naziv, s.RobaNaziv) AS RobaNaziv, r.Oznaka, r.BarCode, "
           "r.KataloskaOznaka, s.IzlaznaKolicina, s.JedinicaMjere, s.IzlaznaCijena, s.IzlazniRabatPosto, "
           "s.PorezNaDodanuVrijednostPosto, s.IzlazniIznos, s.Napomena, s.xmin::text AS Verzija FROM "
           "POSBlagajnaStavke s "
           "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
           "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID WHERE s.ZaglavljeID = " +
           prodaja::KljucIliNull(ZaglavljeID) + " ORDER BY " + red;
}

// An aggregate without GROUP BY yields one row even for a receipt with no items, and COALESCE
// turns its NULL sum into 0, so the field can be read without an IsEmpty check.
rtl::Currency UkupanIznosRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT COALESCE(SUM(IzlazniIznos), 0) AS Ukupno FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
        prodaja::KljucIliNull(ZaglavljeID));
    q.Open();
    return q.FieldByName("Ukupno").AsCurrency();
}

namespace {
// Reads an amount from a row map whatever form the value has: a Currency is taken as it is,
// anything else is parsed from its text. A missing key, a NULL and unreadable text all count as
// zero, so the callers can add and subtract freely.
rtl::Currency iznosEvidencije(const QVariantMap& red, const char* polje) {
    const QVariant v = red.value(QString::fromLatin1(polje));
    if (v.isNull())
        return {};
    if (v.canConvert<rtl::Currency>() && v.userType() == qMetaTypeId<rtl::Currency>())
        return v.value<rtl::Currency>();
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}
} // namespace

// Sums the six ways of paying; Uplata and IznosNaDokument are not among them. Gotovina 20, Kartice
// 30 and the rest NULL give 50.
rtl::Currency UkupnoPlaceno(const QVariantMap& red) {
    rtl::Currency u;
    for (const char* p : {"Gotovina", "Cekovi", "Kartice", "Kredit", "Ostalo", "Odgoda"})
        u += iznosEvidencije(red, p);
    return u;
}

// Change is worked out only when there is a cash part: Uplata 50 with Gotovina 35.60 gives 14.40,
// while a receipt paid wholly by card gives zero.
rtl::Currency ZaVratiti(const QVariantMap& red) {
    const rtl::Currency gotovina = iznosEvidencije(red, "Gotovina");
    return gotovina == rtl::Currency() ? rtl::Currency() : iznosEvidencije(red, "Uplata") - gotovina;
}

// The position in this list is the column index for columnCount, data and headerData alike, so
// reordering it moves heading and values together. Each polje must equal a column name of the
// header statement or a key added by procitaj, as ZaVratiti is; otherwise the cells stay blank.
// The flag iznos selects money formatting and right alignment.
const QList<ModelZaglavljaEvidencije::Stupac>& ModelZaglavljaEvidencije::stupci() {
    static const QList<Stupac> s = {
        {"StatusKnjizenja", "SK", false},
        {"Datum", "Datum", false},
        {"Broj", "Broj", false},
        {"PoslovniPartner", "Poslovni partner", false},
        {"MjestoTroska", "Mjesto troška", false},
        {"Iznos", "Iznos", true},
        {"Gotovina", "Gotovina", true},
        {"IznosNaDokument", "Na dokument", true},
        {"Kartice", "Kartice", true},
        {"Kredit", "Kredit", true},
        {"Fakturira", "Fakturira", false},
        {"Smjena", "Smjena", false},
        {"FisDatumVrijemeIzdavanja", "FIS Vrijeme", false},
        {"FisZastitniKodIzdavatelja", "FIS ZKI", false},
        {"FisDatumVrijemeSlanja", "FIS Slanja", false},
        {"FisJIR", "FIS JIR", false},
        {"Cekovi", "Transakcijski", true},
        {"Odgoda", "Odgoda", true},
        {"Ostalo", "Ostalo", true},
        {"Uplata", "Uplata", true},
        {"ZaVratiti", "Za vratiti", true},
        {"Opis1", "Opis1", false},
        {"Opis2", "Opis2", false},
        {"Opis3", "Opis3", false},
        {"Opis4", "Opis4", false},
        {"Opis5", "Opis5", false},
        {"NagradaGotovina", "Nagrada Gotovina", true},
        {"NagradaKartice", "Nagrada kartice", true},
        {"NagradaOstalo", "Nagrada Ostalo", true},
    };
    return s;
}

ModelZaglavljaEvidencije::ModelZaglavljaEvidencije(ado::TADOConnection& conn, QObject* parent)
    : QAbstractTableModel(parent), conn_(conn) {}

void ModelZaglavljaEvidencije::Otvori(const UvjetiEvidencije& u) {
    beginResetModel();
    sql_ = SqlZaglavljaEvidencije(u);
    // Emptied before reading, since procitaj takes both the page size and the OFFSET from the rows
    // held.
    redovi_.clear();
    jos_ = true;
    procitaj();
    endResetModel();
}

// Appends one page to redovi_ without telling the views; the callers wrap it in the reset or
// insert signals. With the default sizes the pages are LIMIT 50 OFFSET 0, LIMIT 200 OFFSET 50,
// then LIMIT 200 OFFSET 250.
void ModelZaglavljaEvidencije::procitaj() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    const int n = redovi_.isEmpty() ? PrvaStranica : Stranica;
    q.SQL.SetText(sql_ + QStringLiteral(" LIMIT %1 OFFSET %2").arg(n).arg(redovi_.size()));
    q.Open();
    int procitano = 0;
    for (q.First(); !q.Eof(); q.Next(), ++procitano) {
        QVariantMap r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
        // Calculated only after the loop has filled r, because both functions look up their
        // amounts in it.
        r.insert(QStringLiteral("ZaVratiti"), QVariant::fromValue(ZaVratiti(r)));
        r.insert(QStringLiteral("Ukupno"), QVariant::fromValue(UkupnoPlaceno(r)));
        redovi_.append(r);
    }
    // A full page means there may be more. If the period holds exactly 50 receipts, the next call
    // reads none, and 0 against 200 ends the paging.
    jos_ = procitano == n;
}

int ModelZaglavljaEvidencije::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(redovi_.size());
}

int ModelZaglavljaEvidencije::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(stupci().size());
}

QVariant ModelZaglavljaEvidencije::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const Stupac& s = stupci().at(index.column());
    if (role == Qt::TextAlignmentRole)
        return s.iznos ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    const QVariant v = redovi_.at(index.row()).value(QString::fromLatin1(s.polje));
    // A NULL amount stays blank, unlike a stored zero, which is formatted with two decimals.
    if (v.isNull())
        return {};
    if (s.iznos) {
        const rtl::Currency c = v.userType() == qMetaTypeId<rtl::Currency>()
                                    ? v.value<rtl::Currency>()
                                    : rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
        return shell::FormatirajIznos(c, 2);
    }
    // A time of exactly midnight is taken as a date without a time, so only the day is shown;
    // 14:07:09 is shown in full.
    if (v.userType() == QMetaType::QDateTime)
        return v.toDateTime().time() == QTime(0, 0)
                   ? v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"))
                   : v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return v.toString();
}

QVariant ModelZaglavljaEvidencije::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole)
        return QString::fromUtf8(stupci().at(section).naslov);
    return QAbstractTableModel::headerData(section, o, role);
}

bool ModelZaglavljaEvidencije::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && jos_;
}

// Qt wants beginInsertRows called before the model grows, yet the number of new rows is known only
// after reading. So the page is read, cut off again, announced and put back: going from 50 to 250
// rows announces 50 to 249.
void ModelZaglavljaEvidencije::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !jos_)
        return;
    const int prije = static_cast<int>(redovi_.size());
    QList<QVariantMap> stari = redovi_;
    procitaj();
    const int poslije = static_cast<int>(redovi_.size());
    // An empty page must not be announced, as its last index would lie before its first. procitaj
    // has already cleared jos_, so the view stops asking.
    if (poslije == prije)
        return;
    // Announce the appended rows (they were read before the announcement).
    QList<QVariantMap> novi = redovi_.mid(prije);
    redovi_ = stari;
    beginInsertRows({}, prije, poslije - 1);
    redovi_.append(novi);
    endInsertRows();
}

// Searches only the pages read so far, so -1 does not mean that the receipt is absent from the
// period. When the period spans years and a number repeats, the earliest year's row is found
// first.
int ModelZaglavljaEvidencije::redIzBroja(int broj) const {
    for (int i = 0; i < redovi_.size(); ++i)
        if (redovi_.at(i).value(QStringLiteral("Broj")).toInt() == broj)
            return i;
    return -1;
}

} // namespace pos::registar
