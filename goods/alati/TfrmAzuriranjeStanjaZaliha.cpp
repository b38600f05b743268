/*
 * Rebuilds stored stock levels for a chosen scope and reports what changed. The constructor builds
 * the controls and keeps the two IDs it is given; FormShow then loads the goods suggestions and
 * turns those IDs into a visible selection, so the selection is not there before the form is
 * shown. While the user types, PodesiIzborRobe keeps the four goods fields describing one item.
 * The button runs btnPrikaziClick, which leaves the work to obnovi: that turns the controls into
 * an OpsegObnoveStanja, passes it to funkcije::ObnoviStanjeZaliha and prints the returned changes
 * as an HTML table.
 */
#include "goods/alati/TfrmAzuriranjeStanjaZaliha.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/StanjeZaliha.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>
#include <exception>
#include <tuple>

namespace goods::alati {

namespace {

// The text goes into the HTML as it stands, so names have to pass through HtmlTekst before they
// get here. All three values are filled in by one arg call, which keeps a percent sign inside the
// text from being taken for a placeholder. The last column drops its right border.
QString celija(const QString& t, bool desno = false, bool zadnja = false) {
    return QStringLiteral("<td class=\"cell\" style=\"border-bottom:1px solid gray;%1%2\">%3</td>")
        .arg(zadnja ? QString() : QStringLiteral("border-right:1px solid gray;"),
             desno ? QStringLiteral("text-align:right;") : QString(), t);
}

// Rounds before formatting so that the value and its three printed decimals agree: 2.7183 becomes
// 2.718 and is then formatted.
QString kolicina(rtl::Currency c) {
    return shell::FormatirajIznos2(c.roundedTo(3), 3);
}

} // namespace

// Both IDs may be empty, which means no preselection. A given unit also changes two later
// behaviours: the initialise box starts unticked, and the dialog closes after a run.
TfrmAzuriranjeStanjaZaliha::TfrmAzuriranjeStanjaZaliha(QWidget* owner, const QString& PoslovnaJedinicaID,
                                                       const QString& RobaID)
    : TfrmAlat(owner, QStringLiteral("frmAzuriranjeStanjaZaliha"),
               QStringLiteral("WELMO - Ažuriranje stanja zaliha")),
      poslovnaJedinica_(PoslovnaJedinicaID), roba_(RobaID) {
    resize(620, 500);
    QGroupBox* gJedinica = grupa(QStringLiteral("Poslovna jedinica:"));
    // izborJedinice hands back the two radio buttons through the pointers and returns the list;
    // the code below treats index 0 of that list as nothing chosen.
    lePoslovnaJedinica = izborJedinice(gJedinica, &rbPoslovnaJedinicaSve, &rbPoslovnaJedinicaJedna);
    QGroupBox* gRoba = grupa(QStringLiteral("Roba:"));
    auto* l = qobject_cast<QFormLayout*>(gRoba->layout());
    rbRobaSva = new QRadioButton(QStringLiteral("Sva"), gRoba);
    rbRobaSva->setObjectName(QStringLiteral("rbRobaSva"));
    rbRobaSva->setChecked(true);
    l->addRow(rbRobaSva);
    rbRobaJedna = new QRadioButton(QStringLiteral("Roba/usluga:"), gRoba);
    rbRobaJedna->setObjectName(QStringLiteral("rbRobaJedna"));
    // An empty label puts the radio button itself in the label column, which is how the name field
    // shares its row with rbRobaJedna. The key is captured by value in the handler because the
    // handler outlives this helper.
    const auto polje = [&](const QString& ime, const QString& natpis, const QString& vrsta) {
        auto* e = new QLineEdit(gRoba);
        e->setObjectName(ime);
        if (natpis.isEmpty())
            l->addRow(rbRobaJedna, e);
        else
            l->addRow(natpis, e);
        // textEdited fires for typing but not for setText or clear, so fields filled by the code
        // do not trigger another lookup.
        framework::On(e, &QLineEdit::textEdited, this, [this, vrsta] { PodesiIzborRobe(vrsta); });
        return e;
    };
    leRobaNaziv = polje(QStringLiteral("leRobaNaziv"), {}, QStringLiteral("Naziv"));
    leRobaOznaka = polje(QStringLiteral("leRobaOznaka"), QStringLiteral("Oznaka:"), QStringLiteral("Oznaka"));
    leRobaKataloskaOznaka = polje(QStringLiteral("leRobaKataloskaOznaka"), QStringLiteral("Kat. oznaka:"),
                                  QStringLiteral("KataloskaOznaka"));
    leRobaBarKod =
        polje(QStringLiteral("leRobaBarKod"), QStringLiteral("Bar kod:"), QStringLiteral("BarKod"));
    // Clearing by code raises no textEdited, so emptying the fields here does not switch the
    // choice back to the single item.
    framework::On(rbRobaSva, &QRadioButton::clicked, this, [this] {
        for (QLineEdit* e : {leRobaNaziv, leRobaOznaka, leRobaKataloskaOznaka, leRobaBarKod})
            e->clear();
    });
    framework::On(rbRobaJedna, &QRadioButton::clicked, this, [this] { leRobaNaziv->setFocus(); });
    QGroupBox* gMogucnosti = grupa(QStringLiteral("Mogućnosti ažuriranja:"));
    cbInicijalizirajPraznuTablicu =
        new QCheckBox(QStringLiteral("Inicijaliziraj praznu tablicu"), gMogucnosti);
    cbInicijalizirajPraznuTablicu->setObjectName(QStringLiteral("cbInicijalizirajPraznuTablicu"));
    // Ticked at the start when the dialog is opened without a unit, and unticked when a unit was
    // given; the user can still change it.
    cbInicijalizirajPraznuTablicu->setChecked(PoslovnaJedinicaID.isEmpty());
    gMogucnosti->layout()->addWidget(cbInicijalizirajPraznuTablicu);
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Pokreni"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

void TfrmAzuriranjeStanjaZaliha::FormShow() {
    TfrmAlat::FormShow();
    // The four lists of all goods, one per goods field, offered as the user types.
    const std::tuple<QLineEdit*, const char*, const char*> liste[4] = {
        {leRobaNaziv, "qRoba_Naziv", "Naziv"},
        {leRobaOznaka, "qRoba_Oznaka", "Oznaka"},
        {leRobaKataloskaOznaka, "qRoba_KataloskaOznaka", "KataloskaOznaka"},
        {leRobaBarKod, "qRoba_BarKod", "BarCode"}};
    // Each pass reads the same goods list and takes one column from it, skipping empty values so
    // that the suggestions hold no blank entries. Equal values of different items are kept.
    for (const auto& [polje, ime, stupac] : liste) {
        ado::TADOQuery q(nullptr, QString::fromLatin1(ime));
        q.SetConnection(&veza());
        q.SQL.SetText(
            QStringLiteral("SELECT ID, Naziv, Oznaka, BarCode, KataloskaOznaka FROM FakturiranjeRoba ORDER "
                           "BY Naziv"));
        q.Open();
        QStringList vrijednosti;
        for (q.First(); !q.Eof(); q.Next())
            if (!q.FieldByName(QString::fromLatin1(stupac)).AsString().isEmpty())
                vrijednosti << q.FieldByName(QString::fromLatin1(stupac)).AsString();
        // The field is the completer's parent, so the completer is destroyed together with it.
        auto* c = new QCompleter(vrijednosti, polje);
        c->setCaseSensitivity(Qt::CaseInsensitive);
        polje->setCompleter(c);
        // These keys must match those in PodesiIzborRobe. They are not the column names: the bar
        // code has the key BarKod but the column BarCode.
        const QString vrsta = polje == leRobaNaziv             ? QStringLiteral("Naziv")
                              : polje == leRobaOznaka          ? QStringLiteral("Oznaka")
                              : polje == leRobaKataloskaOznaka ? QStringLiteral("KataloskaOznaka")
                                                               : QStringLiteral("BarKod");
        // Choosing a suggestion sets the text by code and so does not raise textEdited; without
        // this connection the other fields would not follow the choice.
        framework::On(c, qOverload<const QString&>(&QCompleter::activated), this,
                      [this, vrsta] { PodesiIzborRobe(vrsta); });
    }
    // The single-unit choice is made only if the ID was found, that is, if the list moved past
    // index 0.
    if (!poslovnaJedinica_.isEmpty()) {
        odaberi(lePoslovnaJedinica, poslovnaJedinica_);
        if (lePoslovnaJedinica->currentIndex() > 0)
            rbPoslovnaJedinicaJedna->setChecked(true);
    }
    if (!roba_.isEmpty()) {
        // The ID is parsed and written again without braces, so it can be given with or without
        // them. If no item has it, the goods choice stays as it was.
        const QVariant naziv =
            framework::Skalar(veza(), QStringLiteral("SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id"),
                              {{"id", QUuid(roba_).toString(QUuid::WithoutBraces)}});
        if (!naziv.isNull()) {
            leRobaNaziv->setText(naziv.toString());
            rbRobaJedna->setChecked(true);
        }
    }
}

// The argument is the key of the field the user has just changed. Editing the name clears the
// three codes; editing a code clears the other two and looks up the name. Typing in leRobaOznaka,
// for example, empties the catalogue code and the bar code and writes the matching name.
void TfrmAzuriranjeStanjaZaliha::PodesiIzborRobe(const QString& vrsta) {
    // Stops a nested call from starting over while this method is itself changing the fields.
    if (skip_)
        return;
    skip_ = true;
    rbRobaJedna->setChecked(true);
    const QHash<QString, std::pair<QLineEdit*, const char*>> polja = {
        {QStringLiteral("Naziv"), {leRobaNaziv, "Naziv"}},
        {QStringLiteral("Oznaka"), {leRobaOznaka, "Oznaka"}},
        {QStringLiteral("KataloskaOznaka"), {leRobaKataloskaOznaka, "KataloskaOznaka"}},
        {QStringLiteral("BarKod"), {leRobaBarKod, "BarCode"}}};
    // The name is left out of the clearing because it is either the field being edited or is
    // overwritten by the lookup below.
    for (auto it = polja.cbegin(); it != polja.cend(); ++it)
        if (it.key() != vrsta && it.key() != QLatin1String("Naziv"))
            it.value().first->clear();
    if (vrsta != QLatin1String("Naziv")) {
        const auto& [polje, stupac] = polja.value(vrsta);
        // The column name comes from the fixed table above and the typed value is bound as a
        // parameter. Where several items share a code, the first by name is used; where none has
        // it, the null result becomes an empty string and clears the name.
        const QVariant naziv = framework::Skalar(
            veza(),
            QStringLiteral("SELECT Naziv FROM FakturiranjeRoba WHERE %1 = :v ORDER BY Naziv LIMIT 1")
                .arg(QLatin1String(stupac)),
            {{"v", polje->text()}});
        leRobaNaziv->setText(naziv.toString());
    }
    skip_ = false;
}

bool TfrmAzuriranjeStanjaZaliha::btnPrikaziClick() {
    const bool uspjeh = obnovi();
    // This tests the unit given to the constructor, not the one selected now, so choosing a unit
    // by hand leaves the dialog open.
    if (!poslovnaJedinica_.isEmpty())
        accept();
    return uspjeh;
}

// Checks the choices first and returns false without a message if they are incomplete. Log
// entries, Promijenjeno and the report follow only after a successful rebuild.
bool TfrmAzuriranjeStanjaZaliha::obnovi() {
    const bool jedna = rbPoslovnaJedinicaJedna->isChecked();
    if (jedna && lePoslovnaJedinica->currentIndex() <= 0)
        return false;
    funkcije::OpsegObnoveStanja opseg;
    if (rbRobaJedna->isChecked()) {
        // The first goods field filled, in this order, chooses the column to match.
        const std::pair<QLineEdit*, const char*> polja[4] = {{leRobaKataloskaOznaka, "KataloskaOznaka"},
                                                             {leRobaOznaka, "Oznaka"},
                                                             {leRobaBarKod, "BarCode"},
                                                             {leRobaNaziv, "Naziv"}};
        // The codes come before the name because PodesiIzborRobe fills in the name next to a typed
        // code. With the code A1 and the name Kava in the fields, the match is Oznaka = A1, not
        // the name, which several items could share.
        for (const auto& [polje, stupac] : polja)
            if (!polje->text().trimmed().isEmpty()) {
                opseg.StupacRobe = QString::fromLatin1(stupac);
                opseg.VrijednostRobe = polje->text().trimmed();
                break;
            }
        // Fields holding nothing but spaces count as empty, so the run ends here instead of going
        // on without an item.
        if (opseg.StupacRobe.isEmpty())
            return false;
        // Resolves the value to one ID, the first by name if several items match. No match ends
        // the run before any stock is touched.
        opseg.RobaID =
            framework::Skalar(veza(),
                              QStringLiteral("SELECT ID FROM FakturiranjeRoba WHERE %1 = :v ORDER BY Naziv "
                                             "LIMIT 1")
                                  .arg(opseg.StupacRobe),
                              {{"v", opseg.VrijednostRobe}})
                .toString();
        if (opseg.RobaID.isEmpty())
            return false;
    }
    // For all units the ID keeps its default, just as the goods members do when all goods are
    // chosen.
    if (jedna)
        opseg.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    opseg.Inicijaliziraj = cbInicijalizirajPraznuTablicu->isChecked();

    // Declared outside the try block because the report below still needs it.
    QList<funkcije::PromjenaStanja> promjene;
    try {
        framework::HourglassCursor();
        // Lives until the end of the try block, so on an exception it is gone before the error box
        // opens.
        NapredakAlata napredak(QStringLiteral("Ažuriranje stanja zaliha"),
                               QStringLiteral("Ažuriranje stanja zaliha..."));
        promjene = funkcije::ObnoviStanjeZaliha(veza(), opseg);
        framework::NormalCursor();
    } catch (const std::exception& e) {
        framework::NormalCursor();
        const QString t = QString::fromUtf8(e.what());
        // A failed deletion already carries its own full message and is shown unchanged; any other
        // error gets the general heading about fetching data.
        framework::ErrorBox(t.startsWith(QStringLiteral("Nije uspjelo brisanje"))
                                ? t
                                : QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") + t);
        return false;
    }
    // The deletion gets its own log entry, written only if initialising was asked for.
    if (opseg.Inicijaliziraj)
        framework::UpisiAktivnost(QStringLiteral("Robno"), QStringLiteral("Ažuriranje stanja zaliha"),
                                  QStringLiteral("Brisanje u FakturiranjeStanja obavljeno"), {});
    framework::UpisiAktivnost(QStringLiteral("Robno"), QStringLiteral("Ažuriranje stanja zaliha"),
                              QStringLiteral("Ažuriranje obavljeno"), {});
    // Set on success only, so after a failed run it still holds the number from the run before.
    Promijenjeno = static_cast<int>(promjene.size());

    framework::izvjestaj::RepBegin(static_cast<int>(promjene.size()), false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Ažuriranje stanja zaliha"));
    framework::izvjestaj::RepHeader(QStringLiteral("WELMO"), QStringLiteral("Ažuriranje stanja zaliha"));
    framework::izvjestaj::RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><thead><tr>"));
    // These four headings span both header rows, while Staro and Novo below span three columns
    // each. That makes 4 + 3 + 3 = 10 columns, and every data row must write ten cells to match.
    for (const char* n : {"Godina", "Poslovni subjekt", "Poslovna jedinica", "Roba"})
        framework::izvjestaj::RepWrite(
            QStringLiteral("<th class=\"cell\" rowspan=\"2\" style=\"text-align:left;border-bottom:1px "
                           "solid gray;border-right:1px solid gray;\">%1</th>")
                .arg(QString::fromUtf8(n)));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<th class=\"cell\" colspan=\"3\" style=\"border-bottom:1px solid "
                       "gray;border-right:1px solid gray;\">Staro</th><th class=\"cell\" colspan=\"3\" "
                       "style=\"border-bottom:1px solid gray;\">Novo</th></tr><tr>"));
    // The remainder by 3 repeats Ulaz, Izlaz and Stanje under both groups: i = 4 gives 1, so Izlaz
    // under Novo. The last column, i = 5, has no right border, like the last cell of the rows.
    for (int i = 0; i < 6; ++i)
        framework::izvjestaj::RepWrite(
            QStringLiteral(
                "<th class=\"cell\" style=\"text-align:right;border-bottom:1px solid gray;%1\">%2</th>")
                .arg(i < 5 ? QStringLiteral("border-right:1px solid gray;") : QString(),
                     QString::fromUtf8(i % 3 == 0   ? "Ulaz"
                                       : i % 3 == 1 ? "Izlaz"
                                                    : "Stanje")));
    framework::izvjestaj::RepWrite(QStringLiteral("</tr></thead><tbody>"));
    // The old balance is printed as delivered, while the new one is worked out here as receipts
    // less issues: 10 in and 4 out give 6. With no changes the table has its headings and no rows.
    for (const funkcije::PromjenaStanja& p : promjene) {
        framework::izvjestaj::RepStep();
        framework::izvjestaj::RepWrite(
            QStringLiteral("<tr>") + celija(QString::number(p.Godina)) +
            celija(framework::izvjestaj::HtmlTekst(p.RadnaOrganizacija)) +
            celija(framework::izvjestaj::HtmlTekst(p.PoslovnaJedinica)) +
            celija(framework::izvjestaj::HtmlTekst(p.Roba)) + celija(kolicina(p.StariUlaz), true) +
            celija(kolicina(p.StariIzlaz), true) + celija(kolicina(p.StaroStanje), true) +
            celija(kolicina(p.NoviUlaz), true) + celija(kolicina(p.NoviIzlaz), true) +
            celija(kolicina(p.NoviUlaz - p.NoviIzlaz), true, true) + QStringLiteral("</tr>"));
    }
    framework::izvjestaj::RepWrite(QStringLiteral("</tbody></table></body></html>"));
    framework::izvjestaj::RepEnd(this, false);
    return true;
}

} // namespace goods::alati
