/*
 * Builds the entry form of a payroll run, fills it from a ParametriObracuna and reads the user's
 * input back into one. Prikazi stores the run in o_ and the new-or-saved mark in novi_, fills and
 * locks the fields and draws the month's calendar; Procitaj lays the fields' contents over a copy
 * of o_. A changed year or month goes from Procitaj to the payroll document and, when accepted,
 * back through Prikazi, so o_ stays the last accepted state to compare with and to restore from.
 * For a new run the ticked calendar days and the hours in a day give the monthly hours.
 */
#include "payroll/obracun/PanelObracuna.h"

#include "framework/Poruke.h"
#include "funkcije/PlaceDatumi.h"
#include "payroll/obracun/Mreze.h"
#include "payroll/parametri/Pravila.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payroll::obracun {

namespace {

const char* const kDatum = "dd.MM.yyyy";

// A stored number as the panel shows it: a decimal comma, at least two decimals.
QString BrojZaPrikaz(const QString& t) {
    const std::optional<double> b = parametri::Broj(t);
    // Text that Broj cannot read as a number goes back unchanged, so the user still sees what was
    // entered.
    if (!b)
        return t;
    // Six decimals are written first and trailing zeros are then cut while more than two decimals
    // remain: "1.5" becomes "1.500000", then "1.50", and is shown as "1,50"; "176" gives "176,00"
    // and "1.2345" keeps its four decimals. Digits beyond the sixth decimal are rounded away.
    QString s = QString::number(*b, 'f', 6);
    while (s.endsWith(QLatin1Char('0')) && s.indexOf(QLatin1Char('.')) < s.size() - 3)
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// The widgets are created as children of the panel, which therefore frees them. The order of the
// edit, kvacica and izbor calls below is also the layout, since each one takes the next free cell;
// moving a line moves the field on screen.
PanelObracuna::PanelObracuna(QWidget* roditelj, DokumentObracunaPlace& obracuni)
    : QWidget(roditelj), obracuni_(obracuni) {
    setObjectName(QStringLiteral("pnlObracuniUnos"));
    auto* g = new QGridLayout(this);
    int red = 0;
    int stupac = 0;
    // Puts the caption and its field side by side and steps down; after nine rows it starts again
    // at the top, two columns to the right. The 25 fields take columns 0 to 5, the last pair
    // holding seven, so two more fit before a new one would land in column 6, where the calendar
    // stands. Captions are kept in natpisi_ by their text for the lookups further down.
    const auto smjesti = [&](const QString& natpis, QWidget* w) {
        auto* l = new QLabel(natpis, this);
        natpisi_.insert(natpis, l);
        g->addWidget(l, red, stupac);
        g->addWidget(w, red, stupac + 1);
        if (++red == 9) {
            red = 0;
            stupac += 2;
        }
    };
    const auto edit = [&](const QString& natpis, const char* ime) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(ime));
        e->setMinimumWidth(100);
        smjesti(natpis, e);
        return e;
    };
    const auto kvacica = [&](const QString& natpis, const char* ime) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromLatin1(ime));
        smjesti(natpis, c);
        return c;
    };
    // The statement must return three columns in this order: ID, code, name. The ID becomes the
    // entry's data, which Postavi and Procitaj work with, and the other two make the text "code -
    // name", which dbcbPoduzetnickaClick searches. The list is read once, while the panel is
    // built.
    const auto izbor = [&](const QString& natpis, const char* ime, const QString& sql) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(ime));
        c->setMinimumWidth(260);
        // The empty first entry means nothing is chosen. Postavi falls back to index 0, so this
        // entry has to stay first.
        c->addItem(QString(), QString());
        ado::TADOQuery q;
        q.SetConnection(&Veza());
        q.SQL.SetText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            c->addItem(q.Fields(1).AsString() + QStringLiteral(" - ") + q.Fields(2).AsString(),
                       q.Fields(0).AsString());
        smjesti(natpis, c);
        return c;
    };
    dbeGodinaObracuna = edit(QStringLiteral("Godina:"), "dbeGodinaObracuna");
    dbeMjesecObracuna = edit(QStringLiteral("Mjesec:"), "dbeMjesecObracuna");
    dbeBrojObracunaUMjesecu = edit(QStringLiteral("Broj u mjesecu:"), "dbeBrojObracunaUMjesecu");
    dbeBrojObracunaUGodini = edit(QStringLiteral("Broj obračuna/god:"), "dbeBrojObracunaUGodini");
    dtpDatumObracuna = edit(QStringLiteral("Datum obračuna:"), "dtpDatumObracuna");
    dtpDatumIsplate = edit(QStringLiteral("Datum isplate:"), "dtpDatumIsplate");
    cmbVrstaObveznika = izbor(QStringLiteral("Vrsta obveznika:"), "cmbVrstaObveznika",
                              "SELECT ID::text, Sifra, Naziv FROM PlacaVrsteObveznika ORDER BY Sifra");
    cmbVrstaObracuna = izbor(QStringLiteral("Vrsta obračuna:"), "cmbVrstaObracuna",
                             "SELECT ID::text, Sifra, Naziv FROM PlacaVrsteObracuna ORDER BY Sifra");
    dbeVrijednostBoda = edit(QStringLiteral("Vrijednost boda:"), "dbeVrijednostBoda");
    dbeVrijednostDana = edit(QStringLiteral("Vrijednost dana:"), "dbeVrijednostDana");
    dbeIznosStalnogDodatka = edit(QStringLiteral("Iznos stalnog dodatka:"), "dbeIznosStalnogDodatka");
    dbeKoeficijentUvjetaRada =
        edit(QStringLiteral("Koeficijent na uvjete rada:"), "dbeKoeficijentUvjetaRada");
    dbeMjesecnaSatnica = edit(QStringLiteral("Mjesečna satnica:"), "dbeMjesecnaSatnica");
    // The hours in a day are no part of ParametriObracuna: Prikazi and Procitaj leave the field's
    // text alone, and only pnlDanOnClick uses it to work out the monthly hours.
    edtSatiUDanu = edit(QStringLiteral("Sati u danu:"), "edtSatiUDanu");
    edtSatiUDanu->setText(QStringLiteral("8,00"));
    dbcbObradaKredita = kvacica(QStringLiteral("Obrada kredita:"), "dbcbObradaKredita");
    dbcbObradaObustava = kvacica(QStringLiteral("Obrada obustava:"), "dbcbObradaObustava");
    dbcbMinuliRad = kvacica(QStringLiteral("Minuli rad:"), "dbcbMinuliRad");
    dbcbIsplataAkontacije = kvacica(QStringLiteral("Isplata akontacije:"), "dbcbIsplataAkontacije");
    dbcbPoAkontaciji = kvacica(QStringLiteral("Po akontaciji:"), "dbcbPoAkontaciji");
    dbcbPoduzetnicka = kvacica(QStringLiteral("Plaća obrtnika/poduzetnika:"), "dbcbPoduzetnicka");
    dbcbPoduzetnicka->setToolTip(QStringLiteral(
        "Plaća obrtnika/poduzetnika\r\n-----------------------------------\r\nU ovu grupu spadaju:\r\n- "
        "Obrtnici\r\n- Samostalni poduzetnici\r\n- Profesionalne djelatnosti\r\n- Slobodna zanimanja"));
    dbcbZakonOMinimalnojPlaci =
        kvacica(QStringLiteral("Po zakonu o minimalnoj plaći:"), "dbcbZakonOMinimalnojPlaci");
    cmbIdentifikatorObrazacId = izbor(
        QStringLiteral("Identifikator za ID: (PP)"), "cmbIdentifikatorObrazacId",
        "SELECT ID::text, Identifikator, Naziv FROM PlacaIdentifikatoriObrazacId ORDER BY Identifikator");
    cmbIdentifikatorIsplate =
        izbor(QStringLiteral("Identifikator isplate:"), "cmbIdentifikatorIsplate",
              "SELECT ID::text, Oznaka, Naziv FROM PlacaIdentifikatoriIsplate ORDER BY Oznaka");
    cmbVrstaIzvjesca = izbor(QStringLiteral("Vrsta izvješća:"), "cmbVrstaIzvjesca",
                             "SELECT ID::text, Oznaka, Opis FROM PlacaVrsteIzvjesca ORDER BY Oznaka");
    // Sorting by length first puts codes that are numbers kept as text in numeric order: "9" comes
    // before "10", which plain text order would reverse.
    cmbPodnositeljIzvjesca =
        izbor(QStringLiteral("Podnositelj izvješća:"), "cmbPodnositeljIzvjesca",
              "SELECT ID::text, Oznaka, Opis FROM PlacaPodnositeljiIzvjesca ORDER BY length(Oznaka), Oznaka");
    // These lookups need exactly the caption given to edit or izbor above. A caption changed in
    // one place only would give a null label, which the lines below use without checking.
    Label4 = natpisi_.value(QStringLiteral("Datum obračuna:"));
    Label43 = natpisi_.value(QStringLiteral("Vrsta izvješća:"));
    lbIdentifikatorIsplate = natpisi_.value(QStringLiteral("Identifikator isplate:"));
    lbIdentifikatorIsplate->setToolTip(QStringLiteral(
        "Identifikator isplate plaće\r\n---------------------------------------------------------\r\n"
        "Inicijalni identifikator možete postaviti u sekciji\r\nPoslovni subjekti -> Plaće -> "
        "[Plaće]: Inicijalni identifikator isplate."));
    // A QLabel has no clicked signal, so the panel watches the events of these three labels itself
    // and eventFilter turns a mouse release into the click methods.
    for (QLabel* l : {Label4, Label43, lbIdentifikatorIsplate})
        l->installEventFilter(this);
    kalendar_ = new QWidget(this);
    kalendar_->setObjectName(QStringLiteral("pnlKalendar"));
    // Column 6 is the first one to the right of the three caption and field pairs; the calendar
    // spans all nine rows.
    g->addWidget(kalendar_, 0, 6, 9, 1);

    // editingFinished comes on Enter and on leaving the field, not on each keystroke, so a
    // half-typed year is not checked. Setting the text from Prikazi does not emit it, so showing a
    // run does not start these handlers again.
    connect(dbeGodinaObracuna, &QLineEdit::editingFinished, this, [this] { GodinaObracunaChange(); });
    connect(dbeMjesecObracuna, &QLineEdit::editingFinished, this, [this] { MjesecObracunaChange(); });
    // clicked comes only from the user, not from setChecked. With toggled, Prikazi would run the
    // handler while filling the panel, as if the user had made the choice.
    connect(dbcbPoduzetnicka, &QCheckBox::clicked, this, [this] { dbcbPoduzetnickaClick(); });
    connect(edtSatiUDanu, &QLineEdit::editingFinished, this, [this] { pnlDanOnClick(0); });
}

void PanelObracuna::Label4Click() {
    framework::ShowMessage(QStringLiteral(
        "Datum obračuna:\r\n---------------------------------------------------------\r\nGenerira se iz "
        "Godine obračuna i Mjeseca obračuna te je vezan za te podatke.\r\nInicijalno se postavlja na "
        "zadnji dan u mjesecu ali se dan može i izmijeniti.\r\n\r\nAko plaću obračunavate za cijeli "
        "mjesec obavezno stavite zadnji dan u mjesecu\r\njer se na osnovu tog datuma dohvaćaju matični "
        "podaci koji se vode Od-Do datuma.\r\n"));
}

void PanelObracuna::Label43Click() {
    framework::ShowMessage(QStringLiteral("Vrsta izvješća:\r\n") + QString(57, QLatin1Char('-')) +
                           QStringLiteral("\r\nVrsta izvješća je uvijek \"1 - Prvo\" i ne može se "
                                          "mijenjati\r\npošto se izmjene i dopune izabiru u samom JOPPD "
                                          "izvješću!"));
}

// The explanation is kept once, as the label's tooltip set in the constructor, and a click shows
// the same text.
void PanelObracuna::lbIdentifikatorIsplateClick() {
    framework::ShowMessage(lbIdentifikatorIsplate->toolTip());
}

bool PanelObracuna::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == Label4)
            Label4Click();
        else if (o == Label43)
            Label43Click();
        else if (o == lbIdentifikatorIsplate)
            lbIdentifikatorIsplateClick();
    }
    // The event is passed on after the click is handled, so the labels keep their normal
    // behaviour, tooltips included.
    return QWidget::eventFilter(o, e);
}

// findData compares exactly and with case, so the ID is trimmed and put in lower case to match the
// IDs read as text from the database. An ID that is not in the list gives -1, which max turns into
// the empty entry; Procitaj then reads the choice back as empty.
void PanelObracuna::Postavi(QComboBox* c, const QString& id) {
    c->setCurrentIndex(std::max(0, c->findData(id.trimmed().toLower())));
}

void PanelObracuna::Prikazi(const ParametriObracuna& o, bool novi) {
    // Both members must be set before NacrtajKalendar is called, as it takes the month from o_ and
    // decides from novi_ whether the days can be clicked.
    o_ = o;
    novi_ = novi;
    dbeGodinaObracuna->setText(QString::number(o.godina));
    dbeMjesecObracuna->setText(QString::number(o.mjesec));
    dbeBrojObracunaUMjesecu->setText(QString::number(o.brojUMjesecu));
    dbeBrojObracunaUGodini->setText(QString::number(o.brojUGodini));
    dtpDatumObracuna->setText(o.datumObracuna.toString(QString::fromLatin1(kDatum)));
    dtpDatumIsplate->setText(o.datumIsplate.toString(QString::fromLatin1(kDatum)));
    dbeVrijednostBoda->setText(BrojZaPrikaz(o.vrijednostBoda));
    dbeVrijednostDana->setText(BrojZaPrikaz(o.vrijednostDana));
    dbeIznosStalnogDodatka->setText(BrojZaPrikaz(o.iznosStalnogDodatka));
    dbeKoeficijentUvjetaRada->setText(BrojZaPrikaz(o.koeficijentUvjetaRada));
    dbeMjesecnaSatnica->setText(BrojZaPrikaz(o.mjesecnaSatnica));
    dbcbObradaKredita->setChecked(o.obradaKredita);
    dbcbObradaObustava->setChecked(o.obradaObustava);
    dbcbMinuliRad->setChecked(o.minuliRad);
    dbcbIsplataAkontacije->setChecked(o.isplataAkontacije);
    dbcbPoAkontaciji->setChecked(o.poAkontaciji);
    dbcbPoduzetnicka->setChecked(o.poduzetnicka);
    dbcbZakonOMinimalnojPlaci->setChecked(o.zakonOMinimalnojPlaci);
    Postavi(cmbVrstaObveznika, o.vrstaObveznikaID);
    Postavi(cmbVrstaObracuna, o.vrstaObracunaID);
    Postavi(cmbIdentifikatorObrazacId, o.identifikatorObrazacIdID);
    Postavi(cmbIdentifikatorIsplate, o.identifikatorIsplateID);
    Postavi(cmbVrstaIzvjesca, o.vrstaIzvjescaID);
    Postavi(cmbPodnositeljIzvjesca, o.podnositeljIzvjescaID);
    // The same panel shows new and saved runs in turn, so the locks left by the previous run are
    // lifted first; the locks for this run have to come after this loop.
    for (QWidget* w : findChildren<QWidget*>())
        w->setEnabled(true);
    // The report kind is shown but cannot be changed for new and saved runs alike; Procitaj still
    // returns its value.
    cmbVrstaIzvjesca->setEnabled(false);
    // For a saved run the period, the numbers, the calculation day, the processing marks and the
    // hours are fixed. The payment day, the point and day values, the allowance, the coefficient
    // and the other choices stay open.
    if (!novi)
        for (QWidget* w : std::initializer_list<QWidget*>{
                 dbeGodinaObracuna, dbeMjesecObracuna, dbeBrojObracunaUMjesecu, dbeBrojObracunaUGodini,
                 dtpDatumObracuna, dbcbObradaKredita, dbcbObradaObustava, dbcbMinuliRad,
                 dbcbIsplataAkontacije, dbcbPoAkontaciji, edtSatiUDanu, dbeMjesecnaSatnica})
            w->setEnabled(false);
    // Comes after the enabling loop, which would otherwise make a saved run's day buttons
    // clickable. For a new run it also replaces the monthly hours set above with those of the
    // month's working days: 21 days give "168,00".
    NacrtajKalendar();
    show();
    (novi ? dbeGodinaObracuna : dtpDatumIsplate)->setFocus();
}

ParametriObracuna PanelObracuna::Procitaj() const {
    // Starting from the shown run keeps the values that have no field here, such as the id and the
    // JOPPD mark.
    ParametriObracuna o = o_;
    // Text that is no whole number reads as 0 without any message.
    o.godina = dbeGodinaObracuna->text().trimmed().toInt();
    o.mjesec = dbeMjesecObracuna->text().trimmed().toInt();
    o.brojUMjesecu = dbeBrojObracunaUMjesecu->text().trimmed().toInt();
    o.brojUGodini = dbeBrojObracunaUGodini->text().trimmed().toInt();
    // Text that does not fit the format, or names no real day such as 31.02.2024, gives an invalid
    // QDate; nothing is reported here.
    o.datumObracuna = QDate::fromString(dtpDatumObracuna->text().trimmed(), QString::fromLatin1(kDatum));
    o.datumIsplate = QDate::fromString(dtpDatumIsplate->text().trimmed(), QString::fromLatin1(kDatum));
    // Amounts are handed over as typed, with the decimal comma the panel shows ("1,50"), and are
    // not converted to a decimal point.
    o.vrijednostBoda = dbeVrijednostBoda->text();
    o.vrijednostDana = dbeVrijednostDana->text();
    o.iznosStalnogDodatka = dbeIznosStalnogDodatka->text();
    o.koeficijentUvjetaRada = dbeKoeficijentUvjetaRada->text();
    o.mjesecnaSatnica = dbeMjesecnaSatnica->text();
    o.obradaKredita = dbcbObradaKredita->isChecked();
    o.obradaObustava = dbcbObradaObustava->isChecked();
    o.minuliRad = dbcbMinuliRad->isChecked();
    o.isplataAkontacije = dbcbIsplataAkontacije->isChecked();
    o.poAkontaciji = dbcbPoAkontaciji->isChecked();
    o.poduzetnicka = dbcbPoduzetnicka->isChecked();
    o.zakonOMinimalnojPlaci = dbcbZakonOMinimalnojPlaci->isChecked();
    o.vrstaObveznikaID = cmbVrstaObveznika->currentData().toString();
    o.vrstaObracunaID = cmbVrstaObracuna->currentData().toString();
    o.identifikatorObrazacIdID = cmbIdentifikatorObrazacId->currentData().toString();
    o.identifikatorIsplateID = cmbIdentifikatorIsplate->currentData().toString();
    o.vrstaIzvjescaID = cmbVrstaIzvjesca->currentData().toString();
    o.podnositeljIzvjescaID = cmbPodnositeljIzvjesca->currentData().toString();
    return o;
}

// Takes the column name that a check reports for its field. An unknown or empty name finds no
// widget and the focus stays where it is, as it does for a locked field, for example the monthly
// hours of a saved run.
void PanelObracuna::Fokusiraj(const QString& stupac) {
    const QHash<QString, QWidget*> polja = {
        {QStringLiteral("MjesecnaSatnica"), dbeMjesecnaSatnica},
        {QStringLiteral("VrijednostBoda"), dbeVrijednostBoda},
        {QStringLiteral("VrijednostDana"), dbeVrijednostDana},
        {QStringLiteral("IznosStalnogDodatka"), dbeIznosStalnogDodatka},
        {QStringLiteral("KoeficijentUvjetaRada"), dbeKoeficijentUvjetaRada},
        {QStringLiteral("PlacaIdentifikatorObrazacIdID"), cmbIdentifikatorObrazacId},
        {QStringLiteral("PlacaIdentifikatorIsplateID"), cmbIdentifikatorIsplate},
        {QStringLiteral("PodnositeljIzvjescaID"), cmbPodnositeljIzvjesca},
        {QStringLiteral("DatumObracuna"), dtpDatumObracuna},
        {QStringLiteral("DatumIsplate"), dtpDatumIsplate}};
    if (QWidget* w = polja.value(stupac); w && w->isEnabled())
        w->setFocus();
}

void PanelObracuna::GodinaObracunaChange() {
    ParametriObracuna o = Procitaj();
    bool ok = false;
    const int godina = dbeGodinaObracuna->text().trimmed().toInt(&ok);
    // Compared with o_ because o already holds the typed year. Without this return, merely leaving
    // the field would redraw the calendar, lose the days the user had ticked or unticked and pull
    // the focus back.
    if (ok && godina == o_.godina)
        return;
    // A year that is no number is refused as a wrong one.
    if (const framework::Odbijanje odbijeno =
            obracuni_.PromijeniGodinu(o, ok ? godina : 0, QDate::currentDate())) {
        framework::ShowMessage(odbijeno.poruka);
        // Only the year goes back to the last accepted one; what the user typed in the other
        // fields stays.
        dbeGodinaObracuna->setText(QString::number(o_.godina));
        return;
    }
    // Shows everything again, since the new year may have changed other values, and makes o the
    // new o_. Edits in the other fields survive because o came from Procitaj; the day ticks are
    // drawn afresh.
    Prikazi(o, novi_);
}

// Works like the year's handler: an unchanged month does nothing, text that is no number is passed
// as 0, and a refusal restores the month from o_. After an accepted change on a new run, Prikazi
// puts the focus in the year field.
void PanelObracuna::MjesecObracunaChange() {
    ParametriObracuna o = Procitaj();
    bool ok = false;
    const int mjesec = dbeMjesecObracuna->text().trimmed().toInt(&ok);
    if (ok && mjesec == o_.mjesec)
        return;
    if (const framework::Odbijanje odbijeno =
            obracuni_.PromijeniMjesec(o, ok ? mjesec : 0, QDate::currentDate())) {
        framework::ShowMessage(odbijeno.poruka);
        dbeMjesecObracuna->setText(QString::number(o_.mjesec));
        return;
    }
    Prikazi(o, novi_);
}

void PanelObracuna::NacrtajKalendar() {
    // The old days and headings are deleted at once, not later, so this method must not be called
    // from a day button's own click. The old layout has to go as well, because Qt does not install
    // a second layout on a widget that has one; dani is cleared because its pointers are no longer
    // valid.
    qDeleteAll(kalendar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    delete kalendar_->layout();
    dani.clear();
    auto* g = new QGridLayout(kalendar_);
    const QStringList imena = {QStringLiteral("PON"), QStringLiteral("UTO"), QStringLiteral("SRI"),
                               QStringLiteral("ČET"), QStringLiteral("PET"), QStringLiteral("SUB"),
                               QStringLiteral("NED")};
    for (int i = 0; i < 7; ++i)
        g->addWidget(new QLabel(imena[i], kalendar_), 0, i);
    // A year and month that form no date leave just the weekday headings: no day buttons, and the
    // monthly hours are not touched.
    const QDate prvi(o_.godina, o_.mjesec, 1);
    if (!prvi.isValid())
        return;
    int red = 1;
    // Stepping day by day until the month changes handles months of 28 to 31 days without a table.
    for (QDate d = prvi; d.month() == prvi.month(); d = d.addDays(1)) {
        auto* b = new QPushButton(QString::number(d.day()), kalendar_);
        b->setObjectName(QStringLiteral("pnlDan%1").arg(d.day()));
        b->setCheckable(true);
        b->setChecked(funkcije::RadniDan(d));
        b->setEnabled(novi_);
        // dayOfWeek is 1 for Monday, so Monday lands in column 0 under PON, and the row moves on
        // after each Sunday. In a month starting on Saturday, day 1 is in row 1, column 5, day 2
        // in column 6 and day 3 in row 2, column 0.
        g->addWidget(b, red, d.dayOfWeek() - 1);
        if (d.dayOfWeek() == 7)
            ++red;
        const int dan = d.day();
        connect(b, &QPushButton::clicked, this, [this, dan] { pnlDanOnClick(dan); });
        dani << b;
    }
    // A new run's monthly hours: 8 for each working day of the month (weekdays that are no
    // public holiday).
    if (novi_)
        dbeMjesecnaSatnica->setText(
            BrojZaPrikaz(QString::number(8 * funkcije::RadniDaniMjeseca(o_.godina, o_.mjesec))));
}

// Recounts all ticked days on each call, so it does not need to know which day was clicked, and
// the hours field can call it with 0. With "8,00" hours and 21 ticked days the result is 168;
// unticking one day gives 160, shown as "160,00".
void PanelObracuna::pnlDanOnClick(int) {
    if (!novi_)
        return;
    int radnih = 0;
    for (const QPushButton* b : std::as_const(dani))
        radnih += b->isChecked() ? 1 : 0;
    ParametriObracuna o = Procitaj();
    // On a refusal the monthly hours in the field stay as they were.
    if (const framework::Odbijanje odbijeno = obracuni_.SatiMjeseca(o, edtSatiUDanu->text(), radnih)) {
        framework::ShowMessage(odbijeno.poruka);
        return;
    }
    dbeMjesecnaSatnica->setText(BrojZaPrikaz(o.mjesecnaSatnica));
}

void PanelObracuna::dbcbPoduzetnickaClick() {
    // Ticking the mark picks the identifier with code 3, unticking it the one with code 1,
    // replacing whatever was chosen before; the user can still pick another afterwards. The " - "
    // after the code keeps "3" from matching an entry such as "30 - ...". If no entry has the
    // code, the choice stays.
    const QString oznaka = dbcbPoduzetnicka->isChecked() ? QStringLiteral("3") : QStringLiteral("1");
    for (int i = 0; i < cmbIdentifikatorObrazacId->count(); ++i)
        if (cmbIdentifikatorObrazacId->itemText(i).startsWith(oznaka + QStringLiteral(" - ")))
            cmbIdentifikatorObrazacId->setCurrentIndex(i);
}

} // namespace payroll::obracun
