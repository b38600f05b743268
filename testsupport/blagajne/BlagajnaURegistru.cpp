/*
 * Makes, changes and deletes tills by clicking through the register form, so each one passes the
 * form's own checks. The three public functions share one course: dialogs are scripted, the shell
 * hooks are switched, the form is opened for the entity, buttons are clicked, and the outcome is
 * read from the dataset. A refusal is not thrown but recorded as a test failure with the last
 * dialog's text, and the caller gets an empty ID or false. The hooks are process-wide, so they
 * must be switched before the form opens and restored after it is gone.
 */
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/PravilaBlagajne.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TfrmPOSBlagajne.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QMessageBox>
#include <QRadioButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {

// For a scope, the register works on the administrator's connection and with every module right,
// as he holds them; the hooks are given back as they were.
class RadURegistru {
public:
    // The initializers copy the present hooks before the body overwrites them; the destructor puts
    // back those copies. A null connection stands for the owner's, picked by vlasnikVeze.
    explicit RadURegistru(ado::TADOConnection* veza)
        : veza_(framework::shellHooks().connMain), pravo_(framework::shellHooks().ProvjeriPravoModula) {
        framework::ShellHooks& h = framework::shellHooks();
        h.connMain = veza ? veza : &vlasnikVeze(connMain());
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    }
    ~RadURegistru() {
        framework::ShellHooks& h = framework::shellHooks();
        h.connMain = veza_;
        h.ProvjeriPravoModula = pravo_;
    }
    RadURegistru(const RadURegistru&) = delete;
    RadURegistru& operator=(const RadURegistru&) = delete;

private:
    ado::TADOConnection* veza_;
    decltype(framework::ShellHooks::ProvjeriPravoModula) pravo_;
};

// Throws when the register has no description, since no form can be built without one; RunCreate
// must follow construction before callers use the datasets and buttons.
std::unique_ptr<pos::postavke::TfrmPOSBlagajne> otvori(const QString& ro) {
    const pos::postavke::RegistarPOS* opis =
        pos::postavke::NadjiRegistarPOS(QStringLiteral("TfrmPOSBlagajne"));
    if (!opis)
        throw std::logic_error("no tills' register");
    auto f =
        std::make_unique<pos::postavke::TfrmPOSBlagajne>(nullptr, QStringLiteral("POS blagajna"), *opis, ro);
    f->RunCreate();
    return f;
}

// The register's row of that ID made current.
bool nadji(pos::postavke::TfrmPOSBlagajne& f, const QString& id) {
    // Both sides are normalized, so an ID without braces, as blagajnaIzRegistra returns it, still
    // matches the field's own spelling. On success the cursor stays on the row found, which the
    // edit and delete buttons then act on.
    const QString trazeni = ado::text::normalizeGuid(id);
    for (f.qMain->First(); !f.qMain->Eof(); f.qMain->Next())
        if (ado::text::normalizeGuid(f.qMain->FieldByName("ID").AsString()) == trazeni)
            return true;
    return false;
}

// The fields typed in; a preset payment method is its radio button.
void upisi(pos::postavke::TfrmPOSBlagajne& f, const PoljaBlagajne& polja) {
    framework::Guard([&] {
        for (const auto& [polje, vrijednost] : polja) {
            // The index is -1 for an ordinary column. A payment method given with a value other
            // than 1 is passed over: no button is clicked and no field is written.
            const int nacin = pos::postavke::NaciniPlacanjaBlagajne().indexOf(polje);
            if (nacin >= 0 && vrijednost.toInt() == 1)
                f.rbNaciniPlacanja[static_cast<size_t>(nacin)]->click();
            else if (nacin < 0)
                f.qMain->FieldByName(polje).SetValue(vrijednost);
        }
    });
}

// The shipped kind of the final consumers' receipts of the cash invoices' class.
QString racuniKrajnjePotrosnje() {
    // ORDER BY with LIMIT 1 makes the choice repeatable when several kinds carry the name. An
    // empty result throws, so a till is not attempted without its kind.
    const QString id =
        vlasnikVeze(connMain())
            .ExecuteScalar(QStringLiteral(
                "SELECT ID::text FROM FakturiranjeDokumenti WHERE Naziv = 'Računi krajnja potrošnja' "
                "AND KlasaID = (SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = "
                "'Gotovinski računi') ORDER BY ID LIMIT 1"))
            .toString();
    if (id.isEmpty())
        throw std::runtime_error("the initial data hold no kind of the final consumers' receipts");
    return id;
}

QString bezViticastih(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

} // namespace

QString blagajnaIzRegistra(const PoljaBlagajne& zadana, const QString& ro, ado::TADOConnection* veza) {
    // The kind its receipts are booked into: the shipped final consumers' receipts unless given.
    PoljaBlagajne polja = zadana;
    // The default goes in front, so it is typed before the caller's fields; a kind named by the
    // caller suppresses the lookup altogether.
    if (std::none_of(polja.begin(), polja.end(),
                     [](const auto& p) { return p.first == QLatin1String("DefDokumentFakturiranjaID"); }))
        polja.prepend({QStringLiteral("DefDokumentFakturiranjaID"), racuniKrajnjePotrosnje()});
    ScriptedDialogs poruke;
    const RadURegistru rad(veza);
    QString id;
    {
        // The form lives only in this block, so it is destroyed before rad restores the hooks and
        // before the scripted dialogs end.
        std::unique_ptr<pos::postavke::TfrmPOSBlagajne> f = otvori(ro);
        f->dbnCommand->Button(framework::nbInsert)->click();
        // Typing and posting go ahead only if the click really put the dataset into insert state.
        const bool upis = f->qMain->State() == ado::dsInsert;
        if (upis) {
            upisi(*f, polja);
            f->dbnPC->Button(framework::nbPost)->click();
        }
        // Back in browse state means the post went through; the new row is then still current and
        // its ID can be read. Braces and capitals are dropped, so {AB12} would become ab12.
        if (upis && f->qMain->State() == ado::dsBrowse)
            id = bezViticastih(f->qMain->FieldByName("ID").AsString());
        else
            ADD_FAILURE() << "the tills' register did not save the till: " << poruke.lastText().toStdString();
    }
    return id;
}

bool izmijeniBlagajnuURegistru(const QString& id, const PoljaBlagajne& polja, const QString& ro,
                               ado::TADOConnection* veza) {
    ScriptedDialogs poruke;
    const RadURegistru rad(veza);
    bool spremljen = false;
    {
        std::unique_ptr<pos::postavke::TfrmPOSBlagajne> f = otvori(ro);
        if (nadji(*f, id)) {
            f->dbnCommand->Button(framework::nbEdit)->click();
            if (f->qMain->State() == ado::dsEdit) {
                upisi(*f, polja);
                f->dbnPC->Button(framework::nbPost)->click();
                // Stays false on each way out: till not found, edit not entered, or post refused
                // with the dataset still in edit state.
                spremljen = f->qMain->State() == ado::dsBrowse;
            }
        }
        if (!spremljen)
            ADD_FAILURE() << "the tills' register did not change the till " << id.toStdString() << ": "
                          << poruke.lastText().toStdString();
    }
    return spremljen;
}

bool obrisiBlagajnuURegistru(const QString& id, const QString& ro, ado::TADOConnection* veza) {
    ScriptedDialogs poruke;
    const RadURegistru rad(veza);
    bool obrisan = false;
    {
        std::unique_ptr<pos::postavke::TfrmPOSBlagajne> f = otvori(ro);
        if (nadji(*f, id)) {
            // The answer has to be queued before the click, because the question is asked while
            // the click is being handled.
            poruke.answer(QMessageBox::Yes, "Želite obrisati zapis?");
            f->dbnCommand->Button(framework::nbDelete)->click();
            // Success is judged by searching the register again, not by the click: a refused
            // deletion leaves the row to be found.
            obrisan = !nadji(*f, id);
        }
        if (!obrisan)
            ADD_FAILURE() << "the tills' register did not delete the till " << id.toStdString() << ": "
                          << poruke.lastText().toStdString();
    }
    return obrisan;
}

} // namespace testsupport
