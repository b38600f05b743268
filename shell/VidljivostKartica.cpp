/*
 * Decides which module tabs of the main window's ribbon are visible. The modules are read from the
 * database into a shared list, and a tab shows when its caption matches a listed module whose ID
 * occurs in the user's module text. The three bookkeeping tabs must also fit the current business
 * entity. The list has to be loaded before the tabs are set, as an empty one hides all tabs but
 * the first.
 */
#include "shell/VidljivostKartica.h"

#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QTabWidget>

namespace shell {

QList<recModul> ListaModula;

namespace {
// The entity last told that it has no form of organisation: the three bookkeeping tabs and
// the two passes of the start-up (entity choice, then the tabs) tell it once, not six times.
QString upozoreniSubjekt;
} // namespace

void UcitajListuModula() {
    ado::TADOQuery q(nullptr, "qModuli");
    q.SetConnection(&dmMain->connMain);
    q.SQL.SetText("SELECT ID, Naziv, KratkiNaziv FROM Moduli ORDER BY RedniBroj");
    q.Open();
    ListaModula.clear();
    // Rows after the hundredth in RedniBroj order are left out, so their tabs stay hidden.
    for (; !q.Eof() && ListaModula.size() < 100; q.Next())
        ListaModula.append({q.FieldByName("ID").AsString(), q.FieldByName("Naziv").AsString(),
                            q.FieldByName("KratkiNaziv").AsString()});
    q.Close();
}

bool ProvjeriKnjigovodstvoSubjekta(const QString& c) {
    const bool fin = dmMain->subjektBool("PrikaziModulFinancijsko");
    const bool nepr = dmMain->subjektBool("PrikaziModulNeprofitno");
    const bool obrt = dmMain->subjektBool("PrikaziModulObrtnici");
    // One set flag is enough to overrule the legal form: with only PrikaziModulObrtnici on,
    // "Obrtnici" passes and "Financijsko" fails even for a "Poduzeće".
    if (fin || nepr || obrt)
        return (c == "Financijsko" && fin) || (c == "Neprofitno" && nepr) || (c == "Obrtnici" && obrt);
    const QString oblik = dmMain->subjektText("OblikRadneOrganizacije");
    const bool pravna = dmMain->subjektBool("PravnaOsoba");
    if (oblik.isEmpty()) {
        const QString id = dmMain->subjektText("ID");
        // Without an open entity row the ID is empty and equals the initial value, so a start
        // without an entity shows no message.
        if (id != upozoreniSubjekt) {
            upozoreniSubjekt = id;
            framework::ShowMessage("Za poslovni subjekt nije definiran oblik radne organizacije!");
        }
        return false;
    }
    if (oblik == "Ostalo")
        return true;
    if (oblik == QString::fromUtf8("Poduzeće"))
        return c == "Financijsko";
    if (oblik == "Neprofitna organizacija")
        return c == "Neprofitno";
    if (oblik == "Obrt")
        return pravna ? c == "Financijsko" : c == "Obrtnici";
    return false;
}

void PostaviVidljivostKartica() {
    if (!frmMain || !dmMain)
        return;
    QString moduli;
    if (dmMain->qPostavke.Active() && !dmMain->qPostavke.IsEmpty())
        moduli = dmMain->qPostavke.FieldByName("Moduli").AsString();
    // A user who has not chosen his modules yet ("Moje postavke") starts with those his rights
    // open, not with the Program tab alone.
    if (moduli.trimmed().isEmpty()) {
        ado::TADOQuery q(nullptr, "qModuliIzPrava");
        q.SetConnection(&dmMain->connMain);
        q.SQL.SetText(
            "SELECT pm.ModulID FROM PravaModuli pm JOIN sysusers u ON u.uid = pm.UserID WHERE u.login = "
            "current_user AND ISNULL(pm.Pristup, 0) = 1");
        q.Open();
        // The IDs are joined without a separator because the loop over the tabs only looks for
        // each one as a substring.
        for (; !q.Eof(); q.Next())
            moduli += q.FieldByName("ModulID").AsString();
    }
    QTabWidget* pc = frmMain->pcRibbon;
    for (int i = 1; i < pc->count(); ++i) {
        const QString c = pc->tabText(i);
        bool prikazi = false;
        // An empty ID has to be ruled out before contains(), which is true for an empty string in
        // any text.
        for (const recModul& m : ListaModula)
            if (m.KratkiNaziv == c && !m.ID.isEmpty() && moduli.contains(m.ID)) {
                prikazi = true;
                break;
            }
        if (prikazi && (c == "Financijsko" || c == "Neprofitno" || c == "Obrtnici"))
            prikazi = ProvjeriKnjigovodstvoSubjekta(c);
        pc->setTabVisible(i, prikazi);
    }
}

void SakrijKarticeModula() {
    if (!frmMain)
        return;
    QTabWidget* pc = frmMain->pcRibbon;
    // Done before the hiding, because Qt moves to another tab when the current one is hidden.
    pc->setCurrentIndex(0);
    for (int i = 1; i < pc->count(); ++i)
        pc->setTabVisible(i, false);
}

} // namespace shell
