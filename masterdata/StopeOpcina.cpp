/*
 * Checks, writes and imports the income tax rates of municipalities. The single entry and the
 * workbook import both end in Upisi, which replaces a municipality's row of one date and stores
 * the monthly limits found by GraniceNaDan beside the rates. The limits must be known before
 * anything is written; without them NemaGranica supplies the refusal. The import finds the heading
 * row, loads the register, checks row by row, and collects the accepted rows in memory to write
 * them in one transaction at the end. Errors travel as texts, an empty one meaning success.
 */
#include "masterdata/StopeOpcina.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBNavigator.h"
#include "framework/Upit.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/excel/Workbook.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHash>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>
#include <optional>

namespace masterdata {

namespace {

// Rows and columns searched for the heading row, and the rows read at most.
constexpr int kRedoviZaglavlja = 15;
// Columns A to L. Adresa builds one-letter addresses, so this must not exceed 26.
constexpr int kStupci = 12;
// The highest row number read, not a count of data rows: with the heading in row 4, rows 5 to 5000
// are read at most.
constexpr int kNajviseRedova = 5000;

struct Granice {
    double prva = 0;
    double druga = 0;
};

// The monthly limits of the general salary tax row on the day; none without one.
std::optional<Granice> GraniceNaDan(ado::TADOConnection& conn, const QDate& dan) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT coalesce(T.PrvaPoreznaGranica, 0)::float8, coalesce(T.DrugaPoreznaGranica, 0)::float8 FROM "
        "PlacaGrupaPoreza G JOIN PlacaVrsteDohotka D ON D.ID = G.VrstaDohotkaID, "
        "PlacaPorezNaDan(G.ID, :dan) T WHERE G.Naziv = 'Porez na dohodak' AND D.Naziv = 'Plaća' LIMIT 1"));
    q.Parameters.ParamByName("dan").SetValue(dan);
    q.Open();
    // A missing limit in a found row arrives as 0 through coalesce, while nullopt means that no
    // tax row was found at all.
    if (q.Eof())
        return std::nullopt;
    return Granice{q.Fields(0).AsFloat(), q.Fields(1).AsFloat()};
}

// Why the limits are not known: the salary tax row is read only with payroll's (or other
// income's) "Pristup", so a user without it is told the right he lacks, not that the row is missing.
QString NemaGranica(ado::TADOConnection& conn, const QDate& dan) {
    if (conn.ExecuteScalar(QStringLiteral("SELECT ImaPravoPlace('pristup')::int")).toInt() == 0)
        return QStringLiteral("Stope općina upisuju se s granicama poreza na dohodak za plaću, koje smije "
                              "čitati samo korisnik s pravom \"Pristup\" modula Plaće ili Drugi dohoci. "
                              "Neka stope upiše korisnik s tim pravom ili neka vam administrator dodijeli "
                              "to pravo.");
    return QStringLiteral("Za plaću nema poreza na dohodak (grupa \"Porez na dohodak\") koji vrijedi %1.: "
                          "granice poreznih stopa nisu poznate.")
        .arg(dan.toString(QStringLiteral("dd.MM.yyyy")));
}

// The delete and the insert belong together: both callers wrap this in a transaction, so that a
// failed insert does not lose the old row. The ::date cast also matches a stored value with a time
// of day; rows of other dates stay.
void Upisi(ado::TADOConnection& conn, const QString& opcinaID, const QDate& od, double niza, double visa,
           const Granice& g) {
    framework::Izvrsi(
        conn, QStringLiteral("DELETE FROM OpcinePrirez WHERE OpcinaID = :o AND VaziOdDatuma::date = :d"),
        {{"o", opcinaID}, {"d", od}});
    framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO OpcinePrirez (OpcinaID, VaziOdDatuma, PrirezPostotak, "
                       "PrvaPoreznaStopa, PrvaPoreznaGranica, DrugaPoreznaStopa, "
                       "DrugaPoreznaGranica) VALUES (:o, :d, 0, :r1, :g1, :r2, :g2)"),
        {{"o", opcinaID}, {"d", od}, {"r1", niza}, {"g1", g.prva}, {"r2", visa}, {"g2", g.druga}});
}

// A rate as the table gives it: "22", "22,5", "22 %", or a percentage cell's fraction (0,22).
std::optional<double> Stopa(QString tekst) {
    tekst.remove(QLatin1Char('%')).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double v = tekst.toDouble(&ok);
    if (!ok || tekst.isEmpty())
        return std::nullopt;
    // A value strictly between 0 and 1 counts as a fraction: 0,22 gives 22, while 1 stays 1
    // percent.
    if (v > 0 && v < 1)
        v *= 100;
    return v;
}

// The column counts from 0 and the row from 1: (2, 7) gives "C7".
QString Adresa(int stupac, int red) {
    return QString(QChar('A' + stupac)) + QString::number(red);
}

QString Mala(const QString& s) {
    return s.trimmed().toLower();
}

} // namespace

QString ProvjeriStopeOpcine(double nizaStopa, double visaStopa) {
    // Equal rates are refused too: 20 and 30 pass, 20 and 20 do not. The higher rate needs no test
    // against 0, since it must exceed the lower one.
    if (nizaStopa <= 0 || visaStopa >= 100 || nizaStopa >= visaStopa)
        return QStringLiteral("Niža stopa mora biti veća od 0 i manja od više, a viša manja od 100 %.");
    return {};
}

QString DopuniGraniceStopa(ado::TADOConnection& conn, ado::TDataSet& stavka) {
    ado::TField& prva = stavka.FieldByName("PrvaPoreznaGranica");
    ado::TField& druga = stavka.FieldByName("DrugaPoreznaGranica");
    const auto prazna = [](const ado::TField& f) { return f.IsNull() || f.AsFloat() == 0; };
    // One empty limit is enough to go on. Each is then filled separately, so a limit already
    // entered is kept.
    if (!prazna(prva) && !prazna(druga))
        return {};
    // The limits are those valid on the row's own start date, not today's.
    const QDate dan = stavka.FieldByName("VaziOdDatuma").AsDateTime().date();
    const auto g = GraniceNaDan(conn, dan);
    if (!g)
        return NemaGranica(conn, dan);
    if (prazna(prva))
        prva.SetValue(g->prva);
    if (prazna(druga))
        druga.SetValue(g->druga);
    return {};
}

QString SpremiStopeOpcine(ado::TADOConnection& conn, const QString& opcinaID, const QDate& odDatuma,
                          double nizaStopa, double visaStopa) {
    if (!odDatuma.isValid() || odDatuma.day() != 1)
        return QStringLiteral("Datum primjene stopa mora biti prvi dan u mjesecu.");
    if (const QString n = ProvjeriStopeOpcine(nizaStopa, visaStopa); !n.isEmpty())
        return n;
    // Looked up before the transaction, so a refusal for unknown limits leaves the old row of that
    // date untouched.
    const auto g = GraniceNaDan(conn, odDatuma);
    if (!g)
        return NemaGranica(conn, odDatuma);
    try {
        framework::UTransakciji(conn, [&] { Upisi(conn, opcinaID, odDatuma, nizaStopa, visaStopa, *g); });
    } catch (const std::exception& e) {
        return QStringLiteral("Upis stopa nije uspio: ") + QString::fromUtf8(e.what());
    }
    return {};
}

QString UvozStopa::Izvjestaj(const QDate& odDatuma) const {
    // An error of the whole import hides the list of rejected rows, because nothing was written.
    // It also returns before odDatuma is formatted, which may be invalid in that case.
    if (!greska.isEmpty())
        return QStringLiteral("Stope nisu uvezene.\r\n\r\n") + greska;
    QString t = QStringLiteral("Stope poreza na dohodak od %1. upisane su za općine i gradove: %2.")
                    .arg(odDatuma.toString(QStringLiteral("dd.MM.yyyy")))
                    .arg(preuzeto);
    if (!odbijeni.isEmpty())
        t += QStringLiteral("\r\n\r\nOdbijeni redovi tablice: %1\r\n- ").arg(odbijeni.size()) +
             odbijeni.join(QStringLiteral("\r\n- "));
    return t;
}

UvozStopa UveziStopeOpcina(ado::TADOConnection& conn, const QString& datoteka, const QDate& odDatuma) {
    UvozStopa u;
    if (!odDatuma.isValid() || odDatuma.day() != 1) {
        u.greska = QStringLiteral("Datum primjene stopa mora biti prvi dan u mjesecu.");
        return u;
    }
    std::unique_ptr<excel::Workbook> wb;
    QString list;
    try {
        wb = excel::Workbook::open(datoteka);
        const QStringList listovi = wb->sheetNames();
        if (listovi.isEmpty())
            throw std::runtime_error("Datoteka nema niti jedan list.");
        list = listovi.first();
    } catch (const std::exception& e) {
        u.greska = QStringLiteral("Tablicu nije moguće otvoriti: ") + datoteka + QStringLiteral("\r\n") +
                   QString::fromUtf8(e.what());
        return u;
    }
    const auto celija = [&](int stupac, int red) {
        return wb->cellText(list, Adresa(stupac, red)).value_or(QString()).trimmed();
    };

    // The heading row: the first that names both rates.
    int zaglavlje = 0, cNaziv = -1, cSifra = -1, cNiza = -1, cVisa = -1;
    // Each row starts with no columns found, so headings spread over two rows do not combine. A
    // heading row needs both rates and at least a name or a code column.
    for (int red = 1; red <= kRedoviZaglavlja && !zaglavlje; ++red) {
        int naziv = -1, sifra = -1, niza = -1, visa = -1;
        for (int c = 0; c < kStupci; ++c) {
            const QString t = Mala(celija(c, red));
            if (t.isEmpty())
                continue;
            // The order of the tests matters: "Šifra općine" also contains "općin" and must count
            // as the code, not the name. A cell fills one role at most, and the leftmost cell of a
            // role wins.
            if (t.contains(QStringLiteral("šifr")) || t.contains(QStringLiteral("sifr")))
                sifra = sifra < 0 ? c : sifra;
            else if (t.contains(QStringLiteral("niž")) || t.contains(QStringLiteral("niz")))
                niza = niza < 0 ? c : niza;
            else if (t.contains(QStringLiteral("viš")) || t.contains(QStringLiteral("vis")))
                visa = visa < 0 ? c : visa;
            else if (t.contains(QStringLiteral("naziv")) || t.contains(QStringLiteral("općin")) ||
                     t.contains(QStringLiteral("opcin")) || t.contains(QStringLiteral("grad")))
                naziv = naziv < 0 ? c : naziv;
        }
        if (niza >= 0 && visa >= 0 && (naziv >= 0 || sifra >= 0)) {
            zaglavlje = red;
            cNaziv = naziv;
            cSifra = sifra;
            cNiza = niza;
            cVisa = visa;
        }
    }
    if (!zaglavlje) {
        u.greska = QStringLiteral("U tablici nije pronađen red s nazivima stupaca: općina ili grad, šifra, "
                                  "niža stopa i viša stopa.");
        return u;
    }
    // Read once for the whole import, since all rows share odDatuma and so the same limits.
    const auto g = GraniceNaDan(conn, odDatuma);
    if (!g) {
        u.greska = NemaGranica(conn, odDatuma);
        return u;
    }

    // The municipalities of the register by code and by name.
    QHash<QString, QString> poSifri, poNazivu;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("SELECT ID::text, coalesce(trim(Sifra_5), ''), coalesce(Naziv, '') FROM Opcine"));
        q.Open();
        // Empty codes are left out; an empty name is stored but never looked up. Where two
        // municipalities share a code or a name, the one read last replaces the earlier.
        for (; !q.Eof(); q.Next()) {
            if (!q.Fields(1).AsString().isEmpty())
                poSifri.insert(q.Fields(1).AsString(), q.Fields(0).AsString());
            poNazivu.insert(Mala(q.Fields(2).AsString()), q.Fields(0).AsString());
        }
    }

    struct Red {
        QString opcina;
        double niza;
        double visa;
    };
    QList<Red> redovi;
    // From the municipality's ID to the workbook row accepted for it.
    QHash<QString, int> vidjeno;
    const int zadnji = std::min(wb->lastRow(list), kNajviseRedova);
    static const QRegularExpression znamenke(QStringLiteral("^\\d{1,5}$"));
    for (int red = zaglavlje + 1; red <= zadnji; ++red) {
        const QString naziv = cNaziv >= 0 ? celija(cNaziv, red) : QString();
        QString sifra = cSifra >= 0 ? celija(cSifra, red) : QString();
        const QString niza = celija(cNiza, red), visa = celija(cVisa, red);
        // Only a fully blank row is passed over in silence; a partly filled one is judged and, if
        // refused, reported.
        if (naziv.isEmpty() && sifra.isEmpty() && niza.isEmpty() && visa.isEmpty())
            continue;
        const QString oznaka = QStringLiteral("red %1 (%2)").arg(red).arg(naziv.isEmpty() ? sifra : naziv);
        // A code in numeric form such as "123.0" is cut to "123", and the padding below restores
        // the leading zeros: "00123". The label above was built earlier and keeps the code as
        // read.
        if (sifra.endsWith(QStringLiteral(".0")))
            sifra.chop(2);
        QString opcina;
        if (!sifra.isEmpty()) {
            // A malformed code rejects the row even when its name is known. A well-formed code
            // that the register lacks leaves opcina empty, and the name is tried next.
            if (!znamenke.match(sifra).hasMatch()) {
                u.odbijeni
                    << oznaka + QStringLiteral(": šifra \"%1\" nije šifra općine od pet znamenki").arg(sifra);
                continue;
            }
            sifra = sifra.rightJustified(5, QLatin1Char('0'));
            opcina = poSifri.value(sifra);
        }
        if (opcina.isEmpty() && !naziv.isEmpty())
            opcina = poNazivu.value(Mala(naziv));
        if (opcina.isEmpty()) {
            u.odbijeni << oznaka + QStringLiteral(": nema te općine ni grada u matičnim podacima");
            continue;
        }
        const auto r1 = Stopa(niza), r2 = Stopa(visa);
        if (!r1 || !r2) {
            u.odbijeni << oznaka + QStringLiteral(": %1 stopa nije broj (\"%2\")")
                                       .arg(!r1 ? QStringLiteral("niža") : QStringLiteral("viša"),
                                            !r1 ? niza : visa);
            continue;
        }
        // The same rule as in ProvjeriStopeOpcine, applied after Stopa has scaled fractions: 0,2
        // and 0,3 are compared as 20 and 30.
        if (*r1 <= 0 || *r2 >= 100 || *r1 >= *r2) {
            u.odbijeni << oznaka + QStringLiteral(": niža stopa mora biti veća od 0 i manja od više, a viša "
                                                  "manja od 100 %");
            continue;
        }
        if (vidjeno.contains(opcina)) {
            u.odbijeni << oznaka +
                              QStringLiteral(": općina je već u tablici (red %1)").arg(vidjeno.value(opcina));
            continue;
        }
        // Only an accepted row is recorded, so a rejected row does not block a later valid one for
        // the same municipality. Without the duplicate check, the later row would replace the
        // earlier one in Upisi unnoticed.
        vidjeno.insert(opcina, red);
        redovi << Red{opcina, *r1, *r2};
    }
    try {
        framework::UTransakciji(conn, [&] {
            for (const Red& r : std::as_const(redovi))
                Upisi(conn, r.opcina, odDatuma, r.niza, r.visa, *g);
        });
    } catch (const std::exception& e) {
        u.greska = QStringLiteral("Upis stopa nije uspio: ") + QString::fromUtf8(e.what());
        return u;
    }
    // Set only once the transaction has ended without an exception, so a failed import reports 0
    // rows.
    u.preuzeto = int(redovi.size());
    return u;
}

void UvozStopaURegistru(TfrmSifarnik& forma, const QString& datoteka) {
    const QDate danas = QDate::currentDate();
    QDialog d(&forma);
    d.setWindowTitle(QStringLiteral("Uvoz stopa poreza na dohodak"));
    auto* raspored = new QFormLayout(&d);
    // From October on, 1 January of the next year is proposed, before that 1 January of the
    // current one: a run in November offers the next year, one in March the current.
    auto* datum = new QLineEdit(QDate(danas.month() >= 10 ? danas.year() + 1 : danas.year(), 1, 1)
                                    .toString(QStringLiteral("dd.MM.yyyy")),
                                &d);
    datum->setObjectName(QStringLiteral("edtOdDatuma"));
    raspored->addRow(QStringLiteral("Stope vrijede od datuma:"), datum);
    auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    raspored->addRow(gumbi);
    QObject::connect(gumbi, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(gumbi, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    static const QRegularExpression tockaNaKraju(QStringLiteral("\\.$"));
    // One closing point is dropped, so the date may be typed with or without it. Unreadable text
    // gives an invalid date, which UveziStopeOpcina refuses before it opens the workbook.
    const QDate od =
        QDate::fromString(datum->text().trimmed().remove(tockaNaKraju), QStringLiteral("d.M.yyyy"));
    const UvozStopa u = UveziStopeOpcina(*forma.qMain->Connection(), datoteka, od);
    // The lines are read again after a refused import as well. The form may have no lines dataset,
    // hence the test.
    if (forma.qStavke)
        forma.qStavke->Requery();
    framework::ShowMessage(u.Izvjestaj(od));
}

void StopeOpcinaDodaci(TfrmSifarnik& forma) {
    TfrmSifarnik* f = &forma;
    auto* uvoz = new QPushButton(QStringLiteral("Uvoz stopa Porezne uprave..."), f);
    uvoz->setObjectName(QStringLiteral("btnUvozStopa"));
    uvoz->setToolTip(QStringLiteral("Godišnja tablica stopa poreza na dohodak po općinama i gradovima (xlsx "
                                    "ili xls): općina ili grad, šifra, niža i viša stopa"));
    // The form owns the button either way; it joins the navigator's row only if the navigator's
    // parent has a layout.
    if (QLayout* l = f->dbnCommand->parentWidget() ? f->dbnCommand->parentWidget()->layout() : nullptr)
        l->addWidget(uvoz);
    framework::On(uvoz, &QPushButton::clicked, f, [f] {
        const QString put =
            QFileDialog::getOpenFileName(f, QStringLiteral("Uvoz stopa poreza na dohodak"), QString(),
                                         QStringLiteral("Excel (*.xlsx *.xls);;Sve datoteke (*)"));
        // An empty path means that the file dialog was cancelled.
        if (!put.isEmpty())
            UvozStopaURegistru(*f, put);
    });
}

} // namespace masterdata
