/*
 * Collects search conditions for the guest book and turns them into one filter text. Uvjeti()
 * reads the dialog's fields into a UvjetiFiltraKnjige value, and FilterKnjigeGostiju() builds the
 * text from that value without touching a widget. btnFiltrirajClick() runs the two in that order,
 * keeps the result in FilterString and closes the dialog. An empty or unreadable date travels as
 * an invalid QDate and drops out when the text is built, so no separate flag says which dates were
 * given.
 */
#include "reception/TfrmRecepcijaFiltriraj.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reception {

namespace {

// Folds the two cases without a usable day, text that is no date and a field left empty (null
// value), into an invalid QDate, which the datum lambda of FilterKnjigeGostiju() skips.
QDate datumPolja(const framework::TKWDateEdit* e) {
    const QVariant v = e->Date();
    return e->DateValid() && !v.isNull() ? v.toDate() : QDate();
}

} // namespace

// Each filled field adds one condition to the list and the join puts " AND " between them, so a
// row must meet them all. A date range is two independent conditions: with only the first day
// given it stays open at the end. For stays, the start is compared with the first day and the end
// with the last one, so a stay reaching over either edge is left out.
QString FilterKnjigeGostiju(const UvjetiFiltraKnjige& u) {
    QStringList uvjeti;
    const auto datum = [&uvjeti](const char* stupac, const char* znak, const QDate& d) {
        if (d.isValid())
            uvjeti << QString::fromLatin1(stupac) + QLatin1Char(' ') + QLatin1String(znak) +
                          QLatin1Char(' ') + d.toString(QStringLiteral("dd.MM.yyyy"));
    };
    // Matches the text anywhere in the column: " an " is trimmed and becomes the pattern %an%,
    // which finds "Ivan". Text of blanks alone adds nothing; without that test it would become %%
    // and still restrict the filter.
    const auto slicno = [&uvjeti](const char* stupac, const QString& t) {
        if (!t.trimmed().isEmpty())
            uvjeti << QString::fromLatin1(stupac) + QStringLiteral(" LIKE ") +
                          ado::QuotedFilterStr(QLatin1Char('%') + t.trimmed() + QLatin1Char('%'));
    };
    datum("KnjigaGostijuDatum", ">=", u.knjigaOd);
    datum("KnjigaGostijuDatum", "<=", u.knjigaDo);
    slicno("OrganizacijskaJedinica", u.naziv);
    slicno("Ime", u.ime);
    slicno("Prezime", u.prezime);
    datum("SmjestajOdDatuma", ">=", u.smjestajOd);
    datum("SmjestajDoDatuma", "<=", u.smjestajDo);
    // The room is compared for equality by its ID, not by the name shown in the combo box.
    if (!u.sobaID.trimmed().isEmpty())
        uvjeti << QStringLiteral("PoslovniPartnerID = ") + ado::QuotedFilterStr(u.sobaID.trimmed());
    datum("DatumRezervacije", ">=", u.rezervacijeOd);
    datum("DatumRezervacije", "<=", u.rezervacijeDo);
    slicno("Rezervacija", u.rezervacija);
    datum("BoravakOdDatuma", ">=", u.boravakOd);
    datum("BoravakDoDatuma", "<=", u.boravakDo);
    // This condition and the next are written for the data set's filter. They can't be moved into
    // an SQL WHERE clause, where a comparison with = NULL holds for no row.
    if (u.bezEVisitorID)
        uvjeti << QStringLiteral("eVisitorID = NULL");
    if (u.bezEVisitorPrijave)
        uvjeti << QStringLiteral("eVisitorDatumVrijemePrijave = NULL");
    return uvjeti.join(QStringLiteral(" AND "));
}

// Builds the fields from top to bottom; the order of the datum() and tekst() calls is the order of
// the rows on the form, because both helpers append to the same form layout.
TfrmRecepcijaFiltriraj::TfrmRecepcijaFiltriraj(QWidget* owner, ado::TADOConnection& conn)
    : TModalDialog(owner) {
    setWindowTitle(QStringLiteral("Filtriranje"));
    auto* glavni = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Osnovno filtriranje:"), this);
    glavni->addWidget(g);
    auto* f = new QFormLayout(g);
    const auto datum = [&](const char* natpis) {
        auto* e = new framework::TKWDateEdit(g);
        f->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    const auto tekst = [&](const char* natpis) {
        auto* e = new QLineEdit(g);
        f->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    meDatumKnjigeOd = datum("Datum knjige od:");
    meDatumKnjigeDo = datum("Datum knjige do:");
    // The book dates' shortcuts: a day into both, or a month or a year.
    auto* gumbi = new QHBoxLayout;
    // The current day is read once here, so the shortcut buttons and the default stay period keep
    // it for as long as this dialog object lives.
    const QDate danas = QDate::currentDate();
    const QDate mjesec(danas.year(), danas.month(), 1);
    struct Gumb {
        const char* slovo;
        const char* savjet;
        // The trailing underscore is needed because do is a C++ keyword.
        QDate od, do_;
    };
    // The last day of the month is found by going to the first of the next month and one day back:
    // 01.02.2024 gives 01.03.2024 and then 29.02.2024, so month lengths and leap years need no
    // table.
    const Gumb kGumbi[] = {
        {"D", "Današnji datum", danas, danas},
        {"J", "Jučerašnji datum", danas.addDays(-1), danas.addDays(-1)},
        {"M", "Tekući mjesec", mjesec, mjesec.addMonths(1).addDays(-1)},
        {"T", "Cijela tekuća godina", QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)},
        {"P", "Prošla godina", QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31)}};
    for (const Gumb& k : kGumbi) {
        auto* b = new QPushButton(QString::fromLatin1(k.slovo), g);
        b->setToolTip(QString::fromUtf8(k.savjet));
        b->setMaximumWidth(28);
        gumbi->addWidget(b);
        // The dates are copied for the lambda, since kGumbi is a local array that is gone once the
        // constructor returns. SetDate() is called for both fields because the copying from the
        // first to the second reacts to textEdited, which Qt emits for typing and not for text set
        // by code.
        const QDate od = k.od, do_ = k.do_;
        framework::On(b, &QPushButton::clicked, this, [this, od, do_] {
            meDatumKnjigeOd->SetDate(od);
            meDatumKnjigeDo->SetDate(do_);
        });
    }
    gumbi->addStretch();
    f->addRow(QString(), gumbi);
    edtNaziv = tekst("Naziv:");
    edtIme = tekst("Ime:");
    edtPrezime = tekst("Prezime:");
    meSmjestajOd = datum("Smještaj od:");
    meSmjestajDo = datum("Smještaj do:");
    // The stay period starts out as the whole current year, so "&Filtriraj" pressed at once gives
    // a filter with two conditions and not an empty one. To search other years these fields must
    // be changed or emptied.
    meSmjestajOd->SetDate(QDate(danas.year(), 1, 1));
    meSmjestajDo->SetDate(QDate(danas.year(), 12, 31));
    leSmjestajnaJedinica = new QComboBox(g);
    // The blank first entry stands for no room: its data is an empty string, which
    // FilterKnjigeGostiju() leaves out. The entries read below carry the name as text and the ID
    // as data.
    leSmjestajnaJedinica->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT CAST(ID AS text), Naziv1 FROM PoslovniPartneri WHERE SmjestajnaJedinica "
                       "= 1 ORDER BY Naziv1"));
    try {
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            leSmjestajnaJedinica->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    } catch (const std::exception&) {
        // Without the rooms the filter goes without a room.
    }
    f->addRow(QStringLiteral("Smještajna jedinica: "), leSmjestajnaJedinica);
    meRezervacijeOd = datum("Rezervacije od:");
    meRezervacijeDo = datum("Rezervacije do:");
    edtRezervacija = tekst("Rezervacija: ");
    meBoravakOd = datum("Boravak od:");
    meBoravakDo = datum("Boravak do:");
    cbEVisitorNemaID = new QCheckBox(QStringLiteral("eVisitor nema ID"), g);
    cbEVisitorNemaPrijava = new QCheckBox(QStringLiteral("eVisitor nema prijava"), g);
    f->addRow(QString(), cbEVisitorNemaID);
    f->addRow(QString(), cbEVisitorNemaPrijava);
    // Typing the first book date types the last one too.
    framework::On(meDatumKnjigeOd, &QLineEdit::textEdited, this,
                  [this] { meDatumKnjigeDo->setText(meDatumKnjigeOd->text()); });
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), this);
    btnFiltriraj->setDefault(true);
    dno->addWidget(btnZatvori);
    dno->addWidget(btnFiltriraj);
    glavni->addLayout(dno);
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
}

// Takes the fields as they stand, without messages; unreadable dates are already reduced to
// invalid ones by datumPolja().
UvjetiFiltraKnjige TfrmRecepcijaFiltriraj::Uvjeti() const {
    UvjetiFiltraKnjige u;
    u.knjigaOd = datumPolja(meDatumKnjigeOd);
    u.knjigaDo = datumPolja(meDatumKnjigeDo);
    u.naziv = edtNaziv->text();
    u.ime = edtIme->text();
    u.prezime = edtPrezime->text();
    u.smjestajOd = datumPolja(meSmjestajOd);
    u.smjestajDo = datumPolja(meSmjestajDo);
    u.sobaID = leSmjestajnaJedinica->currentData().toString();
    u.rezervacijeOd = datumPolja(meRezervacijeOd);
    u.rezervacijeDo = datumPolja(meRezervacijeDo);
    u.rezervacija = edtRezervacija->text();
    u.boravakOd = datumPolja(meBoravakOd);
    u.boravakDo = datumPolja(meBoravakDo);
    u.bezEVisitorID = cbEVisitorNemaID->isChecked();
    u.bezEVisitorPrijave = cbEVisitorNemaPrijava->isChecked();
    return u;
}

void TfrmRecepcijaFiltriraj::btnFiltrirajClick() {
    // A date that cannot be read is left out of the filter; the first of them gets the focus.
    for (framework::TKWDateEdit* e : {meDatumKnjigeOd, meDatumKnjigeDo, meSmjestajOd, meSmjestajDo,
                                      meRezervacijeOd, meRezervacijeDo, meBoravakOd, meBoravakDo})
        if (!shell::ProvjeriDatumKontrole(e))
            break;
    // The fields are read again here whether or not the loop stopped at a bad date, so the
    // remaining conditions still apply.
    FilterString = FilterKnjigeGostiju(Uvjeti());
    // An empty filter closes with the same result as "&Zatvori". That button leaves FilterString
    // alone, so the result must be checked before the text is used.
    done(FilterString.isEmpty() ? framework::mrCancel : framework::mrOk);
}

} // namespace reception
