/*
 * Turns a bank statement of fixed-width records into an MNIzvadak value and stores it in two
 * temporary tables of the connection. ProcitajMNIzvadak walks the lines once and keeps the state
 * of one open account group: a 903 opens it, the 905s add to its running debit, credit and count,
 * and a 907 must agree with them and closes it. Fields are cut out by name through one table of
 * positions. ProvjeriRacuneIzvatka compares the accounts read with the entity's own, and
 * UpisiMNIzvadak replaces the tables' contents in one transaction. A refused file ends the reading
 * with an exception, before any table is written.
 */
#include "ledger/izvodi/MNIzvadak.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QStringList>

namespace ledger::izvodi {

namespace {

// Tested for each line that is not blank before a field is cut from it, so the positions of the
// record list always lie inside the line and no field comes back short.
constexpr int kDuljinaZapisa = 1000;

// The first position of a field of the record list.
int PoljeMNIzvatkaOd(const char* naziv) {
    for (const PoljeMNIzvatka& p : recPodaciMNIzvatka())
        if (qstrcmp(p.naziv, naziv) == 0)
            return p.od;
    // 0 is no position, because the list counts from 1. The callers subtract 1 for QString::mid,
    // which counts from 0.
    return 0;
}

// An empty text passes as well, so emptiness is the caller's own test: a blank amount is refused,
// while a blank count or statement number is let through.
bool samoZnamenke(const QString& t) {
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

// Digits with the last two the decimals, as an amount.
rtl::Currency iznosIzZnamenki(const QString& t) {
    // Currency keeps four decimals in its raw integer and the file carries two, hence the factor
    // 100: "132000" is 1320.00, raw 13200000. Fifteen digits times 100 still fit a 64-bit integer.
    return rtl::Currency::fromRaw(t.toLongLong() * 100);
}

// The amount of a field after its one-character sign field ("-" negative; "+" or blank
// positive); a sign or amount of anything else refuses the line.
rtl::Currency iznosSPredznakom(int linija, const QString& l, const char* predznak, const char* polje,
                               const QString& opis) {
    // Cut directly and not through PodatakMNIzvadtak, which trims: a blank sign is a valid value
    // here and would come back as an empty text, which the test below refuses.
    const QString z = l.mid(PoljeMNIzvatkaOd(predznak) - 1, 1);
    const QString t = PodatakMNIzvadtak(l, QString::fromLatin1(polje));
    if (z != QLatin1String("-") && z != QLatin1String("+") && z != QLatin1String(" "))
        throw GreskaMNIzvatka(linija, QStringLiteral("predznak \"%1\" nije ni + ni -.").arg(z));
    // The emptiness test is needed besides samoZnamenke, which accepts an empty text; without it a
    // blank amount would be read as 0. A blank between the digits is refused too, since only the
    // ends are trimmed.
    if (t.isEmpty() || !samoZnamenke(t))
        throw GreskaMNIzvatka(linija, opis.arg(t));
    const rtl::Currency c = iznosIzZnamenki(t);
    return z == QLatin1String("-") ? rtl::Currency() - c : c;
}

} // namespace

const QVector<PoljeMNIzvatka>& recPodaciMNIzvatka() {
    // Positions count from 1. A sign field stands directly before its amount: IZ905PREDZNAK is
    // position 227 and IZ905IZNOS takes 228 to 242. The names are the keys of the lookups in this
    // file, so renaming one here means renaming it where it is read.
    static const QVector<PoljeMNIzvatka> polja{
        {"IZ903RACUN", 19, 21},       {"IZ903RBIZV", 167, 3},    {"IZ903DATUM", 173, 8},
        {"IZ905OZTRA", 1, 2},         {"IZ905RNPRPL", 3, 34},    {"IZ905IZNOS", 228, 15},
        {"IZ905PNBPR", 269, 26},      {"IZ905OPISPL", 299, 140}, {"IZ905PREDZNAK", 227, 1},
        {"IZ907PREDZNAKDUG", 187, 1}, {"IZ907UKDUG", 188, 15},   {"IZ907PREDZNAKPOT", 203, 1},
        {"IZ907UKPOT", 204, 15},      {"IZ907BRSTAVKI", 255, 6}, {"IZ909BRGRUPA", 9, 5},
    };
    return polja;
}

QString PodatakMNIzvadtak(const QString& linija, const QString& polje) {
    for (const PoljeMNIzvatka& p : recPodaciMNIzvatka())
        if (polje == QLatin1String(p.naziv))
            return linija.mid(p.od - 1, p.duljina).trimmed();
    // An unknown name and a blank field give the same empty text, so a misspelt name shows up as
    // missing data and not as an error.
    return {};
}

// Works on the text alone and does not test that it holds digits. One and two characters are
// padded so that a digit always stands before the comma; longer texts are split before the last
// two, "12345" becoming "123,45".
QString DeformatIzvadtkaIznos(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return t;
    if (t.size() == 1)
        return QStringLiteral("0,0") + t;
    if (t.size() == 2)
        return QStringLiteral("0,") + t;
    return t.left(t.size() - 2) + QLatin1Char(',') + t.right(2);
}

// The line number is put into the message and also kept in Linija, so that a caller can use it
// without parsing the text. The message is stored as UTF-8, which is how what() has to be decoded.
GreskaMNIzvatka::GreskaMNIzvatka(int linija, const QString& poruka)
    : std::runtime_error(QStringLiteral("Redak %1: %2").arg(linija).arg(poruka).toStdString()),
      Linija(linija) {}

// Nothing is returned for a file that fails at any line: the result is built in r and handed back
// only after the last check, so a caller never sees half a statement.
MNIzvadak ProcitajMNIzvadak(const QByteArray& sadrzaj) {
    MNIzvadak r;
    // Decoded before it is split: Windows-1250 has one byte per character, so the character
    // positions of the layout stay the byte positions of the file.
    QString tekst = framework::izvjestaj::fromCp1250(sadrzaj);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList linije = tekst.split(QLatin1Char('\n'));
    // The running totals belong to the open group only. They are cleared by its 903 and again by
    // its 907, so the amounts of one account never reach the check of the next.
    rtl::Currency dugovni, potrazni;
    int brojStavaka = 0;
    // The line of the 903 whose group has not met its 907 yet (0: none open), and the groups
    // closed by their 907.
    int otvorenaGrupa = 0;
    int zatvoreneGrupe = 0;
    // The last line that is not blank.
    int zadnjaLinija = 0;
    // Takes the last account read, so it may be called only while a group is open; an open group
    // means that its 903 has already put an account into r.Racuni. The variables are captured by
    // reference and give their values at the time of the call.
    auto bezUkupnog = [&](int n) {
        return GreskaMNIzvatka(n, QStringLiteral("račun %1 (redak %2) nema zapis 907 s ukupnim iznosima.")
                                      .arg(r.Racuni.last())
                                      .arg(otvorenaGrupa));
    };
    for (int i = 0; i < linije.size(); ++i) {
        // Lines are numbered from 1 in messages, which also leaves 0 free to mean that no group is
        // open.
        const int n = i + 1;
        QString l = linije[i];
        // A carriage return can remain after the replacement above, for instance from "\r\r\n" or
        // at the end of a file without a final line feed. It would make the record 1001 characters
        // long and have it refused.
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        // The line feed at the end of the last record gives one more, empty line in the split; it
        // is passed over here, before the length is tested.
        if (l.trimmed().isEmpty())
            continue;
        zadnjaLinija = n;
        if (l.size() != kDuljinaZapisa)
            throw GreskaMNIzvatka(
                n,
                QStringLiteral("zapis ima %1 znakova, a mora imati %2.").arg(l.size()).arg(kDuljinaZapisa));
        // Index 997 is position 998. The length is already known to be 1000, so this takes exactly
        // the last three characters.
        const QString vrsta = l.mid(997).trimmed();
        // A record without its type is no record of the statement.
        if (vrsta.isEmpty())
            continue;
        if (vrsta == QStringLiteral("903")) {
            // Each account of the statement opens its group; the header shown is the first one's.
            if (otvorenaGrupa > 0)
                throw bezUkupnog(n);
            otvorenaGrupa = n;
            const QString racun = PodatakMNIzvadtak(l, QStringLiteral("IZ903RACUN"));
            const QString rbr = PodatakMNIzvadtak(l, QStringLiteral("IZ903RBIZV"));
            // A blank statement number is allowed and is later stored as NULL; any other text must
            // be digits, because UpisiMNIzvadak converts it to an integer.
            if (!rbr.isEmpty() && !samoZnamenke(rbr))
                throw GreskaMNIzvatka(n, QStringLiteral("redni broj izvatka \"%1\" nije broj.").arg(rbr));
            const QString datumTekst = PodatakMNIzvadtak(l, QStringLiteral("IZ903DATUM"));
            const std::optional<QDate> datum = shell::DatumIzYYYYMMDD(datumTekst);
            if (!datum || !datum->isValid())
                throw GreskaMNIzvatka(
                    n, QStringLiteral("datum izvatka \"%1\" nije ispravan datum.").arg(datumTekst));
            // Racuni and LinijeRacuna grow together, one entry for each 903, and are read by the
            // same index in ProvjeriRacuneIzvatka.
            r.Racuni << racun;
            r.LinijeRacuna << n;
            if (r.Racuni.size() == 1) {
                r.BrojRacuna = racun;
                r.RbrIzvatka = rbr;
                r.DatumIzvatka = datum;
            }
            // Only the running totals start again with a new account; r.Stavke goes on collecting
            // the transactions of all accounts in file order.
            dugovni = rtl::Currency();
            potrazni = rtl::Currency();
            brojStavaka = 0;
        } else if (vrsta == QStringLiteral("905")) {
            if (otvorenaGrupa == 0)
                throw GreskaMNIzvatka(n, QStringLiteral("transakcija nije u grupi računa (prije nje nema "
                                                        "zapisa 903)."));
            StavkaMNIzvatka s;
            s.Linija = n;
            // The account comes from the last 903, not from the transaction's own record. Together
            // with Linija it lets a transaction be traced back to its place in the file.
            s.Racun = r.Racuni.isEmpty() ? QString() : r.Racuni.last();
            s.OznakaTransakcije = PodatakMNIzvadtak(l, QStringLiteral("IZ905OZTRA"));
            s.RacunPlatitelja = PodatakMNIzvadtak(l, QStringLiteral("IZ905RNPRPL"));
            s.VeznaOznaka = PodatakMNIzvadtak(l, QStringLiteral("IZ905PNBPR"));
            s.Opis = PodatakMNIzvadtak(l, QStringLiteral("IZ905OPISPL"));
            // Here c still has the file's sign; the branches below turn it into the turnover of
            // the side. It is read before the transaction type is judged, so a bad amount is
            // reported ahead of an unknown type.
            const rtl::Currency c = iznosSPredznakom(n, l, "IZ905PREDZNAK", "IZ905IZNOS",
                                                     QStringLiteral("iznos \"%1\" nije broj."));
            // The layout signs a debit "-" (money leaving the account) and a credit "+"; the
            // opposite sign is a reversal on that side, and an amount without a sign is the side's
            // own. The side's amount is its turnover, the one the 907 record totals: a debit of
            // "-" 1.320,00 is a debit of 1.320,00, one of "+" 30,00 takes 30,00 off.
            if (s.OznakaTransakcije == QStringLiteral("10")) {
                // The blank has to be told apart from "+", since iznosSPredznakom returns a
                // positive amount for both. A debit of 450.00 with a blank sign stays 450.00,
                // while the same amount with "+" becomes -450.00.
                const bool bezPredznaka =
                    l.mid(PoljeMNIzvatkaOd("IZ905PREDZNAK") - 1, 1) == QLatin1String(" ");
                s.Dugovni = bezPredznaka ? c : rtl::Currency() - c;
                dugovni += *s.Dugovni;
            } else if (s.OznakaTransakcije == QStringLiteral("20")) {
                // A credit needs no turning: "+" or a blank adds to the credit turnover and "-"
                // takes from it.
                s.Potrazni = c;
                potrazni += c;
            } else {
                // A transaction on neither side would be shown and posted with no amount.
                throw GreskaMNIzvatka(
                    n, QStringLiteral("nepoznata oznaka transakcije \"%1\" (10 je dugovna, 20 potražna).")
                           .arg(s.OznakaTransakcije));
            }
            ++brojStavaka;
            r.Stavke.push_back(s);
        } else if (vrsta == QStringLiteral("907")) {
            if (otvorenaGrupa == 0)
                throw GreskaMNIzvatka(n, QStringLiteral("ukupni iznosi nisu u grupi računa (prije njih nema "
                                                        "zapisa 903)."));
            // The account's totals against its own transactions: the debit and credit turnover
            // and the number of transactions are what the record and the transactions both carry.
            const struct {
                // Both sides run through the same test, each with its own field names, running
                // total and word for the message.
                const char *predznak, *polje;
                rtl::Currency zbroj;
                const char* strana;
            } ukupno[] = {{"IZ907PREDZNAKDUG", "IZ907UKDUG", dugovni, "dugovnih"},
                          {"IZ907PREDZNAKPOT", "IZ907UKPOT", potrazni, "potražnih"}};
            for (const auto& u : ukupno) {
                const rtl::Currency iznos = iznosSPredznakom(
                    n, l, u.predznak, u.polje, QStringLiteral("ukupni iznos \"%1\" nije broj."));
                // The total is compared with its sign. Debits of 1320.00 and -30.00 give a
                // turnover of 1290.00, which matches "129000" signed "+" or blank and does not
                // match the same digits signed "-".
                if (iznos != u.zbroj)
                    throw GreskaMNIzvatka(
                        n, QStringLiteral("ukupni iznos %1 stavaka %2 ne odgovara zbroju stavaka %3.")
                               .arg(QString::fromUtf8(u.strana), shell::FormatirajIznos(iznos, 2),
                                    shell::FormatirajIznos(u.zbroj, 2)));
            }
            const QString broj = PodatakMNIzvadtak(l, QStringLiteral("IZ907BRSTAVKI"));
            // The count is optional: a blank one is not compared. Reversals count as transactions
            // like any other, since brojStavaka goes up by one for every 905.
            if (!broj.isEmpty() && (!samoZnamenke(broj) || broj.toInt() != brojStavaka))
                throw GreskaMNIzvatka(n,
                                      QStringLiteral("broj stavaka \"%1\" ne odgovara broju transakcija %2.")
                                          .arg(broj)
                                          .arg(brojStavaka));
            dugovni = rtl::Currency();
            potrazni = rtl::Currency();
            brojStavaka = 0;
            // Closing the group makes a following 905 or a second 907 refused until the next 903
            // opens a new one.
            otvorenaGrupa = 0;
            ++zatvoreneGrupe;
        } else if (vrsta == QStringLiteral("909")) {
            // The file's totals: the number of account groups is what the file holds. The
            // layout does not say which records its record count counts; it is not judged.
            if (otvorenaGrupa > 0)
                throw bezUkupnog(n);
            const QString grupe = PodatakMNIzvadtak(l, QStringLiteral("IZ909BRGRUPA"));
            // Compared with the groups closed by a 907 and not with the headers read. With no
            // group open the two numbers are equal. A blank count is not compared.
            if (!grupe.isEmpty() && (!samoZnamenke(grupe) || grupe.toInt() != zatvoreneGrupe))
                throw GreskaMNIzvatka(
                    n, QStringLiteral("broj grupa \"%1\" ne odgovara broju pročitanih grupa %2.")
                           .arg(grupe)
                           .arg(zatvoreneGrupe));
        } else if (vrsta == QStringLiteral("999")) {
            if (otvorenaGrupa > 0)
                throw bezUkupnog(n);
        } else if (vrsta != QStringLiteral("900")) {
            // Only 900 passes without any action. A type that the reader does not know is refused,
            // so that a record with amounts cannot be dropped silently.
            throw GreskaMNIzvatka(n, QStringLiteral("nepoznata vrsta zapisa \"%1\".").arg(vrsta));
        }
    }
    // Covers a file that ends inside a group with neither a 909 nor a 999 after it. The line
    // reported is then that of the 903 itself.
    if (otvorenaGrupa > 0)
        throw bezUkupnog(otvorenaGrupa);
    // A file with no account's statement in it (empty, or only the file's own records).
    if (r.Racuni.isEmpty())
        throw GreskaMNIzvatka(zadnjaLinija > 0 ? zadnjaLinija : 1,
                              zadnjaLinija > 0
                                  ? QStringLiteral("datoteka nema nijednog izvatka (zapisa 903).")
                                  : QStringLiteral("datoteka je prazna."));
    return r;
}

// Stops at the first account that is not found and reports the line of its 903. It only reads the
// database.
void ProvjeriRacuneIzvatka(ado::TADOConnection& conn, const MNIzvadak& izvadak,
                           const QString& radnaOrganizacijaID) {
    for (int i = 0; i < izvadak.Racuni.size(); ++i) {
        const QString racun = izvadak.Racuni[i];
        // Blanks and letter case are ignored on both sides, so an account kept in groups of four
        // characters still matches the unbroken number in the file. An empty entity key is passed
        // as NULL; the comparison is then never true and every account is refused.
        const bool nas =
            framework::Skalar(
                conn,
                QStringLiteral("SELECT count(*) FROM Racuni WHERE RadnaOrganizacijaID = "
                               "CAST(:ro AS uuid) AND PoslovniPartnerID IS NULL AND "
                               "upper(replace(Broj::text, ' ', '')) = upper(replace(:racun, ' ', ''))"),
                {{QStringLiteral("ro"),
                  radnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(radnaOrganizacijaID)},
                 {QStringLiteral("racun"), racun}})
                .toInt() > 0;
        if (!nas)
            throw GreskaMNIzvatka(izvadak.LinijeRacuna.value(i),
                                  QStringLiteral("račun %1 nije račun ove radne organizacije.").arg(racun));
    }
}

namespace {

// The working tables, made when the connection has none: every statement window of a
// workstation shares its connection, and one window's closing drops them for all.
void zajamciTemp(ado::TADOConnection& conn) {
    // Existing tables are left as they are, rows included, so a caller that needs them empty has
    // to drop or clear them itself. KreirajTemp does the first and UpisiMNIzvadak the second.
    framework::Izvrsi(
        conn,
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS _xtempFinancijskoObradaMNIzvatka_Zaglavlja (ID uuid "
                       "NOT NULL DEFAULT gen_random_uuid() CONSTRAINT "
                       "PK_xtempFinancijskoObradaMNIzvatka_Zaglavlja PRIMARY KEY, RbrIzvatka integer, "
                       "BrojRacuna varchar(25), DatumIzvatka timestamp)"));
    framework::Izvrsi(
        conn, QStringLiteral(
                  "CREATE TEMP TABLE IF NOT EXISTS _xtempFinancijskoObradaMNIzvatka_Stavke (ID uuid NOT "
                  "NULL DEFAULT gen_random_uuid() CONSTRAINT PK_xtempFinancijskoObradaMNIzvatka_Stavke "
                  "PRIMARY KEY, TempZaglavljeID uuid, RedniBroj integer, RacunPlatitelja varchar(34), "
                  "PoslovniPartnerID uuid, Opis varchar(150), VeznaOznka varchar(50), Dugovni numeric(19, "
                  "4), Potrazni numeric(19, 4))"));
}

} // namespace

void KreirajTemp(ado::TADOConnection& conn) {
    // The drop comes first because zajamciTemp would keep the rows of tables that are already
    // there.
    ObrisiTemp(conn);
    zajamciTemp(conn);
}

void ObrisiTemp(ado::TADOConnection& conn) {
    // The pg_temp prefix limits the drop to the connection's temporary tables, so a permanent
    // table of the same name is never hit. IF EXISTS allows a second call, or one before the
    // tables were made.
    framework::Izvrsi(conn,
                      QStringLiteral("DROP TABLE IF EXISTS pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke"));
    framework::Izvrsi(
        conn, QStringLiteral("DROP TABLE IF EXISTS pg_temp._xtempFinancijskoObradaMNIzvatka_Zaglavlja"));
}

// One header row is written, that of the first account, and the transactions of all accounts are
// put under it; the account of a single transaction (Racun) is not stored.
QString UpisiMNIzvadak(ado::TADOConnection& conn, const MNIzvadak& iz) {
    QString zaglavlje;
    framework::UTransakciji(conn, [&] {
        // Done inside the transaction, so that the tables are there for the deletes that follow
        // even when another window of the connection has dropped them.
        zajamciTemp(conn);
        framework::Izvrsi(conn,
                          QStringLiteral("DELETE FROM pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke"));
        framework::Izvrsi(conn,
                          QStringLiteral("DELETE FROM pg_temp._xtempFinancijskoObradaMNIzvatka_Zaglavlja"));
        // The key is made by the database and returned in braces and capitals. PostgreSQL accepts
        // that form in a cast to uuid, which is how it goes into the items below.
        zaglavlje = framework::Skalar(
                        conn,
                        QStringLiteral("INSERT INTO pg_temp._xtempFinancijskoObradaMNIzvatka_Zaglavlja "
                                       "(RbrIzvatka, BrojRacuna, DatumIzvatka) VALUES (:rbr, :racun, "
                                       ":datum) RETURNING '{' || upper(ID::text) || '}'"),
                        {{QStringLiteral("rbr"),
                          iz.RbrIzvatka.isEmpty() ? QVariant() : QVariant(iz.RbrIzvatka.toInt())},
                         {QStringLiteral("racun"), iz.BrojRacuna},
                         {QStringLiteral("datum"),
                          iz.DatumIzvatka ? QVariant(QDateTime(*iz.DatumIzvatka, QTime(0, 0))) : QVariant()}})
                        .toString();
        // Numbers the transactions from 1 in file order, across all accounts of the file.
        int rb = 0;
        // Texts are cut to the width of their columns, since PostgreSQL refuses a longer varchar
        // value instead of shortening it. The reader fills exactly one of the two amounts, so the
        // other is stored as NULL and not as 0.
        for (const StavkaMNIzvatka& s : iz.Stavke)
            framework::Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke (TempZaglavljeID, "
                    "RedniBroj, "
                    "RacunPlatitelja, Opis, VeznaOznka, Dugovni, Potrazni) VALUES (CAST(:z AS uuid), :rb, "
                    ":racun, :opis, :vezna, CAST(:dug AS numeric), CAST(:pot AS numeric))"),
                {{QStringLiteral("z"), zaglavlje},
                 {QStringLiteral("rb"), ++rb},
                 {QStringLiteral("racun"), s.RacunPlatitelja},
                 {QStringLiteral("opis"), s.Opis.left(150)},
                 {QStringLiteral("vezna"), s.VeznaOznaka.left(50)},
                 {QStringLiteral("dug"), s.Dugovni ? QVariant(s.Dugovni->toSqlString()) : QVariant()},
                 {QStringLiteral("pot"), s.Potrazni ? QVariant(s.Potrazni->toSqlString()) : QVariant()}});
        // Each transaction's partner: the first bank account of that number.
        framework::Izvrsi(
            conn, QStringLiteral("UPDATE pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke s SET "
                                 "PoslovniPartnerID = (SELECT r.PoslovniPartnerID FROM Racuni r WHERE "
                                 "r.Broj = s.RacunPlatitelja AND r.PoslovniPartnerID IS NOT NULL ORDER BY "
                                 "r.ID LIMIT 1) WHERE COALESCE(s.RacunPlatitelja, '') <> ''"));
    });
    // Filled by the lambda through its reference capture, so it holds the key of the header row
    // that was inserted in the transaction.
    return zaglavlje;
}

} // namespace ledger::izvodi
