/*
 * Builds the pair of buttons and the unit list that the fiscal windows place on their forms. The
 * caller owns the query and the widgets; nothing is kept here between calls.
 */
#include "fiskalmodul/IzborPoslovneJedinice.h"

#include "framework/Guard.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace fiskalmodul {

// The returned layout has no parent, so the caller must add it to the window's own layout. The
// buttons belong to prozor, which is also passed as the context of both click handlers.
QHBoxLayout* RedGumbaPrikaziZatvori(QWidget* prozor, QPushButton*& prikazi, QPushButton*& zatvori,
                                    std::function<void()> naPrikazi) {
    auto* red = new QHBoxLayout;
    red->addStretch(1);
    prikazi = new QPushButton(QString::fromUtf8("&Prikaži"), prozor);
    zatvori = new QPushButton(QStringLiteral("&Zatvori"), prozor);
    red->addWidget(prikazi);
    red->addWidget(zatvori);
    framework::On(prikazi, &QPushButton::clicked, prozor, std::move(naPrikazi));
    framework::On(zatvori, &QPushButton::clicked, prozor, [prozor] { prozor->close(); });
    return red;
}

bool UcitajPoslovneJedinice(ado::TADOQuery& q, QComboBox* lista, const QString& ro, JediniceZaIzbor koje,
                            const funkcije::PravilaRadneStanice& pravila) {
    // A query used before may still be open or filtered; both are reset so that an earlier unit
    // filter cannot carry over to the new text.
    q.Close();
    q.SetFiltered(false);
    // Both texts deliver a column called Oznaka, so the fill loop below serves either choice; the
    // first one drops units whose mark is null or empty.
    q.SQL.SetText(
        koje == JediniceZaIzbor::SFiskalnomOznakom
            ? "SELECT ID, Naziv, FiskalnaOznakaPJ AS Oznaka FROM FakturiranjePoslovneJedinice"
              " WHERE RadnaOrganizacijaID = :RO AND coalesce(FiskalnaOznakaPJ, '') <> ''"
              " ORDER BY FiskalnaOznakaPJ"
            : "SELECT ID, Naziv, Oznaka, FiskalnaOznakaPJ, FisOznakaZatvaranja, FisDatumVrijemeSlanja"
              " FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :RO ORDER BY Naziv");
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Open();
    const bool filtrirano = funkcije::FiltrirajPoPoslovnojJedinici(pravila, q);
    lista->clear();
    for (q.First(); !q.Eof(); q.Next())
        lista->addItem(q.FieldByName("Oznaka").AsString() + " - " + q.FieldByName("Naziv").AsString(),
                       q.FieldByName("ID").AsString());
    // Qt makes the first row current when items are added to an empty box, so the choice is
    // cleared after the fill.
    lista->setCurrentIndex(-1);
    return filtrirano;
}

} // namespace fiskalmodul
