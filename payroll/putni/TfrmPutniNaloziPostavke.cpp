/*
 * Shows a dialog for the default values of travel orders and for the period in which booking is
 * allowed. The newest settings row is read when the form is shown, its values are copied into an
 * appended row, and the controls edit that new row, so the row read at the start is not itself
 * edited. The year leads the period: a change in the year's edit or its arrows goes through one
 * method that writes the year and both dates together. Confirming posts the new row and cancelling
 * drops it, so every handler that writes checks first that the query is in an edit mode.
 */
#include "payroll/putni/TfrmPutniNaloziPostavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/SqlPomocne.h"
#include "payroll/putni/PutniNalozi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

#include <QBoxLayout>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

namespace payroll::putni {

namespace {

// The settings' columns a new row copies from the row in force.
constexpr const char* kStupci[] = {"ValutaID",          "MjestoIzdavanjaID", "NalogIzdaoDjelatnikID",
                                   "VoziloID",          "OznakaDnevnicaID",  "KnjizenjeOdDatuma",
                                   "KnjizenjeDoDatuma", "KnjizenjeGodina"};

} // namespace

// Builds the controls and connects them, but opens no settings data; FormShow does that. The
// entity key is stored in the initializer list because the employee lookup below builds its SQL
// from it.
TfrmPutniNaloziPostavke::TfrmPutniNaloziPostavke(QWidget* owner, const QString& ro)
    : TfrmInheritForm(owner), ro_(ro) {
    setObjectName(QStringLiteral("frmPutniNaloziPostavke"));
    SetCaption(QStringLiteral("Putni nalozi - Postavke"));
    // Only the row with the latest InsertTime is read, and ID decides between rows with the same
    // time. An empty table gives an empty result, which FormShow handles.
    qPostavke =
        Query(QStringLiteral("qPostavke"),
              QStringLiteral("SELECT ID, ValutaID, MjestoIzdavanjaID, NalogIzdaoDjelatnikID, VoziloID, "
                             "OznakaDnevnicaID, KnjizenjeOdDatuma, KnjizenjeDoDatuma, KnjizenjeGodina, "
                             "InsertTime FROM PutniNaloziPostavke ORDER BY InsertTime DESC, ID LIMIT 1"));
    dsPostavke = AddDataSource(qPostavke);

    auto* stranice = new QTabWidget(this);
    auto* stranica = new QWidget(stranice);
    stranice->addTab(stranica, QStringLiteral("Pretpostavljeno"));
    auto* l = new QVBoxLayout(stranica);
    auto* pretpostavljeno = new QGroupBox(QStringLiteral("Pretpostavljeno:"), stranica);
    l->addWidget(pretpostavljeno);
    // A lookup edit paired with a second one over its list and its key, showing the list's other
    // column in the same row: either is found by its own text and fills the other.
    auto upari = [this, pretpostavljeno](framework::TKWLookupEdit* prvi, const QString& polje,
                                         const QString& ime, const QString& gumb) {
        // The position must be read before the widget is removed, since the layout no longer knows
        // it afterwards. Removing the widget leaves the row and its label in place, so the
        // container with both edits can go into the same cell. The first edit must therefore
        // already be a field in this group's form layout.
        auto* forma = qobject_cast<QFormLayout*>(pretpostavljeno->layout());
        int redak = -1;
        QFormLayout::ItemRole uloga = QFormLayout::FieldRole;
        forma->getWidgetPosition(prvi, &redak, &uloga);
        forma->removeWidget(prvi);
        auto* oba = new QWidget(pretpostavljeno);
        auto* red = new QHBoxLayout(oba);
        red->setContentsMargins(0, 0, 0, 0);
        prvi->setParent(oba);
        auto* drugi = new framework::TKWLookupEdit(oba);
        drugi->setObjectName(ime);
        // Both edits share one list, with the result columns swapped. For the currency, the first
        // shows OznakaValute with NazivValute as its second column, and the new one the reverse.
        drugi->LookupDataSet = prvi->LookupDataSet;
        drugi->LookupResultField = prvi->LookupResultField2;
        drugi->LookupResultField2 = prvi->LookupResultField;
        // The second edit is bound to the same key field as the first, so a choice in either one
        // is stored in a single column.
        drugi->SetDataSet(qPostavke);
        drugi->SetFieldName(polje);
        drugi->GumbPopisa()->setObjectName(gumb);
        // The link is set in both directions, so each edit knows the other.
        prvi->Pair = drugi;
        drugi->Pair = prvi;
        red->addWidget(prvi);
        red->addWidget(drugi);
        forma->setWidget(redak, QFormLayout::FieldRole, oba);
        return drugi;
    };
    leValuta = Lookup(pretpostavljeno, dsPostavke, QStringLiteral("ValutaID"), QStringLiteral("Valuta:"),
                      {QStringLiteral("SELECT ID, Oznaka AS OznakaValute, Naziv AS NazivValute FROM "
                                      "FakturiranjeValute ORDER BY Naziv"),
                       QStringLiteral("OznakaValute"), QStringLiteral("NazivValute")});
    leValutaNaziv = upari(leValuta, QStringLiteral("ValutaID"), QStringLiteral("leNazivValute"),
                          QStringLiteral("lbNazivValute"));
    // DISTINCT keeps an employee with two current posts in the entity from being listed twice by
    // the join. A post counts if it starts today at any hour, hence "< current_date + 1", and if
    // it has no end or ends today or later.
    leNalogIzdao = Lookup(
        pretpostavljeno, dsPostavke, QStringLiteral("NalogIzdaoDjelatnikID"), QStringLiteral("Nalog izdao:"),
        {QStringLiteral("SELECT DISTINCT D.ID, D.Ime, D.Prezime FROM KadrovskaDjelatniciPopis D JOIN "
                        "KadrovskaDjelatniciRadnaMjestaPopis RM ON RM.DjelatnikID = D.ID WHERE "
                        "RM.RadnaOrganizacijaID = ") +
             funkcije::KljucLiteral(ro_) +
             QStringLiteral(" AND RM.OdDatuma < current_date + 1 AND (RM.DoDatuma IS NULL OR RM.DoDatuma >= "
                            "current_date) ORDER BY D.Prezime, D.Ime"),
         QStringLiteral("Ime"), QStringLiteral("Prezime")});
    leNalogIzdao->setObjectName(QStringLiteral("leNalogIzdaoIme"));
    leNalogIzdao->GumbPopisa()->setObjectName(QStringLiteral("lbNalogIzdaoImeIPrezime"));
    leNalogIzdaoPrezime = upari(leNalogIzdao, QStringLiteral("NalogIzdaoDjelatnikID"),
                                QStringLiteral("leNalogIzdaoPrezime"), QStringLiteral("lbNalogIzdaoPrezime"));
    leVozilo =
        Lookup(pretpostavljeno, dsPostavke, QStringLiteral("VoziloID"), QStringLiteral("Vozilo:"),
               {QStringLiteral("SELECT ID, Naziv AS NazivVozila FROM PutniNaloziVozila ORDER BY Naziv"),
                QStringLiteral("NazivVozila")});
    leMjestoIzdavanja = Lookup(
        pretpostavljeno, dsPostavke, QStringLiteral("MjestoIzdavanjaID"), QStringLiteral("Mjesto izdavanja:"),
        {QStringLiteral("SELECT ID, Naziv AS NazivMjestaIzdavanja FROM PutniNaloziMjestaIzdavanja ORDER BY "
                        "Naziv"),
         QStringLiteral("NazivMjestaIzdavanja")});
    leOznakaDnevnice = Lookup(
        pretpostavljeno, dsPostavke, QStringLiteral("OznakaDnevnicaID"), QStringLiteral("Oznaka dnevnice:"),
        {QStringLiteral("SELECT ID, Oznaka, Naziv FROM PutniNaloziCjenikDnevnica ORDER BY Naziv"),
         QStringLiteral("Oznaka"), QStringLiteral("Naziv")});
    leOznakaDnevnice->setObjectName(QStringLiteral("leOznakaDnevnice"));
    leOznakaDnevnice->GumbPopisa()->setObjectName(QStringLiteral("lbOznakaDnevnice"));
    leNazivDnevnice = upari(leOznakaDnevnice, QStringLiteral("OznakaDnevnicaID"),
                            QStringLiteral("leNazivDnevnice"), QStringLiteral("lbNazivDnevnice"));
    auto* period = new QGroupBox(
        QStringLiteral("Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:"), stranica);
    l->addWidget(period);
    meOdDatuma =
        DateEdit(period, dsPostavke, QStringLiteral("KnjizenjeOdDatuma"), QStringLiteral("Od datuma:"));
    meDoDatuma =
        DateEdit(period, dsPostavke, QStringLiteral("KnjizenjeDoDatuma"), QStringLiteral("Do datuma:"));
    edtGodina = Edit(period, dsPostavke, QStringLiteral("KnjizenjeGodina"), QStringLiteral("Godina:"));
    // The spin box is not bound to the query. Its value is kept in step with the field by the
    // handlers below, by FormShow and by edtGodinaExit.
    udGodina = new QSpinBox(period);
    udGodina->setObjectName(QStringLiteral("udGodina"));
    udGodina->setRange(1900, 2100);
    udGodina->setAccessibleName(QStringLiteral("Godina"));
    {
        // The up-down control is its two arrows alone, right beside the year's edit (wide enough for
        // a year), in the row of "Godina:".
        QStyleOptionSpinBox o;
        o.initFrom(udGodina);
        // A trial rectangle 100 pixels wide, used only to ask the style where it would draw the
        // arrows; the control itself is not given this size.
        o.rect = QRect(0, 0, 100, udGodina->sizeHint().height());
        o.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        o.frame = true;
        const QRect gore =
            udGodina->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, udGodina);
        // The width runs from the left edge of the arrows to the right edge of the trial
        // rectangle, plus 3 pixels. If the style puts the up arrow at x = 80, that is 99 - 80 + 3
        // = 22, because the right edge of a rectangle 100 wide starting at 0 is 99.
        udGodina->setFixedWidth(o.rect.right() - gore.left() + 3);
        edtGodina->setFixedWidth(edtGodina->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        auto* forma = qobject_cast<QFormLayout*>(period->layout());
        int redak = -1;
        QFormLayout::ItemRole uloga = QFormLayout::FieldRole;
        // As with the paired lookups, the row is looked up before the edit leaves the layout.
        forma->getWidgetPosition(edtGodina, &redak, &uloga);
        forma->removeWidget(edtGodina);
        auto* godina = new QWidget(period);
        auto* red = new QHBoxLayout(godina);
        red->setContentsMargins(0, 0, 0, 0);
        edtGodina->setParent(godina);
        red->setSpacing(2);
        red->addWidget(edtGodina);
        red->addWidget(udGodina);
        red->addStretch();
        forma->setWidget(redak, QFormLayout::FieldRole, godina);
        // The cell now holds the container, so the label is tied explicitly to the edit inside it.
        if (auto* natpis = qobject_cast<QLabel*>(forma->itemAt(redak, QFormLayout::LabelRole)->widget()))
            natpis->setBuddy(edtGodina);
    }
    l->addStretch();

    auto* dno = new QWidget(this);
    auto* d = new QHBoxLayout(dno);
    d->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), dno);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), dno);
    btnOdustani->setObjectName(QStringLiteral("btnOdustani"));
    d->addWidget(btnPotvrdi);
    d->addWidget(btnOdustani);
    auto* glavni = new QVBoxLayout(this);
    glavni->addWidget(stranice);
    glavni->addWidget(dno);

    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] {
        // The appended row is discarded before the dialog closes. The check covers the case where
        // the query never opened and there is nothing to cancel.
        if (ado::InEditModes(qPostavke->State()))
            qPostavke->Cancel();
        reject();
    });
    connect(udGodina, &QSpinBox::valueChanged, this, [this](int g) {
        framework::Guard([this, g] {
            if (!ado::InEditModes(qPostavke->State()))
                return;
            // With no year yet the control stands on this year: its first step, up or down, gives it.
            int godina = g;
            if (edtGodina->text().trimmed().isEmpty()) {
                godina = QDate::currentDate().year();
                // With the box on 2025 and an empty edit, a step up arrives as 2026; the year is
                // put back to 2025 and the box with it. Without the blocker, setting the value
                // would run this handler again from inside itself.
                const QSignalBlocker b(udGodina);
                udGodina->setValue(godina);
            }
            // Years from 1901 to 2099 are written to the row.
            if (godina > 1900 && godina < 2100)
                PostaviGodinu(godina);
        });
    });
    framework::On(edtGodina, &QLineEdit::editingFinished, this, [this] { edtGodinaExit(); });
}

// Opens the settings, then prepares the new row in a fixed order: read the old values, append,
// write them back, and only then bring the controls in line.
void TfrmPutniNaloziPostavke::FormShow() {
    TfrmInheritForm::FormShow();
    framework::Guard([this] { qPostavke->Open(); });
    if (!qPostavke->Active())
        return;
    // The new row starts as a copy of the one in force.
    QHash<QString, QVariant> uSnazi;
    // The values are collected before Append, because afterwards the fields belong to the new,
    // empty row. With no settings yet the map stays empty and the new row starts without defaults.
    // ID and InsertTime are not in the copied list, so the new row does not take over the old
    // one's key or time.
    if (!qPostavke->IsEmpty())
        for (const char* s : kStupci)
            uSnazi.insert(QString::fromLatin1(s), qPostavke->FieldByName(QString::fromLatin1(s)).Value());
    qPostavke->Append();
    for (auto it = uSnazi.cbegin(); it != uSnazi.cend(); ++it)
        qPostavke->FieldByName(it.key()).SetValue(it.value());
    const ado::TField& g = qPostavke->FieldByName(QStringLiteral("KnjizenjeGodina"));
    {
        // Signals are blocked so that showing a year does not write one. When the field is null
        // the box stands on the current year while the row still has none, and the first step of
        // the arrows or a typed year fills it.
        const QSignalBlocker b(udGodina);
        udGodina->setValue(g.IsNull() ? QDate::currentDate().year() : g.AsInteger());
    }
    // Runs after the copied values are in the row, and covers both halves of each pair.
    for (framework::TKWLookupEdit* e : {leValuta, leValutaNaziv, leNalogIzdao, leNalogIzdaoPrezime, leVozilo,
                                        leMjestoIzdavanja, leOznakaDnevnice, leNazivDnevnice})
        e->PrikaziPolje();
    leValuta->setFocus();
}

// Writes the year and the whole calendar year as the period, replacing whatever the two dates
// held: 2025 gives 1 January 2025 and 31 December 2025, both at midnight, since a null QTime with
// a valid date means the start of the day. The query must be in an edit mode, which both callers
// check.
void TfrmPutniNaloziPostavke::PostaviGodinu(int godina) {
    qPostavke->FieldByName(QStringLiteral("KnjizenjeGodina")).SetAsInteger(godina);
    qPostavke->FieldByName(QStringLiteral("KnjizenjeOdDatuma"))
        .SetAsDateTime(QDateTime(QDate(godina, 1, 1), QTime()));
    qPostavke->FieldByName(QStringLiteral("KnjizenjeDoDatuma"))
        .SetAsDateTime(QDateTime(QDate(godina, 12, 31), QTime()));
}

// Takes over a typed year, when editing of the field ends and again on confirming. Text that is
// not a whole number, including an empty field, changes nothing here.
void TfrmPutniNaloziPostavke::edtGodinaExit() {
    bool ok = false;
    const int g = edtGodina->text().trimmed().toInt(&ok);
    if (!ok || !ado::InEditModes(qPostavke->State()))
        return;
    // Without the blocker, moving the box would run its own handler and write the year a second
    // time.
    const QSignalBlocker b(udGodina);
    udGodina->setValue(g);
    PostaviGodinu(g);
}

void TfrmPutniNaloziPostavke::btnPotvrdiClick() {
    // An empty year stops the confirmation: the dialog stays open with the focus on the year, and
    // the new row remains in edit.
    if (edtGodina->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati period u kojem je dozvoljeno knjiženje."));
        edtGodina->setFocus();
        return;
    }
    // The button's keyboard shortcut can fire while the year's edit still has the focus, before
    // its editing has ended, so the typed text is applied here. It must come before Post to be
    // part of the saved row.
    edtGodinaExit();
    // A failed save keeps the row in force; the dialog closes either way.
    try {
        if (ado::InEditModes(qPostavke->State()))
            qPostavke->Post();
        // Reached only if Post did not throw, so a failed save is not recorded as an update.
        ZapisiAktivnost(QStringLiteral("Ažuriranje"), QString());
    } catch (const ado::EDatabaseError&) {
        // Drops the appended row, so that the query is not left in an edit mode when the dialog
        // closes.
        qPostavke->Cancel();
    }
    accept();
}

} // namespace payroll::putni
