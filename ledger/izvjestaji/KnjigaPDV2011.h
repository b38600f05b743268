#pragma once

// The non-profit ledger's VAT books in the layout of 2011: the book of issued invoices ("Knjiga
// izlaznih računa": total, not subject to tax, exempt export / domestic / other, 0 % supply, base
// and VAT of 10, 5, 23 and 25 %) and the book of received invoices ("Knjiga ulaznih računa":
// non-taxable, the bases of 0, 10, 5, 23 and 25 %, the total, the whole input VAT, and per rate
// the deductible and the non-deductible input VAT). The rows of one book of the period in the
// order chosen (by voucher, by date, by partner), numbered by their posting or from 1, with the
// partner; "DONOS" carries the
// book's sums from the start of the user's posting period to the day before the from-date; with
// "Za prijenos" every page of so many rows closes with the running sums; the book ends with the
// period's sums ("U periodu:") and the totals ("Ukupno:"). The paid ones carry their payments of
// the period (the links of the items) and the paid sums; the unpaid ones may be limited by due
// date and to the partners with enough unpaid invoices, then with a subtotal per partner.
// Over the craftsmen's books the payments are the links to items entered in the book of receipts
// and expenses ("PLAĆENO:") and the closings through the auxiliary records ("NEPRIZNATO:"), each
// with its brought-forward, carried and closing sums; a partly paid invoice counts by its unpaid
// share ("RAZLIKA:") among the unpaid ones, and the paid ones are read from the whole book.

#include "ledger/izvjestaji/Izvjestaj.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <vector>

namespace ledger::izvjestaji {

class KnjigaPDV2011 : public Izvjestaj {
public:
    // Which invoices the book prints: all, all with the payments matched to them in the period
    // ("PLAĆENO:" rows), or the unpaid ones.
    enum class Kriterij { Svi, Placeni, Neplaceni };
    // The unpaid ones by due date: all, due up to a day, due within a range.
    enum class Dospijece { Sve, DoDatuma, OdDoDatuma };
    // The unpaid ones of the partners with at least so many invoices, or so much unpaid.
    enum class Granica { Bez, Broj, Iznos };
    enum class Poredak { RedniBroj, Datum, Partner };
    struct Postavke {
        QString knjigaID, nazivKnjige;
        bool sveKnjige = false;    // the rows of every book of the kind, not the chosen one's only
        QDate knjizenjeOd;         // the start of the carry-forward (the user's posting or display period)
        bool zaPrijenos = true;    // "Ispis iznosa ZA PRIJENOS na kraju svake stranice"
        int redovaPoStranici = 30; // rows on the first A4 page (later pages hold six more)
        Kriterij kriterij = Kriterij::Svi;
        Dospijece dospijece = Dospijece::Sve;
        QDate doValute1, odValute, doValute; // "Do datuma valute:"; "Od datuma valute:" ... "do:"
        Granica granica = Granica::Bez;
        int brojNeplacenih = 5;
        rtl::Currency ukupanIznos;
        Poredak poredak = Poredak::RedniBroj;
        bool redniBrojIzKnjizenja = true; // the voucher's number and the item's, else 1, 2, 3 ...
        // "Prikaži stupac OPOREZIVO (PRETPOREZ) samo za poreze različite od 0": a rate whose VAT
        // (of received invoices: base) sums to 0 in the period leaves its columns out.
        bool samoStopeRazliciteOdNule = false;
        bool pejzaz = false; // landscape pages
        // The general ledger's issued-invoice book: the column of the tax on consumption, and the
        // invoice total less that tax in every read, row and sum.
        bool kolonaPorezNaPotrosnju = false, umanjenoZaPorezNaPotrosnju = false;
        // The ledger whose books are read (the craftsmen's books keep the same tables).
        const Knjiga* knjiga = &Neprofitno();
    };
    // ulazna: the book of received invoices, else of issued ones.
    KnjigaPDV2011(ado::TADOConnection& conn, bool ulazna, Postavke postavke);

    QString Naziv() const override { return postavke_.nazivKnjige; }
    QString Modul() const override { return QStringLiteral("Neprofitno knjigovodstvo"); }
    bool OpcihTablica() const override { return false; }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
    void Preglednik(framework::izvjestaj::TfrmIzvjestaj& v) const override;
    QString StilStranice() const override;
    QString StilTablice() const override;

    // A book's amount columns: the expression over its row "i" and the heading.
    using Stupci = QList<QPair<QString, QString>>;

private:
    // A statement written over the non-profit ledger's tables, read over the ledger's own.
    QString SqlKnjige(QString sql) const;
    using Iznosi = std::vector<rtl::Currency>;
    // One item of a link whose voucher lies in the period: its amount (credit of an issued
    // invoice's payment, debit of a received one's), its voucher and the link's two items.
    struct Veza {
        rtl::Currency iznos;
        QDate datum;
        QString dokument, broj, stavka1, stavka2, stavka;
        // The craftsmen's books: the link's own amounts, and whether its item lies in the
        // auxiliary records (a closing not recognised as a payment).
        rtl::Currency iznosVeze;
        bool nepriznato = false;
    };
    enum class Prijenos { PoRedu, PoPlacanju, PoPartneru, PoRazlici };
    // What the paid sums are read by: the non-profit ledger's links, or the craftsmen's links to
    // the book of receipts and expenses or to the auxiliary records.
    enum class Placeno { Ne, Veze, KPI, TEM };
    bool Obrtnicke() const;
    // sviDatumi: the craftsmen's paid book, which reads the rows of every date.
    QString UvjetKnjige(Upit& u, const QDate& od, const QDate& do_, bool sviDatumi = false) const;
    QList<const Veza*> VezeStavke(const QString& stavka) const;
    // The general ledger's received invoices are paid by what the counter items of their links in
    // the period debit together (the invoice's own item left out).
    bool GlavnaUlazna() const;
    rtl::Currency PlacenoDugovno(const QString& stavka) const;
    QString CelijeRacunaIPartnera(const ado::TDataSet& r) const;
    Iznosi ZbrojeviDonosa(const Filteri& f, Placeno placeni) const;
    void UcitajVeze(const Filteri& f);
    void RedakObrtnika(const ado::TDataSet& r, const Filteri& f);
    // A payment, closing or difference line: the invoice's amounts by the share, added to the sums.
    void RedUdjela(const QString& celije, const Iznosi& x, long double udio, const QString& stil,
                   Iznosi& zbroj, rtl::Currency umanjenjePrvog = {});
    void Zbroj(const QString& celija, const Iznosi& iznosi, const QString& iznosCelija,
               const QString& tr = {});
    bool KorakStranice();
    void BlokPrijenosa(Prijenos p);
    void ZbrojPartnera();
    // Whether the column is on the page (its rate is).
    bool Prikazan(size_t stupac) const;
    QString Uska(QString celija) const;
    ado::TADOConnection& conn_;
    bool ulazna_;
    Postavke postavke_;
    Stupci stupci_;
    int rb_ = 0, linija_ = 0, velicina_ = 0, sljedece_ = 0;
    Iznosi donos_, donosPlaceni_, donosNepriznato_, ukupno_, partner_, placeno_, nepriznato_, prijenos_,
        prijenosPlaceni_, prijenosNepriznato_;
    std::vector<Veza> veze_;
    QHash<QString, QList<int>> vezePoStavci_;
    QSet<QString> kvalificirani_;
    QSet<int> stope_{5, 10, 23, 25};
    QString kupac_, kupacTekst_;
    bool zbrojPartnera_ = false;
};

} // namespace ledger::izvjestaji
