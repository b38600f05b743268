#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

struct UvjetiInicijalizacije {
    QString RadnaOrganizacijaID;
    QString DokumentID;                       // the kind of the opening documents
    int IzGodine = 0;                         // the old year
    QDate DoDatuma;                           // last document date taken from the old year
    QDate Datum;                              // date of the opening documents
    QString OdKlasifikatora, DoKlasifikatora; // classifier code range, both empty: all goods
    bool IskljuciInternePrijemneListove = false;
};

// What is found of the opening documents already written for the date and kind (Zakljucen: one
// whose status holds its lines, closed, posted or processed).
enum class PostojeciDokument { Nema, Otvoren, Zakljucen };

// The year initialisation of purchasing: per business unit one opening-stock document of the new
// year holding the old year's closing quantity of every goods item (services never), priced from
// the price unit's sales lists tied to receipts, then any sales-list purchase price, then the last
// purchase price of the old year; valued at purchase or at selling price as the unit keeps the
// goods; converted from kuna to euro at the changeover. The whole run is one transaction.
class GodisnjaInicijalizacija {
public:
    GodisnjaInicijalizacija(ado::TADOConnection& conn, UvjetiInicijalizacije u)
        : conn_(conn), u_(std::move(u)) {}

    // The screen's parameter row (every column null) and its lookups: the entity's units (:ID)
    // by name, the kinds of the class "Prijemni list" by name, the classifiers by code and by name.
    static QString SqlParametara();
    static QString SqlJedinica();
    static QString SqlDokumenata();
    static QString SqlKlasifikatoraPoOznaci();
    static QString SqlKlasifikatoraPoNazivu();
    // The kind "Temeljnica početnog stanja" the screen proposes; null when there is none.
    static QVariant PredlozeniDokument(ado::TADOConnection& conn);
    // The entity's default purchasing unit; null when none is set.
    static QVariant ZadanaJedinica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);

    // The entity's units "Sve" covers: those of the ticked categories (none ticked: all), by name.
    QStringList Jedinice(bool glavnoSkladiste, bool komisionaSkladista, bool neoznacena) const;
    // The opening documents of these units on the opening date with the kind.
    PostojeciDokument Postojeci(const QStringList& jedinice) const;
    // One unit; the number of items it wrote with a purchase price of 0 goes to zapisnik_Broj.
    // Gives the number of items written (0 for a skipped unit).
    int NabavaGodisnjaInicijalizacija(const QString& InicPoslovnaJedinicaID, bool odobriInicNovihStavki,
                                      int& zapisnik_Broj);
    // Every unit in one transaction; the total of items without a price. `tekst` (may be empty)
    // is told each step's text.
    int Pokreni(const QStringList& jedinice, bool odobriInicNovihStavki,
                const std::function<void(const QString&)>& tekst = {});

    // Takes the lock under which a unit's opening documents are looked for and written (by this
    // run and by the stock year initialisation): another workstation opening the same unit waits
    // until this transaction ends and then finds what it wrote.
    static void ZakljucajPocetnoStanje(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);

    // A new opening header of the unit, kind and date: the next number under the counter's lock,
    // the partner when given, saved under the fiscal-number rule with the closed flag off. Its ID.
    static QString NovoZaglavlje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                 const QDate& Datum, const QVariant& PartnerID = {},
                                 const QVariant& Partner = {});

private:
    ado::TADOConnection& conn_;
    UvjetiInicijalizacije u_;
};

} // namespace goods::nabava
