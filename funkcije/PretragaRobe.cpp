/*
 * Turns what the user typed into a search field into either a direct lookup or a filtered pick
 * list, and puts the chosen item into the form. PronadjiRobuZaStavku drives it: it reads and
 * clears the field, has ProtumaciPretraguRobe translate the text into a PretragaRobe, then hands
 * that to PronadjiRobu, which moves the cursor of qRoba or switches its filter on. The translation
 * touches no form or dataset, so its rules can be followed from its arguments alone. The dataset
 * qRoba belongs to the form and is shared with it, so a list search must end by putting its filter
 * and position back in order.
 */
#include "funkcije/PretragaRobe.h"

#include "framework/FormHelpers.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmLookup.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"
#include "shell/CommonText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace funkcije {

namespace {

QString Navodnici(const QString& t) {
    return "\"" + t + "\"";
}

// Picks a dataset of the form by its exact, case-sensitive name. The first match wins, and nullptr
// means the form has none, which the callers test before use.
ado::TDataSet* SkupPodataka(QWidget* forma, const QString& ime) {
    for (ado::TDataSet* ds : ado::registry::dataSetsOf(forma))
        if (ds->Name() == ime)
            return ds;
    return nullptr;
}

void Fokusiraj(QWidget* w) {
    if (w)
        w->setFocus();
}

} // namespace

// Decides by the shape of the text. A number gives a Trazi result with a column and a value, other
// text gives a Lista result with a finished filter expression. Empty text returns the default
// result, whose nacin is Nista, and PronadjiRobu answers false to that.
PretragaRobe ProtumaciPretraguRobe(const QString& tekst, const PostavkePretrageRobe& postavke,
                                   const QString& stariFilter) {
    PretragaRobe p;
    if (tekst.isEmpty())
        return p;
    if (shell::JeBroj(tekst)) {
        p.nacin = PretragaRobe::Trazi;
        p.Vrijednost = tekst;
        p.Tekst = tekst;
        // The length decides before the setting does: "12345678" has 8 characters and is looked up
        // in BarCode, while "1234567" has 7 and goes to KataloskaOznaka or Oznaka, depending on
        // the setting.
        if (tekst.size() > 7) {
            p.Kolona = "BarCode";
            p.Cilj = "leRobaBarKod";
            p.Poruka = "Ne postoji roba s Bar kodom: " + Navodnici(tekst);
        } else if (postavke.InicijalnoTraziPoKataloskojOznaci) {
            p.Kolona = "KataloskaOznaka";
            p.Cilj = "leRobaKataloskaOznaka";
            p.Poruka = "Ne postoji roba s Kataloškom oznakom: " + Navodnici(tekst);
        } else {
            p.Kolona = "Oznaka";
            p.Cilj = "leRobaOznaka";
            p.Poruka = "Ne postoji roba s Oznakom: " + Navodnici(tekst);
        }
        return p;
    }
    p.nacin = PretragaRobe::Lista;
    QString t = tekst;
    // The # just selects the column and is cut off, so "#AB1" searches KataloskaOznaka for AB1 and
    // the message also shows AB1 without the sign.
    if (t.startsWith('#')) {
        p.Kolona = "KataloskaOznaka";
        p.Cilj = "leRobaKataloskaOznaka";
        t.remove(0, 1);
    } else {
        p.Kolona = "Naziv";
        p.Cilj = "leRobaNaziv";
    }
    // Blanks become % signs so that the splitting below sees separate terms. Runs of blanks are
    // first reduced to one, otherwise they would yield empty terms. "crna  majica" becomes "crna
    // majica", then "crna%majica", and with the sign put in front "%crna%majica".
    if (postavke.PretragaRobeTretirajRazmakKaoAND) {
        while (t.contains("  "))
            t.replace("  ", " ");
        t.replace(' ', '%');
        if (!t.startsWith('%'))
            t.prepend('%');
    }
    // The filter for a single term. "maj" gives LIKE 'maj%', a match at the start of the column,
    // and "%maj" gives LIKE '%maj%', a match anywhere in it.
    QString filter = p.Kolona + " LIKE " + ado::QuotedFilterStr(t + "%");
    // The search starts at position 2, so the % that opens the text does not count as a separator.
    // In "%crna%majica" the next one is at position 5, the rest after the first % is
    // "crna%majica", and the filter becomes Naziv LIKE '%crna%' AND Naziv LIKE '%majica%'. The
    // terms may therefore occur in any order.
    if (t.indexOf('%', 2) >= 0) {
        const QString ostatak = t.mid(t.indexOf('%') + 1);
        QStringList uvjeti;
        for (const QString& dio : ostatak.split('%')) {
            // An empty part, such as the one after the last % in "%crna%", is replaced by the
            // whole rest, here "crna%", so its condition still contains the term.
            const QString pojam = dio.isEmpty() ? ostatak : dio;
            uvjeti << p.Kolona + " LIKE " + ado::QuotedFilterStr("%" + pojam + "%");
        }
        filter = uvjeti.join(" AND ");
    }
    if (!stariFilter.trimmed().isEmpty())
        filter = stariFilter + " AND " + filter;
    p.Filter = filter;
    p.Tekst = t;
    p.Poruka = "Ne postoji roba " + p.Kolona + ": " + Navodnici(t);
    return p;
}

// Leaves its result in the dataset: Trazi moves the cursor to the located row, Lista leaves the
// filter switched on. The caller has to undo the filter when the list is no longer needed.
bool PronadjiRobu(ado::TDataSet& qRoba, const PretragaRobe& pretraga) {
    switch (pretraga.nacin) {
    case PretragaRobe::Trazi:
        return qRoba.Locate(pretraga.Kolona, pretraga.Vrijednost);
    case PretragaRobe::Lista:
        // An exception while the filter is set does not reach the caller. The answer is then read
        // from the dataset's own state, as it is after a successful call.
        try {
            qRoba.SetFilter(pretraga.Filter);
            qRoba.SetFiltered(true);
        } catch (const std::exception&) {
        }
        return qRoba.Filtered() && !qRoba.IsEmpty();
    case PretragaRobe::Nista:
        break;
    }
    return false;
}

// Runs in three stages: check that the form has the needed parts, search and fill in under one try
// block, then restore the goods list. The restoring stands after the try block, so it also runs
// when a list search ends in an exception.
void PronadjiRobuZaStavku(QWidget* forma, const PostavkePretrageRobe& postavke) {
    if (!forma)
        return;
    auto dijete = [forma](const QString& ime) { return forma->findChild<QWidget*>(ime); };
    auto* panel = dijete("pnlStavkeUnos");
    auto* edtRoba = forma->findChild<QLineEdit*>("edtRoba");
    ado::TDataSet* qRoba = SkupPodataka(forma, "qRoba");
    // Nothing has been changed up to here, so a form without these components, a hidden panel or
    // an empty field is left as it was. Since the text is not empty, the interpretation below
    // gives Trazi or Lista, never Nista.
    if (!panel || !edtRoba || !qRoba || !panel->isVisible() || edtRoba->text().isEmpty())
        return;
    QLabel* naslov = nullptr;
    if (QWidget* w = framework::shellHooks().GlavniProzor())
        naslov = w->findChild<QLabel*>("lblTitle");
    const QString stariNaslov = naslov ? naslov->text() : QString();
    const bool nabava = forma->objectName() == "frmNabavaKnjizenje";
    bool lista = false;
    QString odabrani;
    ado::TBookmark prije = ado::kNoBookmark;
    try {
        // Opening the parameters is an attempt only: if it fails, the search goes on without them.
        if (ado::TDataSet* par = SkupPodataka(forma, "qRobaParametri"); par && !par->Active()) {
            try {
                par->Open();
            } catch (const std::exception&) {
            }
        }
        // The text is copied before the field is cleared, because everything after this line works
        // from the copy.
        const QString tekst = edtRoba->text();
        edtRoba->clear();
        if (!qRoba->Active())
            qRoba->Open();
        // The position is taken before the search moves the cursor, so that a list search without
        // a choice can return to it.
        prije = qRoba->GetBookmark();
        // Only the purchase form passes its present filter on, and only while it is switched on.
        // Other forms pass an empty text, so their search runs over the unfiltered list.
        const PretragaRobe p =
            ProtumaciPretraguRobe(tekst, postavke, nabava && qRoba->Filtered() ? qRoba->Filter() : QString());
        auto* cilj = forma->findChild<QLineEdit*>(p.Cilj);
        // A number search ends inside this block and skips the restoring at the end. It has
        // switched on no filter, and the cursor is meant to stay on the row it located.
        if (p.nacin == PretragaRobe::Trazi) {
            if (PronadjiRobu(*qRoba, p)) {
                if (cilj) {
                    cilj->setText(p.Vrijednost);
                    Fokusiraj(cilj);
                }
                // The Down and Tab keys go out after the value is set and the edit has the focus,
                // since key presses act on the focused control.
                framework::PosaljiTipku(Qt::Key_Down);
                framework::PosaljiTipku(Qt::Key_Tab);
            } else {
                framework::ShowMessage(p.Poruka);
                Fokusiraj(edtRoba);
            }
            return;
        }
        // Set before the search, so that the filter is taken off again even if the search or the
        // dialog throws.
        lista = true;
        if (!PronadjiRobu(*qRoba, p)) {
            framework::ShowMessage(p.Poruka);
            Fokusiraj(edtRoba);
        } else {
            framework::LookupModul = "FakturiranjeRobaUsluge";
            framework::TfrmLookup dlg(forma);
            dlg.setWindowTitle("Izbor artikla - robe/usluge");
            dlg.BitBtn1->setText("F6 &Daj sve");
            dlg.btnDodaj->setEnabled(true);
            dlg.SetLookupDataSet(qRoba);
            // The choice is read from the current row of qRoba, the same dataset the dialog was
            // given. The second IsEmpty test covers a list that has no row left when the dialog is
            // accepted.
            if (framework::ShowModal(dlg) == QDialog::Accepted && !qRoba->IsEmpty()) {
                odabrani = qRoba->FieldByName("ID").AsString();
                if (p.Kolona == "Naziv") {
                    if (ado::TDataSet* qStavke = SkupPodataka(forma, "qStavke")) {
                        // A field takes a value only while its dataset is being edited, so Edit
                        // comes first unless an edit or insert is already under way.
                        if (!ado::InEditModes(qStavke->State()))
                            qStavke->Edit();
                        qStavke->FieldByName("RobaID").SetValue(qRoba->FieldByName("ID").Value());
                    }
                    const std::pair<const char*, const char*> polja[] = {
                        {"leRobaNaziv", "Naziv"},
                        {"leRobaNaziv2", "Naziv2"},
                        {"leRobaNaziv3", "Naziv3"},
                        {"leRobaOznaka", "Oznaka"},
                        {"leRobaBarKod", "BarCode"},
                        {"leRobaKlasifikator", "Klasifikator"},
                        {"leRobaKataloskaOznaka", "KataloskaOznaka"},
                    };
                    // An edit missing on the form or a column missing in the dataset is skipped,
                    // so forms with fewer fields can use the same table of pairs.
                    for (const auto& [edit, polje] : polja)
                        if (auto* e = forma->findChild<QLineEdit*>(edit))
                            if (ado::TField* f = qRoba->FindField(polje))
                                e->setText(f->AsString());
                    Fokusiraj(dijete("dbeKolicina"));
                } else {
                    // A choice from the catalogue code list goes the way of a number search: the
                    // code is put into its edit and the two keys follow.
                    if (cilj) {
                        cilj->setText(qRoba->FieldByName("KataloskaOznaka").AsString());
                        Fokusiraj(cilj);
                    }
                    framework::PosaljiTipku(Qt::Key_Down);
                    framework::PosaljiTipku(Qt::Key_Tab);
                }
            } else {
                Fokusiraj(edtRoba);
            }
        }
    } catch (const std::exception&) {
        // Does nothing when no override cursor is set. The exception ends here and the restoring
        // below still runs.
        QApplication::restoreOverrideCursor();
    }
    if (lista) {
        try {
            // The purchase form rebuilds its own filter, called by name through the meta-object
            // system, so renaming that method breaks this call without a compile error. Other
            // forms just switch the filter off.
            if (nabava)
                QMetaObject::invokeMethod(forma, "PodesiFilterUqRoba");
            else
                qRoba->SetFiltered(false);
            // Runs after the filter has changed, since that can move the cursor. The chosen item
            // is found again by its ID; without a choice the cursor goes back to the earlier
            // position if the bookmark still holds.
            if (!odabrani.isEmpty())
                qRoba->Locate("ID", odabrani);
            else if (qRoba->BookmarkValid(prije))
                qRoba->GotoBookmark(prije);
        } catch (const std::exception&) {
        }
    }
    if (naslov)
        naslov->setText(stariNaslov);
}

QString DohvatiUputeZaPretraguRobe() {
    // Describes the rules of ProtumaciPretraguRobe to the user: the limit of 7 digits, the # and %
    // signs and both settings. A change to those rules needs a change here.
    return QStringLiteral(
        "Upute za pretragu robe \r\n------------------------------ \r\n1. Ako upišete broj do 7 znamenki \r\n"
        "     pretraga se obavlja na dva načina: \r\n\r\n   a) ako je u Moje postavke -> Robno knjigovodstvo "
        "\r\n"
        "        označena opcija \r\n        Numerički podatak traži po kataloškoj oznaci \r\n"
        "        pretraga se obavlja po KATALOŠKOJ OZNACI \r\n\r\n   b) u suprotnom se pretraga obavlja po "
        "OZNACI \r\n\r\n"
        "2. Ako upišete broj preko 7 znamenki \r\n     pretraga se obavlja po BARKODU \r\n\r\n3. Ako upišete "
        "tekst \r\n"
        "     pretraga se obavlja na više načina: \r\n\r\n   a) ako tekst počinje sa znakom # \r\n"
        "        nudi se roba po KATALOŠKOJ OZNACI \r\n\r\n   b) ako tekst počinje sa znakom % \r\n"
        "        nudi se roba koja bilo gdje u NAZIVU ima taj izraz \r\n        s tim da je moguće upisati "
        "više takvih izraza \r\n"
        "        u kojem slučaju se tretiraju kao da su spojeni s AND \r\n\r\n   c) ako je u Moje postavke "
        "-> Robno knjigovodstvo \r\n"
        "        označena opcija \r\n        U pretrazi robe po nazivu tretiraj razmak kao AND \r\n"
        "        nudi se roba koja bilo gdje u NAZIVU ima tražene izraze \r\n\r\n   d) u svim drugim "
        "slučajevima \r\n"
        "        nudi se roba čiji NAZIV započinje tim izrazom ");
}

} // namespace funkcije
